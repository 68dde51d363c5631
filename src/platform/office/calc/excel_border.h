#pragma once
// Excel's Border: one edge (or the inside lines, or a diagonal) of a range.
//
// Members: LineStyle (XlLineStyle), Color (Double, Office's RGB; 0 without a
// line), Weight (XlBorderWeight); Null where the cells differ. A line reads
// as the .xls line LibreOffice's export makes of it, so that it reads the
// same before and after the workbook is saved.

#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <memory>
#include <optional>

#include "platform/office/calc/calc_object.h"
#include "platform/office/calc/calc_sheet.h"
#include "platform/office/calc/excel_codes.h"

namespace office::calc {

// One edge of a range as read: nothing when the cells differ on it.
struct EdgeLine {
    XlsLine line = XlsLine::None;
    std::int32_t color = 0;  // Office's RGB
    bool operator==(const EdgeLine&) const = default;
};

// The edge a Calc border line makes.
EdgeLine EdgeOf(const css::table::BorderLine2& line);

// Excel's values of an edge; Null for an edge the cells differ on.
Variant LineStyleOf(const std::optional<EdgeLine>& edge);
Variant WeightOf(const std::optional<EdgeLine>& edge);
Variant ColorOf(const std::optional<EdgeLine>& edge);

class ExcelBorder : public CalcObject<ExcelBorder> {
public:
    ExcelBorder(std::shared_ptr<CalcSheet> sheet, css::uno::Reference<css::table::XCellRange> cells,
                bool singleCell, std::int32_t index);

    static const MemberTable<ExcelBorder>& members();
    std::string typeName() const override { return "Border"; }

    std::optional<EdgeLine> edge();

private:
    std::shared_ptr<CalcSheet> sheet_;
    css::uno::Reference<css::table::XCellRange> cells_;
    bool singleCell_;
    std::int32_t index_;
};

}  // namespace office::calc
