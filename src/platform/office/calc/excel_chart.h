#pragma once
// Excel's Chart over a Calc chart document (the chart2 model).
//
// Members: HasTitle, ChartTitle, ChartType (XlChartType; an error for a
// shape Excel has no type for), Axes(type [, group]) with xlCategory 1,
// xlValue 2, xlSeriesAxis 3 (a pie or doughnut chart has none, as in Excel),
// SeriesCollection([index]), HasLegend, Legend. ChartTitle and Legend of a
// chart without them are errors, as in Excel.

#include <com/sun/star/chart2/XChartDocument.hpp>
#include <com/sun/star/chart2/XChartType.hpp>
#include <com/sun/star/chart2/XCoordinateSystem.hpp>
#include <com/sun/star/chart2/XDataSeries.hpp>
#include <memory>
#include <vector>

#include "platform/office/calc/calc_object.h"
#include "platform/office/calc/chart_type_code.h"

namespace office::calc {

class ExcelChart : public CalcObject<ExcelChart> {
public:
    ExcelChart(std::shared_ptr<CalcBook> book,
               css::uno::Reference<css::chart2::XChartDocument> doc);

    static const MemberTable<ExcelChart>& members();
    std::string typeName() const override { return "Chart"; }

    const css::uno::Reference<css::chart2::XChartDocument>& document() const { return doc_; }

    // The diagram's first coordinate system, which holds the chart's series.
    css::uno::Reference<css::chart2::XCoordinateSystem> coordinateSystem();
    css::uno::Reference<css::chart2::XChartType> mainChartType();
    // Every series, in the order of its chart types.
    std::vector<css::uno::Reference<css::chart2::XDataSeries>> series();
    ChartShape shape();

    Variant axis(const Args& args);
    Variant seriesCollection(const Args& args);

private:
    css::uno::Reference<css::chart2::XChartDocument> doc_;
};

}  // namespace office::calc
