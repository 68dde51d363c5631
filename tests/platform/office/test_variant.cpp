/*
 * Pins down how a Variant turns into text, numbers and booleans, and when two of them are equal.
 * VarToStr gives a text for simple values of each kind tested, while the as... readers are
 * stricter and throw on what they cannot represent. FormatGeneral is tested on its own for the
 * limits between fixed and exponent notation. Most cases sit in tables of value and expected text,
 * so a new case is one more row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/office/variant.h"

using office::FormatGeneral;
using office::Variant;
using office::VarToStr;

// A single is widened to double before it is written with up to 15 digits, which brings out its
// binary error: 0.3f gives 0.300000011920929. Values such as 10.5 are exact in both types and stay
// short.
TEST(Variant, TextFormsOfEveryKind) {
    const struct {
        Variant value;
        const char* text;
    } cases[] = {
        {Variant(), ""},
        {Variant::null(), ""},
        {Variant::boolean(true), "True"},
        {Variant::boolean(false), "False"},
        {Variant::int32(12), "12"},
        {Variant::int32(-1), "-1"},
        {Variant::int32(std::numeric_limits<std::int32_t>::min()), "-2147483648"},
        {Variant::real(8.38), "8.38"},
        {Variant::real(12), "12"},
        {Variant::real(10.5), "10.5"},
        {Variant::real(-0.25), "-0.25"},
        {Variant::real(255), "255"},
        {Variant::single(0.3f), "0.300000011920929"},
        {Variant::single(0.4f), "0.400000005960464"},
        {Variant::single(7.2f), "7.19999980926514"},
        {Variant::single(28), "28"},
        {Variant::single(10.5f), "10.5"},
        {Variant::real(0.1 + 0.2), "0.3"},  // rounded to 15 digits
        {Variant::real(1.0 / 3), "0.333333333333333"},
        {Variant::real(2.0 / 3), "0.666666666666667"},
        {Variant::text("\xCB\xCE\xCC\xE5"), "\xCB\xCE\xCC\xE5"},  // 宋体 in GBK, untouched
        {Variant::text(""), ""},
    };
    for (const auto& c : cases) {
        // Several rows share a text, such as "12" or the empty one, so the kind is needed to tell
        // which row failed.
        SCOPED_TRACE(c.value.kindName() + " " + c.text);
        EXPECT_EQ(VarToStr(c.value), c.text);
    }
}

// The notation is chosen after rounding to 15 digits, not before: 999999999999999.9 is below 1E15
// but rounds up to it and so gets an exponent.
TEST(Variant, GeneralFormatOfBigAndSmallNumbers) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {123456789012345.0, "123456789012345"},  // 15 integer digits: still fixed
        {1e15, "1E15"},
        {1234567890123456.0, "1.23456789012346E15"},
        {-1.5e20, "-1.5E20"},
        {1e100, "1E100"},
        {0.00001, "0.00001"},  // the smallest value written in fixed notation
        {0.000012345, "0.000012345"},
        {0.000001, "1E-6"},
        {-1.25e-7, "-1.25E-7"},
        {9.999999999999999e-6, "0.00001"},  // rounds up into the fixed range
        {999999999999999.9, "1E15"},        // rounds up out of it
        // An exact tie at the 16th digit rounds away from zero, not to even.
        {0.3000030517578125, "0.300003051757813"},
        {-0.3000030517578125, "-0.300003051757813"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::nan(""), "NAN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatGeneral(c.value), c.text);
    }
}

TEST(Variant, AnObjectHasNoTextForm) {
    EXPECT_THROW(VarToStr(Variant::object(nullptr)), ConversionError);
}

TEST(Variant, NumberReaders) {
    // True is -1 in Automation, with all bits set, not 1 as in C++.
    EXPECT_EQ(Variant::boolean(true).asInt32(), -1);
    EXPECT_EQ(Variant::real(2.5).asInt32(), 2);  // half to even, as the automation rounding
    EXPECT_EQ(Variant::real(3.5).asInt32(), 4);
    EXPECT_EQ(Variant::single(-2.5f).asInt32(), -2);
    EXPECT_EQ(Variant::text(" 42 ").asInt32(), 42);
    EXPECT_EQ(Variant::text("8.38").asDouble(), 8.38);
    EXPECT_EQ(Variant().asInt32(), 0);
    // The expected value is the widened float, since 0.3f and the double 0.3 are different
    // numbers.
    EXPECT_EQ(Variant::single(0.3f).asDouble(), static_cast<double>(0.3f));
    EXPECT_TRUE(Variant::text("TRUE").asBool());
    EXPECT_FALSE(Variant::text("0").asBool());
    EXPECT_TRUE(Variant::int32(2).asBool());

    // What does not fit is an error, never a quiet zero.
    EXPECT_THROW(Variant::null().asInt32(), ConversionError);
    // Null differs from an empty Variant, which reads as 0, although both have the empty text.
    EXPECT_THROW(Variant::null().asDouble(), ConversionError);
    EXPECT_THROW(Variant::null().asBool(), ConversionError);
    EXPECT_THROW(Variant::text("12pt").asInt32(), ConversionError);
    EXPECT_THROW(Variant::text("").asDouble(), ConversionError);
    EXPECT_THROW(Variant::text("yes").asBool(), ConversionError);
    // Above the largest 32-bit value, 2147483647.
    EXPECT_THROW(Variant::real(3e9).asInt32(), ConversionError);
    // NaN compares false with every bound, so a check for too small or too large alone would let
    // it through.
    EXPECT_THROW(Variant::real(std::nan("")).asInt32(), ConversionError);
    // asText does not convert; VarToStr is the call that turns 1 into "1".
    EXPECT_THROW(Variant::int32(1).asText(), ConversionError);
    EXPECT_THROW(Variant::int32(1).asObject(), AutomationError);
    EXPECT_THROW(Variant::object(nullptr).asObject(), AutomationError);
    EXPECT_THROW(Variant::text("x").get("Name"), AutomationError);
}

TEST(Variant, EqualityKeepsTheKind) {
    EXPECT_EQ(Variant::int32(1), Variant::int32(1));
    EXPECT_NE(Variant::int32(1), Variant::real(1));
    EXPECT_NE(Variant::single(0.3f), Variant::real(0.3));
    EXPECT_NE(Variant(), Variant::null());
    EXPECT_EQ(Variant::text("a"), Variant::text("a"));
    EXPECT_EQ(Variant::int32(5).kindName(), "Long");
    EXPECT_EQ(Variant::single(5).kindName(), "Single");
}
