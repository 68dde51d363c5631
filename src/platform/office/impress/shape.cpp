/*
 * Answers property reads on one shape of a slide by name, through a table of handlers. TextFrame,
 * Fill, AnimationSettings and ActionSettings hand out child objects built on the spot around the
 * same UNO shape, while HasTextFrame and Name ask that shape directly. Its service name decides
 * whether it counts as having text, and HasTextFrame and TextFrame share that one test, so a
 * caller who checks the first can rely on the second.
 */
#include "platform/office/impress/shape.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNamed.hpp>

#include "platform/office/impress/action_settings.h"
#include "platform/office/impress/animation_settings.h"
#include "platform/office/impress/fill_format.h"
#include "platform/office/impress/ppt_codes.h"
#include "platform/office/impress/text_frame.h"
#include "platform/office/uno/uno_convert.h"

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::impress {

// The match is exact and case-sensitive, and a type that isn't listed gets false, LineShape and
// GraphicObjectShape for example. Another kind of shape has to be added here before its TextFrame
// can be reached.
bool TextFrameShapeType(std::string_view type) {
    static constexpr std::string_view kWithText[] = {
        "com.sun.star.drawing.TextShape",           "com.sun.star.drawing.CustomShape",
        "com.sun.star.drawing.RectangleShape",      "com.sun.star.drawing.EllipseShape",
        "com.sun.star.drawing.PolyPolygonShape",    "com.sun.star.drawing.ClosedBezierShape",
        "com.sun.star.presentation.TitleTextShape", "com.sun.star.presentation.OutlinerShape",
        "com.sun.star.presentation.SubtitleShape",  "com.sun.star.presentation.NotesShape",
        "com.sun.star.presentation.HeaderShape",    "com.sun.star.presentation.FooterShape",
        "com.sun.star.presentation.DateTimeShape",  "com.sun.star.presentation.SlideNumberShape",
    };
    for (std::string_view t : kWithText) {
        if (t == type) return true;
    }
    return false;
}

// The base is initialised before the members, so context.app is read before context is moved from.
// It must not be null.
Shape::Shape(SlideContext context, Reference<css::drawing::XShape> shape)
    : UnoDispatch<Shape>(context.app->connectionPtr()), context_(std::move(context)), shape_(std::move(shape)) {}

bool Shape::hasTextFrame() {
    // XShapeDescriptor is marked deprecated, yet it is the one call that names
    // the kind of a shape.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const rtl::OUString type = shape_->getShapeType();
#pragma GCC diagnostic pop
    return TextFrameShapeType(uno::ToUtf8(type));
}

const MemberTable<Shape>& Shape::members() {
    // Built once, on first use, and shared by all Shape objects: the handlers capture nothing and
    // get their object as the first parameter.
    static const auto table = [] {
        MemberTable<Shape> t;
        t.property("HasTextFrame", [](Shape& s, const Args&) {
            return Variant::int32(TriState(s.hasTextFrame()));
        });
        t.property("TextFrame", [](Shape& s, const Args&) {
            if (!s.hasTextFrame()) throw AutomationError("Shape.TextFrame: this shape has no text frame");
            return Variant::object(std::make_shared<TextFrame>(s.connectionPtr(), s.shape()));
        });
        // UNO_QUERY yields an empty reference instead of throwing, so a shape without a property
        // set still gets a FillFormat, built on that empty reference.
        t.property("Fill", [](Shape& s, const Args&) {
            return Variant::object(std::make_shared<FillFormat>(
                s.connectionPtr(), Reference<css::beans::XPropertySet>(s.shape(), UNO_QUERY)));
        });
        t.property("AnimationSettings", [](Shape& s, const Args&) {
            return Variant::object(std::make_shared<AnimationSettings>(s.context(), s.shape()));
        });
        t.property("ActionSettings", [](Shape& s, const Args& a) {
            auto settings = std::make_shared<ActionSettings>(s.context(), s.shape());
            // ActionSettings(1) in late binding reaches the collection's Item.
            if (!a.empty()) return settings->item(a.front());
            return Variant::object(settings);
        });
        t.property("Name", [](Shape& s, const Args&) {
            // Unlike the name search in Shapes::item, which skips shapes without XNamed, this read
            // throws for them.
            Reference<css::container::XNamed> named(s.shape(), UNO_QUERY_THROW);
            return Variant::text(uno::ToGbk(named->getName()));
        });
        return t;
    }();
    return table;
}

}  // namespace office::impress
