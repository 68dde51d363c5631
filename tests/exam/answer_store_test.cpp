// Objective answers between the examinee database and the node records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dm.h"
#include "exam/select_store.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"
#include "support/examinee_db_fixture.h"

namespace {

std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

// Puts rows into the examinee database and reads them back with queries of its own, so a test sees
// what reached the database and not what the open TbKsStk dataset holds.
class AnswerStoreTest : public ExamineeDbFixture {
protected:
    // ksda is a db::Value so that a test can store NULL, which is distinct from any text. Only the
    // question text is converted to GBK; number and standard answer are passed on unchanged.
    void addQuestion(const std::string& no, const std::string& lrUtf8, const std::string& da,
                     const db::Value& ksda) {
        db::Statement s(
            module.ksconn,
            G("insert into 考生试题 (st_no, st_lr, st_item1, st_item2, st_item3, "
              "st_item4, st_da, ksda) values (:no, :lr, 'a', 'b', 'c', 'd', :da, :ksda)"));
        s.setParam("no", db::Value::text(no));
        s.setParam("lr", db::Value::text(G(lrUtf8)));
        s.setParam("da", db::Value::text(da));
        s.setParam("ksda", ksda);
        s.execute();
    }

    db::Value storedAnswer(const std::string& no) {
        db::Query q(module.ksconn, G("select ksda from 考生试题 where st_no = :no"));
        q.setParam("no", db::Value::text(no));
        q.open();
        // EXPECT and not ASSERT: the fatal form returns without a value and does not compile in a
        // function that has a result.
        EXPECT_EQ(q.recordCount(), 1);
        return q.field("ksda");
    }
};

TEST_F(AnswerStoreTest, ReadsOneSectionWithNumberedTextsAndLoadedAnswers) {
    addQuestion("A001", "一加一", "2", db::Value());
    // Stands between the two A rows, so the numbers 1 and 2 expected below show that questions are
    // counted within their section and not over the table.
    addQuestion("X001", "多选", "13", db::Value::text("13"));
    addQuestion("A002", "二加二", "4", db::Value::text("3"));

    const std::vector<node> single = ReadSectionQuestions(module, 'A', true);
    ASSERT_EQ(single.size(), 2u);
    EXPECT_EQ(single[0].QuestionNo, "A001");
    EXPECT_EQ(single[0].QuestionText, G("单项选题第1小题\r\n一加一"));
    EXPECT_EQ(single[1].QuestionText, G("单项选题第2小题\r\n二加二"));
    EXPECT_EQ(single[0].Item1, "a");
    EXPECT_EQ(single[0].Item4, "d");
    EXPECT_EQ(single[0].StdAnswer, "2");
    EXPECT_TRUE(single[0].IsSingle);
    // A NULL ksda loads as not answered with an empty Answer. The "3" of A002 loads as answered
    // although the standard answer is 4: Answered says nothing about being right.
    EXPECT_FALSE(single[0].Answered);
    EXPECT_EQ(single[0].Answer, "");
    EXPECT_TRUE(single[1].Answered);
    EXPECT_EQ(single[1].Answer, "3");

    const std::vector<node> multiple = ReadSectionQuestions(module, 'X', false);
    ASSERT_EQ(multiple.size(), 1u);
    EXPECT_EQ(multiple[0].QuestionText, G("多项选择题第1小题\r\n多选"));
    EXPECT_FALSE(multiple[0].IsSingle);
    EXPECT_TRUE(multiple[0].Answered);

    EXPECT_TRUE(ReadSectionQuestions(module, 'D', false).empty());
    EXPECT_EQ(QuestionCaption(12), G("第12小题"));
    EXPECT_EQ(SectionRecord(true).QuestionText, G("请在左边选择试题！"));
    EXPECT_FALSE(SectionRecord(true).IsQuestion());
}

TEST_F(AnswerStoreTest, WritesGivenClearedAndLeavesUntouched) {
    addQuestion("X001", "q1", "13", db::Value::text("13"));
    addQuestion("X002", "q2", "24", db::Value::text("2"));
    addQuestion("X003", "q3", "24", db::Value::text("4"));
    module.TbKsStk.open();

    node given;
    given.QuestionNo = "x001";  // located without regard to case
    given.Answer = "124";
    EXPECT_TRUE(StoreQuestionAnswer(module.TbKsStk, given));

    node cleared;
    cleared.QuestionNo = "X002";
    // Answer is empty here as well, so this flag alone tells taking an answer back, which writes
    // NULL, from giving none, which writes nothing.
    cleared.Cleared = true;
    EXPECT_TRUE(StoreQuestionAnswer(module.TbKsStk, cleared));

    node blank;  // nothing given, nothing taken back: the stored answer stays
    blank.QuestionNo = "X003";
    blank.Answer = "  ";
    // True although nothing is written: the result says that the row was found.
    EXPECT_TRUE(StoreQuestionAnswer(module.TbKsStk, blank));

    EXPECT_EQ(storedAnswer("X001"), db::Value::text("124"));
    EXPECT_TRUE(storedAnswer("X002").isNull());
    EXPECT_EQ(storedAnswer("X003"), db::Value::text("4"));
}

TEST_F(AnswerStoreTest, MissingRowIsReportedAndRefusedWriteIsCancelled) {
    addQuestion("A001", "q1", "1", db::Value());
    module.TbKsStk.open();

    node missing;
    missing.QuestionNo = "A999";
    missing.Answer = "1";
    EXPECT_FALSE(StoreQuestionAnswer(module.TbKsStk, missing));

    node tooLong;  // wider than ksda
    tooLong.QuestionNo = "A001";
    tooLong.Answer = "12341";
    EXPECT_THROW(StoreQuestionAnswer(module.TbKsStk, tooLong), DatabaseError);
    // The refused value must not reach the row. The store that follows uses the same open table,
    // so it also shows that the failed edit was not left pending.
    EXPECT_TRUE(storedAnswer("A001").isNull());
    // The table is usable again afterwards.
    node fine;
    fine.QuestionNo = "A001";
    fine.Answer = "3";
    EXPECT_TRUE(StoreQuestionAnswer(module.TbKsStk, fine));
    EXPECT_EQ(storedAnswer("A001"), db::Value::text("3"));
}

}  // namespace
