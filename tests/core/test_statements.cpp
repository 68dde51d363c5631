/*
 * Runs the program's SQL against a real bank and a real examinee database and checks which rows
 * and columns each statement touches. The texts come from the statements namespace, are bound to a
 * connection, and get their values through the shared parameter-name constants before they run.
 * Two examinees are in the bank from the start, so an update meant for one can be checked against
 * the other. Results are read back with a separate query, not taken from the statement that wrote
 * them.
 */
#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/statements.h"
#include "core_fixture.h"

namespace {

class StatementsTest : public ::testing::Test, public BankFixture {
protected:
    // The base class has already created the bank when this body runs, so rows can be added at
    // once.
    StatementsTest() {
        addExaminee("AB123456789", "张三", 5400);
        addExaminee("CD123456789", "李四", 5400);
    }

    // Reads one field of one examinee. A column name cannot be a bound parameter, so it is joined
    // into the text; the ticket number is bound.
    db::Value column(const std::string& zkh, const std::string& columnUtf8) {
        db::Query q(bank, G("select " + columnUtf8 + " from 考生信息 where zkh = :z"));
        q.setParam("z", db::Value::text(zkh));
        q.open();
        // EXPECT and not ASSERT, since ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_EQ(q.recordCount(), 1);
        return q.field(G(columnUtf8));
    }

