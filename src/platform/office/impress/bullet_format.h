#pragma once
// PowerPoint's BulletFormat of a whole text range: Type (PpBulletType),
// Visible, Character (the bullet's code point), Style
// (PpNumberedBulletStyle), StartValue, RelativeSize (Single), Font (its
// Color and Name). Where the paragraphs differ a value is -2.
//
// A bullet without a colour of its own takes the colour of its text.

#include <vector>

#include <com/sun/star/drawing/XShape.hpp>

#include "platform/office/uno/uno_dispatch.h"

namespace office::impress {

// One paragraph's bullet, in PowerPoint's terms.
struct ParagraphBullet {
    std::int32_t type = 0;
    std::int32_t character = 0;
    std::int32_t style = -2;
    std::int32_t start = 1;
    std::int32_t color = 0;  // LibreOffice's 0xRRGGBB
    std::int32_t relativeSize = 100;
    std::string fontName;  // GBK
};

class BulletFormat : public uno::UnoDispatch<BulletFormat> {
public:
    BulletFormat(std::shared_ptr<uno::OfficeConnection> connection,
                 css::uno::Reference<css::drawing::XShape> shape);
    static const MemberTable<BulletFormat>& members();
    std::string typeName() const override { return "BulletFormat"; }

    // The paragraphs' bullets, read on first use.
    const std::vector<ParagraphBullet>& bullets();

private:
    css::uno::Reference<css::drawing::XShape> shape_;
    std::vector<ParagraphBullet> bullets_;
    bool read_ = false;
};

}  // namespace office::impress
