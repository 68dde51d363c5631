#pragma once
// The part of a grader that the grading pass drives. A grader lives for one
// pass: it is created, given its path, asked to grade each rule, and at the
// end of a pass that has a progress display asked to quit its application.

#include <exception>
#include <string>
#include <utility>

#include "grading/grade_info.h"
#include "platform/errors.h"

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

// The verdict of the Office graders: `read()` gives the value text of the
// line's property; Actual becomes it, and Result kPassed when it equals
// Expected exactly, else 0. A read that raises concerns this line alone: it
// keeps the Actual and Result it came with, and nothing is raised, except
// when the office has ended (OfficeEndedError): that ends the pass.
template <typename Read>
void GradeByReading(TGradeInfo& info, Read&& read) {
    std::string actual;
    try {
        actual = std::forward<Read>(read)();
    } catch (const OfficeEndedError&) {
        throw;
    } catch (const std::exception&) {
        return;
    }
    info.Result = info.Expected == actual ? kPassed : 0;
    info.Actual = std::move(actual);
}
