/*
 * Links the tabs of the operation window to the file or folder each one opens, the path that is
 * graded and the grader that does it. A constant table indexed by tab number holds the names, and
 * TaskOfTab() is the checked way into it, so opening and grading refuse a bad tab alike. Documents
 * are opened through the current LibreOffice session, while closing sends automation calls to
 * whichever office applications are running.
 */
#include "exam/office_tasks.h"

#include <array>
#include <memory>
#include <vector>

#include "grading/excel_grade.h"
#include "grading/ppt_grade.h"
#include "grading/win_grade.h"
#include "grading/word_grade.h"
#include "platform/errors.h"
#include "platform/office/dispatch.h"
#include "platform/office/ole.h"
#include "platform/office/uno/office_session.h"
#include "platform/office/variant.h"
#include "platform/shell/open_folder.h"
#include "platform/shell/work_path.h"
#include "platform/text/gbk.h"

using office::Variant;

namespace {

// The graded Excel file keeps the capital letter it was handed out with; the
// open button names it in small letters. Both find the same file, since
// letter case does not matter to the resolver.
const std::array<OperationTask, kOperationTabCount> kTasks = {{
    {"D%", nullptr, nullptr, ','},
    {"E%", "wordst.doc", "wordst.doc", ','},
    {"F%", "excelst.xls", "Excelst.xls", '~'},
    {"G%", "powerpointst.ppt", "powerpointst.ppt", ','},
}};

std::string Gbk(const std::filesystem::path& path) { return text::Utf8ToGbk(path.string()); }

// The cast gives null both when no provider is set and when the current one is of another type.
// Opening for the examinee needs the session's own method, so both cases end in the same error;
// the file serves only for its message.
std::shared_ptr<office::uno::OfficeSession> ExamOfficeSession(const std::filesystem::path& file) {
    auto session =
        std::dynamic_pointer_cast<office::uno::OfficeSession>(office::CurrentOleProvider());
    if (!session) {
        throw AutomationError("cannot open " + file.string() +
                              ": the exam's LibreOffice session is not set up in this program");
    }
    return session;
}

// The application when the office runs and holds at least one document of its
// kind (what "its main window exists" comes to here), else Empty. Asks only a
// running office: nothing is started.
Variant RunningWithDocuments(const char* progId, const char* collection) {
    std::shared_ptr<office::OleProvider> provider = office::CurrentOleProvider();
    if (!provider) return {};
    std::shared_ptr<office::Dispatch> running = provider->active(progId);
    if (!running) return {};
    Variant app = Variant::object(std::move(running));
    // An application without an open document is treated like one that is not running, so the
    // close functions neither touch it nor tell it to quit.
    if (app.get(collection).get("Count").asInt32() <= 0) return {};
    return app;
}

// Items 1 to Count, taken before any of them is closed: closing one renumbers
// the rest.
std::vector<Variant> ItemsOf(const Variant& collection) {
    std::vector<Variant> items;
    const std::int32_t count = collection.get("Count").asInt32();
    for (std::int32_t i = 1; i <= count; ++i)
        items.push_back(collection.get("Item", {Variant::int32(i)}));
    return items;
}

void CloseWord() {
    const Variant word = RunningWithDocuments("word.application", "Documents");
    if (word.isEmpty()) return;
    word.put("Visible", Variant::boolean(true));
    const Variant documents = word.get("Documents");
    if (documents.get("Count").asInt32() > 0) {
        // Save changes (-1), each in its own format (1), no routing.
        documents.call("Close", {Variant::int32(-1), Variant::int32(1), Variant::boolean(false)});
    }
    word.call("Quit");
}

void CloseExcel() {
    const Variant excel = RunningWithDocuments("excel.application", "Workbooks");
    if (excel.isEmpty()) return;
    const Variant workbooks = excel.get("Workbooks");
    // The workbooks are closed one by one because the save flag belongs to the Close of a single
    // workbook; the Close of the collection takes no such argument. Passing true saves the
    // changes.
    for (const Variant& workbook : ItemsOf(workbooks))
        workbook.call("Close", {Variant::boolean(true)});
    workbooks.call("Close");
    excel.call("Quit");
}

void ClosePowerPoint() {
    const Variant powerPoint = RunningWithDocuments("powerpoint.application", "Presentations");
    if (powerPoint.isEmpty()) return;
    for (const Variant& presentation : ItemsOf(powerPoint.get("Presentations"))) {
        // Close takes no save argument in PowerPoint, so Save has to come first or the examinee's
        // last changes would be lost.
        presentation.call("Save");
        presentation.call("Close");
    }
    powerPoint.call("Quit");
}

}  // namespace

// The check comes before the cast to size_t, which would turn a negative tab into a huge index.
// The reference points into the constant table and stays valid for the whole run.
const OperationTask& TaskOfTab(int tab) {
    if (tab < 0 || tab >= kOperationTabCount) {
        throw ExamError("the operation window has no tab " + std::to_string(tab) +
                        " (its tabs are numbered 0 to 3)");
    }
    return kTasks[static_cast<std::size_t>(tab)];
}

std::string GradedPathOfTab(int tab, const std::filesystem::path& workDir) {
    const OperationTask& task = TaskOfTab(tab);
    // A null name means that the task has no document of its own, as for tab 0: the work folder
    // itself is then the graded path. Tab 2 gives the resolved path of Excelst.xls instead.
    if (!task.gradedName) return Gbk(workDir);
    return Gbk(shell::ResolveWorkPath(workDir, task.gradedName));
}

void OpenTaskOfTab(int tab, const std::filesystem::path& workDir) {
    const OperationTask& task = TaskOfTab(tab);
    if (!task.openedName) {
        shell::OpenFolder(workDir);
        return;
    }
    const std::filesystem::path document = shell::ResolveWorkPath(workDir, task.openedName);
    // The path is resolved before the session is looked up, so that the error for a missing
    // session can name the document.
    ExamOfficeSession(document)->openForExaminee(document);
}

void GradeTaskOfTab(int tab, RuleList& rules, const std::filesystem::path& workDir) {
    // Also serves as the range check: a tab outside 0 to 3 throws here, before the cast below and
    // before any grader runs.
    const std::string path = GradedPathOfTab(tab, workDir);
    switch (static_cast<OperationTab>(tab)) {
        case OperationTab::Windows:
            TWinGrade::GradeRules(rules, path, nullptr);
            return;
        case OperationTab::Word:
            TWordGrade::GradeRules(rules, path, nullptr);
            return;
        case OperationTab::Excel:
            TExcelGrade::GradeRules(rules, path, nullptr);
            return;
        case OperationTab::PowerPoint:
            TPptGrade::GradeRules(rules, path, nullptr);
            return;
    }
}

// Every step looks for its own application afresh, so one that is not running or holds no document
// is passed over and the next one still gets its turn.
void CloseOfficeApplications() {
    CloseWord();
    CloseExcel();
    ClosePowerPoint();
}
