// Entering the exam against a real question bank in a temp folder: the draw,
// the examinee database and row, the entry status, retry and continue, the
// Windows environment and the work files, in real folders.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/core_fixture.h"
#include "core/dm.h"
#include "core/field_cipher.h"
#include "core/keys.h"
#include "core/schema.h"
#include "login/exam_environment.h"
#include "platform/errors.h"
#include "platform/shell/files.h"
#include "scoring/score_record.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTicket = "AB123456789";

// The tests fill this by position, in the order number, text, st_hj, st_da1, st_comment, st_item1,
// st_da, which is not the column order of the insert in addRow. A text left empty is stored as
// NULL, except for the number.
struct QuestionRow {
    std::string stNo;
    std::string lr;  // UTF-8, like every text below
    std::string hj;
    std::string da1;
    std::string comment;
    std::string item1;
    std::string da;
};

// Every entry below WorkRoot's parent (the temp folder): relative path →
// file content, or "<dir>" for a folder.
std::map<std::string, std::string> Tree(const fs::path& root) {
    // The map sorts by path, so two trees compare equal whatever order the file system lists them
    // in. File contents are part of the comparison, which also shows a file that was rewritten
    // with other bytes.
    std::map<std::string, std::string> out;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string rel = fs::relative(it->path(), root).string();
        out[rel] = it->is_directory() ? "<dir>" : shell::ReadFileBytes(it->path());
    }
    return out;
}

class ExamEnvironmentTest : public ::testing::Test, public BankFixture {
protected:
    // The code under test reaches its state through the global dm. It points to this fixture's
    // module for the length of one test and is cleared before module is destroyed, so no later
    // code finds a dangling pointer.
    ExamEnvironmentTest() : module(settings) { dm = &module; }
    ~ExamEnvironmentTest() override { dm = nullptr; }

    void addRow(const QuestionRow& q) {
        db::Statement s(bank, G("insert into 试题 (st_no, st_lr, st_item1, st_da, st_hj, st_da1, "
                                "st_comment) values (:no, :lr, :i1, :da, :hj, :da1, :c)"));
        auto textOrNull = [](const std::string& utf8) {
            return utf8.empty() ? db::Value() : db::Value::text(G(utf8));
        };
        s.setParam("no", db::Value::text(q.stNo));
        s.setParam("lr", textOrNull(q.lr));
        s.setParam("i1", textOrNull(q.item1));
        s.setParam("da", textOrNull(q.da));
        s.setParam("hj", textOrNull(q.hj));
        s.setParam("da1", textOrNull(q.da1));
        s.setParam("c", textOrNull(q.comment));
        s.execute();
    }

    void setStrategy(const std::string& utf8) {
        // Tests call this more than once, and the old row has to go so that sysconfig holds just
        // the new strategy.
        db::Statement del(bank, G("delete from sysconfig"));
        del.execute();
        db::Statement s(bank, G("insert into sysconfig (名称, 试题策略) values ('x', :s)"));
        s.setParam("s", db::Value::text(G(utf8)));
        s.execute();
    }

    // A row of 附加文件; gives its Guid.
    int addFile(const std::string& bytes) {
        db::Statement s(bank, G("insert into 附加文件 (FileName, Filestream) values ('f', :d)"));
        s.setParam("d", db::Value::blob(bytes));
        s.execute();
        // The row just inserted carries the highest Guid. Guid 1 is taken by the examinee database
        // template.
        db::Query q(bank, G("select max(Guid) as g from 附加文件"));
        q.open();
        return q.fieldInt("g");
    }

    // What the login window leaves behind for a confirmed first entry.
    void login(int examStatus = 1) {
        // The order matters: the examinee must exist before the bank's table is opened and
        // searched, and TbKsxxk must stand on that row when the entry starts. The tests use status
        // 1 for a first entry, -1 for a retry and -2 for a continued exam. A failed assertion here
        // leaves only this helper, not the calling test.
        addExaminee(kTicket, "张三", 4321);
        module.OpenSystemBank();
        module.TbKsxxk.open();
        ASSERT_TRUE(module.TbKsxxk.locate("zkh", kTicket));
        module.TicketNo = kTicket;
        module.ExamineeName = G("张三");
        module.RemainSeconds = 4321;
        module.WorkDir = module.WorkDirFor(kTicket);
        module.ExamStatus = examStatus;
    }

    fs::path work() const { return module.WorkDirPath(); }

