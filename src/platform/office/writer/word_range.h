#pragma once
// Word's Range over Writer: the whole main story (Document.Content), the
// whole of another story (a header, footer or text box), or a part of one
// text (found text, a paragraph, a word). A successful Find narrows the
// range to the text found, as Word does.
//
// Members: Text, Find, Font, Shading, ParagraphFormat, Paragraphs,
// PageSetup, Words.

#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/office/writer/script_kind.h"
#include "platform/office/writer/story_search.h"
#include "platform/office/writer/word_find.h"
#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordRange : public WordObject<WordRange>, public std::enable_shared_from_this<WordRange> {
public:
    using Kind = SearchScope::Kind;

    // Document.Content.
    static std::shared_ptr<WordRange> MainStory(std::shared_ptr<WordContext> context);
    // A whole story. `withFrames`: a header or footer, whose positioned
    // frames count as its paragraphs. `finalMark`: whether the text ends
    // with the story's last paragraph mark.
    static std::shared_ptr<WordRange> Story(std::shared_ptr<WordContext> context,
                                            Reference<css::text::XText> text, bool withFrames,
                                            bool finalMark);
    // A header or footer that Writer does not have: Word's empty story, one
    // empty paragraph of the named paragraph style.
    static std::shared_ptr<WordRange> EmptyStory(std::shared_ptr<WordContext> context,
                                                 rtl::OUString style);
    // A part of one text; `withMark` when it includes the paragraph mark
    // after it (the range of a whole paragraph).
    static std::shared_ptr<WordRange> Span(std::shared_ptr<WordContext> context,
                                           const Reference<css::text::XTextRange>& range,
                                           bool withMark);

    WordRange(std::shared_ptr<WordContext> context, Kind kind, Reference<css::text::XText> text);

    static const MemberTable<WordRange>& members();
    std::string typeName() const override { return "Range"; }

    Kind kind() const { return kind_; }
    // The text the range lies in (the body for the main story).
    const Reference<css::text::XText>& text() const { return text_; }
    SearchScope scope() const;
    // Narrows the range to a part of its text (what Find found); `text` is
    // the part's text when the caller knows it.
    void narrowTo(const Reference<css::text::XTextRange>& part,
                  Reference<css::text::XText> text = nullptr);
    // Counts the narrowings, so that a Find knows whether the range is still
    // the one it narrowed.
    unsigned generation() const { return generation_; }

    // A cursor over the whole range, for reading and setting properties (it
    // may be the range's own: callers do not move it).
    Reference<css::text::XTextCursor> cursor() const;
    // The script of the range's text (see ScriptOf), asked once per narrowing.
    Script script() const;
    // The range's end as an empty range.
    Reference<css::text::XTextRange> end() const;
    // The paragraphs of the range, for their paragraph properties.
    std::vector<Reference<css::text::XTextContent>> paragraphs() const;
    // What holds the paragraph properties of the range: its paragraphs, or
    // the paragraph style of an empty story.
    std::vector<Reference<css::uno::XInterface>> formatHolders() const;
    // The whole paragraph in which the range begins.
    Reference<css::text::XTextContent> firstParagraph() const;
    // The page style and the text section the range begins in.
    Reference<css::beans::XPropertySet> pageStyle() const;

    Variant textValue();
    // The state of the range's Find.
    FindState& findState() { return find_; }

private:
    Kind kind_;
    Reference<css::text::XText> text_;
    Reference<css::text::XTextCursor> span_;  // Span
    bool withFrames_ = false;
    bool finalMark_ = true;
    bool withMark_ = false;
    rtl::OUString emptyStyle_;  // EmptyStory
    unsigned generation_ = 0;
    FindState find_;
    // The script of the text, with the generation it was found for.
    mutable std::optional<std::pair<unsigned, Script>> script_;
};

}  // namespace office::writer