    // Writes the template stored in the bank to a file and opens it with the examinee key, giving
    // a database with no questions yet.
    std::shared_ptr<db::Connection> examineeDb() {
        db::Table files(G("附加文件"), {});
        files.setConnection(bank);
        files.open();
        EXPECT_TRUE(files.locate("Guid", "1"));
        files.saveBlobToFile("Filestream", dir / "ks.dat");
        return db::Connection::open(dir / "ks.dat", ExamineeDbKeyOf(settings));
    }
};

TEST_F(StatementsTest, ClockUpdateWritesOnlyTheNamedRow) {
    db::Statement s(bank, statements::UpdateRemainTime());
    s.setParam(statements::kTime, db::Value::integer(1234));
    s.setParam(statements::kTimeTicket, db::Value::text("AB123456789"));
    EXPECT_EQ(s.execute(), 1);
    EXPECT_EQ(column("AB123456789", "zsj").asInteger(), 1234);
    // The other row keeps its 5400, so an update without a working ticket condition would fail
    // here.
    EXPECT_EQ(column("CD123456789", "zsj").asInteger(), 5400);
}

TEST_F(StatementsTest, StatusAndTotalGoToTheirColumns) {
    db::Statement status(bank, statements::UpdateStatus());
    status.setParam(statements::kValue, db::Value::text("5A3B"));
    status.setParam(statements::kTicket, db::Value::text("CD123456789"));
    EXPECT_EQ(status.execute(), 1);
    db::Statement total(bank, statements::UpdateTotal());
    total.setParam(statements::kValue, db::Value::text("77"));
    total.setParam(statements::kTicket, db::Value::text("CD123456789"));
    EXPECT_EQ(total.execute(), 1);
    EXPECT_EQ(column("CD123456789", "status").asText(), "5A3B");
    EXPECT_EQ(column("CD123456789", "zf").asText(), "77");
    // The other examinee's columns were never written and must still be null, which is not the
    // same as empty text.
    EXPECT_TRUE(column("AB123456789", "status").isNull());
    EXPECT_TRUE(column("AB123456789", "zf").isNull());
}

TEST_F(StatementsTest, EachSectionRecordGoesToItsOwnColumn) {
    const char* expected[] = {"xz1_fs",  "pd_fs",    "dz_fs", "win_fs",
                              "word_fs", "excel_fs", "ppt_fs"};
    // The sections write to the same row one after another, and all seven columns are read after
    // each step. After section 2, the first three hold R0, R1 and R2 and the other four are null,
    // so a write to a wrong column shows at the step that made it.
    for (int section = 0; section < 7; ++section) {
        SCOPED_TRACE(section);
        db::Statement s(bank, statements::UpdateSectionScore(section));
        s.setParam(statements::kValue, db::Value::text("R" + std::to_string(section)));
        s.setParam(statements::kTicket, db::Value::text("AB123456789"));
        EXPECT_EQ(s.execute(), 1);
        for (int other = 0; other < 7; ++other) {
            db::Value v = column("AB123456789", expected[other]);
            if (other <= section)
                EXPECT_EQ(v.asText(), "R" + std::to_string(other)) << expected[other];
            else
                EXPECT_TRUE(v.isNull()) << expected[other];
        }
    }
    // ie_fs belongs to none of the seven sections, so it stays null after all of them.
    EXPECT_TRUE(column("AB123456789", "ie_fs").isNull());
    // Valid sections are 0 to 6. Others are refused while the text is being built, before any
    // database is involved.
    EXPECT_THROW(statements::UpdateSectionScore(-1), ExamError);
    EXPECT_THROW(statements::UpdateSectionScore(7), ExamError);
}

TEST_F(StatementsTest, ExamineeRowByTicketNumber) {
    db::Query q(bank, statements::SelectExamineeRow());
    q.setParam(statements::kTicket, db::Value::text("CD123456789"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldText("xm"), G("李四"));
    // All fourteen columns of the table come back, not just the ones this test reads.
    EXPECT_EQ(q.columns().size(), 14u);
}

TEST_F(StatementsTest, StrategyComesFromTheFirstConfigurationRow) {
    // Two rows with different strategies, so that taking the wrong one can be noticed.
    for (const char* strategy : {"1,单选,1,1,A%,2,", "9,其他,0,"}) {
        db::Statement s(bank, G("insert into sysconfig (名称, 试题策略) values ('n', :s)"));
        s.setParam("s", db::Value::text(G(strategy)));
        s.execute();
    }
    db::Query all(bank, statements::SelectConfig());
    all.open();
    EXPECT_EQ(all.recordCount(), 2);
    db::Query first(bank, statements::SelectStrategy());
    first.open();
    // The configuration query returns both rows, the strategy query just the one inserted first.
    ASSERT_EQ(first.recordCount(), 1);
    EXPECT_EQ(first.fieldText(G("试题策略")), G("1,单选,1,1,A%,2,"));
}

TEST_F(StatementsTest, PoolByPatternAndNoMatch) {
    for (const char* no : {"A001", "A002", "X001", "C001"}) addQuestion(no, "题");
    db::Query q(bank, statements::SelectBankQuestions());
    q.setParam(statements::kPattern, db::Value::text("A%"));
    q.open();
    EXPECT_EQ(q.recordCount(), 2);
    // The same query object is closed, given a new pattern and opened again; the second result
    // must not keep rows from the first.
    q.close();
    q.setParam(statements::kPattern, db::Value::text("G%"));
    q.open();
    // No match is an empty result and not an error, and eof is already true right after opening,
    // so a reading loop would not run at all.
    EXPECT_EQ(q.recordCount(), 0);
    EXPECT_TRUE(q.isEmpty());
    EXPECT_TRUE(q.eof());
}

TEST_F(StatementsTest, ExamineeDatabaseStatements) {
    auto ks = examineeDb();
    db::Statement add(ks, G("insert into 考生试题 (st_no, st_lr, st_da1) values (:n, 'q', :c)"));
    for (const char* no : {"A003", "X002", "X009"}) {
        // The statement is reused for three rows, so old values are cleared before new ones are
        // bound.
        add.clearParams();
        add.setParam("n", db::Value::text(no));
        // Each comment contains its question number, so a comment taken from the wrong row would
        // be noticed.
        add.setParam("c", db::Value::text(G(std::string("注释") + no)));
        add.execute();
    }
    db::Query section(ks, statements::SelectExamineeQuestions());
    section.setParam(statements::kPattern, db::Value::text("X%"));
    section.open();
    // X% matches X002 and X009 but not A003.
    EXPECT_EQ(section.recordCount(), 2);
    EXPECT_EQ(section.columns().size(), 11u);

    db::Query comment(ks, statements::SelectQuestionComment());
    comment.setParam(statements::kQuestionNo, db::Value::text("X009"));
    comment.open();
    ASSERT_EQ(comment.recordCount(), 1);
    // Returns two columns where the section query returns all eleven.
    EXPECT_EQ(comment.columns().size(), 2u);
    EXPECT_EQ(comment.fieldText("st_da1"), G("注释X009"));
}

}  // namespace
