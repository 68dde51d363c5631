/*
 * Seeds an examinee database and a work folder, runs one section grader or GradeAllSections, and
 * compares the stored records, the progress steps and the returned outcome or report. Questions
 * have to be added before the grading call, and results are read back with Record, where "NULL"
 * means that the section has not been stored. Where a test needs an Office pass, a fake or a
 * lambda is assigned to a SectionGraders value, so no Office program takes part. The last test
 * swaps the installed OLE provider and puts the former one back.
 */
#include "scoring/section_grading.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "exam_fixture.h"
#include "grading/grade_info.h"
#include "platform/errors.h"
#include "platform/office/ole.h"
#include "scoring/totals.h"

namespace fs = std::filesystem;

namespace {

using exam_fixture::ExamFixture;
using exam_fixture::G;

struct Recorder : GradingProgress {
    std::vector<std::string> steps;  // UTF-8 text and step
    void StepProgress(const std::string& text, int step) override {
        // Text arrives as GBK and is converted so that expectations can be plain UTF-8 literals;
        // step 1 gives an entry ending in " 1".
        steps.push_back(text::GbkToUtf8(text) + " " + std::to_string(step));
    }
};

// The standard graders without the pause between lines.
SectionGraders NoPause() {
    // The callback ignores the requested duration. Standard() supplies the Windows grader, while
    // word, excel and powerPoint stay empty until a test assigns them.
    return SectionGraders::Standard([](std::chrono::milliseconds) {});
}

// A stand-in Office pass: records what it was given and grades every line as
// passed with the Actual "seen", using the section's separator.
struct FakePass {
    char separator = ',';
    // Not owned and without a default, so it must be set to a vector that outlives the grading
    // call. Fakes that share one vector also record the order in which they ran.
    std::vector<std::string>* paths;
    void operator()(RuleList& rules, const std::string& path, GradingProgress* progress) const {
        // Null progress is legal. The suffix lets a test see whether the section handed its
        // progress object on to the pass.
        paths->push_back(text::GbkToUtf8(path) + (progress ? " with progress" : ""));
        for (std::string& line : rules) {
            // Reading and writing must use the same separator: with '~' the commas in =SUM(B1,B2)
            // stay inside their field.
            TGradeInfo info = StrToGradeInfo(line, separator);
            info.Actual = "seen";
            // -1 is the value that counts as passed; the scores in the totals depend on it.
            info.Result = -1;
            line = GradeInfoToStr(info, separator);
        }
    }
};

class SectionGradingTest : public ExamFixture {
protected:
    void Write(const std::string& name, const std::string& bytes) {
        // Creates missing parent folders, so a name such as Exam/Notes.TXT works.
        fs::create_directories((workDir() / name).parent_path());
        // Binary mode keeps \r\n as given, and the temporary stream closes at the end of the
        // statement, so the file is complete before grading starts.
        std::ofstream(workDir() / name, std::ios::binary) << bytes;
    }
};

// AddQuestion takes the standard answer second and the given answer third. A002 expects "3" but
// was answered "1", so its row stores the given 1 and then the result 1 for wrong; a right answer
// gives -1.
TEST_F(SectionGradingTest, SingleChoiceRightWrongAndUnanswered) {
    AddQuestion("A001", "2", "2");
    AddQuestion("A002", "3", "1");
    AddQuestion("A003", "4", std::nullopt);  // unanswered
    AddQuestion("A004", "1", "1 ");          // no trimming
    AddQuestion("X001", "13", "13");         // another section
    Recorder progress;
    GradeSingleChoice(&progress);
    EXPECT_EQ(Record(0),
              "A001,0,,0,2,-1,\r\nA002,0,,0,1,1,\r\nA003,0,,0,,1,\r\nA004,0,,0,1 ,1,\r\n");
    // One step for each graded row, the unanswered one included, and none for X001: four in all.
    EXPECT_EQ(progress.steps, std::vector<std::string>(4, "正在对\u3000单项选择题\u3000评分！ 1"));
    // Grading one objective section leaves the record of the other untouched.
    EXPECT_EQ(Record(1), "NULL");
}

// The whole text must match: "13" against "134" fails, and "21" against "12" fails too, so the
// order of the choices counts. A missing answer compares as empty text, which is why X003 passes
// and X004 does not.
TEST_F(SectionGradingTest, MultipleChoiceHasNoPartialCredit) {
    AddQuestion("X001", "134", "13");
    AddQuestion("X002", "24", "24");
    AddQuestion("X003", "", std::nullopt);  // no standard answer: unanswered is right
    AddQuestion("X004", "12", std::nullopt);
    AddQuestion("X005", "12", "21");
    Recorder progress;
    GradeMultiChoice(&progress);
    EXPECT_EQ(Record(1),
              "X001,0,,0,13,1,\r\nX002,0,,0,24,-1,\r\nX003,0,,0,,-1,\r\nX004,0,,0,,1,\r\n"
              "X005,0,,0,21,1,\r\n");
    EXPECT_EQ(progress.steps,
              std::vector<std::string>(5, "正在对\u3000\u3000多项选择题\u3000\u3000评分！ 2"));
}

// Unanswered questions still get a row, with an empty answer field and the result 1. Both
// objective graders also accept null progress.
TEST_F(SectionGradingTest, NothingAnsweredScoresNothing) {
    for (const char* no : {"A001", "A002"}) AddQuestion(no, "1", std::nullopt);
    for (const char* no : {"X001", "X002"}) AddQuestion(no, "12", std::nullopt);
    GradeSingleChoice(nullptr);
    GradeMultiChoice(nullptr);
    EXPECT_EQ(Record(0), "A001,0,,0,,1,\r\nA002,0,,0,,1,\r\n");
    EXPECT_EQ(Record(1), "X001,0,,0,,1,\r\nX002,0,,0,,1,\r\n");
}

// An empty record differs from "NULL": it says the section was graded and had no items, which the
// total counts as zero.
TEST_F(SectionGradingTest, SectionWithoutQuestionsStoresAnEmptyRecord) {
    GradeSingleChoice(nullptr);
    EXPECT_EQ(Record(0), "");
    // No question needs no grader either.
    EXPECT_EQ(GradeWordSection(nullptr, NoPause()), SectionOutcome::Stored);
    EXPECT_EQ(Record(4), "");
    EXPECT_EQ(GradeWinSection(nullptr, NoPause()), SectionOutcome::Stored);
    EXPECT_EQ(Record(3), "");
}

TEST_F(SectionGradingTest, WindowsSectionGradesTheWorkFolder) {
    // The content rule reads this as "a b  c": the comma comes back as one space and the inner
    // line break as two, so the text cannot split a comma-separated line. The final line break
    // leaves nothing behind.
    Write("Exam/Notes.TXT", "a,b\r\nc\r\n");
    // The rule paths use backslashes and lower case, yet exam\notes.txt has to find
    // Exam/Notes.TXT.
    AddOperationQuestion("D001", G("2,exam,-1,建立文件夹,30,,0,\r\n"
                                   "3,exam\\notes.txt,a b  c,内容,20,,0,\r\n"
                                   "1,exam\\gone.txt,-1,文件存在,10,,0,\r\n"));
    AddOperationQuestion("D002", "1,x,-1,,99,,0,\r\n");  // a second question is ignored
    Recorder progress;
    EXPECT_EQ(GradeWinSection(&progress, NoPause()), SectionOutcome::Stored);
    // A stored item is the question number followed by fields 1, 4, 5, 6 and 7 of the graded line;
    // fields 2 and 3 are dropped. For the missing file the Actual is 1 against the wanted -1, so
    // it fails with the result 1.
    EXPECT_EQ(Record(3), G("D001,2,建立文件夹,30,-1,-1,\r\n"
                           "D001,3,内容,20,a b  c,-1,\r\n"
                           "D001,1,文件存在,10,1,1,\r\n"));
    EXPECT_EQ(progress.steps,
              std::vector<std::string>(3, "正在对\u3000Windows操作题\u3000评分！ 1"));
}

TEST_F(SectionGradingTest, FailedWindowsPassKeepsTheEarlierRecord) {
    AddOperationQuestion("D001", "1,a.txt,-1,,10,,0,\r\n\r\n");  // a blank last line
    // The first line is well formed, but nothing of it is stored, because the exception leaves
    // before the record is written. GradeAllSections is the caller that turns such an error into a
    // report entry.
    EXPECT_THROW(GradeWinSection(nullptr, NoPause()), ConversionError);
    EXPECT_EQ(Record(3), "NULL");
}

TEST_F(SectionGradingTest, OfficeSectionsGetTheirDocumentAndSeparator) {
    Write("WORDST.DOC", "");  // found without regard to letter case
    AddOperationQuestion("E001", G("5,1,宋体,正文字体,15,,0,\r\n"));
    AddOperationQuestion("F001", G("12~B3~=SUM(B1,B2)~求和,公式~30~~0~\r\n"));
    AddOperationQuestion("G001", "3,1,1,,25,,0,\r\n");
    std::vector<std::string> paths;
    SectionGraders graders = NoPause();
    graders.word = FakePass{',', &paths};
    graders.excel = FakePass{'~', &paths};
    graders.powerPoint = FakePass{',', &paths};
    Recorder progress;
    EXPECT_EQ(GradeWordSection(&progress, graders), SectionOutcome::Stored);
    EXPECT_EQ(GradeExcelSection(&progress, graders), SectionOutcome::Stored);
    EXPECT_EQ(GradePptSection(nullptr, graders), SectionOutcome::Stored);
    const std::string work = workDir().string();
    // Entries stand in call order. The Word path carries the name as found on disk, and the
    // PowerPoint entry has no suffix because that call passed null progress.
    EXPECT_EQ(paths, (std::vector<std::string>{work + "/WORDST.DOC with progress",
                                               work + "/Excelst.xls with progress",
                                               work + "/powerpointst.ppt"}));
    EXPECT_EQ(Record(4), G("E001,5,正文字体,15,seen,-1,\r\n"));
    // The Excel record is written with '~' as well, so the comma in the item text survives the
    // round trip.
    EXPECT_EQ(Record(5), G("F001~12~求和,公式~30~seen~-1~\r\n"));
    EXPECT_EQ(Record(6), "G001,3,,25,seen,-1,\r\n");
}

// A section with a question but no grader returns NoGrader without throwing, whereas a section
// without questions is Stored even when the grader is absent.
TEST_F(SectionGradingTest, QuestionWithoutGraderStoresNothing) {
    AddOperationQuestion("E001", "5,1,x,,15,,0,\r\n");
    EXPECT_EQ(GradeWordSection(nullptr, NoPause()), SectionOutcome::NoGrader);
    EXPECT_EQ(Record(4), "NULL");
}

TEST_F(SectionGradingTest, LinesThePassLeftUnparsableGiveNoItems) {
    // A pass that stops quietly at a bad line (as the PowerPoint pass does)
    // leaves a list that does not convert: the question adds no items.
    AddOperationQuestion("G001", "3,1,1,,25,,0,\r\nbroken\r\n");
    SectionGraders graders = NoPause();
    // The grader has to be set, or the outcome would be NoGrader. Doing nothing leaves "broken" in
    // the list, and the good first line is lost with it, so the record is empty and not partial.
    graders.powerPoint = [](RuleList&, const std::string&, GradingProgress*) {};
    EXPECT_EQ(GradePptSection(nullptr, graders), SectionOutcome::Stored);
    EXPECT_EQ(Record(6), "");
}

TEST_F(SectionGradingTest, AllSectionsGradedAndTotalled) {
    AddQuestion("A001", "2", "2");
    AddQuestion("A002", "3", "3");
    AddQuestion("X001", "24", "24");
    Write("a.txt", "x");
    AddOperationQuestion("D001", "1,A.txt,-1,,35,,0,\r\n");
    AddOperationQuestion("E001", "5,1,x,,20,,0,\r\n");
    AddOperationQuestion("F001", "1~A1~x~~10~~0~\r\n");
    AddOperationQuestion("G001", "3,1,1,,5,,0,\r\n");
    // The typing score is not produced by GradeAllSections, so it is stored beforehand and only
    // joins the total.
    PutRecord(2, "C001,1,type,7,,-1,");
    std::vector<std::string> paths;
    SectionGraders graders = NoPause();
    graders.word = FakePass{',', &paths};
    graders.excel = FakePass{'~', &paths};
    graders.powerPoint = FakePass{',', &paths};
    Recorder progress;
    const GradingReport report = GradeAllSections(&progress, graders);
    EXPECT_TRUE(report.ok()) << report.Summary();
    EXPECT_EQ(report.Summary(), "");
    // 2 + 2 + 7 + 3.5 + 2 + 1 + 0.5 = 18.0
    EXPECT_EQ(DecryptText(Stored("zf").asText(), key()), "18");
    // The three Office sections add no steps because FakePass does not call StepProgress.
    EXPECT_EQ(progress.steps.size(), 2u + 1u + 1u);  // objective rows and the Windows line
}

// Three kinds of failure in one run: Windows cannot parse its line, Word throws, and PowerPoint
// has no grader. Each becomes one entry, in section order, while sections 0, 1 and 5 are still
// stored.
TEST_F(SectionGradingTest, FailingSectionsDoNotStopTheOthers) {
    AddQuestion("A001", "2", "2");
    AddQuestion("X001", "24", "24");
    // The comma in a,b.txt splits the name in two and gives the line one field too many.
    AddOperationQuestion("D001", "1,a,b.txt,-1,,10,,0,\r\n");  // does not parse
    AddOperationQuestion("E001", "5,1,x,,20,,0,\r\n");
    AddOperationQuestion("F001", "1~A1~x~~10~~0~\r\n");
    AddOperationQuestion("G001", "3,1,1,,5,,0,\r\n");
    // A known earlier total lets the last check tell an untouched value from a rewritten one.
    PutTotal("9");
    std::vector<std::string> paths;
    SectionGraders graders = NoPause();
    graders.word = [](RuleList&, const std::string&, GradingProgress*) {
        throw AutomationError("Word does not answer");
    };
    graders.excel = FakePass{'~', &paths};
    // PowerPoint has no grader in this set.
    const GradingReport report = GradeAllSections(nullptr, graders);

    // This has to be an ASSERT: the lines below index the list and would read past its end if it
    // were shorter.
    ASSERT_EQ(report.failures.size(), 3u) << report.Summary();
    EXPECT_EQ(report.failures[0].section, 3);
    EXPECT_EQ(report.failures[1].section, 4);
    EXPECT_EQ(report.failures[1].message, "Word does not answer");
    EXPECT_EQ(report.failures[2].section, 6);
    // In the full run a NoGrader outcome is turned into a failure with this fixed message.
    EXPECT_EQ(report.failures[2].message, kNoGraderMessage);
    EXPECT_FALSE(report.totalStored);
    EXPECT_FALSE(report.ok());
    const std::string summary = report.Summary();
    EXPECT_NE(summary.find("Windows section: "), std::string::npos) << summary;
    EXPECT_NE(summary.find("Word section: Word does not answer"), std::string::npos);
    EXPECT_NE(summary.find("PowerPoint section: no grader for this section yet"),
              std::string::npos);
    EXPECT_NE(summary.find("total was not stored"), std::string::npos);

    // Sections before and after the failures were graded and stored.
    EXPECT_EQ(Record(0), "A001,0,,0,2,-1,\r\n");
    EXPECT_EQ(Record(1), "X001,0,,0,24,-1,\r\n");
    EXPECT_EQ(Record(5), "F001~1~~10~seen~-1~\r\n");
    // The failed ones keep their earlier records, so the total stays.
    EXPECT_EQ(Record(3), "NULL");
    EXPECT_EQ(Record(4), "NULL");
    EXPECT_EQ(Record(6), "NULL");
    EXPECT_EQ(DecryptText(Stored("zf").asText(), key()), "9");
}

TEST_F(SectionGradingTest, DatabaseTroubleIsReportedPerSection) {
    AddOperationQuestion("D001", "2,,-1,,10,,0,\r\n");
    module_->CloseExamineeDb();  // every section's questions are out of reach
    const GradingReport report = GradeAllSections(nullptr, NoPause());
    ASSERT_EQ(report.failures.size(), 6u);
    // Section 2 is absent because the full run does not grade it; the other six fail one by one,
    // and the first error does not end the run.
    const int order[] = {0, 1, 3, 4, 5, 6};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(report.failures[i].section, order[i]);
    EXPECT_FALSE(report.totalStored);
}

TEST(SectionGradersTest, StandardHasOnlyTheWindowsGraderSoFar) {
    const SectionGraders graders = SectionGraders::Standard();
    EXPECT_TRUE(graders.ForSection(3));
    EXPECT_FALSE(graders.ForSection(4));
    EXPECT_FALSE(graders.ForSection(5));
    EXPECT_FALSE(graders.ForSection(6));
    // A known section with an unset grader yields an empty function, but section 2 has no grader
    // slot, so asking for it is an error.
    EXPECT_THROW(graders.ForSection(2), ExamError);
}

}  // namespace

