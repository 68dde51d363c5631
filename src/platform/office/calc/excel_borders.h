#pragma once
// Excel's Borders of a range.
//
// Borders members: LineStyle, Color, Weight of the four outer edges together
// (LineStyle and Weight Null, Color 0 when the edges differ), Item(index)
// (also the default member) with Excel's XlBordersIndex: 5 diagonal down, 6
// diagonal up, 7 left, 8 top, 9 bottom, 10 right, 11 inside vertical, 12
// inside horizontal; Count.
// Lines read as the .xls line LibreOffice's export makes of them (see
// excel_border.h).

#include <com/sun/star/table/XCellRange.hpp>
#include <memory>

#include "platform/office/calc/a1_reference.h"
#include "platform/office/calc/calc_object.h"
#include "platform/office/calc/calc_sheet.h"
#include "platform/office/calc/excel_border.h"

namespace office::calc {

class ExcelBorders : public CalcObject<ExcelBorders> {
public:
    ExcelBorders(std::shared_ptr<CalcSheet> sheet, CellBlock block,
                 css::uno::Reference<css::table::XCellRange> cells);

    static const MemberTable<ExcelBorders>& members();
    std::string typeName() const override { return "Borders"; }

    // The Border of an XlBordersIndex; AutomationError for another number.
    Variant item(const Variant& index);
    // The four outer edges: left, top, bottom, right.
    std::vector<std::optional<EdgeLine>> outerEdges();

private:
    std::shared_ptr<CalcSheet> sheet_;
    CellBlock block_;
    css::uno::Reference<css::table::XCellRange> cells_;
};

}  // namespace office::calc
