/*
 * Drives the login window with key and mouse events against a temporary system bank and checks
 * what each entry leaves behind. A typical path types a number, presses Enter, answers the
 * confirmation box through the queued answers in messages, and then, for an examinee who has
 * entered before, acts inside the exam-mode dialog. Results are read from the window, from the
 * shared dm module and, after Start, from the bank and the work folder. Answers and dialog
 * handlers have to be in place before Enter, because the boxes and the dialog run inside that key
 * press.
 */
#include "login/ui/login_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "login/ui/exam_type_form.h"
#include "login_fixture.h"
#include "platform/ui/exam_application.h"
#include "platform/ui/stay_on_top.h"

namespace {

using ui::MessageAnswer;
using ui::MessageButtons;

// Shared by the wrong-number box and the name confirmation. The colon here is the ASCII one, while
// the window title ends in a full-width colon; the comparisons are exact.
const QString kConfirmCaption = QStringLiteral("请确认:");
const QString kWrongNumber = QStringLiteral("你的准考证号有误，请重新输入！");
const QString kEnterFailed = QStringLiteral("生成考试环境出现问题，请重新进入系统");

class LoginFormTest : public LoginFixture {
protected:
    // The form member already exists when this body runs, so the sysconfig row is stored after the
    // window is built. That is early enough because the configuration is read during a lookup, not
    // on construction.
    LoginFormTest() {
        setConfig("模拟考试", "客户端", "retry2025", "resume2025");
        form.show();
    }

    // Real key events: the number typed into userId, then Enter.
    void typeAndEnter(const QString& number) {
        // The field takes 11 characters at most, so a number left from an earlier entry would keep
        // the new one from being typed.
        form.userId->clear();
        QTest::keyClicks(form.userId, number);
        QTest::keyClick(form.userId, Qt::Key_Return);
    }

    // Being a member of the derived class, the window is built after the fixture has opened the
    // bank and set dm, and is destroyed before the fixture drops the module.
    TLoginForm form;
};

TEST_F(LoginFormTest, StartsWithTheControlsOfTheDesign) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("考生登录："));
    EXPECT_EQ(form.size(), QSize(792, 598));
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    // The blanks are part of the expected texts: plain trailing spaces in Label2, full-width ones
    // in Label1 and inside the caption of BtCancel.
    EXPECT_EQ(form.Label2->text(), QStringLiteral("请输入准考证号：       "));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("输入后按Enter键确认！　　　"));
    EXPECT_EQ(form.BtSubmit->text(), QStringLiteral("开始考试"));
    EXPECT_EQ(form.BtCancel->text(), QStringLiteral("退　　出"));
    EXPECT_FALSE(form.BtSubmit->isEnabled());
    EXPECT_EQ(form.userId->text(), QString());
    EXPECT_EQ(form.userId->font().pixelSize(), 16);
    EXPECT_EQ(form.userId->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(form.Image1->geometry(), form.rect());
    // At most 11 characters go in.
    QTest::keyClicks(form.userId, QStringLiteral("202501000011234"));
    // Fifteen characters were typed; the last four, 1234, are dropped.
    EXPECT_EQ(form.userId->text(), QStringLiteral("20250100001"));
}