    // There is no "order by", so the result shows the order in which the rows lie in the examinee
    // database. It needs an open ksconn, which the tests get from a build or an entry.
    std::vector<std::string> drawn() {
        db::Query q(module.ksconn, G("select st_no from 考生试题"));
        q.open();
        std::vector<std::string> out;
        for (q.first(); !q.eof(); q.next()) out.push_back(q.fieldText("st_no"));
        return out;
    }

    // The bank's natural order of the questions matching a pattern.
    std::vector<std::string> bankOrder(const std::string& pattern) {
        db::Query q(bank, G("select * from 试题 where st_no like :v_stno"));
        q.setParam("v_stno", db::Value::text(pattern));
        q.open();
        std::vector<std::string> out;
        for (q.first(); !q.eof(); q.next()) out.push_back(q.fieldText("st_no"));
        return out;
    }

    // Gives the column as it is stored, which for status and the score records is cipher text. A
    // new query on each call reads the present value; bankPlain deciphers the same text.
    std::string bankColumn(const std::string& column) {
        db::Query q(bank, G("select * from 考生信息 where zkh=:v_zkh"));
        q.setParam("v_zkh", db::Value::text(kTicket));
        q.open();
        return q.fieldText(column);
    }
    std::string bankPlain(const std::string& column) {
        return DecryptText(bankColumn(column), FieldKeyOf(settings));
    }

    int examineeRows() {
        db::Query q(module.ksconn, G("select count(*) as n from 考生信息"));
        q.open();
        return q.fieldInt("n");
    }

    // Replaces the template at Guid 1 by an examinee database whose 考生信息
    // gives every new row the status `defaultStatus`.
    void useTemplateWithStatusDefault(const std::string& defaultStatus) {
        const fs::path file = dir / "custom.dat";
        {
            // The inner block closes the connection before the file is read back as bytes, so that
            // the template is a finished database. It is created with the examinee key, because
            // the copy made from it is opened with that key.
            auto conn = db::Connection::create(file, ExamineeDbKeyOf(settings));
            std::string info = schema::CreateTableSql(schema::ExamineeInfo(), false);
            const std::string column = "\"status\" TEXT";
            const auto at = info.find(column);
            ASSERT_NE(at, std::string::npos);
            // The default goes straight behind the column's type, giving for example "status" TEXT
            // DEFAULT '4'. The search depends on the schema writing the column in just this form;
            // if that changes, the assertion above stops the helper.
            info.insert(at + column.size(), " DEFAULT '" + defaultStatus + "'");
            conn->executeScript(schema::CreateTableSql(schema::ExamineeQuestions(), false) + info);
        }
        db::Statement s(bank, G("update 附加文件 set Filestream = :d where Guid = 1"));
        s.setParam("d", db::Value::blob(shell::ReadFileBytes(file)));
        s.execute();
        fs::remove(file);
    }

    Tdm module;
};

// --- the draw --------------------------------------------------------------

