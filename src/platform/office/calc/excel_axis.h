#pragma once
// Excel's Axis of a chart.
//
// Members: HasTitle, AxisTitle (an error when the axis has no title, as in
// Excel), Type (the XlAxisType it was asked for).

#include <com/sun/star/chart2/XAxis.hpp>
#include <memory>

#include "platform/office/calc/calc_object.h"

namespace office::calc {

class ExcelAxis : public CalcObject<ExcelAxis> {
public:
    ExcelAxis(std::shared_ptr<CalcBook> book, css::uno::Reference<css::chart2::XAxis> axis,
              std::int32_t type);

    static const MemberTable<ExcelAxis>& members();
    std::string typeName() const override { return "Axis"; }

    const css::uno::Reference<css::chart2::XAxis>& axis() const { return axis_; }
    std::int32_t type() const { return type_; }

private:
    css::uno::Reference<css::chart2::XAxis> axis_;
    std::int32_t type_;
};

}  // namespace office::calc
