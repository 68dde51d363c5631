#include "grading/grading_pass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/text/gbk.h"

namespace {

using Log = std::vector<std::string>;

// Records every progress call of a pass.
class RecordingProgress : public GradingProgress {
public:
    explicit RecordingProgress(Log& log) : log_(log) {}
    void StepProgress(const std::string& text, int step) override {
        // The pass hands over GBK text; it is logged as UTF-8 so that the expected entries can be
        // plain literals.
        log_.push_back("step " + text::GbkToUtf8(text) + " " + std::to_string(step));
    }

private:
    // Borrowed from the fixture and shared with the grader. With a log of its own, the order
    // between steps and grading could not be checked.
    Log& log_;
};

// A grader whose reads are made up from the rule:
//   type 1 reads "v:" + Target;
//   type 2 writes a partial Actual, then fails like an unreachable property;
//   type 3 fails like a read from an office that has ended;
//   any other type reads nothing.
// The verdict is the exact comparison of Expected with Actual (-1 or 0).
class TestGrader : public RuleGrader {
public:
    // Both failures are thrown after the call has been logged, so the log shows the attempt as
    // well as what followed it.
    struct Options {
        bool failOpen = false;
        bool failQuit = false;
    };

    TestGrader(Log& log, Options options) : log_(log), options_(options) {
        // Together with "release", this shows that the pass destroys its grader even when an
        // exception ends it.
        log_.push_back("create");
    }
    ~TestGrader() override { log_.push_back("release"); }

    void SetFileName(const std::string& path) override {
        log_.push_back("open " + path);
        if (options_.failOpen) throw FileError("cannot open " + path);
    }
    void GradeRule(TGradeInfo& info) override {
        log_.push_back("grade " + info.Target);
        if (info.RuleType == 1) info.Actual = "v:" + info.Target;
        if (info.RuleType == 2) {
            // Both values are set before the throw to show that the pass drops them: neither
            // "half-read" nor 77 may turn up in the rewritten line.
            info.Actual = "half-read";
            info.Result = 77;
            throw AutomationError("no such member");
        }
        if (info.RuleType == 3) throw OfficeEndedError("LibreOffice ended during the read");
        // For "1,a,v:a,...", Actual becomes "v:a", equals Expected and gives -1; with Expected "x"
        // it gives 0. A type 9 rule is compared using the Actual its line brought along.
        info.Result = info.Expected == info.Actual ? -1 : 0;
    }
    void Quit() override {
        log_.push_back("quit");
        if (options_.failQuit) throw AutomationError("the application does not answer");
    }

private:
    Log& log_;
    Options options_;
};

class GradingPassTest : public testing::Test {
protected:
    // The lambdas capture the fixture, so the returned pass must not outlive the test. The options
    // are copied into the factory.
    GradingPass Pass(GradingSection section, TestGrader::Options options = {}) {
        return GradingPass(
            std::move(section),
            [this, options] { return std::make_unique<TestGrader>(log, options); },
            [this](std::chrono::milliseconds ms) {
                // Logs the wait instead of sleeping, which keeps the tests fast and makes the
                // length checkable.
                log.push_back("pause " + std::to_string(ms.count()));
            });
    }