TEST_F(ExamEnvironmentTest, CountEqualToMatchesCopiesAllInNaturalOrderColumnByColumn) {
    addRow({"E003", "第三题", "md,,Docs,", "1,a,b,c,10,,0,", "评语三", "", ""});
    addRow({"E001", "第一题", "", "", "", "", ""});
    addRow({"A001", "单选", "", "注释", "", "选项一", "2"});
    addRow({"E002", "第二题", "", "", "", "", ""});
    // Three E questions are asked for and three exist, so nothing is left to chance and the order
    // can be compared. The E rows were added out of number order and with an A row between them,
    // which tells grouping by item apart from plain table order.
    setStrategy("1,操作,2,1,E%,3,2,A%,1,\r\n");
    login();
    BuildExamEnvironment();

    std::vector<std::string> expected = bankOrder("E%");
    expected.push_back("A001");
    EXPECT_EQ(drawn(), expected);

    db::Query q(module.ksconn, G("select * from 考生试题 where st_no = 'E003'"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldText("st_lr"), G("第三题"));
    EXPECT_EQ(q.fieldText("st_hj"), "md,,Docs,");
    EXPECT_EQ(q.fieldText("st_da1"), "1,a,b,c,10,,0,");
    EXPECT_EQ(q.fieldText("st_tx"), G("评语三"));  // from st_comment
    EXPECT_TRUE(q.field("ksda").isNull());
    db::Query a(module.ksconn, G("select * from 考生试题 where st_no = 'A001'"));
    a.open();
    EXPECT_EQ(a.fieldText("st_item1"), G("选项一"));
    EXPECT_EQ(a.fieldText("st_da"), "2");
    EXPECT_EQ(a.fieldText("st_da1"), G("注释"));
    EXPECT_TRUE(a.field("ksda").isNull());
}

TEST_F(ExamEnvironmentTest, CountZeroOrNegativeCopiesNothing) {
    for (const char* no : {"A001", "A002", "X001"}) addRow({no, "q", "", "", "", "", ""});
    // Both patterns have matches, so the empty result comes from the counts 0 and -2 and not from
    // a lack of questions. The question table is opened all the same.
    setStrategy("1,t,2,1,A%,0,2,X%,-2,");
    login();
    BuildExamEnvironment();
    EXPECT_TRUE(drawn().empty());
    EXPECT_TRUE(module.TbKsStk.active());
}

TEST_F(ExamEnvironmentTest, CountAboveMatchesCopiesEachMatchOnce) {
    addRow({"G001", "q", "", "", "", "", ""});
    addRow({"G002", "q", "", "", "", "", ""});
    // Five are wanted and two exist: both are taken once, without an error and without filling up
    // by repeats.
    setStrategy("1,t,1,1,G%,5,");
    login();
    BuildExamEnvironment();
    EXPECT_EQ(drawn(), bankOrder("G%"));
    EXPECT_EQ(drawn().size(), 2u);
}

TEST_F(ExamEnvironmentTest, CountBelowMatchesDrawsDistinctQuestionsThatDifferBetweenRuns) {
    std::set<std::string> pool;
    for (int i = 1; i <= 20; ++i) {
        // Pads to three digits: 7 becomes A007 and 12 becomes A012.
        const std::string no = (i < 10 ? "A00" : "A0") + std::to_string(i);
        addRow({no, "q", "", "", "", "", ""});
        pool.insert(no);
    }
    addRow({"X001", "q", "", "", "", "", ""});
    // The pattern has blanks around it and finds questions only if the draw trims it. X001 is in
    // the bank to show that the pattern really limits the choice.
    setStrategy("1,t,1,1, A% ,4,");
    login();

    // The vectors keep the order of the draw, so the same four questions in another order count as
    // another selection.
    std::set<std::vector<std::string>> selections;
    for (int run = 0; run < 6; ++run) {
        BuildExamEnvironment();  // a retry draws again into a fresh database
        const std::vector<std::string> got = drawn();
        ASSERT_EQ(got.size(), 4u);
        const std::set<std::string> distinct(got.begin(), got.end());
        EXPECT_EQ(distinct.size(), 4u) << "a question was drawn twice";
        for (const std::string& no : got) EXPECT_TRUE(pool.count(no)) << no;
        selections.insert(got);
    }
    // Six equal draws of 4 out of 20 have a chance of about 1e-23.
    EXPECT_GT(selections.size(), 1u);
}

TEST_F(ExamEnvironmentTest, ACountAboveTenFailsBeforeAnythingIsDrawn) {
    // Gives A011 to A022, twelve matches. Eleven questions could be drawn from them, so the error
    // can only come from the limit of ten.
    for (int i = 1; i <= 12; ++i) addRow({"A0" + std::to_string(10 + i), "q", "", "", "", "", ""});
    // The first line is valid and the second is not. That nothing is drawn shows that the whole
    // strategy is parsed before the first question is copied.
    setStrategy("1,t,1,1,A%,2,\r\n2,t,1,1,A%,11,");
    login();
    try {
        BuildExamEnvironment();
        FAIL() << "a count of 11 was drawn";
    } catch (const ConversionError& e) {
        EXPECT_NE(std::string(e.what()).find("at most 10"), std::string::npos) << e.what();
    }
    // The examinee database exists by now and can be queried: it is made before the strategy
    // fails.
    EXPECT_TRUE(drawn().empty());  // the good first line drew nothing either
}

TEST_F(ExamEnvironmentTest, AMissingMalformedOrEmptyStrategyFails) {
    addRow({"A001", "q", "", "", "", "", ""});
    login();
    EXPECT_THROW(BuildExamEnvironment(), ExamError);  // sysconfig has no row

    // The second text has a good line followed by an empty one, and the empty line alone makes the
    // whole text fail. EXPECT_THROW also accepts types derived from ExamError.
    for (const char* strategy : {"", "1,t,1,1,A%,1,\r\n\r\n", "1,t,1,1,A%,x,"}) {
        setStrategy(strategy);
        EXPECT_THROW(BuildExamEnvironment(), ExamError) << '"' << strategy << '"';
        EXPECT_TRUE(drawn().empty()) << strategy;
    }
}

// --- examinee database, row and status ---------------------------------------

TEST_F(ExamEnvironmentTest, FirstEntryWritesTheExamineeRowStatusAndInitialRecords) {
    addRow({"A001", "q", "", "", "", "", ""});
    setStrategy("1,t,1,1,A%,1,");
    login();
    EnterExamEnvironment();

    EXPECT_TRUE(fs::is_regular_file(work() / "考生题库.dat"));
    EXPECT_EQ(work().parent_path(), settings.WorkRoot);
    EXPECT_EQ(module.ExamStatus, 1);
    // The examinee database opens with its own key, not with the bank's.
    EXPECT_THROW(db::Connection::open(module.ExamineeDbFile(), SystemBankKeyOf(settings)),
                 DatabaseError);
    db::Query row(module.ksconn, G("select * from 考生信息"));
    row.open();
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.fieldText("zkh"), kTicket);
    EXPECT_EQ(row.fieldText("xm"), G("张三"));
    EXPECT_EQ(row.fieldInt("zsj"), 4321);

    // Stored enciphered in the bank: never the plain digit.
    EXPECT_NE(bankColumn("status"), "1");
    EXPECT_EQ(bankPlain("status"), "1");
    // This is the four-letter text NULL in enciphered form, not an SQL NULL. It marks a section
    // without a record; dz_fs starts with a real record instead.
    EXPECT_EQ(bankPlain("xz1_fs"), "NULL");
    EXPECT_EQ(bankPlain("dz_fs"), "C0,1,type,0,,-1,");
    EXPECT_EQ(bankPlain("ppt_fs"), "NULL");

    // What the exam windows find afterwards.
    EXPECT_TRUE(module.ksconn);
    // The tables and queries needed during the entry are closed again, while the connection to the
    // examinee database stays open.
    EXPECT_FALSE(module.TbKsxxk.active());
    EXPECT_FALSE(module.TbMainFile.active());
    EXPECT_FALSE(module.tkscQuery.active());
}

