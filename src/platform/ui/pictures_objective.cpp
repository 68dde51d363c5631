/*
 * Paints each picture with vector shapes on a fresh pixmap from BlankGlyph(). Shapes are laid from
 * back to front, so a later one covers what it overlaps, and pen and brush stay set on the painter
 * until replaced, so the order of the calls decides the look. Many coordinates end in .5 because a
 * pen is centred on its line: at width 1, a line at x = 2.5 fills exactly the pixel column from 2
 * to 3.
 */
#include "platform/ui/pictures_objective.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "platform/ui/pictures_draw.h"

namespace ui {

namespace {

void Smooth(QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }

// A sheet with its top right corner folded over.
void DrawPage(QPainter& p) {
    QPainterPath sheet;
    sheet.moveTo(2.5, 0.5);
    sheet.lineTo(10.5, 0.5);
    sheet.lineTo(13.5, 3.5);
    sheet.lineTo(13.5, 15.5);
    sheet.lineTo(2.5, 15.5);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(110, 110, 110), 1));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    // Left open on purpose: filling closes the path by itself, while the pen draws just the two
    // inner edges. The slanted edge was already stroked as part of the sheet.
    QPainterPath fold;
    fold.moveTo(10.5, 0.5);
    fold.lineTo(10.5, 3.5);
    fold.lineTo(13.5, 3.5);
    p.setBrush(QColor(220, 220, 220));
    p.drawPath(fold);
}

void DrawTick(QPainter& p, const QColor& colour, qreal width, QPointF a, QPointF b, QPointF c) {
    p.setPen(RoundPen(colour, width));
    // drawPath() fills even an open path as if it were closed. DrawPage() leaves its grey brush
    // set, so without this the ticked page would show a grey triangle between a, b and c.
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(a);
    tick.lineTo(b);
    tick.lineTo(c);
    p.drawPath(tick);
}

}  // namespace

QPixmap BlankPagePicture() {
    QPixmap pixmap = BlankGlyph();
    QPainter p(&pixmap);
    Smooth(p);
    DrawPage(p);
    return pixmap;
}

QPixmap TickedPagePicture() {
    QPixmap pixmap = BlankGlyph();
    QPainter p(&pixmap);
    Smooth(p);
    DrawPage(p);
    DrawTick(p, QColor(20, 70, 210), 2.2, {4.5, 8.5}, {7.5, 12}, {12.5, 4.5});
    return pixmap;
}

QPixmap PencilPicture() {
    QPixmap pixmap = BlankGlyph();
    QPainter p(&pixmap);
    Smooth(p);
    // Drawn along the x axis, then turned to lie from the top right to the
    // bottom left.
    p.translate(8, 8);
    // The order matters: moving first puts the origin at the centre (8, 8), and the turn then
    // pivots there. A point at x = 8 on the axis lands near (13.7, 2.3), one at x = -8.7 near
    // (1.8, 14.2). Turning first would send the origin to about (11.3, 0).
    p.rotate(-45);
    const QPen outline(QColor(90, 60, 20), 0.8);
    p.setPen(outline);
    // Eraser and its metal band.
    p.setBrush(QColor(235, 130, 150));
    // The parts abut along the axis: eraser 8 to 5.5, band 5.5 to 4.2, body 4.2 to -4.5, wood from
    // there to its point at -8.5.
    p.drawRect(QRectF(5.5, -2.2, 2.5, 4.4));
    p.setBrush(QColor(180, 180, 190));
    p.drawRect(QRectF(4.2, -2.2, 1.3, 4.4));
    // Body.
    p.setBrush(QColor(250, 200, 40));
    p.drawRect(QRectF(-4.5, -2.2, 8.7, 4.4));
    // Sharpened wood and the lead.
    QPolygonF wood({QPointF(-4.5, -2.2), QPointF(-8.5, 0), QPointF(-4.5, 2.2)});
    p.setBrush(QColor(240, 210, 160));
    p.drawPolygon(wood);
    QPolygonF lead({QPointF(-7.2, -0.75), QPointF(-8.7, 0), QPointF(-7.2, 0.75)});
    // No outline here: a pen 0.8 wide would swamp a lead just 1.5 high.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawPolygon(lead);
    return pixmap;
}

