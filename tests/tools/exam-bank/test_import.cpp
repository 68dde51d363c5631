/*
 * Imports JSON files into a question bank through the command line tool and looks at what the bank
 * then holds. Each test starts with a new bank made by "init" and filled from kSeed; it then reads
 * rows back over a connection of its own, or imports something more. The bad entries are checked
 * for their error text and for a bank file left unchanged byte for byte. One test goes past the
 * JSON reader and hands a plan straight to ImportIntoBank, to reach a refusal that comes from the
 * database engine.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/field_cipher.h"
#include "core/keys.h"
#include "exam-bank/bank_import.h"
#include "exam-bank/import_plan.h"
#include "tool_fixture.h"

namespace {

// A bank seeded with one of everything, so that clashes with existing rows can
// be tried.
const char* kSeed = R"({
  "examinees": [{"zkh": "AB123456789", "xm": "张三", "status": "2", "zf": "88"},
                {"zkh": "CD123456789", "xm": "李四", "zsj": 3600}],
  "files": [{"Guid": 2, "file": "files/task.doc"}],
  "questions": [
    {"st_no": "A001", "st_lr": "CPU是（　）。", "st_item1": "中央处理器", "st_item2": "内存",
     "st_da": "1", "st_da1": "注释"},
    {"st_no": "X001", "st_lr": "硬件有（　）。", "st_item1": "CPU", "st_item2": "Word",
     "st_item3": "硬盘", "st_item4": "Linux", "st_da": "13"},
    {"st_no": "C001", "st_lr": "打字文本。", "st_da": "600"},
    {"st_no": "D001", "st_lr": ["第一行", "第二行"], "st_hj": ["1,SUCAI,,", "2,SUCAI\\A.TXT,,"],
     "st_da1": ["2,JSJ,-1,新建文件夹JSJ,50,,0,", "1,SUCAI\\A.TXT,1,删除A.TXT,50,,0,"]},
    {"st_no": "E001", "st_lr": "Word题", "st_hj": ["md,,SUB,,", "", "file,2,,,wordst.doc,"],
     "st_da1": "1,abc,-1,字体,100,,0,"},
    {"st_no": "F001", "st_lr": "Excel题", "st_hj": "file,2,,,Excelst.xls,",
     "st_da1": "100~A1~=SUM(B1:B3)~公式~100~~0~"}
  ],
  "sysconfig": {"名称": "演示", "类型": "模拟考试", "显示成绩": "客户端",
                "重考密码": "again", "续考密码": "go on", "试题策略": ["1,单选,1,1,A%,1,", "2,多选,1,1,X%,1,"]}
})";

// The tests build on what the seed puts in: two examinees, six questions (A001, X001, C001, D001,
// E001, F001), the attached file with Guid 2 and the configuration row. The clash cases need those
// very keys and the counts below start from 2 and 6, so a change to kSeed has to be carried
// through to them.
class ImportTest : public ::testing::Test, public ToolFixture {
protected:
    void SetUp() override {
        // The length has to be given because the content holds a zero byte after "DOC"; without it
        // the string would end after three bytes instead of ten. The seed refers to this file by
        // the relative path files/task.doc, so it must be there before the import runs.
        WriteFile(dir / "files" / "task.doc", std::string("DOC\0bytes\xff", 10));
        WriteFile(dir / "seed.json", kSeed);
        ASSERT_EQ(run({"init", bankFile.string()}), 0) << err;
        ASSERT_EQ(run({"import", bankFile.string(), (dir / "seed.json").string()}), 0) << err;
        EXPECT_NE(
            out.find("imported 2 examinees, 6 questions, 1 attached files and the configuration"),
            std::string::npos)
            << out;
    }

    // Opens the bank anew on each call, with the key for the bank as a whole; the key for single
    // enciphered fields is a different one, from FieldKeyOf.
    std::shared_ptr<db::Connection> open() {
        return db::Connection::open(bankFile, SystemBankKeyOf(settings()));
    }

    // The table name is pasted into the statement, not bound as a parameter, so pass constants
    // only. The count goes over a new connection and therefore shows what is in the bank, not what
    // another connection still has pending.
    int count(const char* tableUtf8) {
        db::Query q(open(), G(std::string("select count(*) as n from ") + tableUtf8));
        q.open();
        return q.fieldInt("n");
    }

    // ToolFixture is a base class and so is built before this member, which is why `dir` can be
    // used here.
    std::filesystem::path bankFile = dir / "bank.mdb";
};

TEST_F(ImportTest, ProtectedValuesAreStoredEnciphered) {
    auto conn = open();
    const std::string key = FieldKeyOf(settings());
    db::Query e(conn, G("select * from 考生信息 where zkh = 'AB123456789'"));
    e.open();
    ASSERT_EQ(e.recordCount(), 1);
    // A text that differs from "2" could still be garbage, so the next line deciphers it as well.
    // The seed gives this value in plain form; enciphering it is the import's work.
    EXPECT_NE(e.fieldText("status"), "2");
    EXPECT_EQ(DecryptText(e.fieldText("status"), key), "2");
    EXPECT_EQ(DecryptText(e.fieldText("zf"), key), "88");
    // This examinee has no zsj in the seed and gets 5400; the other one gives 3600 and keeps it.
    // The number is stored unenciphered, unlike status and zf.
    EXPECT_EQ(e.fieldInt("zsj"), 5400);  // the default
    EXPECT_TRUE(e.field("xz1_fs").isNull());

    db::Query d(conn, G("select * from 考生信息 where zkh = 'CD123456789'"));
    d.open();
    EXPECT_EQ(d.fieldInt("zsj"), 3600);
    EXPECT_EQ(DecryptText(d.fieldText("status"), key), "0");  // defaults: not entered, no total
    EXPECT_EQ(DecryptText(d.fieldText("zf"), key), "0");

    db::Query c(conn, G("select * from sysconfig"));
    c.open();
    ASSERT_EQ(c.recordCount(), 1);
    EXPECT_EQ(c.fieldText(G("名称")), G("演示"));  // plain
    const std::pair<const char*, const char*> protectedTexts[] = {
        {"类型", "模拟考试"}, {"显示成绩", "客户端"}, {"重考密码", "again"}, {"续考密码", "go on"}};
    for (const auto& [column, plain] : protectedTexts) {
        const std::string stored = c.fieldText(G(column));
        // The stored text is twice as long as the plain bytes plus two: "again" has 5 bytes and
        // takes 2 + 2 * 5 = 12 characters. A column for such a value has to be wide enough for
        // that.
        EXPECT_EQ(stored.size(), 2 + 2 * G(plain).size()) << column;
        EXPECT_EQ(DecryptText(stored, key), G(plain)) << column;
    }
    // The seed gives the strategy as an array of two strings. They are joined with CR LF between
    // them and none after the last, and the result is stored in plain form.
    EXPECT_EQ(c.fieldText(G("试题策略")),
              "1," + G("单选") + ",1,1,A%,1,\r\n2," + G("多选") + ",1,1,X%,1,");
}

TEST_F(ImportTest, QuestionsAndFilesAreStoredAsWritten) {
    auto conn = open();
    db::Query q(conn, G("select * from 试题 where st_no = 'D001'"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldText("st_lr"), G("第一行\r\n第二行"));
    // The seed is a raw string, so its doubled backslash reaches the JSON reader, which makes it
    // one. The ordinary literal here also stands for one, so the two agree.
    EXPECT_EQ(q.fieldText("st_hj"), "1,SUCAI,,\r\n2,SUCAI\\A.TXT,,");
    // Keys left out of the JSON become NULL in the row, not empty strings.
    EXPECT_TRUE(q.field("st_item1").isNull());
    EXPECT_TRUE(q.field("ksda").isNull());
    EXPECT_TRUE(q.field("st_comment").isNull());

    db::Query f(conn, G("select * from 附加文件 where Guid = 2"));
    f.open();
    ASSERT_EQ(f.recordCount(), 1);
    // The seed names no FileName; the last part of files/task.doc is used, without the folder.
    EXPECT_EQ(f.fieldText("FileName"), "task.doc");
    // The zero byte and the 0xFF must come back too, so the content is neither cut short nor
    // converted like text.
    EXPECT_EQ(f.field("Filestream"), db::Value::blob(std::string("DOC\0bytes\xff", 10)));
}

// One import file that must be refused. `json` is the whole file, not just the entry, and `name`
// only labels a failure. Each piece in `expected` has to occur somewhere in the error, in whatever
// order.
struct BadCase {
    const char* name;
    std::string json;
    std::vector<std::string> expected;  // in the error line
};

// Each file starts with a good new examinee, so that "nothing written" also
// covers entries before the bad one.
std::string WithGood(const std::string& rest) {
    // The examinees array is left open after the good entry, so `rest` has to close it: either ",
    // {...}]" to add an examinee, or "], ..." to go on with another key. The brace that ends the
    // whole object is added here.
    return R"({"examinees": [{"zkh": "NEW00000001", "xm": "新人"})" + rest + "}";
}
// The good examinee takes index 0, so errors about `entry` speak of examinees[1].
std::string Examinee(const std::string& entry) { return WithGood(", " + entry + "]"); }
// Here the array is new and `entry` has index 0. It may also hold several objects with commas
// between them; the case of a number given twice does so and expects questions[1].
std::string Question(const std::string& entry) {
    return WithGood(R"(], "questions": [)" + entry + "]");
}
// `hj` and `rules` are pieces of JSON, not plain text: the caller supplies the quotes or the
// brackets, so a memo can be given as one string or as an array of lines. An empty memo is
// therefore written as a pair of quotes. `no` is plain and gets its quotes here.
std::string Operation(const char* no, const std::string& hj, const std::string& rules) {
    return Question(std::string(R"({"st_no": ")") + no + R"(", "st_lr": "任务", "st_hj": )" + hj +
                    R"(, "st_da1": )" + rules + "}");
}
std::string Config(const std::string& fields) {
    return WithGood(R"(], "sysconfig": {)" + fields + "}");
}
// The configuration keys apart from 类型, which the cases put in front with the comma that joins
// them. The comma at the end belongs to the strategy text, inside its quotes.
const std::string kConfigRest =
    R"("显示成绩": "客户端", "重考密码": "a", "续考密码": "b", "试题策略": "1,单选,1,1,A%,1,")";

std::vector<BadCase> BadCases() {
    // Some faults show up a field later than they were made. In "2,A,-1,a,b,10,,0," the comma
    // inside the text moves "b" to where the points belong, so the error is about Points. In
    // "2,b,2,1,X%,1," the third field promises two items and only one follows. The answer "3" is a
    // valid option number, but that question fills only st_item1, so the error is about st_item3.
    return {
        {"unknown top-level key", WithGood(R"(], "extra": 1)"), {"unknown key \"extra\""}},
        {"unknown examinee key",
         Examinee(R"({"zkh": "X1", "xm": "甲", "age": 3})"),
         {"examinees[1] (zkh \"X1\")", "unknown key \"age\""}},
        {"ticket number too long",
         Examinee(R"({"zkh": "123456789012", "xm": "甲"})"),
         {"examinees[1]", "zkh has 12 characters, at most 11 fit"}},
        {"name too long in characters",
         Examinee(R"({"zkh": "X2", "xm": "一二三四五六七八九"})"),
         {"examinees[1] (zkh \"X2\")", "xm has 9 characters, at most 8 fit"}},
        {"ticket number twice in the file",
         Examinee(R"({"zkh": "new00000001", "xm": "甲"})"),
         {"examinees[1] (zkh \"new00000001\")", "twice in this file"}},
        {"ticket number already in the bank",
         Examinee(R"({"zkh": "ab123456789", "xm": "甲"})"),
         {"examinees[1] (zkh \"ab123456789\")", "already in the bank"}},
        {"ticket number that is no folder name",
         Examinee(R"({"zkh": "../x", "xm": "甲"})"),
         {"examinees[1]", "letters and digits"}},
        {"status not a number",
         Examinee(R"({"zkh": "X3", "xm": "甲", "status": "yes"})"),
         {"examinees[1] (zkh \"X3\")", "status must be a whole number"}},
        {"negative time",
         Examinee(R"({"zkh": "X4", "xm": "甲", "zsj": -5})"),
         {"examinees[1] (zkh \"X4\")", "zsj must be a whole number from 0"}},
        {"name GBK cannot hold",
         Examinee(R"({"zkh": "X5", "xm": "甲😀"})"),
         {"examinees[1] (zkh \"X5\")", "GBK cannot store"}},
        {"line break in a width column",
         Examinee(R"({"zkh": "X6", "xm": "甲\n乙"})"),
         {"examinees[1] (zkh \"X6\")", "line breaks"}},
        {"no section letter",
         Question(R"({"st_no": "B001", "st_lr": "题"})"),
         {"questions[0] (st_no \"B001\")", "section letter"}},
        {"question number too long",
         Question(R"({"st_no": "A000001", "st_lr": "题"})"),
         {"questions[0] (st_no \"A000001\")", "st_no has 7 characters, at most 6 fit"}},
        {"question number twice in the file",
         Question(R"({"st_no": "C00a", "st_lr": "打字"}, {"st_no": "C00A", "st_lr": "打字"})"),
         {"questions[1] (st_no \"C00A\")", "twice in this file"}},
        {"question number already in the bank",
         Question(R"({"st_no": "X001", "st_lr": "题", "st_item1": "a", "st_da": "1"})"),
         {"questions[0] (st_no \"X001\")", "already in the bank"}},
        {"lower-case section letter",
         Question(R"({"st_no": "a001", "st_lr": "题"})"),
         {"questions[0] (st_no \"a001\")", "section letter"}},
        {"option too long",
         Question(R"({"st_no": "A009", "st_lr": "题", "st_item1": ")" + std::string(121, 'x') +
                  R"(", "st_da": "1"})"),
         {"questions[0] (st_no \"A009\")", "st_item1 has 121 characters, at most 120 fit"}},
        {"single choice answer out of range",
         Question(R"({"st_no": "A009", "st_lr": "题", "st_item1": "a", "st_da": "5"})"),
         {"questions[0] (st_no \"A009\")", "option numbers 1 to 4"}},
        {"multiple choice answer not ascending",
         Question(
             R"({"st_no": "X009", "st_lr": "题", "st_item1": "a", "st_item3": "c", "st_da": "31"})"),
         {"questions[0] (st_no \"X009\")", "ascending"}},
        {"answer names an empty option",
         Question(R"({"st_no": "A009", "st_lr": "题", "st_item1": "a", "st_da": "3"})"),
         {"questions[0] (st_no \"A009\")", "st_item3 is empty"}},
        {"question text missing",
         Question(R"({"st_no": "C009"})"),
         {"questions[0] (st_no \"C009\")", "st_lr"}},
        {"typing time not a number",
         Question(R"({"st_no": "C009", "st_lr": "打字", "st_da": "abc"})"),
         {"questions[0] (st_no \"C009\")", "typing time"}},
        {"memo line not a string",
         Question(R"({"st_no": "C009", "st_lr": ["a", 3]})"),
         {"questions[0] (st_no \"C009\")", "every line must be a string"}},
        {"rule line short of a field",
         Operation("D009", R"("")", R"("1,X,-1,有X,10,,")"),
         {"questions[0] (st_no \"D009\")", "st_da1 line 1", "seven fields"}},
        {"rule line with a comma in a text field",
         Operation("D009", R"("")", R"(["2,A,-1,a,b,10,,0,"])"),
         {"questions[0] (st_no \"D009\")", "st_da1 line 1", "Points"}},
        {"Excel rule line with the wrong separator",
         Operation("F009", R"("")", R"("100,A1,1,d,10,,0,")"),
         {"questions[0] (st_no \"F009\")", "followed by '~'"}},
        {"environment line short of a comma",
         Operation("D009", R"(["1,SUCAI,,", "1,SUCAI"])", R"("1,A,-1,d,10,,0,")"),
         {"questions[0] (st_no \"D009\")", "st_hj line 2"}},
        {"environment path out of the work folder",
         Operation("D009", R"("1,..\\up,,")", R"("1,A,-1,d,10,,0,")"),
         {"questions[0] (st_no \"D009\")", "relative to the work folder"}},
        {"work-file line with six fields",
         Operation("E009", R"("md,,A,,,,")", R"("1,a,-1,d,10,,0,")"),
         {"questions[0] (st_no \"E009\")", "at most five fields"}},
        {"work-file line naming an unknown Guid",
         Operation("G009", R"("file,9,,,powerpointst.ppt,")", R"("1,1,-1,d,10,,0,")"),
         {"questions[0] (st_no \"G009\")", "Guid 9"}},
        {"attachment missing",
         WithGood(R"(], "files": [{"Guid": 3, "file": "files/none.doc"}])"),
         {"files[0] (Guid 3)", "none.doc", "missing"}},
        {"attachment path absolute",
         WithGood(R"(], "files": [{"Guid": 3, "file": "/etc/passwd"}])"),
         {"files[0] (Guid 3)", "relative"}},
        {"Guid already in the bank",
         WithGood(R"(], "files": [{"Guid": 2, "file": "files/task.doc"}])"),
         {"files[0] (Guid 2)", "already in the bank"}},
        {"Guid of the template",
         WithGood(R"(], "files": [{"Guid": 1, "file": "files/task.doc"}])"),
         {"files[0]", "Guid must be a whole number from 2"}},
        {"second configuration row",
         Config(R"("类型": "正式考试", )" + kConfigRest),
         {"sysconfig", "already has its configuration row"}},
        {"exam type misspelt",
         Config(R"("类型": "模拟考式", )" + kConfigRest),
         {"sysconfig", "类型 is \"模拟考试\" or \"正式考试\""}},
        {"configuration text missing",
         Config(R"("类型": "正式考试", "显示成绩": "否")"),
         {"sysconfig", "missing 重考密码"}},
        {"strategy item over ten",
         Config(
             R"("类型": "正式考试", "显示成绩": "", "重考密码": "a", "续考密码": "b", "试题策略": "1,单选,1,1,A%,11,")"),
         {"sysconfig", "试题策略 line 1, item 1", "at most 10"}},
        {"strategy line missing an item",
         Config(
             R"("类型": "正式考试", "显示成绩": "", "重考密码": "a", "续考密码": "b", "试题策略": ["1,a,1,1,A%,1,", "2,b,2,1,X%,1,"])"),
         {"sysconfig", "试题策略 line 2", "announces 2 items"}},
        {"not JSON", "{\"examinees\": [\n  {\"zkh\": \"X\",,}\n]}", {"not valid JSON at line 2"}},
        {"top level not an object", "[1, 2]", {"top level must be an object"}},
    };
}

TEST_F(ImportTest, EveryBadEntryIsNamedAndNothingIsWritten) {
    // Read once, before the first bad file, and compared after each one, so a change made by an
    // early case would show in all the later ones.
    const std::string before = FileBytes(bankFile);
    const int examinees = count("考生信息");
    for (const auto& c : BadCases()) {
        SCOPED_TRACE(c.name);
        // The file lies in `dir`, next to the "files" folder, so files/task.doc can be found. In
        // the two cases with a bad Guid the attachment is there and the Guid is the only fault.
        const auto json = dir / "bad.json";
        WriteFile(json, c.json);
        EXPECT_EQ(run({"import", bankFile.string(), json.string()}), 1);
        // A single line break means a single error line, even where a file would give cause for
        // several.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        // The line must begin with the program's name and the path of the JSON file; rfind with
        // position 0 accepts a match at the start only.
        EXPECT_EQ(err.rfind("exam-bank: error: " + json.string() + ": ", 0), 0u) << err;
        for (const auto& piece : c.expected) EXPECT_NE(err.find(piece), std::string::npos) << err;
        EXPECT_TRUE(out.empty()) << out;
        // Comparing bytes asks more than comparing rows: a write that was rolled back but left a
        // trace in the file would fail here.
        EXPECT_EQ(FileBytes(bankFile), before);
    }
    EXPECT_EQ(count("考生信息"), examinees);
}

// A row the engine itself refuses half-way still leaves the bank as it was:
// the rows before it are rolled back.
TEST_F(ImportTest, EngineRefusalRollsBackTheWholeImport) {
    // The plan is filled by hand because the checks made on a JSON file would stop an answer like
    // the one below before the database saw it.
    bank::ImportPlan plan;
    plan.source = dir / "made.json";
    // This examinee is valid, so its row can be written and there is something to roll back when
    // the question fails.
    plan.examinees.push_back({"examinees[0]", "EF123456789", G("王五"), 5400, "0", "0"});
    bank::QuestionEntry q;
    q.where = "questions[0]";
    q.stNo = "A777";
    q.values["st_no"] = "A777";
    q.values["st_da"] = "12345";  // wider than st_da: only the engine's check stops it
    plan.questions.push_back(q);
    auto conn = open();
    // The engine's error has to reach the caller as DatabaseError; the import must not swallow it
    // after rolling back.
    EXPECT_THROW(bank::ImportIntoBank(conn, plan, FieldKeyOf(settings())), DatabaseError);
    // The connection that did the import is dropped first, so the counts are read over new ones
    // and show what the bank really kept. With the examinee left in, the first count would be 3.
    conn.reset();
    EXPECT_EQ(count("考生信息"), 2);
    EXPECT_EQ(count("试题"), 6);
}

// The question uses Guid 2, which this file does not bring along: a work-file line may name an
// attachment already in the bank, whereas Guid 9 in the bad cases is in neither place. The file
// has no configuration, which is thus optional. The counts go from 2 to 3 and from 6 to 7, so the
// seeded rows stay.
TEST_F(ImportTest, ASecondGoodFileAddsToTheBank) {
    WriteFile(dir / "more.json", R"({"examinees": [{"zkh": "EF123456789", "xm": "王五"}],
      "questions": [{"st_no": "G001", "st_lr": "PPT题", "st_hj": "file,2,,,powerpointst.ppt,",
                     "st_da1": "1,1,-1,d,10,,0,"}]})");
    ASSERT_EQ(run({"import", bankFile.string(), (dir / "more.json").string()}), 0) << err;
    EXPECT_EQ(count("考生信息"), 3);
    EXPECT_EQ(count("试题"), 7);
}

}  // namespace
