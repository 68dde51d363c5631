/*
 * Checks which byte ranges of a typed text are marked right or wrong against the source at the
 * same positions. A table of cases runs through CompareTyped over the half-open range from..to,
 * and neighbouring positions with the same verdict are expected as one span. Hanzi are given in
 * GBK, two bytes each, and one that differs is wrong as a whole even when its first byte matches.
 */
#include "exam/type_compare.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/gbk.h"

using typing::ColorSpan;
using typing::CompareTyped;

namespace {

std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

struct CompareCase {
    const char* name;
    std::string typed;
    std::string source;
    std::size_t from;
    std::size_t to;
    // A span is {start, length, right}, counted in bytes: {2, 2, true} covers bytes 2 and 3.
    std::vector<ColorSpan> spans;
    std::size_t end;
};

// GoogleTest finds this by argument lookup and prints the name in failure messages instead of
// dumping the struct.
void PrintTo(const CompareCase& c, std::ostream* os) { *os << c.name; }

class CompareTable : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareTable, ColoursByPosition) {
    const CompareCase& c = GetParam();
    typing::Comparison r = CompareTyped(c.typed, c.source, c.from, c.to);
    EXPECT_EQ(r.spans, c.spans);
    EXPECT_EQ(r.end, c.end);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores. Positions count bytes: 中文a is 2 + 2 + 1 = 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompareTable,
    ::testing::Values(
        CompareCase{"one_wrong_among_right",
                    "aXcd",
                    "abcd",
                    0,
                    4,
                    {{0, 1, true}, {1, 1, false}, {2, 2, true}},
                    4},
        CompareCase{
            "hanzi_right_as_a_whole", G("中文") + "a", G("中文") + "a", 0, 5, {{0, 5, true}}, 5},
        CompareCase{"hanzi_over_two_ascii_is_wrong", G("中"), "ab", 0, 2, {{0, 2, false}}, 2},
        CompareCase{"ascii_over_half_a_hanzi_is_wrong",
                    "\xD6"
                    "a",
                    G("中"),
                    0,
                    2,
                    // 0xD6 is a lead byte by the window's rule: two positions.
                    {{0, 2, false}},
                    2},
        CompareCase{
            "other_hanzi_with_the_same_lead_is_wrong", G("种"), G("中"), 0, 2, {{0, 2, false}}, 2},
        CompareCase{
            "past_the_end_of_the_source", "abcd", "ab", 0, 4, {{0, 2, true}, {2, 2, false}}, 4},
        CompareCase{"from_the_middle_only", "abXd", "abcd", 2, 4, {{2, 1, false}, {3, 1, true}}, 4},
        CompareCase{"nothing_to_compare", "ab", "ab", 2, 2, {}, 2},
        // A lead byte 0x81..0x9F counts as one position; its trail byte is
        // then compared on its own.
        CompareCase{"gbk_extension_lead_is_one_position",
                    "\x81\x40",
                    "\x81\x41",
                    0,
                    2,
                    {{0, 1, true}, {1, 1, false}},
                    2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
