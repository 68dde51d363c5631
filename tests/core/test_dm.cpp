/*
 * Runs the data module against real database files: a bank built by the fixture and an examinee
 * database copied out of that bank. The usual path is to open the bank, set the work folder from a
 * ticket number, write the template into that folder, open it as the examinee's database and then
 * move the examinee table over to it. Other tests check what stays behind after a failed open, a
 * missing column or a close. Every test has its own module, which dm points to for as long as the
 * test object lives.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/dm.h"
#include "core/keys.h"
#include "core_fixture.h"

namespace {

class DmTest : public ::testing::Test, public BankFixture {
protected:
    // BankFixture is a base class, so settings is complete before module is built from it.
    DmTest() : module(settings) { dm = &module; }
    // This body runs before the members are destroyed, so dm is cleared while module still exists.
    ~DmTest() override { dm = nullptr; }

    // What the start button does before drawing: the template becomes the
    // examinee's database in the work folder.
    void copyTemplate() {
        // The bank must be open and WorkDir set before this helper is called, since the target
        // path is built from WorkDir. A folder that already exists is accepted.
        std::filesystem::create_directories(module.WorkDirPath());
        module.TbMainFile.open();
        // A failed ASSERT returns from this helper only; the calling test carries on with its next
        // line.
        ASSERT_TRUE(module.TbMainFile.locate("Guid", "1"));
        module.TbMainFile.saveBlobToFile("Filestream", module.ExamineeDbFile());
        module.TbMainFile.close();
    }

    // Destroyed before the members of BankFixture, so the module gives up its connections before
    // the fixture is torn down.
    Tdm module;
};

// Construction opens nothing: both connections are null and the timer is stopped, with its
// interval already set.
TEST_F(DmTest, StartsClosedAndEmpty) {
    EXPECT_EQ(dm, &module);
    EXPECT_FALSE(module.sysconn);
    EXPECT_FALSE(module.ksconn);
    EXPECT_FALSE(module.TbKsxxk.active());
    EXPECT_FALSE(module.Timer1.isActive());
    EXPECT_EQ(module.Timer1.interval(), 1000);
    EXPECT_TRUE(module.TicketNo.empty() && module.ExamineeName.empty() && module.WorkDir.empty());
    EXPECT_TRUE(module.ExamType.empty() && module.ScoreDisplay.empty());
    EXPECT_TRUE(module.RetryPassword.empty() && module.ContinuePassword.empty());
    EXPECT_EQ(module.RemainSeconds, 0);
    EXPECT_EQ(module.ExamStatus, 0);
}

TEST_F(DmTest, LocatesTicketCaseInsensitivelyThenMovesToTheExamineeDatabase) {
    addExaminee("AB123456789", "张三", 4321);
    addExaminee("CD123456789", "李四", 5400);
    module.OpenSystemBank();
    ASSERT_TRUE(module.sysconn);
    module.TbKsxxk.open();
    // The wanted row is the second one and is typed in lower case, so a search that stopped at the
    // first row or compared case would fail.
    ASSERT_TRUE(module.TbKsxxk.locate("zkh", "cd123456789"));
    module.TicketNo = module.TbKsxxk.fieldText("zkh");
    EXPECT_EQ(module.TicketNo, "CD123456789");  // the stored form, not the typed one
    EXPECT_EQ(module.TbKsxxk.fieldText("xm"), G("李四"));
    EXPECT_FALSE(module.TbKsxxk.locate("zkh", "XX123456789"));

    module.WorkDir = module.WorkDirFor(module.TicketNo);
    EXPECT_EQ(module.WorkDirPath(), settings.WorkRoot / "CD123456789");
    copyTemplate();
    module.OpenExamineeDb();
    // The same table object leaves the bank and comes back open on the examinee's database, so
    // code that holds TbKsxxk needs no second object.
    module.AttachKsxxkToExamineeDb();
    EXPECT_EQ(module.TbKsxxk.connection(), module.ksconn);
    EXPECT_TRUE(module.TbKsxxk.active());
    EXPECT_EQ(module.TbKsxxk.recordCount(), 0);  // the examinee database's own 考生信息

    module.TbKsxxk.appendRecord(
        {db::Value::text(module.TicketNo), db::Value::text(G("李四")), db::Value::integer(5400)});
    // The bank holds two examinees and the copy held none, so counts of 1 here and 2 in the bank
    // show that the append reached only the examinee's database.
    db::Query inExaminee(module.ksconn, G("select count(*) as n from 考生信息"));
    inExaminee.open();
    EXPECT_EQ(inExaminee.fieldInt("n"), 1);
    db::Query inBank(module.sysconn, G("select count(*) as n from 考生信息"));
    inBank.open();
    EXPECT_EQ(inBank.fieldInt("n"), 2);  // the bank is untouched
}

TEST_F(DmTest, ComponentsRunTheirStatementsOnTheirConnections) {
    addExaminee("AB123456789", "张三", 5400);
    addQuestion("A001", "题一");
    addQuestion("A002", "题二");
    module.OpenSystemBank();

    module.TimeUpdateQuery.setParam("vTime", db::Value::integer(3000));
    module.TimeUpdateQuery.setParam("vZkh", db::Value::text("AB123456789"));
    // The row starts at 5400 and becomes 3000. The result is the number of rows changed, so 1
    // means that just the named ticket was hit.
    EXPECT_EQ(module.TimeUpdateQuery.execute(), 1);
    module.ScoreQuery.setParam("v_zkh", db::Value::text("AB123456789"));
    module.ScoreQuery.open();
    EXPECT_EQ(module.ScoreQuery.fieldInt("zsj"), 3000);

    module.tkscQuery.setParam("v_stno", db::Value::text("A%"));
    module.tkscQuery.open();
    EXPECT_EQ(module.tkscQuery.recordCount(), 2);

    module.WorkDir = module.WorkDirFor("AB123456789");
    copyTemplate();
    module.OpenExamineeDb();
    module.TbKsStk.open();
    // append starts a new record, setField fills it and post writes it; the query below sees the
    // row only after post.
    module.TbKsStk.append();
    module.TbKsStk.setField("st_no", db::Value::text("A002"));
    module.TbKsStk.setField("st_lr", db::Value::text(G("题二")));
    module.TbKsStk.post();
    module.FilterQuery.setParam("v_stno", db::Value::text("A%"));
    module.FilterQuery.open();
    // The bank has two questions that match A%, the examinee's database one, so a count of 1 shows
    // which connection FilterQuery uses.
    ASSERT_EQ(module.FilterQuery.recordCount(), 1);
    EXPECT_EQ(module.FilterQuery.fieldText("st_lr"), G("题二"));
}

TEST_F(DmTest, MissingDeclaredColumnFailsTheOpen) {
    // A bank whose 考生信息 lacks ie_fs: connecting works, opening TbKsxxk does not.
    Settings other = settings;
    other.BankPath = dir / "old.mdb";
    {
        // Made with the bank key of the same settings, so that opening it later fails on the
        // column and not on the key. The block drops this connection before the module opens the
        // file.
        auto conn = db::Connection::create(other.BankPath, SystemBankKeyOf(other));
        conn->executeScript(
            G("create table 考生信息 (zkh text, xm text, zsj integer, status text, "
              "xz1_fs text, pd_fs text, dz_fs text, win_fs text, word_fs text, "
              "excel_fs text, ppt_fs text, Outlook_fs text, zf text);"));
    }
    Tdm old(other);
    old.OpenSystemBank();
    try {
        old.TbKsxxk.open();
        FAIL() << "opened without ie_fs";
    } catch (const DatabaseError& e) {
        // The message has to name the missing column, which tells an unsuitable bank apart from
        // other failures.
        EXPECT_NE(std::string(e.what()).find("ie_fs"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(old.TbKsxxk.active());
}

TEST_F(DmTest, FailedOpenKeepsTheCurrentConnection) {
    module.OpenSystemBank();
    // A second owner of the connection, kept to compare identity at the end.
    auto before = module.sysconn;

    Settings wrongKey = settings;
    wrongKey.SystemBankPassword = "not the key";
    Tdm second(wrongKey);
    EXPECT_THROW(second.OpenSystemBank(), DatabaseError);
    EXPECT_FALSE(second.sysconn);

    Settings missing = settings;
    missing.BankPath = dir / "none.mdb";
    Tdm third(missing);
    EXPECT_THROW(third.OpenSystemBank(), DatabaseError);
    // Opening must not create the file; otherwise a mistyped path would leave an empty bank
    // behind.
    EXPECT_FALSE(std::filesystem::exists(missing.BankPath));

    EXPECT_EQ(module.sysconn, before);
    module.TbKsxxk.open();  // still usable
}

TEST_F(DmTest, ClosingTheExamineeDatabaseReleasesTheFile) {
    module.OpenSystemBank();
    module.WorkDir = module.WorkDirFor("AB123456789");
    copyTemplate();
    module.OpenExamineeDb();
    module.AttachKsxxkToExamineeDb();
    module.TbKsStk.open();
    // A weak pointer watches the connection without owning it; a shared copy here would itself
    // keep the file open.
    std::weak_ptr<db::Connection> examinee = module.ksconn;

    module.CloseExamineeDb();
    EXPECT_FALSE(module.ksconn);
    EXPECT_TRUE(examinee.expired());  // nothing holds the file open any more
    EXPECT_FALSE(module.TbKsStk.active());
    EXPECT_FALSE(module.TbKsxxk.active());
    // The table is detached, not handed back to the bank, so it has to be attached again before
    // its next use.
    EXPECT_EQ(module.TbKsxxk.connection(), nullptr);
    EXPECT_EQ(module.sysconn.use_count() > 0, true);
    // Attaching needs an open examinee database and throws when there is none.
    EXPECT_THROW(module.AttachKsxxkToExamineeDb(), DatabaseError);
}

TEST_F(DmTest, WorkFolderFollowsTheSetting) {
    Settings s = settings;
    s.WorkRoot = "/srv/exam/";
    Tdm m(s);
    // The slash at the end of WorkRoot is not doubled when the ticket number is added.
    EXPECT_EQ(m.WorkDirFor("AB123456789"), "/srv/exam/AB123456789");
    s.WorkRoot = "/srv/考场";
    Tdm chinese(s);
    // WorkDirFor returns text in the encoding that G produces, while ExamineeDbFile below returns
    // a path equal to the UTF-8 literal.
    EXPECT_EQ(chinese.WorkDirFor("AB123456789"), G("/srv/考场/AB123456789"));
    chinese.WorkDir = chinese.WorkDirFor("AB123456789");
    EXPECT_EQ(chinese.ExamineeDbFile(),
              std::filesystem::path("/srv/考场/AB123456789/考生题库.dat"));
    EXPECT_EQ(m.FieldKey(), "KovaRed");
}

}  // namespace
