#pragma once
// One grading rule line: which property to read, where, what value is
// expected, its worth, and after grading the value found and the verdict.
//
// Text form: the seven fields in order, each followed by the separator, the
// last one included ("~" for Excel rules, "," for the other sections). Texts
// are GBK bytes and stand as they are, without quoting; no field may hold the
// separator, a carriage return or a line feed.

#include <cstdint>
#include <string>
#include <string_view>

struct TGradeInfo {
    std::int32_t RuleType = 0;  // the grader's code of the property to read
    std::string Target;         // locator of the graded thing, per rule type
    std::string Expected;       // expected value, in the grader's text form
    std::string Description;    // shown to people only; no grader reads it
    std::int32_t Points = 0;    // worth in tenths of a point
    std::string Actual;         // value text read by grading
    std::int32_t Result = 0;    // -1 passed; anything else failed

    bool operator==(const TGradeInfo&) const = default;
};

// The Result value that means "passed".
inline constexpr std::int32_t kPassed = -1;

// Parses a rule line. Each field ends at the next separator found by a plain
// byte scan (a GBK trail byte equal to the separator ends a field too);
// whatever follows the seventh separator is ignored. Raises ConversionError
// when the line has fewer than seven separators or an integer field does not
// convert (see StrToInt).
TGradeInfo StrToGradeInfo(std::string_view line, char separator = ',');

// The text form: every field followed by the separator, integers in plain
// decimal.
std::string GradeInfoToStr(const TGradeInfo& info, char separator = ',');
