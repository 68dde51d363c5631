// The Word grading pass through the exam's own LibreOffice session, when the
// office process dies in the middle of the pass: the pass must end with an
// error soon (not hang on a dead pipe, nor wait for the timeout on every
// line), the lines read before keep their grades, and the next pass starts a
// fresh office.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/settings.h"
#include "grading/grade_info.h"
#include "grading/office_setup.h"
#include "grading/word_grade.h"
#include "platform/errors.h"
#include "platform/office/ole.h"
#include "platform/office/uno/office_process.h"
#include "platform/office/uno/office_session.h"
#include "platform/text/gbk.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLines = 30;
constexpr int kTimeoutSeconds = 5;

// A document of kLines paragraphs "Line1" ... , written as Flat ODF text and
// turned into .doc by a separate soffice of its own profile.
std::filesystem::path MakeDocument(const TempDir& dir) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\" "
        "office:mimetype=\"application/vnd.oasis.opendocument.text\">"
        "<office:body><office:text>";
    for (int i = 1; i <= kLines; ++i) xml += "<text:p>Line" + std::to_string(i) + "</text:p>";
    xml += "</office:text></office:body></office:document>\n";
    const std::filesystem::path source = dir / "killed.fodt";
    std::ofstream(source, std::ios::binary) << xml;
    const std::string cmd = "timeout 120 soffice -env:UserInstallation=file://" +
                            (dir / "convert-profile").string() +
                            " --headless --norestore --convert-to doc --outdir " +
                            dir.path().string() + " " + source.string() + " >" +
                            (dir / "convert.log").string() + " 2>&1";
    if (std::system(cmd.c_str()) != 0) return {};
    return dir / "killed.doc";
}

// Rule lines reading the alignment of every paragraph (left: "0"), each
// worth 10 and arriving with Actual "old" and Result 0.
RuleList Rules() {
    RuleList rules;
    for (int i = 1; i <= kLines; ++i)
        rules.push_back("53,Line" + std::to_string(i) + ",0,alignment,10,old,0,");
    return rules;
}

// Counts the line steps and kills the office after `killAfter` of them, as
// the process dying under the grader would.
struct KillingProgress : GradingProgress {
    KillingProgress(office::uno::OfficeSession& s, int after) : session(s), killAfter(after) {}
    void StepProgress(const std::string&, int step) override {
        if (step == 0) return;  // the first text, before any line
        if (++lines != killAfter) return;
        killed = session.officePid();
        if (killed > 0) ::kill(killed, SIGKILL);
        killedAt = Clock::now();
    }
    office::uno::OfficeSession& session;
    int killAfter;
    int lines = 0;
    pid_t killed = 0;
    std::optional<Clock::time_point> killedAt;
};

bool Alive(pid_t pid) { return pid > 0 && ::kill(pid, 0) == 0; }

class WordOfficePass : public ::testing::Test {
protected:
    void TearDown() override {
        office::SetOleProvider(nullptr);
        session_.reset();
        for (pid_t pid : office::uno::PipeOwners(pipe_)) ::kill(pid, SIGKILL);
    }

    office::uno::OfficeSession& Install() {
        Settings settings = Settings::defaults();
        pipe_ = "exam-word-pass-test-" + std::to_string(::getpid());
        settings.OfficePipe = pipe_;
        settings.OfficeProfile = dir_ / "profile";
        settings.OfficeTimeoutSeconds = kTimeoutSeconds;
        session_ = InstallOfficeSession(settings, "ticket");
        return *session_;
    }

    TempDir dir_;
    std::string pipe_;
    std::shared_ptr<office::uno::OfficeSession> session_;
};

TEST_F(WordOfficePass, KilledOfficeEndsThePassAndTheNextPassStartsAFreshOne) {
    const std::filesystem::path doc = MakeDocument(dir_);
    ASSERT_FALSE(doc.empty()) << "soffice could not convert the document";
    office::uno::OfficeSession& session = Install();
    const std::string path = text::Utf8ToGbk(doc.string());
    const auto noPause = [](std::chrono::milliseconds) {};

    RuleList rules = Rules();
    KillingProgress progress(session, 3);
    std::string error;
    bool otherError = false;
    try {
        TWordGrade::GradeRules(rules, path, &progress, noPause);
    } catch (const AutomationError& e) {
        error = e.what();
    } catch (const std::exception& e) {
        otherError = true;
        ADD_FAILURE() << "not an AutomationError: " << e.what();
    }
    const Clock::time_point ended = Clock::now();

    ASSERT_GT(progress.killed, 0) << "no office process to kill";
    ASSERT_TRUE(progress.killedAt.has_value());
    RecordProperty("error", error);
    RecordProperty("msAfterKill",
                   static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        ended - *progress.killedAt)
                                        .count()));
    EXPECT_FALSE(otherError);
    EXPECT_FALSE(error.empty()) << "the pass ended without an error after its office died";
    // Not the timeout again for every line left: the dead office is seen as
    // dead at once.
    EXPECT_LT(ended - *progress.killedAt, std::chrono::seconds(kTimeoutSeconds))
        << "the pass went on for "
        << std::chrono::duration_cast<std::chrono::milliseconds>(ended - *progress.killedAt).count()
        << " ms after the kill";

    // Every line is still there, in its place; those read before the kill are
    // graded, the others keep what they came with.
    ASSERT_EQ(rules.size(), static_cast<size_t>(kLines));
    for (int i = 0; i < kLines; ++i) {
        const TGradeInfo info = StrToGradeInfo(rules[i]);
        SCOPED_TRACE(rules[i]);
        EXPECT_EQ(info.Target, "Line" + std::to_string(i + 1));
        if (i < 3) {
            EXPECT_EQ(info.Actual, "0");
            EXPECT_EQ(info.Result, kPassed);
        } else {
            EXPECT_EQ(info.Actual, "old");
            EXPECT_EQ(info.Result, 0);
        }
    }

    const auto until = Clock::now() + std::chrono::seconds(10);
    while (Alive(progress.killed) && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));

    // The next pass starts a fresh office and grades every line.
    RuleList again = Rules();
    // The office serving the second pass, seen after its first line.
    struct Watching : GradingProgress {
        explicit Watching(office::uno::OfficeSession& s) : session(s) {}
        void StepProgress(const std::string&, int step) override {
            if (step != 0 && serving == 0) serving = session.officePid();
        }
        office::uno::OfficeSession& session;
        pid_t serving = 0;
    } watching(session);
    TWordGrade::GradeRules(again, path, &watching, noPause);
    for (const std::string& line : again) {
        const TGradeInfo info = StrToGradeInfo(line);
        EXPECT_EQ(info.Actual, "0") << line;
        EXPECT_EQ(info.Result, kPassed) << line;
    }
    EXPECT_GT(watching.serving, 0);
    EXPECT_NE(watching.serving, progress.killed);
    EXPECT_FALSE(Alive(progress.killed));
}

}  // namespace
