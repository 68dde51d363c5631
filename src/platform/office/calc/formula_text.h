#pragma once
// Range.Formula: Excel's English A1 form of a Calc formula.
//
// Calc's formula parser, set to Excel's English function names and A1
// references, prints almost what Excel shows: it only writes the constants
// TRUE and FALSE as the functions TRUE() and FALSE(), and a union of ranges
// with "~" where Excel writes ",".

#include <string>

namespace office::calc {

// "=" followed by the parser's text `printed` (UTF-8) with those two fixed;
// quoted strings and quoted sheet names are left alone.
std::string ExcelFormulaText(const std::string& printed);

}  // namespace office::calc
