#include "exam/ui/main_form.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <iterator>
#include <string>
#include <vector>

#include "exam/exam_clock.h"
#include "exam/ui/clock_driver.h"
#include "exam/ui/select_radio_group.h"
#include "exam/ui/type_form.h"
#include "exam/ui/type_target_edit.h"
#include "main_fixture.h"
#include "platform/ui/picture_button.h"
#include "scoring/score_record.h"

namespace {

class MainFormTest : public DemoBankFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(enterExam());
        // Nothing follows the grading in these tests; the configurations
        // that show windows afterwards are tried separately.
        dm->ExamType = G("其他");
        createWindows();
    }

    void showMain() {
        MainForm->showMaximized();
        ASSERT_TRUE(MainForm->isVisible());
        // The platform sizes the maximised window through its events.
        QApplication::processEvents();
    }
    ExamClock& examClock() { return MainForm->clock().clock(); }

    // Puts a mark into the stored records and the total, which grading
    // replaces.
    // The typing record is left out: it is the typing window's, and the
    // total needs it to decipher.
    static constexpr const char* kGradedColumns[] = {"xz1_fs",   "pd_fs",  "win_fs", "word_fs",
                                                     "excel_fs", "ppt_fs", "zf"};
    void markStoredResults() {
        for (const char* column : kGradedColumns) {
            db::Statement s(bank, G(std::string("update 考生信息 set ") + column +
                                    " = 'marker' where zkh = :z"));
            s.setParam("z", db::Value::text(kDemoTicket));
            ASSERT_EQ(s.execute(), 1);
        }
    }
    // The columns that still hold the mark.
    std::vector<std::string> markedColumns() {
        std::vector<std::string> marked;
        for (const char* column : kGradedColumns)
            if (storedField(column) == "marker") marked.push_back(column);
        return marked;
    }
    const std::vector<std::string> kAllMarked{std::begin(kGradedColumns), std::end(kGradedColumns)};

    void setTypingSecondsLeft(const std::string& value) {
        db::Statement s(dm->ksconn, G("update 考生试题 set st_da = :v where st_no like 'C%'"));
        s.setParam("v", value.empty() ? db::Value() : db::Value::text(value));
        ASSERT_EQ(s.execute(), 1);
    }
};