TEST_F(ExamEnvironmentTest, TheNewRowsStatusCountsOnOrGivesOneWhenBlank) {
    addRow({"A001", "q", "", "", "", "", ""});
    setStrategy("1,t,1,1,A%,1,");
    login();
    // The new row takes its status from the template's default. It is deciphered and raised by
    // one, so a stored 4 gives 5.
    useTemplateWithStatusDefault(EncryptTextWithSeed("4", FieldKeyOf(settings), 0x5A));
    BuildExamEnvironment();
    EXPECT_EQ(module.ExamStatus, 5);

    useTemplateWithStatusDefault("   ");
    // The build before left 5 here. Setting another value makes sure that the 1 below comes from
    // the blank default.
    module.ExamStatus = -1;
    BuildExamEnvironment();
    EXPECT_EQ(module.ExamStatus, 1);

    useTemplateWithStatusDefault("ZZ");  // not a cipher text
    EXPECT_THROW(BuildExamEnvironment(), ConversionError);
}

TEST_F(ExamEnvironmentTest, StoreExamStatusEnciphersTheDecimalText) {
    login();
    // A negative number keeps its sign through enciphering and back, and the second call replaces
    // the first value in the same bank row.
    StoreExamStatus(-12);
    EXPECT_EQ(bankPlain("status"), "-12");
    StoreExamStatus(3);
    EXPECT_EQ(bankPlain("status"), "3");
}

TEST_F(ExamEnvironmentTest, ABankWithoutTemplateFailsWithoutADatabaseFile) {
    db::Statement del(bank, G("delete from 附加文件 where Guid = 1"));
    del.execute();
    setStrategy("1,t,0,");
    login();
    try {
        BuildExamEnvironment();
        FAIL() << "built without a template";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("template"), std::string::npos) << e.what();
    }
    // The folder is made before the template is fetched, so it is left behind when the template is
    // missing. The database file is only written once there is something to write.
    EXPECT_TRUE(fs::is_directory(work()));
    EXPECT_FALSE(fs::exists(module.ExamineeDbFile()));
}

TEST_F(ExamEnvironmentTest, AMissingWorkRootFails) {
    setStrategy("1,t,0,");
    login();
    // Only the examinee's own folder is made by the build. A missing WorkRoot is an error and must
    // not be created along the way.
    fs::remove_all(settings.WorkRoot);
    EXPECT_THROW(BuildExamEnvironment(), FileError);
    EXPECT_FALSE(fs::exists(settings.WorkRoot));
}

