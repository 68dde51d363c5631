/*
 * Checks the conversions between graded rule lines, score items and the detail lines shown for a
 * section. GradeListToScoreItems parses seven-field rule lines, drops two fields and puts the
 * question number in front; ScoreInfoToRuleLine goes the other way and leaves the two lost fields
 * empty. SectionDetailLines parses a whole section record, keeps the items whose question number
 * starts with the section's letter and returns them in that rule line form.
 */
#include "scoring/score_items.h"

#include <gtest/gtest.h>

#include "grading/grade_info.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"

namespace {

std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

// A braced list picks this overload even with a single literal, because a string_view would need a
// user-defined conversion. Each line is converted by the overload above.
std::vector<std::string> G(std::initializer_list<const char*> utf8Lines) {
    std::vector<std::string> out;
    for (auto l : utf8Lines) out.push_back(G(l));
    return out;
}

// A rule line holds RuleType, Target, Expected, Description, Points, Actual and Result. From
// "5,1,宋体,正文字体,15,宋体,-1," the second and third fields go, which gives "E0012,5,正文字体,15,宋体,-1,". An
// empty list is a success with no items, distinct from the nullopt of a failure.
TEST(GradeListToScoreItemsTest, KeepsAllButTargetAndExpected) {
    const struct {
        const char* name;
        const char* questionNo;
        std::vector<std::string> rules;
        char separator;
        std::vector<std::string> items;
    } cases[] = {
        {"Word rules", "E0012", G({"5,1,宋体,正文字体,15,宋体,-1,", "21,2,5,页边距,20,4.5,0,"}),
         ',', G({"E0012,5,正文字体,15,宋体,-1,", "E0012,21,页边距,20,4.5,0,"})},
        {"Excel rules with commas", "F003",
         G({"12~B2~=SUM(B3,B4)~求和,公式~30~=SUM(B3,B4)~-1~", "3~A1:C1~1~合并~10~~0~"}), '~',
         G({"F003~12~求和,公式~30~=SUM(B3,B4)~-1~", "F003~3~合并~10~~0~"})},
        {"text after the seventh separator is dropped", "D001",
         G({"1,新建\\A.txt,1,建立文件,30,1,-1,extra,"}), ',', G({"D001,1,建立文件,30,1,-1,"})},
        {"ungraded Result from the bank stays", "G1", G({"4,1,,切换效果,10,,1,"}), ',',
         G({"G1,4,切换效果,10,,1,"})},
        {"empty list", "E001", {}, ',', {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto items = GradeListToScoreItems(c.questionNo, c.rules, c.separator);
        ASSERT_TRUE(items.has_value());
        EXPECT_EQ(*items, c.items);
    }
}

// One bad line voids the whole list, wherever it stands, and it shows as nullopt, not as an
// exception. Even a blank last line counts as bad, so callers must not pass one along.
TEST(GradeListToScoreItemsTest, GivesNoListWhenALineFails) {
    const struct {
        const char* name;
        std::vector<std::string> rules;
        char separator;
    } cases[] = {
        {"blank line at the end", G({"5,1,宋体,正文字体,15,宋体,-1,", ""}), ','},
        {"six separators", G({"5,1,宋体,正文字体,15,宋体,-1"}), ','},
        {"bad line first", G({"x,1,a,b,15,a,-1,", "5,1,a,b,15,a,-1,"}), ','},
        {"Excel rule split at commas", G({"12~B2~=SUM(B3,B4)~求和~30~~0~"}), ','},
        {"comma rule read with tilde", G({"5,1,宋体,正文字体,15,宋体,-1,"}), '~'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(GradeListToScoreItems("E001", c.rules, c.separator).has_value());
    }
}

// The question number is lost on this way, so the result can't be turned back into the same item
// without supplying it again.
TEST(ScoreInfoToRuleLineTest, LeavesTargetAndExpectedEmpty) {
    const TScoreInfo item{G("F001"), 12, G("求和,公式"), 30, G("1,234"), -1};
    EXPECT_EQ(ScoreInfoToRuleLine(item, '~'), G("12~~~求和,公式~30~1,234~-1~"));
    const TScoreInfo word{G("E001"), 5, G("正文字体"), 15, G("宋体"), 0};
    EXPECT_EQ(ScoreInfoToRuleLine(word, ','), G("5,,,正文字体,15,宋体,0,"));

    // The answer window parses it back as a rule line.
    const TGradeInfo rule = StrToGradeInfo(ScoreInfoToRuleLine(item, '~'), '~');
    // The three separators after 12 parse as two empty texts, which keeps Description in fourth
    // place.
    EXPECT_EQ(rule, (TGradeInfo{12, "", "", G("求和,公式"), 30, G("1,234"), -1}));
}

// Order is kept and the comparison is case-sensitive: "e001" is left out of section 4, whose
// letter is "E".
TEST(SectionDetailLinesTest, KeepsOnlyItemsOfTheSectionsLetter) {
    const struct {
        const char* name;
        int section;
        std::vector<std::string> record;
        std::vector<std::string> detail;
    } cases[] = {
        {"Windows record with a foreign item", 3,
         G({"D001,1,建立文件,30,1,-1,", "E001,5,字体,15,宋体,-1,", "D001,2,删除文件,20,0,1,"}),
         G({"1,,,建立文件,30,1,-1,", "2,,,删除文件,20,0,1,"})},
        {"letter compared exactly", 4, G({"e001,5,字体,15,宋体,-1,", "E002,6,字号,10,12,0,"}),
         G({"6,,,字号,10,12,0,"})},
        {"empty question number left out", 6, G({",1,a,10,x,-1,", "G01,1,a,10,x,-1,"}),
         G({"1,,,a,10,x,-1,"})},
        {"Excel record with tilde", 5, G({"F003~12~求和,公式~30~=SUM(B3,B4)~-1~"}),
         G({"12~~~求和,公式~30~=SUM(B3,B4)~-1~"})},
        {"empty record", 6, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SectionDetailLines(c.section, c.record), c.detail);
    }
}

TEST(SectionDetailLinesTest, FailsOnALineThatIsNoItem) {
    // Parsed before the letter is looked at, so a foreign bad line fails too.
    EXPECT_THROW(SectionDetailLines(3, G({"D001,1,a,30,1,-1,", "NULL"})), ConversionError);
    // The Excel section reads with "~": a comma record is no item there.
    EXPECT_THROW(SectionDetailLines(5, G({"F001,1,a,30,1,-1,"})), ConversionError);
    // The line itself is a valid item; section 7 fails because it has no letter, and with
    // ExamError instead of ConversionError.
    EXPECT_THROW(SectionDetailLines(7, G({"D001,1,a,30,1,-1,"})), ExamError);
}

}  // namespace
