/*
 * Stands for a stretch of Writer text in one of three kinds: the main story, another text as a
 * whole, or a span held by a cursor. The factories set the kind and its flags, and the reading
 * methods branch on them. A null text marks a story that is not there, which has a paragraph mark
 * for text and a style for its format. narrowTo turns a range into a span in place, so objects
 * sharing the range follow it.
 */
#include "platform/office/writer/word_range.h"

#include "platform/errors.h"
#include "platform/office/uno/uno_convert.h"
#include "platform/office/writer/story_text.h"
#include "platform/office/writer/uno_props.h"
#include "platform/office/writer/word_find.h"
#include "platform/office/writer/word_font.h"
#include "platform/office/writer/word_page_setup.h"
#include "platform/office/writer/word_paragraph_format.h"
#include "platform/office/writer/word_paragraphs.h"
#include "platform/office/writer/word_shading.h"
#include "platform/office/writer/word_words.h"

using css::uno::UNO_QUERY;

namespace office::writer {

std::shared_ptr<WordRange> WordRange::MainStory(std::shared_ptr<WordContext> context) {
    // Fetched before the call below, because context is moved there and the order in which
    // arguments are evaluated is not fixed.
    Reference<css::text::XText> body = context->body();
    return std::make_shared<WordRange>(std::move(context), Kind::MainStory, body);
}

std::shared_ptr<WordRange> WordRange::Story(std::shared_ptr<WordContext> context,
                                            Reference<css::text::XText> text, bool withFrames,
                                            bool finalMark) {
    auto r = std::make_shared<WordRange>(std::move(context), Kind::Text, std::move(text));
    r->withFrames_ = withFrames;
    r->finalMark_ = finalMark;
    return r;
}

std::shared_ptr<WordRange> WordRange::EmptyStory(std::shared_ptr<WordContext> context,
                                                 rtl::OUString style) {
    // The null text is what the other methods test for. Text, ParagraphFormat and PageSetup still
    // answer, while cursor(), end() and paragraphs() throw.
    auto r = std::make_shared<WordRange>(std::move(context), Kind::Text, nullptr);
    r->emptyStyle_ = std::move(style);
    return r;
}

std::shared_ptr<WordRange> WordRange::Span(std::shared_ptr<WordContext> context,
                                           const Reference<css::text::XTextRange>& range,
                                           bool withMark) {
    // The text comes from the range itself, because a cursor can only be made by the text that
    // holds the range. This also lets a span lie in a frame, cell or header.
    auto r = std::make_shared<WordRange>(std::move(context), Kind::Span, range->getText());
    r->span_ = r->text_->createTextCursorByRange(range);
    r->withMark_ = withMark;
    return r;
}

WordRange::WordRange(std::shared_ptr<WordContext> context, Kind kind,
                     Reference<css::text::XText> text)
    : WordObject<WordRange>(std::move(context)), kind_(kind), text_(std::move(text)) {}

SearchScope WordRange::scope() const {
    SearchScope s;
    s.kind = kind_;
    s.text = text_;
    // Only a span sets a range; for the other kinds the text alone is the scope.
    if (kind_ == Kind::Span) s.range = Up<css::text::XTextRange>(span_);
    return s;
}

void WordRange::narrowTo(const Reference<css::text::XTextRange>& part,
                         Reference<css::text::XText> text) {
    // A caller may name the text to use, otherwise the part's own is taken. It has to be set
    // before the next line, which makes the new cursor from it.
    text_ = text.is() ? std::move(text) : part->getText();
    span_ = text_->createTextCursorByRange(part);
    kind_ = Kind::Span;
    // The flags belong to the former range: left on, withMark_ would add a paragraph mark to the
    // text of the narrowed part.
    withMark_ = false;
    withFrames_ = false;
    // Makes script() work out the script again, since its cached value carries the old number.
    ++generation_;
}

Reference<css::text::XTextCursor> WordRange::cursor() const {
    if (!text_.is()) throw AutomationError("the story is empty");
    // This is the range's own cursor and not a copy, so a caller that moves it moves the range.
    if (kind_ == Kind::Span) return span_;
    return WholeText(text_);
}

Script WordRange::script() const {
    // The script is kept with the generation it was worked out for, so repeated calls do not fetch
    // the whole string again until the range is narrowed.
    if (!script_ || script_->first != generation_)
        script_.emplace(generation_, ScriptOf(cursor()->getString()));
    return script_->second;
}

Reference<css::text::XTextRange> WordRange::end() const {
    if (!text_.is()) throw AutomationError("the story is empty");
    if (kind_ == Kind::Span) return span_->getEnd();
    return text_->getEnd();
}

std::vector<Reference<css::text::XTextContent>> WordRange::paragraphs() const {
    if (!text_.is()) throw AutomationError("the story is empty");
    // For a span these may be parts of paragraphs, cut at its ends. Callers that need whole ones
    // go through ParagraphAt, as firstParagraph does.
    if (kind_ == Kind::Span) return SpanParagraphs(Up<css::text::XTextRange>(span_));
    return StoryParagraphs(*context(), text_, withFrames_);
}

std::vector<Reference<css::uno::XInterface>> WordRange::formatHolders() const {
    std::vector<Reference<css::uno::XInterface>> out;
    if (!text_.is()) {
        // The style stands in for the one empty paragraph Word would show, so ParagraphFormat gets
        // a list of one instead of an error.
        Reference<css::beans::XPropertySet> style = context()->paragraphStyle(emptyStyle_);
        if (!style.is())
            throw AutomationError("the document has no paragraph style " +
                                  uno::ToUtf8(emptyStyle_));
        out.push_back(style);
        return out;
    }
    for (const auto& p : paragraphs()) out.push_back(p);
    return out;
}

Reference<css::text::XTextContent> WordRange::firstParagraph() const {
    // A span needs only its start, which avoids listing its paragraphs. The other kinds take the
    // front of the full list, and paragraphs() throws if the story is not there.
    if (kind_ == Kind::Span) return ParagraphAt(span_->getStart());
    const std::vector<Reference<css::text::XTextContent>> all = paragraphs();
    if (all.empty()) throw AutomationError("the range holds no paragraph");
    return all.front();
}

Reference<css::beans::XPropertySet> WordRange::pageStyle() const {
    // The main story begins on the first page, and a story that is not there has no position to
    // ask, so both take the document's first page style.
    if (kind_ == Kind::MainStory || !text_.is()) return context()->firstPageStyle();
    // An empty cursor at the start: a range that runs over several page styles answers with the
    // one where it begins.
    Reference<css::text::XTextCursor> start =
        text_->createTextCursorByRange(kind_ == Kind::Span ? span_->getStart() : text_->getStart());
    const rtl::OUString name =
        AsString(GetValue(start, "PageStyleName"), "the page style of the range");
    Reference<css::beans::XPropertySet> style = context()->pageStyle(name);
    if (!style.is()) throw AutomationError("the page style of the range is missing");
    return style;
}

Variant WordRange::textValue() {
    rtl::OUString t;
    switch (kind_) {
        case Kind::MainStory:
            // The false leaves frames out of the main story's text, whereas a Text range goes by
            // its own flag.
            t = StoryText(*context(), text_, false);
            break;
        case Kind::Text:
            t = text_.is() ? StoryText(*context(), text_, withFrames_) : rtl::OUString("\r");
            // Drops a single mark at the end, so "A\rB\r" becomes "A\rB" and the marks between
            // paragraphs stay.
            if (!finalMark_ && t.endsWith("\r")) t = t.copy(0, t.getLength() - 1);
            break;
        case Kind::Span:
            t = SpanText(Up<css::text::XTextRange>(span_));
            // SpanText stops short of the last paragraph's mark, so a range over a whole paragraph
            // gets it here.
            if (withMark_) t += "\r";
            break;
    }
    // The conversion to GBK comes last, so that the marks are tested and added on the Unicode
    // string.
    return Variant::text(uno::ToGbk(t));
}

const MemberTable<WordRange>& WordRange::members() {
    using R = WordRange;
    // Built on the first call and shared by all ranges, so the lambdas take the range as an
    // argument and capture nothing.
    static const MemberTable<R> table =
        MemberTable<R>()
            .property("Text", [](R& r, const Args&) { return r.textValue(); })
            .property("Find",
                      [](R& r, const Args&) {
                          // Find, like Font, Shading, Paragraphs and Words, holds this same range
                          // and keeps it alive, so a later narrowTo changes what they work on.
                          return Variant::object(
                              std::make_shared<WordFind>(r.context(), r.shared_from_this()));
                      })
            .property("Font",
                      [](R& r, const Args&) {
                          return Variant::object(
                              std::make_shared<WordFont>(r.context(), r.shared_from_this()));
                      })
            .property("Shading",
                      [](R& r, const Args&) {
                          return Variant::object(
                              std::make_shared<WordShading>(r.context(), r.shared_from_this()));
                      })
            .property("ParagraphFormat",
                      [](R& r, const Args&) {
                          // Here the list of holders is taken at once, so a format object keeps
                          // its paragraphs when the range is narrowed later.
                          return Variant::object(std::make_shared<WordParagraphFormat>(
                              r.context(), r.formatHolders()));
                      })
            .property("Paragraphs",
                      [](R& r, const Args&) {
                          return Variant::object(
                              std::make_shared<WordParagraphs>(r.context(), r.shared_from_this()));
                      })
            .property("PageSetup",
                      [](R& r, const Args&) {
                          return Variant::object(WordPageSetup::OfRange(r.context(), r));
                      })
            .property("Words", [](R& r, const Args&) {
                return Variant::object(
                    std::make_shared<WordWords>(r.context(), r.shared_from_this()));
            });
    return table;
}

}  // namespace office::writer
