#include "grading/grade_info.h"

#include "grading/int_text.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"

namespace {

constexpr int kFieldCount = 7;
constexpr const char* kFieldNames[kFieldCount] = {"RuleType", "Target", "Expected", "Description",
                                                  "Points",   "Actual", "Result"};

std::int32_t IntField(std::string_view text, int field, std::string_view line) {
    try {
        return StrToInt(text);
    } catch (const ConversionError& e) {
        throw ConversionError(std::string(e.what()) + " (field " + kFieldNames[field] +
                              " of the rule line \"" + text::GbkToUtf8(line) + "\")");
    }
}

}  // namespace

TGradeInfo StrToGradeInfo(std::string_view line, char separator) {
    std::string_view fields[kFieldCount];
    std::size_t pos = 0;
    for (int f = 0; f < kFieldCount; ++f) {
        std::size_t end = line.find(separator, pos);
        if (end == std::string_view::npos) {
            throw ConversionError("the rule line \"" + text::GbkToUtf8(line) + "\" has " +
                                  std::to_string(f) + " of the 7 separators '" +
                                  std::string(1, separator) + "'");
        }
        fields[f] = line.substr(pos, end - pos);
        pos = end + 1;
    }

    TGradeInfo info;
    info.RuleType = IntField(fields[0], 0, line);
    info.Target = fields[1];
    info.Expected = fields[2];
    info.Description = fields[3];
    info.Points = IntField(fields[4], 4, line);
    info.Actual = fields[5];
    info.Result = IntField(fields[6], 6, line);
    return info;
}

std::string GradeInfoToStr(const TGradeInfo& info, char separator) {
    std::string out;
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
