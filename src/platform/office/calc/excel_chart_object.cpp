/*
 * Wraps a sheet's table chart and gives its name and, on request, the chart2 document embedded in
 * it as an ExcelChart.
 */
#include "platform/office/calc/excel_chart_object.h"

#include <com/sun/star/chart2/XChartDocument.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/document/XEmbeddedObjectSupplier.hpp>

#include "platform/office/calc/excel_chart.h"
#include "platform/office/uno/uno_convert.h"

using namespace css;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::calc {

ExcelChartObject::ExcelChartObject(std::shared_ptr<CalcBook> book,
                                   Reference<table::XTableChart> chart)
    : CalcObject<ExcelChartObject>(std::move(book)), chart_(std::move(chart)) {}

const MemberTable<ExcelChartObject>& ExcelChartObject::members() {
    using O = ExcelChartObject;
    static const auto table = [] {
        MemberTable<O> t;
        // The frame itself has no chart model; that is reached through the embedded object. An
        // object that is no chart2 document leaves doc empty and ends in the AutomationError. Each
        // read makes a new ExcelChart over the document.
        t.property("Chart", [](O& o, const Args&) {
            Reference<document::XEmbeddedObjectSupplier> embedded(o.chart(), UNO_QUERY_THROW);
            Reference<chart2::XChartDocument> doc(embedded->getEmbeddedObject(), UNO_QUERY);
            if (!doc.is()) throw AutomationError("ChartObject.Chart: the chart cannot be read");
            return Variant::object(std::make_shared<ExcelChart>(o.bookPtr(), doc));
        });
        // Converted to GBK, the same form in which ExcelChartObjects compares names, so a name
        // read here can be used to look the chart up.
        t.property("Name", [](O& o, const Args&) {
            return Variant::text(
                uno::ToGbk(Reference<container::XNamed>(o.chart(), UNO_QUERY_THROW)->getName()));
        });
        return t;
    }();
    return table;
}

}  // namespace office::calc