TEST_F(MainFormTest, IsAPlainMaximisedTopLevelWindowWithTheStatusStrip) {
    EXPECT_EQ(MainForm->windowTitle(), QStringLiteral("Velmora省计算机考试：一级Windows"));
    EXPECT_EQ(MainForm->parentWidget(), nullptr);
    const Qt::WindowFlags flags = MainForm->windowFlags();
    EXPECT_TRUE(flags & Qt::Window);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowStaysOnTopHint);

    showMain();
    EXPECT_TRUE(MainForm->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(MainForm->Panel1->height(), 41);
    EXPECT_EQ(MainForm->Panel1->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(MainForm->Panel1->geometry().bottom(), MainForm->rect().bottom());
    EXPECT_EQ(MainForm->Panel2->geometry().bottom() + 1, MainForm->Panel1->geometry().top());
    EXPECT_EQ(MainForm->Image1->geometry(), MainForm->Panel2->rect());

    EXPECT_EQ(MainForm->Label2->text(), QStringLiteral("姓名："));
    EXPECT_EQ(MainForm->Label3->text(), QStringLiteral("准考号：     "));
    EXPECT_EQ(MainForm->Label1->text(), QStringLiteral("剩余时间：         "));
    for (QLabel* l : {MainForm->stUserName, MainForm->stUserID, MainForm->stTime})
        EXPECT_EQ(l->font().pixelSize(), 19) << l->objectName().toStdString();
    EXPECT_EQ(MainForm->stTime->palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST_F(MainFormTest, ShowingFillsNameTicketAndBareMinutesAndStartsTheClock) {
    EXPECT_FALSE(dm->Timer1.isActive());
    dm->TbKsStk.close();
    dm->RemainSeconds = 5399;
    showMain();
    EXPECT_EQ(MainForm->stUserName->text(), QStringLiteral("张伟"));
    EXPECT_EQ(MainForm->stUserID->text(), QString::fromLatin1(kDemoTicket));
    EXPECT_EQ(MainForm->stTime->text(), QStringLiteral("89"));
    EXPECT_TRUE(dm->Timer1.isActive());
    EXPECT_TRUE(dm->TbKsStk.active());

    // The clock's tick writes minutes and seconds; the next showing puts the
    // bare minutes back until the tick after it.
    examClock().tick();
    EXPECT_EQ(MainForm->stTime->text(), QStringLiteral("89:58"));
    MainForm->hide();
    examClock().tick();
    EXPECT_EQ(MainForm->stTime->text(), QStringLiteral("89:57"));  // also while hidden
    MainForm->show();
    EXPECT_EQ(MainForm->stTime->text(), QStringLiteral("89"));
}

TEST_F(MainFormTest, TheRunningClockIsNotRestartedByAShowing) {
    dm->Timer1.start(5000);
    showMain();
    EXPECT_TRUE(dm->Timer1.isActive());
    EXPECT_EQ(dm->Timer1.interval(), 5000);
}

TEST_F(MainFormTest, CloseRequestsWithoutTheHandInAreRefused) {
    markStoredResults();
    showMain();
    EXPECT_FALSE(MainForm->close());
    QTest::keyClick(MainForm, Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(MainForm->isVisible());
    EXPECT_EQ(MainForm->CloseCount, 0);
    EXPECT_EQ(markedColumns(), kAllMarked);  // nothing was graded
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(MainFormTest, HandInAnsweredNoChangesNothing) {
    markStoredResults();
    showMain();
    messages.queueAnswer(ui::MessageAnswer::No);
    MainForm->btnJJ->click();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("你真的要交卷吗？"));
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("提示："));
    EXPECT_EQ(messages.messages()[0].buttons, ui::MessageButtons::YesNo);
    EXPECT_TRUE(MainForm->isVisible());
    EXPECT_EQ(MainForm->ModalResult, 0);
    EXPECT_EQ(MainForm->CloseCount, 0);
    EXPECT_TRUE(dm->Timer1.isActive());
    EXPECT_EQ(markedColumns(), kAllMarked);
    EXPECT_EQ(programEnds, 0);
}

TEST_F(MainFormTest, HandInAnsweredYesGradesOnceAndCloses) {
    markStoredResults();
    showMain();
    messages.queueAnswer(ui::MessageAnswer::Yes);
    MainForm->btnJJClick();
    EXPECT_EQ(MainForm->ModalResult, TMainForm::kHandIn);
    EXPECT_EQ(MainForm->CloseCount, 1);
    EXPECT_FALSE(MainForm->isVisible());
    // Graded: the sections wrote their records and the total is stored.
    // Nothing was answered, so the total is 0.
    EXPECT_EQ(markedColumns(), std::vector<std::string>{});
    EXPECT_EQ(Plain(storedField("zf")), "0");
    EXPECT_EQ(programEndRequests, 0);  // grading was complete
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(messages.messages().size() == 1) << messages.texts().back().toStdString();
    // After a hand-in the clock goes on.
    EXPECT_TRUE(dm->Timer1.isActive());

    // Later close requests, such as the clock's at zero, grade nothing again.
    markStoredResults();
    MainForm->close();
    EXPECT_FALSE(MainForm->FormCloseQuery());
    EXPECT_EQ(markedColumns(), kAllMarked);
    EXPECT_EQ(programEnds, 1);
}

TEST_F(MainFormTest, TypingButtonOpensTheTypingWindowWhileMoreThanFourSecondsAreLeft) {
    for (const std::string left : {"", "5", "900"}) {
        SCOPED_TRACE("st_da '" + left + "'");
        setTypingSecondsLeft(left);
        showMain();
        bool mainHidden = false;
        bool isTheVisit = false;
        WhenModal<TTypeForm> inside([&](TTypeForm* w) {
            mainHidden = !MainForm->isVisible();
            isTheVisit = TypeForm == w;
            w->ExitBitBtnClick();
        });
        MainForm->btnDZTClick();
        EXPECT_EQ(inside.runs(), 1);
        EXPECT_FALSE(inside.leftOpen());
        EXPECT_TRUE(mainHidden);
        EXPECT_TRUE(isTheVisit);
        EXPECT_EQ(TypeForm, nullptr);  // released after the visit
        EXPECT_TRUE(MainForm->isVisible());
        EXPECT_TRUE(messages.messages().empty());
    }
}

TEST_F(MainFormTest, TypingButtonRefusesWithFourSecondsOrLessLeft) {
    for (const std::string left : {"4", "0", "-1"}) {
        SCOPED_TRACE("st_da '" + left + "'");
        messages.clear();
        setTypingSecondsLeft(left);
        showMain();
        WhenModal<TTypeForm> inside([](TTypeForm* w) { w->ExitBitBtnClick(); });
        MainForm->btnDZTClick();
        QApplication::processEvents();
        EXPECT_EQ(inside.runs(), 0);
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].text, QStringLiteral("打字时间已用完，你不能进入！"));
        EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("提示："));
        EXPECT_EQ(messages.messages()[0].buttons, ui::MessageButtons::Ok);
        EXPECT_TRUE(MainForm->isVisible());
        EXPECT_EQ(TypeForm, nullptr);
    }
}

