/*
 * Checks that splitting text into lines and joining lines back into text agree on what ends a
 * line. A table of named cases feeds one parameterized test of the split, in which CR LF, a lone
 * CR and a lone LF each count as one ending. Plain tests then cover the join and the round trip.
 */
#include "grading/rule_list.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct SplitCase {
    const char* name;
    std::string text;
    RuleList lines;
};

// Test names and failure messages show the case name, not its bytes.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitRuleListTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitRuleListTest, GivesTheLines) {
    EXPECT_EQ(SplitRuleList(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    MemoTexts, SplitRuleListTest,
    testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"OneLineWithoutEnding", "a", {"a"}},
                    SplitCase{"FinalEndingStartsNoLine", "a\r\n", {"a"}},
                    SplitCase{"TwoFinalEndingsGiveOneBlankLine", "a\r\n\r\n", {"a", ""}},
                    SplitCase{"EveryKindOfEnding", "a\nb\rc\r\nd", {"a", "b", "c", "d"}},
                    SplitCase{"LfThenCrIsTwoEndings", "a\n\rb", {"a", "", "b"}},
                    SplitCase{"BlankLineInside", "a\r\n\r\nb\r\n", {"a", "", "b"}},
                    SplitCase{"OnlyAnEnding", "\r\n", {""}}, SplitCase{"LoneCrAtEnd", "a\r", {"a"}},
                    SplitCase{"LfLf", "a\n\n", {"a", ""}},
                    SplitCase{"BlanksAreText", " \r\n\t", {" ", "\t"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JoinRuleList, EndsEveryLineWithCrLf) {
    EXPECT_EQ(JoinRuleList({}), "");
    EXPECT_EQ(JoinRuleList({""}), "\r\n");
    EXPECT_EQ(JoinRuleList({"1,a,", "", "2,b,"}), "1,a,\r\n\r\n2,b,\r\n");
}

TEST(JoinRuleList, SplitGivesTheSameLinesBack) {
    // An empty list joins to "" and {""} joins to "\r\n", so the round trip keeps "no lines" apart
    // from "one blank line". No line here holds a CR or LF, because such a line would come back
    // split.
    const std::vector<RuleList> lists = {{},        {""},          {"a"},
                                         {"a", ""}, {"", "", "x"}, {"1,2,", "3~4~"}};
    for (const auto& lines : lists) EXPECT_EQ(SplitRuleList(JoinRuleList(lines)), lines);
}

}  // namespace
