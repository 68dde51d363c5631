#pragma once
// Excel's A1 notation of a block of cells, as Worksheet.Range takes it: "B3",
// "$A$1:D5" (either corner first), whole columns "A:C" and whole rows "2:4",
// letters in either case.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace office::calc {

struct CellBlock {
    // From 0, inclusive.
    std::int32_t firstColumn = 0, firstRow = 0, lastColumn = 0, lastRow = 0;

    std::int32_t columns() const { return lastColumn - firstColumn + 1; }
    std::int32_t rows() const { return lastRow - firstRow + 1; }
    bool singleCell() const { return columns() == 1 && rows() == 1; }
    bool operator==(const CellBlock&) const = default;
};

// The block a reference names on a sheet of `columns` x `rows` cells; nothing
// when the text is no A1 reference or reaches beyond the sheet.
std::optional<CellBlock> ParseA1(std::string_view text, std::int32_t columns, std::int32_t rows);

// The smallest block holding both.
CellBlock Span(const CellBlock& a, const CellBlock& b);

// Excel's absolute address: "$B$3", "$A$1:$D$5".
std::string A1Address(const CellBlock& block);

// The column letters of a column number from 0: 0 "A", 26 "AA".
std::string ColumnLetters(std::int32_t column);

}  // namespace office::calc
