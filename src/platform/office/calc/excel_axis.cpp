/*
 * Answers a script's reads of a chart axis through a table from member names to functions. The
 * title is looked up on the axis at each read, so one added or removed later is seen, whereas the
 * type is the number stored at construction.
 */
#include "platform/office/calc/excel_axis.h"

#include <com/sun/star/chart2/XTitled.hpp>

#include "platform/office/calc/excel_chart_title.h"

using namespace css;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace office::calc {

ExcelAxis::ExcelAxis(std::shared_ptr<CalcBook> book, Reference<chart2::XAxis> axis,
                     std::int32_t type)
    : CalcObject<ExcelAxis>(std::move(book)), axis_(std::move(axis)), type_(type) {}

const MemberTable<ExcelAxis>& ExcelAxis::members() {
    using A = ExcelAxis;
    // Built on first use and shared by the axes; the functions capture nothing and get their axis
    // as an argument.
    static const auto table = [] {
        MemberTable<A> t;
        t.property("HasTitle", [](A& a, const Args&) {
            return Variant::boolean(
                Reference<chart2::XTitled>(a.axis(), UNO_QUERY_THROW)->getTitleObject().is());
        });
        t.property("AxisTitle", [](A& a, const Args&) {
            Reference<chart2::XTitle> title =
                Reference<chart2::XTitled>(a.axis(), UNO_QUERY_THROW)->getTitleObject();
            // HasTitle makes the same lookup, so a script can test it first and avoid this error.
            if (!title.is()) throw AutomationError("Axis.AxisTitle: the axis has no title");
            return Variant::object(
                std::make_shared<ExcelChartTitle>(a.bookPtr(), title, "AxisTitle"));
        });
        t.property("Type", [](A& a, const Args&) { return Variant::int32(a.type()); });
        return t;
    }();
    return table;
}

}  // namespace office::calc