TEST_F(LoginFormTest, EnterOnAShortNumberDoesNothing) {
    addExaminee("20250100001", "张伟", 5400, "0");
    // Ten characters, one short of the stored number and a prefix of it, so a lookup by partial
    // match would show up here. ExamType staying empty shows that the sysconfig row was not read
    // either.
    typeAndEnter(QStringLiteral("2025010000"));
    // Other keys are typed as usual and do not look anything up.
    QTest::keyClick(form.userId, Qt::Key_Tab);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(dm->TicketNo, "");
    EXPECT_EQ(dm->ExamType, "");
    EXPECT_FALSE(form.BtSubmit->isEnabled());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(LoginFormTest, AnUnknownNumberIsRefusedAndMayBeCorrected) {
    addExaminee("20250100001", "张伟", 5400, "0");
    typeAndEnter(QStringLiteral("20250100009"));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, kWrongNumber);
    EXPECT_EQ(messages.messages()[0].caption, kConfirmCaption);
    EXPECT_EQ(messages.messages()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(dm->TicketNo, "");
    EXPECT_FALSE(form.BtSubmit->isEnabled());

    // The refusal box offers just Ok and needs no queued answer. This one is for the confirmation
    // box that the corrected number brings up.
    messages.queueAnswer(MessageAnswer::Yes);
    typeAndEnter(QStringLiteral("20250100001"));
    EXPECT_EQ(dm->TicketNo, "20250100001");
    EXPECT_TRUE(form.BtSubmit->isEnabled());
}

TEST_F(LoginFormTest, TheStayOnTopLoginIsOrdinaryWhileItsBoxIsShown) {
    // Starts with the value the test rejects, so the check below also fails if the action is never
    // run.
    bool onTopDuring = true;
    messages.setAction([&](const ui::MessageRecorder::Message&) {
        onTopDuring = ui::StayOnTopSuspender::IsOnTop(&form);
    });
    ASSERT_TRUE(ui::StayOnTopSuspender::IsOnTop(&form));
    typeAndEnter(QStringLiteral("20250100009"));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_FALSE(onTopDuring);
    EXPECT_TRUE(ui::StayOnTopSuspender::IsOnTop(&form));
    // Qt hides a widget when its window flags are set anew, so coming back on top is not enough;
    // the window must be visible as well.
    EXPECT_TRUE(form.isVisible());
}

TEST_F(LoginFormTest, ALowerCaseNumberFindsTheStoredOneWhichIsUsedFromThenOn) {
    addExaminee("KS250100007", "李娜", 4321, "0");
    messages.queueAnswer(MessageAnswer::Yes);
    typeAndEnter(QStringLiteral("ks250100007"));
    // The ticket number and the folder name come from the stored row, not from the typed text:
    // ks250100007 goes in, KS250100007 is used.
    EXPECT_EQ(dm->TicketNo, "KS250100007");
    EXPECT_EQ(dm->WorkDirPath(), workDirOf("KS250100007"));
    EXPECT_EQ(dm->ExamineeName, G("李娜"));
    EXPECT_EQ(dm->RemainSeconds, 4321);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text,
              QStringLiteral("你的姓名：李娜\r\r准考证号：KS250100007\r"));
    EXPECT_EQ(messages.messages()[0].caption, kConfirmCaption);
    EXPECT_EQ(messages.messages()[0].buttons, MessageButtons::YesNo);
}

TEST_F(LoginFormTest, AFirstEntryEnablesStartAtOnceAndLoadsTheConfiguration) {
    addExaminee("20250100001", "张伟", 5400, "0");
    // The handler is a way out: if the dialog did open by mistake it would be closed and counted
    // in runs(), instead of blocking the test in its modal loop.
    WhenModal<TExamTypeForm> dialog([](TExamTypeForm* f) { f->btExitClick(); });
    messages.queueAnswer(MessageAnswer::Yes);
    typeAndEnter(QStringLiteral("20250100001"));
    // Gives a dialog that was merely posted for later the chance to appear before the count is
    // checked.
    QApplication::processEvents();
    EXPECT_EQ(dialog.runs(), 0);
    EXPECT_EQ(messages.messages().size(), 1u);
    // The stored status 0 becomes 1 in memory. The bank keeps its old value until Start succeeds.
    EXPECT_EQ(dm->ExamStatus, 1);
    EXPECT_TRUE(form.BtSubmit->isEnabled());
    // Texts read from the bank are held in GBK, hence G() around the Chinese ones; the passwords
    // are ASCII and have the same bytes in both encodings.
    EXPECT_EQ(dm->ExamType, G("模拟考试"));
    EXPECT_EQ(dm->ScoreDisplay, G("客户端"));
    EXPECT_EQ(dm->RetryPassword, "retry2025");
    EXPECT_EQ(dm->ContinuePassword, "resume2025");
}

