/*
 * Reads one line of a range from Calc, reduces it to a .xls line kind and a colour, and derives
 * Excel's style, weight and colour from that pair. A line the cells do not share travels as an
 * empty optional and ends as Null. Each property reads the line anew, so a change in the document
 * shows at the next read.
 */
#include "platform/office/calc/excel_border.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/table/TableBorder2.hpp>

#include "platform/office/calc/range_properties.h"

using namespace css;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace office::calc {

namespace {

// Calc's flag tells whether the line holds for the whole range; without it the line's own values
// must not be used.
std::optional<EdgeLine> Valid(bool valid, const table::BorderLine2& b) {
    return valid ? std::optional<EdgeLine>(EdgeOf(b)) : std::nullopt;
}

}  // namespace

EdgeLine EdgeOf(const table::BorderLine2& b) {
    EdgeLine e;
    // The kind depends on the style and both widths together, so style and weight are later looked
    // up from one value and agree with each other.
    e.line = XlsLineOf(b.LineStyle, b.OuterLineWidth, b.InnerLineWidth);
    // Excel gives black for an edge without a line.
    e.color = e.line == XlsLine::None ? 0 : ExcelRgb(b.Color);
    return e;
}

Variant LineStyleOf(const std::optional<EdgeLine>& e) {
    return e ? Variant::int32(ExcelLineOf(e->line).lineStyle) : Variant::null();
}

Variant WeightOf(const std::optional<EdgeLine>& e) {
    return e ? Variant::int32(ExcelLineOf(e->line).weight) : Variant::null();
}

Variant ColorOf(const std::optional<EdgeLine>& e) {
    // Colour is handed out as a Double, which holds the 32-bit integer exactly.
    return e ? Variant::real(e->color) : Variant::null();
}

// The base class is initialized before the members, so it can still read the workbook from the
// sheet pointer that is moved afterwards.
ExcelBorder::ExcelBorder(std::shared_ptr<CalcSheet> sheet, Reference<table::XCellRange> cells,
                         bool singleCell, std::int32_t index)
    : CalcObject<ExcelBorder>(sheet->bookPtr()),
      sheet_(std::move(sheet)),
      cells_(std::move(cells)),
      singleCell_(singleCell),
      index_(index) {}

std::optional<EdgeLine> ExcelBorder::edge() {
    // The diagonals, 5 falling and 6 rising, are not part of TableBorder2 and are read as cell
    // properties.
    if (index_ == 5 || index_ == 6) {
        std::optional<css::uno::Any> v =
            ReadCellProperty(cells_, singleCell_, index_ == 5 ? "DiagonalTLBR2" : "DiagonalBLTR2");
        // Nothing read here means the cells differ, the counterpart of a cleared flag below.
        if (!v) return std::nullopt;
        table::BorderLine2 b;
        *v >>= b;
        return EdgeOf(b);
    }
    table::TableBorder2 t;
    Reference<beans::XPropertySet>(cells_, UNO_QUERY_THROW)->getPropertyValue("TableBorder2") >>= t;
    switch (index_) {
        case 7:
            return Valid(t.IsLeftLineValid, t.LeftLine);
        case 8:
            return Valid(t.IsTopLineValid, t.TopLine);
        case 9:
            return Valid(t.IsBottomLineValid, t.BottomLine);
        case 10:
            return Valid(t.IsRightLineValid, t.RightLine);
        case 11:
            return Valid(t.IsVerticalLineValid, t.VerticalLine);
        // Inside horizontal lines, 12. The constructor does not check the index; Borders.Item
        // passes on only 5 to 12.
        default:
            return Valid(t.IsHorizontalLineValid, t.HorizontalLine);
    }
}

const MemberTable<ExcelBorder>& ExcelBorder::members() {
    using B = ExcelBorder;
    static const auto table = [] {
        MemberTable<B> t;
        t.property("LineStyle", [](B& b, const Args&) { return LineStyleOf(b.edge()); });
        t.property("Weight", [](B& b, const Args&) { return WeightOf(b.edge()); });
        t.property("Color", [](B& b, const Args&) { return ColorOf(b.edge()); });
        return t;
    }();
    return table;
}

}  // namespace office::calc
