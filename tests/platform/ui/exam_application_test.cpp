/*
 * Sends mouse clicks to a button through ExamApplication::DeliverGuarded and checks that an
 * exception thrown by the click handler ends up as a message box. A MessageRecorder takes the
 * place of the real box, so it must exist before the click or the test would wait for a user. The
 * tests cover an exception with a message, continued use of the button afterwards, and a thrown
 * value that carries no text.
 */
#include "platform/ui/exam_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <stdexcept>

#include "platform/errors.h"
#include "platform/ui/message_recorder.h"

namespace {

// A press and release in the middle of the button, each delivered through the
// guarded path the exam's application object uses for every event.
void GuardedClick(QPushButton& button) {
    const QPointF centre = QRectF(button.rect()).center();
    const QPointF global = button.mapToGlobal(centre);
    // The buttons argument is the state after the event: left held for the press, none for the
    // release. Qt emits clicked on the release, so a handler's exception leaves through the second
    // delivery.
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    ui::ExamApplication::DeliverGuarded(*qApp, &button, &press);
    ui::ExamApplication::DeliverGuarded(*qApp, &button, &release);
}

TEST(ExamApplication, AnErrorLeavingAClickHandlerIsShownAndTheProgramGoesOn) {
    // The display name is global to the application and serves as the expected caption, so it is
    // saved here and put back at the end.
    const QString oldName = QApplication::applicationDisplayName();
    QApplication::setApplicationDisplayName(QStringLiteral("一级WINDOWS无纸化考试系统"));
    ui::MessageRecorder rec;
    QPushButton button(QStringLiteral("按钮"));
    button.resize(100, 30);
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++clicks;
        // Just the first click throws, which lets the second show that the button still works and
        // adds no message.
        if (clicks == 1) throw DatabaseError("table 考生信息 in /tmp/x.mdb: no such column zf");
    });

    GuardedClick(button);
    ASSERT_EQ(rec.messages().size(), 1u);
    EXPECT_EQ(rec.messages()[0].text,
              QStringLiteral("table 考生信息 in /tmp/x.mdb: no such column zf"));
    EXPECT_EQ(rec.messages()[0].caption, QStringLiteral("一级WINDOWS无纸化考试系统"));
    EXPECT_EQ(rec.messages()[0].buttons, ui::MessageButtons::Ok);

    // The button still works afterwards, and a handler that does not fail
    // shows nothing.
    GuardedClick(button);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(rec.messages().size(), 1u);
    QApplication::setApplicationDisplayName(oldName);
}

TEST(ExamApplication, AnErrorOfUnknownKindStillGetsABox) {
    ui::MessageRecorder rec;
    QPushButton button;
    button.resize(80, 30);
    button.show();
    // An int has no what() to show, so the box must fall back to a fixed text.
    QObject::connect(&button, &QPushButton::clicked, [] { throw 42; });
    GuardedClick(button);
    ASSERT_EQ(rec.messages().size(), 1u);
    EXPECT_EQ(rec.messages()[0].text, QStringLiteral("未知错误"));
}

}  // namespace
