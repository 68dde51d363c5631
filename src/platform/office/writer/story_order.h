#pragma once
// Word's paragraph order over Writer texts: after a paragraph comes the next
// one of its text; a table is entered at its first cell, a cell is left for
// the next cell of its table, and the last cell for what follows the table.
// The end of a story has no next paragraph.

#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <vector>

#include "platform/office/writer/word_context.h"

namespace office::writer {

// The paragraph after (or before) a whole paragraph; null at the end (start)
// of its story.
Reference<css::text::XTextContent> NextParagraph(
    const WordContext& context, const Reference<css::text::XTextContent>& paragraph);
Reference<css::text::XTextContent> PreviousParagraph(
    const WordContext& context, const Reference<css::text::XTextContent>& paragraph);

// Where the paragraph holding a position stands in a story's paragraphs.
size_t IndexInStory(const std::vector<Reference<css::text::XTextContent>>& story,
                    const Reference<css::text::XTextRange>& position);

}  // namespace office::writer