TEST_F(LoginFormTest, ANegativeStoredStatusIsAFirstEntryToo) {
    // In memory -2 is the result of choosing to continue, but as a stored value it counts as no
    // earlier entry and gives status 1.
    addExaminee("20250100001", "张伟", 5400, "-2");
    messages.queueAnswer(MessageAnswer::Yes);
    typeAndEnter(QStringLiteral("20250100001"));
    EXPECT_EQ(dm->ExamStatus, 1);
    EXPECT_TRUE(form.BtSubmit->isEnabled());
}

TEST_F(LoginFormTest, NoDisablesStartAgain) {
    addExaminee("20250100001", "张伟", 5400, "0");
    messages.queueAnswer(MessageAnswer::Yes);
    typeAndEnter(QStringLiteral("20250100001"));
    ASSERT_TRUE(form.BtSubmit->isEnabled());
    messages.queueAnswer(MessageAnswer::No);
    // The same number is confirmed a second time, now with No, which must take back the permission
    // the first Yes gave.
    typeAndEnter(QStringLiteral("20250100001"));
    EXPECT_FALSE(form.BtSubmit->isEnabled());
    EXPECT_EQ(messages.messages().size(), 2u);
}

TEST_F(LoginFormTest, AnEarlierEntryOpensTheExamModeDialogAndActsOnItsResult) {
    // One run of the dialog. The inputs are whether the work folder exists, what is done in the
    // dialog and the state of Start beforehand; status, seconds and enabled are what must hold
    // afterwards. The row always holds status 3 and 1234 seconds, so retry is seen to replace the
    // time with 5400 while continue keeps 1234.
    struct Case {
        const char* name;
        bool workDir;
        std::function<void(TExamTypeForm*)> act;
        bool enabledBefore;
        int status;
        int seconds;
        bool enabled;
    };
    auto typeAndClick = [](const QString& pw, auto pick) {
        // Captures by value, since the returned function runs later, inside the dialog. The button
        // is chosen by a function because the dialog does not exist yet when the table is built.
        return [pw, pick](TExamTypeForm* f) {
            QTest::keyClicks(f->edtPw, pw);
            QTest::mouseClick(pick(f), Qt::LeftButton);
        };
    };
    auto retry = [](TExamTypeForm* f) { return f->btRetry; };
    auto resume = [](TExamTypeForm* f) { return f->btContinue; };
    auto quit = [](TExamTypeForm* f) { return f->btExit; };
    const Case cases[] = {
        {"retry", false, typeAndClick(QStringLiteral("retry2025"), retry), false, -1, 5400, true},
        {"retry, padded", false, typeAndClick(QStringLiteral(" retry2025 "), retry), false, -1,
         5400, true},
        {"continue", true, typeAndClick(QStringLiteral("resume2025"), resume), false, -2, 1234,
         true},
        {"exit", false, typeAndClick(QString(), quit), true, -3, 1234, false},
        // A result that is none of the three leaves everything as it was.
        {"other, start off", false, [](TExamTypeForm* f) { f->done(0); }, false, 3, 1234, false},
        {"other, start on", false, [](TExamTypeForm* f) { f->done(5); }, true, 3, 1234, true},
    };
    // One row serves all the cases: neither the lookup nor the dialog writes to the bank, so each
    // round starts from status 3 and 1234 seconds again.
    addExaminee("20250100006", "赵磊", 1234, "3", "0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        // Clears the folder so that a case does not inherit it from the one before; continuing is
        // possible only when it exists.
        std::filesystem::remove_all(workDirOf("20250100006"), ec);
        if (c.workDir) std::filesystem::create_directory(workDirOf("20250100006"));
        // Set by hand so that a result that changes the button can be told from one that leaves it
        // alone: exit must turn it off, while the unknown results 0 and 5 must keep either state.
        form.BtSubmit->setEnabled(c.enabledBefore);
        messages.clear();
        messages.queueAnswer(MessageAnswer::Yes);
        // Must be alive before Enter is pressed, as typeAndEnter returns only after the dialog has
        // been closed.
        WhenModal<TExamTypeForm> dialog(c.act);
        typeAndEnter(QStringLiteral("20250100006"));
        EXPECT_EQ(dialog.runs(), 1);
        EXPECT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(dm->ExamStatus, c.status);
        EXPECT_EQ(dm->RemainSeconds, c.seconds);
        EXPECT_EQ(form.BtSubmit->isEnabled(), c.enabled);
        EXPECT_TRUE(form.isVisible());
    }
}

