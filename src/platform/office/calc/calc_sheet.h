#pragma once
// One worksheet as its objects (the sheet, its ranges and charts) share it:
// the sheet, its workbook, and the standard column width and row height that
// every width and height is compared with.
//
// Everything but the constructor runs inside a guarded call.

#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <cstdint>
#include <memory>

#include "platform/office/calc/calc_book.h"

namespace office::calc {

class CalcSheet {
public:
    CalcSheet(std::shared_ptr<CalcBook> book, css::uno::Reference<css::sheet::XSpreadsheet> sheet);

    CalcBook& book() const { return *book_; }
    const std::shared_ptr<CalcBook>& bookPtr() const { return book_; }
    const css::uno::Reference<css::sheet::XSpreadsheet>& sheet() const { return sheet_; }

    // The sheet's size in cells (Calc's, larger than a .xls sheet).
    std::int32_t columnCount();
    std::int32_t rowCount();
    // Width and height in twips of a column and row nobody has sized: the
    // last ones of the sheet, which a .xls file cannot reach.
    std::int32_t standardColumnTwips();
    std::int32_t standardRowTwips();

    // Excel's StandardWidth: the DEFCOLWIDTH that the .xls export writes for
    // the standard column, in Excel's characters.
    double excelStandardWidth();

private:
    void readSize();

    std::shared_ptr<CalcBook> book_;
    css::uno::Reference<css::sheet::XSpreadsheet> sheet_;
    std::int32_t columns_ = 0, rows_ = 0;
    std::int32_t columnTwips_ = -1, rowTwips_ = -1;
};

}  // namespace office::calc
