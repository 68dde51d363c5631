#pragma once
// The right and wrong marks: a green tick and a red cross, drawn here rather
// than shipped as image files.

#include <QIcon>
#include <QPixmap>

namespace ui {

// A mark alone, 16 x 16 on a transparent ground.
QPixmap TickPicture();
QPixmap CrossPicture();

// A two-glyph bitmap, 32 x 16: the mark on the left, its grey disabled look on
// the right, as button glyphs are kept.
QPixmap TickGlyph();
QPixmap CrossGlyph();

// The icon of a two-glyph bitmap: its left half for the normal look, its right
// half for the disabled one.
QIcon GlyphIcon(const QPixmap& glyph);

}  // namespace ui