TEST_F(MainFormTest, AFailingSectionButtonLeavesTheMainWindowShown) {
    // Not a number: outside what the typing window stores. The error goes on
    // to the error box, and the examinee still has the main window.
    setTypingSecondsLeft("x1");
    showMain();
    EXPECT_THROW(MainForm->btnDZTClick(), ConversionError);
    EXPECT_TRUE(MainForm->isVisible());
    EXPECT_EQ(TypeForm, nullptr);
}

TEST_F(MainFormTest, PictureButtonsShowTheirStates) {
    showMain();
    ui::PictureButton* buttons[] = {MainForm->btnKGT, MainForm->btnCZT, MainForm->btnDZT,
                                    MainForm->btnJJ};
    for (auto* b : buttons) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(MainForm->Panel2->rect().contains(b->geometry()))
            << b->geometry().x() << "," << b->geometry().y() << " " << b->width() << "x"
            << b->height() << " in " << MainForm->Panel2->width() << "x"
            << MainForm->Panel2->height();
        const QImage up = b->currentPicture().toImage();
        EXPECT_EQ(up.size(), b->size());
        b->setDown(true);
        const QImage down = b->currentPicture().toImage();
        b->setDown(false);
        b->setCheckable(true);
        b->setChecked(true);
        const QImage held = b->currentPicture().toImage();
        b->setChecked(false);
        b->setCheckable(false);
        b->setEnabled(false);
        const QImage disabled = b->currentPicture().toImage();
        b->setEnabled(true);
        EXPECT_NE(up, down);
        EXPECT_NE(up, held);
        EXPECT_NE(up, disabled);
        EXPECT_NE(down, held);
        EXPECT_EQ(b->currentPicture().toImage(), up);
        // What is on the screen is the picture.
        EXPECT_EQ(b->grab()
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32)
                      .pixelColor(b->width() / 2, b->height() * 9 / 10),
                  up.convertToFormat(QImage::Format_ARGB32)
                      .pixelColor(b->width() / 2, b->height() * 9 / 10));
    }
    // The buttons sit side by side, in this order, without overlapping.
    for (int i = 0; i + 1 < 4; ++i) {
        EXPECT_LT(buttons[i]->geometry().right(), buttons[i + 1]->geometry().left());
        EXPECT_NE(buttons[i]->currentPicture().toImage(),
                  buttons[i + 1]->currentPicture().toImage());
    }
    SaveShot(MainForm, QStringLiteral("main_form.png"));
}

TEST_F(MainFormTest, ButtonsKeepTheirRowOnALargeScreen) {
    MainForm->setWindowState(Qt::WindowNoState);
    MainForm->resize(1600, 900);
    MainForm->show();
    QApplication::processEvents();
    EXPECT_EQ(MainForm->btnKGT->size(), QSize(180, 170));
    EXPECT_EQ(MainForm->btnJJ->geometry().top(), MainForm->btnKGT->geometry().top());
    SaveShot(MainForm, QStringLiteral("main_form_1600.png"));
}

}  // namespace

