#pragma once
// Grading of the sections at the end of the exam: each routine grades one
// section from what the examinee left in the examinee database (dm->ksconn)
// and the work folder, and stores the section's score record for
// dm->TicketNo (StoreSectionScore). The typing section is not graded here:
// the typing test stores its own record.
//
// Objective sections: one item per question of the section, in the order the
// examinee database gives them: st_no + ",0,,0," + answer + ",-1," when the
// stored answer (ksda, empty when unanswered) equals the standard answer
// (st_da) byte for byte, else ",1,".
//
// Operation sections: the first question of the section (further ones are
// ignored) has its rule lines (st_da1) run through the section's grading pass,
// and the graded lines become the section's score items. A section without a
// question stores an empty record. When the pass fails, the error goes on to
// the caller and nothing is stored, so the section keeps its earlier record.

#include <functional>
#include <string>
#include <vector>

#include "grading/grading_pass.h"
#include "grading/grading_progress.h"
#include "grading/rule_list.h"

// The grading pass of one operation section: rules changed in place, `path`
// the work folder (Windows) or the task document's full path (GBK), progress
// possibly null.
using SectionPass =
    std::function<void(RuleList& rules, const std::string& path, GradingProgress* progress)>;

// The grading passes of the four operation sections. An empty pass means the
// section has no grader in this build.
struct SectionGraders {
    SectionPass windows;     // section 3
    SectionPass word;        // section 4
    SectionPass excel;       // section 5
    SectionPass powerPoint;  // section 6

    // The graders this build has: Windows (TWinGrade) pausing with `pause`
    // after each line. The Word, Excel and PowerPoint graders are added here
    // as they come.
    static SectionGraders Standard(GradingPass::Pause pause = GradingPass::SleepPause);

    // Standard plus the Word, Excel and PowerPoint graders, which reach the
    // office through the installed automation provider (InstallOfficeSession).
    static SectionGraders WithOffice(GradingPass::Pause pause = GradingPass::SleepPause);

    // The pass of section 3 to 6; ExamError for any other number.
    const SectionPass& ForSection(int section) const;
};

enum class SectionOutcome {
    Stored,    // the record was replaced (an empty one when there is no question)
    NoGrader,  // the section has a question but no grader: nothing was stored
};

// The message of SectionOutcome::NoGrader.
inline constexpr const char* kNoGraderMessage = "no grader for this section yet";

// Single choice ("A%", progress "正在对　单项选择题　评分！" step 1, section 0)
// and multiple choice ("X%", "正在对　　多项选择题　　评分！" step 2, section 1),
// one progress step per question. Database errors go on to the caller before
// anything is stored.
void GradeSingleChoice(GradingProgress* progress);
void GradeMultiChoice(GradingProgress* progress);

// Operation sections 3 to 6 ("D%", "E%", "F%", "G%"). The path given to the
// pass is dm->WorkDir for Windows, and the task document inside it for the
// others: "wordst.doc", "Excelst.xls", "powerpointst.ppt" (found without
// regard to letter case). Errors of the pass and of the databases go on to the
// caller before anything is stored.
SectionOutcome GradeOperationSection(int section, GradingProgress* progress,
                                     const SectionGraders& graders = SectionGraders::Standard());
SectionOutcome GradeWinSection(GradingProgress* progress,
                               const SectionGraders& graders = SectionGraders::Standard());
SectionOutcome GradeWordSection(GradingProgress* progress,
                                const SectionGraders& graders = SectionGraders::Standard());
SectionOutcome GradeExcelSection(GradingProgress* progress,
                                 const SectionGraders& graders = SectionGraders::Standard());
SectionOutcome GradePptSection(GradingProgress* progress,
                               const SectionGraders& graders = SectionGraders::Standard());

// A section whose record was not replaced, and why (UTF-8).
struct SectionFailure {
    int section = 0;
    std::string message;
};

struct GradingReport {
    std::vector<SectionFailure> failures;  // in grading order
    bool totalStored = false;              // CalcTotalScore wrote zf

    bool ok() const { return failures.empty() && totalStored; }
    // One line per failed section ("Word section: no grader for this section
    // yet"), then one line when the total was not stored; empty when ok().
    std::string Summary() const;
};

// The end-of-exam grading: single choice, multiple choice, Windows, Word,
// Excel, PowerPoint in this order with `progress`, then CalcTotalScore. A
// section that fails (its grading raises, or it has no grader) keeps its
// earlier record and does not stop the sections after it; the total is then
// left unchanged while that record is still the placeholder "NULL". The
// office stays held through the sections (office::HoldOffice), so the three
// office passes share one office process. Never raises.
GradingReport GradeAllSections(GradingProgress* progress,
                               const SectionGraders& graders = SectionGraders::Standard());

// "single-choice", "multiple-choice", "typing", "Windows", "Word", "Excel",
// "PowerPoint" for 0 to 6; empty otherwise.
std::string SectionName(int section);
