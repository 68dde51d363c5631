#pragma once
// The end of the exam, run once by the main window's close handler after the
// hand-in or the time-out, with the main window already hidden: every section
// is graded under the progress window, the total is stored, and then the
// configuration decides what follows:
//
//   模拟考试 with 客户端   the score window, closed with "考试结束";
//   正式考试              the final message window, closed with "确定";
//   anything else         nothing.
//
// A section whose grading fails does not stop the sections after it: it keeps
// its earlier record, the total is computed as usual (and stays unchanged
// while a record is still the placeholder), and instead of the windows above
// one message tells the examinee that grading is incomplete and to call the
// invigilator; then the program is asked to end. The same happens when the
// total cannot be stored or read back. FinishExam itself never raises.

#include <functional>

#include "scoring/section_grading.h"

// With the standard graders (SectionGraders::Standard()).
void FinishExam();
// With the given graders: tests and benchmarks bring their own pauses.
void FinishExam(const SectionGraders& graders);

// What FinishExam does to end the program after incomplete grading; the
// default queues QCoreApplication::exit(0), which takes effect once the close
// handler has returned to the event loop. Installs `request` (an empty one
// brings back the default) and returns the one it replaces.
using ProgramEndRequest = std::function<void()>;
ProgramEndRequest SetProgramEndRequest(ProgramEndRequest request);
