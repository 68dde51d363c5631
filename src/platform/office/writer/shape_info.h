#pragma once
// What a floating object of Writer is in Word's terms. After a .doc import
// a Word text box comes as a Writer text frame or a drawing text shape,
// AutoShapes and WordArt as custom shapes, floating pictures as graphic
// objects; Word's shape types follow from that.

#include <com/sun/star/uno/XInterface.hpp>
#include <cstdint>

namespace office::writer {

namespace css = ::com::sun::star;

enum class ShapeKind {
    TextFrame,  // a Writer text frame (a text box)
    Picture,    // a Writer graphic object or a drawn picture
    Ole,        // an embedded object
    TextBox,    // a drawing text shape
    AutoShape,  // a custom shape, rectangle or ellipse
    WordArt,    // a custom shape on a text path
    Line,
    Group,
    Freeform,
};

struct ShapeInfo {
    css::uno::Reference<css::uno::XInterface> object;
    ShapeKind kind = ShapeKind::AutoShape;
    bool drawing = false;  // a drawing shape (not a Writer frame, picture or object)
};

// The kind of a draw-page object.
ShapeInfo ClassifyShape(const css::uno::Reference<css::uno::XInterface>& object);
// MsoShapeType of a kind.
std::int32_t ShapeTypeCode(ShapeKind kind);
// Whether Word gives the kind a text frame.
bool HasTextFrame(ShapeKind kind);

}  // namespace office::writer
