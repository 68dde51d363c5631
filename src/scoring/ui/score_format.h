#pragma once
// Number texts of the score window.

#include <string>

// `value` in fixed-point form with `digits` decimals after it has been rounded,
// half away from zero, to at most `precision` significant digits and to
// `digits` decimals: FormatFixed(3.5f, 4, 1) is "3.5", FormatFixed(0, 4, 1)
// "0.0", FormatFixed(57.999996, 5, 1) "58.0", FormatFixed(1234.56, 4, 1)
// "1235.0". A value whose whole part needs more than `precision` digits is
// written in scientific form with `precision` digits ("1.235E+04" for 12345.6
// with precision 4). Infinite values give "INF" or "-INF", NaN gives "NAN".
// precision must be 1 or more and digits 0 or more (smaller values count as
// 1 and 0).
std::string FormatFixed(double value, int precision, int digits);