// The three office passes run while the office is held, and the hold ends
// with the grading.
TEST_F(SectionGradingTest, TheOfficeIsHeldThroughTheOfficePassesOnly) {
    // Counts the holds that are alive: hold() raises live, and the deleter of the returned pointer
    // lowers it once the last copy is gone.
    struct HoldCounter : office::OleProvider {
        int live = 0;
        std::shared_ptr<office::Dispatch> active(std::string_view) override { return nullptr; }
        std::shared_ptr<office::Dispatch> create(std::string_view) override { return nullptr; }
        std::shared_ptr<void> hold() override {
            ++live;
            // The int only gives the pointer something to own. It must be deleted as an int, since
            // a void pointer cannot be deleted, and the captured this means the counter must
            // outlive every hold.
            return std::shared_ptr<void>(new int(0), [this](void* p) {
                --live;
                delete static_cast<int*>(p);
            });
        }
    };
    auto counter = std::make_shared<HoldCounter>();
    std::shared_ptr<office::OleProvider> previous = office::SetOleProvider(counter);
    AddOperationQuestion("E001", "5,1,x,,20,,0,\r\n");
    AddOperationQuestion("F001", "1~A1~x~~10~~0~\r\n");
    AddOperationQuestion("G001", "3,1,1,,5,,0,\r\n");
    std::vector<int> seen;
    SectionGraders graders = NoPause();
    // Samples the hold count in the middle of each pass. The rule lines stay as they were with the
    // result 0, so they still convert and simply score nothing.
    auto pass = [&](RuleList&, const std::string&, GradingProgress*) { seen.push_back(counter->live); };
    graders.word = pass;
    graders.excel = pass;
    graders.powerPoint = pass;
    const GradingReport report = GradeAllSections(nullptr, graders);
    // Put back before the checks, so that later tests find the provider that was installed before.
    office::SetOleProvider(previous);
    EXPECT_TRUE(report.ok()) << report.Summary();
    // A 0 would mean that a pass ran without the hold, a 2 that holds were stacked.
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(counter->live, 0);
}
