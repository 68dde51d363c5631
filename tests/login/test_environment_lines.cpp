// The three line formats of the question bank that build an exam: strategy
// lines, environment lines and work-file lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "login/question_strategy.h"
#include "login/windows_environment.h"
#include "login/work_files.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"

namespace {

std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

TEST(StrategyLine, ReadsNumberTitleAndTheAnnouncedItems) {
    // The line holds a number, a title and an item count, then three fields per item: number,
    // pattern, count. Here 7, the title and 2 are followed by (1, A%, 3) and (2, " X% ", 10); 10
    // is the highest count accepted.
    const WGradeRecord r = ParseStrategyLine(G("7,单选题,2,1,A%,3,2, X% ,10,"));
    EXPECT_EQ(r.Number, 7);
    EXPECT_EQ(r.Title, G("单选题"));
    ASSERT_EQ(r.Items.size(), 2u);
    EXPECT_EQ(r.Items[0].Number, 1);
    EXPECT_EQ(r.Items[0].Pattern, "A%");
    EXPECT_EQ(r.Items[0].Count, 3);
    EXPECT_EQ(r.Items[1].Number, 2);
    EXPECT_EQ(r.Items[1].Pattern, " X% ");  // the draw trims it, the record keeps it
    EXPECT_EQ(r.Items[1].Count, 10);
}

TEST(StrategyLine, IgnoresWhatFollowsTheLastAnnouncedItem) {
    // One item is announced, so reading stops after "4,D%,1,". The rest is not checked, and its
    // missing last comma does no harm.
    const WGradeRecord r = ParseStrategyLine("1,t,1,4,D%,1,9,E%,2,trailing without comma");
    ASSERT_EQ(r.Items.size(), 1u);
    EXPECT_EQ(r.Items[0].Pattern, "D%");
    EXPECT_EQ(r.Items[0].Count, 1);

    const WGradeRecord none = ParseStrategyLine("3,empty,0,");
    EXPECT_TRUE(none.Items.empty());
}

TEST(StrategyLine, KeepsZeroAndNegativeCountsForTheDrawToSkip) {
    const WGradeRecord r = ParseStrategyLine("1,t,2,1,A%,0,2,X%,-4,");
    ASSERT_EQ(r.Items.size(), 2u);
    EXPECT_EQ(r.Items[0].Count, 0);
    EXPECT_EQ(r.Items[1].Count, -4);
}

TEST(StrategyLine, RefusesMalformedLines) {
    struct Case {
        const char* line;
        const char* why;
    };
    // These rows each break one rule, and the reason is printed if no error comes. A comma ends a
    // field rather than separating two, so "1,t,1,1,A%,3" fails while the same text with a final
    // comma would pass.
    const Case cases[] = {
        {"", "empty line"},
        {"1,title", "no comma after the title"},
        {"1,t,2,1,A%,3,", "second announced item missing"},
        {"1,t,1,1,A%,3", "last count without its comma"},
        {"x,t,0,", "line number not a number"},
        {"1,t,two,", "item count not a number"},
        {"1,t,,", "item count empty"},
        {"1,t,1,one,A%,3,", "item number not a number"},
        {"1,t,1,1,A%,3x,", "count not a number"},
        {"1,t,-1,", "negative item count"},
        {"1,t,1,1,A%,11,", "more than ten questions for one item"},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(ParseStrategyLine(c.line), ConversionError) << c.why << ": " << c.line;
    }
}

TEST(StrategyLine, TooLargeCountIsNamedInTheMessage) {
    try {
        ParseStrategyLine("1,t,1,1,A%,12,");
        FAIL() << "a count of 12 was accepted";
    } catch (const ConversionError& e) {
        EXPECT_NE(std::string(e.what()).find("12"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("at most 10"), std::string::npos) << e.what();
    }
}

TEST(StrategyText, SplitsAtLineEndsWithoutATrailingEmptyLine) {
    // A final line break closes the last line and adds none. An empty line in the middle is kept,
    // so that the line parser can refuse it.
    EXPECT_EQ(SplitStrategyText("a\r\nb\nc\r\n"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(SplitStrategyText("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(SplitStrategyText("").empty());
}

TEST(EnvironmentLine, CutsAtTheFirstThreeCommas) {
    // The fields are Kind, Path and Extra. "2,a.txt,,ignored,more" gives 2, "a.txt" and an empty
    // Extra; what follows the third comma is dropped. The parser also takes kinds without a
    // meaning, such as 9.
    const TEnvironmentInfo a = ParseEnvironmentLine(G("1,考试\\Sub,note,"));
    EXPECT_EQ(a.Kind, 1);
    EXPECT_EQ(a.Path, G("考试\\Sub"));
    EXPECT_EQ(a.Extra, "note");

    const TEnvironmentInfo b = ParseEnvironmentLine("2,a.txt,,ignored,more");
    EXPECT_EQ(b.Kind, 2);
    EXPECT_EQ(b.Path, "a.txt");
    EXPECT_EQ(b.Extra, "");

    EXPECT_EQ(ParseEnvironmentLine("9,,,").Kind, 9);
}

TEST(EnvironmentLine, RefusesMalformedLines) {
    // The first four lines have fewer than three commas; the last three have enough, but their
    // kind is not a whole number.
    for (const char* line : {"", "1", "1,sub", "1,sub,x", "a,sub,x,", ",sub,x,", "1.5,sub,x,"}) {
        EXPECT_THROW(ParseEnvironmentLine(line), ConversionError) << line;
    }
}

TEST(WorkFileLine, SplitsUpToFiveFieldsAndLeavesTheRestEmpty) {
    // Unlike the other two formats, an empty line is valid here and gives five empty fields.
    EXPECT_EQ(SplitWorkFileLine(""), (WorkFileFields{"", "", "", "", ""}));
    EXPECT_EQ(SplitWorkFileLine("md,,Docs,"), (WorkFileFields{"md", "", "Docs", "", ""}));
    EXPECT_EQ(SplitWorkFileLine("file,7,,,wordst.doc,"),
              (WorkFileFields{"file", "7", "", "", "wordst.doc"}));
    EXPECT_EQ(SplitWorkFileLine(",,,,,"), (WorkFileFields{"", "", "", "", ""}));
}

TEST(WorkFileLine, RefusesAMissingLastCommaAndASixthField) {
    // A single blank is not an empty line, so it needs a comma too. Six commas would close a sixth
    // field, while the five above just fit.
    for (const char* line : {"md,,Docs", "md", " ", "a,b,c,d,e,f,", "a,b,c,d,e,f", ",,,,,,"}) {
        EXPECT_THROW(SplitWorkFileLine(line), ConversionError) << line;
    }
}

}  // namespace
