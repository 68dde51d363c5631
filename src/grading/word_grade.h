#pragma once
// The Word operation grader. It holds the connection to Word ("word.application"
// through the office layer) and to the graded document, and answers one rule
// line at a time: it reads the member that the line's RuleType names, at the
// place its Target names, writes the member's text form (word_value_text.h)
// into Actual and sets Result to -1 when Expected equals Actual byte for byte,
// else 0.
//
// Rule types and their readers:
//   1-50     font and shading of the first occurrence of Target in the main text
//   51-100   paragraph format, drop cap, text columns, paragraph borders there
//   131-135  page setup of the document
//   151-180  tables (Target: the table's number)
//   181-186  page numbers of the first section's primary header or footer
//   191-194  text and alignment of the first section's primary header
//   201      occurrences of Target, less one
//   300-306  text frame of a shape (Target: the shape's index)
//   320-359  position, wrapping, size, picture format of a shape
//   360-375  fill of a shape
//   380-389  line of a shape
//   400-415  text effect (WordArt) of a shape
//   450, 451 order of two paragraphs (Target "A-B")
// Any other type reads nothing and compares the Actual the line brought.
//
// A read that fails (Word refuses a member, an index beyond the last table, a
// Target that is not a number where one is needed) ends the grading of that
// line only: Actual and Result keep what the line brought.
//
// Word is reached only by member name, through office::Variant, as the
// automation object model names the members; which office answers is the
// office layer's provider.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "grading/grading_pass.h"
#include "grading/grading_progress.h"
#include "grading/rule_grader.h"
#include "grading/rule_list.h"
#include "platform/office/variant.h"

class TWordGrade : public RuleGrader {
public:
    using Pause = GradingPass::Pause;

    // What the shape readers write when Target names no shape (GBK).
    static const std::string& NoShapeText();

    // The Word grading pass over `rules` (changed in place, "," as separator)
    // against the document at `path` (GBK, full path): "准备对　Word操作题　评分！"
    // with a step of 0, the grader opens the document, every line is graded
    // and followed by a step of its Points with "正在对　Word操作题　评分！". With
    // a progress display the grader then quits Word (closing the document
    // first); without one the document stays open and Word visible. `pause`
    // serves the waits of Quit. Errors of opening and of unparsable lines go
    // on to the caller after that end step.
    static void GradeRules(RuleList& rules, const std::string& path, GradingProgress* progress,
                           Pause pause = GradingPass::SleepPause);

    // The pass in the form the section grading registers for section 4.
    static std::function<void(RuleList&, const std::string&, GradingProgress*)> SectionPass(
        Pause pause = GradingPass::SleepPause);

    explicit TWordGrade(Pause pause = GradingPass::SleepPause);
    // Releases the connections without closing anything: the document stays
    // open in Word, and Word is made visible again. After Quit there is
    // nothing left to release.
    ~TWordGrade() override;
    TWordGrade(const TWordGrade&) = delete;
    TWordGrade& operator=(const TWordGrade&) = delete;

    // The graded document's full path (GBK).
    const std::string& FileName() const { return fileName_; }
    // Stores a path that differs from the current one and, when it is not
    // empty, opens it (OpenDocument). Errors of opening go on to the caller.
    void SetFileName(const std::string& path) override;

    // Connects to Word (a running one or a new one) on first use, hides it,
    // and takes the document at FileName: the open one with exactly this full
    // path when there is one (graded as it stands, unsaved changes included),
    // otherwise the one Documents.Open opens.
    void OpenDocument();

    // Looks among Word's open documents for one whose folder, the path
    // separator and its name give exactly FileName (letter case counts);
    // takes the first such one and gives true.
    bool FindDocument();

    // Runs the current search for `text` over the current range: case does
    // not matter, whole words and wildcards are off, forward, stopping at the
    // end. Gives Find.Found; when true the current range covers the text
    // found, and a further FindText finds the next occurrence after it.
    bool FindText(const std::string& text);

    // Grades one rule (see the top of this file). Never raises for a failed
    // read: the rule then keeps its incoming Actual and Result.
    void GradeRule(TGradeInfo& info) override;

    // Closes the document and quits Word: Close, a pause of 500 ms, Quit, a
    // pause of 500 ms, the document connection released, a pause of 500 ms,
    // the application connection released. A document that was never
    // connected is not closed.
    void Quit() override;

    bool HasApplication() const { return app_.isObject(); }
    bool HasDocument() const { return doc_.isObject(); }

    // The folder and the name of an open document are joined with this to be
    // compared with FileName: the separator of this system's full paths.
    static constexpr char kPathSeparator = '/';

private:
    // The value text of the rule, or nothing when no reader applies or the
    // reader leaves Actual as it is. Raises when a read fails.
    std::optional<std::string> ReadRule(const TGradeInfo& info);
    using Reader = std::optional<std::string> (TWordGrade::*)(const TGradeInfo&);
    static Reader ReaderFor(std::int32_t ruleType);

    // Text, page, table and header rules (word_text_rules.cpp).
    void StartSearchOverContent();
    std::optional<std::string> ReadFoundFont(const TGradeInfo& info);
    std::optional<std::string> ReadFoundParagraph(const TGradeInfo& info);
    std::optional<std::string> ReadPageSetup(const TGradeInfo& info);
    std::optional<std::string> ReadTable(const TGradeInfo& info);
    std::optional<std::string> ReadPageNumbers(const TGradeInfo& info);
    std::optional<std::string> ReadHeader(const TGradeInfo& info);
    std::optional<std::string> CountOccurrences(const TGradeInfo& info);
    std::optional<std::string> ReadParagraphOrder(const TGradeInfo& info);

    // Shape rules (word_shape_rules.cpp).
    std::optional<office::Variant> FindShape(const TGradeInfo& info);
    std::optional<std::string> ReadShapeTextFrame(const TGradeInfo& info);
    std::optional<std::string> ReadShapeLayout(const TGradeInfo& info);
    std::optional<std::string> ReadFillFormat(const TGradeInfo& info);
    std::optional<std::string> ReadLineFormat(const TGradeInfo& info);
    std::optional<std::string> ReadTextEffect(const TGradeInfo& info);

    std::string fileName_;
    Pause pause_;
    office::Variant app_;    // Word's Application, once connected
    office::Variant doc_;    // the graded Document, once connected
    office::Variant range_;  // the range the latest search ran on
    office::Variant find_;   // the Find object of the current search
};
