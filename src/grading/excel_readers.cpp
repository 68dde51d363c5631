/*
 * Turns a rule type and target into late-bound property reads on the worksheet and returns the
 * value as text. Cell readers resolve the target to a range first, the border reader splits an
 * edge number off it, and the chart reader takes it as a number. A type without a case gives the
 * empty text, whereas errors pass through to the caller.
 */
#include "grading/excel_readers.h"

#include "grading/excel_value_text.h"
#include "grading/int_text.h"
#include "grading/target_split.h"
#include "platform/errors.h"

namespace excel {

namespace {

using office::Variant;

Variant RangeOf(const Variant& sheet, const std::string& address) {
    return sheet.get("Range", {Variant::text(address), Variant::text(address)});
}

}  // namespace

// The results are Excel's own border index values. 0 is not among them, so ReadCellBorders can use
// it to mean that no single edge was chosen.
std::int32_t BorderIndex(std::int32_t edge) {
    switch (edge) {
        case 1:
            return 8;  // top
        case 2:
            return 9;  // bottom
        case 3:
            return 7;  // left
        case 4:
            return 10;  // right
        case 5:
            return 12;  // inside horizontal
        case 6:
            return 11;  // inside vertical
        default:
            return 0;  // the whole Borders collection
    }
}

std::vector<std::string> SplitTarget(const std::string& target) {
    // The leading :: picks the global splitter, not this function of the same name.
    return ::SplitTarget(target, '-', OpenQuote::LosesLastChar);
}

std::string ReadCellFont(const Variant& sheet, std::int32_t ruleType, const std::string& target) {
    Variant r = RangeOf(sheet, target);
    // The displayed text belongs to the range itself, not to its font, so it is answered before a
    // font member is chosen.
    if (ruleType == 10) return ValueText(r.get("text"));
    const char* member = nullptr;
    switch (ruleType) {
        case 11:
            member = "name";
            break;
        case 12:
            member = "size";
            break;
        case 13:
            member = "color";
            break;
        case 14:
            member = "italic";
            break;
        case 15:
            member = "bold";
            break;
        case 16:
            member = "shadow";
            break;
        case 17:
            member = "underline";
            break;
        default:
            return std::string();
    }
    // Excel gives Null for a font property that differs within the range. With A1 bold and B1 not,
    // type 15 on "A1:B1" therefore reads as empty text and not as a failed read.
    return ValueText(r.get("font").get(member));
}

std::string ReadCellBorders(const Variant& sheet, std::int32_t ruleType,
                            const std::string& target) {
    const std::vector<std::string> items = SplitTarget(target);
    // Guards items[0] below against an empty list.
    if (items.empty()) throw ConversionError("the border target names no range");
    Variant r = RangeOf(sheet, items[0]);

    // "A1:D5-2" splits into "A1:D5" and "2", and edge 2 becomes index 9, the bottom. With one item
    // or more than two, StrToInt is not called and the index stays 0. A second item that is not a
    // number raises.
    std::int32_t index = items.size() == 2 ? BorderIndex(StrToInt(items[1])) : 0;
    Variant borders = r.get("borders");
    Variant b = index == 0 ? borders : borders.get("item", {Variant::int32(index)});

    switch (ruleType) {
        case 20:
            return ValueText(b.get("linestyle"));
        case 21:
            return ValueText(b.get("color"));
        case 22:
            return ValueText(b.get("weight"));
        default:
            return std::string();
    }
}

std::string ReadCellInterior(const Variant& sheet, std::int32_t ruleType,
                             const std::string& target) {
    Variant interior = RangeOf(sheet, target).get("interior");
    switch (ruleType) {
        case 30:
            return ValueText(interior.get("color"));
        case 31:
            return ValueText(interior.get("pattern"));
        case 32:
            return ValueText(interior.get("PatternColor"));
        default:
            return std::string();
    }
}

std::string ReadChart(const Variant& sheet, std::int32_t ruleType, const std::string& target) {
    const std::int32_t m = StrToInt(target);
    // With two charts on the sheet, target "3" stops here because 2 < 3.
    if (sheet.get("Chartobjects").get("count").asInt32() < m) return std::string();

    // Whatever chart number the rule names, the first chart is the one read.
    Variant c = sheet.get("chartobjects", {Variant::int32(1)}).get("chart");

    // The title is tested before it is read, since Excel raises an error for the title of an axis
    // that has none. That would be a failed read instead of empty text. Axis 1 is Excel's category
    // axis and 2 its value axis.
    auto axisTitle = [&c](std::int32_t axis) {
        Variant a = c.get("axes", {Variant::int32(axis)});
        if (!StrictBool(a.get("hastitle"))) return std::string();
        return StrictText(a.get("axistitle").get("Caption"));
    };

    switch (ruleType) {
        case 50:
            if (!StrictBool(c.get("hastitle"))) return std::string();
            return StrictText(c.get("ChartTitle").get("Caption"));
        case 51:
        case 52:
        case 53:
            // The text is Excel's chart type number, so a plain pie chart gives "5".
            return StrictText(c.get("charttype"));
        case 54:
            return axisTitle(1);
        case 55:
            return axisTitle(2);
        case 56:
            // Without an argument SeriesCollection is the whole collection; with an index, as in
            // the next case, it is one series.
            return ValueText(c.get("SeriesCollection").get("count"));
        case 57:
            return ValueText(c.get("SeriesCollection", {Variant::int32(1)}).get("formula"));
        case 58:
            if (!StrictBool(c.get("haslegend"))) return std::string();
            return StrictText(c.get("legend").get("position"));
        default:
            return std::string();
    }
}

std::string ReadRangeFormat(const Variant& sheet, std::int32_t ruleType,
                            const std::string& target) {
    // The position in this table is the rule type minus 100, so the order must not change: type
    // 107 takes entry 7, ColumnWidth.
    static const char* const kMembers[] = {
        "Formula",           "NumberFormat",      "HorizontalAlignment",
        "VerticalAlignment", "Mergecells",        "orientation",
        "WrapText",          "ColumnWidth",       "RowHeight",
        "UseStandardwidth",  "UseStandardHeight",
    };
    Variant r = RangeOf(sheet, target);
    // Keeps the index within 0 to 10. The range is resolved before this test, so a bad address
    // raises for any type.
    if (ruleType < 100 || ruleType > 110) return std::string();
    return ValueText(r.get(kMembers[ruleType - 100]));
}

std::string ReadSheet(const Variant& sheet, std::int32_t ruleType) {
    switch (ruleType) {
        case 150:
            return ValueText(sheet.get("name"));
        case 151:
            return ValueText(sheet.get("standardwidth"));
        case 152:
            return ValueText(sheet.get("standardheight"));
        default:
            return std::string();
    }
}

}  // namespace excel
