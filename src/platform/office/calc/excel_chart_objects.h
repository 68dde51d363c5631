#pragma once
// Excel's ChartObjects of a worksheet: its embedded charts, in the sheet's
// order.
//
// Members: Count, Item(index from 1, or name), also the default member.

#include <memory>

#include "platform/office/calc/calc_object.h"
#include "platform/office/calc/calc_sheet.h"

namespace office::calc {

class ExcelChartObjects : public CalcObject<ExcelChartObjects> {
public:
    explicit ExcelChartObjects(std::shared_ptr<CalcSheet> sheet);

    static const MemberTable<ExcelChartObjects>& members();
    std::string typeName() const override { return "ChartObjects"; }

    std::int32_t count();
    Variant item(const Variant& index);

private:
    std::shared_ptr<CalcSheet> sheet_;
};

}  // namespace office::calc
