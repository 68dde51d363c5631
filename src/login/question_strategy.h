#pragma once
// The question strategy: the memo 试题策略 of the first sysconfig row, one line
// per group of strategy items. A line reads
//     number, title, n, then n times (number, pattern, count),
// every field followed by a comma, the last one included. The draw uses only
// the pattern and the count of each item; the numbers and the title are read
// and kept. Texts are GBK.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One strategy item: draw `Count` questions whose st_no matches `Pattern`.
struct FontParaItem {
    std::int32_t Number = 0;
    std::string Pattern;     // as written; the draw removes leading and trailing blanks
    std::int32_t Count = 0;  // 0 or less draws nothing; never above kMaxItemCount
};

// One strategy line.
struct WGradeRecord {
    std::int32_t Number = 0;
    std::string Title;
    std::vector<FontParaItem> Items;  // exactly the n items the line announces
};

// The most questions one item may ask for.
inline constexpr std::int32_t kMaxItemCount = 10;

// Cuts the line at its commas into the record. Fields after the n-th item are
// ignored. Raises ConversionError naming the line when a comma is missing (an
// empty line among them), a number field is not a decimal integer, n is
// negative, or an item asks for more than kMaxItemCount questions.
WGradeRecord ParseStrategyLine(std::string_view line);

// Splits a strategy text into its lines (at CR LF, LF or CR; an ending at the
// very end starts no further line, a blank line inside the text is a line).
std::vector<std::string> SplitStrategyText(std::string_view text);

// The strategy lines of the first sysconfig row of dm's system question bank,
// read through a query of its own; nothing when sysconfig has no row or the
// column cannot be read. Raises ExamError when there is no data module or
// the bank is not open.
std::optional<std::vector<std::string>> ReadQuestionStrategy();
