/*
 * Gives a chart legend's position as Excel's number, reading the legend's property set afresh on
 * each request and mapping the value through ExcelLegendPosition.
 */
#include "platform/office/calc/excel_legend.h"

#include <com/sun/star/chart2/LegendPosition.hpp>

#include "platform/office/calc/excel_codes.h"

using namespace css;
using css::uno::Reference;

namespace office::calc {

ExcelLegend::ExcelLegend(std::shared_ptr<CalcBook> book, Reference<beans::XPropertySet> legend)
    : CalcObject<ExcelLegend>(std::move(book)), legend_(std::move(legend)) {}

const MemberTable<ExcelLegend>& ExcelLegend::members() {
    using L = ExcelLegend;
    static const auto table = [] {
        MemberTable<L> t;
        t.property("Position", [](L& l, const Args&) {
            // This value stays in place if the property holds no LegendPosition, so the legend
            // then reads as standing at the line end.
            chart2::LegendPosition position = chart2::LegendPosition_LINE_END;
            l.legend()->getPropertyValue("AnchorPosition") >>= position;
            return Variant::int32(ExcelLegendPosition(static_cast<std::int32_t>(position)));
        });
        return t;
    }();
    return table;
}

}  // namespace office::calc