QPixmap FolderPicture() {
    QPixmap pixmap = BlankGlyph();
    QPainter p(&pixmap);
    Smooth(p);
    const QPen outline(QColor(150, 110, 20), 1);
    p.setPen(outline);
    // The tab at the back.
    QPainterPath tab;
    tab.moveTo(1.5, 4.5);
    tab.lineTo(1.5, 2.5);
    tab.lineTo(6, 2.5);
    tab.lineTo(7.5, 4.5);
    tab.closeSubpath();
    p.setBrush(QColor(230, 180, 50));
    p.drawPath(tab);
    // The closed front.
    p.setBrush(QColor(250, 210, 80));
    // Drawn after the tab, with its top edge on the tab's base at y = 4.5, so the two read as one
    // folder.
    p.drawRoundedRect(QRectF(1.5, 4.5, 13, 9.5), 1, 1);
    p.setPen(QPen(QColor(255, 235, 150), 1));
    p.drawLine(QPointF(2.5, 5.8), QPointF(13.5, 5.8));
    return pixmap;
}

QPixmap DoorArrowGlyph() {
    QPixmap pixmap = BlankGlyph();
    QPainter p(&pixmap);
    Smooth(p);
    // Door frame and the door standing open.
    p.setPen(QPen(QColor(90, 60, 30), 1));
    p.setBrush(QColor(245, 235, 215));
    p.drawRect(QRectF(7.5, 1.5, 7, 13));
    // The hinge side keeps the frame's height, 1.5 to 14.5; the free edge runs from 3 to 15.5,
    // below the frame, which makes the door seem to swing forward.
    QPolygonF door({QPointF(7.5, 1.5), QPointF(11.5, 3), QPointF(11.5, 15.5), QPointF(7.5, 14.5)});
    p.setBrush(QColor(170, 110, 50));
    p.drawPolygon(door);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 220, 120));
    p.drawEllipse(QPointF(10.3, 9), 0.8, 0.8);
    // The arrow going out to the left.
    p.setPen(RoundPen(QColor(20, 140, 40), 2));
    p.drawLine(QPointF(9, 8), QPointF(2, 8));
    p.drawLine(QPointF(2, 8), QPointF(5, 5));
    p.drawLine(QPointF(2, 8), QPointF(5, 11));
    return pixmap;
}

QPixmap KeyGlyph() {
    QPixmap pixmap = BlankGlyph();
    QPainter p(&pixmap);
    Smooth(p);
    const QColor gold(210, 160, 30);
    const QColor edge(130, 90, 10);
    // Bow with its hole.
    p.setPen(QPen(edge, 1));
    p.setBrush(gold);
    p.drawEllipse(QPointF(4.5, 8), 3.6, 3.6);
    // The hole is painted white, not cut out, so it stays white on any background. The gold brush
    // has to be set again for the shaft.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(4.0, 8), 1.2, 1.2);
    // Shaft and bit.
    QPainterPath shaft;
    shaft.moveTo(8, 7);
    shaft.lineTo(15, 7);
    shaft.lineTo(15, 11);
    shaft.lineTo(13.5, 11);
    shaft.lineTo(13.5, 9);
    shaft.lineTo(12, 9);
    shaft.lineTo(12, 10.5);
    shaft.lineTo(10.5, 10.5);
    shaft.lineTo(10.5, 9);
    shaft.lineTo(8, 9);
    shaft.closeSubpath();
    p.setBrush(gold);
    p.drawPath(shaft);
    return pixmap;
}

QPixmap GreenTickPicture() {
    QPixmap pixmap = BlankGlyph();
    QPainter p(&pixmap);
    Smooth(p);
    DrawTick(p, QColor(0, 160, 40), 2.6, {2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5});
    return pixmap;
}

QPixmap RedCrossPicture() {
    QPixmap pixmap = BlankGlyph();
    QPainter p(&pixmap);
    Smooth(p);
    p.setPen(RoundPen(QColor(215, 20, 20), 2.6));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    return pixmap;
}

}  // namespace ui
