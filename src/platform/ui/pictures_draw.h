#pragma once
// Drawing pieces shared by the drawn pictures (pictures_*.cpp): the ground
// they are drawn on and the pen of their strokes.

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPixmap>

namespace ui {

// The side of a toolbar picture or of one half of a button glyph.
inline constexpr int kGlyphSide = 16;

// A transparent ground of `width` x `height` pixels.
QPixmap TransparentPixmap(int width, int height);

// A transparent kGlyphSide x kGlyphSide ground.
inline QPixmap BlankGlyph() { return TransparentPixmap(kGlyphSide, kGlyphSide); }

// A pen with round caps and joins: the strokes of ticks, arrows and line
// icons end and turn softly.
QPen RoundPen(const QColor& colour, qreal width);

}  // namespace ui
