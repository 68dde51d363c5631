/*
 * Hands out the series of a chart by number. The list of series is the one given at construction,
 * and both the count and the bounds check rest on it. Item makes a new ExcelSeries at each call,
 * so two reads of one index give two objects over the same chart series.
 */
#include "platform/office/calc/excel_series_collection.h"

#include "platform/office/calc/excel_series.h"

using namespace css;
using css::uno::Reference;

namespace office::calc {

ExcelSeriesCollection::ExcelSeriesCollection(std::shared_ptr<CalcBook> book,
                                             Reference<chart2::XCoordinateSystem> coordinates,
                                             std::vector<Reference<chart2::XDataSeries>> series)
    : CalcObject<ExcelSeriesCollection>(std::move(book)),
      coordinates_(std::move(coordinates)),
      series_(std::move(series)) {}

// Item(1) reads series_[0] and passes 1 on as the plot order. With an empty list the upper bound
// is 0 and no index is accepted.
Variant ExcelSeriesCollection::item(const Variant& index) {
    const std::int32_t i = index.asInt32();
    if (i < 1 || i > count()) {
        throw AutomationError("SeriesCollection.Item(" + std::to_string(i) + "): no such series");
    }
    return Variant::object(
        std::make_shared<ExcelSeries>(bookPtr(), coordinates_, series_[i - 1], i));
}

const MemberTable<ExcelSeriesCollection>& ExcelSeriesCollection::members() {
    using S = ExcelSeriesCollection;
    static const auto table = [] {
        MemberTable<S> t;
        t.property("Count", [](S& s, const Args&) { return Variant::int32(s.count()); });
        t.property("Item",
                   [](S& s, const Args& args) { return s.item(RequiredArg(args, 0, "Item")); });
        t.defaultMember("Item");
        return t;
    }();
    return table;
}

}  // namespace office::calc
