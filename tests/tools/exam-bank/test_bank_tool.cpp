/*
 * Tests the bank tool's commands from start to finish: making a bank, importing, the cipher
 * commands and the demo bank. BankToolTest begins without a bank and looks mostly at refusals,
 * where the exit code, the message and the state of the file on disk all count. DemoBankTest
 * builds the complete demo bank before each test and reads it back through a connection of its own
 * or the sqlcipher shell. The demo's office documents are made by LibreOffice, so those tests need
 * it.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <cstdlib>
#include <set>

#include "core/field_cipher.h"
#include "core/keys.h"
#include "core/statements.h"
#include "exam-bank/content_checks.h"
#include "tool_fixture.h"

namespace {

// SetUp leaves bankFile absent, so each test chooses whether init, demo or nothing creates it.
class BankToolTest : public ::testing::Test, public ToolFixture {
protected:
    std::filesystem::path bankFile = dir / "bank.mdb";
    std::filesystem::path emptyJson = dir / "empty.json";

    // An import file with no content, so that a failed import in these tests is about the bank and
    // not about the data.
    void SetUp() override { WriteFile(emptyJson, "{}"); }

    // Looks at the latest run only. The prefix has to be at position 0, and the single line break
    // shows that nothing else was printed around the message.
    void expectOneLineErrorNaming(const std::filesystem::path& file) {
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(err.rfind("exam-bank: error: ", 0), 0u) << err;
        EXPECT_NE(err.find(file.string()), std::string::npos) << err;
    }
};

TEST_F(BankToolTest, InitMakesABankAndNeverOverwrites) {
    ASSERT_EQ(run({"init", bankFile.string()}), 0) << err;
    auto conn = db::Connection::open(bankFile, SystemBankKeyOf(settings()));
    EXPECT_FALSE(conn->columnsOf(G("试题")).empty());
    // Closes this connection, so that the test's own handle plays no part when the file's bytes
    // are compared.
    conn.reset();

    const std::string before = FileBytes(bankFile);
    EXPECT_EQ(run({"init", bankFile.string()}), 1);
    expectOneLineErrorNaming(bankFile);
    // The demo command makes a bank too, so it has to refuse an existing file just as init does.
    EXPECT_EQ(run({"demo", bankFile.string()}), 1);
    expectOneLineErrorNaming(bankFile);
    EXPECT_EQ(FileBytes(bankFile), before);
}

// Four kinds of unusable bank: absent, not a database, locked with another key, and a database
// without the bank's tables. Each must give exit code 1 and an error naming the file.
TEST_F(BankToolTest, BadBankFilesAreNamedAndLeftAlone) {
    ASSERT_EQ(run({"init", bankFile.string()}), 0) << err;
    const std::string bankBytes = FileBytes(bankFile);

    const auto missing = dir / "missing.mdb";
    EXPECT_EQ(run({"import", missing.string(), emptyJson.string()}), 1);
    expectOneLineErrorNaming(missing);
    // SQLite creates a missing file by default when it opens one, so its absence afterwards is
    // checked as well.
    EXPECT_FALSE(std::filesystem::exists(missing));

    const auto textFile = dir / "notes.mdb";
    WriteFile(textFile, "just some text, not a database at all");
    EXPECT_EQ(run({"import", textFile.string(), emptyJson.string()}), 1);
    expectOneLineErrorNaming(textFile);
    EXPECT_EQ(FileBytes(textFile), "just some text, not a database at all");

    EXPECT_EQ(
        run({"--SystemBankPassword", "guessed", "import", bankFile.string(), emptyJson.string()}),
        1);
    expectOneLineErrorNaming(bankFile);
    EXPECT_EQ(err.find("guessed"), std::string::npos) << "a key was printed: " << err;
    EXPECT_EQ(FileBytes(bankFile), bankBytes);

    // A database with the right key that is no bank.
    const auto other = dir / "other.mdb";
    // The right key lets the open succeed, so the refusal has to come from a look at the contents.
    // The returned connection is dropped at once.
    db::Connection::create(other, SystemBankKeyOf(settings()));
    EXPECT_EQ(run({"import", other.string(), emptyJson.string()}), 1);
    expectOneLineErrorNaming(other);
    EXPECT_NE(err.find("not a question bank"), std::string::npos) << err;
}

TEST_F(BankToolTest, KeysComeFromTheEnvironmentToo) {
    ::setenv("EXAM_SystemBankPassword", "from the environment", 1);
    // The result is kept and checked only after the variable is unset, because a failed ASSERT
    // leaves the test and would pass the variable on to later ones.
    const int rc = run({"init", bankFile.string()});
    ::unsetenv("EXAM_SystemBankPassword");
    ASSERT_EQ(rc, 0) << err;
    // The test's own settings still give the usual key, so this failure proves that the bank was
    // made with the one from the environment.
    EXPECT_THROW(db::Connection::open(bankFile, SystemBankKeyOf(settings())), DatabaseError);
    EXPECT_NO_THROW(db::Connection::open(bankFile, "from the environment"));
}

TEST_F(BankToolTest, CipherCommandsRoundTripChineseText) {
    ASSERT_EQ(run({"cipher", "encrypt", "模拟考试"}), 0) << err;
    // Drops the line break that the command prints after the text.
    const std::string cipher = out.substr(0, out.size() - 1);
    // Each byte takes two hexadecimal digits and two more digits are added: 2 + 16 = 18
    // characters.
    EXPECT_EQ(cipher.size(), 2u + 2 * 8);  // four GBK characters, eight bytes
    // The key is written out here instead of being taken from the settings, so a change to the
    // built-in key makes this test fail.
    EXPECT_EQ(DecryptText(cipher, "KovaRed"), G("模拟考试"));
    ASSERT_EQ(run({"cipher", "decrypt", cipher}), 0) << err;
    EXPECT_EQ(out, "模拟考试\n");

    ASSERT_EQ(run({"--FieldCipherKey=Other", "cipher", "encrypt", "客户端"}), 0) << err;
    EXPECT_EQ(out.find("Other"), std::string::npos);
    EXPECT_EQ(DecryptText(out.substr(0, out.size() - 1), "Other"), G("客户端"));

    // G is not a hexadecimal digit, so the text cannot be deciphered.
    EXPECT_EQ(run({"cipher", "decrypt", "4G"}), 1);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // The text is enciphered as GBK bytes, and an emoji has none.
    EXPECT_EQ(run({"cipher", "encrypt", "😀"}), 1);
    EXPECT_NE(err.find("GBK"), std::string::npos) << err;
}

// Covers no command, an unknown one, missing arguments, an unknown cipher action and an option
// without its value. All give exit code 2, apart from the 1 used for failures during the work.
TEST_F(BankToolTest, BadUsageShowsTheUsage) {
    for (std::vector<std::string> args :
         std::vector<std::vector<std::string>>{{},
                                               {"frobnicate"},
                                               {"init"},
                                               {"import", "a.mdb"},
                                               {"cipher", "encrypt"},
                                               {"cipher", "rot13", "x"},
                                               {"demo", "a.mdb", "--demo-dir"}}) {
        SCOPED_TRACE(args.empty() ? "(none)" : args[0]);
        EXPECT_EQ(run(args), 2);
        EXPECT_NE(err.find("usage: exam-bank"), std::string::npos) << err;
    }
    // The path is relative, so a command that made the bank before checking its arguments would
    // leave it in the current folder.
    EXPECT_FALSE(std::filesystem::exists("a.mdb"));
    // Help that was asked for is a success and goes to the output stream, not the error stream.
    EXPECT_EQ(run({"help"}), 0);
    EXPECT_NE(out.find("cipher encrypt TEXT"), std::string::npos);
}

// A demo that fails must leave no bank behind, since a leftover file would make the next demo or
// init refuse. The first case has a question with nothing but its number, the second a demo folder
// that does not exist.
TEST_F(BankToolTest, BrokenDemoFolderLeavesNoBank) {
    const auto broken = dir / "broken";
    WriteFile(broken / "demo.json", R"({"questions": [{"st_no": "Q1"}]})");
    EXPECT_EQ(run({"demo", bankFile.string(), "--demo-dir", broken.string()}), 1);
    EXPECT_NE(err.find("Q1"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(bankFile));

    ::setenv("EXAM_DEMO_DIR", (dir / "nowhere").c_str(), 1);
    const int rc = run({"demo", bankFile.string()});
    ::unsetenv("EXAM_DEMO_DIR");
    EXPECT_EQ(rc, 1);
    EXPECT_NE(err.find("nowhere"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(bankFile));
}

// Adds a finished demo bank and an open connection to the base fixture. The bank is built anew for
// each test, so changes made by one cannot reach another.
class DemoBankTest : public BankToolTest {
protected:
    void SetUp() override {
        // The base version must be called by hand, as this override replaces it.
        BankToolTest::SetUp();
        ASSERT_EQ(run({"demo", bankFile.string()}), 0) << err;
        conn = db::Connection::open(bankFile, SystemBankKeyOf(settings()));
    }

    // Runs the sqlcipher shell on the bank with `script` on its input.
    int shell(const std::string& script, std::string* output) {
        QProcess p;
        p.start("/usr/bin/sqlcipher", {QString::fromStdString(bankFile.string())});
        if (!p.waitForStarted()) return -1;
        p.write(script.c_str());
        // Closing the input gives the shell its end of file; otherwise it would go on waiting for
        // more statements.
        p.closeWriteChannel();
        p.waitForFinished(60000);
        *output = (p.readAllStandardOutput() + p.readAllStandardError()).toStdString();
        // A crash gives -1, as does a shell that did not start, so neither can pass for exit code
        // 0.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    std::shared_ptr<db::Connection> conn;
};

TEST_F(DemoBankTest, SqlcipherShellNeedsTheKey) {
    if (!std::filesystem::exists("/usr/bin/sqlcipher")) GTEST_SKIP() << "no sqlcipher shell";
    std::string output;
    shell("select count(*) from 试题;\n", &output);
    // Without the key SQLCipher cannot recognise the file and reports that it is not a database.
    // The question count must not appear either.
    EXPECT_NE(output.find("not a database"), std::string::npos) << output;
    EXPECT_EQ(output.find("55"), std::string::npos) << output;

    // The key has to be given before the first statement that reads the file.
    EXPECT_EQ(shell("PRAGMA key='mosquitofenderlarkyb';\nselect count(*) from 试题;\n"
                    "select count(*) from 考生信息;\nselect count(*) from sysconfig;\n"
                    "select count(*) from 附加文件;\n",
                    &output),
              0);
    // The counts of questions, examinees, configuration rows and attached files. The four files
    // are the examinee database and the three office documents read by the tests below.
    EXPECT_EQ(output, "55\n6\n1\n4\n");
}

TEST_F(DemoBankTest, TemplateAtGuidOneOpensWithTheExamineeKey) {
    db::Table files(G("附加文件"), {});
    files.setConnection(conn);
    files.open();
    // Moves to the row with that Guid; the save below takes its blob from the current row.
    ASSERT_TRUE(files.locate("Guid", "1"));
    const auto copy = dir / "ks.dat";
    files.saveBlobToFile("Filestream", copy);
    // The examinee database has a key of its own, so the bank's key must not open it.
    EXPECT_THROW(db::Connection::open(copy, SystemBankKeyOf(settings())), DatabaseError);
    auto ks = db::Connection::open(copy, ExamineeDbKeyOf(settings()));
    EXPECT_EQ(ks->columnsOf(G("考生试题")).size(), 11u);
    EXPECT_EQ(ks->columnsOf(G("考生信息")).size(), 14u);
}

// The ticket and the time of 5400 are stored plain, while status, total and the configuration
// values are enciphered with the field key. One of the six examinees has status 1, the others 0.
TEST_F(DemoBankTest, ExamineesAndConfigurationAsDocumented) {
    const std::string key = FieldKeyOf(settings());
    db::Query e(conn, G("select * from 考生信息"));
    e.open();
    ASSERT_EQ(e.recordCount(), 6);
    int entered = 0;
    for (e.first(); !e.eof(); e.next()) {
        EXPECT_EQ(e.fieldText("zkh").size(), 11u);
        EXPECT_EQ(e.fieldInt("zsj"), 5400);
        const std::string status = DecryptText(e.fieldText("status"), key);
        EXPECT_TRUE(status == "0" || status == "1") << status;
        entered += status == "1";
        EXPECT_EQ(DecryptText(e.fieldText("zf"), key), "0");
    }
    EXPECT_EQ(entered, 1);

    db::Query c(conn, statements::SelectConfig());
    c.open();
    EXPECT_EQ(DecryptText(c.fieldText(G("类型")), key), G("模拟考试"));
    EXPECT_EQ(DecryptText(c.fieldText(G("显示成绩")), key), G("客户端"));
    EXPECT_EQ(DecryptText(c.fieldText(G("重考密码")), key), "retry2025");
    EXPECT_EQ(DecryptText(c.fieldText(G("续考密码")), key), "resume2025");
}

// Every strategy item draws fewer questions than its pattern matches, so the
// draw is random rather than "take them all"; the sections asked for are there.
TEST_F(DemoBankTest, StrategyDrawsFromALargerPool) {
    db::Query s(conn, statements::SelectStrategy());
    s.open();
    const auto lines = checks::SplitLines(s.fieldText(G("试题策略")));
    std::string letters;
    for (const auto& line : lines) {
        std::vector<std::string> f;
        // Keeps the pieces that end in a comma; text after the last comma is dropped.
        std::size_t start = 0;
        for (std::size_t pos; (pos = line.find(',', start)) != std::string::npos; start = pos + 1)
            f.push_back(line.substr(start, pos - start));
        ASSERT_GE(f.size(), 3u) << line;
        // The third field says how many items follow, three fields each. Item k has its pattern at
        // 4 + 3k and its number of questions at 5 + 3k, so a second item uses f[7] and f[8].
        const int items = std::stoi(f[2]);
        for (int k = 0; k < items; ++k) {
            const std::string pattern = f[4 + 3 * k];
            const int wanted = std::stoi(f[5 + 3 * k]);
            db::Query pool(conn, statements::SelectBankQuestions());
            pool.setParam(statements::kPattern, db::Value::text(pattern));
            pool.open();
            // Strictly more, as an equal count would draw the same questions each time.
            EXPECT_GT(pool.recordCount(), wanted) << pattern;
            EXPECT_GT(wanted, 0) << pattern;
            letters += pattern.substr(0, 1);
        }
    }
    // Seven items in all, one for each section letter, in the order of the strategy.
    EXPECT_EQ(letters, "AXCDEFG");
}

// The task documents the office questions hand out are real Word, Excel and
// PowerPoint files (compound documents, as Office 97 saves them) under the
// names the graders look for, each named by a work-file line.
TEST_F(DemoBankTest, OfficeTasksHandOutDocumentsMadeByTheOffice) {
    db::Table files(G("附加文件"), {});
    files.setConnection(conn);
    files.open();
    const std::pair<const char*, const char*> tasks[] = {
        {"E%", "wordst.doc"}, {"F%", "Excelst.xls"}, {"G%", "powerpointst.ppt"}};
    for (const auto& [pattern, name] : tasks) {
        SCOPED_TRACE(name);
        db::Query q(conn, statements::SelectBankQuestions());
        q.setParam(statements::kPattern, db::Value::text(pattern));
        q.open();
        // Two questions for each section, so a draw of one has a choice.
        ASSERT_EQ(q.recordCount(), 2);
        std::set<std::string> guids;
        for (q.first(); !q.eof(); q.next()) {
            const auto lines = checks::SplitLines(q.fieldText("st_hj"));
            ASSERT_EQ(lines.size(), 1u);
            // A line has the form "file,<guid>,,,<name>,". With a Guid of 7 and wordst.doc it has
            // 20 characters; taking off 5 in front and 14 behind leaves the one character of the
            // Guid.
            const std::string prefix = "file,";
            const std::string suffix = std::string(",,,") + name + ",";
            ASSERT_EQ(lines[0].rfind(prefix, 0), 0u) << lines[0];
            // Ensures that the Guid is not empty and that the unsigned subtractions below cannot
            // wrap around.
            ASSERT_GT(lines[0].size(), prefix.size() + suffix.size()) << lines[0];
            ASSERT_EQ(lines[0].substr(lines[0].size() - suffix.size()), suffix) << lines[0];
            guids.insert(
                lines[0].substr(prefix.size(), lines[0].size() - prefix.size() - suffix.size()));
        }
        // Both questions of a section work on the same document.
        ASSERT_EQ(guids.size(), 1u);
        ASSERT_TRUE(files.locate("Guid", *guids.begin()));
        EXPECT_EQ(files.fieldText("FileName"), name);
        const auto copy = dir / name;
        files.saveBlobToFile("Filestream", copy);
        const std::string bytes = FileBytes(copy);
        // The header of a compound document alone takes 512 bytes, so a real one is longer.
        ASSERT_GT(bytes.size(), 512u);
        EXPECT_EQ(bytes.substr(0, 8), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    }
}

// Without LibreOffice the demo cannot make its documents: a clear error, and
// no bank.
TEST_F(BankToolTest, DemoWithoutTheOfficeSaysSoAndLeavesNoBank) {
    // The program path lies in a folder that was never made, so the result is the same on machines
    // with and without LibreOffice.
    EXPECT_EQ(run({"--OfficeProgram", (dir / "no-office" / "soffice").string(), "demo",
                   bankFile.string()}),
              1);
    EXPECT_NE(err.find("LibreOffice"), std::string::npos) << err;
    EXPECT_NE(err.find((dir / "no-office" / "soffice").string()), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_FALSE(std::filesystem::exists(bankFile));
}

}  // namespace
