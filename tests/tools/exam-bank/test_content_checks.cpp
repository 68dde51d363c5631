/*
 * Feeds small tables of text to the content checks and compares what comes back. The list checks
 * return a message that is empty when the list is good, so the tests look for "" or for anything
 * else; the line splitter and the path check are tested directly. No bank and no office is
 * involved.
 */
#include <gtest/gtest.h>

#include "exam-bank/content_checks.h"

namespace {

using Lines = std::vector<std::string>;

TEST(ContentChecks, LinesSplitAsTheExamSplitsThem) {
    struct Case {
        std::string text;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc", {"a", "b", "c"}},
        {"a\r\n", {"a"}},          // an ending at the end starts no line
        {"a\r\n\r\n", {"a", ""}},  // but a blank line before it is one
        {"a\n\nb", {"a", "", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(checks::SplitLines(c.text), c.lines) << c.text;
}

TEST(ContentChecks, BlankLinesInsideRuleAndEnvironmentListsAreRefused) {
    EXPECT_EQ(checks::CheckRuleLines("1,a,-1,d,10,,0,\r\n1,b,-1,d,10,,0,", ','), "");
    EXPECT_NE(checks::CheckRuleLines("1,a,-1,d,10,,0,\r\n\r\n1,b,-1,d,10,,0,", ','), "");
    EXPECT_EQ(checks::CheckRuleLines(" 1,a,-1,d,+10,,-1,tail", ','), "");  // what the parser takes
    EXPECT_NE(checks::CheckRuleLines("1 ,a,-1,d,10,,0,", ','), "");  // a trailing blank it refuses
    EXPECT_NE(checks::CheckEnvironmentLines("1,A,,\n\n2,A\\B,,"), "");
    // Unlike the two lists above, a work-file list may hold blank lines.
    EXPECT_EQ(checks::CheckWorkFileLines("md,,A,,\n\nfile,3,,,x.doc,", nullptr), "");
}

TEST(ContentChecks, PathsStayInsideTheWorkFolder) {
    for (const char* good : {"A", "SUCAI\\TEMP\\OLD.DOC", "a/b", "x..y", "..a"})
        EXPECT_TRUE(checks::IsInsideWorkFolder(good)) << good;
    // ".." is refused as a whole component under either slash, even in A/../B, which would end up
    // inside again; dots within a name, as in x..y, pass above.
    for (const char* bad : {"", "\\A", "/etc", "C:\\A", "c:x", "..", "A\\..\\..\\B", "A/../B"})
        EXPECT_FALSE(checks::IsInsideWorkFolder(bad)) << bad;
}

}  // namespace
