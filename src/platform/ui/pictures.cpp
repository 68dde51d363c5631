/*
 * Paints two window backgrounds from gradients, outlines and text, layer by layer from the back to
 * the front. The login card and the exam-mode band are placed by functions that the header also
 * offers, so controls land on the painted areas as long as both sides pass the same size. Band
 * heights, and the emblem, lock and titles inside the bands, follow the size asked for, while the
 * card's inner offsets are fixed pixels. The drawing helpers save and restore the painter, so
 * their pens and brushes don't reach the layers that follow.
 */
#include "platform/ui/pictures.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

#include "platform/ui/fonts.h"
#include "platform/ui/pictures_draw.h"

namespace ui {

namespace {

const QColor kNavy(23, 59, 99);
const QColor kBlue(38, 93, 145);
const QColor kGold(224, 168, 58);

// Height of the login picture's title band.
int LoginBandHeight(QSize size) { return std::max(90, size.height() * 140 / 598); }

// A monitor with a tick on its screen: the emblem beside the title.
void DrawEmblem(QPainter& p, QRectF box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = box.width();
    const qreal h = box.height();
    // The screen takes the upper 72 % of the box; the stand and foot share the rest.
    QRectF screen(box.left(), box.top(), w, h * 0.72);
    p.setPen(QPen(Qt::white, std::max<qreal>(2, w / 26)));
    p.setBrush(QColor(255, 255, 255, 38));
    p.drawRoundedRect(screen, w * 0.08, w * 0.08);
    // Stand and foot.
    QPainterPath stand;
    stand.moveTo(box.left() + w * 0.42, screen.bottom());
    stand.lineTo(box.left() + w * 0.36, box.bottom() - h * 0.06);
    stand.moveTo(box.left() + w * 0.58, screen.bottom());
    stand.lineTo(box.left() + w * 0.64, box.bottom() - h * 0.06);
    stand.moveTo(box.left() + w * 0.26, box.bottom() - h * 0.04);
    stand.lineTo(box.left() + w * 0.74, box.bottom() - h * 0.04);
    // drawPath also fills open paths, as if their ends were joined, so the brush that tinted the
    // screen has to go before the lines are drawn.
    p.setBrush(Qt::NoBrush);
    p.drawPath(stand);
    // The tick.
    QPainterPath tick;
    tick.moveTo(screen.left() + w * 0.28, screen.top() + screen.height() * 0.52);
    tick.lineTo(screen.left() + w * 0.44, screen.top() + screen.height() * 0.70);
    tick.lineTo(screen.left() + w * 0.74, screen.top() + screen.height() * 0.30);
    p.setPen(RoundPen(kGold, std::max<qreal>(3, w / 14)));
    p.drawPath(tick);
    p.restore();
}

// A soft shadow under a rounded card: a few widening, fading outlines.
void DrawCardShadow(QPainter& p, QRectF card, qreal radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The layers overlap, so their faint alpha adds up: a point close to the card lies under all
    // eight, the outermost rim under one. The 3 pixels downward make the shadow heavier below: the
    // widest layer reaches 5 pixels above the card and 11 below it.
    for (int i = 8; i >= 1; --i) {
        p.setBrush(QColor(20, 50, 90, 6));
        p.drawRoundedRect(card.adjusted(-i, -i + 3, i, i + 3), radius + i, radius + i);
    }
    p.restore();
}

// A padlock outline, for the exam-mode dialog's band.
void DrawLock(QPainter& p, QRectF box, QColor colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, std::max<qreal>(2, box.width() / 12));
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const qreal w = box.width();
    QRectF body(box.left(), box.top() + box.height() * 0.42, w, box.height() * 0.58);
    QRectF shackle(box.left() + w * 0.2, box.top(), w * 0.6, box.height() * 0.8);
    // Angles count in sixteenths of a degree from three o'clock, counter-clockwise, so this is the
    // upper half of the ellipse. It ends at 40 % of the box height and the body starts at 42 %;
    // the two short lines close that gap.
    p.drawArc(shackle, 0, 180 * 16);
    p.drawLine(QPointF(shackle.left(), shackle.center().y()), QPointF(shackle.left(), body.top()));
    p.drawLine(QPointF(shackle.right(), shackle.center().y()),
               QPointF(shackle.right(), body.top()));
    // A third of the outline's alpha: 70 gives a fill of 23.
    p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), colour.alpha() / 3));
    p.drawRoundedRect(body, w * 0.1, w * 0.1);
    p.drawEllipse(QPointF(body.center().x(), body.center().y() - body.height() * 0.08), w * 0.07,
                  w * 0.07);
    p.drawLine(QPointF(body.center().x(), body.center().y()),
               QPointF(body.center().x(), body.center().y() + body.height() * 0.22));
    p.restore();
}

}  // namespace

