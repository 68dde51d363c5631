/*
 * Wraps the property set of one chart legend as an automation object whose members are looked up
 * in a shared static table.
 */
#pragma once
// Excel's Legend of a chart.
//
// Members: Position (XlLegendPosition).

#include <com/sun/star/beans/XPropertySet.hpp>
#include <memory>

#include "platform/office/calc/calc_object.h"

namespace office::calc {

class ExcelLegend : public CalcObject<ExcelLegend> {
public:
    // `legend` must not be null, since Position calls straight through it.
    ExcelLegend(std::shared_ptr<CalcBook> book,
                css::uno::Reference<css::beans::XPropertySet> legend);

    static const MemberTable<ExcelLegend>& members();
    std::string typeName() const override { return "Legend"; }

    const css::uno::Reference<css::beans::XPropertySet>& legend() const { return legend_; }

private:
    css::uno::Reference<css::beans::XPropertySet> legend_;
};

}  // namespace office::calc
