/*
 * Feeds graded lines of seven separated fields to BuildGradeDetail and checks the header, the
 * numbered rows and the sum that come back. Display text is compared in GBK, so literals with
 * Chinese characters go through G first. Points are whole tenths, added up as integers and turned
 * into a one-decimal text for display. A line that does not parse makes the call throw instead of
 * dropping a row.
 */
#include "exam/answer_detail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/text/gbk.h"

namespace {

std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

TEST(AnswerDetail, RowsVerdictsPointsAndSum) {
    // Result -1, 0, -1 with Points 10, 20, 5.
    const std::vector<std::string> lines = {
        "1,A1,x," + G("设置标题字体") + ",10,x,-1,",
        "2,A2,y," + G("第二段缩进") + ",20,z,0,",
        "3,A3,z," + G("页边距") + ",5,z,-1,",
    };
    const GradeDetail d = BuildGradeDetail(lines, ',');
    EXPECT_EQ(d.header, (std::vector<std::string>{G("编号"), G("试题内容"), G("结果"), G("得分")}));
    ASSERT_EQ(d.rows.size(), 3u);
    EXPECT_EQ(d.rows[0].number, G("1、"));
    EXPECT_EQ(d.rows[1].number, G("2、"));
    EXPECT_EQ(d.rows[2].number, G("3、"));
    EXPECT_EQ(d.rows[0].description, G("设置标题字体"));
    EXPECT_EQ(d.rows[2].description, G("页边距"));
    EXPECT_TRUE(d.rows[0].passed);
    EXPECT_FALSE(d.rows[1].passed);
    EXPECT_EQ(d.rows[0].result, G("正确"));
    EXPECT_EQ(d.rows[1].result, G("错"));
    EXPECT_EQ(d.rows[0].points, G("+1.0分"));
    EXPECT_EQ(d.rows[1].points, "");
    EXPECT_EQ(d.rows[2].points, G("+0.5分"));
    // The passed lines add up to 10 + 5 = 15 tenths, shown as 1.5; the 20 of the failed line is
    // left out.
    EXPECT_EQ(d.sumTenths, 15);
    EXPECT_EQ(d.sumText, G("1.5分"));
}

TEST(AnswerDetail, EmptyListGivesHeaderAndZero) {
    const GradeDetail d = BuildGradeDetail({}, ',');
    EXPECT_EQ(d.header.size(), 4u);
    EXPECT_TRUE(d.rows.empty());
    EXPECT_EQ(d.sumText, G("0.0分"));
}

TEST(AnswerDetail, OnlyMinusOneCounts) {
    // 1 and 0 both mean failed, whatever the points.
    const GradeDetail d = BuildGradeDetail({"1,,,a,30,,1,", "1,,,b,40,,0,", "1,,,c,7,,-1,"}, ',');
    EXPECT_EQ(d.sumTenths, 7);
    EXPECT_EQ(d.rows[0].result, G("错"));
    EXPECT_EQ(d.rows[1].result, G("错"));
    EXPECT_EQ(d.sumText, G("0.7分"));
}

TEST(AnswerDetail, ExcelLinesUseTheirSeparator) {
    // Commas inside the fields of an Excel line are text.
    const GradeDetail d =
        BuildGradeDetail({"1~B2~=SUM(A1,A2)~" + G("求和，公式") + "~25~x~-1~"}, '~');
    ASSERT_EQ(d.rows.size(), 1u);
    EXPECT_EQ(d.rows[0].description, G("求和，公式"));
    EXPECT_EQ(d.rows[0].points, G("+2.5分"));
}

TEST(AnswerDetail, ALineThatDoesNotParseFailsTheWholeDetail) {
    // The first line is valid, yet nothing comes back for it: "ten" in the points field of the
    // second line fails the call.
    EXPECT_THROW(BuildGradeDetail({"1,,,a,10,,-1,", "1,,,b,ten,,-1,"}, ','), ConversionError);
    EXPECT_THROW(BuildGradeDetail({"1,,,a,10,,-1"}, ','), ConversionError);  // six separators
    // The Excel separator does not read a comma line.
    EXPECT_THROW(BuildGradeDetail({"1,,,a,10,,-1,"}, '~'), ConversionError);
}

}  // namespace
