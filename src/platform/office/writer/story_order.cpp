/*
 * Finds a paragraph's neighbours by listing its whole story and looking up its place in the list.
 * StoryOf chooses the text to list, IndexInStory finds the place by comparing positions, and the
 * two public functions step one entry on or back. No index is kept between calls.
 */
#include "platform/office/writer/story_order.h"

#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XText.hpp>
#include <vector>

#include "platform/errors.h"
#include "platform/office/writer/story_search.h"
#include "platform/office/writer/story_text.h"

using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::writer {

namespace {

using Content = Reference<css::text::XTextContent>;

Reference<css::text::XTextRange> RangeOf(const Content& c) {
    return Reference<css::text::XTextRange>(c, UNO_QUERY_THROW);
}

// The paragraphs of the story a paragraph belongs to, in Word's order.
std::vector<Content> StoryOf(const WordContext& context,
                             const Reference<css::text::XTextRange>& at) {
    const Reference<css::text::XText> text = at->getText();
    // A cell's text is also an XCell, which sets it apart from the other texts.
    if (!Reference<css::table::XCell>(text, UNO_QUERY).is())
        return StoryParagraphs(context, text, false);
    // Writer does not tell which text a table lies in; the main story's
    // tables are known.
    if (!context.inMainStory(at)) {
        throw AutomationError("the paragraphs of a table outside the main text have no order here");
    }
    // Listing from the body, not from the cell, lets a step past a cell's last paragraph lead into
    // the next cell or out of the table.
    return StoryParagraphs(context, context.body(), false);
}

}  // namespace

size_t IndexInStory(const std::vector<Content>& story, const Reference<css::text::XTextRange>& at) {
    const Reference<css::text::XText> text = at->getText();
    const Content paragraph = ParagraphAt(at);
    for (size_t i = 0; i < story.size(); ++i) {
        const Reference<css::text::XTextRange> r = RangeOf(story[i]);
        // Places are compared, not objects, and the position is first widened to its paragraph, so
        // a position in mid-paragraph is found too. The text must match first: a text can only
        // compare ranges of its own.
        if (r->getText() == text && CompareStarts(text, r, RangeOf(paragraph)->getStart()) == 0)
            return i;
    }
    throw AutomationError("the paragraph is no longer in its story");
}

Content NextParagraph(const WordContext& context, const Content& paragraph) {
    const std::vector<Content> story = StoryOf(context, RangeOf(paragraph));
    const size_t i = IndexInStory(story, RangeOf(paragraph)->getStart());
    // With three paragraphs, index 2 has no successor and gives null.
    return i + 1 < story.size() ? story[i + 1] : nullptr;
}

Content PreviousParagraph(const WordContext& context, const Content& paragraph) {
    const std::vector<Content> story = StoryOf(context, RangeOf(paragraph));
    const size_t i = IndexInStory(story, RangeOf(paragraph)->getStart());
    return i > 0 ? story[i - 1] : nullptr;
}

}  // namespace office::writer