TEST_F(ExamEnvironmentTest, ATicketNumberThatIsNoPlainNameDeletesNothing) {
    setStrategy("1,t,0,");
    login();
    fs::create_directories(settings.WorkRoot / "other");
    shell::WriteFileBytes(settings.WorkRoot / "other" / "keep.txt", "keep");
    // The snapshot covers the whole temp folder and not just WorkRoot, because a ticket of ".."
    // would lead to WorkRoot's parent and "other/.." to WorkRoot itself. Deleting either would
    // take the work of other examinees with it.
    const auto before = Tree(dir.path());
    for (const char* ticket : {"..", ".", "other/..", "", "a\\b"}) {
        module.TicketNo = ticket;
        module.WorkDir = module.WorkDirFor(ticket);
        EXPECT_THROW(DeleteWorkDir(), ExamError) << ticket;
        EXPECT_THROW(BuildExamEnvironment(), ExamError) << ticket;
    }
    // A work folder that is not the ticket's own folder under WorkRoot.
    module.TicketNo = kTicket;
    // The ticket is valid here, but the folder belongs to another one. Both must agree before
    // anything is deleted.
    module.WorkDir = module.WorkDirFor("other");
    EXPECT_THROW(DeleteWorkDir(), ExamError);
    EXPECT_EQ(Tree(dir.path()), before);
}

TEST_F(ExamEnvironmentTest, UnconfirmedStatusIsRefusedBeforeAnythingHappens) {
    setStrategy("1,t,0,");
    login();
    // No folder and an unchanged status column show that the check comes before the first step
    // with an effect.
    for (int status : {0, -3, 2}) {
        module.ExamStatus = status;
        EXPECT_THROW(EnterExamEnvironment(), ExamError) << status;
        EXPECT_FALSE(fs::exists(work())) << status;
        EXPECT_EQ(bankColumn("status"), "") << status;
    }
}

// --- retry and continue ------------------------------------------------------

TEST_F(ExamEnvironmentTest, RetryDeletesEverythingInTheOldFolder) {
    addRow({"A001", "q", "", "", "", "", ""});
    setStrategy("1,t,1,1,A%,1,");
    login();
    EnterExamEnvironment();
    // Stores something other than the initial record, so that the NULL found after the retry
    // proves a reset.
    StoreSectionScore(0, "A001,0,,0,1,-1,");
    // The retry has to work even though this table is open when it starts.
    module.TbKsxxk.open();
    ASSERT_TRUE(module.TbKsxxk.active());

    // The examinee's own work, some of it hard to delete.
    fs::create_directories(work() / "我的" / "deep");
    shell::WriteFileBytes(work() / "我的" / "deep" / "a.txt", "x");
    shell::WriteFileBytes(work() / "notes.txt", "y");
    fs::create_directories(work() / "locked");
    shell::WriteFileBytes(work() / "locked" / "b.txt", "z");
    // On POSIX systems a file can't be removed from a folder without write permission. The
    // deletion must therefore give the permission back first, or b.txt would survive and the retry
    // would fail.
    fs::permissions(work() / "locked", fs::perms::owner_read | fs::perms::owner_exec);

    // Status -1 asks for a retry. The time is changed from 4321 to 5400, so that the row read at
    // the end can be told from the one of the first entry.
    module.ExamStatus = -1;
    module.RemainSeconds = 5400;
    EnterExamEnvironment();

    std::vector<std::string> left;
    for (const auto& [name, content] : Tree(work())) left.push_back(name);
    EXPECT_EQ(left, std::vector<std::string>{"考生题库.dat"});
    EXPECT_EQ(examineeRows(), 1);  // a fresh examinee database
    EXPECT_EQ(drawn(), std::vector<std::string>{"A001"});
    EXPECT_EQ(bankPlain("xz1_fs"), "NULL");  // records start over
    EXPECT_EQ(bankPlain("status"), "1");
    db::Query row(module.ksconn, G("select * from 考生信息"));
    row.open();
    EXPECT_EQ(row.fieldInt("zsj"), 5400);
}

