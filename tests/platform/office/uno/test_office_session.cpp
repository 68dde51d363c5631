#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "office_fixture.h"
#include "platform/office/ole.h"
#include "platform/office/uno/office_process.h"
#include "platform/office/uno/office_session.h"
#include "platform/text/gbk.h"

using office::Variant;
using office::VarToStr;
using office::uno::OfficeApp;
using office::uno::OfficeSession;

namespace {

const char* kFlatText =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
    xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
    office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:body><office:text><text:p>考生的文档</text:p></office:text></office:body>
</office:document>
)";

const char* kFlatSheet =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
    xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
    xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
    office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
 <office:body><office:spreadsheet><table:table table:name="Sheet1"><table:table-row>
  <table:table-cell office:value-type="string"><text:p>A1</text:p></table:table-cell>
 </table:table-row></table:table></office:spreadsheet></office:body>
</office:document>
)";

Variant Text(const std::filesystem::path& p) { return Variant::text(text::Utf8ToGbk(p.string())); }

std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const AutomationError& e) {
        return e.what();
    }
    return "no AutomationError";
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

class SessionTest : public OfficeTest {};

// One office for the exam: two clients share it, each application sees only
// its own kind of document, Quit closes only its own, and the process ends
// when the last holder lets go.
TEST_F(SessionTest, ClientsShareOneOfficeAndItEndsWhenNothingHoldsIt) {
    const std::filesystem::path doc = [&] {
        WriteFile(tmp / "wordst.fodt", kFlatText);
        return Convert(tmp / "wordst.fodt", "doc");
    }();
    const std::filesystem::path sheet = tmp / "excelst.fods";
    WriteFile(sheet, kFlatSheet);

    const office::uno::OfficeConfig shared = config("shared");
    auto first = std::make_unique<OfficeSession>(shared);
    SecondClient second(shared.pipe, shared.profile);
    EXPECT_FALSE(first->running());
    EXPECT_EQ(first->active("word.application"), nullptr);  // nothing runs: active() starts nothing
    EXPECT_EQ(second.ask("attach"), "none");

    auto t0 = std::chrono::steady_clock::now();
    Variant word = Variant::object(first->create("Word.Application"));
    auto t1 = std::chrono::steady_clock::now();
    const pid_t pid = first->officePid();
    ASSERT_GT(pid, 0);

    // The second client, a process of its own, attaches to the same office.
    ASSERT_EQ(second.ask("attach"), "pid " + std::to_string(pid));
    EXPECT_EQ(second.ask("count"), "0");
    auto t2 = std::chrono::steady_clock::now();

    Variant docs = word.get("documents");
    EXPECT_EQ(docs.get("Count").asInt32(), 0);
    Variant d = docs.call("Open", {Text(doc)});
    auto t3 = std::chrono::steady_clock::now();
    EXPECT_EQ(docs.get("COUNT").asInt32(), 1);
    EXPECT_EQ(VarToStr(d.get("Name")), "wordst.doc");
    EXPECT_EQ(VarToStr(d.get("Path")), text::Utf8ToGbk(tmp.path().string()));
    EXPECT_EQ(VarToStr(d.get("FullName")), text::Utf8ToGbk((tmp / "wordst.doc").string()));
    EXPECT_EQ(VarToStr(docs.get("Item", {Variant::int32(1)}).get("Name")), "wordst.doc");
    EXPECT_EQ(VarToStr(docs.get("", {Variant::text("WORDST.DOC")}).get("name")), "wordst.doc");
    EXPECT_TRUE(Has(ErrorOf([&] { docs.get("Item", {Variant::int32(2)}); }), "does not exist"));
    EXPECT_TRUE(first->hasDocuments(OfficeApp::Word));
    EXPECT_FALSE(first->hasDocuments(OfficeApp::Excel));
    // Opening it again gives the open document.
    docs.call("Open", {Text(doc)});
    EXPECT_EQ(docs.get("Count").asInt32(), 1);

    // A spreadsheet belongs to Excel alone, whichever client opened it.
    Variant excel = Variant::object(first->create("excel.application"));
    excel.get("Workbooks").call("Open", {Text(sheet)});
    EXPECT_EQ(docs.get("Count").asInt32(), 1);
    EXPECT_EQ(second.ask("count"), "1");
    EXPECT_EQ(VarToStr(excel.get("ActiveWorkbook").get("Name")), "excelst.fods");
    EXPECT_TRUE(Has(ErrorOf([&] { docs.call("Open", {Text(sheet)}); }), "is not a Word document"));
    EXPECT_EQ(excel.get("Workbooks").get("Count").asInt32(), 1);  // and was not left open
    EXPECT_TRUE(
        Has(ErrorOf([&] { docs.call("Open", {Text(tmp / "missing.doc")}); }), "does not exist"));

    // Quit of Word closes Word's documents only.
    word.call("Quit");
    EXPECT_FALSE(first->hasDocuments(OfficeApp::Word));
    EXPECT_EQ(second.ask("count"), "1");
    EXPECT_TRUE(Has(ErrorOf([&] { docs.get("Count"); }), "has quit"));
    EXPECT_TRUE(Has(ErrorOf([&] { word.get("Documents"); }), "no longer connected"));

    // Closing the last document and letting go of the first client leaves the
    // process running: the second still holds it.
    excel.get("Workbooks")
        .get("Item", {Variant::int32(1)})
        .call("Close", {Variant::boolean(false)});
    EXPECT_EQ(second.ask("count"), "0");
    word = excel = docs = d = Variant();
    first.reset();
    EXPECT_FALSE(office::uno::ProcessGone(pid));
    EXPECT_EQ(second.ask("count"), "0");

    // The last holder goes: the office ends.
    EXPECT_EQ(second.ask("release"), "released");
    EXPECT_TRUE(WaitGone(pid, std::chrono::seconds(2)));

    // The profile kept the presets through the office's own rewrite of it.
    std::ifstream in(tmp / "profile-shared" / "user" / "registrymodifications.xcu");
    std::string xcu((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(Has(xcu, "<prop oor:name=\"WarnAlienFormat\" oor:op=\"fuse\"><value>false</value>"))
        << xcu;
    EXPECT_TRUE(
        Has(xcu, "<prop oor:name=\"ooSetupInstCompleted\" oor:op=\"fuse\"><value>true</value>"));

    auto ms = [](auto a, auto b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    std::printf(
        "[ figures ] start %.0f ms, second client's attach and first call %.0f ms, .doc load %.0f "
        "ms\n",
        ms(t0, t1), ms(t1, t2), ms(t2, t3));
}

TEST_F(SessionTest, BadProgramIdentifiersAndConfigurations) {
    OfficeSession session(config("bad"));
    EXPECT_TRUE(
        Has(ErrorOf([&] { session.create("access.application"); }), "invalid class string"));
    office::uno::OfficeConfig c = config("bad2");
    c.pipe = "a;b";
    EXPECT_THROW(OfficeSession{c}, AutomationError);
    c = config("bad3");
    c.program = (tmp / "no-such-office").string();
    OfficeSession missing(c);
    EXPECT_TRUE(Has(ErrorOf([&] { missing.create("word.application"); }), "cannot start"));
}

// The end of an exam must never hang on a stuck office.
TEST_F(SessionTest, AStuckOfficeFailsTheCallWithinTheTimeoutAndIsReplaced) {
    OfficeSession session(config("stuck", 3));
    std::shared_ptr<office::OleProvider> old = office::SetOleProvider(
        std::shared_ptr<office::OleProvider>(&session, [](office::OleProvider*) {}));
    Variant word = office::CreateOleObject("word.application");
    Variant docs = word.get("Documents");
    docs.call("Add");
    ASSERT_EQ(docs.get("Count").asInt32(), 1);
    const pid_t pid = session.officePid();
    ASSERT_GT(pid, 0);

    ::kill(pid, SIGSTOP);
    auto t0 = std::chrono::steady_clock::now();
    std::string message = ErrorOf([&] { docs.get("Count"); });
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_TRUE(Has(message, "did not answer within 3 seconds")) << message;
    EXPECT_TRUE(Has(message, "Documents.Count")) << message;
    EXPECT_LT(seconds, 10) << "the call was not cut short";
    EXPECT_TRUE(WaitGone(pid)) << "the stuck office was not ended";

    // Every further call on the old objects fails at once; a new application
    // object starts a fresh office.
    EXPECT_TRUE(Has(ErrorOf([&] { word.get("Visible"); }), "was ended"));
    Variant fresh = office::CreateOleObject("word.application");
    EXPECT_EQ(fresh.get("Documents").get("Count").asInt32(), 0);
    EXPECT_NE(session.officePid(), pid);
    EXPECT_GT(session.officePid(), 0);
    office::SetOleProvider(old);
}

// Something holds the pipe but does not answer: it is ended and a fresh
// office started in its place.
TEST_F(SessionTest, AnOfficeThatDoesNotAnswerOnThePipeIsReplacedAtStart) {
    const office::uno::OfficeConfig c = config("silent", 3);
    std::unique_ptr<office::uno::OfficeProcess> other;
    // Another office on the pipe, stopped once it listens.
    auto silentOffice = [&] {
        other = office::uno::OfficeProcess::start(
            "soffice",
            {"-env:UserInstallation=file://" + (tmp / "other-profile").string(), "--headless",
             "--norestore", "--accept=pipe,name=" + c.pipe + ";urp;"},
            {}, tmp / "other.log");
        for (int i = 0; i < 1500; ++i) {
            std::vector<pid_t> owners = office::uno::PipeOwners(c.pipe);
            if (!owners.empty()) {
                ::kill(owners.front(), SIGSTOP);
                return owners.front();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return pid_t(0);
    };

    OfficeSession session(c);
    pid_t silent = silentOffice();
    ASSERT_GT(silent, 0) << "the other office never opened the pipe";
    std::string message = ErrorOf([&] { session.active("word.application"); });
    EXPECT_TRUE(Has(message, "did not answer within 3 seconds and was ended")) << message;
    EXPECT_TRUE(WaitGone(silent));

    silent = silentOffice();
    ASSERT_GT(silent, 0);
    Variant word = Variant::object(session.create("word.application"));
    EXPECT_EQ(word.get("Documents").get("Count").asInt32(), 0);
    EXPECT_TRUE(office::uno::ProcessGone(silent));
    EXPECT_NE(session.officePid(), silent);
}

// The office crashing (a real Word file with an embedded Excel object was
// seen to do it on load) fails the current pass; the next use starts afresh.
TEST_F(SessionTest, ADeadOfficeFailsTheNextCallAndTheFollowingUseStartsAFreshOne) {
    OfficeSession session(config("dead"));
    Variant excel = Variant::object(session.create("excel.application"));
    Variant books = excel.get("Workbooks");
    books.call("Add");
    const pid_t pid = session.officePid();
    ASSERT_GT(pid, 0);
    ::kill(pid, SIGKILL);
    ASSERT_TRUE(WaitGone(pid));

    std::string message = ErrorOf([&] { books.get("Count"); });
    EXPECT_TRUE(Has(message, "LibreOffice ended")) << message;
    EXPECT_FALSE(session.running() && session.officePid() == pid);

    Variant again = Variant::object(session.create("excel.application"));
    EXPECT_EQ(again.get("Workbooks").get("Count").asInt32(), 0);
    EXPECT_NE(session.officePid(), pid);
    // Headless: Visible is kept as a setting and read back.
    again.put("Visible", Variant::boolean(true));
    EXPECT_EQ(again.get("visible"), Variant::boolean(true));

    // The examinee's document, opened in the same office, keeps it running
    // after every application object has gone.
    WriteFile(tmp / "wordst.fodt", kFlatText);
    session.openForExaminee(tmp / "wordst.fodt");
    session.openForExaminee(tmp /
                            "wordst.fodt");  // already open: brought forward, not opened twice
    EXPECT_TRUE(session.hasDocuments(OfficeApp::Word));
    Variant word = Variant::object(session.active("word.application"));
    EXPECT_EQ(word.get("Documents").get("Count").asInt32(), 1);
    const pid_t now = session.officePid();
    again = books = excel = word = Variant();
    EXPECT_TRUE(session.running());
    EXPECT_FALSE(office::uno::ProcessGone(now));
    EXPECT_THROW(session.openForExaminee(tmp / "missing.doc"), AutomationError);
}

// The end of an exam grades three documents one after the other, each pass
// quitting its application: held, one office serves them all and ends with
// the last token. Without a hold, Quit ends the office, and a use right after
// gets a fresh one that answers (not the one still shutting down).
TEST_F(SessionTest, AHoldKeepsOneOfficeAcrossQuitsAndAQuitEndedOfficeIsReplacedCleanly) {
    OfficeSession session(config("hold"));
    std::shared_ptr<void> outer = session.hold();
    Variant word = Variant::object(session.create("word.application"));
    word.get("Documents").call("Add");
    const pid_t pid = session.officePid();
    ASSERT_GT(pid, 0);
    word.call("Quit");
    word = Variant();
    std::shared_ptr<void> inner = session.hold();  // overlapping tokens
    Variant excel = Variant::object(session.create("excel.application"));
    EXPECT_EQ(excel.get("Workbooks").get("Count").asInt32(), 0);
    EXPECT_EQ(session.officePid(), pid);
    excel.call("Quit");
    excel = Variant();
    inner.reset();
    EXPECT_FALSE(WaitGone(pid, std::chrono::seconds(1)));  // the outer token still holds it
    EXPECT_EQ(session.officePid(), pid);
    outer.reset();
    EXPECT_TRUE(WaitGone(pid));

    // No hold: Quit lets the office end, and the next create at once answers
    // from another process.
    Variant ppt = Variant::object(session.create("powerpoint.application"));
    const pid_t second = session.officePid();
    ASSERT_GT(second, 0);
    EXPECT_NE(second, pid);
    ppt.call("Quit");
    ppt = Variant();
    Variant next = Variant::object(session.create("word.application"));
    EXPECT_EQ(next.get("Documents").get("Count").asInt32(), 0);
    EXPECT_TRUE(office::uno::ProcessGone(second));
    EXPECT_NE(session.officePid(), second);
}
