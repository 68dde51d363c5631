#pragma once
// How the grading pass differs between the four operation sections: the
// separator, the progress texts and steps, the pause after each line, and
// whether errors reach the caller.

#include <chrono>
#include <optional>
#include <string>

struct GradingSection {
    enum class StepSize {
        One,     // every line moves the bar by 1
        Points,  // every line moves the bar by its Points
    };

    char separator = ',';
    std::optional<std::string> firstText;  // GBK, shown with a step of 0 before grading
    std::string lineText;                  // GBK, shown after each line
    StepSize step = StepSize::Points;
    std::chrono::milliseconds pauseAfterLine{0};
    // When set, any error inside the pass ends it quietly instead of reaching
    // the caller.
    bool swallowErrors = false;

    static GradingSection Windows();
    static GradingSection Word();
    static GradingSection Excel();
    static GradingSection PowerPoint();
};