TEST_F(ExamEnvironmentTest, ContinueAppendsOneRowAndKeepsQuestionsFilesAndRecords) {
    for (int i = 1; i <= 9; ++i) addRow({"A00" + std::to_string(i), "q", "", "", "", "", ""});
    // Three out of nine can be drawn in 9 * 8 * 7 = 504 ordered ways, so a second draw during the
    // continued exam would almost surely show up as a different list.
    setStrategy("1,t,1,1,A%,3,");
    login();
    EnterExamEnvironment();
    const std::vector<std::string> questions = drawn();
    StoreSectionScore(3, "D001,1,x,10,,-1,");
    shell::WriteFileBytes(work() / "mine.txt", "work");
    // A status of 7 in the bank makes the 1 below a value that the continued entry must have
    // written.
    StoreExamStatus(7);

    module.CloseExamineeDb();  // a new run of the program
    module.ExamStatus = -2;
    module.RemainSeconds = 1200;
    EnterExamEnvironment();

    EXPECT_EQ(module.ExamStatus, 1);
    EXPECT_EQ(bankPlain("status"), "1");
    EXPECT_EQ(drawn(), questions);
    EXPECT_EQ(bankPlain("win_fs"), "D001,1,x,10,,-1,");
    EXPECT_EQ(shell::ReadFileBytes(work() / "mine.txt"), "work");
    db::Query rows(module.ksconn, G("select * from 考生信息"));
    rows.open();
    ASSERT_EQ(rows.recordCount(), 2);
    // The first row is the one of the first entry. The appended row comes second and carries the
    // new time, 1200 instead of 4321.
    rows.moveBy(1);
    EXPECT_EQ(rows.fieldInt("zsj"), 1200);
    EXPECT_EQ(rows.fieldText("zkh"), kTicket);
}

TEST_F(ExamEnvironmentTest, ContinueWithoutAnExamineeDatabaseFails) {
    // No entry has been made, so there is no database to continue. The entry must fail and not
    // create an empty one, and the bank's status stays as it was.
    login(-2);
    EXPECT_THROW(EnterExamEnvironment(), DatabaseError);
    EXPECT_FALSE(fs::exists(module.ExamineeDbFile()));
    EXPECT_EQ(bankColumn("status"), "");
}

// --- Windows environment -----------------------------------------------------

TEST_F(ExamEnvironmentTest, EnvironmentLinesMakeFoldersAndFilesOfTheFirstDQuestion) {
    // Kind 1 makes a folder and kind 2 a file, with a backslash as path separator. A folder that
    // is already there is accepted, as the repeated first line shows. Kinds 0 and 7 do nothing,
    // and their path isn't even checked: the one of kind 7 leads out of the work folder and raises
    // no error.
    addRow({"D001", "win",
            "1,考试,,\r\n1,KAOSHI,,\n1,考试\\Sub,,\r\n2,考试\\SUB\\a.txt,x,\r\n"
            "2,top.TXT,,\r\n1,考试,,\r\n0,ignored,,\r\n7,..\\..\\kind7,,",
            "", "", "", ""});
    // This question is drawn too, but only the first D question supplies an environment, so no
    // folder "second" may appear.
    addRow({"D002", "win", "1,second,,", "", "", "", ""});
    setStrategy("1,t,1,1,D%,2,");
    login();
    BuildExamEnvironment();
    // The old content is longer than the three new bytes, so a write that didn't truncate would
    // leave a tail. The line says top.TXT, yet the file keeps its present name top.txt.
    shell::WriteFileBytes(work() / "top.txt", "longer old content");
    MakeWindowsEnvironment(module.WorkDir);

    const std::map<std::string, std::string> expected = {
        {"考生题库.dat", shell::ReadFileBytes(work() / "考生题库.dat")},
        {"考试", "<dir>"},
        {"KAOSHI", "<dir>"},
        {"考试/Sub", "<dir>"},
        {"考试/Sub/a.txt", "abc"},  // found case-insensitively, 3 bytes
        {"top.txt", "abc"},         // the existing file, replaced
    };
    EXPECT_EQ(Tree(work()), expected);
}

TEST_F(ExamEnvironmentTest, NoDQuestionMeansNoEnvironment) {
    addRow({"A001", "q", "1,never,,", "", "", "", ""});
    setStrategy("1,t,1,1,A%,1,");
    login();
    BuildExamEnvironment();
    MakeWindowsEnvironment(module.WorkDir);
    // The one entry is the examinee database. The A question has a valid environment text, which
    // is not used because of its number.
    EXPECT_EQ(Tree(work()).size(), 1u);
}

TEST_F(ExamEnvironmentTest, AMalformedEnvironmentLineFailsBeforeAnyLineIsApplied) {
    addRow({"D001", "win", "", "", "", "", ""});
    setStrategy("1,t,1,1,D%,1,");
    login();
    // In order: an empty line in the middle, a line with too few commas and a kind that is no
    // number. They all start with a valid line for "first", which must not be carried out.
    for (const char* bad :
         {"1,first,,\r\n\r\n2,b.txt,,", "1,first,,\r\n1,two", "1,first,,\r\nx,a,,"}) {
        db::Statement s(bank, G("update 试题 set st_hj = :hj where st_no = 'D001'"));
        s.setParam("hj", db::Value::text(bad));
        s.execute();
        // The environment is read from the examinee's copy of the question, so the changed text
        // only counts after a new build.
        BuildExamEnvironment();
        EXPECT_THROW(MakeWindowsEnvironment(module.WorkDir), ConversionError) << bad;
        EXPECT_FALSE(fs::exists(work() / "first")) << bad;
    }
}

