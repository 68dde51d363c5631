/*
 * Runs one headless LibreOffice for a whole test suite and gives tests short helpers to reach into
 * its workbooks. Set-up writes the fixtures, converts them in a single run, then installs a
 * session as the OLE provider, so App, Open and CloseAll depend on set-up having finished. Read
 * and Kind both go through Walk, which turns a dotted path into a chain of property gets.
 * Tear-down asks the office to quit while the provider is still installed, and removes the temp
 * folder last.
 */
#include "calc_suite.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "calc_fixtures.h"
#include "platform/office/calc/excel_model.h"
#include "platform/office/dispatch.h"
#include "platform/office/uno/office_process.h"
#include "platform/office/uno/office_profile.h"
#include "platform/text/gbk.h"
#include "support/ms_office_fixtures.h"

using office::Variant;

std::unique_ptr<TempDir> CalcTest::tmp_;
std::shared_ptr<office::uno::OfficeSession> CalcTest::session_;
std::shared_ptr<office::OleProvider> CalcTest::previous_;

namespace {

std::filesystem::path SourceDir() {
    const char* dir = std::getenv("EXAM_SOURCE_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path(EXAM_TEST_SOURCE_DIR);
}

std::filesystem::path Aliases() {
    return SourceDir() / "data" / "fontconfig" / "65-exam-cjk-aliases.conf";
}

// The process id keeps test processes that run at the same time on separate pipes, and repeated
// calls agree, so tear-down looks for the same pipe that set-up configured.
std::string PipeName() { return "exam-calc-test-" + std::to_string(getpid()); }

}  // namespace

void CalcTest::SetUpTestSuite() {
    tmp_ = std::make_unique<TempDir>();
    const std::pair<const char*, std::string> fixtures[] = {{"cells", calc_fixtures::Cells()},
                                                            {"formats", calc_fixtures::Formats()},
                                                            {"charts", calc_fixtures::Charts()}};
    std::string sources;
    for (const auto& [name, text] : fixtures) {
        const std::filesystem::path p = tmp_->path() / (std::string(name) + ".fods");
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before soffice reads it.
        std::ofstream(p, std::ios::binary) << text;
        sources += " " + p.string();
    }
    // One separate soffice run turns them all into .xls, as a fixture maker
    // (or the examinee's own save) would.
    const std::filesystem::path profile = tmp_->path() / "convert-profile";
    const std::filesystem::path fonts = office::uno::WriteFontConfig(profile, Aliases());
    const std::string cmd =
        "FONTCONFIG_FILE=" + fonts.string() + " timeout 180 soffice -env:UserInstallation=file://" +
        profile.string() + " --headless --norestore --convert-to xls --outdir " +
        tmp_->path().string() + sources + " >" + (tmp_->path() / "convert.log").string() + " 2>&1";
    // A run cut off by timeout also exits non-zero and stops set-up here, before session_ is
    // created.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

    office::calc::RegisterExcelModel();
    office::uno::OfficeConfig config;
    config.pipe = PipeName();
    config.profile = tmp_->path() / "profile";
    config.timeoutSeconds = 60;
    config.display = office::uno::OfficeConfig::Display::Headless;
    config.fontAliases = Aliases();
    session_ = std::make_shared<office::uno::OfficeSession>(config);
    previous_ = office::SetOleProvider(session_);
}

void CalcTest::TearDownTestSuite() {
    try {
        // session_ is still null when the conversion failed.
        if (session_ && session_->running()) App().call("Quit");
    } catch (const std::exception&) {
    }
    office::SetOleProvider(previous_);
    session_.reset();
    // Whatever still serves this suite's pipe was started by it.
    for (pid_t pid : office::uno::PipeOwners(PipeName())) ::kill(pid, SIGKILL);
    // A killed office leaves its pipe's socket file behind.
    std::error_code ec;
    std::filesystem::remove("/tmp/OSL_PIPE_" + std::to_string(getuid()) + "_" + PipeName(), ec);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Reaps the children of this process for up to ten seconds: a positive result goes straight on
    // to the next child, 0 means some are still running, and a negative one ends the wait,
    // normally because none are left.
    while (std::chrono::steady_clock::now() < until) {
        pid_t r = waitpid(-1, nullptr, WNOHANG);
        if (r < 0) break;
        if (r == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    tmp_.reset();
}

std::filesystem::path CalcTest::Xls(const std::string& name) {
    return tmp_->path() / (name + ".xls");
}

std::filesystem::path CalcTest::Copy(const std::filesystem::path& from, const std::string& name) {
    const std::filesystem::path to = tmp_->path() / name;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    return to;
}

Variant CalcTest::App() { return office::CreateOleObject("excel.application"); }

Variant CalcTest::Open(const std::filesystem::path& file) {
    return App().get("Workbooks").call("Open", {Variant::text(text::Utf8ToGbk(file.string()))});
}

void CalcTest::CloseAll() { App().get("Workbooks").call("Close", {Variant::boolean(false)}); }

std::filesystem::path CalcTest::MsOfficeDir() { return MsOfficeFixturesDir(SourceDir()); }

Variant CalcTest::Walk(const Variant& from, const std::string& path) {
    Variant cur = from;
    std::size_t p = 0;
    while (p < path.size()) {
        // A dot inside parentheses belongs to the argument.
        std::size_t end = p;
        int depth = 0;
        // "Range(A1.B2).Text" therefore splits into "Range(A1.B2)" and "Text", not at the first
        // dot.
        while (end < path.size() && (depth > 0 || path[end] != '.')) {
            if (path[end] == '(') ++depth;
            if (path[end] == ')') --depth;
            ++end;
        }
        std::string step = path.substr(p, end - p);
        std::vector<Variant> args;
        const std::size_t open = step.find('(');
        if (open != std::string::npos) {
            // The 2 drops both parentheses: "Borders(8)" has size 10 and open 7, which leaves one
            // character, "8".
            const std::string arg = step.substr(open + 1, step.size() - open - 2);
            step = step.substr(0, open);
            // An empty argument has to be ruled out first, because find_first_not_of finds nothing
            // in it either and std::stoi would throw.
            const bool number =
                !arg.empty() && arg.find_first_not_of("-0123456789") == std::string::npos;
            Variant a =
                number ? Variant::int32(std::stoi(arg)) : Variant::text(text::Utf8ToGbk(arg));
            args.push_back(a);
            if (step == "Range") args.push_back(a);
        }
        cur = cur.get(step, args);
        p = end + 1;
    }
    return cur;
}

std::string CalcTest::Read(const Variant& from, const std::string& path) {
    Variant v = Walk(from, path);
    // A default value may itself be an object, so this unwraps again, but at most four times so
    // that a chain of objects cannot loop forever.
    for (int i = 0; i < 4 && v.isObject(); ++i) v = v.get("");
    return text::GbkToUtf8(office::VarToStr(v));
}

std::string CalcTest::Kind(const Variant& from, const std::string& path) {
    // Unlike Read, this does not unwrap an object, so the kind is that of the value exactly where
    // the path ends.
    return Walk(from, path).kindName();
}
