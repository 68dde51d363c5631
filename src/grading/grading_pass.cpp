#include "grading/grading_pass.h"

#include <exception>
#include <thread>
#include <utility>

#include "grading/grade_info.h"
#include "platform/errors.h"

namespace {

// A failed read concerns its own line only: the line keeps the Actual and
// Result it came with. An office that has ended fails every read after it,
// so it ends the pass instead of passing for a run of failed reads (grading
// on request has no Quit that would report it).
void GradeOneRule(RuleGrader& grader, TGradeInfo& info) {
    TGradeInfo graded = info;
    try {
        grader.GradeRule(graded);
    } catch (const OfficeEndedError&) {
        throw;
    } catch (const std::exception&) {
        return;
    }
    info = std::move(graded);
}

}  // namespace

GradingPass::GradingPass(GradingSection section, GraderFactory makeGrader, Pause pause)
    : section_(std::move(section)), makeGrader_(std::move(makeGrader)), pause_(std::move(pause)) {}

void GradingPass::SleepPause(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

void GradingPass::GradeRules(RuleList& rules, const std::string& path,
                             GradingProgress* progress) const {
    if (!section_.swallowErrors) {
        Run(rules, path, progress);
        return;
    }
    try {
        Run(rules, path, progress);
    } catch (const std::exception&) {
        // This section's pass ends quietly; the lines keep what they got.
    }
}

void GradingPass::Run(RuleList& rules, const std::string& path, GradingProgress* progress) const {
    if (section_.firstText) StepProgress(progress, *section_.firstText, 0);

    std::unique_ptr<RuleGrader> grader = makeGrader_ ? makeGrader_() : nullptr;
    if (!grader) throw ExamError("the grading pass has no grader to run");

    std::exception_ptr failure;
    try {
        grader->SetFileName(path);
        for (std::string& line : rules) {
            TGradeInfo info = StrToGradeInfo(line, section_.separator);
            GradeOneRule(*grader, info);
            line = GradeInfoToStr(info, section_.separator);
            int step = section_.step == GradingSection::StepSize::One ? 1 : info.Points;
            StepProgress(progress, section_.lineText, step);
            if (section_.pauseAfterLine.count() > 0 && pause_) pause_(section_.pauseAfterLine);
        }
    } catch (...) {
        failure = std::current_exception();
    }

    // The end step runs whatever happened above. When it fails too, the
    // first error is the one the caller needs to see.
    if (progress) {
        try {
            grader->Quit();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    grader.reset();

    if (failure) std::rethrow_exception(failure);
}
