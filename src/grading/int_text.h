#pragma once
// The integer conversion that rule lines and rule targets are read with: the
// decimal form of a 32-bit signed integer, optionally preceded by blanks and a
// sign. Nothing may follow the digits, and an empty text is not a number.

#include <cstdint>
#include <string_view>

// Raises ConversionError ("'<text>' is not a valid integer") when the text is
// not such a number or lies outside the 32-bit range. The text is GBK.
std::int32_t StrToInt(std::string_view text);
