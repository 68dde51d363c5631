#pragma once
// Excel's Interior of a range.
//
// Members: Color (Double, Office's RGB; 16777215 without a fill), Pattern
// (xlPatternNone without a fill, else xlPatternSolid: Calc fills are solid, a
// patterned .xls fill arrives blended into one colour), PatternColor (0, the
// automatic colour: Calc keeps no pattern colour). Null when the cells
// differ.

#include <com/sun/star/table/XCellRange.hpp>
#include <memory>

#include "platform/office/calc/a1_reference.h"
#include "platform/office/calc/calc_object.h"
#include "platform/office/calc/calc_sheet.h"

namespace office::calc {

class ExcelInterior : public CalcObject<ExcelInterior> {
public:
    ExcelInterior(std::shared_ptr<CalcSheet> sheet, CellBlock block,
                  css::uno::Reference<css::table::XCellRange> cells);

    static const MemberTable<ExcelInterior>& members();
    std::string typeName() const override { return "Interior"; }

    // The fill colour as Office's RGB, -1 without a fill; nothing when mixed.
    std::optional<std::int32_t> fill();

private:
    std::shared_ptr<CalcSheet> sheet_;
    CellBlock block_;
    css::uno::Reference<css::table::XCellRange> cells_;
};

}  // namespace office::calc
