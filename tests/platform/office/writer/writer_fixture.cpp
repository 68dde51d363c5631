/*
 * Prepares real .doc files and one shared office for the Writer tests, and holds the helpers that
 * read values from them. The first Get writes the sources to a temp folder, has a separate soffice
 * convert them, and registers a session as the OLE provider; the Word object itself is created
 * when first asked for. Documents then come from word() through openFile, and Found, Path and Show
 * turn them into comparable text. At the end of the program the test environment deletes the
 * session, which quits the office and collects its processes.
 */
#include "writer_fixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "docx_package.h"
#include "platform/errors.h"
#include "platform/office/ole.h"
#include "platform/office/uno/office_process.h"
#include "platform/office/uno/office_session.h"
#include "platform/office/writer/word_object_model.h"
#include "platform/text/gbk.h"
#include "support/temp_dir.h"

namespace writer_test {

namespace {

std::filesystem::path SourceDir() {
    // The environment variable wins over the path compiled in, so a moved source tree can still be
    // used.
    const char* dir = std::getenv("EXAM_SOURCE_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path(EXAM_TEST_SOURCE_DIR);
}

// Returns a reference to the pointer so that Get can fill it and End can clear it.
WriterSession*& Instance() {
    static WriterSession* session = nullptr;
    return session;
}

// Ends the shared session when the test program ends.
class SessionEnvironment : public ::testing::Environment {
public:
    void TearDown() override { WriterSession::End(); }
};

// Initialised before main, so the environment is registered before the tests run; googletest owns
// and deletes the object.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new SessionEnvironment);

}  // namespace

struct WriterSession::Impl {
    // Declared first and so destroyed last, after the members that use files in it.
    TempDir dir;
    std::string pipe;
    std::shared_ptr<office::uno::OfficeSession> session;
    Variant word;
};

WriterSession::WriterSession() : impl_(std::make_unique<Impl>()) {
    const std::filesystem::path& dir = impl_->dir.path();
    std::string inputs;
    for (const FlatText& t : FixtureTexts()) {
        const std::filesystem::path file = dir / (t.name + ".fodt");
        std::ofstream(file, std::ios::binary) << t.xml;
        inputs += " " + file.string();
    }
    WritePageNumberDocx(dir / "pagenumbers.docx");
    WriteBodyFrameDocx(dir / "bodyframe.docx");
    inputs += " " + (dir / "pagenumbers.docx").string() + " " + (dir / "bodyframe.docx").string();
    // One separate soffice of its own profile turns every fixture into .doc.
    const std::string cmd = "timeout 180 soffice -env:UserInstallation=file://" +
                            (dir / "convert-profile").string() +
                            " --headless --norestore --convert-to doc --outdir " + dir.string() +
                            inputs + " >" + (dir / "convert.log").string() + " 2>&1";
    // Also taken when `timeout` stops a conversion that hangs for 180 seconds; the constructor
    // then throws and no instance is stored.
    if (std::system(cmd.c_str()) != 0)
        throw std::runtime_error("converting the fixtures failed: " + cmd);

    office::uno::OfficeConfig config;
    // The process id keeps parallel runs apart and lets the destructor find the owners of exactly
    // this pipe.
    impl_->pipe = "exam-writer-test-" + std::to_string(getpid());
    config.pipe = impl_->pipe;
    config.profile = dir / "profile";
    config.timeoutSeconds = 60;
    config.display = office::uno::OfficeConfig::Display::Headless;
    config.fontAliases = SourceDir() / "data" / "fontconfig" / "65-exam-cjk-aliases.conf";
    office::writer::InstallWordObjectModel();
    impl_->session = std::make_shared<office::uno::OfficeSession>(config);
    office::SetOleProvider(impl_->session);
}

WriterSession::~WriterSession() {
    try {
        if (impl_->word.isObject()) impl_->word.call("Quit");
    } catch (const std::exception&) {
        // The office is gone already; what is left is ended below.
    }
    // Released before the provider and the session that served it.
    impl_->word = Variant();
    office::SetOleProvider(nullptr);
    impl_->session.reset();
    for (pid_t pid : office::uno::PipeOwners(impl_->pipe)) ::kill(pid, SIGKILL);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        // Takes any ended child: a positive result loops at once for the next, 0 means some still
        // run, and a negative one normally means none are left. The deadline limits the wait to
        // ten seconds.
        const pid_t r = waitpid(-1, nullptr, WNOHANG);
        if (r < 0) break;
        if (r == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

WriterSession& WriterSession::Get() {
    if (!Instance()) Instance() = new WriterSession();
    return *Instance();
}

void WriterSession::End() {
    delete Instance();
    Instance() = nullptr;
}

Variant WriterSession::word() {
    if (!impl_->word.isObject()) impl_->word = office::CreateOleObject("word.application");
    return impl_->word;
}

std::filesystem::path WriterSession::fixturePath(const std::string& name) const {
    return impl_->dir.path() / (name + ".doc");
}

const std::filesystem::path& WriterSession::folder() const { return impl_->dir.path(); }

Variant WriterSession::open(const std::string& fixture) { return openFile(fixturePath(fixture)); }

Variant WriterSession::openFile(const std::filesystem::path& path) {
    const Variant t = Variant::boolean(true);
    const Variant f = Variant::boolean(false);
    const Variant none = Variant::text("");
    return word()
        .get("Documents")
        .call("Open", {Variant::text(text::Utf8ToGbk(path.string())), t, f, t, none, none, t, none,
                       none, Variant::int32(0), t, t});
}

Variant Path(const Variant& from, const std::string& path) {
    Variant v = from;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '.')) {
        const size_t open = part.find('(');
        if (open == std::string::npos) {
            v = v.get(part);
            continue;
        }
        const std::string name = part.substr(0, open);
        // For "Item(2)" the bracket is at 4 and the size is 7, so this takes 7 - 4 - 2 = 1
        // character from position 5, "2".
        const std::string arg = part.substr(open + 1, part.size() - open - 2);
        v = v.call(name, {Variant::int32(std::stoi(arg))});
    }
    return v;
}

std::string Show(const Variant& v) {
    switch (v.kind()) {
        case Variant::Kind::Empty:
            return "Empty";
        case Variant::Kind::Null:
            return "Null";
        case Variant::Kind::Object:
            return v.isObject() ? "Object" : "Nothing";
        case Variant::Kind::Single: {
            char buffer[32];
            // Seven significant digits suit a single-precision value and drop trailing zeros: 10.5
            // stays "10.5".
            std::snprintf(buffer, sizeof buffer, "%.7g", v.asDouble());
            return std::string("Single ") + buffer;
        }
        case Variant::Kind::Text:
            return "String " + text::GbkToUtf8(v.asText());
        default:
            return v.kindName() + " " + office::VarToStr(v);
    }
}

Variant Found(const Variant& document, const std::string& utf8Text) {
    const Variant range = document.get("Content");
    const Variant find = range.get("Find");
    const Variant f = Variant::boolean(false);
    // A successful Execute moves `range` onto the hit, which is why the range is returned and not
    // the Find object.
    find.call("Execute",
              {Variant::text(text::Utf8ToGbk(utf8Text)), f, f, f, f, f, Variant::boolean(true),
               Variant::int32(0), f, Variant::text(""), Variant::int32(0)});
    // Not fatal: the test is marked failed, but the range is still returned and read.
    EXPECT_TRUE(find.get("Found").asBool()) << utf8Text << " not found";
    return range;
}

}  // namespace writer_test
