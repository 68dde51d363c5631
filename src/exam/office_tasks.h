#pragma once
// The four operation sections as the operation-question window works on them,
// without any widget: which questions and documents belong to each tab,
// opening the work folder or a task document for the examinee, grading a
// section on request, and saving and closing the examinee's Office documents
// when the window is left.
//
// The office is reached through the installed automation provider (the exam's
// LibreOffice session in the program): the graders and CloseOfficeApplications
// use it by program identifier, and task documents are opened through the
// session itself, in a window for the examinee.

#include <filesystem>
#include <string>

#include "grading/rule_list.h"

// The tabs of the operation window, in tab order.
enum class OperationTab { Windows = 0, Word = 1, Excel = 2, PowerPoint = 3 };

inline constexpr int kOperationTabCount = 4;

struct OperationTask {
    const char* pattern;     // v_stno of the section's questions: "D%", "E%", "F%", "G%"
    const char* openedName;  // what the open button opens; null: the work folder itself
    const char* gradedName;  // what the grade button grades; null: the work folder itself
    char separator;          // of the section's rule lines: '~' for Excel, ',' otherwise
};

// The section of tab 0 to 3; ExamError for any other index.
const OperationTask& TaskOfTab(int tab);

// The path the section's grading pass is given (GBK): the work folder for tab
// 0, the graded document inside it for the others ("wordst.doc",
// "Excelst.xls", "powerpointst.ppt", found without regard to letter case, as
// the grading at the end of the exam finds it).
std::string GradedPathOfTab(int tab, const std::filesystem::path& workDir);

// Tab 0: the work folder in the desktop's file manager. Tabs 1 to 3: the task
// document ("wordst.doc", "excelst.xls", "powerpointst.ppt", found without
// regard to letter case) in the exam's office, in a window for the examinee;
// the office is started when none runs, and a document already open there is
// brought to the front. So the graders later find the open document as the
// examinee left it. FileError when the folder cannot be shown; AutomationError
// when the document is missing, the office cannot open it, or no office
// session is set up.
void OpenTaskOfTab(int tab, const std::filesystem::path& workDir);

// The section's grading pass over `rules` (changed in place) without a
// progress display: the Word, Excel and PowerPoint passes leave the document
// open in the office. Errors of the pass (a line that does not parse, a
// document that does not open) go on to the caller.
void GradeTaskOfTab(int tab, RuleList& rules, const std::filesystem::path& workDir);

// For Word, Excel and PowerPoint in turn, when the office runs and holds
// documents of that application: saves every such document in its own file
// and format, closes it and quits the application. Word: Visible put to True,
// Documents.Close(-1, 1, False), Quit. Excel: every workbook closed once with
// Close(True), then Workbooks.Close and Quit. PowerPoint: every presentation
// Save, then Close, once each; then Quit. An application that does not run,
// or holds no document, is left alone, so nothing is ever started here. An
// automation error goes on to the caller at once: the applications after it
// are not reached.
void CloseOfficeApplications();
