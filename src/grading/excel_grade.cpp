/*
 * Grades the cells, sheet and charts of one workbook by asking Excel for their properties.
 * GradeRules gives GradingPass a factory; the pass sets the path on the new grader first, which
 * fills workbook_ and worksheet_, and then calls GradeRule for each line, where ReadRule picks a
 * reader by number range.
 */
#include "grading/excel_grade.h"

#include <memory>

#include "grading/excel_readers.h"
#include "grading/excel_value_text.h"
#include "grading/grading_pass.h"
#include "grading/grading_section.h"
#include "grading/office_app.h"

using office::Variant;

TExcelGrade::~TExcelGrade() {
    // Both are released here because members are destroyed only after the body, which would be
    // after HandBackApp.
    worksheet_ = Variant();
    workbook_ = Variant();
    // Grading from the operation window hands Excel back to the examinee.
    HandBackApp(excelApp_);
}

void TExcelGrade::GradeRules(RuleList& rules, const std::string& fileName,
                             GradingProgress* progress) {
    GradingPass pass(GradingSection::Excel(), [] { return std::make_unique<TExcelGrade>(); });
    pass.GradeRules(rules, fileName, progress);
}

const Variant& TExcelGrade::ExcelApp() {
    if (!HoldsReference(excelApp_)) excelApp_ = AttachOrCreateApp(kProgId);
    excelApp_.put("visible", Variant::boolean(false));
    return excelApp_;
}

void TExcelGrade::SetFileName(const std::string& fileName) {
    if (fileName == fileName_) return;
    fileName_ = fileName;
    if (!fileName_.empty()) OpenWorkbook();
}

void TExcelGrade::OpenWorkbook() {
    if (FindWorkbook()) return;
    ExcelApp().get("WorkBooks").call("Open", {Variant::text(fileName_)});
    // The workbook is picked up as the active one, so these reads have to follow Open directly.
    workbook_ = ExcelApp().get("activeWorkBook");
    worksheet_ = ExcelApp().get("activeWorkBook").get("activeSheet");
}

bool TExcelGrade::FindWorkbook() {
    if (HoldsReference(workbook_)) return true;
    const std::int32_t count = ExcelApp().get("Workbooks").get("Count").asInt32();
    if (count <= 0) return false;
    // Items count from 1. workbook_ doubles as the loop variable, so without a match it must be
    // cleared below, or the test at the top would take the last one examined for a find.
    for (std::int32_t i = 1; i <= count; ++i) {
        workbook_ = ExcelApp().get("WorkBooks").get("item", {Variant::int32(i)});
        const std::string fullName = excel::ValueText(workbook_.get("path")) + "/" +
                                     excel::ValueText(workbook_.get("name"));
        if (fullName == fileName_) {
            if (!HoldsReference(worksheet_))
                worksheet_ = workbook_.get("worksheets").get("item", {Variant::int32(1)});
            return true;
        }
    }
    workbook_ = Variant();
    worksheet_ = Variant();
    return false;
}

std::string TExcelGrade::ReadRule(const TGradeInfo& info) const {
    const std::int32_t type = info.RuleType;
    // Type 18 lies in no range and gives back Actual, while 153 reaches ReadSheet and gives the
    // empty text.
    if (type >= 10 && type <= 17) return excel::ReadCellFont(worksheet_, type, info.Target);
    if (type >= 20 && type <= 22) return excel::ReadCellBorders(worksheet_, type, info.Target);
    if (type >= 30 && type <= 32) return excel::ReadCellInterior(worksheet_, type, info.Target);
    if (type >= 50 && type <= 70) return excel::ReadChart(worksheet_, type, info.Target);
    if (type >= 100 && type <= 110) return excel::ReadRangeFormat(worksheet_, type, info.Target);
    if (type >= 150 && type <= 160) return excel::ReadSheet(worksheet_, type);
    // No reader: the line's own Actual is compared.
    return info.Actual;
}

void TExcelGrade::GradeRule(TGradeInfo& info) {
    GradeByReading(info, [&] { return ReadRule(info); });
}

void TExcelGrade::Quit() {
    worksheet_ = Variant();
    workbook_ = Variant();
    ExcelApp().call("quit");
    // Cleared after quitting, so that the destructor has no application to hand back.
    excelApp_ = Variant();
}