namespace {

// The clock at work on the real windows: the time texts, the warning, an
// error of the time update, and the time-out with each kind of section
// window open.
class ClockWindowsTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(markStoredResults());
        showMain();
    }
    void expectExamEnded() {
        EXPECT_FALSE(dm->Timer1.isActive());
        EXPECT_EQ(MainForm->ModalResult, TMainForm::kHandIn);
        EXPECT_EQ(MainForm->CloseCount, 1);
        EXPECT_FALSE(MainForm->isVisible());
        EXPECT_EQ(markedColumns(), std::vector<std::string>{});  // graded
        EXPECT_EQ(programEndRequests, 0);
        EXPECT_EQ(programEnds, 1);
    }
};

TEST_F(ClockWindowsTest, TicksWriteTheTimeIntoTheMainAndTheFloatingWindow) {
    dm->RemainSeconds = 5400;
    MainForm->clock().Timer1Timer();
    EXPECT_EQ(MainForm->stTime->text(), QStringLiteral("89:59"));
    // The floating window shows it too, hidden or not: the bare time in the
    // normal window and with its label in the shrunk strip.
    ASSERT_FALSE(FloatWindow->isVisible());
    EXPECT_EQ(FloatWindow->stTime->text(), QStringLiteral("89:59"));
    EXPECT_EQ(FloatWindow->stTime1->text(), QStringLiteral("时间：89:59"));
    EXPECT_EQ(storedField("zsj"), "5400");

    // Without a floating window only the main window is written.
    FloatWindow = nullptr;
    MainForm->clock().Timer1Timer();
    EXPECT_EQ(MainForm->stTime->text(), QStringLiteral("89:58"));
    EXPECT_EQ(floatWindow->stTime->text(), QStringLiteral("89:59"));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ClockWindowsTest, TheWarningIsTheExamsBoxShownOnce) {
    dm->RemainSeconds = 302;
    for (int i = 0; i < 5; ++i) MainForm->clock().Timer1Timer();
    EXPECT_TRUE(messages.messages().empty()) << "shown from the event loop, not inside the tick";
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("还有5分钟考试结束，请保存好文档"));
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("警告"));
    EXPECT_EQ(messages.messages()[0].buttons, ui::MessageButtons::Ok);
}

TEST_F(ClockWindowsTest, AFailedTimeUpdateIsShownAndTheClockGoesOn) {
    dm->RemainSeconds = 62;
    MainForm->clock().Timer1Timer();
    bank->executeScript(G("alter table 考生信息 rename to 考生信息_away"));
    MainForm->clock().Timer1Timer();  // 60: the update fails
    bank->executeScript(G("alter table 考生信息_away rename to 考生信息"));
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_FALSE(messages.messages()[0].text.isEmpty());
    EXPECT_EQ(MainForm->stTime->text(), QStringLiteral("01:01"));  // that tick showed nothing
    EXPECT_TRUE(dm->Timer1.isActive());
    MainForm->clock().Timer1Timer();
    EXPECT_EQ(MainForm->stTime->text(), QStringLiteral("00:59"));
}

// The boxes of the clock leave it running: the five-minute warning and the
// error of a failed time update stay on the screen while the time goes on, as
// the exam's time is not the examinee's to stop by leaving a box open. The
// window library does not fire a timer again while that timer's own handler
// is still running, so here the real timer drives the clock and each box
// runs a loop of its own, as a modal box does, until the next tick arrives.
TEST_F(ClockWindowsTest, TheClockRunsOnWhileItsBoxesAreOpen) {
    const struct {
        const char* name;
        std::int32_t start;  // the box comes at the first tick
        bool failUpdate;
        const char* caption;
    } cases[] = {
        {"five-minute warning", 301, false, "警告"},
        {"failed time update", 61, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        if (c.failUpdate) bank->executeScript(G("alter table 考生信息 rename to 考生信息_away"));
        dm->RemainSeconds = c.start;
        std::int32_t whenShown = 0;
        bool ranOn = false;
        messages.setAction([&](const ui::MessageRecorder::Message&) {
            if (c.failUpdate) bank->executeScript(G("alter table 考生信息_away rename to 考生信息"));
            whenShown = dm->RemainSeconds;
            ranOn = QTest::qWaitFor([&] { return dm->RemainSeconds < whenShown; }, 5000);
            dm->Timer1.stop();
        });
        dm->Timer1.setInterval(1);
        dm->Timer1.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.messages().empty(); }, 5000));
        dm->Timer1.stop();
        messages.setAction(nullptr);
        ASSERT_EQ(messages.messages().size(), 1u);
        if (c.caption) {
            EXPECT_EQ(messages.messages()[0].caption, QString::fromUtf8(c.caption));
        }
        EXPECT_EQ(whenShown, c.start - 1);
        EXPECT_TRUE(ranOn) << "no tick arrived while the box was open";
    }
}

