#include "platform/ui/pictures_marks.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/ui/pictures_draw.h"

namespace ui {

namespace {

const QColor kTickGreen(0, 150, 40);
const QColor kCrossRed(210, 25, 25);
const QColor kDisabledGrey(140, 140, 140);
const QColor kDisabledShadow(255, 255, 255);

QPen MarkPen(const QColor& colour) { return RoundPen(colour, 2.6); }

// Both marks are drawn as strokes in a 16 x 16 cell whose top left is `at`.
void DrawTick(QPainter& p, QPointF at, const QColor& colour) {
    QPainterPath path;
    path.moveTo(at + QPointF(2.5, 8.5));
    path.lineTo(at + QPointF(6.0, 12.5));
    path.lineTo(at + QPointF(13.5, 3.5));
    p.setPen(MarkPen(colour));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void DrawCross(QPainter& p, QPointF at, const QColor& colour) {
    p.setPen(MarkPen(colour));
    p.drawLine(at + QPointF(3.5, 3.5), at + QPointF(12.5, 12.5));
    p.drawLine(at + QPointF(12.5, 3.5), at + QPointF(3.5, 12.5));
}

using DrawMark = void (*)(QPainter&, QPointF, const QColor&);

QPixmap Picture(DrawMark draw, const QColor& colour) {
    QPixmap pixmap = BlankGlyph();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, QPointF(0, 0), colour);
    return pixmap;
}

// The disabled look is the mark embossed in grey: a white copy one pixel down
// and right under a grey one, as disabled glyphs are drawn.
QPixmap Glyph(DrawMark draw, const QColor& colour) {
    QPixmap pixmap = TransparentPixmap(2 * kGlyphSide, kGlyphSide);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, QPointF(0, 0), colour);
    draw(p, QPointF(kGlyphSide + 1, 1), kDisabledShadow);
    draw(p, QPointF(kGlyphSide, 0), kDisabledGrey);
    return pixmap;
}

}  // namespace

QPixmap TickPicture() { return Picture(DrawTick, kTickGreen); }
QPixmap CrossPicture() { return Picture(DrawCross, kCrossRed); }
QPixmap TickGlyph() { return Glyph(DrawTick, kTickGreen); }
QPixmap CrossGlyph() { return Glyph(DrawCross, kCrossRed); }

QIcon GlyphIcon(const QPixmap& glyph) {
    const int half = glyph.width() / 2;
    QIcon icon;
    icon.addPixmap(glyph.copy(0, 0, half, glyph.height()), QIcon::Normal);
    icon.addPixmap(glyph.copy(half, 0, glyph.width() - half, glyph.height()), QIcon::Disabled);
    return icon;
}

}  // namespace ui
