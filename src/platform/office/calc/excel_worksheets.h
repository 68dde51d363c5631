#pragma once
// Excel's Worksheets (and Sheets) collection of a workbook.
//
// Members: Count, Item(index from 1, or name without regard to case), also
// the default member.

#include <memory>

#include "platform/office/calc/calc_object.h"

namespace office::calc {

class ExcelWorksheets : public CalcObject<ExcelWorksheets> {
public:
    explicit ExcelWorksheets(std::shared_ptr<CalcBook> book);

    static const MemberTable<ExcelWorksheets>& members();
    std::string typeName() const override { return "Worksheets"; }

    Variant item(const Variant& index);
};

}  // namespace office::calc
