/*
 * Exercises db::Table as a cursor over one whole table that can also find, change and append rows.
 * Info() opens the table over the fixture's connection, with three rows already stored. A change
 * runs from edit() or append() through setField() to post() or cancel(), while appendRecord()
 * takes the values in one call. Where a value has to be proved to be in the file, the test reads
 * it through a second connection with the same key, because the table's own answer may come from
 * memory.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "db_fixture.h"

using namespace dbtest;
using ::testing::HasSubstr;

namespace {

// SetConnectionMovesTheTable uses this for a second database too, so that one Table fits both
// files. The CHECK on zkh is the rule that FailedPostKeepsTheEditAndNamesTheRule breaks.
const char* kSchema =
    "CREATE TABLE 考生信息(zkh TEXT CHECK(length(zkh)<=11), xm TEXT CHECK(length(xm)<=8),"
    " zsj INTEGER, status TEXT, ie_fs TEXT, zf TEXT);"
    "CREATE TABLE 附加文件(Guid INTEGER PRIMARY KEY AUTOINCREMENT, FileName TEXT, Filestream BLOB)";

// The order counts: appendRecord() fills columns by position, so three values go to zkh, xm and
// zsj.
std::vector<std::string> InfoColumns() { return {"zkh", "xm", "zsj", "status", "ie_fs", "zf"}; }

class DbTable : public ::testing::Test {
protected:
    // The numbers are stored as B, A, C, so that insertion order cannot be mistaken for sorted
    // order.
    void SetUp() override {
        conn = MakeDb(file, kSchema);
        for (const char* zkh : {"B1234567890", "A1234567890", "C1234567890"})
            Exec(conn, "insert into 考生信息(zkh, xm, zsj) values (:z, :x, 3600)",
                 {{"z", T(zkh)}, {"x", T("张三")}});
    }

    db::Table Info() {
        db::Table t(G("考生信息"), InfoColumns());
        t.setConnection(conn);
        t.open();
        return t;
    }

    TempDir dir;
    // Initialized from dir, so it has to stay below it.
    std::filesystem::path file = dir / "bank.mdb";
    std::shared_ptr<db::Connection> conn;
};

}  // namespace

TEST_F(DbTable, OpensAllRowsInInsertionOrder) {
    // An update must not move a row.
    Exec(conn, "update 考生信息 set zkh = 'A0000000000' where zkh = 'C1234567890'");
    db::Table t = Info();
    ASSERT_EQ(t.recordCount(), 3);
    std::vector<std::string> seen;
    for (t.first(); !t.eof(); t.next()) seen.push_back(t.fieldText("ZKH"));
    EXPECT_EQ(seen, (std::vector<std::string>{"B1234567890", "A1234567890", "A0000000000"}));
}

TEST_F(DbTable, MissingDeclaredColumnOrTableFailsNamingIt) {
    conn->executeScript("CREATE TABLE old(zkh TEXT, xm TEXT)");
    db::Table t("old", {"zkh", "xm", "ie_fs"});
    t.setConnection(conn);
    try {
        t.open();
        FAIL() << "opened without ie_fs";
    } catch (const DatabaseError& e) {
        EXPECT_THAT(e.what(), HasSubstr("ie_fs"));
        EXPECT_THAT(e.what(), HasSubstr("old"));
    }
    EXPECT_FALSE(t.active());

    // No columns are declared here, so it is the missing table itself that makes open() fail.
    db::Table missing(G("试题"), {});
    missing.setConnection(conn);
    try {
        missing.open();
        FAIL() << "opened a missing table";
    } catch (const DatabaseError& e) {
        EXPECT_THAT(e.what(), HasSubstr("试题"));
    }
}

TEST_F(DbTable, LocateIgnoresLetterCaseAndAMissKeepsTheRow) {
    db::Table t = Info();
    // Starting on the last row shows that locate() also finds rows above the current one.
    t.moveBy(2);
    ASSERT_EQ(t.recNo(), 3);

    EXPECT_TRUE(t.locate("ZKH", "a1234567890"));
    EXPECT_EQ(t.recNo(), 2);
    EXPECT_EQ(t.fieldText("zkh"), "A1234567890");  // the stored form

    EXPECT_FALSE(t.locate("zkh", "D1234567890"));
    EXPECT_EQ(t.recNo(), 2);
    EXPECT_EQ(t.fieldText("zkh"), "A1234567890");

    // Integers are located by their text.
    EXPECT_TRUE(t.locate("zsj", "3600"));
    // All three rows hold 3600 and the cursor was on row 2, so the search takes the first match
    // from the top.
    EXPECT_EQ(t.recNo(), 1);
    EXPECT_THROW(t.locate("nosuch", "x"), DatabaseError);
}

TEST_F(DbTable, LocateFoldsChineseTextsAsCharacters) {
    Exec(conn, "insert into 考生信息(zkh, xm) values ('K1', :x)", {{"x", T("癆Ä")}});
    db::Table t = Info();
    // 癮 differs from 癆 only in a trail byte that looks like 'a' against 'A'.
    EXPECT_FALSE(t.locate("xm", G("癮ä")));
    EXPECT_EQ(t.recNo(), 1);
    // Folding is not limited to ASCII: the stored Ä is found by ä.
    EXPECT_TRUE(t.locate("xm", G("癆ä")));
    EXPECT_EQ(t.fieldText("zkh"), "K1");
}

TEST_F(DbTable, EditWritesOnlyTouchedColumnsVisibleToAnotherConnection) {
    db::Table t = Info();
    ASSERT_TRUE(t.locate("zkh", "A1234567890"));
    // Another workstation changes the name meanwhile; our write of zsj must not undo it.
    auto other = db::Connection::open(file, kKey);
    // The table was opened before this update, so the name it had read for this row is the old
    // one.
    Exec(other, "update 考生信息 set xm = :x where zkh = 'A1234567890'", {{"x", T("李四")}});

    t.edit();
    t.setField("ZSJ", db::Value::integer(1234));
    EXPECT_EQ(t.fieldInt("zsj"), 1234);  // the pending value shows
    t.post();
    EXPECT_EQ(t.fieldText("zkh"), "A1234567890");
    EXPECT_EQ(t.fieldText("xm"), G("李四"));  // read back after the write

    // Asking over the other connection shows both changes side by side in the file: the number
    // from the table and the name from the other workstation.
    db::Query q(other, G("select * from 考生信息 where zkh=:v_zkh"));
    q.setParam("v_zkh", T("A1234567890"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldInt("zsj"), 1234);
    EXPECT_EQ(q.fieldText("xm"), G("李四"));
}

TEST_F(DbTable, CancelDropsThePendingChange) {
    db::Table t = Info();
    t.edit();
    t.setField("zsj", db::Value::integer(1));
    t.cancel();
    EXPECT_EQ(t.fieldInt("zsj"), 3600);
    EXPECT_THROW(t.setField("zsj", db::Value::integer(1)), DatabaseError);  // not editing
    EXPECT_THROW(t.post(), DatabaseError);
    // Reopening reads the row again, which shows that the dropped value did not reach the file
    // either.
    t.close();
    t.open();
    EXPECT_EQ(t.fieldInt("zsj"), 3600);
}

TEST_F(DbTable, AppendLeavesMissingColumnsNullAndBecomesCurrent) {
    db::Table t = Info();
    t.appendRecord({T("D1234567890"), T("王五"), db::Value::integer(5400)});
    EXPECT_EQ(t.recordCount(), 4);
    EXPECT_EQ(t.recNo(), 4);
    EXPECT_EQ(t.fieldText("zkh"), "D1234567890");
    EXPECT_EQ(t.fieldInt("zsj"), 5400);
    EXPECT_TRUE(t.field("status").isNull());
    EXPECT_EQ(t.fieldText("status"), "");

    auto other = db::Connection::open(file, kKey);
    // The condition "is null" would not match an empty text, so this proves that the columns left
    // out were stored as NULL.
    db::Query q(other,
                G("select * from 考生信息 where zkh = :z and status is null and zf is null"));
    q.setParam("z", T("D1234567890"));
    q.open();
    EXPECT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldText("xm"), G("王五"));

    // Seven values for six columns are refused as a whole: the row count stays at 4.
    EXPECT_THROW(t.appendRecord(std::vector<db::Value>(7, T("x"))), DatabaseError);
    EXPECT_EQ(t.recordCount(), 4);
}

TEST_F(DbTable, AppendShowsTheAutoincrementNumber) {
    db::Table t(G("附加文件"), {"Guid", "FileName", "Filestream"});
    t.setConnection(conn);
    t.open();
    EXPECT_TRUE(t.isEmpty());
    for (int expected : {1, 2}) {
        // Guid is not set here. The database assigns it during the insert, so the current row has
        // to show it after post(): 1 in the first round, 2 in the second.
        t.append();
        t.setField("filename", T("考生题库.dat"));
        t.post();
        EXPECT_EQ(t.fieldInt("GUID"), expected);
        EXPECT_EQ(t.fieldText("FileName"), G("考生题库.dat"));
    }
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_TRUE(t.locate("Guid", "1"));
}

TEST_F(DbTable, FailedPostKeepsTheEditAndNamesTheRule) {
    db::Table t = Info();
    t.edit();
    // Twelve characters, one more than the rule allows.
    t.setField("zkh", T("123456789012"));
    try {
        t.post();
        FAIL() << "a 12-character zkh was stored";
    } catch (const DatabaseError& e) {
        EXPECT_THAT(e.what(), HasSubstr("length(zkh)<=11"));
    }
    // Still editing: a shorter value goes through.
    t.setField("zkh", T("12345678901"));
    t.post();
    EXPECT_EQ(t.fieldText("zkh"), "12345678901");
}

TEST_F(DbTable, BlobRoundTripReplacesAnExistingFile) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    // The length is given because the literal would otherwise end at its first zero byte. With
    // zeros in the middle and at the end, the 259 bytes would come back short if they were treated
    // as a C string.
    bytes += std::string("\0\xff\0", 3);
    db::Table t(G("附加文件"), {"Guid", "FileName", "Filestream"});
    t.setConnection(conn);
    t.open();
    // The null in the first place leaves Guid to the database, which gives 1, the number located
    // below.
    t.appendRecord({db::Value(), T("a.bin"), db::Value::blob(bytes)});

    const auto out = dir / "work" / "a.bin";
    std::filesystem::create_directories(out.parent_path());
    // The old file is longer than the blob, 1000 bytes against 259, so a write without truncation
    // would leave a tail of 'o'.
    WriteBytes(out, std::string(1000, 'o'));
    // Read from a fresh table, so the bytes come from the file, not the cache.
    db::Table u(G("附加文件"), {});
    u.setConnection(db::Connection::open(file, kKey));
    u.open();
    ASSERT_TRUE(u.locate("guid", "1"));
    EXPECT_EQ(u.field("Filestream").kind(), db::Value::Kind::Blob);
    u.saveBlobToFile("FILESTREAM", out);
    EXPECT_EQ(ReadBytes(out), bytes);
    // Only the file itself is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.parent_path()),
                            std::filesystem::directory_iterator()),
              1);

    // A missing folder is an error and is not created on the way.
    EXPECT_THROW(u.saveBlobToFile("Filestream", dir / "no-folder" / "b.bin"), FileError);
    EXPECT_FALSE(std::filesystem::exists(dir / "no-folder"));
    // An unknown column has to fail before the existing file is touched.
    EXPECT_THROW(u.saveBlobToFile("nosuch", out), DatabaseError);
    EXPECT_EQ(ReadBytes(out), bytes);
}

TEST_F(DbTable, SetConnectionMovesTheTable) {
    // The same tables without rows, so any row seen after the move would have come from the old
    // file.
    auto ks = MakeDb(dir / "ks.dat", kSchema);
    db::Table t = Info();
    EXPECT_EQ(t.recordCount(), 3);
    // Changing the connection closes the table, so it has to be opened again before use.
    t.setConnection(ks);
    EXPECT_FALSE(t.active());
    t.open();
    EXPECT_TRUE(t.isEmpty());
    t.appendRecord({T("A1234567890"), T("张三"), db::Value::integer(3600)});
    EXPECT_EQ(t.connection()->file(), dir / "ks.dat");

    db::Query q(ks, G("select * from 考生信息"));
    q.open();
    EXPECT_EQ(q.recordCount(), 1);
}
