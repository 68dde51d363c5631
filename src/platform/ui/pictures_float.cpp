#include "platform/ui/pictures_float.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "platform/ui/pictures_draw.h"

namespace ui {

QPixmap ShrinkGlyph() {
    QPixmap pixmap = BlankGlyph();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The large window: a dark frame with its blue title band.
    p.setPen(QPen(QColor(70, 70, 90), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 200));
    p.drawRect(QRectF(2, 2, 12, 2.5));
    // The small window it becomes, in the lower left corner.
    p.setPen(QPen(QColor(70, 70, 90), 1));
    p.setBrush(QColor(200, 220, 255));
    p.drawRect(QRectF(2.5, 10.5, 5, 3));
    // The arrow from the upper right into the small window.
    p.setPen(RoundPen(QColor(200, 40, 30), 1.6));
    p.drawLine(QPointF(12.5, 6), QPointF(8, 10.5));
    p.drawLine(QPointF(8, 10.5), QPointF(8, 7.5));
    p.drawLine(QPointF(8, 10.5), QPointF(11, 10.5));
    return pixmap;
}

QPixmap OpenTaskGlyph() {
    QPixmap pixmap = BlankGlyph();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor edge(150, 110, 20);
    // The back of the folder with its tab.
    QPainterPath back;
    back.moveTo(1.5, 3.5);
    back.lineTo(5.5, 3.5);
    back.lineTo(7, 5);
    back.lineTo(12.5, 5);
    back.lineTo(12.5, 14.5);
    back.lineTo(1.5, 14.5);
    back.closeSubpath();
    p.setPen(QPen(edge, 1));
    p.setBrush(QColor(235, 190, 70));
    p.drawPath(back);
    // A sheet standing out of it.
    p.setPen(QPen(QColor(110, 110, 110), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 9));
    p.setPen(QPen(QColor(80, 120, 200), 1));
    p.drawLine(QPointF(6, 4), QPointF(10, 4));
    p.drawLine(QPointF(6, 6), QPointF(10, 6));
    // The front flap, folded open toward the viewer.
    QPolygonF front(
        {QPointF(3.5, 8.5), QPointF(15.5, 8.5), QPointF(12.5, 14.5), QPointF(0.5, 14.5)});
    p.setPen(QPen(edge, 1));
    p.setBrush(QColor(250, 215, 100));
    p.drawPolygon(front);
    return pixmap;
}

}  // namespace ui
