#pragma once
// Plugs the Excel grader into the end-of-exam section grading:
//
//   SectionGraders graders = SectionGraders::Standard();
//   RegisterExcelGrader(graders);
//
// Header only, so that the grading library itself does not depend on the
// scoring library that sits above it; whoever assembles the section graders
// includes this.

#include <string>

#include "grading/excel_grade.h"
#include "scoring/section_grading.h"

inline void RegisterExcelGrader(SectionGraders& graders) {
    graders.excel = [](RuleList& rules, const std::string& path, GradingProgress* progress) {
        TExcelGrade::GradeRules(rules, path, progress);
    };
}
