/*
 * Checks how the Word grader connects to an application, picks or opens the document to grade,
 * runs a list of rule lines and lets go of Word again. The tests run against a fake office whose
 * objects write to one shared journal, so an expected order of calls becomes a comparison of text
 * lists. Each fake document carries a number in its page setup, and grading one rule of type 131
 * brings that number back and shows which document the grader holds. Waiting is replaced by a
 * callback throughout, which keeps the tests fast and lets some of them record the pauses. A fake
 * Word has to exist, with its documents filled in, before a path is given to the grader.
 */
#include "grading/word_grade.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/text/gbk.h"
#include "support/fake_dispatch.h"

namespace {

using fake::Args;
using fake::Object;
using office::Variant;
using Entries = std::vector<std::string>;

// Word as the fake office gives it: an application whose Documents holds the
// documents open in it, and whose Documents.Open gives `opened` (or fails,
// like a missing file, while there is none).
class FakeWord {
public:
    // The handlers capture `this` and look at `openDocs` and `opened` when they are called, so a
    // test may fill both after construction. For the same reason the object has to stay where it
    // was built.
    FakeWord() {
        provider->Serve("Word.Application", app);
        app->Set("Documents", documents);
        app->On("Quit", [](const Args&) { return Variant(); });
        documents->On("Count", [this](const Args&) {
            return Variant::int32(static_cast<std::int32_t>(openDocs.size()));
        });
        // Counts from 1 as Word's collections do: with three documents, 1 to 3 give openDocs[0] to
        // openDocs[2], and 0 or 4 throws.
        documents->On("Item", [this](const Args& a) {
            const std::int32_t i = a.at(0).asInt32();
            if (i < 1 || i > static_cast<std::int32_t>(openDocs.size())) {
                throw AutomationError("Documents.Item out of range");
            }
            return Variant::object(openDocs[i - 1]);
        });
        documents->On("Open", [this](const Args& a) {
            // Recorded before the check below, so an attempt that fails is counted too.
            openCalls.push_back(fake::ArgsText(a));
            if (!opened) throw AutomationError("the file does not exist");
            return Variant::object(opened);
        });
    }

    // A document whose page setup tells it apart: rule 131 reads `marker`.
    std::shared_ptr<Object> Document(const std::string& path, const std::string& name, int marker) {
        // Sharing the journal is what makes a Close on this document appear in Lifecycle().
        auto doc = Object::Make("Document", journal);
        doc->Set("Path", Variant::text(path));
        doc->Set("Name", Variant::text(name));
        doc->Child("PageSetup")->Set("PaperSize", Variant::int32(marker));
        doc->On("Close", [](const Args&) { return Variant(); });
        return doc;
    }

    // The journal entries that show the connection's life.
    Entries Lifecycle() const {
        // Filters out the rest, such as property reads and Documents.Open, so the expected lists
        // stay short. rfind with position 0 can match at the start alone, which makes it a prefix
        // test; both values of Visible therefore pass.
        Entries out;
        for (const std::string& e : journal->entries) {
            if (e.rfind("pause", 0) == 0 || e == "call Document.Close" ||
                e == "call Application.Quit" || e.rfind("put Application.Visible", 0) == 0) {
                out.push_back(e);
            }
        }
        return out;
    }

