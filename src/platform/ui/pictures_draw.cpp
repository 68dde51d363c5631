/*
 * Hands out cleared pixmaps, since a new QPixmap's pixels are undefined, and pens that round both
 * ends and corners.
 */
#include "platform/ui/pictures_draw.h"

namespace ui {

QPixmap TransparentPixmap(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPen RoundPen(const QColor& colour, qreal width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

}  // namespace ui
