/*
 * Pins down the text that Variant values turn into for Word fields, and how a target string is
 * trimmed and split into items. The value tests feed tables of value and expected text through two
 * shared helpers, one comparing exact strings and one demanding a ConversionError. FormatFixed3 is
 * also called directly, with floats chosen for their rounding. The target tests call TrimBlanks
 * and SplitTarget on byte strings, with Chinese text converted to GBK first. No test shares state
 * with another, so they can run in any order.
 */
#include "grading/word_value_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "grading/target_split.h"
#include "grading/word_target.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"

namespace {

using office::Variant;

struct Case {
    Variant value;
    std::string text;
};

// Takes a std::function so that one loop serves every converter. EXPECT_EQ doesn't stop at a
// mismatch, so the remaining rows still run, and the kind name helps tell which row failed.
void ExpectTexts(const std::function<std::string(const Variant&)>& convert,
                 const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(convert(c.value), c.text) << "value kind " << c.value.kindName();
    }
}

// Passes only when ConversionError itself is thrown; returning any text, or throwing an unrelated
// type, fails the row.
void ExpectRefused(const std::function<std::string(const Variant&)>& convert,
                   const std::vector<Variant>& values) {
    for (const Variant& v : values) {
        EXPECT_THROW(convert(v), ConversionError) << "value kind " << v.kindName();
    }
}

// The GBK bytes and outer blanks must come back unchanged, so this conversion doesn't trim. An
// empty Variant and a null both give "", unlike the numeric conversions below, which refuse the
// empty one. Numbers and booleans are refused rather than printed.
TEST(WordValueText, TextKeepsGbkAndReadsNothingAsEmpty) {
    const std::string song = text::Utf8ToGbk("宋体");
    ExpectTexts(WordText, {{Variant::text(song), song},
                           {Variant::text(" a b "), " a b "},
                           {Variant::text(""), ""},
                           {Variant(), ""},
                           {Variant::null(), ""}});
    ExpectRefused(WordText, {Variant::int32(3), Variant::boolean(true)});
}

// True counts as -1, not 1. Null yields the fixed text 9999999, while a default Variant throws, so
// the two must stay distinguishable. Text is refused even when it spells a number.
TEST(WordValueText, IntIsSignedDecimal) {
    ExpectTexts(WordInt, {{Variant::int32(-1), "-1"},
                          {Variant::int32(0), "0"},
                          {Variant::int32(150), "150"},
                          {Variant::int32(INT_MIN), "-2147483648"},
                          {Variant::boolean(true), "-1"},
                          {Variant::boolean(false), "0"},
                          {Variant::single(3.0f), "3"},
                          {Variant::null(), "9999999"}});
    ExpectRefused(WordInt, {Variant(), Variant::text("12")});
    ExpectTexts(WordVInt, {{Variant::int32(-1), "-1"}, {Variant::int32(16764057), "16764057"}});
}

// Negative values gain 2^32: -7 becomes 4294967296 - 7 = 4294967289, and INT_MIN becomes
// 2147483648. Null keeps the same 9999999 as the signed form.
TEST(WordValueText, EnumReadsTheBitsUnsigned) {
    ExpectTexts(WordEnum, {{Variant::int32(-1), "4294967295"},
                           {Variant::boolean(true), "4294967295"},
                           {Variant::int32(0), "0"},
                           {Variant::int32(1), "1"},
                           {Variant::int32(-7), "4294967289"},
                           {Variant::int32(INT_MIN), "2147483648"},
                           {Variant::null(), "9999999"}});
    ExpectRefused(WordEnum, {Variant(), Variant::text("1")});
    ExpectTexts(WordVEnum, {{Variant::int32(-1), "4294967295"}, {Variant::int32(7), "7"}});
}

// A result that rounds to zero loses its minus sign, so -0.0004 gives "0.000". Nearness to a half
// is judged on the stored Single: 2.0005f is really about 2.00049996 and goes down. Nine integer
// digits switch to exponent form, whereas the eight of 12345678 still print in full.
TEST(WordValueText, FixedHasThreeDecimalsOfASingle) {
    ExpectTexts(WordFixed, {
                               {Variant::single(12.0f), "12.000"},
                               {Variant::single(10.5f), "10.500"},
                               {Variant::single(-21.0f), "-21.000"},
                               {Variant::single(0.0f), "0.000"},
                               {Variant::single(-0.0f), "0.000"},
                               // 0.53 as a Single is 0.52999997...
                               {Variant::single(0.53f), "0.530"},
                               {Variant::single(89.85f), "89.850"},
                               {Variant::single(0.0004f), "0.000"},
                               {Variant::single(-0.0004f), "0.000"},
                               // 0.0005 as a Single lies just above the half.
                               {Variant::single(0.0005f), "0.001"},
                               {Variant::single(2.0005f), "2.000"},
                               // Eight significant digits come before three decimals.
                               {Variant::single(123456.789f), "123456.790"},
                               {Variant::single(1234567.5f), "1234567.500"},
                               {Variant::single(12345678.0f), "12345678.000"},
                               {Variant::single(9999999.0f), "9999999.000"},
                               {Variant::single(123456789.0f), "1.2345679E8"},
                               // A Double is narrowed to the Single Word holds.
                               {Variant::real(72.00000001), "72.000"},
                               {Variant::int32(42), "42.000"},
                               {Variant::null(), "9999999.000"},
                           });
    ExpectRefused(WordFixed, {Variant(), Variant::text("12")});
}

