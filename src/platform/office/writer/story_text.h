#pragma once
// The text and the paragraphs of a Word story over a Writer text, in Word's
// form: paragraphs end with "\r", a manual line break is "\v", a table cell
// ends with "\r\a" and so does each table row. Word keeps the paragraphs of
// a positioned frame (a page number placed with Insert > Page Numbers) in
// the story where the frame is anchored; Writer moves them into the frame,
// so for headers and footers the frames' paragraphs are put back in front of
// the paragraph that holds their anchor.

#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <rtl/ustring.hxx>
#include <vector>

#include "platform/office/writer/word_context.h"

namespace office::writer {

// Writer's text of a paragraph or part of one, in Word's form (line breaks).
rtl::OUString WordForm(const rtl::OUString& writerText);

// The text frames (not pictures, not drawings) anchored in a paragraph.
std::vector<Reference<css::text::XTextContent>> FramesAnchoredIn(
    const Reference<css::text::XTextContent>& paragraph);

// The whole text of a story. `withFrames` puts anchored frames' paragraphs
// back (headers and footers).
rtl::OUString StoryText(const WordContext& context, const Reference<css::text::XText>& text,
                        bool withFrames);
// The paragraphs of a story in order, inside tables too (and, with
// `withFrames`, inside anchored frames).
std::vector<Reference<css::text::XTextContent>> StoryParagraphs(
    const WordContext& context, const Reference<css::text::XText>& text, bool withFrames);

// The text of a part of one text, paragraphs joined by "\r".
rtl::OUString SpanText(const Reference<css::text::XTextRange>& span);
// The paragraphs a part of one text touches (for their paragraph properties).
std::vector<Reference<css::text::XTextContent>> SpanParagraphs(
    const Reference<css::text::XTextRange>& span);
// The whole paragraph in which a position lies.
Reference<css::text::XTextContent> ParagraphAt(const Reference<css::text::XTextRange>& position);
// A cursor over a whole text.
Reference<css::text::XTextCursor> WholeText(const Reference<css::text::XText>& text);

}  // namespace office::writer
