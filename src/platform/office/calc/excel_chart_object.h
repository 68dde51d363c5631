#pragma once
// Excel's ChartObject: the frame of an embedded chart on a worksheet.
//
// Members: Chart, Name.

#include <com/sun/star/table/XTableChart.hpp>
#include <memory>

#include "platform/office/calc/calc_object.h"

namespace office::calc {

class ExcelChartObject : public CalcObject<ExcelChartObject> {
public:
    ExcelChartObject(std::shared_ptr<CalcBook> book,
                     css::uno::Reference<css::table::XTableChart> chart);

    static const MemberTable<ExcelChartObject>& members();
    std::string typeName() const override { return "ChartObject"; }

    const css::uno::Reference<css::table::XTableChart>& chart() const { return chart_; }

private:
    css::uno::Reference<css::table::XTableChart> chart_;
};

}  // namespace office::calc
