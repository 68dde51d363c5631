#pragma once
// The paragraphs and text portions of a shape's text, each with the values
// of some properties: what PowerPoint's whole-text TextRange, its Font and
// its ParagraphFormat are made of.

#include <optional>
#include <vector>

#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/uno/Any.hxx>
#include <rtl/ustring.hxx>

#include "platform/office/impress/uno_values.h"

namespace office::impress {

struct TextPiece {
    rtl::OUString text;
    std::vector<css::uno::Any> values;  // in the order of the names asked for
    bool asian = false;    // holds East Asian characters
    bool western = false;  // holds other letters or digits
};

// The paragraphs of `text`, in order (text and the paragraph properties).
std::vector<TextPiece> ReadParagraphs(const css::uno::Reference<css::text::XText>& text,
                                      const Names& names);
// The text portions of all paragraphs, in order; portions without text are
// left out.
std::vector<TextPiece> ReadRuns(const css::uno::Reference<css::text::XText>& text, const Names& names);

// The whole of `text` as one piece, when none of `names` varies within it
// (no property is ambiguous over the whole text); nothing when one does or
// the text is empty. Far fewer calls to the office than reading every part,
// for the common case of a text formatted alike throughout.
std::optional<TextPiece> ReadWhole(const css::uno::Reference<css::text::XText>& text,
                                   const Names& names);

// PowerPoint's TextRange.Text: paragraphs end with CR (13) except the last,
// a line break inside a paragraph is VT (11).
rtl::OUString PowerPointText(const std::vector<TextPiece>& paragraphs);

}  // namespace office::impress
