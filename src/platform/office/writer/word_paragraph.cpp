/*
 * Answers the members of one paragraph from the UNO paragraph it holds, which stays the same for
 * the object's life. Next and Previous both go through step, which walks the story's order one
 * paragraph at a time and wraps the one it reaches in a new WordParagraph. The other members hand
 * the held paragraph to a new range, drop cap or format object, which does the reading.
 */
#include "platform/office/writer/word_paragraph.h"

#include "platform/errors.h"
#include "platform/office/writer/story_order.h"
#include "platform/office/writer/word_drop_cap.h"
#include "platform/office/writer/word_paragraph_format.h"
#include "platform/office/writer/word_range.h"

namespace office::writer {

WordParagraph::WordParagraph(std::shared_ptr<WordContext> context,
                             Reference<css::text::XTextContent> paragraph)
    : WordObject<WordParagraph>(std::move(context)), paragraph_(std::move(paragraph)) {}

Variant WordParagraph::step(const Args& args, bool forward) {
    const Variant& n = ArgAt(args, 0);
    const std::int32_t count = n.isEmpty() ? 1 : n.asInt32();
    if (count < 1) throw AutomationError("Paragraph.Next needs a count of at least 1");
    Reference<css::text::XTextContent> p = paragraph_;
    // The walk ends at the first null, so a count of 3 with two paragraphs left gives Nothing, and
    // a huge count costs no more than the way to the story's end.
    for (std::int32_t i = 0; i < count && p.is(); ++i) {
        p = forward ? NextParagraph(*context(), p) : PreviousParagraph(*context(), p);
    }
    // Nothing, as Word gives past the end of the story.
    if (!p.is()) return Variant::object(nullptr);
    return Variant::object(std::make_shared<WordParagraph>(context(), p));
}

const MemberTable<WordParagraph>& WordParagraph::members() {
    using P = WordParagraph;
    static const MemberTable<P> table =
        MemberTable<P>()
            .property(
                "Range",
                [](P& p, const Args&) {
                    // The true asks Span to add the paragraph mark to the range's text, which the
                    // UNO range of a paragraph leaves out.
                    return Variant::object(WordRange::Span(
                        p.context(),
                        Reference<css::text::XTextRange>(p.paragraph(), css::uno::UNO_QUERY_THROW),
                        true));
                })
            .method("Next", [](P& p, const Args& a) { return p.step(a, true); })
            .method("Previous", [](P& p, const Args& a) { return p.step(a, false); })
            .property("DropCap",
                      [](P& p, const Args&) {
                          return Variant::object(
                              std::make_shared<WordDropCap>(p.context(), p.paragraph()));
                      })
            .property("Format", [](P& p, const Args&) {
                // A list of one always agrees with itself, so the format gives this paragraph's
                // own values.
                return Variant::object(std::make_shared<WordParagraphFormat>(
                    p.context(), WordParagraphFormat::Paragraphs{Reference<css::uno::XInterface>(
                                     p.paragraph(), css::uno::UNO_QUERY)}));
            });
    return table;
}

}  // namespace office::writer
