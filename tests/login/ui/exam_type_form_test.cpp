/*
 * Drives the dialog that lets an examinee retry, continue or leave an exam, with real key and
 * mouse events. A test adds an examinee, calls locate() to put the shared dm into the state the
 * dialog reads, and only then creates the form. Calling FormShow alone is enough to check the
 * labels and the continue button. ShowModal blocks, so WhenModal runs a callback once the dialog
 * is open; that callback has to end the dialog with a button, or the test would hang.
 */
#include "login/ui/exam_type_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "login_fixture.h"

namespace {

const QString kCompleted = QStringLiteral("你已成功完成了一次考试！　　　");
// The unfinished state is shown as a run of blanks, not as an empty text, so comparing with an
// empty string would fail. The same holds for kCannotContinue, which is made of 18 full-width
// blanks.
const QString kNotCompleted = QString(30, QLatin1Char(' '));
const QString kCanContinue = QStringLiteral("你可以继续上次中断的考试！　　");
const QString kCannotContinue = QString(18, QChar(0x3000));
const QString kWrongPassword = QStringLiteral("密码错误！    ");

const std::string kTicket = "20250100006";

// The state the login window leaves before it shows the dialog: the examinee's
// row current in TbKsxxk, the work folder and the two passwords known.
class ExamTypeFormTest : public LoginFixture {
protected:
    // Must run before a form is created or shown. The two passwords differ in more than case, and
    // the second has a capital letter, which lets the tests below check that case counts.
    void locate(const std::string& zkh) {
        dm->TbKsxxk.open();
        ASSERT_TRUE(dm->TbKsxxk.locate("zkh", zkh));
        dm->TicketNo = zkh;
        dm->WorkDir = dm->WorkDirFor(zkh);
        dm->RetryPassword = "retry2025";
        dm->ContinuePassword = "Resume2025";
    }
    void makeWorkDir(const std::string& zkh) { std::filesystem::create_directory(workDirOf(zkh)); }

    // Types into the password edit with real key events and clicks a button.
    static void typeAndClick(TExamTypeForm* form, const QString& password, QPushButton* button) {
        // The edit is cleared first, so a second call doesn't add to the earlier text. A click on
        // a disabled button has no effect, so a test that clicks btContinue needs the work folder
        // first.
        form->edtPw->clear();
        QTest::keyClicks(form->edtPw, password);
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(ExamTypeFormTest, HasTheCaptionSizeAndNoCloseBox) {
    addExaminee(kTicket, "赵磊", 5400, "1", "0");
    locate(kTicket);
    TExamTypeForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("请选择考试方式："));
    EXPECT_EQ(form.size(), QSize(350, 218));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(form.btRetry->text(), QStringLiteral("重　考"));
    EXPECT_EQ(form.btContinue->text(), QStringLiteral("续　考"));
    EXPECT_EQ(form.btExit->text(), QStringLiteral("退　出"));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("请输入密码：　"));
    EXPECT_EQ(form.edtPw->echoMode(), QLineEdit::Password);
    QTest::keyClicks(form.edtPw, QStringLiteral("ab c"));
    EXPECT_EQ(form.edtPw->displayText(), QStringLiteral("****"));
}

TEST_F(ExamTypeFormTest, ContinueNeedsTheWorkFolder) {
    addExaminee(kTicket, "赵磊", 5400, "1", "0");
    locate(kTicket);
    {
        TExamTypeForm form;
        // FormShow looks for the work folder and sets the button and the label together. The
        // folder made after this block is seen by the second form's own call.
        form.FormShow();
        EXPECT_FALSE(form.btContinue->isEnabled());
        EXPECT_EQ(form.Label3->text(), kCannotContinue);
    }
    makeWorkDir(kTicket);
    TExamTypeForm form;
    form.FormShow();
    EXPECT_TRUE(form.btContinue->isEnabled());
    EXPECT_EQ(form.Label3->text(), kCanContinue);
}

TEST_F(ExamTypeFormTest, TheCompletedTextFollowsTheTotalAndTheTimeLeft) {
    struct Case {
        const char* zkh;
        int zsj;
        std::optional<std::string> zf;
        bool completed;
    };
    // The text appears if the total is above 0 or fewer than 300 seconds are left; one of the two
    // is enough. So 299 seconds with a total of 0 counts as completed, while 300 seconds with the
    // same total does not.
    const Case cases[] = {
        {"T0000000001", 5400, "0", false},           // nothing graded, time left
        {"T0000000002", 5400, "57", true},           // a total above 0
        {"T0000000003", 299, "0", true},             // less than 300 seconds left
        {"T0000000004", 300, "0", false},            // exactly 300 is not less
        {"T0000000005", 5400, std::nullopt, false},  // never graded: no total
        {"T0000000006", 120, std::nullopt, true},    // never graded, little time left
        {"T0000000007", 5400, "-3", false},          // a total not above 0
    };
    for (const Case& c : cases) addExaminee(c.zkh, "某人", c.zsj, "1", c.zf);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zkh);
        locate(c.zkh);
        TExamTypeForm form;
        form.FormShow();
        EXPECT_EQ(form.Label2->text(), c.completed ? kCompleted : kNotCompleted);
    }
}

