#pragma once
// PowerPoint's Font of a whole text range: Name and NameAscii (the Western
// font), NameFarEast (the East Asian font), NameComplexScript, Size (Single
// points), Color (ColorFormat), Bold, Italic, Underline, Shadow, Emboss,
// Superscript, Subscript (tri-states), BaselineOffset (Single, -1 to 1).
//
// Where the text differs, a tri-state is -2 (mixed), as are Size, the colour
// and BaselineOffset; a font name is "". LibreOffice formats East Asian
// characters with their own weight, posture and size, so those are read from
// the Asian attributes for East Asian text. Engraved text counts as embossed,
// which is what LibreOffice's .ppt export makes of it.

#include <vector>

#include <com/sun/star/drawing/XShape.hpp>

#include "platform/office/impress/text_runs.h"
#include "platform/office/uno/uno_dispatch.h"

namespace office::impress {

class Font : public uno::UnoDispatch<Font> {
public:
    Font(std::shared_ptr<uno::OfficeConnection> connection, css::uno::Reference<css::drawing::XShape> shape);
    static const MemberTable<Font>& members();
    std::string typeName() const override { return "Font"; }

    // The text portions with their character properties, read on first use;
    // the shape's own attributes when it has no text.
    const std::vector<TextPiece>& runs();

private:
    css::uno::Reference<css::drawing::XShape> shape_;
    std::vector<TextPiece> runs_;
    bool read_ = false;
};

// A baseline offset (CharEscapement, percent) as PowerPoint's fraction:
// LibreOffice's automatic super- and subscript are saved to .ppt as 33% and
// -33%.
float BaselineOffset(std::int32_t escapement);

}  // namespace office::impress
