/*
 * Drives FinishExam through real grading and checks what the examinee sees and what is stored
 * afterwards. Each test fills the bank, sets the exam type and score display, and registers
 * WhenModal watchers before the call, because a modal window blocks FinishExam until a watcher
 * closes it. The outcome is then read from three places: the watchers' run counts, the recorded
 * message boxes with the end-request counter, and the score records with the total in zf. A
 * complete grading leads to the score window, the final message or nothing, depending on the
 * configuration; an incomplete one leads to a single message and an end request.
 */
#include "exam/ui/finish_exam.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/field_cipher.h"
#include "exam/ui/disp_answer.h"
#include "exam/ui/frm_exit.h"
#include "grading/grade_info.h"
#include "grading/ui/frm_in_process.h"
#include "platform/errors.h"
#include "platform/ui/message_recorder.h"
#include "scoring/exam_fixture.h"
#include "scoring/score_readers.h"
#include "scoring/score_record.h"
#include "scoring/ui/score_form.h"
#include "support/save_shot.h"
#include "support/when_modal.h"

namespace {

using exam_fixture::ExamFixture;
using exam_fixture::G;

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// A grading pass standing in for an Office grader: every line passes with
// the value "ok".
void PassEveryLine(RuleList& rules, char separator) {
    // Lines are rewritten in place through the reference, so the caller's list carries the
    // results. Parsing and writing must use the same separator, or the fields would no longer line
    // up.
    for (auto& line : rules) {
        TGradeInfo info = StrToGradeInfo(line, separator);
        info.Actual = "ok";
        info.Result = kPassed;
        line = GradeInfoToStr(info, separator);
    }
}

// Points are in tenths: 30, 25 and 45 stand for 3.0, 2.5 and 4.5. Lines are parted by CRLF, with
// none after the last.
const char* const kWindowsRules =
    "2,JSJ,-1,新建文件夹JSJ,30,,0,\r\n"
    "1,JSJ\\a.txt,-1,新建文件a.txt,25,,0,\r\n"
    "2,KS\\SUB,-1,新建文件夹SUB,45,,0,";

// The end of an exam on a real bank and examinee database. Message boxes go
// to a recorder, and the program-end request is counted instead of ending
// the test program.
class FinishExamTest : public ExamFixture {
protected:
    FinishExamTest() {
        // The handler captures this, so it must not outlive the fixture; the one it replaces is
        // kept for the destructor to put back.
        previousEnd_ = SetProgramEndRequest([this] { ++endRequests_; });
        // The wait handed to the graders returns at once, so grading never pauses in these tests.
        graders_ = SectionGraders::Standard([](std::chrono::milliseconds) {});
    }
    ~FinishExamTest() override { SetProgramEndRequest(previousEnd_); }

    // This pair decides the ending after a complete grading: 模拟考试 with 客户端 gives the score window,
    // 正式考试 gives the final message whatever the display, and the other pairs tested give no
    // window.
    void Configure(const char* type, const char* display) {
        dm->ExamType = G(type);
        dm->ScoreDisplay = G(display);
    }

    // 12 single-choice questions with 3 right answers, 3 multiple-choice with
    // one right, typing 7, and a Windows task of which 3.0 and 4.5 points are
    // done in the work folder: 3 + 2 + 7 + 7.5 = 19.5, stored as 19.
    void AddExamContent() {
        for (int i = 1; i <= 12; ++i) {
            // Pads to a fixed width: 1 becomes A001 and 12 becomes A012.
            const std::string no = "A0" + std::string(i < 10 ? "0" : "") + std::to_string(i);
            std::optional<std::string> answer;
            // Question 12 has to be caught here, before the even-number branch. That leaves 1, 3
            // and 12 right, 2, 4, 6, 8 and 10 wrong, and 5, 7, 9 and 11 unanswered.
            if (i == 1 || i == 3 || i == 12)
                answer = "1";
            else if (i % 2 == 0)
                answer = "2";
            AddQuestion(no, "1", answer);
        }
        // Only X001 matches its key. X002 has part of the right choices and earns nothing, and
        // X003 is unanswered, so the section is worth 2 points.
        AddQuestion("X001", "134", "134");
        AddQuestion("X002", "24", "2");
        AddQuestion("X003", "13", std::nullopt);
        // Typing is put in as a finished record, since none of the graders produces it.
        PutRecord(2, "C001,1,type,7,,-1,");
        AddOperationQuestion("D001", G(kWindowsRules));
        // a.txt is deliberately not created, so its 2.5 points are missed. Folders that already
        // exist are accepted, which lets a test call this method once per case.
        std::filesystem::create_directories(workDir() / "JSJ");
        std::filesystem::create_directories(workDir() / "KS" / "SUB");
    }