TEST_F(LoginFormTest, ContinueIsDisabledWithoutAWorkFolder) {
    addExaminee("20250100006", "赵磊", 1234, "1", "0");
    ASSERT_FALSE(std::filesystem::exists(workDirOf("20250100006")));
    // Both flags start opposite to what is expected, so a handler that never ran would fail the
    // test.
    bool continueEnabled = true;
    bool stillOpen = false;
    WhenModal<TExamTypeForm> dialog([&](TExamTypeForm* f) {
        continueEnabled = f->btContinue->isEnabled();
        // The password is the right one, so the missing folder alone is what keeps the dialog
        // open. It is then left through exit, which gives the -3 checked below.
        QTest::keyClicks(f->edtPw, QStringLiteral("resume2025"));
        QTest::mouseClick(f->btContinue, Qt::LeftButton);
        stillOpen = f->isVisible();
        f->btExitClick();
    });
    messages.queueAnswer(MessageAnswer::Yes);
    typeAndEnter(QStringLiteral("20250100006"));
    EXPECT_EQ(dialog.runs(), 1);
    EXPECT_FALSE(continueEnabled);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(dm->ExamStatus, -3);
}

TEST_F(LoginFormTest, NoInTheConfirmationShowsNoDialog) {
    addExaminee("20250100006", "赵磊", 1234, "1", "0");
    WhenModal<TExamTypeForm> dialog([](TExamTypeForm* f) { f->btExitClick(); });
    messages.queueAnswer(MessageAnswer::No);
    typeAndEnter(QStringLiteral("20250100006"));
    QApplication::processEvents();
    EXPECT_EQ(dialog.runs(), 0);
    // Here 1 is the status stored in the row, read before the confirmation, not the 1 that marks a
    // first entry.
    EXPECT_EQ(dm->ExamStatus, 1);
    EXPECT_FALSE(form.BtSubmit->isEnabled());
}

TEST_F(LoginFormTest, ASecondLookupReplacesTheWholeExamState) {
    addExaminee("20250100001", "张伟", 5400, "0");
    addExaminee("20250100002", "王芳", 3000, "0");
    // A default answer covers both confirmations without queueing one for each.
    messages.setDefaultAnswer(MessageAnswer::Yes);
    typeAndEnter(QStringLiteral("20250100001"));
    typeAndEnter(QStringLiteral("20250100002"));
    // Each value must come from the second row; a leftover such as 5400 seconds would give the
    // second examinee the time of the first.
    EXPECT_EQ(dm->TicketNo, "20250100002");
    EXPECT_EQ(dm->ExamineeName, G("王芳"));
    EXPECT_EQ(dm->RemainSeconds, 3000);
    EXPECT_EQ(dm->WorkDirPath(), workDirOf("20250100002"));
    EXPECT_EQ(dm->ExamStatus, 1);
}

