#include "scoring/score_readers.h"

#include "grading/grade_info.h"
#include "scoring/score_info.h"

int CountPassedItems(int section, const std::vector<std::string>& lines) {
    int count = 0;
    for (const auto& line : lines)
        if (ParseScoreInfo(line, ',').Result == kPassed) ++count;
    return section == 1 ? count * 2 : count;
}

std::int32_t SumItemPoints(const std::vector<std::string>& lines, char separator) {
    // Wraps like the 32-bit sum it is; computed unsigned so that the wrap is
    // defined behaviour.
    std::uint32_t sum = 0;
    for (const auto& line : lines) {
        const TScoreInfo item = ParseScoreInfo(line, separator);
        if (item.Result == kPassed) sum += static_cast<std::uint32_t>(item.Points);
    }
    return static_cast<std::int32_t>(sum);
}

float SumItemTenths(const std::vector<std::string>& lines, char separator) {
    float sum = 0.0f;
    for (const auto& line : lines) {
        const TScoreInfo item = ParseScoreInfo(line, separator);
        // The exact sum of a single and a 32-bit integer fits a double (the
        // running sum only ever holds whole numbers), so this rounds once, to
        // single precision, as the stored sum does.
        if (item.Result == kPassed)
            sum = static_cast<float>(static_cast<double>(sum) + static_cast<double>(item.Points));
    }
    return sum / 10.0f;
}
