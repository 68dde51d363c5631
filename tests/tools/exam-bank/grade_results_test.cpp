/*
 * Drives the grade and results commands and compares their exit codes and captured text with whole
 * expected outputs. The grade tests write a rules file and a work folder or document, then go
 * through run() for the real graders or through grade() to put in graders of their own. The
 * results tests make a bank with the tool itself, store examinee rows through a second connection,
 * and read them back as CSV. The bar and the CSV quoting are also tested directly, without a
 * command.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/field_cipher.h"
#include "core/keys.h"
#include "exam-bank/grade_command.h"
#include "exam-bank/results_command.h"
#include "grading/grade_info.h"
#include "tool_fixture.h"

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- grade

class GradeCommandTest : public ::testing::Test, public ToolFixture {
protected:
    // Built from ToolFixture's dir, which is ready by then because base classes are constructed
    // before members.
    fs::path work = dir / "work";
    fs::path rules = dir / "rules.txt";

    // The upper-case letters in Exam and Notes.TXT matter: rules name them as "exam" and
    // "EXAM\notes.txt", so the pass has to find them whatever the case.
    void SetUp() override {
        WriteFile(work / "Exam" / "Notes.TXT", "a,b\r\nc\r\n");
        WriteFile(work / "plain.txt", "x");
    }

    // Calls the command with graders of the test's choice.
    int grade(const std::vector<std::string>& args, const SectionGraders& graders) {
        // The command name stays at index 0, as it does in the argument lists given to run().
        std::vector<std::string> full{"grade"};
        full.insert(full.end(), args.begin(), args.end());
        std::ostringstream o, e;
        const int rc = bank::RunGradeCommand(full, o, e, graders);
        // Replaces the fixture's out and err, so assertions read the same after grade() as after
        // run().
        out = o.str();
        err = e.str();
        return rc;
    }
    // The standard graders with a pause function that returns at once, so a test does not wait
    // between lines.
    static SectionGraders NoPause() {
        return SectionGraders::Standard([](std::chrono::milliseconds) {});
    }
};

// Each line comes back with its Actual and Result fields filled in, in the order of the rules. The
// folder exists, giving -1,-1, and the missing file gives 1,1. The file's text "a,b", CR LF, "c",
// CR LF is read as "a b  c": one space for the comma, two for the inner line break and none at the
// end. A rule that is not met does not fail the pass, so the exit code is still 0.
TEST_F(GradeCommandTest, WindowsPassPrintsTheGradedLines) {
    WriteFile(rules,
              "\xEF\xBB\xBF"  // a byte-order mark is dropped
              "2,exam,-1,建立文件夹,30,,0,\r\n"
              "3,EXAM\\notes.txt,a b  c,内容,20,,0,\n"
              "1,gone.txt,-1,文件存在,10,,0,\r\n");
    ASSERT_EQ(run({"grade", "D", work.string(), rules.string()}), 0) << err;
    EXPECT_EQ(out,
              "2,exam,-1,建立文件夹,30,-1,-1,\n"
              "3,EXAM\\notes.txt,a b  c,内容,20,a b  c,-1,\n"
              "1,gone.txt,-1,文件存在,10,1,1,\n");
    // One bar line per rule line (the error stream is no terminal here).
    EXPECT_NE(err.find("[##########--------------------] 33% "
                       "正在对\u3000Windows操作题\u3000评分！\n"),
              std::string::npos)
        << err;
    // The Windows bar counts lines, not points: the first of three lines gives 33% and 10 of 30
    // cells, where its 30 of 60 points would have given 50%. The third line fills it.
    EXPECT_NE(err.find("[##############################] 100% "), std::string::npos) << err;
    EXPECT_EQ(err.find("error"), std::string::npos) << err;
}

// In the second line the name "a,b.txt" takes two fields, so the fifth field, where the points
// belong, is empty and cannot be read as an integer.
TEST_F(GradeCommandTest, FailedPassStillPrintsTheListAndFails) {
    WriteFile(rules,
              "1,plain.txt,-1,,10,,0,\r\n"
              "1,a,b.txt,-1,,10,,0,\r\n"  // the comma shifts the integer fields
              "2,exam,-1,,10,,0,\r\n");
    EXPECT_EQ(grade({"d", work.string(), rules.string()}, NoPause()), 1);
    EXPECT_EQ(out,
              "1,plain.txt,-1,,10,-1,-1,\n"
              "1,a,b.txt,-1,,10,,0,\n"
              "2,exam,-1,,10,,0,\n");
    EXPECT_NE(err.find("exam-bank: error: the grading pass stopped: "), std::string::npos) << err;
    EXPECT_NE(err.find("is not a valid integer"), std::string::npos) << err;
}

TEST_F(GradeCommandTest, WordPassRunsInTheToolsOwnOffice) {
    // The Word grader opens the document in a LibreOffice of the tool's own
    // (pipe and profile from the options). A rule type the grader does not
    // read compares the line's own Actual, so it passes whatever the document
    // holds; a pass that could not reach the office or open the document
    // would fail instead.
    const fs::path doc = dir / "wordst.doc";
    WriteFile(doc, "");
    WriteFile(rules, "999,1,abc,其他,15,abc,0,\r\n");
    // A profile under the test's own folder and a pipe named after the process id keep this office
    // apart from one already running and from test processes running at the same time.
    const std::string profile = "--OfficeProfile=" + (dir / "office-profile").string();
    const std::string pipe = "--OfficePipe=exam-bank-test-" + std::to_string(::getpid());
    EXPECT_EQ(run({profile, pipe, "grade", "E", doc.string(), rules.string()}), 0) << err;
    EXPECT_EQ(out, "999,1,abc,其他,15,abc,-1,\n");
}

TEST_F(GradeCommandTest, OfficePassGetsTheDocumentAndStepsByPoints) {
    const fs::path doc = dir / "文档" / "Excelst.xls";
    WriteFile(doc, "");
    // Fields are split at "~" here, because the formula and the rule's name both contain commas.
    WriteFile(rules, "12~B3~=SUM(B1,B2)~求和,公式~30~~0~\n1~A1~x~~10~~0~\n");
    std::string seenPath;
    SectionGraders graders = NoPause();
    graders.excel = [&seenPath](RuleList& lines, const std::string& path,
                                GradingProgress* progress) {
        // The path reaches the grader in GBK, so it is turned back to UTF-8 before it is compared
        // with the Chinese folder name.
        seenPath = text::GbkToUtf8(path);
        for (std::string& line : lines) {
            TGradeInfo info = StrToGradeInfo(line, '~');
            info.Actual = "read";
            // A Result of 0 is printed as it stands and does not make the command fail.
            info.Result = 0;
            line = GradeInfoToStr(info, '~');
            progress->StepProgress(G("正在对\u3000Excel操作题\u3000评分！"), info.Points);
        }
    };
    ASSERT_EQ(grade({"F", doc.string(), rules.string()}, graders), 0) << err;
    EXPECT_EQ(seenPath, doc.string());
    EXPECT_EQ(out, "12~B3~=SUM(B1,B2)~求和,公式~30~read~0~\n1~A1~x~~10~read~0~\n");
    // The bar ends at the lines' points: 30 of 40, then all.
    EXPECT_NE(err.find("] 75% "), std::string::npos) << err;
    EXPECT_NE(err.find("] 100% "), std::string::npos) << err;
}

// Wrong arguments give exit code 2; input that cannot be used, such as a missing rules file, a
// missing work folder or text that does not convert, gives 1. The message names the file, the
// folder problem or the line.
TEST_F(GradeCommandTest, BadArgumentsAreRefusedBeforeGrading) {
    WriteFile(rules, "1,plain.txt,-1,,10,,0,\r\n");
    EXPECT_EQ(run({"grade", "X", work.string(), rules.string()}), 2);
    EXPECT_NE(err.find("SECTION must be D, E, F or G"), std::string::npos) << err;
    EXPECT_EQ(run({"grade", "DE", work.string(), rules.string()}), 2);
    EXPECT_EQ(run({"grade", "D", work.string()}), 2);
    EXPECT_NE(err.find("usage: exam-bank grade SECTION PATH RULES"), std::string::npos) << err;

    const fs::path missing = dir / "missing.txt";
    EXPECT_EQ(run({"grade", "D", work.string(), missing.string()}), 1);
    EXPECT_NE(err.find(missing.string()), std::string::npos) << err;

    EXPECT_EQ(run({"grade", "D", (dir / "nowhere").string(), rules.string()}), 1);
    EXPECT_NE(err.find("no such work folder"), std::string::npos) << err;

    WriteFile(rules, "1,plain.txt,-1,,10,,0,\r\n1,plain.txt,-1,\xF0\x9F\x98\x80,10,,0,\r\n");
    EXPECT_EQ(run({"grade", "D", work.string(), rules.string()}), 1);
    EXPECT_NE(err.find("line 2 of " + rules.string()), std::string::npos) << err;
    WriteFile(rules, "1,plain.txt,-1,\xC3,10,,0,\r\n");  // not UTF-8
    EXPECT_EQ(run({"grade", "D", work.string(), rules.string()}), 1);
    EXPECT_NE(err.find("line 1 of"), std::string::npos) << err;
    // Text is converted before grading starts, so no part of the list is printed.
    EXPECT_EQ(out, "");
}

// Each bar lives in an inner block, so whatever its destructor writes is in the stream before the
// comparison.
TEST(ConsoleProgressTest, BarMovesStopsAtItsEndsAndRedraws) {
    std::ostringstream lines;
    {
        bank::ConsoleProgress bar(lines, 4, false);
        // One step of four is 25%, and 7.5 of the 30 cells is cut down to 7.
        bar.StepProgress(G("第一"), 1);
        bar.StepProgress("", 10);  // keeps the text, stops at the end
        EXPECT_EQ(bar.position(), 4);
        bar.StepProgress("back", -9);
        EXPECT_EQ(bar.position(), 0);
    }
    EXPECT_EQ(lines.str(),
              "[#######-----------------------] 25% 第一\n"
              "[##############################] 100% 第一\n"
              "[------------------------------] 0% back\n");

    std::ostringstream terminal;
    {
        bank::ConsoleProgress bar(terminal, 2, true);
        bar.StepProgress("a", 1);
        bar.StepProgress("b", 1);
    }
    // On a terminal each step returns to the start of the line and draws over the last one; the
    // escape sequence clears what a longer text left behind. One line break ends the whole bar.
    EXPECT_EQ(terminal.str(),
              "\r[###############---------------] 50% a\033[K"
              "\r[##############################] 100% b\033[K\n");
}

// -------------------------------------------------------------- results

class ResultsCommandTest : public ::testing::Test, public ToolFixture {
protected:
    fs::path bankFile = dir / "bank.mdb";
    std::shared_ptr<db::Connection> bank;
    std::string key;

    // The init command must run first, since it makes the file and the tables that the connection
    // then uses. Both keys come from the same settings as the tool's, so values stored here
    // decipher there.
    void SetUp() override {
        ASSERT_EQ(run({"init", bankFile.string()}), 0) << err;
        bank = db::Connection::open(bankFile, SystemBankKeyOf(settings()));
        key = FieldKeyOf(settings());
    }

    // Sets three columns only. The others stay null, which the listing shows as "(none)".
    void AddExaminee(const std::string& zkh, const std::string& nameUtf8) {
        db::Statement s(bank, G("insert into 考生信息 (zkh, xm, zsj) values (:z, :x, 5400)"));
        s.setParam("z", db::Value::text(zkh));
        s.setParam("x", db::Value::text(G(nameUtf8)));
        s.execute();
    }
    // Stores `plainUtf8` enciphered in a column.
    void Put(const std::string& zkh, const std::string& column, const std::string& plainUtf8) {
        PutRaw(zkh, column, EncryptText(G(plainUtf8), key));
    }
    // A column name cannot be a bound parameter, so it is joined into the statement; the value and
    // the ticket are bound. The text is stored as given, which lets a test plant a value that does
    // not decipher.
    void PutRaw(const std::string& zkh, const std::string& column, const std::string& stored) {
        db::Statement s(bank, G("update 考生信息 set " + column + " = :v where zkh = :z"));
        s.setParam("v", db::Value::text(stored));
        s.setParam("z", db::Value::text(zkh));
        s.execute();
    }
    // The state after entering but before grading: the six score columns hold the enciphered word
    // NULL, shown as "(not graded)", unlike a database null. The total is left null.
    void Fresh(const std::string& zkh) {
        for (const char* column : {"xz1_fs", "pd_fs", "win_fs", "word_fs", "excel_fs", "ppt_fs"})
            Put(zkh, column, "NULL");
        Put(zkh, "dz_fs", "C0,1,type,0,,-1,");
        Put(zkh, "status", "1");
    }
};

// For the first examinee, two right single choices give 2 and one right multiple choice gives 2.
// Windows counts only the item whose result is -1, and its 35 is in tenths, hence 3.5; Excel's 193
// becomes 19.3. An empty Word list is 0.0, not "(not graded)". The total is the stored 41,
// although the sections add up to 40.9.
TEST_F(ResultsCommandTest, OneDecipheredRowPerExaminee) {
    AddExaminee("20240100001", "王小明");
    Fresh("20240100001");
    Put("20240100001", "xz1_fs", "A1,0,,0,1,-1,\r\nA2,0,,0,2,-1,\r\nA3,0,,0,,1,\r\n");
    Put("20240100001", "pd_fs", "X1,0,,0,24,-1,\r\n");
    Put("20240100001", "dz_fs", "C001,1,type,7,,-1,");
    Put("20240100001", "win_fs", "D001,1,建立文件夹,35,-1,-1,\r\nD001,2,删除,10,1,1,\r\n");
    Put("20240100001", "word_fs", "");
    Put("20240100001", "excel_fs", "F001~12~求和,公式~193~=SUM(B3,B4)~-1~\r\n");
    Put("20240100001", "ppt_fs", "G001,3,切换,71,1,-1,\r\n");
    Put("20240100001", "zf", "41");
    Put("20240100001", "status", "3");

    AddExaminee("20240100002", "李,\"四\"");  // a name that needs quoting
    Fresh("20240100002");

    AddExaminee("20240100003", "赵六");  // never entered: nothing stored

    AddExaminee("20240100004", "钱七");
    Fresh("20240100004");
    PutRaw("20240100004", "win_fs", "XYZ");  // does not decipher
    Put("20240100004", "excel_fs",
        "F001,12,a,193,v,-1,\r\n");  // Excel items need "~"
    PutRaw("20240100004", "zf", "Q");

    ASSERT_EQ(run({"results", bankFile.string()}), 0) << err;
    EXPECT_EQ(out,
              "ticket,name,status,single_choice,multiple_choice,typing,"
              "windows,word,excel,"
              "powerpoint,total\n"
              "20240100001,王小明,3,2,2,7,3.5,0.0,19.3,7.1,41\n"
              "20240100002,\"李,\"\"四\"\"\",1,(not graded),(not "
              "graded),0,(not graded),"
              "(not graded),(not graded),(not graded),(none)\n"
              "20240100003,赵六,(none),(none),(none),(none),(none),(none),("
              "none),(none),(none)\n"
              "20240100004,钱七,1,(not graded),(not "
              "graded),0,(unreadable),(not graded),"
              "(unreadable),(not graded),(unreadable)\n");
    // Unreadable values are reported in their own cells only: no message, and the exit code stays
    // 0.
    EXPECT_EQ(err, "");
}

// Only the field key differs, so the bank still opens. The score must then show as unreadable,
// neither as the real 3.5 nor as a failure of the command.
TEST_F(ResultsCommandTest, AnotherFieldKeyReadsAsUnreadable) {
    AddExaminee("20240100001", "王小明");
    Put("20240100001", "win_fs", "D001,1,a,35,-1,-1,\r\n");
    ASSERT_EQ(run({"--FieldCipherKey", "other", "results", bankFile.string()}), 0) << err;
    EXPECT_NE(out.find(",(unreadable),"), std::string::npos) << out;
    EXPECT_EQ(out.find("3.5"), std::string::npos) << out;
}

TEST_F(ResultsCommandTest, BadUsageAndBadBanks) {
    EXPECT_EQ(run({"results"}), 2);
    EXPECT_NE(err.find("usage: exam-bank results BANK"), std::string::npos) << err;
    const fs::path missing = dir / "missing.mdb";
    EXPECT_EQ(run({"results", missing.string()}), 1);
    EXPECT_NE(err.find(missing.string()), std::string::npos) << err;
    EXPECT_EQ(out, "");
    // Opening a bank to read it must not create an empty one.
    EXPECT_FALSE(fs::exists(missing));
}

// A comma, a quote, a line feed or a carriage return brings quotes, and inner quotes are doubled.
// Spaces and the empty string do not.
TEST(CsvFieldTest, QuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(bank::CsvField("plain text"), "plain text");
    EXPECT_EQ(bank::CsvField(""), "");
    EXPECT_EQ(bank::CsvField("a,b"), "\"a,b\"");
    EXPECT_EQ(bank::CsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(bank::CsvField("two\nlines"), "\"two\nlines\"");
    EXPECT_EQ(bank::CsvField("cr\r"), "\"cr\r\"");
}

}  // namespace