TEST_F(LoginFormTest, ABadStatusStopsTheLookupWithTheErrorShownOnce) {
    struct Case {
        const char* zkh;
        std::string stored;
    };
    // The last value is properly enciphered but deciphers to x1, which is not a number, so
    // deciphering without an error is not enough to accept a status.
    const Case cases[] = {
        {"20250100001", "not hex"},
        {"20250100002", ""},
        {"20250100003", Cipher("x1")},
    };
    for (const Case& c : cases) {
        addExaminee(c.zkh, "某人", 777, "0");
        // The row is first added with a valid status, then overwritten directly, since addExaminee
        // would encipher the bad text.
        setRaw(c.zkh, "status", c.stored);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zkh);
        messages.clear();
        // A marker that no lookup in these tests produces; finding it afterwards proves the status
        // was not assigned.
        dm->ExamStatus = 42;
        form.userId->setText(QString::fromLatin1(c.zkh));
        // Delivered as the exam's application object delivers every event.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        ui::ExamApplication::DeliverGuarded(*qApp, form.userId, &enter);
        // A single message means that the confirmation box was never reached. It has to name both
        // the examinee and the column.
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_NE(messages.messages()[0].text.indexOf(QString::fromLatin1(c.zkh)), -1)
            << messages.messages()[0].text.toStdString();
        EXPECT_NE(messages.messages()[0].text.indexOf(QStringLiteral("status")), -1);
        // Filled up to the status, and nothing after it.
        EXPECT_EQ(dm->TicketNo, c.zkh);
        EXPECT_EQ(dm->RemainSeconds, 777);
        EXPECT_EQ(dm->ExamStatus, 42);
        EXPECT_EQ(dm->ExamType, "");
        EXPECT_TRUE(form.isVisible());
    }
}

TEST_F(LoginFormTest, ConfigurationWithoutARowKeepsTheEarlierValues) {
    db::Statement(bank, G("delete from sysconfig")).execute();
    // With no row to read, the lookup must neither clear this value nor refuse the examinee.
    dm->ExamType = "keep";
    addExaminee("20250100001", "张伟", 5400, "0");
    messages.queueAnswer(MessageAnswer::Yes);
    typeAndEnter(QStringLiteral("20250100001"));
    EXPECT_EQ(dm->ExamType, "keep");
    EXPECT_TRUE(form.BtSubmit->isEnabled());
}

TEST_F(LoginFormTest, ExitEscapeAndTheCloseBox) {
    // A plain QDialog closes with Rejected on Escape; this window has to ignore the key.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    QTest::mouseClick(form.BtCancel, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), TLoginForm::kCancelled);

    // A second window is needed because the first is already closed. The close box ends with the
    // standard Rejected.
    TLoginForm other;
    other.show();
    other.close();
    EXPECT_FALSE(other.isVisible());
    EXPECT_EQ(other.result(), QDialog::Rejected);
}

TEST_F(LoginFormTest, StartingAFirstEntryBuildsTheEnvironmentAndStoresTheStatus) {
    addExaminee("20250100001", "张伟", 5400, "0");
    // Both question numbers fit the A% in the strategy that setConfig stores by default.
    addQuestion("A001", "第一题");
    addQuestion("A002", "第二题");
    messages.queueAnswer(MessageAnswer::Yes);
    typeAndEnter(QStringLiteral("20250100001"));
    ASSERT_TRUE(form.BtSubmit->isEnabled());
    QTest::mouseClick(form.BtSubmit, Qt::LeftButton);
    EXPECT_EQ(form.result(), TLoginForm::kEntered);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(workDirOf("20250100001") / "考生题库.dat"));
    // Stored enciphered, hence Plain(). It was 0 before the click.
    EXPECT_EQ(Plain(storedField("20250100001", "status")), "1");
}

