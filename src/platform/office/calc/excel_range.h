#pragma once
// Excel's Range over a block of Calc cells.
//
// Members: Value (the default member; one cell only), Text, Formula (one cell
// only), NumberFormat, HorizontalAlignment, VerticalAlignment, MergeCells,
// Orientation, WrapText, ColumnWidth, RowHeight, UseStandardWidth,
// UseStandardHeight, Font, Borders([index]), Interior, Address, Count, Row,
// Column. Over several cells a property the cells do not share is Null, as
// in Excel; Text is Null unless every cell holds the same value in the same
// number format.

#include <com/sun/star/table/XCellRange.hpp>
#include <memory>

#include "platform/office/calc/a1_reference.h"
#include "platform/office/calc/calc_object.h"
#include "platform/office/calc/calc_sheet.h"

namespace office::calc {

class ExcelRange : public CalcObject<ExcelRange> {
public:
    ExcelRange(std::shared_ptr<CalcSheet> sheet, CellBlock block);

    static const MemberTable<ExcelRange>& members();
    std::string typeName() const override { return "Range"; }

    CalcSheet& sheet() const { return *sheet_; }
    const std::shared_ptr<CalcSheet>& sheetPtr() const { return sheet_; }
    const CellBlock& block() const { return block_; }

    // Inside a guarded call: the cell (one cell) or cell range object.
    css::uno::Reference<css::table::XCellRange> cells();

    Variant value();
    Variant text();
    Variant formula();
    Variant numberFormat();
    Variant horizontalAlignment();
    Variant verticalAlignment();
    Variant mergeCells();
    Variant orientation();
    Variant wrapText();
    Variant columnWidth();
    Variant rowHeight();
    Variant useStandardWidth();
    Variant useStandardHeight();

private:
    std::shared_ptr<CalcSheet> sheet_;
    CellBlock block_;
    css::uno::Reference<css::table::XCellRange> cells_;
};

}  // namespace office::calc
