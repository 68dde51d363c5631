#pragma once
// Word's ParagraphFormat of a range or paragraph: the paragraph properties
// of the paragraphs it covers. A value that differs between them is
// wdUndefined. Lengths are points snapped to twips, as Word keeps them.
//
// Members: Alignment, LeftIndent, RightIndent, FirstLineIndent, SpaceBefore,
// SpaceAfter, LineSpacing, LineSpacingRule, Borders.

#include <com/sun/star/uno/XInterface.hpp>
#include <memory>
#include <vector>

#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordParagraphFormat : public WordObject<WordParagraphFormat> {
public:
    // The paragraphs, or anything with paragraph properties (a paragraph
    // style stands for the empty paragraph of a story that is not there).
    using Paragraphs = std::vector<Reference<css::uno::XInterface>>;
    WordParagraphFormat(std::shared_ptr<WordContext> context, Paragraphs paragraphs);

    static const MemberTable<WordParagraphFormat>& members();
    std::string typeName() const override { return "ParagraphFormat"; }

    const Paragraphs& paragraphs() const { return paragraphs_; }

private:
    Paragraphs paragraphs_;
};

}  // namespace office::writer
