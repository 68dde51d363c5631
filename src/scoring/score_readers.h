#pragma once
// The three readers that turn the lines of a deciphered section score record
// into the section's score. Only items whose Result is -1 count. Every line is
// parsed: a line that is no score item (a blank line, the placeholder "NULL")
// raises ConversionError, so a record either scores as a whole or not at all.

#include <cstdint>
#include <string>
#include <vector>

// Objective sections: the number of items that count, parsed with ",";
// doubled for section 1 (multiple choice, 2 points each).
int CountPassedItems(int section, const std::vector<std::string>& lines);

// Typing: the sum of Points (whole points) of the items that count, as a
// 32-bit integer.
std::int32_t SumItemPoints(const std::vector<std::string>& lines, char separator);

// Operation sections: the sum of Points (tenths) of the items that count, in
// points. The running sum is kept in single precision and rounded back to it
// after every addition, then divided by 10 in single precision, so the result
// is exactly the one the section total and the score window work with.
float SumItemTenths(const std::vector<std::string>& lines, char separator);
