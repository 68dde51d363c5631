/*
 * Converts a rule line to a record and back, which lets the grading pass replace each line by its
 * graded form. Reading and writing must keep the same field order and separator.
 */
#include "grading/grade_info.h"

#include "grading/separated_fields.h"

namespace {

// Listed in field order, matching the indexes 0 to 6 used below.
constexpr const char* kFieldNames[] = {"RuleType", "Target", "Expected", "Description",
                                       "Points",   "Actual", "Result"};

}  // namespace

TGradeInfo StrToGradeInfo(std::string_view line, char separator) {
    const SeparatedFields fields(line, separator, kFieldNames, "rule line");
    TGradeInfo info;
    info.RuleType = fields.Int(0);
    info.Target = fields.Text(1);
    info.Expected = fields.Text(2);
    info.Description = fields.Text(3);
    info.Points = fields.Int(4);
    info.Actual = fields.Text(5);
    info.Result = fields.Int(6);
    return info;
}

std::string GradeInfoToStr(const TGradeInfo& info, char separator) {
    std::string out;
    // The 40 covers seven separators and three integers of up to 11 characters each, as in
    // -2147483648.
    out.reserve(info.Target.size() + info.Expected.size() + info.Description.size() +
                info.Actual.size() + 40);
    auto add = [&](std::string_view field) {
        out += field;
        out += separator;
    };
    add(std::to_string(info.RuleType));
    add(info.Target);
    add(info.Expected);
    add(info.Description);
    add(std::to_string(info.Points));
    add(info.Actual);
    add(std::to_string(info.Result));
    return out;
}
