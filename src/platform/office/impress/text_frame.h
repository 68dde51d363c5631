#pragma once
// PowerPoint's TextFrame of a shape: TextRange, HasText, Orientation
// (MsoTextOrientation), HorizontalAnchor and VerticalAnchor, MarginTop,
// MarginBottom, MarginLeft, MarginRight (Single points), WordWrap.
//
// The margins keep PowerPoint's defaults (7.2 and 3.6 pt) where LibreOffice
// holds them rounded. LibreOffice's .ppt export adds to the top margin what
// it takes from the first line (2% of its font height at single spacing), so
// a top margin read after a .ppt save is that much larger.

#include <vector>

#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/uno/Any.hxx>

#include "platform/office/uno/uno_dispatch.h"

namespace office::impress {

class TextFrame : public uno::UnoDispatch<TextFrame> {
public:
    TextFrame(std::shared_ptr<uno::OfficeConnection> connection,
              css::uno::Reference<css::drawing::XShape> shape);
    static const MemberTable<TextFrame>& members();
    std::string typeName() const override { return "TextFrame"; }

    const css::uno::Reference<css::drawing::XShape>& shape() const { return shape_; }
    // The frame properties, read in one call on first use.
    const css::uno::Any& value(std::size_t i);

private:
    css::uno::Reference<css::drawing::XShape> shape_;
    std::vector<css::uno::Any> values_;
};

}  // namespace office::impress