// For 800 x 598 the band is 140, the top 140 + 458 / 9 = 190, the width 560 and the height 300,
// which puts the card at x = 120. Smaller windows shrink it, keeping 20 pixels at each side and 50
// below.
QRect LoginCardRect(QSize size) {
    const int band = LoginBandHeight(size);
    const int w = std::min(560, size.width() - 40);
    const int top = band + std::max(20, (size.height() - band) / 9);
    const int h = std::min(300, size.height() - top - 50);
    return QRect((size.width() - w) / 2, top, w, h);
}

QPixmap LoginBackground(QSize size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int width = size.width();
    const int height = size.height();
    const int band = LoginBandHeight(size);

    // Pale ground, lightest at the top.
    QLinearGradient ground(0, band, 0, height);
    ground.setColorAt(0, QColor(238, 243, 249));
    ground.setColorAt(1, QColor(212, 224, 238));
    // A new pixmap's pixels are undefined, so the whole area is filled, band included. Above the
    // gradient's start its first colour simply continues, and the band later covers that part.
    p.fillRect(pixmap.rect(), ground);

    // Quiet rings in the lower corners.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(QColor(38, 93, 145, 22), 1.5));
        // Radii run from 60 to 230 in steps of 34. The centres sit on the corners, so only a
        // quarter of each ring falls inside the picture.
        const int r = 60 + i * 34;
        p.drawEllipse(QPoint(0, height), r, r);
        p.drawEllipse(QPoint(width, height), r, r);
    }

    // Title band with a thin gold rule under it.
    QLinearGradient bandFill(0, 0, width, 0);
    bandFill.setColorAt(0, kNavy);
    bandFill.setColorAt(1, kBlue);
    p.fillRect(QRect(0, 0, width, band), bandFill);
    // A faint white light right of the middle, laid over the band's gradient and fading to nothing
    // at 45 % of the width.
    QRadialGradient glow(QPointF(width * 0.78, band * 0.2), width * 0.45);
    glow.setColorAt(0, QColor(255, 255, 255, 30));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRect(0, 0, width, band), glow);
    p.fillRect(QRect(0, band, width, 3), kGold);

    // Emblem and the system's name, centred together in the band.
    const QString title = QStringLiteral("一级WINDOWS无纸化考试系统");
    const QString subtitle = QStringLiteral("考 生 登 录");
    // Text, emblem and gap all shrink with the band: a band of 140 gives sizes 32 and 17, one of
    // 90 gives 20 and 12, the latter held up by its lower limit.
    QFont titleFont = ExamFont(std::max(18, band * 32 / 140), true);
    QFont subFont = ExamFont(std::max(12, band * 17 / 140));
    const QFontMetrics tm(titleFont);
    const QFontMetrics sm(subFont);
    const int emblemW = band * 62 / 140;
    const int gap = band * 22 / 140;
    const int textW = std::max(tm.horizontalAdvance(title), sm.horizontalAdvance(subtitle));
    // Emblem, gap and the wider of the two lines are centred as one block; both lines then start
    // at the same left edge.
    const int left = (width - (emblemW + gap + textW)) / 2;
    DrawEmblem(p, QRectF(left, band * 0.27, emblemW, band * 0.5));
    const int textLeft = left + emblemW + gap;
    const int blockH = tm.height() + 6 + sm.height();
    const int titleTop = (band - blockH) / 2;
    p.setFont(titleFont);
    p.setPen(Qt::white);
    // The 4 extra pixels give the last glyph room should it reach beyond its advance width.
    p.drawText(QRect(textLeft, titleTop, textW + 4, tm.height()), Qt::AlignLeft | Qt::AlignVCenter,
               title);
    p.setFont(subFont);
    p.setPen(QColor(188, 212, 238));
    p.drawText(QRect(textLeft, titleTop + tm.height() + 6, textW + 4, sm.height()),
               Qt::AlignLeft | Qt::AlignVCenter, subtitle);

    // The card that carries the controls.
    const QRect card = LoginCardRect(size);
    DrawCardShadow(p, card, 12);
    p.setPen(QPen(QColor(196, 211, 228), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(card), 12, 12);
    QFont headFont = ExamFont(16, true);
    p.setFont(headFont);
    p.setPen(kNavy);
    const QFontMetrics hm(headFont);
    const QString head = QStringLiteral("考生身份确认");
    // The heading is placed by its font's height, but the grey rule below sits at a fixed 62
    // pixels. With the gold mark (4 + 3 pixels) under it, the heading fits above the rule up to a
    // font height of 33; a larger font needs the rule moved too.
    const QPoint headAt(card.left() + 40, card.top() + 22);
    p.drawText(QRect(headAt, QSize(hm.horizontalAdvance(head) + 4, hm.height())),
               Qt::AlignLeft | Qt::AlignVCenter, head);
    p.fillRect(QRect(headAt.x(), headAt.y() + hm.height() + 4, 36, 3), kGold);
    p.fillRect(QRect(card.left() + 40, card.top() + 62, card.width() - 80, 1),
               QColor(226, 233, 242));

    // A quiet line of guidance at the foot.
    QFont footFont = ExamFont(13);
    p.setFont(footFont);
    p.setPen(QColor(110, 128, 150));
    const QFontMetrics fm(footFont);
    // The line ends 18 pixels above the bottom edge. It stays clear of the card, which leaves 50
    // pixels free, while the font is no more than 32 high.
    p.drawText(QRect(0, height - fm.height() - 18, width, fm.height()), Qt::AlignCenter,
               QStringLiteral("请核对姓名与准考证号，确认无误后再开始考试"));
    p.end();
    return pixmap;
}

