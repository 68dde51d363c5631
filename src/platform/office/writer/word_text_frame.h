#pragma once
// Word's TextFrame of a text box or AutoShape. The inner margins are lengths
// Word keeps in EMU (see EmuPoints). The text is the box's text without a
// final paragraph mark.
//
// Members: HasText, MarginTop, MarginLeft, MarginBottom, MarginRight,
// Orientation, TextRange.
//
// Orientation (MsoTextOrientation): horizontal 1; Writer's top-to-bottom
// frames (a Chinese vertical text box) are vertical Far East 4; a drawing
// text box turned by 90 degrees is upward 2 (horizontal rotated Far East 6
// when its text also runs top to bottom), by 270 degrees vertical 5.

#include <com/sun/star/text/XText.hpp>

#include "platform/office/writer/shape_info.h"
#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordTextFrame : public WordObject<WordTextFrame> {
public:
    WordTextFrame(std::shared_ptr<WordContext> context, ShapeInfo info);
    static const MemberTable<WordTextFrame>& members();
    std::string typeName() const override { return "TextFrame"; }

    Reference<css::text::XText> text() const;
    Variant margin(int side);  // 0 top, 1 left, 2 bottom, 3 right
    Variant orientation();

private:
    ShapeInfo info_;
};

}  // namespace office::writer
