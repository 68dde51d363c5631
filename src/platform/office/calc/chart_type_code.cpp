/*
 * Picks an Excel chart code first by the name of the chart type and then by the flags that matter
 * for that type; the other flags are ignored. Stacking becomes an index into small code tables,
 * shared by columns, bars, lines and areas. Columns and bars have their own function because depth
 * and geometry select further tables. A type name outside the list gives nothing.
 */
#include "platform/office/calc/chart_type_code.h"

namespace office::calc {

namespace {

// Index of the stacking: 0 side by side, 1 stacked, 2 stacked to 100 %.
int Stack(const ChartShape& s) {
    // Stacking in depth (2) also gives 0, and percent counts only when the series are stacked on
    // the value axis.
    if (s.stacking != 1) return 0;
    return s.percent ? 2 : 1;
}

std::optional<std::int32_t> Column(const ChartShape& s) {
    const int k = Stack(s);
    if (s.dimension != 3) {
        static const std::int32_t columns[] = {51, 52, 53}, bars[] = {57, 58, 59};
        return s.swapXAndY ? bars[k] : columns[k];
    }
    // Rows of codes per geometry: clustered, stacked, 100 %, in depth.
    static const std::int32_t columns[4][4] = {
        {54, 55, 56, -4100}, {92, 93, 94, 98}, {99, 100, 101, 105}, {106, 107, 108, 112}};
    // Bars have no in-depth code: with stacking 2 the index is 0, so they read as clustered.
    static const std::int32_t bars[4][3] = {
        {60, 61, 62}, {95, 96, 97}, {102, 103, 104}, {109, 110, 111}};
    // A geometry outside 0 to 3 falls back to the cuboid row, which keeps the index inside the
    // tables.
    const int g = s.geometry >= 0 && s.geometry <= 3 ? s.geometry : 0;
    if (s.swapXAndY) return bars[g][k];
    // In depth must be tested apart, because the index for it is 0. A cone (2) stacked to 100 %
    // has index 2 and gives 101.
    return s.stacking == 2 ? columns[g][3] : columns[g][k];
}

}  // namespace

std::optional<std::int32_t> ExcelChartType(const ChartShape& s) {
    const int k = Stack(s);
    const std::string& t = s.type;
    if (t == "ColumnChartType" || t == "BarChartType") return Column(s);
    if (t == "LineChartType") {
        if (s.dimension == 3) return -4101;
        static const std::int32_t plain[] = {4, 63, 64}, marked[] = {65, 66, 67};
        return s.symbols ? marked[k] : plain[k];
    }
    if (t == "PieChartType") {
        // Rings go before the dimension, so a doughnut with dimension 3 still gets a doughnut
        // code.
        if (s.rings) return s.exploded ? 80 : -4120;
        if (s.dimension == 3) return s.exploded ? 70 : -4102;
        return s.exploded ? 69 : 5;
    }
    if (t == "AreaChartType") {
        static const std::int32_t flat[] = {1, 76, 77}, deep[] = {-4098, 78, 79};
        return s.dimension == 3 ? deep[k] : flat[k];
    }
    if (t == "ScatterChartType") {
        // The optional type is spelled out because a plain number and nullopt have no common type
        // in a conditional. Points with neither lines nor symbols have no code.
        if (!s.lines) return s.symbols ? std::optional<std::int32_t>(-4169) : std::nullopt;
        if (s.smooth) return s.symbols ? 72 : 73;
        return s.symbols ? 74 : 75;
    }
    if (t == "NetChartType") return s.symbols ? 81 : -4151;
    if (t == "FilledNetChartType") return 82;
    if (t == "BubbleChartType") return 15;
    if (t == "CandleStickChartType") {
        if (s.volume) return s.open ? 91 : 90;
        return s.open ? 89 : 88;
    }
    return std::nullopt;
}

}  // namespace office::calc
