#pragma once
// The part of a grader that the grading pass drives. A grader lives for one
// pass: it is created, given its path, asked to grade each rule, and at the
// end of a pass that has a progress display asked to quit its application.

#include <string>

#include "grading/grade_info.h"

class RuleGrader {
public:
    virtual ~RuleGrader() = default;

    // The examinee's work: the work folder (Windows) or the document's full
    // path, which an Office grader finds or opens here. Errors end the pass.
    virtual void SetFileName(const std::string& path) = 0;

    // Reads the property that info.RuleType names into info.Actual and sets
    // info.Result by comparing Expected with Actual exactly. An exception
    // thrown here concerns this line only: the pass keeps the line's incoming
    // Actual and Result and goes on with the next line.
    virtual void GradeRule(TGradeInfo& info) = 0;

    // End of a pass run with a progress display (the exam's hand-in): leave
    // the application. Without a display the document is left open.
    virtual void Quit() = 0;
};
