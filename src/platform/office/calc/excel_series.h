#pragma once
// Excel's Series of a chart.
//
// Members: Formula ("=SERIES(name,categories,values,order)" with Excel's
// references; a bubble chart's sizes as a fifth argument), Name (the series
// name's text), PlotOrder.

#include <com/sun/star/chart2/XCoordinateSystem.hpp>
#include <com/sun/star/chart2/XDataSeries.hpp>
#include <memory>
#include <string>

#include "platform/office/calc/calc_object.h"

namespace office::calc {

class ExcelSeries : public CalcObject<ExcelSeries> {
public:
    ExcelSeries(std::shared_ptr<CalcBook> book,
                css::uno::Reference<css::chart2::XCoordinateSystem> coordinates,
                css::uno::Reference<css::chart2::XDataSeries> series, std::int32_t order);

    static const MemberTable<ExcelSeries>& members();
    std::string typeName() const override { return "Series"; }

    // Inside a guarded call; UTF-8.
    std::string formula();
    std::string name();
    std::int32_t order() const { return order_; }

private:
    css::uno::Reference<css::chart2::XCoordinateSystem> coordinates_;
    css::uno::Reference<css::chart2::XDataSeries> series_;
    std::int32_t order_;
};

}  // namespace office::calc
