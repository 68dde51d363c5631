#pragma once
// The glyphs of the operation-question window's picture buttons, drawn here
// rather than shipped as image files; 16 x 16 on a transparent ground. Its
// return button uses the door of the objective window (DoorArrowGlyph).

#include <QPixmap>

namespace ui {

// "缩小": a large window frame with an arrow pointing into a small one in its
// lower left corner.
QPixmap ShrinkGlyph();
// The open button (work folder or task document): a yellow folder opened,
// with a sheet standing out of it.
QPixmap OpenTaskGlyph();

}  // namespace ui