    Log log;
    RecordingProgress progress{log};
};

TEST_F(GradingPassTest, RewritesEveryLineInPlaceAndStepsByPoints) {
    // The fields are type, target, expected, a text, points, actual and result, each followed by
    // the separator. Text after the seventh separator, here "tail", is lost on rewriting, while
    // the blanks around the target "c" are kept.
    RuleList rules = {"1,a,v:a,d1,20,old,0,", "1,b,x,d2,5,,-1,", "9, c ,same,d3,30,same,0,tail"};
    Pass(GradingSection::Word()).GradeRules(rules, "/work/wordst.doc", &progress);

    EXPECT_EQ(rules, (RuleList{"1,a,v:a,d1,20,v:a,-1,", "1,b,x,d2,5,v:b,0,",
                               "9, c ,same,d3,30,same,-1,"}));
    const std::string line = "step 正在对\u3000Word操作题\u3000评分！ ";
    // The opening step comes before the grader exists. After that, each line steps by its own
    // points once it has been graded, and the grader quits before it is released.
    EXPECT_EQ(log, (Log{"step 准备对\u3000Word操作题\u3000评分！ 0", "create",
                        "open /work/wordst.doc", "grade a", line + "20", "grade b", line + "5",
                        "grade  c ", line + "30", "quit", "release"}));
}

TEST_F(GradingPassTest, FailedReadKeepsTheLinesActualAndResultAndGoesOn) {
    // The two failing lines carry different old values, "before" with 0 and an empty text with -1,
    // so resetting the fields to fixed defaults would be noticed. The third line shows that the
    // pass goes on.
    RuleList rules = {"2,gone,x,d,10,before,0,", "2,gone,x,d,10,,-1,", "1,a,v:a,d,5,,0,"};
    Pass(GradingSection::Word()).GradeRules(rules, "doc", &progress);

    EXPECT_EQ(rules,
              (RuleList{"2,gone,x,d,10,before,0,", "2,gone,x,d,10,,-1,", "1,a,v:a,d,5,v:a,-1,"}));
    // The failed lines still count on the bar.
    EXPECT_EQ(std::count(log.begin(), log.end(), "step 正在对\u3000Word操作题\u3000评分！ 10"), 2);
}

struct StoppingCase {
    const char* name;
    GradingSection section;
    RuleList rules;  // the third line does not parse
    // The list after the exception: the two lines before the bad one are already rewritten, the
    // others are untouched.
    RuleList graded;
};

// Test names and failure messages show the case name, not its bytes.
void PrintTo(const StoppingCase& c, std::ostream* os) { *os << c.name; }

class ParseFailureTest : public GradingPassTest,
                         public testing::WithParamInterface<StoppingCase> {};

TEST_P(ParseFailureTest, StopsAtTheLineRunsTheEndStepAndReachesTheCaller) {
    RuleList rules = GetParam().rules;
    EXPECT_THROW(Pass(GetParam().section).GradeRules(rules, "path", &progress), ConversionError);
    EXPECT_EQ(rules, GetParam().graded);
    // Guards the index below, since size() - 2 would wrap around on a shorter log.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "quit");
    EXPECT_EQ(log.back(), "release");
    // The line for z is valid, so its absence proves that the pass stopped at the bad line and did
    // not just skip it.
    EXPECT_EQ(std::count(log.begin(), log.end(), "grade z"), 0) << "graded past the bad line";
}

// Each section gets another kind of bad line: an empty one, points with a trailing blank ("1 "),
// and commas where Excel lines need tildes.
INSTANTIATE_TEST_SUITE_P(
    Sections, ParseFailureTest,
    testing::Values(
        StoppingCase{"Windows",
                     GradingSection::Windows(),
                     {"1,a,x,d,1,,0,", "1,b,x,d,1,,0,", "", "1,z,x,d,1,,0,"},
                     {"1,a,x,d,1,v:a,0,", "1,b,x,d,1,v:b,0,", "", "1,z,x,d,1,,0,"}},
        StoppingCase{"Word",
                     GradingSection::Word(),
                     {"1,a,x,d,1,,0,", "1,b,x,d,1,,0,", "1,c,x,d,1 ,,0,", "1,z,x,d,1,,0,"},
                     {"1,a,x,d,1,v:a,0,", "1,b,x,d,1,v:b,0,", "1,c,x,d,1 ,,0,", "1,z,x,d,1,,0,"}},
        StoppingCase{"Excel",
                     GradingSection::Excel(),
                     {"1~a~x~d~1~~0~", "1~b~x~d~1~~0~", "1,c,x,d,1,,0,", "1~z~x~d~1~~0~"},
                     {"1~a~x~d~1~v:a~0~", "1~b~x~d~1~v:b~0~", "1,c,x,d,1,,0,", "1~z~x~d~1~~0~"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GradingPassTest, BlankLastLineOfTheMemoStopsThePass) {
    // The second line break ends an empty second line and does not start a third. Joining puts a
    // break after each line, so the text survives the round trip.
    RuleList rules = SplitRuleList("1,a,x,d,1,,0,\r\n\r\n");
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_THROW(Pass(GradingSection::Word()).GradeRules(rules, "p", nullptr), ConversionError);
    EXPECT_EQ(JoinRuleList(rules), "1,a,x,d,1,v:a,0,\r\n\r\n");
}

TEST_F(GradingPassTest, PowerPointSwallowsAParseFailureAndStillQuits) {
    // The second line has only four fields. Swallowing the error still ends the pass, so the valid
    // third line stays ungraded.
    RuleList rules = {"1,a,v:a,d,20,,0,", "1,b,x,d", "1,z,x,d,1,,0,"};
    EXPECT_NO_THROW(Pass(GradingSection::PowerPoint()).GradeRules(rules, "p.ppt", &progress));
    EXPECT_EQ(rules, (RuleList{"1,a,v:a,d,20,v:a,-1,", "1,b,x,d", "1,z,x,d,1,,0,"}));
    EXPECT_EQ(log.back(), "release");
    EXPECT_EQ(log[log.size() - 2], "quit");
}

TEST_F(GradingPassTest, PowerPointSwallowsOpenAndQuitFailures) {
    RuleList rules = {"1,a,x,d,20,,0,"};
    EXPECT_NO_THROW(Pass(GradingSection::PowerPoint(), {.failOpen = true, .failQuit = true})
                        .GradeRules(rules, "p.ppt", &progress));
    EXPECT_EQ(rules, RuleList{"1,a,x,d,20,,0,"});
    // Quit is tried even though the open failed, and no line is stepped.
    EXPECT_EQ(log, (Log{"step 准备对\u3000PowerPoint操作题\u3000评分！ 0", "create", "open p.ppt",
                        "quit", "release"}));
}

TEST_F(GradingPassTest, OpenFailureEndsThePassBeforeTheFirstLine) {
    RuleList rules = {"1,a,x,d,20,,0,"};
    EXPECT_THROW(Pass(GradingSection::Word(), {.failOpen = true}).GradeRules(rules, "w", &progress),
                 FileError);
    EXPECT_EQ(rules, RuleList{"1,a,x,d,20,,0,"});
    EXPECT_EQ(log, (Log{"step 准备对\u3000Word操作题\u3000评分！ 0", "create", "open w", "quit",
                        "release"}));
}

TEST_F(GradingPassTest, QuitFailureReachesTheCallerUnlessAnEarlierErrorDid) {
    // Here the parse error comes first and quitting fails afterwards; the caller gets the parse
    // error.
    RuleList good = {"1,a,x,d,20,,0,"};
    EXPECT_THROW(Pass(GradingSection::Excel(), {.failQuit = true}).GradeRules(good, "x", &progress),
                 ConversionError)
        << "comma line under the tilde separator";
    log.clear();
    good = {"1~a~x~d~20~~0~"};
    EXPECT_THROW(Pass(GradingSection::Excel(), {.failQuit = true}).GradeRules(good, "x", &progress),
                 AutomationError);
    // The line was graded before quitting failed, and its result is kept.
    EXPECT_EQ(good, RuleList{"1~a~x~d~20~v:a~0~"});
    EXPECT_EQ(log.back(), "release");
}

TEST_F(GradingPassTest, WithoutProgressNothingStepsAndTheDocumentStaysOpen) {
    RuleList rules = {"1,a,x,d,20,,0,", "1,b,x,d,5,,0,"};
    Pass(GradingSection::Word()).GradeRules(rules, "w", nullptr);
    // Without a progress display there is no "quit", but the grader itself is still released.
    EXPECT_EQ(log, (Log{"create", "open w", "grade a", "grade b", "release"}));
}

// An ended office is no failed read of one line: the pass ends there, with
// or without a progress display, and the error reaches the caller.
TEST_F(GradingPassTest, AnEndedOfficeEndsThePassAndReachesTheCaller) {
    // The casts give both elements one type, without which the braced list has no deducible
    // element type.
    for (GradingProgress* shown : {static_cast<GradingProgress*>(&progress),
                                   static_cast<GradingProgress*>(nullptr)}) {
        log.clear();
        RuleList rules = {"1,a,v:a,d,20,,0,", "3,dead,x,d,5,kept,-1,", "1,b,v:b,d,5,,0,"};
        EXPECT_THROW(Pass(GradingSection::Word()).GradeRules(rules, "w", shown), OfficeEndedError);
        // As with a failed read, the line keeps "kept" and -1, but here the next line is not
        // graded.
        EXPECT_EQ(rules, (RuleList{"1,a,v:a,d,20,v:a,-1,", "3,dead,x,d,5,kept,-1,",
                                   "1,b,v:b,d,5,,0,"}));
        EXPECT_EQ(std::count(log.begin(), log.end(), "grade b"), 0);
        EXPECT_EQ(std::count(log.begin(), log.end(), "quit"), shown ? 1 : 0);
        EXPECT_EQ(log.back(), "release");
    }
}

TEST_F(GradingPassTest, EmptyListStillOpensAndClosesTheDocument) {
    RuleList rules;
    Pass(GradingSection::Excel()).GradeRules(rules, "x.xls", &progress);
    EXPECT_TRUE(rules.empty());
    EXPECT_EQ(log, (Log{"step 准备对\u3000Excel操作题\u3000评分！ 0", "create", "open x.xls",
                        "quit", "release"}));
}

TEST_F(GradingPassTest, WindowsStepsByOneAndPausesAfterEveryLine) {
    RuleList rules = {"1,a,x,d,20,,0,", "1,b,x,d,5,,0,"};
    Pass(GradingSection::Windows()).GradeRules(rules, "/home/u/12345678901", &progress);
    const std::string step = "step 正在对\u3000Windows操作题\u3000评分！ 1";
    // The points 20 and 5 are ignored, there is no opening step, and each pause follows the step
    // of its line.
    EXPECT_EQ(log, (Log{"create", "open /home/u/12345678901", "grade a", step, "pause 100",
                        "grade b", step, "pause 100", "quit", "release"}));
}

TEST_F(GradingPassTest, WindowsPausesAlsoWithoutProgress) {
    RuleList rules = {"1,a,x,d,20,,0,", "1,b,x,d,5,,0,"};
    Pass(GradingSection::Windows()).GradeRules(rules, "w", nullptr);
    EXPECT_EQ(log,
              (Log{"create", "open w", "grade a", "pause 100", "grade b", "pause 100", "release"}));
}

TEST_F(GradingPassTest, ExcelLinesUseTheTildeBothWays) {
    const std::string sum = text::Utf8ToGbk("求和");
    // The commas in "A1,B2" are plain data here. Splitting or writing with a comma would tear the
    // fields apart.
    RuleList rules = {"1~A1,B2~v:A1,B2~" + sum + "~15~~0~"};
    Pass(GradingSection::Excel()).GradeRules(rules, "x.xls", nullptr);
    EXPECT_EQ(rules, RuleList{"1~A1,B2~v:A1,B2~" + sum + "~15~v:A1,B2~-1~"});
}

TEST(GradingPassWithoutGrader, FailsClearly) {
    RuleList rules = {"1,a,x,d,20,,0,"};
    // The factory returns null; the pass must report that before it touches a line.
    GradingPass pass(GradingSection::Word(), [] { return std::unique_ptr<RuleGrader>(); });
    EXPECT_THROW(pass.GradeRules(rules, "w", nullptr), ExamError);
    EXPECT_EQ(rules, RuleList{"1,a,x,d,20,,0,"});
}

}  // namespace

// The office graders' verdict: a failed read keeps the line, an ended office
// is raised.
TEST(GradeByReadingTest, AnEndedOfficeIsRaisedAnyOtherFailureKeepsTheLine) {
    // One record goes through all three calls, so each check also shows that the call before it
    // left nothing behind.
    TGradeInfo info = StrToGradeInfo("11,t,x,d,5,before,-1,", ',');
    GradeByReading(info, []() -> std::string { throw AutomationError("no such member"); });
    EXPECT_EQ(info.Actual, "before");
    EXPECT_EQ(info.Result, -1);
    EXPECT_THROW(GradeByReading(info, []() -> std::string { throw OfficeEndedError("ended"); }),
                 OfficeEndedError);
    EXPECT_EQ(info.Actual, "before");
    GradeByReading(info, [] { return std::string("x"); });
    EXPECT_EQ(info.Actual, "x");
    EXPECT_EQ(info.Result, kPassed);
}
