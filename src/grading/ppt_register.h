#pragma once
// Plugs the PowerPoint grader into the end-of-exam section grading:
//
//   SectionGraders graders = SectionGraders::Standard();
//   RegisterPptGrader(graders);
//
// Header only, so that the grading library itself does not depend on the
// scoring library that sits above it; whoever assembles the section graders
// includes this.

#include <string>

#include "grading/ppt_grade.h"
#include "scoring/section_grading.h"

inline void RegisterPptGrader(SectionGraders& graders) {
    graders.powerPoint = [](RuleList& rules, const std::string& path, GradingProgress* progress) {
        TPptGrade::GradeRules(rules, path, progress);
    };
}
