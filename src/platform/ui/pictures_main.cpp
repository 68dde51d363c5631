/*
 * Draws the main window's background and, for each section button, four complete pictures that
 * differ in colour, shadow, position and inner frame. A button picture is built in one pass: the
 * state settles the colours, the tile is laid down, an icon routine fills a square in its upper
 * part, and the caption takes the space left below. The icon routines measure in tenths of their
 * box's width, so they scale with the button, and each sets its pens and brushes as it goes,
 * leaving them changed for its caller to restore.
 */
#include "platform/ui/pictures_main.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/ui/fonts.h"
#include "platform/ui/pictures_draw.h"

namespace ui {

namespace {

// The tile colour of each button: the sections in calm colours, the hand-in in
// a warmer one, since it ends the exam.
QColor TileColour(MainButton which) {
    switch (which) {
        case MainButton::Objective:
            return QColor(41, 112, 186);
        case MainButton::Operation:
            return QColor(36, 140, 112);
        case MainButton::Typing:
            return QColor(112, 84, 170);
        case MainButton::HandIn:
            return QColor(206, 104, 40);
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new button lacks a colour.
    return QColor(90, 90, 90);
}

QPen IconPen(qreal width, QColor colour = Qt::white) { return RoundPen(colour, width); }

// A sheet with three answer rows, the first two ticked.
void DrawObjective(QPainter& p, QRectF box, QColor ink) {
    const qreal u = box.width() / 10;
    QRectF sheet(box.left() + u, box.top(), box.width() - 2 * u, box.height());
    p.setPen(IconPen(u * 0.5));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRoundedRect(sheet, u * 0.6, u * 0.6);
    for (int row = 0; row < 3; ++row) {
        // The rows sit at 24, 50 and 76 % of the sheet's height.
        const qreal y = sheet.top() + sheet.height() * (0.24 + 0.26 * row);
        QRectF check(sheet.left() + u, y - u * 0.7, u * 1.4, u * 1.4);
        // Pen and brush are set anew in every row, because a tick leaves its dark pen and an empty
        // brush behind.
        p.setPen(IconPen(u * 0.35));
        p.setBrush(Qt::white);
        p.drawRoundedRect(check, u * 0.25, u * 0.25);
        p.drawLine(QPointF(check.right() + u * 0.9, y), QPointF(sheet.right() - u, y));
        if (row < 2) {
            QPainterPath tick;
            tick.moveTo(check.left() + u * 0.25, y);
            tick.lineTo(check.left() + u * 0.6, y + u * 0.4);
            tick.lineTo(check.right() - u * 0.15, y - u * 0.45);
            p.setPen(IconPen(u * 0.35, ink));
            p.setBrush(Qt::NoBrush);
            p.drawPath(tick);
        }
    }
}

// An application window with a mouse pointer on it.
void DrawOperation(QPainter& p, QRectF box, QColor ink) {
    const qreal u = box.width() / 10;
    // The frame stops one unit short of the box at the right and at the bottom, which leaves room
    // for the pointer to stand out over its corner.
    QRectF frame(box.left(), box.top() + u * 0.5, box.width() - u, box.height() - u * 1.5);
    p.setPen(IconPen(u * 0.5));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRoundedRect(frame, u * 0.5, u * 0.5);
    p.drawLine(QPointF(frame.left(), frame.top() + u * 1.6),
               QPointF(frame.right(), frame.top() + u * 1.6));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The dots are counted from the right edge, 0.9, 1.8 and 2.7 units in, halfway down the title
    // strip of 1.6 units.
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(frame.right() - u * (0.9 + 0.9 * i), frame.top() + u * 0.8), u * 0.3,
                      u * 0.3);
    // Lines of a document inside.
    p.setPen(IconPen(u * 0.35));
    for (int i = 0; i < 3; ++i) {
        const qreal y = frame.top() + u * (2.8 + 1.3 * i);
        // The last line stops 4 units before the edge instead of 1.2, like the short end of a
        // paragraph.
        p.drawLine(QPointF(frame.left() + u, y),
                   QPointF(frame.right() - u * (i == 2 ? 4 : 1.2), y));
    }
    // The pointer.
    const QPointF tip(box.left() + box.width() * 0.62, box.top() + box.height() * 0.52);
    QPainterPath arrow;
    arrow.moveTo(tip);
    // Offsets from the tip, going down the left side first. In a square box the tip is 5.2 units
    // down, so the lowest point, 4.8 further, just touches the bottom of the box.
    arrow.lineTo(tip + QPointF(0, u * 4.2));
    arrow.lineTo(tip + QPointF(u * 1.0, u * 3.2));
    arrow.lineTo(tip + QPointF(u * 1.8, u * 4.8));
    arrow.lineTo(tip + QPointF(u * 2.5, u * 4.4));
    arrow.lineTo(tip + QPointF(u * 1.7, u * 2.9));
    arrow.lineTo(tip + QPointF(u * 3.0, u * 2.9));
    arrow.closeSubpath();
    p.setPen(IconPen(u * 0.3, ink));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
}

// A keyboard: three rows of keys and a space bar.
void DrawTyping(QPainter& p, QRectF box, QColor) {
    const qreal u = box.width() / 10;
    QRectF board(box.left(), box.top() + box.height() * 0.18, box.width(), box.height() * 0.68);
    p.setPen(IconPen(u * 0.5));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRoundedRect(board, u * 0.8, u * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const int perRow = 7;
    const qreal gap = u * 0.35;
    const qreal inner = board.width() - 2 * u * 0.7;
    // Seven keys and six gaps fill the inner width exactly: (8.6 - 6 * 0.35) / 7 is about 0.93
    // units for a key. The rows use the same pitch downward, so changing the keys per row also
    // moves the space bar.
    const qreal key = (inner - gap * (perRow - 1)) / perRow;
    for (int row = 0; row < 3; ++row) {
        const qreal y = board.top() + u * 0.7 + row * (key + gap);
        // The last row has one key fewer, and the lower two rows start a third and a half of a key
        // further right, staggered as on a real keyboard.
        const int keys = perRow - (row == 2 ? 1 : 0);
        const qreal x0 =
            board.left() + u * 0.7 + (row == 1 ? key / 3 : 0) + (row == 2 ? key / 2 : 0);
        for (int k = 0; k < keys; ++k)
            p.drawRoundedRect(QRectF(x0 + k * (key + gap), y, key, key * 0.8), u * 0.15, u * 0.15);
    }
    const qreal spaceY = board.top() + u * 0.7 + 3 * (key + gap);
    p.drawRoundedRect(
        QRectF(board.left() + board.width() * 0.25, spaceY, board.width() * 0.5, key * 0.7),
        u * 0.15, u * 0.15);
}

// A sheet going down into a tray.
void DrawHandIn(QPainter& p, QRectF box, QColor ink) {
    const qreal u = box.width() / 10;
    QRectF sheet(box.left() + u * 2.5, box.top(), box.width() - u * 5, box.height() * 0.55);
    p.setPen(IconPen(u * 0.45));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRoundedRect(sheet, u * 0.4, u * 0.4);
    for (int i = 0; i < 2; ++i) {
        const qreal y = sheet.top() + u * (1.2 + 1.1 * i);
        p.drawLine(QPointF(sheet.left() + u * 0.8, y), QPointF(sheet.right() - u * 0.8, y));
    }
    // The arrow down out of the sheet, white with a dark edge so that it
    // stands out over the sheet's lines.
    const qreal cx = box.center().x();
    QPainterPath arrow;
    // Shaft and head form one path, so both strokes below follow the same line. In a square box
    // the point ends at 7.6 units, just below the tray's rim at 7.
    arrow.moveTo(cx, sheet.top() + sheet.height() * 0.45);
    arrow.lineTo(cx, box.top() + box.height() * 0.76);
    arrow.moveTo(cx - u * 1.3, box.top() + box.height() * 0.62);
    arrow.lineTo(cx, box.top() + box.height() * 0.76);
    arrow.lineTo(cx + u * 1.3, box.top() + box.height() * 0.62);
    p.setBrush(Qt::NoBrush);
    // The dark stroke is twice as wide as the white one laid over it, which leaves a rim of about
    // a third of a unit on either side.
    p.setPen(IconPen(u * 1.3, ink));
    p.drawPath(arrow);
    p.setPen(IconPen(u * 0.65));
    p.drawPath(arrow);
    // The tray.
    QPainterPath tray;
    tray.moveTo(box.left(), box.top() + box.height() * 0.7);
    tray.lineTo(box.left() + u, box.bottom());
    tray.lineTo(box.right() - u, box.bottom());
    tray.lineTo(box.right(), box.top() + box.height() * 0.7);
    // The empty brush set for the arrow still holds here; with a fill the open tray would be
    // closed across its top and painted over the arrow.
    p.setPen(IconPen(u * 0.6));
    p.drawPath(tray);
}

enum class State { Up, Disabled, Down, Held };

// The size is that of the whole picture, shadow included, so the visible tile is 9 pixels smaller
// each way. Everything is drawn from scratch for each state.
QPixmap DrawButton(MainButton which, QSize size, State state) {
    QPixmap pixmap = TransparentPixmap(size.width(), size.height());
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // A disabled button loses its own colour altogether. The ink for the icon's dark parts is
    // derived last, so that it stays darker than the tile in every state.
    QColor base = state == State::Disabled ? QColor(150, 156, 162) : TileColour(which);
    if (state == State::Down) base = base.darker(135);
    if (state == State::Held) base = base.darker(118);
    const QColor ink = base.darker(150);

    // Pressed pictures sit 2 pixels lower and to the right, as a pressed
    // button does, and lose the shadow.
    const qreal shift = state == State::Down ? 2 : 0;
    // For 200 x 160 the tile is 191 x 151 at (4, 3), or at (6, 5) when pressed. The icon and
    // caption are placed from the tile, so they move along with it.
    QRectF tile(QPointF(4 + shift, 3 + shift), QSizeF(size.width() - 9, size.height() - 9));
    const qreal radius = std::min(size.width(), size.height()) * 0.1;
    if (state != State::Down) {
        p.setPen(Qt::NoPen);
        // Four overlapping layers whose alpha adds up toward the tile; the widest reaches 6 pixels
        // to the right and 8 below, so the light seems to come from the upper left.
        for (int i = 4; i >= 1; --i) {
            p.setBrush(QColor(10, 30, 60, 14));
            p.drawRoundedRect(tile.adjusted(-i + 2, -i + 4, i + 2, i + 4), radius + i, radius + i);
        }
    }
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0, base.lighter(125));
    fill.setColorAt(1, base);
    p.setPen(QPen(base.darker(125), 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(tile, radius, radius);
    if (state == State::Held) {
        p.setPen(QPen(QColor(255, 255, 255, 150), 2, Qt::SolidLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(tile.adjusted(5, 5, -5, -5), radius * 0.7, radius * 0.7);
    }

    // The icon in the upper part, the caption below it.
    const qreal side = std::min(tile.width() * 0.5, tile.height() * 0.5);
    QRectF icon(tile.center().x() - side / 2, tile.top() + tile.height() * 0.12, side, side);
    // Keeps the reduced opacity and the icon's pens away from the caption, which a disabled button
    // shows in its own pale grey.
    p.save();
    if (state == State::Disabled) p.setOpacity(0.7);
    switch (which) {
        case MainButton::Objective:
            DrawObjective(p, icon, ink);
            break;
        case MainButton::Operation:
            DrawOperation(p, icon, ink);
            break;
        case MainButton::Typing:
            DrawTyping(p, icon, ink);
            break;
        case MainButton::HandIn:
            DrawHandIn(p, icon, ink);
            break;
    }
    p.restore();

    // The caption starts 6 % of the tile's height below the icon and ends 4 % above the tile's
    // lower edge. A 151-pixel tile leaves about 42 pixels for it, with a font size of 21.
    QRectF caption(tile.left(), icon.bottom() + tile.height() * 0.06, tile.width(),
                   tile.bottom() - icon.bottom() - tile.height() * 0.1);
    p.setFont(ExamFont(std::max(12, static_cast<int>(tile.height() * 0.14)), true));
    p.setPen(state == State::Disabled ? QColor(225, 228, 230) : QColor(Qt::white));
    p.drawText(caption, Qt::AlignCenter, MainButtonCaption(which));
    return pixmap;
}

}  // namespace

// Also supplies the text painted into the pictures, so the accessible name and the visible caption
// can't drift apart.
QString MainButtonCaption(MainButton which) {
    switch (which) {
        case MainButton::Objective:
            return QStringLiteral("客观题");
        case MainButton::Operation:
            return QStringLiteral("操作题");
        case MainButton::Typing:
            return QStringLiteral("打字题");
        case MainButton::HandIn:
            return QStringLiteral("交  卷");
    }
    return {};
}

ButtonPictures MainButtonPictures(MainButton which, QSize size) {
    // Filled in by position: the order must be that of the fields in ButtonPictures, or a button
    // would show the wrong state.
    return {DrawButton(which, size, State::Up), DrawButton(which, size, State::Disabled),
            DrawButton(which, size, State::Down), DrawButton(which, size, State::Held)};
}

QPixmap MainBackground(QSize size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(196, 222, 245));
    sky.setColorAt(0.55, QColor(236, 244, 251));
    sky.setColorAt(1, QColor(250, 252, 255));
    p.fillRect(pixmap.rect(), sky);

    // Two wide, faint arcs low on the picture, for some depth.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 170, 220, 28));
    // Both ellipses run past the picture's edges, so only their upper curves show. They overlap
    // between 35 and 70 % of the width, where the tint is a little stronger.
    p.drawEllipse(
        QRectF(-size.width() * 0.2, size.height() * 0.72, size.width() * 0.9, size.height() * 0.6));
    p.setBrush(QColor(120, 170, 220, 20));
    p.drawEllipse(QRectF(size.width() * 0.35, size.height() * 0.78, size.width() * 0.95,
                         size.height() * 0.6));

    // The name of the exam across the top.
    const int titlePx = std::clamp(size.height() / 14, 18, 44);
    QRectF title(0, size.height() * 0.06, size.width(), titlePx * 1.6);
    p.setFont(ExamFont(titlePx, true));
    p.setPen(QColor(23, 59, 99));
    p.drawText(title, Qt::AlignCenter, QStringLiteral("一级Windows无纸化考试"));
    p.setPen(QPen(QColor(224, 168, 58), 3));
    // The rule follows the title's box, so it keeps its distance at every size; it spans the
    // middle 24 % of the width.
    const qreal lineY = title.bottom() + titlePx * 0.3;
    p.drawLine(QPointF(size.width() * 0.38, lineY), QPointF(size.width() * 0.62, lineY));
    return pixmap;
}

}  // namespace ui