    // Decrypts zf so that tests can compare plain digits such as "19".
    std::string StoredTotal() { return DecryptText(Stored("zf").asText(), key()); }

    ui::MessageRecorder messages_;
    int endRequests_ = 0;
    ProgramEndRequest previousEnd_;
    // Tests that swap a section's grader work on a copy and leave this set as it is.
    SectionGraders graders_;
};

TEST_F(FinishExamTest, AMockExamShownHereEndsWithTheScoreWindowOfTheStoredRecords) {
    AddExamContent();
    Configure("模拟考试", "客户端");

    struct Seen {
        QString single, multi, type, win, word, excel, ppt, total;
        // Starts at -1 so that a callback that never ran cannot be mistaken for a window without
        // marks.
        int singleMarks = -1;
        std::vector<QStringList> detailRows;
        QString detailSum;
        int detailRuns = 0;
    } seen;
    WhenModal<TScoreForm> score([&](TScoreForm* form) {
        seen.single = form->gbSingle->title();
        seen.multi = form->gbMulti->title();
        seen.type = form->lblType->text();
        seen.win = form->lblWin->text();
        seen.word = form->lblWord->text();
        seen.excel = form->lblExcel->text();
        seen.ppt = form->lblPpt->text();
        seen.total = form->lblTotal->text();
        // One button is expected per question, answered or not, hence 12 and not 3.
        seen.singleMarks = static_cast<int>(form->gbSingle->findChildren<QToolButton*>().size());
        SaveShot(form, QStringLiteral("score_window.png"));

        // The Windows detail: the real answer window with the stored items.
        WhenModal<TfrmDispAnswer> detail([&](TfrmDispAnswer* window) {
            // Row 0 is the heading row, so three rule lines give four rows.
            for (int row = 0; row < window->RowCount(); ++row) {
                QStringList cells;
                for (int col = 0; col < 4; ++col) cells << window->Cells(col, row);
                seen.detailRows.push_back(cells);
            }
            seen.detailSum = window->lblAnswer->text();
            SaveShot(window, QStringLiteral("score_window_detail.png"));
            window->btnClose->click();
        });
        // The click returns only after the detail window has closed, so its watcher has to be in
        // place beforehand.
        form->btnWin->click();
        // Copied out because the detail watcher ends with this callback, while the check comes
        // after FinishExam.
        seen.detailRuns = detail.runs();
        form->btnExit->click();
    });
    // Has no action to run; it is here to show that the final message does not come up as well.
    WhenModal<TfrmExit> finalMessage(nullptr);

    FinishExam(graders_);

    EXPECT_EQ(score.runs(), 1);
    EXPECT_FALSE(score.leftOpen()) << "closed with 考试结束";
    EXPECT_EQ(finalMessage.runs(), 0);
    EXPECT_TRUE(messages_.messages().empty());
    EXPECT_EQ(endRequests_, 0) << "the main window's closing ends the program";

    // What the window showed is what the bank holds.
    EXPECT_EQ(seen.single, Q(" 单项选择题得分：3分 "));
    EXPECT_EQ(seen.multi, Q(" 多项选择题得分：2分 "));
    EXPECT_EQ(seen.type, Q("7分"));
    EXPECT_EQ(seen.win, Q("7.5分"));
    EXPECT_EQ(seen.word, Q("0.0分"));
    EXPECT_EQ(seen.excel, Q("0.0分"));
    EXPECT_EQ(seen.ppt, Q("0.0分"));
    EXPECT_EQ(seen.total, Q("总得分：19.5分"));
    EXPECT_EQ(seen.singleMarks, 12);
    // The multiple-choice count below is 2 for one right question, so it agrees with the points
    // shown and not with the number of questions.
    EXPECT_EQ(CountPassedItems(0, ReadSectionRecord(0)), 3);
    EXPECT_EQ(CountPassedItems(1, ReadSectionRecord(1)), 2);
    // Comparing floats exactly is fine here: 30 + 45 tenths give 7.5, which binary floating point
    // holds without rounding.
    EXPECT_EQ(SumItemTenths(ReadSectionRecord(3), ','), 7.5f);
    // A section without questions ends with an empty record, unlike a failed one, which keeps
    // "NULL".
    EXPECT_EQ(Record(4), "");
    // The half point is dropped when the total is stored: 19.5 becomes 19.
    EXPECT_EQ(StoredTotal(), "19");

    ASSERT_EQ(seen.detailRuns, 1);
    const std::vector<QStringList> rows = {
        {Q("编号"), Q("试题内容"), Q("结果"), Q("得分")},
        {Q("1、"), Q("新建文件夹JSJ"), Q("正确"), Q("+3.0分")},
        {Q("2、"), Q("新建文件a.txt"), Q("错"), QString()},
        {Q("3、"), Q("新建文件夹SUB"), Q("正确"), Q("+4.5分")},
    };
    EXPECT_EQ(seen.detailRows, rows);
    EXPECT_EQ(seen.detailSum, Q("7.5分"));
}

TEST_F(FinishExamTest, AFormalExamEndsWithTheFinalMessage) {
    // The order matters: the first two cases share one set of questions, and the zero case comes
    // last because it wipes the answers and the work folder.
    const struct {
        const char* display;
        bool content;
        const char* message;
        const char* shot;
    } cases[] = {
        {"客户端", true, "           考试成功结束，请离开考场！          ", "final_message.png"},
        {"", true, "           考试成功结束，请离开考场！          ", nullptr},
        {"客户端", false, "注意考生成绩为：0分!  考试成功结束，请离开考场！",
         "final_message_zero.png"},
    };
    bool contentAdded = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        if (c.content && !contentAdded) {
            AddExamContent();
            contentAdded = true;
        }
        if (!c.content) {
            // Nothing right anywhere: every answer wiped, the typing record
            // back to its start, the Windows task undone.
            db::Statement wipe(module_->ksconn, G("update 考生试题 set ksda = null"));
            wipe.execute();
            // The typing and Windows points have to go too: 7 or 7.5 points left over would keep
            // the total above zero.
            PutRecord(2, std::string(kInitialTypingRecord));
            std::filesystem::remove_all(workDir() / "JSJ");
            std::filesystem::remove_all(workDir() / "KS");
        }
        Configure("正式考试", c.display);
        QString shown;
        // Created anew in each round, so the run count starts from 0 for each case.
        WhenModal<TfrmExit> finalMessage([&](TfrmExit* window) {
            shown = window->Label1->text();
            if (c.shot) SaveShot(window, QString::fromLatin1(c.shot));
            window->Button1->click();
        });
        WhenModal<TScoreForm> score(nullptr);

        FinishExam(graders_);

        EXPECT_EQ(finalMessage.runs(), 1);
        EXPECT_FALSE(finalMessage.leftOpen()) << "closed with 确定";
        EXPECT_EQ(score.runs(), 0);
        EXPECT_EQ(shown, Q(c.message));
        EXPECT_EQ(StoredTotal(), c.content ? "19" : "0");
        EXPECT_TRUE(messages_.messages().empty());
        EXPECT_EQ(endRequests_, 0);
    }
}

