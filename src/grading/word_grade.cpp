/*
 * Drives Word by member name to grade rule lines against one document. A GradingPass receives a
 * factory for the grader; giving the grader a path connects to Word and finds or opens the
 * document, and each rule then goes through GradeRule and ReadRule to the reader that its type
 * selects. The readers share the connection members: doc_ must hold an object before a reader
 * runs, and range_ and find_ change together, since the search belongs to that range. Quit closes
 * the document and Word, whereas the destructor just lets go of both.
 */
#include "grading/word_grade.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "grading/grading_section.h"
#include "grading/word_value_text.h"
#include "platform/errors.h"
#include "platform/office/ole.h"
#include "platform/text/gbk.h"

using office::Variant;

namespace {

constexpr std::chrono::milliseconds kQuitPause{500};

Variant ConnectWord() {
    Variant app = office::CreateOleObject("word.application");
    if (!app.isObject()) throw AutomationError("Word did not give an application object");
    return app;
}

}  // namespace

// Converted once, on the first call; the returned reference stays valid for later calls.
const std::string& TWordGrade::NoShapeText() {
    static const std::string text = text::Utf8ToGbk("无该索引的形状!");
    return text;
}

void TWordGrade::GradeRules(RuleList& rules, const std::string& path, GradingProgress* progress,
                            Pause pause) {
    // The pass takes a factory instead of a finished grader, and the factory holds its own copy of
    // the pause.
    GradingPass pass(GradingSection::Word(),
                     [pause] { return std::make_unique<TWordGrade>(pause); });
    pass.GradeRules(rules, path, progress);
}

std::function<void(RuleList&, const std::string&, GradingProgress*)> TWordGrade::SectionPass(
    Pause pause) {
    return [pause = std::move(pause)](RuleList& rules, const std::string& path,
                                      GradingProgress* progress) {
        GradeRules(rules, path, progress, pause);
    };
}

TWordGrade::TWordGrade(Pause pause) : pause_(std::move(pause)) {}

TWordGrade::~TWordGrade() {
    // The document stays open in Word; only the connection goes.
    doc_ = Variant();
    range_ = Variant();
    find_ = Variant();
    if (app_.isObject()) {
        // An exception that left the destructor would end the program, so a failing put is caught
        // here.
        try {
            app_.put("Visible", Variant::boolean(true));
        } catch (const std::exception&) {
            // Word went away by itself: there is nothing left to show.
        }
    }
    app_ = Variant();
}

void TWordGrade::SetFileName(const std::string& path) {
    // An equal path does nothing; to look for the same document again, call OpenDocument directly.
    if (path == fileName_) return;
    fileName_ = path;
    if (!fileName_.empty()) OpenDocument();
}

void TWordGrade::OpenDocument() {
    if (!app_.isObject()) app_ = ConnectWord();
    app_.put("Visible", Variant::boolean(false));
    if (FindDocument()) return;

    const Variant t = Variant::boolean(true);
    const Variant f = Variant::boolean(false);
    const Variant none = Variant::text("");
    // FileName, ConfirmConversions, ReadOnly, AddToRecentFiles,
    // PasswordDocument, PasswordTemplate, Revert, WritePasswordDocument,
    // WritePasswordTemplate, Format, Encoding, Visible.
    Variant doc = app_.get("Documents")
                      .call("Open", {Variant::text(fileName_), t, f, t, none, none, t, none, none,
                                     Variant::int32(0), t, t});
    // Checked before doc_ is assigned, so a failed open leaves the earlier document connection in
    // place.
    if (!doc.isObject()) {
        throw AutomationError("Word did not open the document " + text::GbkToUtf8(fileName_));
    }
    doc_ = std::move(doc);
}

bool TWordGrade::FindDocument() {
    const Variant documents = app_.get("Documents");
    const std::int32_t count = documents.get("Count").asInt32();
    // Word's collections count from 1, so the last index is count itself; with no open document
    // the loop does not run.
    for (std::int32_t i = 1; i <= count; ++i) {
        Variant doc = documents.call("Item", {Variant::int32(i)});
        // A Path of "/home/a" and a Name of "x.doc" give "/home/a/x.doc".
        const std::string fullName =
            WordText(doc.get("Path")) + kPathSeparator + WordText(doc.get("Name"));
        if (fullName == fileName_) {
            doc_ = std::move(doc);
            return true;
        }
    }
    return false;
}

bool TWordGrade::FindText(const std::string& text) {
    const Variant f = Variant::boolean(false);
    // FindText, MatchCase, MatchWholeWord, MatchWildcards, MatchSoundsLike,
    // MatchAllWordForms, Forward, Wrap (stop at the end), Format, ReplaceWith,
    // Replace (none).
    find_.call("Execute", {Variant::text(text), f, f, f, f, f, Variant::boolean(true),
                           Variant::int32(0), f, Variant::text(""), Variant::int32(0)});
    return find_.get("Found").asBool();
}

void TWordGrade::GradeRule(TGradeInfo& info) {
    // A rule without a reader compares the line's own Actual.
    GradeByReading(info, [&] {
        std::optional<std::string> value = ReadRule(info);
        return value ? std::move(*value) : info.Actual;
    });
}

// Both ends of a span belong to it, and the spans do not overlap, so their order does not matter.
// Type 184 falls into 181 to 186 and gives ReadPageNumbers; type 187 lies in a gap and gives
// nullptr.
TWordGrade::Reader TWordGrade::ReaderFor(std::int32_t ruleType) {
    struct Span {
        std::int32_t first;
        std::int32_t last;
        Reader reader;
    };
    static const Span kReaders[] = {
        {1, 50, &TWordGrade::ReadFoundFont},         {51, 100, &TWordGrade::ReadFoundParagraph},
        {131, 135, &TWordGrade::ReadPageSetup},      {151, 180, &TWordGrade::ReadTable},
        {181, 186, &TWordGrade::ReadPageNumbers},    {191, 194, &TWordGrade::ReadHeader},
        {201, 201, &TWordGrade::CountOccurrences},   {300, 306, &TWordGrade::ReadShapeTextFrame},
        {320, 359, &TWordGrade::ReadShapeLayout},    {360, 375, &TWordGrade::ReadFillFormat},
        {380, 389, &TWordGrade::ReadLineFormat},     {400, 415, &TWordGrade::ReadTextEffect},
        {450, 451, &TWordGrade::ReadParagraphOrder},
    };
    for (const Span& span : kReaders) {
        if (ruleType >= span.first && ruleType <= span.last) return span.reader;
    }
    return nullptr;
}

std::optional<std::string> TWordGrade::ReadRule(const TGradeInfo& info) {
    const Reader reader = ReaderFor(info.RuleType);
    // Tested before the document, so a rule without a reader can be graded even when no document
    // is connected.
    if (!reader) return std::nullopt;
    if (!doc_.isObject()) throw AutomationError("no Word document is open for grading");
    return (this->*reader)(info);
}

void TWordGrade::Quit() {
    auto wait = [this] {
        if (pause_) pause_(kQuitPause);
    };
    // The range and its search point into the document, so they are released before it is closed.
    range_ = Variant();
    find_ = Variant();
    if (doc_.isObject()) doc_.call("Close");
    wait();
    if (app_.isObject()) app_.call("Quit");
    wait();
    doc_ = Variant();
    wait();
    app_ = Variant();
}
