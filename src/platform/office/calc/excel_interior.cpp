/*
 * Reports a block's background as Excel's fill colour and pattern. All three members go through
 * fill(), which keeps two cases apart that must not be mixed up: -1 means the cells agree on
 * having no fill, an empty optional means they differ and becomes Null.
 */
#include "platform/office/calc/excel_interior.h"

#include "platform/office/calc/excel_codes.h"
#include "platform/office/calc/range_properties.h"

using namespace css;
using css::uno::Reference;

namespace office::calc {

ExcelInterior::ExcelInterior(std::shared_ptr<CalcSheet> sheet, CellBlock block,
                             Reference<table::XCellRange> cells)
    : CalcObject<ExcelInterior>(sheet->bookPtr()),
      sheet_(std::move(sheet)),
      block_(block),
      cells_(std::move(cells)) {}

std::optional<std::int32_t> ExcelInterior::fill() {
    auto v = ReadCellProperties(cells_, block_.singleCell(),
                                {"IsCellBackgroundTransparent", "CellBackColor"});
    if (!v[0]) return std::nullopt;
    bool transparent = false;
    *v[0] >>= transparent;
    // Tested before the colour, so cells that are all transparent agree even if their stored
    // colours differ.
    if (transparent) return -1;
    if (!v[1]) return std::nullopt;
    sal_Int32 color = -1;
    *v[1] >>= color;
    return color == -1 ? -1 : ExcelRgb(color);
}

const MemberTable<ExcelInterior>& ExcelInterior::members() {
    using I = ExcelInterior;
    static const auto table = [] {
        MemberTable<I> t;
        t.property("Color", [](I& i, const Args&) {
            std::optional<std::int32_t> f = i.fill();
            if (!f) return Variant::null();
            // 16777215 is 0xFFFFFF, white: what a cell without a fill shows.
            return Variant::real(*f == -1 ? 16777215 : *f);
        });
        t.property("Pattern", [](I& i, const Args&) {
            std::optional<std::int32_t> f = i.fill();
            if (!f) return Variant::null();
            return Variant::int32(*f == -1 ? -4142 : 1);
        });
        t.property("PatternColor", [](I& i, const Args&) {
            // The colour is constant, but fill() is still asked so that mixed cells give Null here
            // as they do for Color.
            if (!i.fill()) return Variant::null();
            return Variant::real(0);
        });
        return t;
    }();
    return table;
}

}  // namespace office::calc
