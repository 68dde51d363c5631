/*
 * Answers Excel-style chart queries by reading a live chart2 document. The object keeps only the
 * document reference besides its book, and each call walks again from the document to its diagram
 * and first coordinate system, so a change to the chart shows at the next call. shape() condenses
 * the model into a ChartShape, which ChartType hands to ExcelChartType for the number. Axes,
 * series, titles and the legend come back as new wrapper objects that share the book. Absent chart
 * parts are reported as AutomationError, whereas UNO_QUERY_THROW raises a UNO exception when an
 * object lacks a required interface.
 */
#include "platform/office/calc/excel_chart.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/chart2/AxisType.hpp>
#include <com/sun/star/chart2/CurveStyle.hpp>
#include <com/sun/star/chart2/StackingDirection.hpp>
#include <com/sun/star/chart2/Symbol.hpp>
#include <com/sun/star/chart2/XAxis.hpp>
#include <com/sun/star/chart2/XChartTypeContainer.hpp>
#include <com/sun/star/chart2/XCoordinateSystemContainer.hpp>
#include <com/sun/star/chart2/XDataSeriesContainer.hpp>
#include <com/sun/star/chart2/XDiagram.hpp>
#include <com/sun/star/chart2/XTitled.hpp>
#include <com/sun/star/drawing/LineStyle.hpp>

#include "platform/office/calc/excel_axis.h"
#include "platform/office/calc/excel_chart_title.h"
#include "platform/office/calc/excel_legend.h"
#include "platform/office/calc/excel_series_collection.h"
#include "platform/office/uno/uno_convert.h"

