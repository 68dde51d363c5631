/*
 * Tests ShowMessage in two ways. With a MessageRecorder alive no real box opens: the recorder
 * notes the message and supplies the answer, which lets the tests check answer order, text
 * conversion and what happens to stay-on-top windows. Without one a real QMessageBox opens and
 * blocks, so WhenBoxShown has to be set up first to inspect and close it from within the box's own
 * event loop.
 */
#include "platform/ui/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/text/gbk.h"
#include "platform/ui/message_recorder.h"
#include "platform/ui/stay_on_top.h"

namespace {

using ui::MessageAnswer;
using ui::MessageButtons;
using ui::MessageRecorder;

// Runs `action` on the first message box that becomes the active modal
// widget, from inside its own modal loop.
class WhenBoxShown {
public:
    // Must be constructed before the blocking ShowMessage call. The zero-interval timer fires
    // whenever the event loop is free and keeps looking until the active modal widget is a
    // QMessageBox.
    explicit WhenBoxShown(std::function<void(QMessageBox*)> action) : action_(std::move(action)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // Stopping first makes the action run once, even if it lets the event loop run
                // again while the box is still open.
                timer_.stop();
                ran_ = true;
                action_(box);
            }
        });
        timer_.start();
    }
    // Tests check this because, without it, an action that never ran would show up just as empty
    // captured values.
    bool ran() const { return ran_; }

private:
    std::function<void(QMessageBox*)> action_;
    QTimer timer_;
    bool ran_ = false;
};

// The queue holds Yes, then No. The first box takes Yes, the OK box takes nothing, the third takes
// No, and the last two find the queue empty and get the default, which changes from No to Yes in
// between.
TEST(MessageRecorder, RecordsEveryBoxAndAnswersInOrder) {
    MessageRecorder rec;
    rec.queueAnswer(MessageAnswer::Yes);
    rec.queueAnswer(MessageAnswer::No);
    EXPECT_EQ(ui::ShowMessage(QStringLiteral("一"), QStringLiteral("甲"), MessageButtons::YesNo),
              MessageAnswer::Yes);
    // An OK box is answered OK and does not use up a queued answer.
    EXPECT_EQ(ui::ShowMessage(QStringLiteral("二"), QStringLiteral("乙")), MessageAnswer::Ok);
    EXPECT_EQ(ui::ShowMessage(QStringLiteral("三"), QStringLiteral("丙"), MessageButtons::YesNo),
              MessageAnswer::No);
    // Nothing queued: the default, No unless set.
    EXPECT_EQ(ui::ShowMessage(QStringLiteral("四"), QString(), MessageButtons::YesNo),
              MessageAnswer::No);
    rec.setDefaultAnswer(MessageAnswer::Yes);
    EXPECT_EQ(ui::ShowMessage(QStringLiteral("五"), QString(), MessageButtons::YesNo),
              MessageAnswer::Yes);

    ASSERT_EQ(rec.messages().size(), 5u);
    EXPECT_EQ(rec.messages()[1].text, QStringLiteral("二"));
    EXPECT_EQ(rec.messages()[1].caption, QStringLiteral("乙"));
    EXPECT_EQ(rec.messages()[1].buttons, MessageButtons::Ok);
    EXPECT_EQ(rec.messages()[2].buttons, MessageButtons::YesNo);
}

// The GBK overload converts text and caption, but carriage returns reach the recorder unchanged.
// Turning them into newlines happens for the real box.
TEST(MessageRecorder, GbkTextsArriveConvertedWithTheirCarriageReturns) {
    MessageRecorder rec;
    ui::ShowMessage(text::Utf8ToGbk("你的姓名：张伟\r\r准考证号：1\r"), text::Utf8ToGbk("请确认:"));
    ASSERT_EQ(rec.messages().size(), 1u);
    EXPECT_EQ(rec.messages()[0].text, QStringLiteral("你的姓名：张伟\r\r准考证号：1\r"));
    EXPECT_EQ(rec.messages()[0].caption, QStringLiteral("请确认:"));
}

TEST(MessageRecorder, PutsBackTheAnswererItReplaced) {
    MessageRecorder outer;
    {
        // Recorders nest: the inner one takes the message while it lives, and its destructor hands
        // control back. The outer one therefore holds one message at the end, not two.
        MessageRecorder inner;
        ui::ShowMessage(QStringLiteral("内"), QString());
        EXPECT_EQ(inner.messages().size(), 1u);
    }
    ui::ShowMessage(QStringLiteral("外"), QString());
    ASSERT_EQ(outer.messages().size(), 1u);
    EXPECT_EQ(outer.messages()[0].text, QStringLiteral("外"));
}

