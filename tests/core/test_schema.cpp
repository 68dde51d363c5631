/*
 * Checks that a new bank, and the examinee template stored inside it, have the expected tables,
 * column order, text widths, unique keys and encryption. The fixture supplies the open bank; the
 * examinee database is reached by writing the blob at Guid 1 to a file and opening that file with
 * its own key. Widths and keys are tested by inserting rows and watching the engine accept or
 * refuse them, not by reading the table definitions.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/keys.h"
#include "core/schema.h"
#include "core_fixture.h"

namespace {

// Counts copies of the whole string, not bytes: one Chinese character repeated 3 times is 9 bytes
// of UTF-8 before G converts it.
std::string Repeat(std::string_view utf8, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += utf8;
    return s;
}

// Binary mode returns the bytes unchanged. A file that cannot be opened gives an empty string, not
// an error.
std::string FileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The widths the exam relies on, written out independently of the schema code.
struct WidthCase {
    const char* table;
    const char* column;
    int width;
    // Selects the connection; needed because 考生信息 exists in both databases and is checked in each.
    bool examineeDb;
};
const WidthCase kWidths[] = {
    {"考生信息", "zkh", 11, false},    {"考生信息", "xm", 8, false},
    {"考生信息", "status", 10, false}, {"考生信息", "zf", 10, false},
    {"试题", "st_no", 6, false},       {"试题", "st_item1", 120, false},
    {"试题", "st_item4", 120, false},  {"试题", "st_da", 4, false},
    {"试题", "ksda", 4, false},        {"附加文件", "FileName", 100, false},
    {"考生试题", "st_no", 6, true},    {"考生试题", "st_item2", 120, true},
    {"考生试题", "st_da", 4, true},    {"考生试题", "ksda", 4, true},
    {"考生信息", "xm", 8, true},       {"考生信息", "status", 10, true},
};

class SchemaTest : public ::testing::Test, public BankFixture {};

TEST_F(SchemaTest, TablesHaveTheirColumnsInOrder) {
    // Passes the expected names through G so that they compare equal to what columnsOf returns.
    // Comparing whole vectors also catches an extra, missing or moved column.
    auto names = [](std::initializer_list<const char*> l) {
        std::vector<std::string> v;
        for (auto n : l) v.push_back(G(n));
        return v;
    };
    EXPECT_EQ(bank->columnsOf(G("考生信息")),
              names({"zkh", "xm", "zsj", "status", "xz1_fs", "pd_fs", "dz_fs", "win_fs", "word_fs",
                     "excel_fs", "ppt_fs", "ie_fs", "Outlook_fs", "zf"}));
    EXPECT_EQ(bank->columnsOf(G("试题")),
              names({"st_no", "st_lr", "st_item1", "st_item2", "st_item3", "st_item4", "st_da",
                     "ksda", "st_hj", "st_da1", "st_comment"}));
    EXPECT_EQ(bank->columnsOf(G("附加文件")), names({"Guid", "FileName", "Filestream"}));
    EXPECT_EQ(bank->columnsOf(G("sysconfig")),
              names({"名称", "类型", "显示成绩", "重考密码", "续考密码", "试题策略"}));
}

// Widths count characters, not bytes: a column of width w takes w Chinese
// characters (2w GBK bytes) and refuses w + 1.
TEST_F(SchemaTest, EngineEnforcesTextWidthsInCharacters) {
    // The examinee database is the template stored at Guid 1.
    db::Table files(G("附加文件"), {});
    files.setConnection(bank);
    files.open();
    ASSERT_TRUE(files.locate("Guid", "1"));
    // A connection opens a path, so the blob has to be written to disk first.
    const auto examineeFile = dir / "ks.dat";
    files.saveBlobToFile("Filestream", examineeFile);
    auto examinee = db::Connection::open(examineeFile, ExamineeDbKeyOf(settings));

    // Shared by all cases and never reset, so no key repeats: the xm case uses K1 and K2, the
    // status case K3 and K4. A refused insert uses up a number too.
    int serial = 0;
    for (const auto& c : kWidths) {
        const std::string table = c.table, column = c.column;
        SCOPED_TRACE(table + "." + column + (c.examineeDb ? " (examinee db)" : " (bank)"));
        auto conn = c.examineeDb ? examinee : bank;
        // The bank's rows need their (unique) key besides the column under test.
        std::string keyColumn;
        if (!c.examineeDb && table == "考生信息") keyColumn = "zkh";
        if (!c.examineeDb && table == "试题") keyColumn = "st_no";
        // When the key is itself the column under test it is already in the insert, and must not
        // be listed twice.
        if (keyColumn == column) keyColumn.clear();
        // For xm in the bank this builds "insert into 考生信息 (xm, zkh) values (:v, :k)"; without a
        // key column only :v remains.
        auto insert = [&](int characters) {
            std::string columns = column, values = ":v";
            if (!keyColumn.empty()) {
                columns += ", " + keyColumn;
                values += ", :k";
            }
            db::Statement s(
                conn, G("insert into " + table + " (" + columns + ") values (" + values + ")"));
            s.setParam("v", db::Value::text(G(Repeat("字", characters))));
            if (!keyColumn.empty())
                s.setParam("k", db::Value::text("K" + std::to_string(++serial)));
            return s.execute();
        };
        // For xm, 8 characters are 16 GBK bytes and must fit, while 9 must not. A limit counted in
        // bytes would already refuse the first insert.
        EXPECT_EQ(insert(c.width), 1);
        EXPECT_THROW(insert(c.width + 1), DatabaseError);
    }
}

TEST_F(SchemaTest, TemplateAtGuidOneIsAnExamineeDatabase) {
    db::Query q(bank, G("select Guid, Filestream from 附加文件"));
    q.open();
    // A new bank holds one stored file, the template, and nothing else in this table.
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldInt("Guid"), 1);
    const std::string bytes = q.fieldText("Filestream");
    ASSERT_GT(bytes.size(), 0u);
    // An encrypted file does not start with the plain engine's header.
    EXPECT_NE(bytes.substr(0, 15), "SQLite format 3");

    const auto file = dir / "copy.dat";
    // The temporary stream is destroyed at the end of this statement, so the file is complete and
    // closed before it is opened below.
    std::ofstream(file, std::ios::binary) << bytes;
    // The two kinds of database have separate keys: the bank's key must not open the template.
    EXPECT_THROW(db::Connection::open(file, SystemBankKeyOf(settings)), DatabaseError);
    auto conn = db::Connection::open(file, ExamineeDbKeyOf(settings));
    EXPECT_EQ(conn->columnsOf(G("考生试题")).size(), 11u);
    EXPECT_EQ(conn->columnsOf(G("考生信息")).size(), 14u);
    // columnsOf gives an empty list for a table that does not exist, which shows that the bank's
    // question table is not in the template.
    EXPECT_TRUE(conn->columnsOf(G("试题")).empty());
}

TEST_F(SchemaTest, BankKeysAreUniqueWithoutRegardToCase) {
    addExaminee("AB123456789", "张三", 5400);
    // The two tickets differ only in letter case and still count as the same key.
    EXPECT_THROW(addExaminee("ab123456789", "李四", 5400), DatabaseError);
    addQuestion("A001", "题");
    EXPECT_THROW(addQuestion("a001", "题"), DatabaseError);
}

TEST_F(SchemaTest, CreateRefusesAnExistingFileAndLeavesItAlone) {
    const auto file = dir / "taken.mdb";
    // Plain text, not a database, so any rewriting by the refused call would show in the
    // comparison.
    std::ofstream(file) << "precious";
    EXPECT_THROW(schema::CreateSystemBank(file, settings), ExamError);
    EXPECT_EQ(FileBytes(file), "precious");
}

TEST_F(SchemaTest, BankOpensOnlyWithItsKey) {
    // Drops the fixture's own connection first, so that each open below starts afresh with the key
    // it is given.
    bank.reset();
    EXPECT_THROW(db::Connection::open(settings.BankPath, "wrong key"), DatabaseError);
    EXPECT_NO_THROW(db::Connection::open(settings.BankPath, SystemBankKeyOf(settings)));
}

}  // namespace
