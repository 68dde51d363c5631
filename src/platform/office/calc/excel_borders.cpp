/*
 * Serves a range's borders as a collection: Item hands out an object for one line, while
 * LineStyle, Weight and Color speak for the four outer edges at once. For these the edges are read
 * together and compared, and a value is given only when they agree. The objects from Item share
 * this collection's sheet and cells and do their own reading later.
 */
#include "platform/office/calc/excel_borders.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/TableBorder2.hpp>

using namespace css;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace office::calc {

namespace {

// One request brings all the lines with their flags, so the four edges come from the same state of
// the document.
table::TableBorder2 TableBorderOf(const Reference<table::XCellRange>& cells) {
    table::TableBorder2 t;
    Reference<beans::XPropertySet>(cells, UNO_QUERY_THROW)->getPropertyValue("TableBorder2") >>= t;
    return t;
}

std::optional<EdgeLine> Valid(bool valid, const table::BorderLine2& b) {
    return valid ? std::optional<EdgeLine>(EdgeOf(b)) : std::nullopt;
}

}  // namespace

ExcelBorders::ExcelBorders(std::shared_ptr<CalcSheet> sheet, CellBlock block,
                           Reference<table::XCellRange> cells)
    : CalcObject<ExcelBorders>(sheet->bookPtr()),
      sheet_(std::move(sheet)),
      block_(block),
      cells_(std::move(cells)) {}

Variant ExcelBorders::item(const Variant& index) {
    const std::int32_t i = index.asInt32();
    // Excel's indexes: 5 and 6 are diagonals, 7 to 10 outer edges, 11 and 12 inside lines.
    // Checking here matters because the border object treats an unlisted index as 12.
    if (i < 5 || i > 12) {
        throw AutomationError("Borders.Item(" + std::to_string(i) + "): no such border");
    }
    // Whether the block is a single cell is passed along because the diagonals are read through a
    // call that needs to know it.
    return Variant::object(std::make_shared<ExcelBorder>(sheet_, cells_, block_.singleCell(), i));
}

// The order is left, top, bottom, right. An edge on which the cells differ stays in the list as an
// empty entry.
std::vector<std::optional<EdgeLine>> ExcelBorders::outerEdges() {
    const table::TableBorder2 t = TableBorderOf(cells_);
    return {Valid(t.IsLeftLineValid, t.LeftLine), Valid(t.IsTopLineValid, t.TopLine),
            Valid(t.IsBottomLineValid, t.BottomLine), Valid(t.IsRightLineValid, t.RightLine)};
}

const MemberTable<ExcelBorders>& ExcelBorders::members() {
    using B = ExcelBorders;
    // The four edges agree: their line; else nothing.
    auto common = [](B& b) -> std::optional<EdgeLine> {
        const std::vector<std::optional<EdgeLine>> edges = b.outerEdges();
        for (const auto& e : edges) {
            // The first edge is tested for a value in the first round, before it is dereferenced
            // for comparison. Kind and colour must both match, so a red left edge among black ones
            // gives nothing.
            if (!e || !(*e == *edges.front())) return std::nullopt;
        }
        return edges.front();
    };
    // The helper is copied into the functions, because the static table outlives the call that
    // built it.
    static const auto table = [common] {
        MemberTable<B> t;
        t.property("LineStyle", [common](B& b, const Args&) { return LineStyleOf(common(b)); });
        t.property("Weight", [common](B& b, const Args&) { return WeightOf(common(b)); });
        // Edges of different colours give 0, not Null.
        t.property("Color", [common](B& b, const Args&) {
            std::optional<EdgeLine> e = common(b);
            // Four edges without a line agree on colour 0, so 0 stands for that case too.
            return Variant::real(e ? e->color : 0);
        });
        t.property("Item",
                   [](B& b, const Args& args) { return b.item(RequiredArg(args, 0, "Item")); });
        // Lets a script write Borders(9) for Borders.Item(9), the bottom edge.
        t.defaultMember("Item");
        t.property("Count", [](B&, const Args&) { return Variant::int32(6); });
        return t;
    }();
    return table;
}

}  // namespace office::calc
