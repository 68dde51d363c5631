/*
 * Builds the frameless window that shows grading progress and feeds it texts and bar values. The
 * constructor places child widgets at fixed pixel positions, and Qt's parent links own them.
 * Afterwards the setters write into the label and the bar; two of them also run pending events,
 * during which a handler may destroy the window. A grader's StepProgress goes out to
 * TProcessManager, which calls back into setInfoText and stepBy.
 */
#include "grading/ui/frm_in_process.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "grading/ui/process_manager.h"
#include "platform/text/gbk.h"

namespace {

// A size of 0 or less keeps QFont's default size. Both names of the one font family are listed, as
// a system may know it under either.
QFont SongFont(int pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun")});
    if (pixelSize > 0) font.setPixelSize(pixelSize);
    return font;
}

// An hourglass, drawn rather than shipped, on a transparent 32 x 32 ground.
QPixmap HourglassPicture() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor wood(120, 72, 24);
    const QColor glass(200, 225, 245);
    const QColor sand(222, 176, 64);

    // The outline runs clockwise from the top left, mirrored about x = 16, and narrows to a neck 2
    // pixels wide (x 15 to 17) at y = 16.
    QPainterPath bulbs;
    bulbs.moveTo(8, 5);
    bulbs.lineTo(24, 5);
    bulbs.cubicTo(24, 12, 17, 14, 17, 16);
    bulbs.cubicTo(17, 18, 24, 20, 24, 27);
    bulbs.lineTo(8, 27);
    bulbs.cubicTo(8, 20, 15, 18, 15, 16);
    bulbs.cubicTo(15, 14, 8, 12, 8, 5);
    p.setPen(QPen(QColor(70, 90, 110), 1.2));
    p.setBrush(glass);
    p.drawPath(bulbs);

    // Sand running from the upper bulb into the lower one.
    p.setPen(Qt::NoPen);
    p.setBrush(sand);
    QPainterPath top;
    top.moveTo(11, 10);
    top.lineTo(21, 10);
    top.cubicTo(20, 13, 16.5, 14, 16, 16);
    top.cubicTo(15.5, 14, 12, 13, 11, 10);
    p.drawPath(top);
    p.drawRect(QRectF(15.6, 16, 0.8, 6));
    QPainterPath bottom;
    bottom.moveTo(9, 26);
    bottom.cubicTo(11, 22, 21, 22, 23, 26);
    bottom.closeSubpath();
    p.drawPath(bottom);

    // Drawn last so that the caps cover the ends of the glass: the upper one reaches y = 5.5, the
    // bulbs start at 5.
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(5, 2, 22, 3.5), 1.5, 1.5);
    p.drawRoundedRect(QRectF(5, 26.5, 22, 3.5), 1.5, 1.5);
    return pixmap;
}

QLabel* FixedLabel(QWidget* parent, const QRect& geometry, const QString& caption, int pixelSize,
                   const QColor& colour) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(SongFont(pixelSize));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

}  // namespace

TfrmInProcess::TfrmInProcess(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmInProcess"));
    setWindowTitle(QStringLiteral("正在执行您所请求的操作，请稍候……"));
    setFont(SongFont(0));
    setFixedSize(516, 158);

    // A flat frame in the button-face colour behind the panel.
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(0, 0, width(), height());
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setLineWidth(1);
    Shape1->setAutoFillBackground(true);
    QPalette shapePal = Shape1->palette();
    // A frame fills itself from the Window role, so the button colour is copied there.
    shapePal.setColor(QPalette::Window, shapePal.color(QPalette::Button));
    shapePal.setColor(QPalette::WindowText, Qt::black);
    Shape1->setPalette(shapePal);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(5, 5, 507, 147);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);
    // Child widgets without a cursor of their own inherit this one.
    Panel1->setCursor(Qt::WaitCursor);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(12, 24, 32, 32);
    Image1->setAttribute(Qt::WA_TranslucentBackground);
    Image1->setPixmap(HourglassPicture());

    Label1 = FixedLabel(Panel1, QRect(56, 28, 377, 37),
                        QStringLiteral("系统正在评分，请不要进行其它操作！！！"), 19, Qt::red);
    Label1->setObjectName(QStringLiteral("Label1"));

    lbInfo = FixedLabel(Panel1, QRect(56, 87, 345, 22),
                        QStringLiteral("正在执行您所请求的操作，请稍候……"), 16, Qt::black);
    lbInfo->setObjectName(QStringLiteral("lbInfo"));

    pb = new QProgressBar(Panel1);
    pb->setObjectName(QStringLiteral("pb"));
    pb->setGeometry(8, 112, 489, 24);
    pb->setTextVisible(false);
    pb->setRange(0, 100);
    pb->setValue(0);

    // Shown by no one and without effect on grading; steps enable it.
    btnCancel = new QPushButton(QStringLiteral("取消(&C)"), Panel1);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(424, 20, 75, 25);
    // Hidden explicitly, because showing the window would otherwise show this child too.
    btnCancel->setVisible(false);

    // Centred on the desktop.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // The virtual geometry spans all screens of the desktop. On a single 1920 x 1080 screen at
        // the origin the centre is (959, 539), which puts the window at (701, 460).
        QRect desktop = screen->virtualGeometry();
        move(desktop.center() - QPoint(width() / 2, height() / 2));
    }
}

void TfrmInProcess::setInfoText(const std::string& gbk) {
    lbInfo->setText(text::GbkToQString(gbk));
    // Handlers run here may destroy this window, so no member is touched afterwards.
    QCoreApplication::processEvents();
}

void TfrmInProcess::setMin(int value) { pb->setMinimum(value); }

void TfrmInProcess::setMax(int value) { pb->setMaximum(value); }

void TfrmInProcess::setPosition(int value) {
    // QProgressBar ignores a value outside its range: unclamped, 120 on a bar of 0 to 100 would
    // leave the old position. The range has to be set before the position.
    pb->setValue(std::clamp(value, pb->minimum(), pb->maximum()));
    QCoreApplication::processEvents();
}

void TfrmInProcess::stepBy(int step) {
    // Widen first: a step near the integer limits must not wrap round.
    long long moved = static_cast<long long>(std::max(pb->value(), pb->minimum())) + step;
    // The clamped result fits an int again. No events run here; TProcessManager runs them after
    // the step.
    pb->setValue(static_cast<int>(std::clamp<long long>(moved, pb->minimum(), pb->maximum())));
}

void TfrmInProcess::StepProgress(const std::string& text, int step) {
    TProcessManager::StepProgress(this, text, step);
}
