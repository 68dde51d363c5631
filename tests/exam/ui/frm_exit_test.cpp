/*
 * Runs the exit dialog in its modal loop to check that Escape and close() leave it open while its
 * button ends it with kOk, then measures both messages against the label. The dialog's actions are
 * queued before exec() blocks, and their results are compared after it returns.
 */
#include "exam/ui/frm_exit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "exam/ui/main_form.h"

namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

TEST(FrmExitTest, HasNoCloseBoxAndClosesWithOkOnly) {
    ASSERT_EQ(MainForm, nullptr) << "centred on the desktop without a main window";
    TfrmExit frmExit;
    EXPECT_EQ(frmExit.windowTitle(), Q("考试结束"));
    EXPECT_FALSE(frmExit.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(frmExit.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(frmExit.Button1->text(), Q("确定"));
    frmExit.Label1->setText(Q("注意考生成绩为：0分!  考试成功结束，请离开考场！"));

    bool openAfterEscapeAndClose = false;
    QPoint centre;
    // Fires once exec() is processing events. Visibility and centre are read before the click,
    // since ending the loop hides the dialog.
    QTimer::singleShot(0, &frmExit, [&] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&frmExit, &escape);
        frmExit.close();
        openAfterEscapeAndClose = frmExit.isVisible();
        centre = frmExit.frameGeometry().center();
        frmExit.Button1->click();
    });
    QTimer guard;  // a failing test must not hang
    QObject::connect(&guard, &QTimer::timeout, &frmExit, [&] { frmExit.done(42); });
    guard.start(20000);

    EXPECT_EQ(frmExit.exec(), TfrmExit::kOk);
    EXPECT_TRUE(openAfterEscapeAndClose);
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::center() rounds to whole pixels, so one pixel off across and one down (1 + 1 = 2)
    // still passes.
    EXPECT_LE((centre - desktop.center()).manhattanLength(), 2);
}

// Both messages fit the label whole.
TEST(FrmExitTest, TheLongerMessageFitsItsLabel) {
    TfrmExit frmExit;
    for (const char* message : {"           考试成功结束，请离开考场！          ",
                                "注意考生成绩为：0分!  考试成功结束，请离开考场！"}) {
        SCOPED_TRACE(message);
        frmExit.Label1->setText(Q(message));
        // Measured in the label's own font; the padding spaces count towards the width.
        const QSize needed = frmExit.Label1->fontMetrics().size(Qt::TextSingleLine, Q(message));
        EXPECT_LE(needed.width(), frmExit.Label1->width());
        EXPECT_LE(needed.height(), frmExit.Label1->height());
        EXPECT_TRUE(frmExit.rect().contains(frmExit.Label1->geometry()));
    }
}

}  // namespace
