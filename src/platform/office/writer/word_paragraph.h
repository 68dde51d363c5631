#pragma once
// One paragraph of Word's Paragraphs.
//
// Members: Range (the paragraph with its mark), Next(n), Previous(n) (the
// paragraph n further on in Word's order, Nothing past the story's end),
// DropCap, Format.

#include <com/sun/star/text/XTextContent.hpp>
#include <memory>

#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordParagraph : public WordObject<WordParagraph> {
public:
    WordParagraph(std::shared_ptr<WordContext> context,
                  Reference<css::text::XTextContent> paragraph);

    static const MemberTable<WordParagraph>& members();
    std::string typeName() const override { return "Paragraph"; }

    const Reference<css::text::XTextContent>& paragraph() const { return paragraph_; }
    Variant step(const Args& args, bool forward);

private:
    Reference<css::text::XTextContent> paragraph_;
};

}  // namespace office::writer
