#pragma once
// The readers of the Excel grader: each one reads, through the automation
// object of the graded worksheet, the property that a rule type names at the
// place that the rule's Target names, and gives its value text. Any error (a
// Target that names no range, a member the server refuses, a Target that is
// not a number where one is needed, a Null under a strict conversion) is
// raised to the caller, which then leaves the rule as it was.
//
// R below is sheet.Range(Target, Target): the A1-notation range of Target,
// given as both arguments.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/office/variant.h"

namespace excel {

// The border index that an edge number of a border target stands for:
// 1 top (8), 2 bottom (9), 3 left (7), 4 right (10), 5 inside horizontal (12),
// 6 inside vertical (11); any other number 0, which means all borders of the
// range together.
std::int32_t BorderIndex(std::int32_t edge);

// Splits a border target ("A1:D5" or "A1:D5-2") at "-" by the delimited-text
// rules of SplitTarget (grading/target_split.h); an item whose closing quote
// is missing loses its last byte, as the string list reads it.
std::vector<std::string> SplitTarget(const std::string& target);

// 10 text, 11 font name, 12 size, 13 color, 14 italic, 15 bold, 16 shadow,
// 17 underline of R.
std::string ReadCellFont(const office::Variant& sheet, std::int32_t ruleType,
                         const std::string& target);

// 20 linestyle, 21 color, 22 weight of the borders of the range that the
// target's first item names: of one edge when the target has exactly two items
// and the second is an edge number 1 to 6, else of all borders together.
std::string ReadCellBorders(const office::Variant& sheet, std::int32_t ruleType,
                            const std::string& target);

// 30 color, 31 pattern, 32 PatternColor of R's interior.
std::string ReadCellInterior(const office::Variant& sheet, std::int32_t ruleType,
                             const std::string& target);

// 50 to 70. Target is a chart number M; when the sheet has fewer than M chart
// objects the text is empty. Otherwise the sheet's first chart is read,
// whatever M is: 50 title caption, 51 to 53 chart type, 54 category axis
// title, 55 value axis title, 56 series count, 57 first series formula,
// 58 legend position; 59 to 70 read nothing. A title or legend that the chart
// does not have gives the empty text. Captions, chart type and legend position
// refuse Null (strict), and so do the has-title and has-legend tests.
std::string ReadChart(const office::Variant& sheet, std::int32_t ruleType,
                      const std::string& target);

// 100 Formula, 101 NumberFormat, 102 HorizontalAlignment, 103
// VerticalAlignment, 104 Mergecells, 105 orientation, 106 WrapText,
// 107 ColumnWidth, 108 RowHeight, 109 UseStandardwidth, 110 UseStandardHeight
// of R.
std::string ReadRangeFormat(const office::Variant& sheet, std::int32_t ruleType,
                            const std::string& target);

// 150 name, 151 standardwidth, 152 standardheight of the sheet; 153 to 160
// read nothing. Target is not used.
std::string ReadSheet(const office::Variant& sheet, std::int32_t ruleType);

}  // namespace excel
