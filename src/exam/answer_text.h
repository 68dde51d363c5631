#pragma once
// Small text rules of the objective questions and of the answer window. All
// texts are GBK bytes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The option letters of an answer: every byte raised by 16, so the option
// digits "1" to "4" read "A" to "D" ("134" gives "ACD"). Other bytes are
// raised the same way (wrapping past 255), which keeps the length.
std::string AnswerLetters(std::string_view digits);

// A number of tenths as points in fixed-point form with one decimal, first
// rounded (half away from zero) to at most four significant digits: 15 gives
// "1.5", 0 gives "0.0", -5 gives "-0.5", 12345 (1234.5) gives "1235.0". A
// value whose whole part needs more than four digits is written in scientific
// form instead ("1.235E+04" for 123456).
std::string FormatTenths(std::int64_t tenths);

// Removes every leading and trailing byte of code 32 or less.
std::string_view TrimControls(std::string_view text);

// The answer of a multiple-choice question from its four ticks: the numbers
// of the ticked options, ascending, without separators ("134"); empty when
// none is ticked.
std::string TicksToAnswer(const std::array<bool, 4>& ticked);

// The ticks an answer stands for: every character of the trimmed answer that
// is a digit 1 to 4 ticks that option; other characters are passed over.
std::array<bool, 4> AnswerToTicks(std::string_view answer);