// A height of 218 gives a band of 96; at 120 the share would be 52, so the lower limit of 60
// applies.
int ExamModeBandHeight(QSize size) { return std::max(60, size.height() * 96 / 218); }

QPixmap ExamModeBackground(QSize size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const int width = size.width();
    const int height = size.height();
    const int band = ExamModeBandHeight(size);

    QLinearGradient lower(0, band, 0, height);
    lower.setColorAt(0, QColor(242, 246, 251));
    lower.setColorAt(1, QColor(224, 233, 243));
    p.fillRect(pixmap.rect(), lower);

    QLinearGradient bandFill(0, 0, width, band);
    bandFill.setColorAt(0, QColor(18, 44, 72));
    bandFill.setColorAt(1, QColor(30, 74, 114));
    p.fillRect(QRect(0, 0, width, band), bandFill);
    p.fillRect(QRect(0, band, width, 2), kGold);

    // The lock hangs from the right edge and scales with the band: at 96 it is about 35 wide and
    // ends about 21 pixels before the edge.
    const qreal lockW = band * 0.36;
    DrawLock(p, QRectF(width - lockW - band * 0.22, band * 0.2, lockW, band * 0.56),
             QColor(255, 255, 255, 70));
    p.end();
    return pixmap;
}

}  // namespace ui
