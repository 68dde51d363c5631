#pragma once
// Conversions between graded rule lists and score items: an operation
// section's record is built from its graded rule lines, and the score window
// turns the stored items back into rule lines for the per-rule detail.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/score_info.h"

// One score item per graded rule line, in order: the question number, then
// RuleType, Description, Points, Actual and Result of the line (Target and
// Expected are not kept), each followed by `separator`. Gives no list when any
// rule line fails to parse with `separator`; never raises for that.
std::optional<std::vector<std::string>> GradeListToScoreItems(
    std::string_view questionNo, const std::vector<std::string>& ruleLines, char separator);

// The rule line of a score item with empty Target and Expected: RuleType,
// three separators, Description, Points, Actual, Result, each followed by the
// separator.
std::string ScoreInfoToRuleLine(const TScoreInfo& item, char separator);

// The per-rule detail of operation section 3 to 6 from its record's lines:
// every line is parsed with the section's separator ("~" for 5, "," otherwise)
// and the items whose QuestionNo begins with the section's letter are turned
// back into rule lines; the others are left out. A line that is no score item
// raises ConversionError; a section number outside 0 to 6 raises ExamError.
std::vector<std::string> SectionDetailLines(int section, const std::vector<std::string>& lines);
