#pragma once
// Excel's Font of a range.
//
// Members: Name, Size (Double, points), Color (Double, Office's R + 256 G +
// 65536 B; automatic colour 0), Bold, Italic, Shadow (Boolean), Underline
// (XlUnderlineStyle). Null when the cells differ.
//
// Name, size, bold and italic are read from the font of each cell's script
// (Western, Asian or complex, see cell_script.h): the one font a .xls cell
// keeps when LibreOffice saves it.

#include <com/sun/star/table/XCellRange.hpp>
#include <memory>

#include "platform/office/calc/a1_reference.h"
#include "platform/office/calc/calc_object.h"
#include "platform/office/calc/calc_sheet.h"

namespace office::calc {

class ExcelFont : public CalcObject<ExcelFont> {
public:
    ExcelFont(std::shared_ptr<CalcSheet> sheet, CellBlock block,
              css::uno::Reference<css::table::XCellRange> cells);

    static const MemberTable<ExcelFont>& members();
    std::string typeName() const override { return "Font"; }

    // The property (one of the Char... names that have Asian and Complex
    // twins when `scripted`) converted by `convert`; Null when mixed.
    Variant read(const char* property, bool scripted, Variant (*convert)(const css::uno::Any&));

private:
    std::shared_ptr<CalcSheet> sheet_;
    CellBlock block_;
    css::uno::Reference<css::table::XCellRange> cells_;
};

}  // namespace office::calc