TEST_F(LoginFormTest, AFailedStartSaysSoAndEndsWithMinusOne) {
    // A strategy line without its closing comma cannot be drawn.
    db::Statement(bank, G("update sysconfig set 试题策略 = '1,单项选择题,1,1,A%,2'")).execute();
    addExaminee("20250100001", "张伟", 5400, "0");
    addQuestion("A001", "第一题");
    messages.queueAnswer(MessageAnswer::Yes);
    typeAndEnter(QStringLiteral("20250100001"));
    QTest::mouseClick(form.BtSubmit, Qt::LeftButton);
    EXPECT_EQ(form.result(), TLoginForm::kCancelled);
    EXPECT_FALSE(form.isVisible());
    // The first message is the confirmation of the name, the second the failure, with Ok as its
    // only button.
    ASSERT_EQ(messages.messages().size(), 2u);
    EXPECT_EQ(messages.messages()[1].text, kEnterFailed);
    EXPECT_EQ(messages.messages()[1].caption, QStringLiteral("提示:"));
    EXPECT_EQ(messages.messages()[1].buttons, MessageButtons::Ok);
    // The status in the bank is untouched.
    EXPECT_EQ(Plain(storedField("20250100001", "status")), "0");
}

TEST_F(LoginFormTest, ContinuingReopensTheExamineeDatabase) {
    addExaminee("20250100001", "张伟", 5400, "0");
    addQuestion("A001", "第一题");
    addQuestion("A002", "第二题");
    messages.setDefaultAnswer(MessageAnswer::Yes);
    typeAndEnter(QStringLiteral("20250100001"));
    QTest::mouseClick(form.BtSubmit, Qt::LeftButton);
    ASSERT_EQ(form.result(), TLoginForm::kEntered);
    // The run ends with 2000 seconds stored; the examinee comes back.
    db::Statement(bank, G("update 考生信息 set zsj = 2000")).execute();
    // Puts the module back to where the fixture leaves it for a fresh login, with the system bank
    // open.
    dm->CloseExamineeDb();
    dm->OpenSystemBank();

    // The first window has ended with its result, so the return is played on a new one.
    // typeAndEnter is tied to form, which is why the keys are sent directly below.
    TLoginForm again;
    again.show();
    WhenModal<TExamTypeForm> dialog([](TExamTypeForm* f) {
        QTest::keyClicks(f->edtPw, QStringLiteral("resume2025"));
        // Continue is enabled because the first start left the work folder behind.
        QTest::mouseClick(f->btContinue, Qt::LeftButton);
    });
    QTest::keyClicks(again.userId, QStringLiteral("20250100001"));
    QTest::keyClick(again.userId, Qt::Key_Return);
    ASSERT_EQ(dialog.runs(), 1);
    EXPECT_EQ(dm->ExamStatus, -2);
    EXPECT_EQ(dm->RemainSeconds, 2000);
    QTest::mouseClick(again.BtSubmit, Qt::LeftButton);
    EXPECT_EQ(again.result(), TLoginForm::kEntered);
    EXPECT_EQ(Plain(storedField("20250100001", "status")), "1");

    // Read through a connection of its own, with the key for examinee files rather than the one
    // for the bank.
    auto examinee =
        db::Connection::open(workDirOf("20250100001") / "考生题库.dat", ExamineeDbKeyOf(settings));
    db::Query rows(examinee, G("select * from 考生信息"));
    rows.open();
    EXPECT_EQ(rows.recordCount(), 2);
    // The bank has two questions. Two rows after both starts mean that continuing did not draw a
    // second set into the file.
    db::Query drawn(examinee, G("select * from 考生试题"));
    drawn.open();
    EXPECT_EQ(drawn.recordCount(), 2);
}

TEST_F(LoginFormTest, Picture) {
    QTest::keyClicks(form.userId, QStringLiteral("20250100001"));
    // A label narrower than its size hint would cut its text, and one reaching outside the window
    // would be clipped.
    for (QLabel* l : {form.Label1, form.Label2}) {
        EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
        EXPECT_TRUE(form.rect().contains(l->geometry())) << l->text().toStdString();
    }
    const QFontMetrics fm(form.userId->font());
    // Measured with a full 11-character number in the field, which must fit with more than 16
    // pixels to spare.
    EXPECT_GT(form.userId->width(), fm.horizontalAdvance(form.userId->text()) + 16);
    SaveShot(&form, QStringLiteral("login_form.png"));
}

}  // namespace
