#pragma once
// Range.NumberFormat: Excel's spelling of a Calc number format code.
//
// Calc gives its own code ("YYYY-MM-DD", "[$-804]YYYY\年M\月D\日", "[RED]",
// "常规"); Excel spells the same format in lower-case date codes, with title-case
// colours, literal text in quotes and no locale prefix. The conversion reads
// the code into format tokens and literal text, so that spellings that mean
// the same ("\年" and "\"年\"", "\-" and "-") compare equal, and gives Excel's
// own spelling of its built-in formats where one matches.

#include <string>

namespace office::calc {

// The Excel code (UTF-8) of Calc's code `calcCode` (UTF-8). `general` says
// that Calc regards the format as its standard number format, which Excel
// calls "General" whatever the locale's word for it.
std::string ExcelNumberFormat(const std::string& calcCode, bool general);

// The comparison form of a code: format tokens as they stand, literal text
// gathered in quotes. Two codes with the same key show numbers alike.
std::string NumberFormatKey(const std::string& code);

}  // namespace office::calc
