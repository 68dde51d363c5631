#pragma once
// The PowerPoint operation grader: reads properties of the examinee's
// presentation through the late-bound automation objects of a running or
// newly created "powerpoint.application", one rule line at a time, and
// compares them with the line's Expected. Rule lines of this section use ","
// as their separator.
//
// The application is made visible on every use, so PowerPoint stays on
// screen while the grader works. Quit (run at the end of a pass with a
// progress display) quits it without saving or closing the presentation; a
// grader destroyed without Quit leaves PowerPoint running and visible with the
// presentation open.
//
// Rule types and readers (see ppt_readers.h): 10-20 slide, 30-41 shape font,
// 42-53 paragraph, 60-70 animation, 75-82 action, 90-97 text frame, 100-112
// fill; any other type reads nothing and compares the line's own Actual.

#include <string>
#include <vector>

#include "grading/grade_info.h"
#include "grading/grading_progress.h"
#include "grading/rule_grader.h"
#include "grading/rule_list.h"
#include "platform/office/variant.h"

class TPptGrade : public RuleGrader {
public:
    // The program identifier the grader attaches to or creates.
    static constexpr const char* kProgId = "powerpoint.application";

    TPptGrade() = default;
    TPptGrade(const TPptGrade&) = delete;
    TPptGrade& operator=(const TPptGrade&) = delete;
    // Drops the presentation; an application still held is made visible and
    // left running. Errors of the application are not raised here.
    ~TPptGrade() override;

    // The PowerPoint grading pass over `rules` (changed in place, ","
    // separator) against the presentation `fileName` (GBK, full path). With a
    // progress display: "准备对　PowerPoint操作题　评分！" with step 0 first,
    // then "正在对　PowerPoint操作题　评分！" with each line's Points, and
    // PowerPoint is quit at the end. No error leaves this: one that reaches
    // the pass (PowerPoint cannot be reached, the presentation does not open,
    // a line does not parse) ends it quietly, the lines graded so far keep
    // their new text and the others stay as they were.
    static void GradeRules(RuleList& rules, const std::string& fileName,
                           GradingProgress* progress) noexcept;

    const std::string& FileName() const { return fileName_; }
    // Stores the path and, when it differs from the stored one and is not
    // empty, finds the presentation among those open or opens it. Errors (no
    // application, the presentation does not open) are raised.
    void SetFileName(const std::string& fileName) override;

    // The application object: attached to a running instance or created on
    // first use, and made visible on every read.
    const office::Variant& PptApp();

    // True when the presentation is held, or one of the open presentations
    // has exactly the graded path (folder + "\" + name, letter case
    // counting), which is then held.
    bool FindPresentation();

    // The shape that a "slide-shape" Target names, or Empty (see ppt_target.h).
    office::Variant FindShape(const std::string& target) const;
    // A Target split at "-" (see grading/target_split.h).
    static std::vector<std::string> SplitTarget(const std::string& target);

    // Reads the property that info.RuleType names into info.Actual and sets
    // info.Result to -1 when Expected equals Actual exactly, else 0. When the
    // read fails, info keeps the Actual and Result it came with; nothing is
    // raised.
    void GradeRule(TGradeInfo& info) override;

    // Drops the presentation and quits the application (attaching anew if
    // none is held). The presentation is neither saved nor closed first.
    void Quit() override;

    // What the grader holds (an Empty Variant is nothing held).
    const office::Variant& Presentation() const { return presentation_; }
    bool HoldsApp() const;

private:
    void OpenPresentation();
    // The value text of the rule; raises when the read fails.
    std::string ReadRule(const TGradeInfo& info) const;

    std::string fileName_;
    office::Variant pptApp_;
    office::Variant presentation_;
};
