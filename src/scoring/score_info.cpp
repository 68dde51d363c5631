#include "scoring/score_info.h"

#include "core/sections.h"
#include "grading/int_text.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"

namespace {

constexpr int kFieldCount = 6;
constexpr const char* kFieldNames[kFieldCount] = {"QuestionNo", "RuleType", "Description",
                                                  "Points",     "Actual",   "Result"};

std::int32_t IntField(std::string_view text, int field, std::string_view line) {
    try {
        return StrToInt(text);
    } catch (const ConversionError& e) {
        throw ConversionError(std::string(e.what()) + " (field " + kFieldNames[field] +
                              " of the score item \"" + text::GbkToUtf8(line) + "\")");
    }
}

}  // namespace

std::string SectionLetter(int section) {
    if (section < 0 || section >= sections::kCount) return {};
    return std::string(1, sections::kLetters[static_cast<std::size_t>(section)]);
}

char SectionSeparator(int section) { return section == 5 ? '~' : ','; }

TScoreInfo ParseScoreInfo(std::string_view line, char separator) {
    std::string_view fields[kFieldCount];
    std::size_t pos = 0;
    for (int f = 0; f < kFieldCount; ++f) {
        std::size_t end = line.find(separator, pos);
        if (end == std::string_view::npos) {
            throw ConversionError("the score item \"" + text::GbkToUtf8(line) + "\" has " +
                                  std::to_string(f) + " of the 6 separators '" +
                                  std::string(1, separator) + "'");
        }
        fields[f] = line.substr(pos, end - pos);
        pos = end + 1;
    }

    TScoreInfo info;
    info.QuestionNo = fields[0];
    info.RuleType = IntField(fields[1], 1, line);
    info.Description = fields[2];
    info.Points = IntField(fields[3], 3, line);
    info.Actual = fields[4];
    info.Result = IntField(fields[5], 5, line);
    return info;
}

std::string ScoreInfoToStr(const TScoreInfo& info, char separator) {
    std::string out;
    out.reserve(info.QuestionNo.size() + info.Description.size() + info.Actual.size() + 40);
    auto add = [&](std::string_view field) {
        out += field;
        out += separator;
    };
    add(info.QuestionNo);
    add(std::to_string(info.RuleType));
    add(info.Description);
    add(std::to_string(info.Points));
    add(info.Actual);
    add(std::to_string(info.Result));
    return out;
}
