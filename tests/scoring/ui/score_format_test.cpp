#include "scoring/ui/score_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(FormatFixedTest, RoundsToDigitsAndPrecision) {
    const struct {
        double value;
        int precision;
        int digits;
        const char* text;
    } cases[] = {
        {3.5f, 4, 1, "3.5"},          {0.0, 4, 1, "0.0"},           {-0.0, 4, 1, "0.0"},
        {19.3f, 4, 1, "19.3"},  // the single 19.2999992 shows as its decimal
        {100.0, 4, 1, "100.0"},       {57.999996, 5, 1, "58.0"},    {57.94, 5, 1, "57.9"},
        {72.5, 5, 1, "72.5"},         {0.05, 4, 1, "0.1"},   // the double lies just above 0.05
        {0.25, 4, 1, "0.3"},                                 // an exact tie rounds away from zero
        {-0.25, 4, 1, "-0.3"},        {-0.04, 4, 1, "0.0"},  // rounds to nothing: no minus sign
        {0.04, 4, 1, "0.0"},          {9.96, 4, 1, "10.0"},  // the carry adds a whole digit
        {999.96, 4, 1, "1000.0"},     {1234.56, 4, 1, "1235.0"},  // four significant digits before
                                                                  // one decimal
        {12345.6, 4, 1, "1.235E+04"}, {99999.0, 4, 1, "1.000E+05"}, {123.0, 4, 0, "123"},
        {7.0, 1, 1, "7.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatFixed(c.value, c.precision, c.digits), c.text);
    }
}

TEST(FormatFixedTest, NonFiniteValuesHaveNames) {
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 4, 1), "INF");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 4, 1), "-INF");
    EXPECT_EQ(FormatFixed(std::nan(""), 4, 1), "NAN");
}

// Every operation score that tenths of a point can give reads back as its
// own tenths.
TEST(FormatFixedTest, EveryTenthOfAFloatScoreShowsItself) {
    for (int tenths = 0; tenths <= 9999; ++tenths) {
        const float points = static_cast<float>(tenths) / 10.0f;
        const std::string expected =
            std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
        ASSERT_EQ(FormatFixed(points, 4, 1), expected) << tenths;
    }
}

}  // namespace
