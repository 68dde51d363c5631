/*
 * Gives the tests a running LibreOffice and short ways to read its objects. Suite setup writes the
 * fixtures, converts them and installs a session as the OLE provider; App and Open create their
 * objects while it is installed, so they belong between setup and teardown. Teardown puts the
 * previous provider back, ends the office and deletes the temp folder last.
 */
#include "impress_suite.h"

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "fixtures.h"
#include "platform/office/dispatch.h"
#include "platform/office/impress/powerpoint_model.h"
#include "platform/office/ole.h"
#include "platform/office/uno/office_process.h"
#include "platform/text/gbk.h"
#include "support/ms_office_fixtures.h"

using office::Variant;

std::unique_ptr<TempDir> ImpressTest::tmp_;
std::shared_ptr<office::uno::OfficeSession> ImpressTest::session_;
std::shared_ptr<office::OleProvider> ImpressTest::previous_;

namespace {

std::filesystem::path SourceDir() {
    const char* dir = std::getenv("EXAM_SOURCE_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path(EXAM_TEST_SOURCE_DIR);
}

const char* const kFixtures[] = {"transitions", "fonts", "paragraphs", "animations", "shapes"};

// Names other than the first four fall through to Shapes, so a new entry in kFixtures needs its
// own branch here.
std::string FixtureText(const std::string& name) {
    using namespace impress_fixtures;
    if (name == "transitions") return Transitions();
    if (name == "fonts") return Fonts();
    if (name == "paragraphs") return Paragraphs();
    if (name == "animations") return Animations();
    return Shapes();
}

// The process id keeps parallel runs apart; teardown kills whatever owns this name.
std::string PipeName() { return "exam-impress-test-" + std::to_string(getpid()); }

}  // namespace

void ImpressTest::SetUpTestSuite() {
    tmp_ = std::make_unique<TempDir>();
    std::string sources;
    for (const char* name : kFixtures) {
        const std::filesystem::path p = File(name, ".fodp");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // soffice reads it.
        std::ofstream(p, std::ios::binary) << FixtureText(name);
        sources += " " + p.string();
    }
    // One separate soffice run turns them all into .ppt, as a fixture maker
    // (or the examinee's own save) would.
    const std::string cmd = "timeout 180 soffice -env:UserInstallation=file://" +
                            (tmp_->path() / "convert-profile").string() +
                            " --headless --norestore --convert-to ppt --outdir " +
                            tmp_->path().string() + sources + " >" +
                            (tmp_->path() / "convert.log").string() + " 2>&1";
    // A failed assertion returns here with session_ still null, which is why teardown tests it
    // first.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

    office::impress::RegisterPowerPointModel();
    office::uno::OfficeConfig config;
    config.pipe = PipeName();
    // Not the convert-profile of the run above, so the two soffice instances share no lock or
    // settings.
    config.profile = tmp_->path() / "profile";
    config.timeoutSeconds = 60;
    config.display = office::uno::OfficeConfig::Display::Headless;
    config.fontAliases = SourceDir() / "data" / "fontconfig" / "65-exam-cjk-aliases.conf";
    session_ = std::make_shared<office::uno::OfficeSession>(config);
    previous_ = office::SetOleProvider(session_);
}

void ImpressTest::TearDownTestSuite() {
    // An exception from Quit must not keep the clean-up below from running.
    try {
        if (session_ && session_->running()) App().call("Quit");
    } catch (const std::exception&) {
    }
    office::SetOleProvider(previous_);
    session_.reset();
    // Whatever still serves this suite's pipe was started by it.
    for (pid_t pid : office::uno::PipeOwners(PipeName())) ::kill(pid, SIGKILL);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        // Reaps ended children of this process: 0 means some still run, a negative result normally
        // that none are left, and the loop gives up after 10 seconds.
        pid_t r = waitpid(-1, nullptr, WNOHANG);
        if (r < 0) break;
        if (r == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    tmp_.reset();
}

std::filesystem::path ImpressTest::File(const std::string& name, const std::string& ext) {
    return tmp_->path() / (name + ext);
}

Variant ImpressTest::App() { return office::CreateOleObject("powerpoint.application"); }

Variant ImpressTest::Open(const std::filesystem::path& file) {
    return App().get("Presentations").call("Open", {Variant::text(text::Utf8ToGbk(file.string()))});
}

std::filesystem::path ImpressTest::MsOfficeDir() { return MsOfficeFixturesDir(SourceDir()); }

Variant ImpressTest::Walk(const Variant& from, const std::string& path) {
    Variant cur = from;
    std::size_t p = 0;
    while (p < path.size()) {
        std::size_t end = path.find('.', p);
        if (end == std::string::npos) end = path.size();
        std::string step = path.substr(p, end - p);
        std::vector<Variant> args;
        const std::size_t open = step.find('(');
        if (open != std::string::npos) {
            // stoi stops at the closing parenthesis: "ActionSettings(1)" gives the index 1, and
            // the name is then cut to ActionSettings.
            args.push_back(Variant::int32(std::stoi(step.substr(open + 1))));
            step = step.substr(0, open);
        }
        cur = cur.get(step, args);
        p = end + 1;
    }
    return cur;
}

std::string ImpressTest::Read(const Variant& from, const std::string& path) {
    Variant v = Walk(from, path);
    // An empty name asks for the default value; the limit of 4 ends a chain of objects that never
    // reaches a plain value.
    for (int i = 0; i < 4 && v.isObject(); ++i) v = v.get("");
    return office::VarToStr(v);
}

Variant ImpressTest::Shape(const Variant& presentation, int slide, int shape) {
    return presentation.get("Slides")
        .get("Item", {Variant::int32(slide)})
        .get("Shapes")
        .get("Item", {Variant::int32(shape)});
}
