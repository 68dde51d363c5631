#pragma once
// One shape of Word's Shapes. Positions and sizes are points snapped to
// twips (Word keeps them in twips). Writer reports a rotated drawing by its
// rotated bounding box where Word keeps the unrotated box around the same
// centre, and a text frame with half of its border outside the box Word
// has; both are turned back to Word's box.
//
// Members: Type, Name, TextFrame, Anchor, LockAnchor, LockAspectRatio,
// RelativeHorizontalPosition, RelativeVerticalPosition, Top, Left, Height,
// Width, Rotation, WrapFormat, PictureFormat, Fill, Line, TextEffect.
//
// Writer keeps no anchor lock and no aspect-ratio lock: LockAnchor is
// False, as for a shape nobody locked, and LockAspectRatio is True for
// pictures and False for the rest, as Word sets them when they are made.

#include <memory>

#include "platform/office/writer/shape_info.h"
#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordShape : public WordObject<WordShape> {
public:
    WordShape(std::shared_ptr<WordContext> context, ShapeInfo info);
    static const MemberTable<WordShape>& members();
    std::string typeName() const override { return "Shape"; }

    const ShapeInfo& info() const { return info_; }

    // Word's box in 1/100 mm: position, unrotated size, rotation.
    struct Box {
        std::int32_t horiOrient = 0, horiRelation = 0, vertOrient = 0, vertRelation = 0;
        double left = 0, top = 0, width = 0, height = 0;
        double rotation = 0;  // degrees, clockwise
    };
    Box box();

private:
    ShapeInfo info_;
};

}  // namespace office::writer
