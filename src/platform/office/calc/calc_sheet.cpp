/*
 * Reads a sheet's size and its standard column width and row height from Calc on first request and
 * keeps them, so that repeated reads do not ask the office again. The kept values are not
 * refreshed during the life of the object. The standard width also feeds the .xls arithmetic,
 * together with the workbook's digit width and default font height, to give Excel's StandardWidth.
 */
#include "platform/office/calc/calc_sheet.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>

#include "platform/office/calc/column_width.h"
#include "platform/office/calc/excel_codes.h"

using namespace css;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace office::calc {

CalcSheet::CalcSheet(std::shared_ptr<CalcBook> book, Reference<sheet::XSpreadsheet> sheet)
    : book_(std::move(book)), sheet_(std::move(sheet)) {}

void CalcSheet::readSize() {
    // Zero marks the size as unread, since a sheet has at least one column.
    if (columns_ > 0) return;
    Reference<table::XColumnRowRange> parts(sheet_, UNO_QUERY_THROW);
    columns_ = parts->getColumns()->getCount();
    rows_ = parts->getRows()->getCount();
}

std::int32_t CalcSheet::columnCount() {
    readSize();
    return columns_;
}

std::int32_t CalcSheet::rowCount() {
    readSize();
    return rows_;
}

std::int32_t CalcSheet::standardColumnTwips() {
    // The unread mark is negative here, so that a width of 0 is kept as well.
    if (columnTwips_ >= 0) return columnTwips_;
    Reference<table::XColumnRowRange> parts(sheet_, UNO_QUERY_THROW);
    Reference<table::XTableColumns> columns = parts->getColumns();
    // Indexes count from 0: of 1024 columns the last is 1023.
    Reference<beans::XPropertySet> last(columns->getByIndex(columns->getCount() - 1),
                                        UNO_QUERY_THROW);
    sal_Int32 width = 0;
    last->getPropertyValue("Width") >>= width;
    // Calc gives Width in 1/100 mm, while the callers compare twips.
    columnTwips_ = TwipsOf(width);
    return columnTwips_;
}

std::int32_t CalcSheet::standardRowTwips() {
    if (rowTwips_ >= 0) return rowTwips_;
    Reference<table::XColumnRowRange> parts(sheet_, UNO_QUERY_THROW);
    Reference<table::XTableRows> rows = parts->getRows();
    Reference<beans::XPropertySet> last(rows->getByIndex(rows->getCount() - 1), UNO_QUERY_THROW);
    sal_Int32 height = 0;
    last->getPropertyValue("Height") >>= height;
    rowTwips_ = TwipsOf(height);
    return rowTwips_;
}

double CalcSheet::excelStandardWidth() {
    const std::int32_t chars = XlsDefaultColumnChars(standardColumnTwips(), book_->digitTwips(),
                                                     book_->defaultFont().heightTwips);
    // With 8 characters and a 7-pixel digit, 8 * 7 + 5 = 61 pixels round up to 64, and (64 - 5) /
    // 7 gives 8.43. An unknown digit width of 0 gives 0.
    return ExcelStandardWidth(chars, book_->excelDigitWidth());
}

}  // namespace office::calc
