/*
 * Checks the way from stored section records to the exam total, which is kept in tenths of a point
 * until it is stored. SectionTenths scores the lines of one record, CalcTotalScore adds the
 * sections and stores the encrypted total in whole points, and ReadTotalTenths adds the same
 * records but keeps the tenth. When a record cannot be used, CalcTotalScore returns false and
 * leaves the old total, while ReadTotalTenths throws.
 */
#include "scoring/totals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "exam_fixture.h"
#include "platform/errors.h"
#include "scoring/score_readers.h"

namespace {

using exam_fixture::ExamFixture;
using exam_fixture::G;

std::vector<std::string> Lines(std::initializer_list<const char*> lines) {
    return {lines.begin(), lines.end()};
}

TEST(SectionTenthsTest, EachSectionInTenths) {
    // Two of the three items are right. A right item is worth 1 point in section 0 and 2 points in
    // section 1, hence 20 and 40 tenths; the score field of 0 plays no part.
    const auto objective = Lines({"A1,0,,0,1,-1,", "A2,0,,0,2,1,", "A3,0,,0,3,-1,"});
    EXPECT_EQ(SectionTenths(0, objective), 20);
    EXPECT_EQ(SectionTenths(1, objective), 40);
    // Typing stores whole points, so 7 becomes 70 tenths. The operation sections below already
    // store tenths.
    EXPECT_EQ(SectionTenths(2, Lines({"C001,1,type,7,,-1,"})), 70);
    EXPECT_EQ(SectionTenths(2, Lines({"C0,1,type,0,,-1,"})), 0);
    // Only items with the result -1 count: 15 + 5 = 20, and the failed 20 is left out.
    EXPECT_EQ(SectionTenths(3, Lines({"D1,1,a,15,-1,-1,", "D1,2,b,20,1,1,", "D1,3,c,5,x,-1,"})),
              20);
    // The result 0 also means not passed.
    EXPECT_EQ(SectionTenths(4, Lines({"E1,5,a,15,x,0,"})), 0);
    // Excel items are read with "~": commas inside fields are text.
    EXPECT_EQ(SectionTenths(5, Lines({"F1~12~a,b~30~=SUM(B3,B4)~-1~"})), 30);
    EXPECT_EQ(SectionTenths(6, Lines({})), 0);
    // A record that still reads "NULL" is an error and not a score of zero; an empty record is the
    // one that gives 0.
    EXPECT_THROW(SectionTenths(3, Lines({"NULL"})), ConversionError);
    EXPECT_THROW(SectionTenths(5, Lines({"F1,12,a,30,v,-1,"})), ConversionError);
    EXPECT_THROW(SectionTenths(7, Lines({})), ExamError);
}

TEST(TotalTextTest, StoredTruncatesAndTenthsShowOneDecimal) {
    // The stored text is cut toward zero, so 579 gives "57" and -59 gives "-5". The negative rows
    // also check the sign: -5 is stored as "0" without a minus, but shown as "-0.5" although its
    // whole part is 0.
    const struct {
        std::int64_t tenths;
        const char* stored;
        const char* shown;
    } cases[] = {
        {580, "58", "58.0"}, {575, "57", "57.5"},    {579, "57", "57.9"}, {0, "0", "0.0"},
        {5, "0", "0.5"},     {1000, "100", "100.0"}, {-5, "0", "-0.5"},   {-59, "-5", "-5.9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tenths);
        EXPECT_EQ(StoredTotalText(c.tenths), c.stored);
        EXPECT_EQ(TenthsText(c.tenths), c.shown);
    }
}

class CalcTotalScoreTest : public ExamFixture {
protected:
    // Five right single-choice answers, none right of multiple choice, typing
    // 7, and one passed rule line per operation section worth 3, 193, 193 and
    // 71 tenths.
    void StoreTenthsExample() {
        // In tenths the seven records give 50 + 0 + 70 + 3 + 193 + 193 + 71 = 580, that is 58.0
        // points.
        PutRecord(0,
                  "A1,0,,0,1,-1,\r\nA2,0,,0,1,-1,\r\nA3,0,,0,1,-1,\r\nA4,0,,0,1,-1,\r\n"
                  "A5,0,,0,1,-1,\r\nA6,0,,0,,1,\r\n");
        PutRecord(1, "X1,0,,0,12,1,\r\n");
        PutRecord(2, "C001,1,type,7,,-1,");
        PutRecord(3, G("D001,1,建立文件夹,3,-1,-1,\r\nD001,2,删除,10,1,1,\r\n"));
        PutRecord(4, G("E001,5,字体,193,宋体,-1,\r\n"));
        PutRecord(5, G("F001~12~求和,公式~193~=SUM(B3,B4)~-1~\r\n"));
        PutRecord(6, G("G001,3,切换,71,1,-1,\r\n"));
    }
    // The total is kept encrypted, so it is deciphered before it is compared.
    std::string StoredTotal() { return DecryptText(Stored("zf").asText(), key()); }
};

TEST_F(CalcTotalScoreTest, TenthsAreAddedExactly) {
    StoreTenthsExample();
    // The fault this guards against: the same scores added in single
    // precision fall just below 58.
    float single = 0;
    for (float score : {5.0f, 0.0f, 7.0f, 3 / 10.0f, 193 / 10.0f, 193 / 10.0f, 71 / 10.0f})
        single = single + score;
    // Makes sure the example is still one that single precision gets wrong; otherwise the checks
    // below could not tell the two ways of adding apart.
    ASSERT_EQ(std::trunc(single), 57.0f);

    EXPECT_TRUE(CalcTotalScore());
    EXPECT_EQ(StoredTotal(), "58");
    EXPECT_EQ(ReadTotalTenths(), 580);
    EXPECT_EQ(TenthsText(ReadTotalTenths()), "58.0");
}

TEST_F(CalcTotalScoreTest, HalfPointIsTruncated) {
    StoreTenthsExample();
    PutRecord(6, G("G001,3,切换,66,1,-1,\r\n"));  // 57.5 in all
    EXPECT_TRUE(CalcTotalScore());
    EXPECT_EQ(StoredTotal(), "57");
    // 580 - 71 + 66 = 575. The half point is still there after "57" was stored, so the reader
    // works from the records and not from the stored total.
    EXPECT_EQ(TenthsText(ReadTotalTenths()), "57.5");
}

TEST_F(CalcTotalScoreTest, EmptySectionsScoreNothing) {
    // Section 2 stays as the fixture made it and adds nothing to this total.
    for (int section : {0, 1, 3, 4, 5, 6}) PutRecord(section, "");
    EXPECT_TRUE(CalcTotalScore());
    EXPECT_EQ(StoredTotal(), "0");

    // 15 tenths are 1.5 points, stored as "1".
    PutRecord(4, G("E001,5,字体,15,宋体,-1,\r\n"));
    EXPECT_TRUE(CalcTotalScore());
    EXPECT_EQ(StoredTotal(), "1");
}

TEST_F(CalcTotalScoreTest, TotalStaysWhileARecordIsUnusable) {
    StoreTenthsExample();
    PutTotal("12");
    const std::string before = Stored("zf").asText();
    const struct {
        const char* what;
        int section;
        std::string plain;
    } cases[] = {
        {"a record still NULL", 5, "NULL"},
        {"a blank line in a record", 3, "D001,1,a,3,-1,-1,\r\n\r\nD001,1,a,3,-1,-1,\r\n"},
        {"Excel items written with commas", 5, "F001,12,a,193,v,-1,\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Writes all seven records again, so in each round just the one replaced below is
        // unusable.
        StoreTenthsExample();
        PutRecord(c.section, c.plain);
        EXPECT_FALSE(CalcTotalScore());
        EXPECT_EQ(Stored("zf").asText(), before);
        EXPECT_THROW(ReadTotalTenths(), ConversionError);
    }
}

TEST_F(CalcTotalScoreTest, TotalStaysWhenARecordDoesNotDecipher) {
    StoreTenthsExample();
    PutTotal("12");
    // Writes the column directly, so the stored text itself is what fails to decipher.
    db::Statement s(bank_, G("update 考生信息 set word_fs = 'XYZ' where zkh = :z"));
    s.setParam("z", db::Value::text(exam_fixture::kTicket));
    s.execute();
    // This failure is handled like a record that does not parse: false, no exception, and the
    // total kept.
    EXPECT_FALSE(CalcTotalScore());
    EXPECT_EQ(StoredTotal(), "12");
}

TEST_F(CalcTotalScoreTest, FreshEnvironmentLeavesTheTotalAlone) {
    // Right after the environment is built every graded section is "NULL".
    PutTotal("3");
    EXPECT_FALSE(CalcTotalScore());
    EXPECT_EQ(StoredTotal(), "3");
}

TEST_F(CalcTotalScoreTest, UnknownTicketOrNoDataModuleIsNoError) {
    StoreTenthsExample();
    // A ticket without a row: storing the total reports false, while reading it throws
    // DatabaseError.
    module_->TicketNo = "20249999999";
    EXPECT_FALSE(CalcTotalScore());
    EXPECT_THROW(ReadTotalTenths(), DatabaseError);
    module_->TicketNo = exam_fixture::kTicket;
    // The scoring code reaches the data module through dm. Both changes are undone before the last
    // call, which shows that the records were not harmed.
    dm = nullptr;
    EXPECT_FALSE(CalcTotalScore());
    dm = module_.get();
    EXPECT_TRUE(CalcTotalScore());
    EXPECT_EQ(StoredTotal(), "58");
}

}  // namespace