TEST_F(ClockWindowsTest, TimeOutWithNoSectionOpenClosesTheMainWindow) {
    dm->RemainSeconds = 1;
    examClock().tick();
    expectExamEnded();
    EXPECT_EQ(storedField("zsj"), "0");
}

TEST_F(ClockWindowsTest, AContinuedExamAtZeroEndsAtTheFirstTick) {
    dm->RemainSeconds = 0;
    examClock().tick();
    expectExamEnded();
    EXPECT_EQ(storedField("zsj"), "5400");  // -1 is no whole minute
}

TEST_F(ClockWindowsTest, TimeOutInTheObjectiveWindowStoresItsAnswers) {
    // One question answered; the return routine asks about the others and
    // is told Yes.
    db::Query a(dm->ksconn, G("select st_no, st_da from 考生试题 where st_no like 'A%'"));
    a.open();
    const std::string no = a.fieldText("st_no");
    const std::string right = a.fieldText("st_da");
    messages.setDefaultAnswer(ui::MessageAnswer::Yes);
    WhenModal<TSelectForm> inside([&](TSelectForm* w) {
        QTreeWidgetItem* first = w->SectionNode(0)->child(0);
        ASSERT_EQ(w->NodeOf(first)->QuestionNo, no);
        w->TreeView1->setCurrentItem(first);
        for (int i = 0; i < w->RadioGroup1->Count(); ++i)
            if (std::to_string(w->RadioGroup1->Tag(i)) == right) w->RadioGroup1->Item(i)->click();
        dm->RemainSeconds = 1;
        examClock().tick();
    });
    MainForm->btnKGTClick();
    EXPECT_EQ(inside.runs(), 1);
    EXPECT_FALSE(inside.leftOpen());  // the clock closed it
    EXPECT_FALSE(SelectForm->isVisible());
    EXPECT_EQ(examineeField(no, "ksda"), right);
    expectExamEnded();
    const auto lines = DecipherScoreRecord(storedField("xz1_fs"), FieldKeyOf(settings));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], no + ",0,,0," + right + ",-1,");
}

TEST_F(ClockWindowsTest, TimeOutInTheTypingWindowStoresTextTimeAndScore) {
    db::Statement(bank, G("update 考生信息 set dz_fs = 'marker'")).execute();
    std::string typingNo;
    WhenModal<TTypeForm> inside([&](TTypeForm* w) {
        QTest::keyClicks(w->targetRich, QStringLiteral("abc"));
        w->TypeRemainSeconds = 321;
        dm->RemainSeconds = 1;
        examClock().tick();
    });
    MainForm->btnDZTClick();
    EXPECT_EQ(inside.runs(), 1);
    EXPECT_FALSE(inside.leftOpen());
    EXPECT_EQ(TypeForm, nullptr);
    db::Query c(dm->ksconn, G("select st_no, st_da, st_hj from 考生试题 where st_no like 'C%'"));
    c.open();
    EXPECT_EQ(c.fieldText("st_da"), "321");
    EXPECT_NE(c.fieldText("st_hj").find("abc"), std::string::npos);
    const auto lines = DecipherScoreRecord(storedField("dz_fs"), FieldKeyOf(settings));
    EXPECT_EQ(lines, std::vector<std::string>{c.fieldText("st_no") + ",1,type,0,,-1,"});
    expectExamEnded();
}

TEST_F(ClockWindowsTest, TimeOutInTheOperationWindowClosesIt) {
    WhenModal<TFloatWindow> inside([&](TFloatWindow*) {
        dm->RemainSeconds = 1;
        examClock().tick();
    });
    MainForm->btnCZTClick();
    EXPECT_EQ(inside.runs(), 1);
    EXPECT_FALSE(inside.leftOpen());
    EXPECT_FALSE(FloatWindow->isVisible());
    expectExamEnded();
}

}  // namespace
