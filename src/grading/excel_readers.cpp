#include "grading/excel_readers.h"

#include <algorithm>

#include "grading/excel_value_text.h"
#include "grading/int_text.h"
#include "platform/errors.h"

namespace excel {

namespace {

using office::Variant;

Variant RangeOf(const Variant& sheet, const std::string& address) {
    return sheet.get("Range", {Variant::text(address), Variant::text(address)});
}

// Blanks and control characters, as a delimited list sees them (bytes 1 to
// 32; a GBK byte is never one of them).
bool IsBlank(char c) { return c >= 1 && c <= ' '; }

// Reads a double-quoted item starting at text[pos] (the opening quote) and
// moves pos past it. A doubled quote inside stands for one quote. Without a
// closing quote the item runs to the end of the text, its last character
// dropped, as the list reader always did.
std::string QuotedItem(const std::string& text, std::size_t& pos, std::size_t end) {
    std::string item;
    std::size_t p = pos + 1;
    for (;;) {
        std::size_t quote = text.find('"', p);
        if (quote == std::string::npos || quote >= end) {
            if (end - p > 1) item.append(text, p, end - p - 1);
            pos = end;
            return item;
        }
        item.append(text, p, quote - p);
        if (quote + 1 < end && text[quote + 1] == '"') {
            item += '"';
            p = quote + 2;
            continue;
        }
        pos = quote + 1;
        return item;
    }
}

}  // namespace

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
    // A NUL byte ends the text, as it ends the character string the list
    // reader works on.
    const std::size_t end = std::min(target.find('\0'), target.size());
    std::vector<std::string> items;
    std::size_t p = 0;
    while (p < end && IsBlank(target[p])) ++p;
    while (p < end) {
        if (target[p] == '"') {
            items.push_back(QuotedItem(target, p, end));
        } else {
            std::size_t start = p;
            while (p < end && !IsBlank(target[p]) && target[p] != '-') ++p;
            items.push_back(target.substr(start, p - start));
        }
        while (p < end && IsBlank(target[p])) ++p;
        if (p < end && target[p] == '-') {
            if (p + 1 == end) items.emplace_back();
            do {
                ++p;
            } while (p < end && IsBlank(target[p]));
        }
    }
    return items;
}

std::string ReadCellFont(const Variant& sheet, std::int32_t ruleType, const std::string& target) {
    Variant r = RangeOf(sheet, target);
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
    return ValueText(r.get("font").get(member));
}

std::string ReadCellBorders(const Variant& sheet, std::int32_t ruleType,
                            const std::string& target) {
    const std::vector<std::string> items = SplitTarget(target);
    if (items.empty()) throw ConversionError("the border target names no range");
    Variant r = RangeOf(sheet, items[0]);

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
    if (sheet.get("Chartobjects").get("count").asInt32() < m) return std::string();

    // Whatever chart number the rule names, the first chart is the one read.
    Variant c = sheet.get("chartobjects", {Variant::int32(1)}).get("chart");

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
            return StrictText(c.get("charttype"));
        case 54:
            return axisTitle(1);
        case 55:
            return axisTitle(2);
        case 56:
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
    static const char* const kMembers[] = {
        "Formula",           "NumberFormat",      "HorizontalAlignment",
        "VerticalAlignment", "Mergecells",        "orientation",
        "WrapText",          "ColumnWidth",       "RowHeight",
        "UseStandardwidth",  "UseStandardHeight",
    };
    Variant r = RangeOf(sheet, target);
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
