#pragma once
// Text helpers of the Windows operation grader. Texts are GBK bytes; both
// routines work byte by byte, which is safe for GBK because no trail byte is
// lower than 0x40 (a comma, CR, LF or blank is always a character of its own).

#include <string>
#include <string_view>

// A copy of `text` with every comma, carriage return and line feed replaced by
// one blank. The length stays the same.
std::string BlankOutSeparators(std::string_view text);

// `text` without the blanks and control characters (bytes up to 0x20) at
// either end.
std::string TrimBlanksAndControls(std::string_view text);
