#pragma once
// Word's DropCap of a paragraph, from Writer's drop cap format. Writer does
// not tell a drop cap in the margin from one in the text, so a drop cap is
// always wdDropNormal.
//
// Members: Position (wdDropNone 0, wdDropNormal 1), FontName, LinesToDrop,
// DistanceFromText (points). Without a drop cap only Position has a value.

#include <com/sun/star/text/XTextContent.hpp>

#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordDropCap : public WordObject<WordDropCap> {
public:
    WordDropCap(std::shared_ptr<WordContext> context, Reference<css::text::XTextContent> paragraph);

    static const MemberTable<WordDropCap>& members();
    std::string typeName() const override { return "DropCap"; }

    Variant position();
    Variant fontName();
    Variant lines();
    Variant distance();

private:
    struct Format {
        std::int32_t lines = 0;
        std::int32_t count = 0;
        std::int32_t distance = 0;
        rtl::OUString style;
    };
    Format format();
    // The format of a paragraph that has a drop cap; AutomationError otherwise.
    Format required();

    Reference<css::text::XTextContent> paragraph_;
};

}  // namespace office::writer
