/*
 * Scores typed text by byte position and builds the record and clock texts from plain numbers,
 * keeping no state between calls.
 */
#include "exam/type_score.h"

#include <cstdio>

#include "grading/int_text.h"
#include "platform/text/gbk.h"

namespace typing {

int CountMatches(std::string_view typed, std::string_view source) {
    std::size_t n = typed.size() < source.size() ? typed.size() : source.size();
    int matches = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (typed[i] == source[i]) ++matches;
    return matches;
}

int TypingScore(std::string_view typed, std::string_view source) {
    if (source.empty()) return 0;
    // matches <= length, so the quotient lies in 0..10 and no overflow occurs
    // for any text that fits in memory.
    long long num = 10LL * CountMatches(typed, source);
    long long den = static_cast<long long>(source.size());
    long long q = num / den;
    long long twiceRest = 2 * (num % den);
    // One match in 4 bytes gives 10 / 4: q is 2, twiceRest equals den, and the even q stays 2.
    // Three matches give 30 / 4: q is 7, the same tie, and the odd q rises to 8.
    if (twiceRest > den || (twiceRest == den && q % 2 == 1)) ++q;
    return static_cast<int>(q);
}

std::string TypingScoreRecord(std::string_view stNo, int score) {
    return std::string(stNo) + ",1,type," + std::to_string(score) + ",,-1,";
}

int StoredTypingSeconds(std::string_view stDa) {
    if (stDa.empty()) return kTypingSeconds;
    return StrToInt(stDa);
}

std::string CountdownText(int seconds) {
    char buf[64];
    // The precision .2 pads with zeros: 905 seconds show as 15 and 05.
    std::snprintf(buf, sizeof buf, "还剩 %.2d 分 %.2d 秒", seconds / 60, seconds % 60);
    return text::Utf8ToGbk(buf);
}

}  // namespace typing