using namespace css;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::calc {

namespace {

// Cuts the service name down to its last part: "com.sun.star.chart2.PieChartType" gives
// "PieChartType", and a name without a dot is returned whole. The type comparisons below all rely
// on this short form.
std::string ShortTypeName(const Reference<chart2::XChartType>& type) {
    const std::string full = uno::ToUtf8(type->getChartType());
    const size_t dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

// Needed before reading an optional property, because getPropertyValue throws for a name the
// object does not know. The name must be plain ASCII.
bool HasProperty(const Reference<beans::XPropertySet>& p, const char* name) {
    return p->getPropertySetInfo()->hasPropertyByName(rtl::OUString::createFromAscii(name));
}

// A pie slice pulled out: the series' own offset, or any point's.
bool Exploded(const Reference<chart2::XDataSeries>& series) {
    Reference<beans::XPropertySet> props(series, UNO_QUERY_THROW);
    double offset = 0;
    // Extraction with >>= leaves the target untouched when the value is void or of another type,
    // so the initial 0 then stands for "not pulled out". The other property reads here use initial
    // values the same way.
    props->getPropertyValue("Offset") >>= offset;
    if (offset > 0) return true;
    css::uno::Sequence<sal_Int32> points;
    // Holds only the indices of points whose formatting differs from the series, so the loop skips
    // the points that merely inherit the offset checked above.
    props->getPropertyValue("AttributedDataPoints") >>= points;
    for (sal_Int32 i : points) {
        Reference<beans::XPropertySet> point = series->getDataPointByIndex(i);
        double o = 0;
        if (point.is() && (point->getPropertyValue("Offset") >>= o) && o > 0) return true;
    }
    return false;
}

}  // namespace

ExcelChart::ExcelChart(std::shared_ptr<CalcBook> book, Reference<chart2::XChartDocument> doc)
    : CalcObject<ExcelChart>(std::move(book)), doc_(std::move(doc)) {}

// Never returns an empty reference: both a missing diagram and a diagram without coordinate
// systems throw, so callers use the result unchecked. Any further coordinate systems are ignored.
Reference<chart2::XCoordinateSystem> ExcelChart::coordinateSystem() {
    // The plain query yields an empty reference instead of throwing, which lets the next line
    // raise an AutomationError.
    Reference<chart2::XCoordinateSystemContainer> diagram(doc_->getFirstDiagram(), UNO_QUERY);
    if (!diagram.is()) throw AutomationError("the chart has no diagram");
    const css::uno::Sequence<Reference<chart2::XCoordinateSystem>> systems =
        diagram->getCoordinateSystems();
    if (systems.getLength() == 0) throw AutomationError("the chart has no diagram");
    return systems[0];
}

// Picks the one type that stands for the whole chart. A candlestick type wins wherever it is in
// the list, so [Column, CandleStick] gives CandleStick; otherwise the first type counts, so
// [Column, Line] gives Column.
Reference<chart2::XChartType> ExcelChart::mainChartType() {
    const css::uno::Sequence<Reference<chart2::XChartType>> types =
        Reference<chart2::XChartTypeContainer>(coordinateSystem(), UNO_QUERY_THROW)
            ->getChartTypes();
    if (types.getLength() == 0) throw AutomationError("the chart has no chart type");
    // A stock chart with volume holds the volume columns first.
    for (const auto& t : types) {
        if (ShortTypeName(t) == "CandleStickChartType") return t;
    }
    return types[0];
}

// Gathers across all chart types of the coordinate system, while shape() looks only at the series
// of the main type. In a stock chart stored as [Column, CandleStick] the volume series therefore
// comes before the price series.
std::vector<Reference<chart2::XDataSeries>> ExcelChart::series() {
    std::vector<Reference<chart2::XDataSeries>> all;
    const css::uno::Sequence<Reference<chart2::XChartType>> types =
        Reference<chart2::XChartTypeContainer>(coordinateSystem(), UNO_QUERY_THROW)
            ->getChartTypes();
    for (const auto& t : types) {
        for (const auto& s :
             Reference<chart2::XDataSeriesContainer>(t, UNO_QUERY_THROW)->getDataSeries()) {
            all.push_back(s);
        }
    }
    return all;
}

// Fills the fields step by step, and the order matters: the short type name decides which type
// properties are read, and the stacking value decides whether the percent test runs. Fields that
// do not apply keep their ChartShape defaults.
ChartShape ExcelChart::shape() {
    ChartShape s;
    Reference<chart2::XCoordinateSystem> cs = coordinateSystem();
    s.dimension = cs->getDimension();
    Reference<beans::XPropertySet>(cs, UNO_QUERY_THROW)->getPropertyValue("SwapXAndYAxis") >>=
        s.swapXAndY;

    const css::uno::Sequence<Reference<chart2::XChartType>> types =
        Reference<chart2::XChartTypeContainer>(cs, UNO_QUERY_THROW)->getChartTypes();
    Reference<chart2::XChartType> type = mainChartType();
    s.type = ShortTypeName(type);
    Reference<beans::XPropertySet> typeProps(type, UNO_QUERY);
    // UseRings is what tells a doughnut from a pie; both have the same chart type in chart2.
    if (s.type == "PieChartType" && typeProps.is())
        typeProps->getPropertyValue("UseRings") >>= s.rings;
    if ((s.type == "LineChartType" || s.type == "ScatterChartType") && typeProps.is()) {
        chart2::CurveStyle curve = chart2::CurveStyle_LINES;
        typeProps->getPropertyValue("CurveStyle") >>= curve;
        // Every curve style other than straight lines counts as smooth.
        s.smooth = curve != chart2::CurveStyle_LINES;
    }
    if (s.type == "CandleStickChartType") {
        // A column type beside the candlestick type is what marks a volume chart, hence the scan
        // of all types and not just the main one. ShowFirst then says whether the opening price is
        // part of the data.
        for (const auto& t : types) s.volume = s.volume || ShortTypeName(t) == "ColumnChartType";
        if (typeProps.is()) typeProps->getPropertyValue("ShowFirst") >>= s.open;
    }

    const css::uno::Sequence<Reference<chart2::XDataSeries>> series =
        Reference<chart2::XDataSeriesContainer>(type, UNO_QUERY_THROW)->getDataSeries();
    if (series.getLength() > 0) {
        // The first series speaks for all in stacking, symbols, lines and 3D geometry; differing
        // later series do not change the result. Without series these fields keep their defaults.
        Reference<beans::XPropertySet> p(series[0], UNO_QUERY_THROW);
        chart2::StackingDirection stacking = chart2::StackingDirection_NO_STACKING;
        p->getPropertyValue("StackingDirection") >>= stacking;
        s.stacking = static_cast<std::int32_t>(stacking);
        if (HasProperty(p, "Symbol")) {
            chart2::Symbol symbol;
            p->getPropertyValue("Symbol") >>= symbol;
            // A default Symbol has the style NONE, so a value that cannot be extracted counts as
            // no symbols.
            s.symbols = symbol.Style != chart2::SymbolStyle_NONE;
        }
        drawing::LineStyle line = drawing::LineStyle_SOLID;
        p->getPropertyValue("LineStyle") >>= line;
        s.lines = line != drawing::LineStyle_NONE;
        if (s.dimension == 3) p->getPropertyValue("Geometry3D") >>= s.geometry;
        if (s.type == "PieChartType") {
            // Unlike the fields above, one pulled-out slice in any of the series is enough.
            for (const auto& one : series) s.exploded = s.exploded || Exploded(one);
        }
    }
    // 1 is StackingDirection_Y_STACKING. Percent stacking has no direction of its own in chart2,
    // so it has to be read from the axis.
    if (s.stacking == 1) {
        // Stacked to 100 %: the value axis counts in percent.
        Reference<chart2::XAxis> values = cs->getAxisByDimension(1, 0);
        s.percent = values.is() && values->getScaleData().AxisType == chart2::AxisType::PERCENT;
    }
    return s;
}

// Maps Excel's numbers, which start at 1, to chart2's, which start at 0. Axes(2) has no group, so
// group becomes 1 and the call reads dimension 1, index 0, the primary value axis; Axes(2, 2)
// reads dimension 1, index 1, the secondary one.
Variant ExcelChart::axis(const Args& args) {
    const std::int32_t type = RequiredArg(args, 0, "Axes").asInt32();
    const Variant& groupArg = ArgAt(args, 1);
    const std::int32_t group = groupArg.isEmpty() ? 1 : groupArg.asInt32();
    Reference<chart2::XCoordinateSystem> cs = coordinateSystem();
    const std::string chartType = ShortTypeName(mainChartType());
    if (chartType == "PieChartType") throw AutomationError("Chart.Axes: a pie chart has no axes");
    const sal_Int32 dimension = type - 1;
    // Type 3 passes only for a chart with three dimensions: it maps to dimension 2, which is not
    // below the 2 of a flat chart.
    if (type < 1 || type > 3 || dimension >= cs->getDimension() || group < 1 || group > 2) {
        throw AutomationError("Chart.Axes(" + std::to_string(type) + ", " + std::to_string(group) +
                              "): the chart has no such axis");
    }
    // Must come before getAxisByDimension, which throws a UNO exception for an index above the
    // maximum. With a maximum of 0, group 2 gives 1 > 0 and ends here.
    if (group - 1 > cs->getMaximumAxisIndexByDimension(dimension)) {
        throw AutomationError("Chart.Axes(" + std::to_string(type) + ", " + std::to_string(group) +
                              "): the chart has no such axis");
    }
    Reference<chart2::XAxis> axis = cs->getAxisByDimension(dimension, group - 1);
    if (!axis.is()) throw AutomationError("Chart.Axes: the chart has no such axis");
    return Variant::object(std::make_shared<ExcelAxis>(bookPtr(), axis, type));
}

// The collection receives the series as they are at this moment, gathered even when a single index
// is asked for, so that the lookup and its errors stay in item().
Variant ExcelChart::seriesCollection(const Args& args) {
    auto collection =
        std::make_shared<ExcelSeriesCollection>(bookPtr(), coordinateSystem(), series());
    // SeriesCollection(index) is SeriesCollection.Item(index).
    if (!ArgAt(args, 0).isEmpty()) return collection->item(ArgAt(args, 0));
    return Variant::object(collection);
}

// The table is built once, at the first call, and shared by all charts. The lambdas therefore get
// the chart as an argument and must not capture an instance.
const MemberTable<ExcelChart>& ExcelChart::members() {
    using C = ExcelChart;
    static const auto table = [] {
        MemberTable<C> t;
        t.property("HasTitle", [](C& c, const Args&) {
            Reference<chart2::XTitled> titled(c.document(), UNO_QUERY_THROW);
            return Variant::boolean(titled->getTitleObject().is());
        });
        t.property("ChartTitle", [](C& c, const Args&) {
            Reference<chart2::XTitle> title =
                Reference<chart2::XTitled>(c.document(), UNO_QUERY_THROW)->getTitleObject();
            if (!title.is()) throw AutomationError("Chart.ChartTitle: the chart has no title");
            return Variant::object(
                std::make_shared<ExcelChartTitle>(c.bookPtr(), title, "ChartTitle"));
        });
        // The shape may be one that ExcelChartType has no number for; the empty optional then
        // becomes an error naming the chart2 type.
        t.property("ChartType", [](C& c, const Args&) {
            const ChartShape s = c.shape();
            std::optional<std::int32_t> code = ExcelChartType(s);
            if (!code) throw AutomationError("Chart.ChartType: Excel has no type for a " + s.type);
            return Variant::int32(*code);
        });
        t.property("Axes", [](C& c, const Args& args) { return c.axis(args); });
        t.property("SeriesCollection",
                   [](C& c, const Args& args) { return c.seriesCollection(args); });
        // A legend object can exist while hidden, so its Show property decides, and a chart
        // without the object reads as false.
        t.property("HasLegend", [](C& c, const Args&) {
            Reference<beans::XPropertySet> legend(c.document()->getFirstDiagram()->getLegend(),
                                                  UNO_QUERY);
            bool shown = false;
            if (legend.is()) legend->getPropertyValue("Show") >>= shown;
            return Variant::boolean(shown);
        });
        // Applies the same test as HasLegend, so the two agree: a hidden legend is an error just
        // like an absent one. As shown stays false for an empty reference, ExcelLegend gets a real
        // object.
        t.property("Legend", [](C& c, const Args&) {
            Reference<beans::XPropertySet> legend(c.document()->getFirstDiagram()->getLegend(),
                                                  UNO_QUERY);
            bool shown = false;
            if (legend.is()) legend->getPropertyValue("Show") >>= shown;
            if (!shown) throw AutomationError("Chart.Legend: the chart has no legend");
            return Variant::object(std::make_shared<ExcelLegend>(c.bookPtr(), legend));
        });
        return t;
    }();
    return table;
}

}  // namespace office::calc
