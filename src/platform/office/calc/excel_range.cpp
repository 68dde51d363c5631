/*
 * Answers Excel's Range properties by reading the cells through UNO at each request and converting
 * what comes back to Office's units and codes. The block's UNO object is fetched by cells() on
 * first use, kept, and passed on to the Font, Interior and Borders objects. Formatting shared by
 * several cells is asked for in one read over the block, while widths, heights and merges are
 * walked item by item until two disagree, which gives Null. Value and Formula accept one cell
 * only, and the walks refuse blocks beyond fixed limits by throwing.
 */
#include "platform/office/calc/excel_range.h"

#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XCellAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XFormulaTokens.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSheetCellRange.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/util/XMergeable.hpp>
#include <set>
#include <utility>
#include <vector>

#include "platform/office/calc/column_width.h"
#include "platform/office/calc/excel_borders.h"
#include "platform/office/calc/excel_codes.h"
#include "platform/office/calc/excel_font.h"
#include "platform/office/calc/excel_interior.h"
#include "platform/office/calc/formula_text.h"
#include "platform/office/calc/range_properties.h"
#include "platform/office/uno/uno_convert.h"
#include "platform/text/gbk.h"

using namespace css;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::calc {

namespace {

// Reads that look at every cell or row refuse blocks beyond these, rather than
// keep the office busy for a whole-column reference.
constexpr std::int64_t kMaxCells = 100000;
// The limit itself still passes: 4096 rows are read, 4097 throw.
constexpr std::int32_t kMaxLines = 4096;

// An Any that holds neither an integer nor an enumeration gives 0.
std::int32_t AsInt(const css::uno::Any& a) {
    sal_Int32 v = 0;
    if (!(a >>= v)) {
        // Enumerations arrive as their own types; their number is the value.
        if (a.getValueTypeClass() == css::uno::TypeClass_ENUM)
            v = *static_cast<const sal_Int32*>(a.getValue());
    }
    return v;
}

bool AsBool(const css::uno::Any& a) {
    bool v = false;
    a >>= v;
    return v;
}

// One value shared by every item, else Null.
Variant Shared(const std::vector<Variant>& values) {
    if (values.empty()) return Variant::null();
    for (const Variant& v : values) {
        if (!(v == values.front())) return Variant::null();
    }
    return values.front();
}

// Called before the work starts, so a block that is too large costs no calls per cell. The product
// is taken in 64 bits because a whole sheet's cell count does not fit in 32.
void CheckSize(const CellBlock& b, std::string_view member) {
    if (static_cast<std::int64_t>(b.columns()) * b.rows() > kMaxCells) {
        throw AutomationError("Range." + std::string(member) + " of " + A1Address(b) +
                              " would read too many cells");
    }
}

}  // namespace

// The base takes the book from `sheet` before the member initialiser moves the pointer. No UNO
// object is fetched yet; that waits for cells().
ExcelRange::ExcelRange(std::shared_ptr<CalcSheet> sheet, CellBlock block)
    : CalcObject<ExcelRange>(sheet->bookPtr()), sheet_(std::move(sheet)), block_(block) {}

// Fetches the block's object once and returns the same one afterwards. Positions are zero-based
// and counted from the sheet's corner.
Reference<table::XCellRange> ExcelRange::cells() {
    if (cells_.is()) return cells_;
    const Reference<sheet::XSpreadsheet>& s = sheet_->sheet();
    if (block_.singleCell()) {
        // A single cell is fetched as the cell itself, not as a range of one, because the callers
        // query it for XCell and XText, which a range object does not offer.
        cells_.set(s->getCellByPosition(block_.firstColumn, block_.firstRow), UNO_QUERY_THROW);
    } else {
        cells_ = s->getCellRangeByPosition(block_.firstColumn, block_.firstRow, block_.lastColumn,
                                           block_.lastRow);
    }
    return cells_;
}

// The cell's type decides the result: an empty cell gives an Empty Variant, a constant its number
// or text, and a formula whatever kind its result has.
Variant ExcelRange::value() {
    if (!block_.singleCell()) {
        throw AutomationError("Range.Value of several cells is an array, which is not supported");
    }
    Reference<table::XCell> cell(cells(), UNO_QUERY_THROW);
    switch (cell->getType()) {
        case table::CellContentType_EMPTY:
            return Variant();
        case table::CellContentType_VALUE:
            // The number format plays no part here, so a date comes back as its serial number.
            return Variant::real(cell->getValue());
        case table::CellContentType_TEXT:
            return Variant::text(
                uno::ToGbk(Reference<css::text::XText>(cell, UNO_QUERY_THROW)->getString()));
        default: {
            Reference<beans::XPropertySet> props(cell, UNO_QUERY_THROW);
            const std::int32_t result = AsInt(props->getPropertyValue("FormulaResultType2"));
            // Only a numeric result is returned as a number. A text result or an error comes back
            // as the string the cell shows.
            if (result == sheet::FormulaResult::VALUE) return Variant::real(cell->getValue());
            return Variant::text(
                uno::ToGbk(Reference<css::text::XText>(cell, UNO_QUERY_THROW)->getString()));
        }
    }
}

// One cell gives its displayed string directly. Several cells must first prove that they would all
// show the same, which takes equal data and one common number format.
Variant ExcelRange::text() {
    Reference<table::XCellRange> c = cells();
    if (!block_.singleCell()) {
        CheckSize(block_, "Text");
        // The same value in the same number format in every cell shows the
        // same text; anything else is Null.
        const css::uno::Sequence<css::uno::Sequence<css::uno::Any>> data =
            Reference<sheet::XCellRangeData>(c, UNO_QUERY_THROW)->getDataArray();
        // Guards the access to data[0][0] below.
        if (data.getLength() == 0 || data[0].getLength() == 0) return Variant::null();
        const css::uno::Any& first = data[0][0];
        for (const auto& row : data) {
            for (const css::uno::Any& v : row) {
                if (v != first) return Variant::null();
            }
        }
        // Equal data is not enough: 0.5 shows as 50% in one format and as 0.5 in another. A mixed
        // format comes back as no value.
        if (!ReadCellProperty(c, false, "NumberFormat")) return Variant::null();
        // All cells are now known to show the same, so the first one stands for the block, and `c`
        // is pointed at it for the shared return below.
        Reference<table::XCell> firstCell = c->getCellByPosition(0, 0);
        c.set(firstCell, UNO_QUERY_THROW);
    }
    return Variant::text(uno::ToGbk(Reference<css::text::XText>(c, UNO_QUERY_THROW)->getString()));
}

// Constants come back as they would be typed, while a formula is printed again from its tokens so
// that it can be put into Excel's notation.
Variant ExcelRange::formula() {
    if (!block_.singleCell()) {
        throw AutomationError("Range.Formula of several cells is an array, which is not supported");
    }
    Reference<table::XCell> cell(cells(), UNO_QUERY_THROW);
    switch (cell->getType()) {
        case table::CellContentType_EMPTY:
            // An empty string, where value() gives Empty for the same cell.
            return Variant::text("");
        case table::CellContentType_TEXT:
            return Variant::text(
                uno::ToGbk(Reference<css::text::XText>(cell, UNO_QUERY_THROW)->getString()));
        case table::CellContentType_VALUE:
            // Calc gives a constant in its English form ("42", "3.5").
            return Variant::text(uno::ToGbk(cell->getFormula()));
        default: {
            Reference<sheet::XFormulaTokens> tokens(cell, UNO_QUERY_THROW);
            // Relative references in the tokens are offsets, so the printer needs the cell's own
            // position: "one column to the left" is A1 only when seen from B1.
            const table::CellAddress at =
                Reference<sheet::XCellAddressable>(cell, UNO_QUERY_THROW)->getCellAddress();
            const rtl::OUString printed =
                book().formulaParser()->printFormula(tokens->getTokens(), at);
            // ExcelFormulaText works on UTF-8, so the conversion to GBK has to come last.
            return Variant::text(::text::Utf8ToGbk(ExcelFormulaText(uno::ToUtf8(printed))));
        }
    }
}

// The property is only a key into the document's number formats; the book turns it into the format
// code.
Variant ExcelRange::numberFormat() {
    std::optional<css::uno::Any> key =
        ReadCellProperty(cells(), block_.singleCell(), "NumberFormat");
    if (!key) return Variant::null();
    return Variant::text(book().excelNumberFormat(AsInt(*key)));
}

// Calc splits the alignment over two properties and the Excel code depends on both, so a
// difference in either one gives Null.
Variant ExcelRange::horizontalAlignment() {
    auto v = ReadCellProperties(cells(), block_.singleCell(), {"HoriJustify", "HoriJustifyMethod"});
    if (!v[0] || !v[1]) return Variant::null();
    return Variant::int32(ExcelHorizontalAlignment(AsInt(*v[0]), AsInt(*v[1])));
}

Variant ExcelRange::verticalAlignment() {
    auto v = ReadCellProperties(cells(), block_.singleCell(), {"VertJustify", "VertJustifyMethod"});
    if (!v[0] || !v[1]) return Variant::null();
    return Variant::int32(ExcelVerticalAlignment(AsInt(*v[0]), AsInt(*v[1])));
}

// Stacked text and the rotation angle are separate in Calc but one number in Excel, so both must
// be uniform before they are combined.
Variant ExcelRange::orientation() {
    auto v = ReadCellProperties(cells(), block_.singleCell(), {"Orientation", "RotateAngle"});
    if (!v[0] || !v[1]) return Variant::null();
    return Variant::int32(ExcelOrientation(AsInt(*v[0]), AsInt(*v[1])));
}

Variant ExcelRange::wrapText() {
    std::optional<css::uno::Any> v =
        ReadCellProperty(cells(), block_.singleCell(), "IsTextWrapped");
    if (!v) return Variant::null();
    return Variant::boolean(AsBool(*v));
}

// True when every cell belongs to a merge, False when none does, Null when the block has both.
// Quick tests settle single cells and blocks without merges; only the rest is walked cell by cell.
Variant ExcelRange::mergeCells() {
    const Reference<sheet::XSpreadsheet>& s = sheet_->sheet();
    // The merged area a block lies in: a cursor over it grows to cover every
    // merge it touches.
    auto mergedArea = [&s](const Reference<table::XCellRange>& r) {
        // Each call makes its own cursor, so growing it leaves the range that was passed in
        // unchanged.
        Reference<sheet::XSheetCellCursor> cursor =
            s->createCursorByRange(Reference<sheet::XSheetCellRange>(r, UNO_QUERY_THROW));
        cursor->collapseToMergedArea();
        return Reference<sheet::XCellRangeAddressable>(cursor, UNO_QUERY_THROW)->getRangeAddress();
    };
    // Tells whether a merge sticks out of the block. For B1:B3 with A1:B1 merged, the area starts
    // at column 0, before the block's column 1, so it has grown.
    auto grown = [](const table::CellRangeAddress& a, const CellBlock& b) {
        return a.StartColumn < b.firstColumn || a.StartRow < b.firstRow ||
               a.EndColumn > b.lastColumn || a.EndRow > b.lastRow;
    };
    const table::CellRangeAddress whole = mergedArea(cells());
    if (block_.singleCell()) {
        // An area larger than one cell means that the cell is part of a merge.
        return Variant::boolean(whole.EndColumn > whole.StartColumn ||
                                whole.EndRow > whole.StartRow);
    }
    // Nothing merged touches the block: no merge reaches in from outside,
    // and no merge starts inside.
    if (!grown(whole, block_) &&
        !Reference<util::XMergeable>(cells(), UNO_QUERY_THROW)->getIsMerged()) {
        return Variant::boolean(false);
    }
    CheckSize(block_, "MergeCells");
    // Cell by cell, each merge found covering the cells it spans.
    std::set<std::pair<std::int32_t, std::int32_t>> covered;
    bool anyMerged = false, anyPlain = false;
    for (std::int32_t r = block_.firstRow; r <= block_.lastRow; ++r) {
        for (std::int32_t c = block_.firstColumn; c <= block_.lastColumn; ++c) {
            // Cells of a merge already found need no cursor of their own, which saves a round trip
            // to the office for each.
            if (covered.count({c, r})) continue;
            const table::CellRangeAddress a = mergedArea(s->getCellRangeByPosition(c, r, c, r));
            if (a.EndColumn == a.StartColumn && a.EndRow == a.StartRow) {
                anyPlain = true;
            } else {
                anyMerged = true;
                // The merge may reach outside the block. Those extra entries do no harm, since the
                // walk only looks up cells inside it.
                for (std::int32_t rr = a.StartRow; rr <= a.EndRow; ++rr) {
                    for (std::int32_t cc = a.StartColumn; cc <= a.EndColumn; ++cc)
                        covered.insert({cc, rr});
                }
            }
            // One cell of each kind settles the answer. In A1:B2 with A1:B1 merged, A1 sets
            // anyMerged, B1 is skipped as covered, and A2 is plain, so the result is Null.
            if (anyMerged && anyPlain) return Variant::null();
        }
    }
    return Variant::boolean(anyMerged);
}

// Gives the width in Excel's character units. Each column is converted first and compared
// afterwards, so columns count as equal when Excel would report the same number.
Variant ExcelRange::columnWidth() {
    if (block_.columns() > kMaxLines)
        throw AutomationError("Range.ColumnWidth of too many columns");
    Reference<table::XTableColumns> columns =
        Reference<table::XColumnRowRange>(cells(), UNO_QUERY_THROW)->getColumns();
    std::vector<Variant> widths;
    for (std::int32_t i = 0; i < block_.columns(); ++i) {
        Reference<beans::XMultiPropertySet> column(columns->getByIndex(i), UNO_QUERY_THROW);
        const css::uno::Sequence<css::uno::Any> v =
            column->getPropertyValues(PropertyNames({"Width", "IsVisible"}));
        const std::int32_t twips = TwipsOf(AsInt(v[0]));
        double width = 0;
        if (!AsBool(v[1])) {
            width = 0;  // a hidden column is 0 wide in Excel
        } else if (twips == sheet_->standardColumnTwips()) {
            // Standard columns take the sheet's own figure instead of one worked out from twips,
            // so they match the standard width exactly.
            width = sheet_->excelStandardWidth();
        } else {
            width = ExcelColumnWidth(XlsColumnUnits(twips, book().digitTwips()),
                                     book().excelDigitWidth());
        }
        widths.push_back(Variant::real(width));
        // The first width is compared with itself and passes. For widths 10, 10, 12 the walk stops
        // at the third, so Shared only ever sees equal values.
        if (!(widths.back() == widths.front())) return Variant::null();
    }
    return Shared(widths);
}

// Gives the height in points, stopping at the first row that differs.
Variant ExcelRange::rowHeight() {
    if (block_.rows() > kMaxLines) throw AutomationError("Range.RowHeight of too many rows");
    Reference<table::XTableRows> rows =
        Reference<table::XColumnRowRange>(cells(), UNO_QUERY_THROW)->getRows();
    std::vector<Variant> heights;
    for (std::int32_t i = 0; i < block_.rows(); ++i) {
        Reference<beans::XMultiPropertySet> row(rows->getByIndex(i), UNO_QUERY_THROW);
        const css::uno::Sequence<css::uno::Any> v =
            row->getPropertyValues(PropertyNames({"Height", "IsVisible"}));
        // A hidden row counts as 0 high whatever height it keeps, so hidden and visible rows
        // together usually give Null.
        heights.push_back(Variant::real(AsBool(v[1]) ? PointsOfTwips(TwipsOf(AsInt(v[0]))) : 0.0));
        if (!(heights.back() == heights.front())) return Variant::null();
    }
    return Shared(heights);
}

// Compares the answers, not the widths: two columns of different widths that are both non-standard
// agree on False, and only a mix of standard and other columns gives Null. Visibility is not
// looked at, so a hidden column is judged by the width it keeps.
Variant ExcelRange::useStandardWidth() {
    if (block_.columns() > kMaxLines)
        throw AutomationError("Range.UseStandardWidth of too many columns");
    Reference<table::XTableColumns> columns =
        Reference<table::XColumnRowRange>(cells(), UNO_QUERY_THROW)->getColumns();
    std::vector<Variant> standard;
    for (std::int32_t i = 0; i < block_.columns(); ++i) {
        Reference<beans::XPropertySet> column(columns->getByIndex(i), UNO_QUERY_THROW);
        const std::int32_t twips = TwipsOf(AsInt(column->getPropertyValue("Width")));
        standard.push_back(Variant::boolean(twips == sheet_->standardColumnTwips()));
        if (!(standard.back() == standard.front())) return Variant::null();
    }
    return Shared(standard);
}

// Works like useStandardWidth, but against the sheet's standard row height.
Variant ExcelRange::useStandardHeight() {
    if (block_.rows() > kMaxLines)
        throw AutomationError("Range.UseStandardHeight of too many rows");
    Reference<table::XTableRows> rows =
        Reference<table::XColumnRowRange>(cells(), UNO_QUERY_THROW)->getRows();
    std::vector<Variant> standard;
    for (std::int32_t i = 0; i < block_.rows(); ++i) {
        Reference<beans::XPropertySet> row(rows->getByIndex(i), UNO_QUERY_THROW);
        const std::int32_t twips = TwipsOf(AsInt(row->getPropertyValue("Height")));
        standard.push_back(Variant::boolean(twips == sheet_->standardRowTwips()));
        if (!(standard.back() == standard.front())) return Variant::null();
    }
    return Shared(standard);
}

// The table is built on the first call and shared by every range, so its handlers keep no state
// and work on the range passed to them.
const MemberTable<ExcelRange>& ExcelRange::members() {
    using R = ExcelRange;
    static const auto table = [] {
        MemberTable<R> t;
        t.property("Value", [](R& r, const Args&) { return r.value(); });
        t.defaultMember("Value");
        t.property("Text", [](R& r, const Args&) { return r.text(); });
        t.property("Formula", [](R& r, const Args&) { return r.formula(); });
        t.property("NumberFormat", [](R& r, const Args&) { return r.numberFormat(); });
        t.property("HorizontalAlignment",
                   [](R& r, const Args&) { return r.horizontalAlignment(); });
        t.property("VerticalAlignment", [](R& r, const Args&) { return r.verticalAlignment(); });
        t.property("MergeCells", [](R& r, const Args&) { return r.mergeCells(); });
        t.property("Orientation", [](R& r, const Args&) { return r.orientation(); });
        t.property("WrapText", [](R& r, const Args&) { return r.wrapText(); });
        t.property("ColumnWidth", [](R& r, const Args&) { return r.columnWidth(); });
        t.property("RowHeight", [](R& r, const Args&) { return r.rowHeight(); });
        t.property("UseStandardWidth", [](R& r, const Args&) { return r.useStandardWidth(); });
        t.property("UseStandardHeight", [](R& r, const Args&) { return r.useStandardHeight(); });
        // The new object gets the UNO cells already fetched, so it need not look them up again.
        // The font attributes themselves are read later, when one is asked for.
        t.property("Font", [](R& r, const Args&) {
            return Variant::object(std::make_shared<ExcelFont>(r.sheetPtr(), r.block(), r.cells()));
        });
        t.property("Interior", [](R& r, const Args&) {
            return Variant::object(
                std::make_shared<ExcelInterior>(r.sheetPtr(), r.block(), r.cells()));
        });
        t.property("Borders", [](R& r, const Args& args) {
            auto borders = std::make_shared<ExcelBorders>(r.sheetPtr(), r.block(), r.cells());
            // Borders(index) is Borders.Item(index).
            if (!ArgAt(args, 0).isEmpty()) return borders->item(ArgAt(args, 0));
            return Variant::object(borders);
        });
        t.property("Address",
                   [](R& r, const Args&) { return Variant::text(A1Address(r.block())); });
        t.property("Count", [](R& r, const Args&) {
            return Variant::int32(r.block().columns() * r.block().rows());
        });
        // Blocks count from 0 and Excel from 1: for B3 the stored row 2 gives 3, and the stored
        // column 1 gives 2. Only the block's first row and column count.
        t.property("Row", [](R& r, const Args&) { return Variant::int32(r.block().firstRow + 1); });
        t.property("Column",
                   [](R& r, const Args&) { return Variant::int32(r.block().firstColumn + 1); });
        return t;
    }();
    return table;
}

}  // namespace office::calc
