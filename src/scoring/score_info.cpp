/*
 * Converts score items to and from their one-line text. Fields are known by position alone, so
 * kFieldNames, the indexes in ParseScoreInfo and the order of the add() calls in ScoreInfoToStr
 * must change together.
 */
#include "scoring/score_info.h"

#include "core/sections.h"
#include "grading/separated_fields.h"

namespace {

constexpr const char* kFieldNames[] = {"QuestionNo", "RuleType", "Description",
                                       "Points",     "Actual",   "Result"};

}  // namespace

std::string SectionLetter(int section) {
    // Checked before the table is indexed; callers recognise a bad number by the empty text.
    if (section < 0 || section >= sections::kCount) return {};
    return std::string(1, sections::kLetters[static_cast<std::size_t>(section)]);
}

char SectionSeparator(int section) { return section == 5 ? '~' : ','; }

TScoreInfo ParseScoreInfo(std::string_view line, char separator) {
    const SeparatedFields fields(line, separator, kFieldNames, "score item");
    TScoreInfo info;
    info.QuestionNo = fields.Text(0);
    info.RuleType = fields.Int(1);
    info.Description = fields.Text(2);
    info.Points = fields.Int(3);
    info.Actual = fields.Text(4);
    info.Result = fields.Int(5);
    return info;
}

std::string ScoreInfoToStr(const TScoreInfo& info, char separator) {
    std::string out;
    // The 40 covers the rest at its longest: three integers of up to 11 characters and six
    // separators make 39.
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
