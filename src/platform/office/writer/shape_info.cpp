/*
 * Sorts a draw-page object into a ShapeKind by the UNO services it supports, and maps kinds to
 * Word's terms. ClassifyShape asks for Writer's own frames, pictures and objects first and returns
 * at once for them; what remains is treated as a drawing. The two functions after it work from the
 * kind alone.
 */
#include "platform/office/writer/shape_info.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/uno/Sequence.hxx>

#include "platform/office/writer/uno_props.h"

namespace office::writer {

namespace {

// The setting is nested: the geometry has a "TextPath" property, whose value is again a list of
// properties with a boolean of the same name. If either level is absent or holds another type, the
// shape is not on a text path.
bool OnTextPath(const css::uno::Reference<css::uno::XInterface>& shape) {
    css::uno::Sequence<css::beans::PropertyValue> geometry;
    if (!(GetValue(shape, "CustomShapeGeometry") >>= geometry)) return false;
    for (const css::beans::PropertyValue& p : geometry) {
        if (p.Name != "TextPath") continue;
        css::uno::Sequence<css::beans::PropertyValue> path;
        if (!(p.Value >>= path)) return false;
        for (const css::beans::PropertyValue& q : path) {
            bool on = false;
            if (q.Name == "TextPath" && (q.Value >>= on)) return on;
        }
    }
    return false;
}

}  // namespace

ShapeInfo ClassifyShape(const css::uno::Reference<css::uno::XInterface>& object) {
    ShapeInfo info;
    info.object = object;
    if (Supports(object, "com.sun.star.text.TextFrame")) {
        info.kind = ShapeKind::TextFrame;
        return info;
    }
    if (Supports(object, "com.sun.star.text.TextGraphicObject")) {
        info.kind = ShapeKind::Picture;
        return info;
    }
    if (Supports(object, "com.sun.star.text.TextEmbeddedObject")) {
        info.kind = ShapeKind::Ole;
        return info;
    }
    // Picture and Ole can come from either side of this line, so the kind alone does not tell a
    // drawing from a Writer object.
    info.drawing = true;
    // The drawing's kind by the service it offers.
    auto is = [&](const char* service) { return Supports(object, service); };
    if (is("com.sun.star.drawing.CustomShape")) {
        // WordArt and AutoShapes offer the same service; only the geometry tells them apart.
        info.kind = OnTextPath(object) ? ShapeKind::WordArt : ShapeKind::AutoShape;
    } else if (is("com.sun.star.drawing.TextShape")) {
        info.kind = ShapeKind::TextBox;
    } else if (is("com.sun.star.drawing.LineShape")) {
        info.kind = ShapeKind::Line;
    } else if (is("com.sun.star.drawing.GroupShape")) {
        info.kind = ShapeKind::Group;
    } else if (is("com.sun.star.drawing.GraphicObjectShape")) {
        info.kind = ShapeKind::Picture;
    } else if (is("com.sun.star.drawing.OLE2Shape")) {
        info.kind = ShapeKind::Ole;
    } else if (is("com.sun.star.drawing.PolyLineShape") ||
               is("com.sun.star.drawing.PolyPolygonShape") ||
               is("com.sun.star.drawing.OpenBezierShape") ||
               is("com.sun.star.drawing.ClosedBezierShape")) {
        info.kind = ShapeKind::Freeform;
    } else {
        // Drawings with none of the services above end here, rectangles and ellipses among them.
        info.kind = ShapeKind::AutoShape;
    }
    return info;
}

std::int32_t ShapeTypeCode(ShapeKind kind) {
    switch (kind) {
        case ShapeKind::TextFrame:
        case ShapeKind::TextBox:
            return 17;  // msoTextBox
        case ShapeKind::Picture:
            return 13;  // msoPicture
        case ShapeKind::Ole:
            return 7;  // msoEmbeddedOLEObject
        case ShapeKind::AutoShape:
            return 1;
        case ShapeKind::WordArt:
            return 15;  // msoTextEffect
        case ShapeKind::Line:
            return 9;
        case ShapeKind::Group:
            return 6;
        case ShapeKind::Freeform:
            return 5;
    }
    return 1;
}

// WordArt gives false although it is a custom shape as well. A drawing of unknown service counts
// as AutoShape and so gives true.
bool HasTextFrame(ShapeKind kind) {
    return kind == ShapeKind::TextFrame || kind == ShapeKind::TextBox ||
           kind == ShapeKind::AutoShape;
}

}  // namespace office::writer
