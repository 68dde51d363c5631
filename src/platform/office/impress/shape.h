#pragma once
// PowerPoint's Shape: HasTextFrame (tri-state), TextFrame, Fill,
// AnimationSettings, ActionSettings, Name.
//
// LibreOffice lets nearly every shape hold text, pictures and lines
// included; PowerPoint gives a text frame to text boxes, placeholders and
// closed autoshapes only, so HasTextFrame goes by the kind of shape.

#include <com/sun/star/drawing/XShape.hpp>

#include "platform/office/impress/slide_context.h"
#include "platform/office/uno/uno_dispatch.h"

namespace office::impress {

class Shape : public uno::UnoDispatch<Shape> {
public:
    Shape(SlideContext context, css::uno::Reference<css::drawing::XShape> shape);
    static const MemberTable<Shape>& members();
    std::string typeName() const override { return "Shape"; }

    const SlideContext& context() const { return context_; }
    const css::uno::Reference<css::drawing::XShape>& shape() const { return shape_; }
    bool hasTextFrame();

private:
    SlideContext context_;
    css::uno::Reference<css::drawing::XShape> shape_;
};

// Whether a LibreOffice shape type ("com.sun.star.drawing.CustomShape") is
// one that PowerPoint gives a text frame.
bool TextFrameShapeType(std::string_view shapeType);

}  // namespace office::impress
