#pragma once
// The grading pass over a rule list, shared by the four operation graders.
// Each grader's GradeRules builds one of these with its section's particulars
// and its own grader, and runs it:
//
//   1. the section's first progress text, if any, with a step of 0;
//   2. the grader is created and given the path;
//   3. every line in turn is parsed, graded, written back in its place (the
//      list keeps its count and order) and followed by a progress step with
//      the section's text and step, then the section's pause;
//   4. at the end, also when an error ended the pass early: with a progress
//      display the grader quits its application; the grader is released.
//
// A line that does not parse, and a read that finds the office ended
// (OfficeEndedError), end the pass at that line: lines before it keep
// their graded form, the rest their old form, and the error reaches the
// caller, unless the section swallows its errors (PowerPoint), in which case
// the pass just stops there.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "grading/grading_progress.h"
#include "grading/grading_section.h"
#include "grading/rule_grader.h"
#include "grading/rule_list.h"

class GradingPass {
public:
    using GraderFactory = std::function<std::unique_ptr<RuleGrader>()>;
    // Waits the given time. The default blocks the thread without running
    // events: between two lines only the progress step lets events run.
    using Pause = std::function<void(std::chrono::milliseconds)>;

    GradingPass(GradingSection section, GraderFactory makeGrader, Pause pause = SleepPause);

    // rules: changed in place. path: the work folder (Windows) or the
    // document's full path. progress: may be null (grading from the
    // operation window), then no step shows and the document stays open.
    void GradeRules(RuleList& rules, const std::string& path, GradingProgress* progress) const;

    static void SleepPause(std::chrono::milliseconds duration);

private:
    void Run(RuleList& rules, const std::string& path, GradingProgress* progress) const;

    GradingSection section_;
    GraderFactory makeGrader_;
    Pause pause_;
};