    // Members are built in the order they stand here: the journal before the objects that write to
    // it, the provider before the scope that installs it.
    std::shared_ptr<fake::Journal> journal = std::make_shared<fake::Journal>();
    std::shared_ptr<fake::Provider> provider = std::make_shared<fake::Provider>();
    fake::ScopedProvider scope{provider};
    std::shared_ptr<Object> app = Object::Make("Application", journal);
    std::shared_ptr<Object> documents = Object::Make("Documents", journal);
    std::vector<std::shared_ptr<Object>> openDocs;
    std::shared_ptr<Object> opened;
    Entries openCalls;
};

// The rule that tells the graded document by its marker.
std::string Marker(TWordGrade& grader) {
    // Expected is left alone because the value read is wanted here, not the outcome of the
    // comparison.
    TGradeInfo info;
    info.RuleType = 131;
    grader.GradeRule(info);
    return info.Actual;
}

TWordGrade::Pause NoPause() {
    return [](std::chrono::milliseconds) {};
}

class RecordingProgress : public GradingProgress {
public:
    void StepProgress(const std::string& text, int step) override {
        // Progress text arrives in GBK; converting it lets it be compared with the UTF-8 literals
        // of this source. The step follows the text after a blank.
        steps.push_back(text::GbkToUtf8(text) + " " + std::to_string(step));
    }
    Entries steps;
};

TEST(WordGrade, FindsAnOpenDocumentOnlyByItsExactFullPath) {
    // The first three paths equal Path, a slash and Name of an open document. The others differ
    // from one by letter case, a trailing blank, a backslash or a doubled slash, and must go to
    // Documents.Open.
    struct Case {
        std::string fileName;
        std::string marker;  // 9: the document that Documents.Open gave
    } cases[] = {
        {"/exam/1001/wordst.doc", "1"},  {"/exam/1001/sub/wordst.doc", "2"},
        {"/Exam/1002/WORDST.DOC", "3"},  {"/EXAM/1001/wordst.doc", "9"},
        {"/exam/1001/WordSt.doc", "9"},  {"/exam/1001/wordst.doc ", "9"},
        {"/exam/1001\\wordst.doc", "9"}, {"/exam/1001//wordst.doc", "9"},
    };
    for (const Case& c : cases) {
        FakeWord word;
        word.openDocs = {word.Document("/exam/1001", "wordst.doc", 1),
                         word.Document("/exam/1001/sub", "wordst.doc", 2),
                         word.Document("/Exam/1002", "WORDST.DOC", 3)};
        // Its own path matches none of the cases, and it is not put into `openDocs`, so the later
        // FindDocument() cannot come upon it.
        word.opened = word.Document("/elsewhere", "x.doc", 9);
        TWordGrade grader(NoPause());
        grader.SetFileName(c.fileName);
        EXPECT_EQ(Marker(grader), c.marker) << c.fileName;
        EXPECT_EQ(word.openCalls.size(), c.marker == "9" ? 1u : 0u) << c.fileName;
        EXPECT_EQ(grader.FindDocument(), c.marker != "9") << c.fileName;
    }
}

TEST(WordGrade, OpensAMissingDocumentWithTheTwelveArguments) {
    FakeWord word;
    // The name differs from the requested one in letter case alone, so this document must be
    // passed over; were it taken, the marker below would be "1".
    word.openDocs = {word.Document("/exam/1001", "WORDST.doc", 1)};
    word.opened = word.Document("/exam/1001", "wordst.doc", 9);
    TWordGrade grader(NoPause());
    grader.SetFileName("/exam/1001/wordst.doc");
    ASSERT_EQ(word.openCalls.size(), 1u);
    // FileName, ConfirmConversions, ReadOnly, AddToRecentFiles, two passwords,
    // Revert, two write passwords, Format, Encoding, Visible.
    EXPECT_EQ(word.openCalls[0],
              "(\"/exam/1001/wordst.doc\",True,False,True,\"\",\"\",True,\"\",\"\",0,True,True)");
    EXPECT_EQ(Marker(grader), "9");
    EXPECT_EQ(grader.FileName(), "/exam/1001/wordst.doc");
}

TEST(WordGrade, HidesWordAtEveryOpenAndOpensOnlyForANewPath) {
    FakeWord word;
    word.opened = word.Document("/a", "b.doc", 9);
    TWordGrade grader(NoPause());

    // An empty path ends before any connection is made, hence no create call.
    grader.SetFileName("");
    EXPECT_EQ(word.provider->createCalls, 0);
    EXPECT_FALSE(grader.HasApplication());

    grader.SetFileName("/exam/1/wordst.doc");
    // The same path again is no reason to open: the count stays 1 until a different path arrives.
    grader.SetFileName("/exam/1/wordst.doc");
    EXPECT_EQ(word.openCalls.size(), 1u);
    grader.SetFileName("/exam/2/wordst.doc");
    EXPECT_EQ(word.openCalls.size(), 2u);
    EXPECT_EQ(word.provider->createCalls, 1);  // one connection for both
    EXPECT_EQ(word.Lifecycle(),
              (Entries{"put Application.Visible=False", "put Application.Visible=False"}));
    // Hidden before the documents are looked at.
    EXPECT_EQ(word.journal->entries.front(), "put Application.Visible=False");
}

TEST(WordGrade, WithoutWordTheOpeningFails) {
    // A provider that serves nothing stands in for a machine without Word, so creating the
    // application throws. Quit() must then cope with having nothing to quit.
    fake::ScopedProvider none(std::make_shared<fake::Provider>());
    TWordGrade grader(NoPause());
    EXPECT_THROW(grader.SetFileName("/exam/1/wordst.doc"), AutomationError);
    EXPECT_FALSE(grader.HasApplication());
    EXPECT_NO_THROW(grader.Quit());
}

TEST(WordGrade, QuitClosesThenQuitsWithPausesAndReleasesInOrder) {
    FakeWord word;
    word.opened = word.Document("/a", "b.doc", 9);
    {
        // The callback needs the grader, but the grader is built from the callback. The pointer
        // closes that circle and must be set before SetFileName or Quit can lead to a pause.
        TWordGrade* self = nullptr;
        TWordGrade grader([&](std::chrono::milliseconds ms) {
            // Each entry also tells what the grader still holds at that moment, for instance
            // "pause 500 app" once the document is released.
            word.journal->Add("pause " + std::to_string(ms.count()) +
                              (self->HasDocument() ? " doc" : "") +
                              (self->HasApplication() ? " app" : ""));
        });
        self = &grader;
        grader.SetFileName("/a/b.doc");
        grader.Quit();
        EXPECT_FALSE(grader.HasDocument());
        EXPECT_FALSE(grader.HasApplication());
    }
    // The three pauses show the order of release: both objects are held after Close and after
    // Quit, then the document goes, and the application goes last. No "Visible=True" follows, so
    // the destructor has nothing left to do after Quit().
    EXPECT_EQ(word.Lifecycle(),
              (Entries{"put Application.Visible=False", "call Document.Close", "pause 500 doc app",
                       "call Application.Quit", "pause 500 doc app", "pause 500 app"}));
    // Close and Quit take no arguments: Word's defaults apply.
}

TEST(WordGrade, QuitAfterAFailedOpenStillQuitsWord) {
    FakeWord word;  // Documents.Open fails: no such file
    TWordGrade grader(NoPause());
    EXPECT_THROW(grader.SetFileName("/a/b.doc"), AutomationError);
    // The application was connected before the open failed. With no document held, Close is
    // skipped and Word is still told to quit.
    grader.Quit();
    EXPECT_EQ(word.Lifecycle(),
              (Entries{"put Application.Visible=False", "call Application.Quit"}));
}

TEST(WordGrade, GoingAwayLeavesTheDocumentOpenAndWordVisible) {
    FakeWord word;
    word.opened = word.Document("/a", "b.doc", 9);
    {
        // The inner block ends the grader's life before the journal is checked. Without Quit(),
        // the destructor shows Word again, so the hidden application is not left running out of
        // sight.
        TWordGrade grader(NoPause());
        grader.SetFileName("/a/b.doc");
    }
    EXPECT_EQ(word.Lifecycle(),
              (Entries{"put Application.Visible=False", "put Application.Visible=True"}));
}

TEST(WordGrade, PassWithProgressGradesEveryLineThenQuitsWord) {
    FakeWord word;
    word.opened = word.Document("/a", "wordst.doc", 9);
    RecordingProgress progress;
    Entries pauses;
    // The fields are rule type, target, expected, description, worth, Actual and Result. The first
    // line reads "9" against "9" and turns to -1; the second has no reader and compares "old" with
    // an empty Expected, giving 0; the third reads "9" against "7", so its -1 becomes 0.
    RuleList rules = {"131,,9,paper,5,,0,", "999,,,unknown,3,old,0,", "131,,7,paper,2,x,-1,"};
    TWordGrade::GradeRules(rules, "/a/wordst.doc", &progress, [&](std::chrono::milliseconds ms) {
        pauses.push_back(std::to_string(ms.count()));
    });
    EXPECT_EQ(rules,
              (RuleList{"131,,9,paper,5,9,-1,", "999,,,unknown,3,old,0,", "131,,7,paper,2,9,0,"}));
    // One text with step 0 comes before the lines, then one for each line with its worth as the
    // step: 5, 3 and 2.
    EXPECT_EQ(
        progress.steps,
        (Entries{"准备对\u3000Word操作题\u3000评分！ 0", "正在对\u3000Word操作题\u3000评分！ 5",
                 "正在对\u3000Word操作题\u3000评分！ 3", "正在对\u3000Word操作题\u3000评分！ 2"}));
    EXPECT_EQ(pauses, (Entries{"500", "500", "500"}));
    EXPECT_EQ(word.Lifecycle(), (Entries{"put Application.Visible=False", "call Document.Close",
                                         "call Application.Quit"}));
}

TEST(WordGrade, PassWithoutProgressLeavesTheDocumentOpen) {
    FakeWord word;
    word.opened = word.Document("/a", "wordst.doc", 9);
    RuleList rules = {"131,,9,paper,5,,0,"};
    // Without a progress object the pass does not quit Word: the grader just goes away, which
    // shows the application and leaves the document open.
    TWordGrade::GradeRules(rules, "/a/wordst.doc", nullptr, NoPause());
    EXPECT_EQ(rules, (RuleList{"131,,9,paper,5,9,-1,"}));
    EXPECT_EQ(word.Lifecycle(),
              (Entries{"put Application.Visible=False", "put Application.Visible=True"}));
}

TEST(WordGrade, PassEndedByAnErrorStillQuitsWithProgress) {
    {
        FakeWord word;  // the document cannot be opened
        RecordingProgress progress;
        RuleList rules = {"131,,9,paper,5,,0,"};
        EXPECT_THROW(TWordGrade::GradeRules(rules, "/a/wordst.doc", &progress, NoPause()),
                     AutomationError);
        // The error came before the first line was graded, so the list is unchanged.
        EXPECT_EQ(rules, (RuleList{"131,,9,paper,5,,0,"}));
        EXPECT_EQ(word.Lifecycle(),
                  (Entries{"put Application.Visible=False", "call Application.Quit"}));
    }
    {
        FakeWord word;
        word.opened = word.Document("/a", "wordst.doc", 9);
        RecordingProgress progress;
        // The blank line cannot be converted and ends the pass. The first line has already been
        // written back with its grade, the third is not reached, and Word is still closed and
        // quit.
        RuleList rules = {"131,,9,paper,5,,0,", "", "131,,9,paper,5,,0,"};
        EXPECT_THROW(TWordGrade::GradeRules(rules, "/a/wordst.doc", &progress, NoPause()),
                     ConversionError);
        EXPECT_EQ(rules, (RuleList{"131,,9,paper,5,9,-1,", "", "131,,9,paper,5,,0,"}));
        EXPECT_EQ(word.Lifecycle(), (Entries{"put Application.Visible=False", "call Document.Close",
                                             "call Application.Quit"}));
    }
}

TEST(WordGrade, SectionPassIsTheWordPass) {
    FakeWord word;
    word.opened = word.Document("/a", "wordst.doc", 9);
    RuleList rules = {"131,,9,paper,5,,0,"};
    // SectionPass binds the pause function and gives back a callable that takes the rules, the
    // path and the progress object.
    TWordGrade::SectionPass(NoPause())(rules, "/a/wordst.doc", nullptr);
    EXPECT_EQ(rules, (RuleList{"131,,9,paper,5,9,-1,"}));
}

// Which document member each rule type reaches first: the ranges of the
// dispatch table and their edges. "" means no reader: the incoming Actual is
// compared.
TEST(WordGrade, DispatchesEachRuleTypeRangeToItsReader) {
    struct Case {
        int ruleType;
        std::string member;
    } cases[] = {
        {-1, ""},           {0, ""},           {1, "Content"},
        {50, "Content"},    {51, "Content"},   {100, "Content"},
        {101, ""},          {130, ""},         {131, "PageSetup"},
        {135, "PageSetup"}, {136, ""},         {150, ""},
        {151, "Tables"},    {180, "Tables"},   {181, "Sections"},
        {186, "Sections"},  {187, ""},         {190, ""},
        {191, "Sections"},  {194, "Sections"}, {195, ""},
        {200, ""},          {201, "Content"},  {202, ""},
        {299, ""},          {300, "Shapes"},   {306, "Shapes"},
        {307, ""},          {319, ""},         {320, "Shapes"},
        {359, "Shapes"},    {360, "Shapes"},   {375, "Shapes"},
        {376, ""},          {379, ""},         {380, "Shapes"},
        {389, "Shapes"},    {390, ""},         {399, ""},
        {400, "Shapes"},    {415, "Shapes"},   {416, ""},
        {449, ""},          {450, "Content"},  {451, "Content"},
        {452, ""},
    };
    FakeWord word;
    word.opened = Object::Make("Document", word.journal);
    // Each of the five members fails when read, so a reader stops at the first one it touches and
    // the journal holds exactly that read. Type 131 leaves "get Document.PageSetup", while type
    // 130 leaves nothing.
    for (const char* member : {"Content", "PageSetup", "Tables", "Sections", "Shapes"}) {
        word.opened->Fail(member);
    }
    TWordGrade grader(NoPause());
    grader.SetFileName("/a/wordst.doc");
    for (const Case& c : cases) {
        // Opening the document and the earlier cases have written entries of their own.
        word.journal->entries.clear();
        TGradeInfo info;
        info.RuleType = c.ruleType;
        // A number is needed: with an empty target the table rules answer "0", which would replace
        // Actual.
        info.Target = "1";
        info.Expected = "same";
        info.Actual = "same";
        // A comparison writes -1 or 0, so 5 can survive only where none took place.
        info.Result = 5;
        grader.GradeRule(info);
        const Entries reads = word.journal->Matching("get Document.");
        if (c.member.empty()) {
            EXPECT_TRUE(reads.empty()) << c.ruleType;
            EXPECT_EQ(info.Result, -1) << c.ruleType;
        } else {
            EXPECT_EQ(reads, (Entries{"get Document." + c.member})) << c.ruleType;
            EXPECT_EQ(info.Result, 5) << c.ruleType;  // the failed read keeps it
        }
        EXPECT_EQ(info.Actual, "same") << c.ruleType;
    }
}

TEST(WordGrade, UnknownRuleTypeComparesTheIncomingActual) {
    TWordGrade grader(NoPause());  // no document is needed for it
    // The comparison is exact: letter case and a trailing blank both count as a difference, and
    // two empty texts are equal.
    struct Case {
        std::string expected, actual;
        int result;
    } cases[] = {{"", "", -1}, {"a", "a", -1}, {"a", "b", 0}, {"a", "A", 0}, {"1", "1 ", 0}};
    for (const Case& c : cases) {
        TGradeInfo info{999, "t", c.expected, "d", 5, c.actual, 77};
        grader.GradeRule(info);
        EXPECT_EQ(info.Actual, c.actual);
        EXPECT_EQ(info.Result, c.result) << c.expected << "/" << c.actual;
    }
}

TEST(WordGrade, ReaderWithoutADocumentKeepsTheLine) {
    TWordGrade grader(NoPause());
    // Actual already equals Expected, so a comparison would give -1. The 0 that remains shows that
    // a failed read skips the comparison too.
    TGradeInfo info{131, "", "7", "d", 5, "7", 0};
    grader.GradeRule(info);
    EXPECT_EQ(info.Actual, "7");
    EXPECT_EQ(info.Result, 0);
}

}  // namespace
