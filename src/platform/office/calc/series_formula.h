#pragma once
// Series.Formula: Excel's "=SERIES(name,categories,values,order)" of a chart
// series, from the ranges Calc's chart gives in its own notation.

#include <string>

namespace office::calc {

// The sheet part of an Excel reference: the name followed by "!", in single
// quotes (an inner quote doubled) when Excel needs them: a name with blanks or
// punctuation, one starting with a digit, one that reads as a cell reference.
std::string ExcelSheetPrefix(const std::string& sheetName);

// Excel's reference of a chart range in Calc's notation: "$成绩表.$B$1" gives
// "成绩表!$B$1", "$'My Sheet'.$A$2:$A$4" gives "'My Sheet'!$A$2:$A$4"; several
// ranges separated by ";" give "(a,b)". An empty text stays empty, and so
// does a literal text in double quotes (a series name typed in). Texts are
// UTF-8.
std::string ExcelChartRange(const std::string& calcRange);

// "=SERIES(name,categories,values,order)", and a fifth argument with the
// bubble sizes when `sizes` is not empty.
std::string SeriesFormula(const std::string& name, const std::string& categories,
                          const std::string& values, int order, const std::string& sizes = "");

}  // namespace office::calc
