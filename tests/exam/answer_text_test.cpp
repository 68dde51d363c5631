#include "exam/answer_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AnswerText, DigitsReadAsOptionLetters) {
    EXPECT_EQ(AnswerLetters("24"), "BD");
    EXPECT_EQ(AnswerLetters("134"), "ACD");
    EXPECT_EQ(AnswerLetters("1"), "A");
    EXPECT_EQ(AnswerLetters(""), "");
    // Every byte moves by 16, also bytes that are no option digit.
    EXPECT_EQ(AnswerLetters("0 5"), std::string("@0E"));
    EXPECT_EQ(AnswerLetters("\xF5"), std::string("\x05"));
}

TEST(AnswerText, TenthsAsPointsWithOneDecimal) {
    const struct {
        long long tenths;
        const char* text;
    } cases[] = {
        {0, "0.0"},
        {5, "0.5"},
        {10, "1.0"},
        {15, "1.5"},
        {100, "10.0"},
        {1234, "123.4"},
        {9999, "999.9"},
        {-5, "-0.5"},
        {-150, "-15.0"},
        // Four significant digits: the tenth is rounded away, half upwards.
        {12344, "1234.0"},
        {12345, "1235.0"},
        {99994, "9999.0"},
        // Five whole digits do not fit the precision: scientific form.
        {99995, "1.000E+04"},
        {123456, "1.235E+04"},
        {-123456, "-1.235E+04"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatTenths(c.tenths), c.text) << c.tenths;
}

TEST(AnswerText, TrimControlsRemovesBytesUpToBlank) {
    EXPECT_EQ(TrimControls(" \t13\r\n"), "13");
    EXPECT_EQ(TrimControls("\x01 2 4\x1f"), "2 4");
    EXPECT_EQ(TrimControls("   "), "");
    // GBK bytes are all above 127 and stay.
    EXPECT_EQ(TrimControls(" \xB4\xF0 "), "\xB4\xF0");
}

TEST(AnswerText, TicksAndAnswersConvertBothWays) {
    EXPECT_EQ(TicksToAnswer({true, false, true, true}), "134");
    EXPECT_EQ(TicksToAnswer({false, true, false, false}), "2");
    EXPECT_EQ(TicksToAnswer({false, false, false, false}), "");
    EXPECT_EQ(TicksToAnswer({true, true, true, true}), "1234");

    using Ticks = std::array<bool, 4>;
    EXPECT_EQ(AnswerToTicks("134"), (Ticks{true, false, true, true}));
    EXPECT_EQ(AnswerToTicks(" 42 "), (Ticks{false, true, false, true}));
    // Characters that name no option are passed over.
    EXPECT_EQ(AnswerToTicks("05x3"), (Ticks{false, false, true, false}));
    EXPECT_EQ(AnswerToTicks(""), (Ticks{}));
}

}  // namespace
