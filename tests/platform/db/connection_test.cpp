/*
 * Checks how database files are created, opened and refused, and how transactions, scripts and
 * competing writers behave on an open connection. Each test works in its own temporary folder. The
 * refusal tests compare the file's bytes before and after, because a failed open must not alter or
 * create anything. Committed data is often read back through a second connection, which cannot see
 * another connection's pending changes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "db_fixture.h"

using namespace dbtest;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Expects open() to fail with a message that names the file and keeps the key out.
void ExpectOpenFails(const std::filesystem::path& file, const std::string& key,
                     const char* reason) {
    // Only DatabaseError is caught, so an exception of another type escapes and fails the calling
    // test. ADD_FAILURE does not leave the function, which lets the caller go on with its own
    // checks.
    try {
        db::Connection::open(file, key);
        ADD_FAILURE() << "opened " << file << " though " << reason;
    } catch (const DatabaseError& e) {
        EXPECT_THAT(e.what(), HasSubstr(file.string())) << reason;
        // Every string contains the empty string, so the check could not pass for an empty key.
        if (!key.empty()) {
            EXPECT_THAT(e.what(), Not(HasSubstr(key))) << reason;
        }
    }
}

// A file in the engine's plain, unencrypted format.
void MakePlainSqlite(const std::filesystem::path& file) {
    // No key is set on this handle, so the library writes the ordinary SQLite format.
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &h), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(h, "CREATE TABLE t(a); INSERT INTO t VALUES(1);", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(h);
}

}  // namespace

TEST(DbConnection, CreatedFileIsEncryptedAndReopens) {
    TempDir dir;
    const auto file = dir / "bank.mdb";
    { auto c = MakeDb(file, "CREATE TABLE t(a TEXT); INSERT INTO t VALUES('secret-row-text')"); }
    // The connection from the block above is closed by now, so these are the bytes of the finished
    // file.
    const std::string bytes = ReadBytes(file);
    ASSERT_FALSE(bytes.empty());
    // An unencrypted database starts with these 15 characters, followed by a zero byte that is
    // left out here.
    EXPECT_NE(bytes.substr(0, 15), "SQLite format 3");
    EXPECT_EQ(bytes.find("secret-row-text"), std::string::npos);

    auto c = db::Connection::open(file, kKey);
    db::Query q(c, "select a from t");
    q.open();
    EXPECT_EQ(q.fieldText("a"), "secret-row-text");
    EXPECT_EQ(c->columnsOf("t"), std::vector<std::string>{"a"});
    // An unknown table gives an empty list, not an exception.
    EXPECT_TRUE(c->columnsOf("missing").empty());
}

TEST(DbConnection, WrongKeyFailsAndLeavesTheFileAsItWas) {
    TempDir dir;
    const auto file = dir / "bank.mdb";
    // The returned connection is a temporary that ends with this statement, so the file is closed
    // before its bytes are read.
    MakeDb(file, "CREATE TABLE t(a); INSERT INTO t VALUES(1)");
    const std::string before = ReadBytes(file);

    // SQLCipher does not verify a key when it is set; a wrong one shows at the first read. open()
    // therefore has to read from the file to fail here.
    ExpectOpenFails(file, "wrong-key-Zx", "the key is wrong");

    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_FALSE(std::filesystem::exists(dir / "bank.mdb-journal"));
    EXPECT_NO_THROW(db::Connection::open(file, kKey));
}

TEST(DbConnection, FilesThatAreNotDatabasesAreRefusedUnchanged) {
    TempDir dir;
    struct Case {
        const char* name;
        std::string content;
    };
    // SQLite takes a file of zero length for a new database, so the empty one needs to be refused
    // explicitly.
    const Case cases[] = {
        {"empty.mdb", ""},
        {"text.mdb", "This is a letter, not a database.\n"},
        {"big-text.mdb", std::string(5000, 'x')},
    };
    for (const Case& c : cases) {
        WriteBytes(dir / c.name, c.content);
        ExpectOpenFails(dir / c.name, kKey, c.name);
        EXPECT_EQ(ReadBytes(dir / c.name), c.content) << c.name;
    }
    MakePlainSqlite(dir / "plain.mdb");
    const std::string plain = ReadBytes(dir / "plain.mdb");
    ExpectOpenFails(dir / "plain.mdb", kKey, "the file is not encrypted");
    EXPECT_EQ(ReadBytes(dir / "plain.mdb"), plain);
    ExpectOpenFails(dir.path(), kKey, "it is a folder");
}

TEST(DbConnection, MissingFileIsNotCreated) {
    TempDir dir;
    const auto file = dir / "qbank" / "系统题库.mdb";
    // Here the parent folder is missing too. In the second call below it exists, so the file could
    // have been created there.
    ExpectOpenFails(file, kKey, "the file is missing");
    EXPECT_FALSE(std::filesystem::exists(file));
    ExpectOpenFails(dir / "none.mdb", kKey, "the file is missing");
    // Also rules out a leftover qbank folder or journal file.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(DbConnection, CreateRefusesExistingFileAndEmptyKey) {
    TempDir dir;
    WriteBytes(dir / "x.mdb", "keep me");
    EXPECT_THROW(db::Connection::create(dir / "x.mdb", kKey), DatabaseError);
    EXPECT_EQ(ReadBytes(dir / "x.mdb"), "keep me");

    // With an empty key the library would produce an unencrypted file, so create() must refuse
    // before it touches the disk.
    EXPECT_THROW(db::Connection::create(dir / "y.mdb", ""), DatabaseError);
    EXPECT_FALSE(std::filesystem::exists(dir / "y.mdb"));
    EXPECT_THROW(db::Connection::create(dir / "no" / "z.mdb", kKey), DatabaseError);
}

TEST(DbConnection, UsesRollbackJournalAndFullSync) {
    TempDir dir;
    auto c = MakeDb(dir / "a.mdb", "CREATE TABLE t(a)");
    db::Query q(c, "PRAGMA journal_mode");
    q.open();
    EXPECT_EQ(q.fieldText("journal_mode"), "delete");
    // The setting belongs to the connection, so it must be queried on c and not on a newly opened
    // one.
    q.setSql("PRAGMA synchronous");
    q.open();
    EXPECT_EQ(q.fieldInt("synchronous"), 2);  // FULL
}

TEST(DbConnection, TransactionsCommitAndRollBack) {
    TempDir dir;
    auto c = MakeDb(dir / "a.mdb", "CREATE TABLE t(a INTEGER)");
    {
        // Three inserts, three endings: 1 is dropped by the destructor, 2 is committed, 3 is
        // rolled back by hand. Only the row with 2 may remain.
        db::Transaction t(*c);
        Exec(c, "insert into t values (1)");
    }  // left without commit
    {
        db::Transaction t(*c);
        Exec(c, "insert into t values (2)");
        t.commit();
    }
    c->begin();
    Exec(c, "insert into t values (3)");
    c->rollback();

    auto other = db::Connection::open(dir / "a.mdb", kKey);
    db::Query q(other, "select a from t");
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldInt("a"), 2);
}

TEST(DbConnection, ScriptFailureNamesTheStatement) {
    TempDir dir;
    auto c = MakeDb(dir / "a.mdb", "CREATE TABLE t(a)");
    try {
        c->executeScript("CREATE TABLE u(b); CREATE TABLE t(a); CREATE TABLE v(c)");
        FAIL() << "a second table t was created";
    } catch (const DatabaseError& e) {
        EXPECT_THAT(e.what(), HasSubstr("already exists"));
        EXPECT_THAT(e.what(), HasSubstr("CREATE TABLE t(a)"));
        // The message must quote the failing statement alone, not the rest of the script after it.
        EXPECT_THAT(e.what(), Not(HasSubstr("CREATE TABLE v")));
        EXPECT_THAT(e.what(), HasSubstr((dir / "a.mdb").string()));
    }
    // Statements before the failing one ran; the ones after did not.
    EXPECT_FALSE(c->columnsOf("u").empty());
    EXPECT_TRUE(c->columnsOf("v").empty());
}

TEST(DbConnection, ASecondWriterWaitsForTheFirstInsteadOfFailing) {
    TempDir dir;
    auto a = MakeDb(dir / "bank.mdb", "CREATE TABLE t(a INTEGER); INSERT INTO t VALUES (0)");
    auto b = db::Connection::open(dir / "bank.mdb", kKey);
    std::atomic<bool> committed{false};
    std::atomic<bool> writtenBeforeCommit{false};
    std::string failure;

    a->begin();  // takes the write lock
    Exec(a, "update t set a = 1");
    std::thread other([&] {
        // An exception leaving a thread function would end the whole program, so it is kept as
        // text. The string is read only after join(), which is why it needs no lock.
        try {
            Exec(b, "update t set a = a + 10");
            writtenBeforeCommit = !committed;
        } catch (const std::exception& e) {
            failure = e.what();
        }
    });
    // Gives the other thread time to reach its update and wait on the lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Set before commit(), since the other writer can finish the moment the lock is released and
    // would otherwise still read false.
    committed = true;
    a->commit();
    other.join();

    EXPECT_EQ(failure, "");
    EXPECT_FALSE(writtenBeforeCommit);
    db::Query q(a, "select a from t");
    q.open();
    // 0 becomes 1, then 1 + 10 = 11. In the opposite order the first writer's plain assignment
    // would leave 1.
    EXPECT_EQ(q.fieldInt("a"), 11);  // both writes, in order
}