TEST(MessageBox, StayOnTopWindowsAreOrdinaryOnlyWhileTheBoxIsShown) {
    QWidget onTop(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    QWidget ordinary(nullptr, Qt::Window);
    QWidget hiddenOnTop(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    onTop.show();
    ordinary.show();
    hiddenOnTop.show();
    // A window that is hidden when the box appears must still carry its flag afterwards, which the
    // last check confirms.
    hiddenOnTop.hide();
    ASSERT_TRUE(ui::StayOnTopSuspender::IsOnTop(&onTop));

    MessageRecorder rec;
    // The starting values are the opposite of what is expected, so the test also fails if the
    // action never runs.
    bool onTopDuring = true;
    bool ordinaryDuring = true;
    bool stillVisible = false;
    // The action runs inside ShowMessage, while the windows are suspended. Visibility is recorded
    // too, because Qt hides a widget when setWindowFlags changes its flags, and the window must
    // not vanish behind the box.
    rec.setAction([&](const MessageRecorder::Message&) {
        onTopDuring = ui::StayOnTopSuspender::IsOnTop(&onTop);
        ordinaryDuring = ui::StayOnTopSuspender::IsOnTop(&ordinary);
        stillVisible = onTop.isVisible();
    });
    ui::ShowMessage(QStringLiteral("提示"), QString());
    EXPECT_FALSE(onTopDuring);
    EXPECT_FALSE(ordinaryDuring);
    EXPECT_TRUE(stillVisible);
    EXPECT_TRUE(ui::StayOnTopSuspender::IsOnTop(&onTop));
    EXPECT_FALSE(ui::StayOnTopSuspender::IsOnTop(&ordinary));
    EXPECT_TRUE(hiddenOnTop.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST(MessageBox, AModalStayOnTopDialogKeepsRunningAcrossABox) {
    // The login window runs modally and stays on top while it shows its boxes:
    // making it ordinary must not end its modal loop.
    QDialog dialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
    MessageRecorder rec;
    bool visibleAfterBox = false;
    bool onTopAfterBox = false;
    // Queued before exec(), so it fires once the dialog's modal loop is running.
    QTimer::singleShot(0, &dialog, [&] {
        ui::ShowMessage(QStringLiteral("中途"), QString());
        visibleAfterBox = dialog.isVisible();
        onTopAfterBox = ui::StayOnTopSuspender::IsOnTop(&dialog);
        // Only a loop that is still running gets to this second step.
        QTimer::singleShot(0, &dialog, [&] { dialog.done(7); });
    });
    // The result 7 comes from the second step alone; a loop ended early by hiding the dialog would
    // return something else.
    EXPECT_EQ(dialog.exec(), 7);
    EXPECT_EQ(rec.messages().size(), 1u);
    EXPECT_TRUE(visibleAfterBox);
    EXPECT_TRUE(onTopAfterBox);
}

TEST(MessageBox, TheRealBoxShowsLinesCaptionAndChineseButtons) {
    QString shownText;
    QString shownTitle;
    QStringList buttonTexts;
    // Everything needed is copied out inside the action, since the box may be gone once
    // ShowMessage returns. The click comes last because it ends the box.
    WhenBoxShown when([&](QMessageBox* box) {
        shownText = box->text();
        shownTitle = box->windowTitle();
        for (QAbstractButton* b : box->buttons()) buttonTexts << b->text();
        box->button(QMessageBox::Yes)->click();
    });
    const MessageAnswer answer = ui::ShowMessage(QStringLiteral("甲\r\r乙\r\n丙\r"),
                                                 QStringLiteral("请确认:"), MessageButtons::YesNo);
    ASSERT_TRUE(when.ran());
    EXPECT_EQ(answer, MessageAnswer::Yes);
    // Each lone "\r" becomes "\n" and "\r\n" becomes a single "\n", so four breaks are left.
    EXPECT_EQ(shownText, QStringLiteral("甲\n\n乙\n丙\n"));
    EXPECT_EQ(shownTitle, QStringLiteral("请确认:"));
    EXPECT_TRUE(buttonTexts.contains(QStringLiteral("是(&Y)")));
    EXPECT_TRUE(buttonTexts.contains(QStringLiteral("否(&N)")));
}

TEST(MessageBox, TheRealYesNoBoxAnswersNoWhenClosedWithoutAChoice) {
    // reject() is what Escape or closing the window leads to. It must count as No, so that
    // dismissing the question never confirms it.
    WhenBoxShown when([](QMessageBox* box) { box->reject(); });
    EXPECT_EQ(ui::ShowMessage(QStringLiteral("退出？"), QString(), MessageButtons::YesNo),
              MessageAnswer::No);
    EXPECT_TRUE(when.ran());
}

// Leaving out the buttons argument gives an OK box. Its label is checked as well, because Qt's own
// default text would not be the Chinese one.
TEST(MessageBox, TheRealOkBoxHasOneButton) {
    int buttons = 0;
    QString okText;
    WhenBoxShown when([&](QMessageBox* box) {
        buttons = static_cast<int>(box->buttons().size());
        okText = box->button(QMessageBox::Ok)->text();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(ui::ShowMessage(QStringLiteral("好"), QString()), MessageAnswer::Ok);
    EXPECT_TRUE(when.ran());
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(okText, QStringLiteral("确定"));
}

}  // namespace
