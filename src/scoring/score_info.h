#pragma once
// One score item of a section score record: a graded question (single choice,
// multiple choice, typing) or a graded rule line (operation sections).
//
// Text form: six fields, each followed by the section's separator, the last
// one included ("~" for the Excel section, "," for the others). Texts are GBK
// bytes and stand as they are, without quoting; no field may hold the
// separator, a carriage return or a line feed.

#include <cstdint>
#include <string>
#include <string_view>

struct TScoreInfo {
    std::string QuestionNo;     // st_no of the question the item belongs to
    std::int32_t RuleType = 0;  // 0 objective, 1 typing, else the rule line's code
    std::string Description;    // empty, "type", or the rule line's description
    std::int32_t Points = 0;    // 0 objective, whole points typing, tenths operation
    std::string Actual;         // the examinee's answer or the value read by grading
    std::int32_t Result = 0;    // -1 counts; any other value does not

    bool operator==(const TScoreInfo&) const = default;
};

// The st_no letter of a section number as a one-character text: "A", "X",
// "C", "D", "E", "F", "G" for 0 to 6; empty for any other number.
std::string SectionLetter(int section);

// The separator of a section's record: '~' for the Excel section (5), ','
// for every other number.
char SectionSeparator(int section);

// Parses a score item. Each field ends at the next separator found by a plain
// byte scan (a GBK trail byte equal to the separator ends a field too);
// whatever follows the sixth separator is ignored. Raises ConversionError
// when the line has fewer than six separators or RuleType, Points or Result
// is not an integer (the placeholder "NULL" is no item either).
TScoreInfo ParseScoreInfo(std::string_view line, char separator);

// The text form: every field followed by the separator, integers in plain
// decimal. ParseScoreInfo reads it back unchanged.
std::string ScoreInfoToStr(const TScoreInfo& info, char separator);
