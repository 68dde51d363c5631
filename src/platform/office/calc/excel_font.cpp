/*
 * Reads the font attributes of a cell block from Calc and turns them into the values Excel
 * reports. Each entry of the member table hands read() a Calc property name, whether that property
 * has per-script twins, and a converter. For a plain property, read() asks once for the whole
 * block. For a scripted one it first sorts the cells by the script of their content, because Calc
 * keeps a separate font for Western, Asian and complex text, then reads the matching twin. Null
 * stands for cells that disagree.
 */
#include "platform/office/calc/excel_font.h"

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/sheet/XCellRangeFormula.hpp>
#include <map>
#include <string>
#include <vector>

#include "platform/office/calc/cell_script.h"
#include "platform/office/calc/excel_codes.h"
#include "platform/office/calc/range_properties.h"
#include "platform/office/uno/uno_convert.h"

using namespace css;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace office::calc {

namespace {

// Bounds only the scripted reads, which fetch the content of every cell; plain properties are read
// whatever the size of the block.
constexpr std::int64_t kMaxCells = 100000;

// The script of a cell whose content (as a formula array gives it) is
// `content`: text shows in its leading script; numbers and formula results
// in the Western font.
Script ContentScript(const rtl::OUString& content) {
    // The formula array gives the formula and not its result, so "=A1" counts as Western even when
    // it shows Asian text.
    if (content.startsWith("=")) return Script::Latin;
    return LeadingScript(std::u16string_view(reinterpret_cast<const char16_t*>(content.getStr()),
                                             static_cast<size_t>(content.getLength())));
}

// Western text uses the bare name, so "CharHeight" stays as it is, while Asian text gives
// "CharHeightAsian".
std::string Scripted(const char* property, Script script) {
    switch (script) {
        case Script::Asian:
            return std::string(property) + "Asian";
        case Script::Complex:
            return std::string(property) + "Complex";
        default:
            return property;
    }
}

Variant Name(const css::uno::Any& a) {
    rtl::OUString s;
    a >>= s;
    return Variant::text(uno::ToGbk(s));
}

Variant Size(const css::uno::Any& a) {
    float h = 0;
    a >>= h;
    return Variant::real(XlsFontPoints(h));
}

Variant Color(const css::uno::Any& a) {
    // The start value doubles as the automatic colour, so an Any that holds no number also ends up
    // black.
    sal_Int32 c = -1;
    a >>= c;
    // Automatic (-1) reads as black, as Excel gives the automatic colour.
    return Variant::real(c == -1 ? 0 : ExcelRgb(c));
}

Variant Bold(const css::uno::Any& a) {
    float w = 0;
    a >>= w;
    return Variant::boolean(ExcelBold(w));
}

Variant Italic(const css::uno::Any& a) {
    // Every posture other than NONE and DONTKNOW counts as italic, so OBLIQUE does too.
    awt::FontSlant slant = awt::FontSlant_NONE;
    a >>= slant;
    return Variant::boolean(slant != awt::FontSlant_NONE && slant != awt::FontSlant_DONTKNOW);
}

Variant Flag(const css::uno::Any& a) {
    bool b = false;
    a >>= b;
    return Variant::boolean(b);
}

Variant Underline(const css::uno::Any& a) {
    sal_Int16 u = 0;
    a >>= u;
    return Variant::int32(ExcelUnderline(u));
}

}  // namespace

// The base class is initialised before the members, so it takes the book from `sheet` before that
// pointer is moved away.
ExcelFont::ExcelFont(std::shared_ptr<CalcSheet> sheet, CellBlock block,
                     Reference<table::XCellRange> cells)
    : CalcObject<ExcelFont>(sheet->bookPtr()),
      sheet_(std::move(sheet)),
      block_(block),
      cells_(std::move(cells)) {}

Variant ExcelFont::read(const char* property, bool scripted,
                        Variant (*convert)(const css::uno::Any&)) {
    const bool single = block_.singleCell();
    if (!scripted) {
        std::optional<css::uno::Any> v = ReadCellProperty(cells_, single, property);
        return v ? convert(*v) : Variant::null();
    }
    // Widened before multiplying: 16384 columns by 1048576 rows is 17179869184, beyond 32 bits.
    if (static_cast<std::int64_t>(block_.columns()) * block_.rows() > kMaxCells) {
        throw AutomationError("Font of " + A1Address(block_) + " would read too many cells");
    }
    const css::uno::Sequence<css::uno::Sequence<rtl::OUString>> contents =
        Reference<sheet::XCellRangeFormula>(cells_, UNO_QUERY_THROW)->getFormulaArray();
    // Positions are (column, row) counted from the block's own corner, the order getCellByPosition
    // takes. Empty cells are filed too, so their fonts also have to agree.
    std::map<Script, std::vector<std::pair<sal_Int32, sal_Int32>>> byScript;
    for (sal_Int32 r = 0; r < contents.getLength(); ++r) {
        for (sal_Int32 c = 0; c < contents[r].getLength(); ++c) {
            byScript[ContentScript(contents[r][c])].push_back({c, r});
        }
    }
    // With a single script one read over the whole block is enough, which spares a call for every
    // cell.
    if (byScript.size() == 1) {
        const std::string name = Scripted(property, byScript.begin()->first);
        std::optional<css::uno::Any> v = ReadCellProperty(cells_, single, name.c_str());
        return v ? convert(*v) : Variant::null();
    }
    // Cells of different scripts: each one's own font must agree.
    std::optional<Variant> shared;
    for (const auto& [script, cells] : byScript) {
        const std::string name = Scripted(property, script);
        for (const auto& [c, r] : cells) {
            std::optional<css::uno::Any> v =
                ReadCellProperty(cells_->getCellByPosition(c, r), true, name.c_str());
            // Converted values are compared, not raw ones, so two different weights that both
            // count as bold still agree.
            Variant value = convert(*v);
            if (shared && !(*shared == value)) return Variant::null();
            shared = value;
        }
    }
    // Nothing is shared only when the content array held no cells.
    return shared ? *shared : Variant::null();
}

const MemberTable<ExcelFont>& ExcelFont::members() {
    using F = ExcelFont;
    static const auto table = [] {
        MemberTable<F> t;
        t.property("Name", [](F& f, const Args&) { return f.read("CharFontName", true, Name); });
        t.property("Size", [](F& f, const Args&) { return f.read("CharHeight", true, Size); });
        t.property("Color", [](F& f, const Args&) { return f.read("CharColor", false, Color); });
        t.property("Bold", [](F& f, const Args&) { return f.read("CharWeight", true, Bold); });
        t.property("Italic", [](F& f, const Args&) { return f.read("CharPosture", true, Italic); });
        t.property("Shadow", [](F& f, const Args&) { return f.read("CharShadowed", false, Flag); });
        t.property("Underline",
                   [](F& f, const Args&) { return f.read("CharUnderline", false, Underline); });
        return t;
    }();
    return table;
}

}  // namespace office::calc
