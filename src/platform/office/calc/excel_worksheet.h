#pragma once
// Excel's Worksheet over a Calc sheet.
//
// Members: Name, Index (from 1), Range(Cell1 [, Cell2]) in A1
// notation (or Range objects; two arguments give the block spanning both),
// Cells(row, column), StandardWidth (Double, characters), StandardHeight
// (Double, points), ChartObjects([index]), Activate.

#include <memory>

#include "platform/office/calc/calc_object.h"
#include "platform/office/calc/calc_sheet.h"

namespace office::calc {

class ExcelWorksheet : public CalcObject<ExcelWorksheet> {
public:
    explicit ExcelWorksheet(std::shared_ptr<CalcSheet> sheet);

    static const MemberTable<ExcelWorksheet>& members();
    std::string typeName() const override { return "Worksheet"; }

    CalcSheet& sheet() const { return *sheet_; }
    const std::shared_ptr<CalcSheet>& sheetPtr() const { return sheet_; }

    Variant range(const Args& args);
    Variant cells(const Args& args);
    void activate();

private:
    std::shared_ptr<CalcSheet> sheet_;
};

// The worksheet object of a sheet of `book`.
Variant WorksheetObject(const std::shared_ptr<CalcBook>& book,
                        const css::uno::Reference<css::sheet::XSpreadsheet>& sheet);

// The sheet shown in the workbook's window; the first sheet when it has no
// window to ask. A workbook loaded hidden is first shown on the sheet its
// .xls file selects, as Excel would open it.
css::uno::Reference<css::sheet::XSpreadsheet> ActiveSheetOf(CalcBook& book);

}  // namespace office::calc
