/*
 * Rewrites the range notation of Calc's charts as Excel references and joins them into a SERIES
 * formula. A range text is first split at its semicolons, then each piece is taken apart into
 * sheet name and cells, and the sheet name is put back with Excel's quoting. The work is on UTF-8
 * bytes throughout; the characters that steer it are ASCII, so they never match inside a
 * multi-byte letter.
 */
#include "platform/office/calc/series_formula.h"

#include <cctype>
#include <string_view>
#include <vector>

namespace office::calc {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A name Excel would read as a reference: A1-style (up to three letters and
// digits) or R1C1-style (R, C, R2, C3, R2C3).
bool LooksLikeReference(std::string_view n) {
    size_t i = 0;
    while (i < n.size() && IsAsciiLetter(n[i])) ++i;
    // "AB12" is two letters and then digits to the end, so it counts as a reference. "Sheet1" has
    // five letters and "ABC" no digits, so neither does.
    if (i >= 1 && i <= 3 && i < n.size()) {
        size_t j = i;
        while (j < n.size() && IsDigit(n[j])) ++j;
        if (j == n.size()) return true;
    }
    size_t k = 0;
    auto part = [&](char letter) {
        if (k < n.size() && std::toupper(static_cast<unsigned char>(n[k])) == letter) {
            ++k;
            while (k < n.size() && IsDigit(n[k])) ++k;
            return true;
        }
        return false;
    };
    // Both calls advance `k`, so R has to be tried before C. "R2C3" leaves k at 4, its full
    // length, and is a reference; "RC1x" stops at 3 of 4 and is not.
    const bool r = part('R');
    const bool c = part('C');
    return (r || c) && k == n.size();
}

bool NeedsQuotes(std::string_view n) {
    if (n.empty() || IsDigit(n[0]) || n[0] == '.') return true;
    for (size_t i = 0; i < n.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(n[i]);
        if (c >= 0x80) {
            // Letters of other scripts stand as they are; the no-break and
            // ideographic spaces do not.
            if (n.substr(i, 2) == "\xC2\xA0" || n.substr(i, 3) == "\xE3\x80\x80") return true;
            continue;
        }
        if (!std::isalnum(c) && c != '_' && c != '.') return true;
    }
    return LooksLikeReference(n);
}

// One range "$Sheet.$A$1:$B$2" (the second corner may repeat the sheet).
std::string OneRange(std::string_view r) {
    // The name is collected without its quoting, as ExcelSheetPrefix decides anew whether Excel
    // needs quotes.
    std::string sheet;
    size_t i = 0;
    if (i < r.size() && r[i] == '$') ++i;
    if (i < r.size() && r[i] == '\'') {
        ++i;
        while (i < r.size()) {
            if (r[i] == '\'') {
                // A doubled quote is one quote of the name, and a lone one ends it: 'It''s' gives
                // It's.
                if (i + 1 < r.size() && r[i + 1] == '\'') {
                    sheet += '\'';
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            sheet += r[i++];
        }
    } else {
        size_t dot = r.find('.', i);
        if (dot == std::string_view::npos) return std::string(r);  // no sheet: leave it
        sheet = std::string(r.substr(i, dot - i));
        i = dot;
    }
    if (i < r.size() && r[i] == '.') ++i;
    std::string cells(r.substr(i));
    // "$B$2:$Sheet.$B$4" names the sheet again after the colon.
    size_t colon = cells.find(':');
    // In "$B$2:$Sheet.$B$4" the colon is at 4 and the last dot at 11, so the seven characters
    // "$Sheet." go and "$B$2:$B$4" is left. Searching from the end also passes over dots inside
    // the repeated name.
    if (colon != std::string::npos) {
        size_t dot = cells.rfind('.');
        if (dot != std::string::npos && dot > colon) cells.erase(colon + 1, dot - colon);
    }
    return ExcelSheetPrefix(sheet) + cells;
}

}  // namespace

std::string ExcelSheetPrefix(const std::string& sheetName) {
    if (!NeedsQuotes(sheetName)) return sheetName + "!";
    std::string q = "'";
    for (char c : sheetName) {
        q += c;
        if (c == '\'') q += '\'';
    }
    return q + "'!";
}

std::string ExcelChartRange(const std::string& calcRange) {
    // A literal name stands in double quotes, as in Excel.
    if (!calcRange.empty() && calcRange.front() == '"') return calcRange;
    std::vector<std::string> parts;
    std::string current;
    bool quoted = false;
    for (char c : calcRange) {
        // A doubled quote flips the flag twice and so leaves it as it was; a ";" inside a quoted
        // sheet name does not split the text.
        if (c == '\'') quoted = !quoted;
        if (c == ';' && !quoted) {
            parts.push_back(current);
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.empty()) parts.push_back(current);
    if (parts.empty()) return std::string();
    if (parts.size() == 1) return OneRange(parts[0]);
    // Without the parentheses the commas between the ranges would read as separators of SERIES
    // arguments.
    std::string out = "(";
    for (size_t k = 0; k < parts.size(); ++k) {
        if (k > 0) out += ',';
        out += OneRange(parts[k]);
    }
    return out + ")";
}

std::string SeriesFormula(const std::string& name, const std::string& categories,
                          const std::string& values, int order, const std::string& sizes) {
    // The texts go in as given, so an empty name keeps its place:
    // "=SERIES(,Sheet1!$A$2:$A$4,Sheet1!$B$2:$B$4,1)".
    std::string f =
        "=SERIES(" + name + "," + categories + "," + values + "," + std::to_string(order);
    if (!sizes.empty()) f += "," + sizes;
    return f + ")";
}

}  // namespace office::calc