TEST(WordValueText, FixedRoundsHalfAwayFromZero) {
    // 1048576.5 and 0.125 are exact Singles: their halves are real ties.
    EXPECT_EQ(FormatFixed3(0.125f), "0.125");
    // 0.0625 is exactly 1/16, so its fourth decimal is a true tie. Rounding half to even would
    // give 0.062 here and 4.062 for 4.0625; the negative row shows that ties move away from zero,
    // not upward.
    EXPECT_EQ(FormatFixed3(0.0625f), "0.063");
    EXPECT_EQ(FormatFixed3(-0.0625f), "-0.063");
    EXPECT_EQ(FormatFixed3(4.0625f), "4.063");
    // The carry has to run through every digit and lengthen the integer part.
    EXPECT_EQ(FormatFixed3(999.9995f), "1000.000");
}

// The value passes through a Single and is then printed with up to 15 significant digits, which
// exposes the Single's error: 0.3 gives 0.300000011920929 even when it starts as a Double.
// Trailing zeros and a bare decimal point are dropped, so 12.0f is "12".
TEST(WordValueText, GeneralWidensTheSingle) {
    ExpectTexts(WordGeneral, {{Variant::single(0.5f), "0.5"},
                              {Variant::single(0.3f), "0.300000011920929"},
                              {Variant::real(0.3), "0.300000011920929"},
                              {Variant::single(12.0f), "12"},
                              {Variant::int32(1), "1"},
                              {Variant::null(), "9999999"}});
    ExpectRefused(WordGeneral, {Variant(), Variant::text("0.5")});
}

TEST(WordTarget, TrimBlanksTakesBlanksAndControlsFromBothEnds) {
    EXPECT_EQ(TrimBlanks(" \t abc d\r\n"), "abc d");
    EXPECT_EQ(TrimBlanks("\r"), "");
    EXPECT_EQ(TrimBlanks(""), "");
    // GBK lead bytes are 0x81 or higher, which are negative where char is signed. A plain signed
    // comparison with the blank would take them for controls and eat into the header.
    const std::string header = text::Utf8ToGbk("页眉");
    EXPECT_EQ(TrimBlanks(" " + header + "\r\a"), header);
}

// Blanks, tabs and dashes all separate items, but blanks around a dash merge with it: "  A - B  "
// has two items, while "A--B" has an empty one in the middle. Quotes protect separators, a doubled
// quote inside them stands for one, and an unclosed quote runs to the end. Input that is empty or
// all blanks gives no items, not one empty item. The last row passes its length of 6 explicitly so
// that the NUL gets into the string; splitting stops there and "-C" is ignored.
TEST(WordTarget, SplitTargetFollowsTheDelimitedTextRules) {
    using Items = std::vector<std::string>;
    const std::string first = text::Utf8ToGbk("第一段");
    const std::string second = text::Utf8ToGbk("第二段");
    struct Split {
        std::string target;
        Items items;
    } cases[] = {
        {"A-B", {"A", "B"}},
        {"  A - B  ", {"A", "B"}},
        {"A B-C", {"A", "B", "C"}},
        {"A\tB", {"A", "B"}},
        {"\"A B\"-C", {"A B", "C"}},
        {"\"A-B\"-C", {"A-B", "C"}},
        {"\"a\"\"b\"-c", {"a\"b", "c"}},
        {"\"open", {"open"}},
        {"A-", {"A", ""}},
        // Only a delimiter that is the very last character adds an empty item.
        {"A- ", {"A"}},
        {"-B", {"", "B"}},
        {"A--B", {"A", "", "B"}},
        {"A-B-C", {"A", "B", "C"}},
        {"A", {"A"}},
        {"", {}},
        {"   ", {}},
        {first + "-" + second, {first, second}},
        {std::string("A-B\0-C", 6), {"A", "B"}},
    };
    for (const Split& c : cases) EXPECT_EQ(SplitTarget(c.target), c.items) << c.target;
}

}  // namespace
