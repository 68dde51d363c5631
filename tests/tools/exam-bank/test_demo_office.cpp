// The demo's Word, Excel and PowerPoint questions on real LibreOffice: every
// rule line passes on the question's model answer (data/demo/answers) and
// fails on the task document the demo bank hands out, so that an examinee who
// does the task right scores full marks and one who does nothing scores none.
// The expected texts were recorded from the model answers; when the object
// models change what they read, this is where it shows (re-record with
// data/demo/record_expected.py).

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/keys.h"
#include "exam-bank/content_checks.h"
#include "exam-bank/flat_odf_conversion.h"
#include "grading/grade_info.h"
#include "grading/office_setup.h"
#include "platform/office/uno/office_process.h"
#include "scoring/score_info.h"
#include "tool_fixture.h"

namespace {

namespace fs = std::filesystem;

// Put into Actual before grading: a line still holding it was not read.
constexpr const char* kUnread = "<unread>";

class DemoOfficeQuestion : public ::testing::TestWithParam<const char*>, public ToolFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(run({"demo", bankFile.string()}), 0) << err;
        conn = db::Connection::open(bankFile, SystemBankKeyOf(settings()));
    }
    void TearDown() override {
        conn.reset();
        // Whatever still serves this test's pipe was started by it.
        for (pid_t pid : office::uno::PipeOwners(pipe)) ::kill(pid, SIGKILL);
    }

    // Grades the lines (GBK) on `document` with `exam-bank grade`, in an
    // office of this test's own, and gives the graded lines.
    std::vector<TGradeInfo> grade(const std::string& letter, const fs::path& document,
                                  const std::vector<TGradeInfo>& rules, char separator) {
        std::string text;
        for (const TGradeInfo& r : rules)
            text += text::GbkToUtf8(GradeInfoToStr(r, separator)) + "\n";
        const fs::path file = dir / (letter + "-rules.txt");
        WriteFile(file, text);
        EXPECT_EQ(run({"--OfficePipe", pipe, "--OfficeProfile", (dir / "office").string(), "grade",
                       letter, document.string(), file.string()}),
                  0)
            << err;
        std::vector<TGradeInfo> graded;
        for (const std::string& line : checks::SplitLines(out))
            graded.push_back(StrToGradeInfo(G(line), separator));
        return graded;
    }

    fs::path bankFile = dir / "bank.mdb";
    std::string pipe = "demo-office-test-" + std::to_string(::getpid());
    std::shared_ptr<db::Connection> conn;
};

TEST_P(DemoOfficeQuestion, PassesOnItsModelAnswerAndFailsOnTheUntouchedTask) {
    const std::string no = GetParam();
    const int section = no[0] == 'E' ? 4 : no[0] == 'F' ? 5 : 6;
    const char separator = SectionSeparator(section);

    db::Query q(conn, G("select * from 试题 where st_no = :no"));
    q.setParam("no", db::Value::text(no));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    std::vector<TGradeInfo> rules;
    for (const std::string& line : checks::SplitLines(q.fieldText("st_da1")))
        rules.push_back(StrToGradeInfo(line, separator));
    ASSERT_FALSE(rules.empty());
    int points = 0;
    for (const TGradeInfo& r : rules) points += r.Points;
    EXPECT_EQ(points, 100) << "a question is worth 10 points";

    // The task document, as the demo bank hands it out ("file,GUID,,,NAME,").
    const std::vector<std::string> workFiles = checks::SplitLines(q.fieldText("st_hj"));
    ASSERT_EQ(workFiles.size(), 1u);
    const std::string guid = workFiles[0].substr(5, workFiles[0].find(',', 5) - 5);
    db::Table files(G("附加文件"), {});
    files.setConnection(conn);
    files.open();
    ASSERT_TRUE(files.locate("Guid", guid)) << workFiles[0];
    const fs::path task = dir / "task" / text::GbkToUtf8(files.fieldText("FileName"));
    fs::create_directories(task.parent_path());
    files.saveBlobToFile("Filestream", task);

    // The model answer, made the way the demo makes its documents.
    const std::string extension = no[0] == 'E' ? ".fodt" : no[0] == 'F' ? ".fods" : ".fodp";
    bank::ConversionOptions options;
    options.fontAliases = OfficeFontAliasesFile();
    const fs::path answer = bank::ConvertFlatOdf(
        {bank::DemoFolder("") / "answers" / (no + extension)}, dir / "answer", options)[0];

    for (TGradeInfo& r : rules) r.Actual = kUnread;
    const std::vector<TGradeInfo> onAnswer = grade(no.substr(0, 1), answer, rules, separator);
    const std::vector<TGradeInfo> onTask = grade(no.substr(0, 1), task, rules, separator);
    ASSERT_EQ(onAnswer.size(), rules.size());
    ASSERT_EQ(onTask.size(), rules.size());
    for (std::size_t i = 0; i < rules.size(); ++i) {
        SCOPED_TRACE(text::GbkToUtf8(GradeInfoToStr(rules[i], separator)));
        EXPECT_EQ(onAnswer[i].Result, kPassed)
            << "the model answer reads " << text::GbkToUtf8(onAnswer[i].Actual);
        EXPECT_NE(onTask[i].Actual, kUnread) << "not read on the task document";
        EXPECT_NE(onTask[i].Result, kPassed) << "the untouched task already passes";
        EXPECT_NE(onTask[i].Actual, rules[i].Expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoOfficeQuestion,
                         ::testing::Values("E001", "E002", "F001", "F002", "G001", "G002"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
