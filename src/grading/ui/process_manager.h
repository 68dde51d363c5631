#pragma once
// The three calls through which the exam shows, advances and closes the
// grading progress window. Texts are GBK. Every call given no window does
// nothing, so grading started from the operation window can run without one.

#include <string>

class TfrmInProcess;

class TProcessManager {
public:
    TProcessManager() = delete;

    // Creates and shows the window (not modal) with the text, the bar's range
    // Min to max(Max, Min) and the position kept inside that range, and lets
    // pending events run so that it is painted at once. The caller closes it
    // with CloseProgress.
    static TfrmInProcess* ShowProgress(const std::string& text, int min, int max, int position);

    // A non-empty text replaces the shown one; the cancel button is enabled;
    // the bar moves forward by step and stops at its maximum; pending events
    // run.
    static void StepProgress(TfrmInProcess* window, const std::string& text, int step);

    // Disables the cancel button and destroys the window.
    static void CloseProgress(TfrmInProcess* window);
};
