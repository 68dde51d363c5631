/*
 * Carries graded results between two line formats, going through TGradeInfo on one side and
 * TScoreInfo on the other. Both sides use the section's separator, so a record has to be read with
 * the one it was written with.
 */
#include "scoring/score_items.h"

#include "grading/grade_info.h"
#include "platform/errors.h"

std::optional<std::vector<std::string>> GradeListToScoreItems(
    std::string_view questionNo, const std::vector<std::string>& ruleLines, char separator) {
    std::vector<std::string> items;
    items.reserve(ruleLines.size());
    for (const auto& line : ruleLines) {
        TGradeInfo rule;
        try {
            // One bad line drops the whole list, including items already converted, so a question
            // is never half recorded.
            rule = StrToGradeInfo(line, separator);
        } catch (const ConversionError&) {
            // The caller stores no items for this question.
            return std::nullopt;
        }
        TScoreInfo item;
        item.QuestionNo = questionNo;
        item.RuleType = rule.RuleType;
        item.Description = std::move(rule.Description);
        item.Points = rule.Points;
        item.Actual = std::move(rule.Actual);
        item.Result = rule.Result;
        items.push_back(ScoreInfoToStr(item, separator));
    }
    return items;
}

std::string ScoreInfoToRuleLine(const TScoreInfo& item, char separator) {
    // Target and Expected stay empty, as a score item has no place for them: "D1,2,Name,10,x,-1,"
    // becomes "2,,,Name,10,x,-1,".
    TGradeInfo rule;
    rule.RuleType = item.RuleType;
    rule.Description = item.Description;
    rule.Points = item.Points;
    rule.Actual = item.Actual;
    rule.Result = item.Result;
    return GradeInfoToStr(rule, separator);
}

std::vector<std::string> SectionDetailLines(int section, const std::vector<std::string>& lines) {
    const std::string letter = SectionLetter(section);
    // Also guards letter.front() below, which needs a non-empty text.
    if (letter.empty())
        throw ExamError("there is no section number " + std::to_string(section) +
                        " (sections are numbered 0 to 6)");
    const char separator = SectionSeparator(section);
    std::vector<std::string> detail;
    for (const auto& line : lines) {
        const TScoreInfo item = ParseScoreInfo(line, separator);
        // The number is tested for emptiness first, since front() on an empty string is undefined.
        if (!item.QuestionNo.empty() && item.QuestionNo.front() == letter.front())
            detail.push_back(ScoreInfoToRuleLine(item, separator));
    }
    return detail;
}