// Configuration texts are compared byte for byte: a trailing blank is another
// text, and enables nothing.
TEST_F(FinishExamTest, OtherConfigurationsShowNeitherWindow) {
    AddExamContent();
    // Each pair misses an accepted one by a detail: another display, a trailing blank in either
    // text, empty texts or a shortened exam type.
    const struct {
        const char* type;
        const char* display;
    } pairs[] = {
        {"模拟考试", "服务器"},  {"模拟考试", "客户端 "}, {"模拟考试 ", "客户端"}, {"", ""},
        {"正式考试 ", "客户端"}, {"考试", "客户端"},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(std::string(pair.type) + "|" + pair.display);
        Configure(pair.type, pair.display);
        // Overwrites the 19 of the round before, so that finding 19 again proves this round stored
        // it.
        PutTotal("3");
        // Watching the base class covers the score window, the final message and other dialogs at
        // once.
        WhenModal<QDialog> anyWindow(nullptr);

        FinishExam(graders_);

        EXPECT_EQ(anyWindow.runs(), 0);
        EXPECT_TRUE(messages_.messages().empty());
        EXPECT_EQ(endRequests_, 0);
        EXPECT_EQ(StoredTotal(), "19") << "graded and totalled all the same";
    }
}

// A section whose grading fails keeps its earlier record, the sections after
// it are graded all the same, and instead of the score window or the final
// message one message asks for the invigilator; then the program is asked to
// end.
TEST_F(FinishExamTest, AFailingSectionIsReportedOnceAndTheProgramEnds) {
    const struct {
        const char* name;
        const char* type;
        // Number of the section that fails, 3 for Windows and 4 for Word; title is the name the
        // message must give it.
        int failing;
        const char* title;
    } cases[] = {
        {"Windows rule line that does not parse", "模拟考试", 3, "Windows操作题"},
        {"Windows rule line that does not parse, formal", "正式考试", 3, "Windows操作题"},
        {"Word grader fails", "模拟考试", 4, "Word操作题"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.clear();
        endRequests_ = 0;
        // The cases share one database, so records, total and questions are reset first. This
        // comes before AddExamContent, which puts in the typing record.
        InitScoreRecords();
        PutTotal("3");
        db::Statement clear(module_->ksconn, G("delete from 考生试题"));
        clear.execute();
        AddExamContent();
        // A copy, so that the throwing Word grader does not carry over into other cases.
        SectionGraders graders = graders_;
        if (c.failing == 3) {
            db::Statement broken(module_->ksconn,
                                 G("update 考生试题 set st_da1 = :r where st_no = 'D001'"));
            // The first line is valid and its folder exists, yet one unreadable line costs the
            // section its whole result.
            broken.setParam("r", db::Value::text(G("2,JSJ,-1,新建文件夹JSJ,30,,0,\r\n"
                                                   "this line has no fields\r\n")));
            broken.execute();
        } else {
            // The Word section needs a question of its own, since without one it would end as an
            // ordinary empty record.
            AddOperationQuestion("E001", G("1,,,正文字体为宋体,30,,0,"));
            graders.word = [](RuleList&, const std::string&, GradingProgress*) {
                throw AutomationError("Word did not answer");
            };
        }
        // With this display both exam types would open a window after a complete grading, so its
        // absence is due to the failure.
        Configure(c.type, "客户端");
        WhenModal<QDialog> anyWindow(nullptr);

        FinishExam(graders);

        EXPECT_EQ(anyWindow.runs(), 0) << "neither the score window nor the final message";
        // Must stop the test on failure, because front() below needs a message to exist.
        ASSERT_EQ(messages_.messages().size(), 1u);
        const auto& message = messages_.messages().front();
        EXPECT_EQ(message.caption, Q("提示:"));
        EXPECT_EQ(message.buttons, ui::MessageButtons::Ok);
        EXPECT_TRUE(message.text.startsWith(Q("考试评分没有全部完成（") + Q(c.title)))
            << message.text.toStdString();
        EXPECT_TRUE(message.text.contains(Q("监考老师"))) << message.text.toStdString();
        EXPECT_EQ(endRequests_, 1);

        // The failed section kept its placeholder; every other one was graded.
        EXPECT_EQ(Record(c.failing), "NULL");
        EXPECT_EQ(CountPassedItems(0, ReadSectionRecord(0)), 3);
        EXPECT_EQ(CountPassedItems(1, ReadSectionRecord(1)), 2);
        // Covers sections 4 to 6 after a Windows failure, and 5 and 6 after a Word failure.
        for (int section = c.failing + 1; section <= 6; ++section)
            EXPECT_EQ(Record(section), "") << section;
        if (c.failing != 3) {
            EXPECT_EQ(SumItemTenths(ReadSectionRecord(3), ','), 7.5f);
        }
        // With a placeholder left the total cannot be computed: it stays.
        EXPECT_EQ(StoredTotal(), "3");
    }
}

// A total that cannot be read back is incomplete grading too.
TEST_F(FinishExamTest, AnUnreadableTotalIsReportedLikeAFailedSection) {
    AddExamContent();
    Configure("正式考试", "");
    // A typing record that is no score item: every section grades, the total
    // cannot be computed, and zf was never written.
    PutRecord(2, "typing was interrupted");
    WhenModal<QDialog> anyWindow(nullptr);

    FinishExam(graders_);

    EXPECT_EQ(anyWindow.runs(), 0);
    ASSERT_EQ(messages_.texts().size(), 1u);
    EXPECT_TRUE(messages_.texts().front().contains(Q("总分未能保存")))
        << messages_.texts().front().toStdString();
    EXPECT_EQ(endRequests_, 1);
    // Checked for null directly, as there is no stored text for StoredTotal to decrypt.
    EXPECT_TRUE(Stored("zf").isNull());
}

// Grading runs under the progress window, section after section, and the
// window is gone before anything else is shown.
TEST_F(FinishExamTest, SectionsAreGradedInOrderUnderTheProgressWindow) {
    AddExamContent();
    // Worth 30 + 15 tenths, so 4.5 points once both lines pass.
    AddOperationQuestion("E001", G("1,,,正文字体为宋体,30,,0,\r\n2,,,字号,15,,0,"));
    // Excel fields are parted by ~, which lets the description contain a comma.
    AddOperationQuestion("F001", G("1~A1~~单元格求和,公式~40~~0~"));
    AddOperationQuestion("G001", G("1,,,切换效果,25,,0,"));
    Configure("模拟考试", "客户端");

    std::vector<int> order;
    std::vector<bool> underProgress;
    // Wraps a grader so that it logs its section and the state of the progress window before
    // grading. The parameters are captured by value because they are gone by the time the grader
    // runs; the two vectors are captured by reference and outlive the call.
    auto track = [&](int section, char separator, SectionPass real) {
        return [&, section, separator, real](RuleList& rules, const std::string& path,
                                             GradingProgress* progress) {
            order.push_back(section);
            // Gives null when the progress object is absent or is not this window; the check below
            // then records false without touching it.
            auto* window = dynamic_cast<TfrmInProcess*>(progress);
            underProgress.push_back(window && window->isVisible() && window->pb->minimum() == 0 &&
                                    window->pb->maximum() == 100);
            if (real)
                real(rules, path, progress);
            else
                PassEveryLine(rules, separator);
        };
    };
    SectionGraders graders = graders_;
    graders.windows = track(3, ',', graders_.windows);
    graders.word = track(4, ',', nullptr);
    graders.excel = track(5, '~', nullptr);
    graders.powerPoint = track(6, ',', nullptr);

    // Starts false, so the check also fails if the score window never appears.
    bool progressGoneAtScoreWindow = false;
    QString total;
    WhenModal<TScoreForm> score([&](TScoreForm* form) {
        progressGoneAtScoreWindow = true;
        // Top-level widgets include hidden ones, so the progress window must have been destroyed,
        // not merely hidden.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmInProcess*>(w)) progressGoneAtScoreWindow = false;
        total = form->lblTotal->text();
        form->btnExit->click();
    });

    FinishExam(graders);

    EXPECT_EQ(order, (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(underProgress, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(score.runs(), 1);
    EXPECT_TRUE(progressGoneAtScoreWindow);
    // 19.5 and 4.5 + 4.0 + 2.5 of the three Office sections.
    EXPECT_EQ(total, Q("总得分：30.5分"));
    // Cut to whole points like the other totals: 30.5 is stored as 30.
    EXPECT_EQ(StoredTotal(), "30");
}

}  // namespace
