#pragma once
// What grading needs of a progress display: a text and a step after each
// graded item. The exam shows its progress window behind this; the bank tool
// can print a console bar instead. Grading started from the operation window
// runs without any, so every call goes through StepProgress below, which does
// nothing when there is no display.

#include <string>

class GradingProgress {
public:
    virtual ~GradingProgress() = default;

    // text: GBK, empty to keep the current text. The bar moves forward by step
    // and stops at its ends. An implementation may let pending events run.
    virtual void StepProgress(const std::string& text, int step) = 0;
};

inline void StepProgress(GradingProgress* progress, const std::string& text, int step) {
    if (progress) progress->StepProgress(text, step);
}
