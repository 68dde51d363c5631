#pragma once
// Excel's SeriesCollection of a chart: its series in plotting order.
//
// Members: Count, Item(index from 1), also the default member.

#include <com/sun/star/chart2/XCoordinateSystem.hpp>
#include <com/sun/star/chart2/XDataSeries.hpp>
#include <memory>
#include <vector>

#include "platform/office/calc/calc_object.h"

namespace office::calc {

class ExcelSeriesCollection : public CalcObject<ExcelSeriesCollection> {
public:
    ExcelSeriesCollection(std::shared_ptr<CalcBook> book,
                          css::uno::Reference<css::chart2::XCoordinateSystem> coordinates,
                          std::vector<css::uno::Reference<css::chart2::XDataSeries>> series);

    static const MemberTable<ExcelSeriesCollection>& members();
    std::string typeName() const override { return "SeriesCollection"; }

    std::int32_t count() const { return static_cast<std::int32_t>(series_.size()); }
    Variant item(const Variant& index);

private:
    css::uno::Reference<css::chart2::XCoordinateSystem> coordinates_;
    std::vector<css::uno::Reference<css::chart2::XDataSeries>> series_;
};

}  // namespace office::calc