TEST_F(ExamEnvironmentTest, EnvironmentPathsOutsideTheWorkFolderAreRefusedAndWriteNothing) {
    setStrategy("1,t,0,");
    login();
    BuildExamEnvironment();
    const auto before = Tree(dir.path());
    // Absolute paths point into the temp folder, so that the check below sees
    // them if they were written.
    const std::string abs = dir.path().string();
    const std::vector<std::string> lines = {
        "1,..\\escaped,,",
        "2,..\\escaped.txt,,",
        "2,a\\..\\..\\escaped.txt,,",
        "1," + abs + "/escaped,,",
        "2," + abs + "/escaped.txt,,",
        "2,\\escaped.txt,,",
        "2,C:\\escaped.txt,,",
        "2,..\\AB123456789\\inside.txt,,",  // climbs out, even though it comes back in
    };
    for (const std::string& line : lines) {
        // The lines are well formed and pass the parser. The FileError therefore comes from the
        // path check and not from the format.
        EXPECT_THROW(ApplyEnvironmentLine(module.WorkDir, ParseEnvironmentLine(line)), FileError)
            << line;
    }
    EXPECT_EQ(Tree(dir.path()), before);
}

TEST_F(ExamEnvironmentTest, AFolderThatCannotBeMadeIsReported) {
    setStrategy("1,t,0,");
    login();
    BuildExamEnvironment();
    // Just the last folder of a path is made. "no" doesn't exist, so the line fails and leaves no
    // half-made path behind.
    EXPECT_THROW(ApplyEnvironmentLine(module.WorkDir, ParseEnvironmentLine("1,no\\such,,")),
                 FileError);
    shell::WriteFileBytes(work() / "plain", "f");
    // A file of that name is in the way, which is not the same as a folder that already exists.
    EXPECT_THROW(ApplyEnvironmentLine(module.WorkDir, ParseEnvironmentLine("1,plain,,")),
                 FileError);
    EXPECT_THROW(ApplyEnvironmentLine(module.WorkDir, ParseEnvironmentLine("2,no\\such.txt,,")),
                 FileError);
    EXPECT_FALSE(fs::exists(work() / "no"));
}

// --- work files ----------------------------------------------------------------

TEST_F(ExamEnvironmentTest, WorkFileLinesMakeFoldersAndCopyAttachedFiles) {
    // The length is given because the text contains a zero byte, at which the constructor would
    // otherwise stop after "DOC". It counts 3 letters, 3 single bytes and 7 for " binary", 13 in
    // all.
    const std::string doc("DOC\0\x01\xff binary", 13);
    const int guid = addFile(doc);
    const std::string g = std::to_string(guid);
    // "md" makes the folder in the third field, and "file" copies the attachment with the Guid in
    // the second field to the name in the fifth. "docs\copy.doc" lands in Docs, as existing
    // folders are found in any case. Empty lines, the unknown Guid 999 and other commands,
    // including "MD" in capitals, are passed over without an error.
    addRow({"E001", "word",
            "md,,Docs,\r\nfile," + g + ",,,wordst.doc,\r\nfile," + g + ",,,docs\\copy.doc,\r\n" +
                "copy," + g + ",CopyDir,x,copied.doc,\r\n\r\nfile,999,,,missing.doc,\r\n" +
                "MD,,Upper,\r\nzip," + g + ",Zip,,zip.doc,\r\n",
            "", "", "", ""});
    // Only the first question of a letter is used, so this folder must not appear.
    addRow({"E002", "word", "md,,SecondQuestion,", "", "", "", ""});
    addRow({"F001", "excel", "file," + g + ",,,Excelst.xls,", "", "", "", ""});
    setStrategy("1,t,2,1,E%,2,2,F%,1,");
    login();
    BuildExamEnvironment();
    shell::WriteFileBytes(work() / "wordst.doc", "an older, longer document");
    PrepareWorkFiles('E');
    PrepareWorkFiles('F');
    PrepareWorkFiles('G');  // no G question: nothing

    const std::map<std::string, std::string> expected = {
        {"考生题库.dat", shell::ReadFileBytes(work() / "考生题库.dat")},
        {"Docs", "<dir>"},
        {"Docs/copy.doc", doc},
        {"wordst.doc", doc},
        {"Excelst.xls", doc},
    };
    EXPECT_EQ(Tree(work()), expected);
    EXPECT_FALSE(module.FilterQuery.active());
}

