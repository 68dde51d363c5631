/*
 * Translates between A1 references and zero-based, inclusive cell blocks. ParseA1 splits the text
 * at the colon, has ParseCorner read each side, and decides from which parts are present whether
 * cells, whole columns or whole rows are meant. A1Address goes the other way with ColumnLetters.
 * Text that does not fit gives an empty optional, not an exception.
 */
#include "platform/office/calc/a1_reference.h"

#include <algorithm>
#include <cctype>

namespace office::calc {

namespace {

// One side of a reference: a column, a row or both, each maybe after "$".
struct Corner {
    std::optional<std::int32_t> column, row;
};

std::optional<Corner> ParseCorner(std::string_view s) {
    Corner c;
    size_t i = 0;
    if (i < s.size() && s[i] == '$') ++i;
    std::int64_t column = 0;
    size_t letters = 0;
    // The caps on letters and digits keep the numbers small enough for 32 bits. A fifth letter
    // stays unread and fails the end-of-text test below.
    while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i])) && letters < 4) {
        // Letters are digits from 1 to 26 with no zero: AA is 1 * 26 + 1 = 27, stored as column
        // 26.
        column = column * 26 + (std::toupper(static_cast<unsigned char>(s[i])) - 'A' + 1);
        ++i;
        ++letters;
    }
    if (letters > 0) c.column = static_cast<std::int32_t>(column - 1);
    if (i < s.size() && s[i] == '$') {
        if (letters == 0) return std::nullopt;  // "$$1"
        ++i;
    }
    std::int64_t row = 0;
    size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9' && digits < 8) {
        row = row * 10 + (s[i] - '0');
        ++i;
        ++digits;
    }
    if (i != s.size() || (letters == 0 && digits == 0)) return std::nullopt;
    if (digits > 0) {
        // Rows are written from 1, so "A0" names nothing.
        if (row == 0) return std::nullopt;
        c.row = static_cast<std::int32_t>(row - 1);
    }
    return c;
}

}  // namespace

std::optional<CellBlock> ParseA1(std::string_view text, std::int32_t columns, std::int32_t rows) {
    const size_t colon = text.find(':');
    std::optional<Corner> a = ParseCorner(text.substr(0, colon));
    if (!a) return std::nullopt;
    // Without a colon both corners are the same, which makes a single cell.
    Corner b = *a;
    if (colon != std::string_view::npos) {
        std::optional<Corner> second = ParseCorner(text.substr(colon + 1));
        if (!second) return std::nullopt;
        b = *second;
    }
    CellBlock block;
    const bool cells = a->column && a->row && b.column && b.row;
    // A lone "A" or "2" is refused; whole columns and rows need the colon. Mixed forms such as
    // "A1:B" match none of the three cases.
    const bool wholeColumns =
        colon != std::string_view::npos && a->column && !a->row && b.column && !b.row;
    const bool wholeRows =
        colon != std::string_view::npos && !a->column && a->row && !b.column && b.row;
    if (cells) {
        // The corners may come in either order: D5:A1 gives columns 0 to 3 and rows 0 to 4.
        block = {std::min(*a->column, *b.column), std::min(*a->row, *b.row),
                 std::max(*a->column, *b.column), std::max(*a->row, *b.row)};
    } else if (wholeColumns) {
        block = {std::min(*a->column, *b.column), 0, std::max(*a->column, *b.column), rows - 1};
    } else if (wholeRows) {
        block = {0, std::min(*a->row, *b.row), columns - 1, std::max(*a->row, *b.row)};
    } else {
        return std::nullopt;
    }
    if (block.lastColumn >= columns || block.lastRow >= rows) return std::nullopt;
    return block;
}

CellBlock Span(const CellBlock& a, const CellBlock& b) {
    return {std::min(a.firstColumn, b.firstColumn), std::min(a.firstRow, b.firstRow),
            std::max(a.lastColumn, b.lastColumn), std::max(a.lastRow, b.lastRow)};
}

std::string ColumnLetters(std::int32_t column) {
    std::string s;
    // Taking 1 off before each division makes up for the missing zero digit. Column 25 gives Z and
    // stops; column 27 starts with n = 28, gives B, then A in front: AB.
    for (std::int32_t n = column + 1; n > 0; n = (n - 1) / 26) {
        s.insert(s.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return s;
}

std::string A1Address(const CellBlock& block) {
    auto corner = [](std::int32_t column, std::int32_t row) {
        return "$" + ColumnLetters(column) + "$" + std::to_string(row + 1);
    };
    std::string a = corner(block.firstColumn, block.firstRow);
    if (block.singleCell()) return a;
    return a + ":" + corner(block.lastColumn, block.lastRow);
}

}  // namespace office::calc
