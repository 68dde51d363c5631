/*
 * Runs db::Query and db::Statement against a real keyed file that each test gets fresh from the
 * fixture, in a temporary directory of its own. A query is given its SQL, then its parameters or
 * declared columns, and is then opened; the cursor and the field readers work on the opened set.
 * SQL with Chinese names and the texts to store go through G() or T(), because the source is UTF-8
 * and the database layer takes GBK. Errors are expected as DatabaseError, in several tests with a
 * message that names the cause.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "db_fixture.h"

using namespace dbtest;
using ::testing::HasSubstr;

namespace {

// The CHECK widths on 考生信息 serve the failure test at the end; 考生试题 has no such rule, so texts of
// different lengths can be stored there.
class DbQuery : public ::testing::Test {
protected:
    void SetUp() override {
        conn = MakeDb(
            dir / "ks.dat",
            "CREATE TABLE 考生试题(st_no TEXT, st_lr TEXT, ksda TEXT, n INTEGER, r REAL);"
            "CREATE TABLE 考生信息(zkh TEXT CHECK(length(zkh)<=11), xm TEXT CHECK(length(xm)<=8),"
            " zsj INTEGER, zf TEXT CHECK(length(zf)<=10))");
        // One number is in lower case, so that the LIKE tests can tell case folding from exact
        // matching. The other columns stay NULL, which NullReadsAsEmptyTextAndZero needs.
        for (const char* no : {"a101", "A102", "A103", "X201", "C301"})
            Exec(conn, "insert into 考生试题(st_no) values (:no)", {{"no", T(no)}});
    }

    // Gives back the query already open and on its first match, if there is one.
    db::Query Like(const char* pattern) {
        db::Query q(conn, G("select * from 考生试题 where st_no like :v_stno"));
        q.setParam("v_stno", T(pattern));
        q.open();
        return q;
    }

    // Declared before conn and so destroyed after it: the fixture lets go of the database before
    // the directory object ends.
    TempDir dir;
    std::shared_ptr<db::Connection> conn;
};

}  // namespace

TEST_F(DbQuery, NoMatchGivesAnEmptySetAtItsEnd) {
    db::Query q = Like("Z%");
    EXPECT_TRUE(q.active());
    EXPECT_EQ(q.recordCount(), 0);
    EXPECT_TRUE(q.isEmpty());
    EXPECT_TRUE(q.eof());
    // Rows count from 1, so 0 means that there is no current row.
    EXPECT_EQ(q.recNo(), 0);
    q.next();
    q.moveBy(3);
    EXPECT_TRUE(q.eof());
    // The columns are known even without rows, but reading a value needs a row.
    EXPECT_TRUE(q.hasField("st_no"));
    EXPECT_THROW(q.fieldText("st_no"), DatabaseError);
}

TEST_F(DbQuery, LikeIgnoresLetterCaseWithPercentWildcard) {
    EXPECT_EQ(Like("A%").recordCount(), 3);
    EXPECT_EQ(Like("a%").recordCount(), 3);
    EXPECT_EQ(Like("%0%").recordCount(), 5);
    EXPECT_EQ(Like("x2%").recordCount(), 1);
    // Without a wildcard the whole text has to match, so A10 does not find A102.
    EXPECT_EQ(Like("A10").recordCount(), 0);
}

TEST_F(DbQuery, MovingStopsAtTheLastAndTheFirstRow) {
    db::Query q = Like("A%");
    ASSERT_EQ(q.recordCount(), 3);
    EXPECT_EQ(q.recNo(), 1);
    EXPECT_FALSE(q.eof());

    // Landing exactly on the last row is not the end; eof() turns true when a move tries to go
    // past it, and the last row stays readable.
    q.moveBy(2);
    EXPECT_EQ(q.recNo(), 3);
    EXPECT_FALSE(q.eof());
    q.moveBy(10);
    EXPECT_EQ(q.recNo(), 3);
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.fieldText("st_no"), "A103");

    q.moveBy(-10);
    EXPECT_EQ(q.recNo(), 1);
    EXPECT_FALSE(q.eof());
    EXPECT_EQ(q.fieldText("st_no"), "a101");

    // Walking with next() visits every row once, in insertion order.
    std::vector<std::string> seen;
    for (q.first(); !q.eof(); q.next()) seen.push_back(q.fieldText("st_no"));
    EXPECT_EQ(seen, (std::vector<std::string>{"a101", "A102", "A103"}));
    EXPECT_EQ(q.recNo(), 3);
    // The end is not a position of its own: the loop stopped on row 3 with eof() set, so one step
    // back leads to row 2.
    q.moveBy(-1);
    EXPECT_EQ(q.recNo(), 2);
    EXPECT_FALSE(q.eof());
}

TEST_F(DbQuery, ChineseTextsRoundTripAsGbkAndAreStoredAsUtf8) {
    const std::string text = G("中文：考生试题 ABC·第一题 癆癮");
    Exec(conn, "update 考生试题 set st_lr = :v where st_no = 'C301'",
         {{"v", db::Value::text(text)}});

    db::Query q(conn, G("select st_lr, length(st_lr) as chars, hex(st_lr) as hx from 考生试题 "
                        "where st_lr = :v"));
    q.setParam("v", db::Value::text(text));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldText("st_lr"), text);
    // 13 Chinese characters and signs plus 5 ASCII ones, blanks included. In GBK the text takes 13
    // * 2 + 5 = 31 bytes, so 18 shows that length() counts characters.
    EXPECT_EQ(q.fieldInt("chars"), 18);
    // "中文" in UTF-8 leads the stored bytes.
    EXPECT_EQ(q.fieldText("hx").substr(0, 12), "E4B8ADE69687");
}

TEST_F(DbQuery, NullReadsAsEmptyTextAndZero) {
    db::Query q = Like("X201");
    ASSERT_EQ(q.recordCount(), 1);
    // isNull() is what tells NULL from a stored empty text or zero; the readers below give the
    // same result for both.
    EXPECT_TRUE(q.field("ksda").isNull());
    EXPECT_EQ(q.fieldText("ksda"), "");
    EXPECT_EQ(q.fieldInt("n"), 0);
    EXPECT_EQ(q.fieldText("r"), "");
}

TEST_F(DbQuery, ValuesKeepTheirKind) {
    Exec(conn, "update 考生试题 set n = :n, r = :r where st_no = 'X201'",
         {{"n", db::Value::integer(-7)}, {"r", db::Value::real(8.38)}});
    db::Query q = Like("X201");
    EXPECT_EQ(q.field("n"), db::Value::integer(-7));
    EXPECT_EQ(q.fieldText("r"), "8.38");
    EXPECT_EQ(q.field("st_no").kind(), db::Value::Kind::Text);
}

TEST_F(DbQuery, ColumnNamesMatchWithoutRegardToCase) {
    conn->executeScript(
        G("CREATE TABLE sysconfig(名称 TEXT, 癆A TEXT, 癮A TEXT, Outlook_fs TEXT);"
          "INSERT INTO sysconfig VALUES ('n', 'first', 'second', 'o')"));
    db::Query q(conn, "select * from sysconfig");
    // Declared names are matched like the others, so OUTLOOK_FS is satisfied by the column
    // Outlook_fs.
    q.declareColumns({G("名称"), "OUTLOOK_FS"});
    q.open();
    EXPECT_EQ(q.fieldText("outlook_FS"), "o");
    EXPECT_EQ(q.fieldText(G("名称")), "n");
    // GBK trail bytes 0x41 and 0x61 look like 'A' and 'a': these are two
    // different characters, not one in two cases.
    EXPECT_EQ(q.fieldText(G("癮a")), "second");
    // The ASCII letter at the end has to fold, a to A, while the trail byte just before it must
    // not.
    EXPECT_EQ(q.fieldText(G("癆a")), "first");
    EXPECT_FALSE(q.hasField("outlook"));
    EXPECT_THROW(q.field("nosuch"), DatabaseError);
    // Declaring two columns does not narrow the result: all four are there.
    EXPECT_EQ(q.columns().size(), 4u);
}

TEST_F(DbQuery, MissingDeclaredColumnFailsNamingIt) {
    db::Query q(conn, G("select st_no from 考生试题"));
    q.declareColumns({"st_no", "st_da1"});
    try {
        q.open();
        FAIL() << "opened without st_da1";
    } catch (const DatabaseError& e) {
        EXPECT_THAT(e.what(), HasSubstr("st_da1"));
    }
    EXPECT_FALSE(q.active());
}

TEST_F(DbQuery, ParametersMustMatchByNameIgnoringCase) {
    db::Query q(conn, G("select * from 考生试题 where st_no like :v_stno"));
    EXPECT_THROW(q.open(), DatabaseError);  // no value for :v_stno
    // The failed open() does not spoil the query: once the value is given, the same object opens.
    q.setParam("V_STNO", T("C%"));
    q.open();
    EXPECT_EQ(q.recordCount(), 1);
    q.setParam("v_other", T("x"));
    EXPECT_THROW(q.open(), DatabaseError);  // a value without a parameter

    // A second statement in the text is refused, whereas the single closing semicolon in
    // SelectTopIsTakenAsLimit is accepted.
    db::Query two(conn, G("select 1; select 2"));
    EXPECT_THROW(two.open(), DatabaseError);
}

TEST_F(DbQuery, SelectTopIsTakenAsLimit) {
    db::Query q(conn, G("select top 2 st_no from 考生试题 where st_no like :v_stno;"));
    q.setParam("v_stno", T("A%"));
    q.open();
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.fieldText("st_no"), "a101");
}

TEST_F(DbQuery, StatementReturnsRowsChanged) {
    EXPECT_EQ(Exec(conn, "update 考生试题 set ksda = :a where st_no like :p",
                   {{"a", T("B")}, {"p", T("a%")}}),
              3);
    // Matching no row is a count of 0 and not an error.
    EXPECT_EQ(Exec(conn, "update 考生试题 set ksda = :a where st_no = :p",
                   {{"a", T("B")}, {"p", T("none")}}),
              0);
    db::Statement s;
    s.setSql("delete from t");
    EXPECT_THROW(s.execute(), DatabaseError);  // no connection
}

TEST_F(DbQuery, CheckFailureNamesTheRule) {
    Exec(conn, "insert into 考生信息(zkh, xm) values ('12345678901', :xm)", {{"xm", T("张三")}});
    try {
        // The same 11 characters fit zkh, whose limit is 11, and are one too many for zf, whose
        // limit is 10.
        Exec(conn, "update 考生信息 set zf = :v_df where zkh=:v_zkh",
             {{"v_df", T("12345678901")}, {"v_zkh", T("12345678901")}});
        FAIL() << "an 11-character zf was stored";
    } catch (const DatabaseError& e) {
        EXPECT_THAT(e.what(), HasSubstr("length(zf)<=10"));
        EXPECT_THAT(e.what(), HasSubstr("考生信息"));
        EXPECT_THAT(e.what(), HasSubstr((dir / "ks.dat").string()));
    }
    // A named constraint is reported by its rule too.
    conn->executeScript(
        "CREATE TABLE w(a TEXT, b TEXT, CONSTRAINT a_width CHECK (length(a) <= 2))");
    try {
        Exec(conn, "insert into w(a, b) values (:a, 'x')", {{"a", T("abc")}});
        FAIL() << "a 3-character a was stored";
    } catch (const DatabaseError& e) {
        EXPECT_THAT(e.what(), HasSubstr("length(a) <= 2"));
    }
    // Eight Chinese characters fit a width of 8: widths count characters.
    EXPECT_EQ(Exec(conn, "update 考生信息 set xm = :v", {{"v", T("一二三四五六七八")}}), 1);
    // Nine characters break the rule that eight just met.
    EXPECT_THROW(Exec(conn, "update 考生信息 set xm = :v", {{"v", T("一二三四五六七八九")}}),
                 DatabaseError);
}