TEST_F(ExamEnvironmentTest, AMalformedWorkFileLineFailsBeforeAnyLineIsApplied) {
    const std::string g = std::to_string(addFile("bytes"));
    // The second line lacks its last comma, and in the F question below it has six fields. Both
    // texts begin with a valid "md" line, and the single entry left in the folder shows that it
    // was not applied.
    addRow({"E001", "word", "md,,First,\r\nfile," + g + ",,,wordst.doc", "", "", "", ""});
    addRow({"F001", "excel", "md,,First,\r\nmd,,a,b,c,d,", "", "", "", ""});
    setStrategy("1,t,2,1,E%,1,2,F%,1,");
    login();
    BuildExamEnvironment();
    EXPECT_THROW(PrepareWorkFiles('E'), ConversionError);
    EXPECT_THROW(PrepareWorkFiles('F'), ConversionError);
    EXPECT_EQ(Tree(work()).size(), 1u);
    // Work files belong to the E, F and G questions. The D question has its own format and is
    // handled by MakeWindowsEnvironment.
    EXPECT_THROW(PrepareWorkFiles('D'), ExamError);
}

TEST_F(ExamEnvironmentTest, WorkFilePathsOutsideTheWorkFolderAreRefusedAndWriteNothing) {
    const std::string g = std::to_string(addFile("evil"));
    setStrategy("1,t,0,");
    login();
    BuildExamEnvironment();
    const auto before = Tree(dir.path());
    const std::string abs = dir.path().string();
    // The fifth line shows the order of the checks: an unknown Guid is passed over when the path
    // is good, but here the path is refused before the attachment is looked up. "D:evil.doc" has
    // no separator and is still refused for its drive.
    const std::vector<std::string> lines = {
        "file," + g + ",,,..\\evil.doc,",
        "file," + g + ",,,\\evil.doc,",
        "file," + g + ",,," + abs + "/evil.doc,",
        "file," + g + ",,,D:evil.doc,",
        "file,999,,,..\\unknown-guid.doc,",
        "md,,..\\evil,",
        "md,,x\\..\\..\\evil,",
        "md,," + abs + "/evil,",
    };
    for (const std::string& line : lines) {
        EXPECT_THROW(ApplyWorkFileLine(SplitWorkFileLine(line)), FileError) << line;
    }
    EXPECT_EQ(Tree(dir.path()), before);
    // Commands that use no path need none.
    EXPECT_NO_THROW(ApplyWorkFileLine(SplitWorkFileLine("copy,1,..\\x,..\\y,..\\z,")));
}

// --- the whole entry -----------------------------------------------------------

TEST_F(ExamEnvironmentTest, EnteringBuildsTheWholeWorkFolder) {
    const std::string g = std::to_string(addFile("office"));
    addRow({"D001", "win", "1,WinTask,,\r\n2,WinTask\\f.txt,,", "", "", "", ""});
    addRow({"E001", "word", "file," + g + ",,,wordst.doc,", "", "", "", ""});
    addRow({"F001", "excel", "file," + g + ",,,Excelst.xls,", "", "", "", ""});
    addRow({"G001", "ppt", "md,,Pics,\r\nfile," + g + ",,,powerpointst.ppt,", "", "", "", ""});
    // Two strategy lines with two items each give the order D, E, F, G in the examinee database.
    // The three office steps copy the same attachment under different names, so equal bytes are
    // expected in each file.
    setStrategy("1,a,2,1,D%,1,2,E%,1,\r\n2,b,2,1,F%,1,2,G%,1,");
    login();
    EnterExamEnvironment();

    EXPECT_EQ(drawn(), (std::vector<std::string>{"D001", "E001", "F001", "G001"}));
    EXPECT_EQ(shell::ReadFileBytes(work() / "WinTask" / "f.txt"), "abc");
    EXPECT_EQ(shell::ReadFileBytes(work() / "wordst.doc"), "office");
    EXPECT_EQ(shell::ReadFileBytes(work() / "Excelst.xls"), "office");
    EXPECT_EQ(shell::ReadFileBytes(work() / "powerpointst.ppt"), "office");
    EXPECT_TRUE(fs::is_directory(work() / "Pics"));
    EXPECT_EQ(bankPlain("status"), "1");
}

}  // namespace
