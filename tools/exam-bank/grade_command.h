#pragma once
// `exam-bank grade SECTION PATH RULES`: runs one operation section's grading
// pass offline, as the exam would at hand-in, and prints the rule list as the
// pass left it.
//
// SECTION is D (Windows), E (Word), F (Excel) or G (PowerPoint); PATH is the
// work folder for D and the task document for the others; RULES is a UTF-8
// file of rule lines (the st_da1 text of the question). Progress goes to the
// error stream as a console bar; the graded lines go to `out`, UTF-8, one per
// line. When the pass fails, the list is still printed as the pass left it
// (lines before the failure graded, the rest as they were) and the error
// follows on `err`.

#include <iosfwd>
#include <string>
#include <vector>

#include "grading/grading_progress.h"
#include "scoring/section_grading.h"

namespace bank {

// A text progress bar standing in for the exam's progress window: the bar
// runs from 0 to `maximum`, moves by each step and stops at its ends. With
// `redraw` the bar is redrawn in place (a terminal); otherwise every step
// prints a line of its own (a log file). Texts are GBK and printed as UTF-8.
class ConsoleProgress : public GradingProgress {
public:
    ConsoleProgress(std::ostream& err, int maximum, bool redraw);
    ~ConsoleProgress() override;

    void StepProgress(const std::string& text, int step) override;
    // Ends the bar's line; called by the destructor when not called before.
    void Finish();

    int position() const { return position_; }

private:
    std::ostream& err_;
    int maximum_;
    bool redraw_;
    int position_ = 0;
    std::string text_;  // UTF-8
    bool drawn_ = false;
};

// Runs the command; args[0] is "grade". Returns 0 when the pass ran to its
// end, 1 when it failed or cannot run (an error line on `err`), 2 for bad
// usage (a usage line on `err`).
int RunGradeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const SectionGraders& graders = SectionGraders::Standard());

}  // namespace bank
