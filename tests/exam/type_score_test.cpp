/*
 * Checks how a typed text is scored from 0 to 10, the record line made from the score, and the
 * seconds and texts of the typing countdown. Matches are counted byte by byte at equal positions,
 * and the score is their share of the source length, so typing past the end adds nothing.
 */
#include "exam/type_score.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"
#include "platform/text/gbk.h"

namespace {

std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

struct ScoreCase {
    const char* name;
    std::string typed;
    std::string source;
    int matches;
    int score;
};

void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.name; }

class TypingScoreTable : public ::testing::TestWithParam<ScoreCase> {};

// The score is 10 * matches / source bytes: one hanzi of two is 2 of 4 bytes and gives 5. An empty
// source has no such share and must give 0 rather than divide by zero.
TEST_P(TypingScoreTable, CountsBytesAndRoundsHalvesToEven) {
    const ScoreCase& c = GetParam();
    EXPECT_EQ(typing::CountMatches(c.typed, c.source), c.matches);
    EXPECT_EQ(typing::TypingScore(c.typed, c.source), c.score);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypingScoreTable,
    ::testing::Values(ScoreCase{"nothing_typed", "", "abcd", 0, 0},
                      ScoreCase{"a_quarter_gives_2", "a", "abcd", 1, 2},        // 2.5 to the even 2
                      ScoreCase{"three_quarters_give_8", "abc", "abcd", 3, 8},  // 7.5 to the even 8
                      ScoreCase{"an_eighth_gives_1", "a", "abcdefgh", 1, 1},    // 1.25
                      ScoreCase{"three_eighths_give_4", "abc", "abcdefgh", 3, 4},  // 3.75
                      ScoreCase{"all_gives_10", "abcd", "abcd", 4, 10},
                      ScoreCase{"longer_than_the_source_stays_at_10", "abcdXYZ", "abcd", 4, 10},
                      ScoreCase{"wrong_bytes_do_not_count", "aXcY", "abcd", 2, 5},
                      ScoreCase{"a_hanzi_is_two_matching_bytes", G("中"), G("中文"), 2, 5},
                      // The count is byte-wise: 中 D6D0 against 种 D6D6 shares its first byte.
                      ScoreCase{"bytes_of_a_wrong_hanzi_still_count", G("种"), G("中文"), 1, 2},
                      ScoreCase{"empty_source_scores_0", "abc", "", 0, 0},
                      ScoreCase{"empty_both_scores_0", "", "", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypingScoreRecord, HasTheTypingItemForm) {
    EXPECT_EQ(typing::TypingScoreRecord("C003", 7), "C003,1,type,7,,-1,");
    // A score of zero keeps the -1; only the number in the fourth field changes.
    EXPECT_EQ(typing::TypingScoreRecord("C003", 0), "C003,1,type,0,,-1,");
}

TEST(TypingClock, StoredSecondsDefaultTo900AndRefuseNonNumbers) {
    // An empty text means no stored time and gives the full 15 minutes. Blanks in front of a
    // number are accepted, but letters after it are refused, so "12x" does not pass as 12.
    EXPECT_EQ(typing::StoredTypingSeconds(""), 900);
    EXPECT_EQ(typing::StoredTypingSeconds("897"), 897);
    EXPECT_EQ(typing::StoredTypingSeconds("-1"), -1);
    EXPECT_EQ(typing::StoredTypingSeconds(" 5"), 5);
    EXPECT_THROW(typing::StoredTypingSeconds("abc"), ConversionError);
    EXPECT_THROW(typing::StoredTypingSeconds("12x"), ConversionError);
}

TEST(TypingClock, CountdownTextPadsBothNumbers) {
    // 899 is 14 * 60 + 59. Below zero the minutes truncate to 0 and the sign stays with the
    // seconds.
    EXPECT_EQ(typing::CountdownText(899), G("还剩 14 分 59 秒"));
    EXPECT_EQ(typing::CountdownText(65), G("还剩 01 分 05 秒"));
    EXPECT_EQ(typing::CountdownText(0), G("还剩 00 分 00 秒"));
    EXPECT_EQ(typing::CountdownText(-1), G("还剩 00 分 -01 秒"));
}

}  // namespace
