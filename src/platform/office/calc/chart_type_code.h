#pragma once
// Chart.ChartType: Excel's XlChartType of a Calc chart, from the shape of its
// first chart type as the chart2 model describes it.

#include <cstdint>
#include <optional>
#include <string>

namespace office::calc {

struct ChartShape {
    // The chart2 chart type without its module: "ColumnChartType",
    // "LineChartType", "PieChartType", "AreaChartType", "ScatterChartType",
    // "NetChartType", "FilledNetChartType", "BubbleChartType",
    // "CandleStickChartType".
    std::string type;
    std::int32_t dimension = 2;
    bool swapXAndY = false;  // horizontal bars
    // com.sun.star.chart2.StackingDirection of the series: 0 none, 1 stacked
    // on the value axis, 2 in depth.
    std::int32_t stacking = 0;
    bool percent = false;  // stacked to 100 %
    bool symbols = false;  // data points drawn with a symbol
    bool lines = true;     // series drawn with lines
    bool smooth = false;   // curves instead of straight lines
    // com.sun.star.chart2.DataPointGeometry3D: 0 cuboid, 1 cylinder, 2 cone,
    // 3 pyramid.
    std::int32_t geometry = 0;
    bool rings = false;     // a pie chart drawn as a doughnut
    bool exploded = false;  // a pie slice pulled out
    bool volume = false;    // stock chart with a volume series
    bool open = false;      // stock chart with opening values
};

// The Excel code, or nothing when Excel has no chart type for the shape.
std::optional<std::int32_t> ExcelChartType(const ChartShape& shape);

}  // namespace office::calc