TEST_F(ExamTypeFormTest, AnEmptyStoredTotalCountsAsNoTotal) {
    addExaminee(kTicket, "赵磊", 5400, "1");
    setRaw(kTicket, "zf", "");
    locate(kTicket);
    TExamTypeForm form;
    EXPECT_NO_THROW(form.FormShow());
    EXPECT_EQ(form.Label2->text(), kNotCompleted);
}

TEST_F(ExamTypeFormTest, ATotalThatDoesNotDecryptFailsBeforeTheDialogIsShown) {
    addExaminee("T0000000001", "甲", 5400, "1");
    // "XYZ" can't be deciphered at all. The second examinee's value deciphers well, but to "abc",
    // which is no number. Both have to end in the same kind of error.
    setRaw("T0000000001", "zf", "XYZ");
    addExaminee("T0000000002", "乙", 5400, "1");
    setRaw("T0000000002", "zf", Cipher("abc"));
    for (const char* zkh : {"T0000000001", "T0000000002"}) {
        SCOPED_TRACE(zkh);
        locate(zkh);
        TExamTypeForm form;
        // This callback is expected not to run. If the dialog did open, it would close it again,
        // and the test would fail instead of hanging.
        WhenModal<TExamTypeForm> never([](TExamTypeForm* f) { f->btExitClick(); });
        try {
            form.ShowModal();
            ADD_FAILURE() << "no error";
        } catch (const ConversionError& e) {
            // The message has to name the column and the examinee, so that the broken row can be
            // found in the bank.
            EXPECT_NE(std::string(e.what()).find("zf"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(zkh), std::string::npos) << e.what();
        }
        // Gives a callback that is still waiting the chance to run before the count is checked.
        QApplication::processEvents();
        EXPECT_EQ(never.runs(), 0);
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(ExamTypeFormTest, EachButtonGivesItsResult) {
    addExaminee(kTicket, "赵磊", 5400, "1", "0");
    makeWorkDir(kTicket);
    locate(kTicket);
    struct Case {
        const char* name;
        QString password;
        // Index into the array of buttons inside the callback, which must keep this order.
        int button;  // 0 retry, 1 continue, 2 exit
        int result;
    };
    const Case cases[] = {
        {"retry", QStringLiteral("retry2025"), 0, TExamTypeForm::kRetry},
        {"retry with blanks around", QStringLiteral("  retry2025 "), 0, TExamTypeForm::kRetry},
        {"continue", QStringLiteral("Resume2025"), 1, TExamTypeForm::kContinue},
        {"continue with blanks", QStringLiteral(" Resume2025  "), 1, TExamTypeForm::kContinue},
        {"exit needs no password", QString(), 2, TExamTypeForm::kExit},
        {"exit ignores a wrong one", QStringLiteral("xx"), 2, TExamTypeForm::kExit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TExamTypeForm form;
        WhenModal<TExamTypeForm> act([&](TExamTypeForm* f) {
            QPushButton* buttons[] = {f->btRetry, f->btContinue, f->btExit};
            typeAndClick(f, c.password, buttons[c.button]);
        });
        EXPECT_EQ(form.ShowModal(), c.result);
        // Shows that the result came from the click in the callback, which ran exactly once.
        EXPECT_EQ(act.runs(), 1);
    }
}

TEST_F(ExamTypeFormTest, AWrongPasswordKeepsTheDialogOpen) {
    addExaminee(kTicket, "赵磊", 5400, "1", "0");
    makeWorkDir(kTicket);
    locate(kTicket);
    struct Case {
        const char* name;
        QString password;
        bool retry;
    };
    // Blanks around the password are dropped, but the rest must match exactly: case, length and
    // inner blanks count, and the password of one button doesn't work for the other.
    const Case cases[] = {
        {"retry in other case", QStringLiteral("RETRY2025"), true},
        {"retry cut short", QStringLiteral("retry202"), true},
        {"the continue password for retry", QStringLiteral("Resume2025"), true},
        {"continue in other case", QStringLiteral("resume2025"), false},
        {"continue with an inner blank", QStringLiteral("Resume 2025"), false},
        {"nothing typed", QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TExamTypeForm form;
        QString label;
        QString left;
        bool stillOpen = false;
        WhenModal<TExamTypeForm> act([&](TExamTypeForm* f) {
            typeAndClick(f, c.password, c.retry ? f->btRetry : f->btContinue);
            // The state is copied out while the dialog is still open, because btExitClick then
            // ends it. The checks follow once ShowModal has returned.
            stillOpen = f->isVisible();
            label = f->Label4->text();
            left = f->edtPw->text();
            f->btExitClick();
        });
        EXPECT_EQ(form.ShowModal(), TExamTypeForm::kExit);
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(label, kWrongPassword);
        // The typed text stays in the edit after a refusal, so the examinee can correct it.
        EXPECT_EQ(left, c.password);
    }
}

TEST_F(ExamTypeFormTest, AnEmptyConfiguredPasswordIsMatchedByBlanks) {
    addExaminee(kTicket, "赵磊", 5400, "1", "0");
    locate(kTicket);
    dm->RetryPassword.clear();
    TExamTypeForm form;
    WhenModal<TExamTypeForm> act(
        [](TExamTypeForm* f) { typeAndClick(f, QStringLiteral("   "), f->btRetry); });
    EXPECT_EQ(form.ShowModal(), TExamTypeForm::kRetry);
}

TEST_F(ExamTypeFormTest, NeitherEscapeNorCloseEndsIt) {
    addExaminee(kTicket, "赵磊", 5400, "1", "0");
    locate(kTicket);
    TExamTypeForm form;
    bool openAfterEscape = false;
    bool openAfterClose = false;
    WhenModal<TExamTypeForm> act([&](TExamTypeForm* f) {
        // On a plain QDialog both Escape and close() would end the dialog. Here it has to stay
        // visible after each of them, so that one of the three results is chosen with a button.
        QTest::keyClick(f, Qt::Key_Escape);
        openAfterEscape = f->isVisible();
        f->close();
        openAfterClose = f->isVisible();
        f->btExitClick();
    });
    EXPECT_EQ(form.ShowModal(), TExamTypeForm::kExit);
    EXPECT_TRUE(openAfterEscape);
    EXPECT_TRUE(openAfterClose);
}

TEST_F(ExamTypeFormTest, Picture) {
    // With 200 seconds left, the work folder present and a wrong password typed, the labels for
    // completion, continuing and the password error all show their text at once. That is the
    // fullest state of the dialog, and the one in which the label sizes are measured.
    addExaminee(kTicket, "赵磊", 200, "1", "0");
    makeWorkDir(kTicket);
    locate(kTicket);
    TExamTypeForm form;
    WhenModal<TExamTypeForm> act([](TExamTypeForm* f) {
        typeAndClick(f, QStringLiteral("wrong"), f->btRetry);
        // Every label must be wide and high enough for its text.
        for (QLabel* l : {f->Label1, f->Label2, f->Label3, f->Label4}) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
            EXPECT_GE(l->height(), l->sizeHint().height()) << l->text().toStdString();
            EXPECT_TRUE(f->rect().contains(l->geometry())) << l->text().toStdString();
        }
        SaveShot(f, QStringLiteral("exam_type_form.png"));
        f->btExitClick();
    });
    form.ShowModal();
    EXPECT_EQ(act.runs(), 1);
}

}  // namespace
