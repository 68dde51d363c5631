#pragma once
// The Excel operation grader: reads properties of the examinee's workbook
// through the late-bound automation objects of a running or newly created
// "excel.application", one rule line at a time, and compares them with the
// line's Expected. Rule lines of this section use "~" as their separator.
//
// Which worksheet is graded: a workbook already open in the application under
// exactly the graded path (folder + "\" + name, letter case counting) is
// graded on its first worksheet; a workbook the grader opens itself is graded
// on the sheet that is active after opening it.
//
// The application is hidden on every use while grading. Quit (run at the end
// of a pass with a progress display) quits it without saving or closing the
// workbook; a grader destroyed without Quit makes the application visible
// again and leaves it running with the workbook open.
//
// Rule types and readers (see excel_readers.h): 10-17 cell font, 20-22
// borders, 30-32 interior, 50-70 chart, 100-110 range format, 150-160 sheet;
// any other type reads nothing and compares the line's own Actual.

#include <string>

#include "grading/grade_info.h"
#include "grading/grading_progress.h"
#include "grading/rule_grader.h"
#include "grading/rule_list.h"
#include "platform/office/variant.h"

class TExcelGrade : public RuleGrader {
public:
    // The program identifier the grader attaches to or creates.
    static constexpr const char* kProgId = "excel.application";

    TExcelGrade() = default;
    TExcelGrade(const TExcelGrade&) = delete;
    TExcelGrade& operator=(const TExcelGrade&) = delete;
    // Drops the workbook and worksheet; an application still held is made
    // visible and left running. Errors of the application are not raised here.
    ~TExcelGrade() override;

    // The Excel grading pass over `rules` (changed in place, "~" separator)
    // against the workbook `fileName` (GBK, full path). With a progress
    // display: "准备对　Excel操作题　评分！" with step 0 first, then
    // "正在对　Excel操作题　评分！" with each line's Points, and Excel is quit at
    // the end. Errors reaching or opening the workbook and lines that do not
    // parse end the pass and reach the caller; Excel is still quit (with a
    // display) and the grader destroyed.
    static void GradeRules(RuleList& rules, const std::string& fileName, GradingProgress* progress);

    const std::string& FileName() const { return fileName_; }
    // Stores the path and, when it differs from the stored one and is not
    // empty, finds the workbook among those open or opens it. Errors (no
    // application, the workbook does not open) are raised.
    void SetFileName(const std::string& fileName) override;

    // The application object: attached to a running instance or created on
    // first use, and set invisible on every read.
    const office::Variant& ExcelApp();

    // Reads the property that info.RuleType names into info.Actual and sets
    // info.Result to -1 when Expected equals Actual exactly, else 0. When the
    // read fails, info keeps the Actual and Result it came with; nothing is
    // raised.
    void GradeRule(TGradeInfo& info) override;

    // Drops the workbook and worksheet and quits the application (attaching
    // anew if none is held). The workbook is neither saved nor closed first.
    void Quit() override;

    // What the grader holds, for those who need to look (an empty Variant is
    // nothing held).
    const office::Variant& Workbook() const { return workbook_; }
    const office::Variant& Worksheet() const { return worksheet_; }

private:
    void OpenWorkbook();
    bool FindWorkbook();
    // The value text of the rule; raises when the read fails.
    std::string ReadRule(const TGradeInfo& info) const;

    std::string fileName_;
    office::Variant excelApp_;
    office::Variant workbook_;
    office::Variant worksheet_;
};
