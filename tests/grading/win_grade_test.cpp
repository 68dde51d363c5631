/*
 * Builds a small work folder on disk and checks how rules about its files and folders are graded.
 * A rule's type selects what is read (file exists, folder exists, file text, attributes), the
 * reading becomes a text in Actual, and Result is -1 when that text equals the expected one
 * exactly, otherwise 1. One fixture creates the folder anew for each test and grades single rules.
 * A second fixture derived from it runs whole lists of rule lines, recording progress steps and
 * pauses instead of showing or waiting. Rule texts are GBK, while names on disk are UTF-8.
 */
#include "grading/win_grade.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "grading/grade_info.h"
#include "grading/win_text.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

void Write(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    // Binary mode keeps CR and LF bytes as given. The temporary stream closes at the end of the
    // statement, so the content is complete on disk before a grader reads it.
    std::ofstream(p, std::ios::binary) << bytes;
}

// A work folder beside files that lie outside it:
//   root/outside.txt, root/outside/inner.txt        (must never be seen)
//   root/work/a.txt            "first,line" CR LF "second" CR LF
//   root/work/empty.txt        no bytes
//   root/work/plain.txt        a plain file (attributes 32)
//   root/work/ro.txt           read-only (33)
//   root/work/.hid.txt         hidden by its name (34)
//   root/work/Folder1/Sub/B.txt
//   root/work/中文目录/说明.txt    GBK text with a comma
//   root/work/link.txt, root/work/linkdir: symbolic links to the outside files
//   root/work/inlink.txt       a symbolic link to plain.txt
class WinGradeTest : public testing::Test {
protected:
    WinGradeTest() {
        Write(root_ / "outside.txt", "secret\r\n");
        Write(root_ / "outside" / "inner.txt", "secret\r\n");
        Write(work_ / "a.txt", "first,line\r\nsecond\r\n");
        Write(work_ / "empty.txt", "");
        Write(work_ / "plain.txt", "x");
        Write(work_ / "ro.txt", "x");
        // With no write bit left the file counts as read-only, which adds 1 to the plain value 32.
        // A hidden name adds 2 instead, giving 34.
        fs::permissions(work_ / "ro.txt",
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        Write(work_ / ".hid.txt", "x");
        Write(work_ / "Folder1" / "Sub" / "B.txt", "in sub");
        Write(work_ / "中文目录" / "说明.txt", G("甲,乙\r\n丙"));
        fs::create_symlink(root_ / "outside.txt", work_ / "link.txt");
        fs::create_directory_symlink(root_ / "outside", work_ / "linkdir");
        fs::create_symlink(work_ / "plain.txt", work_ / "inlink.txt");
    }

    TGradeInfo Grade(int type, const std::string& target, const std::string& expected,
                     int oldResult = 0) const {
        // Actual starts as "old", so a rule type that forgot to set it would show up in the
        // comparison.
        TGradeInfo info{type, target, expected, "d", 10, "old", oldResult};
        TWinGrade().GradeRule(info, work_);
        return info;
    }

    // Must stay the first member: root_ and work_ are initialized from it in declaration order.
    TempDir dir_;
    fs::path root_ = dir_.path();
    fs::path work_ = dir_ / "work";
};

// Expected is what the rule asks for and actual what the grader must read. Where the two differ,
// the case describes a failing rule, not a mistake in the table.
struct Case {
    const char* what;
    int type;
    std::string target;    // GBK
    std::string expected;  // GBK
    std::string actual;    // GBK, the value text read
};

TEST_F(WinGradeTest, ValueTextsByRuleType) {
    // For existence rules -1 means found and 1 not found, so a rule expecting "1" passes when the
    // file is missing. For text rules a comma becomes one blank and a line break two: "first,line"
    // CR LF "second" CR LF reads as "first line  second", with the final break trimmed. Unknown
    // types read as "file not found" even though a.txt exists, and that text is compared like any
    // other.
    const std::vector<Case> cases = {
        // 1: a file, not a folder
        {"file exists", 1, "a.txt", "-1", "-1"},
        {"folder is no file", 1, "Folder1", "-1", "1"},
        {"missing file", 1, "nothing.txt", "1", "1"},
        {"file in sub-folder", 1, "Folder1\\Sub\\B.txt", "-1", "-1"},
        {"Chinese names", 1, G("中文目录\\说明.txt"), "-1", "-1"},
        {"the folder itself is no file", 1, "", "1", "1"},
        {"trailing backslash names a folder only", 1, "a.txt\\", "-1", "1"},
        // 2: a folder, not a file
        {"folder exists", 2, "Folder1", "-1", "-1"},
        {"file is no folder", 2, "a.txt", "-1", "1"},
        {"nested folder", 2, "Folder1\\Sub", "-1", "-1"},
        {"missing folder", 2, "Folder2", "1", "1"},
        {"folder with trailing backslash", 2, "Folder1\\", "-1", "-1"},
        {"empty target is the work folder", 2, "", "-1", "-1"},
        // 3: text of the file
        {"two lines, comma", 3, "a.txt", "first line  second", "first line  second"},
        {"GBK text, comma", 3, G("中文目录\\说明.txt"), G("甲 乙  丙"), G("甲 乙  丙")},
        {"missing file reads NULL", 3, "nothing.txt", "NULL", "NULL"},
        {"NULL fails other expectations", 3, "nothing.txt", "", "NULL"},
        {"folder reads NULL", 3, "Folder1", "NULL", "NULL"},
        {"empty file", 3, "empty.txt", "", ""},
        {"exact comparison: case", 3, "a.txt", "FIRST LINE  SECOND", "first line  second"},
        {"exact comparison: blanks", 3, "a.txt", "first line second", "first line  second"},
        // 4: attributes
        {"plain file", 4, "plain.txt", "32", "32"},
        {"read-only file", 4, "ro.txt", "33", "33"},
        {"hidden file", 4, ".hid.txt", "34", "34"},
        {"missing file gives empty", 4, "nothing.txt", "", ""},
        {"folder gives empty", 4, "Folder1", "", ""},
        {"a number written otherwise", 4, "plain.txt", "032", "32"},
        // unknown types
        {"type 0", 0, "a.txt", "-1", "file not found"},
        {"type 5", 5, "a.txt", "", "file not found"},
        {"type -1 matching its text", -1, "a.txt", "file not found", "file not found"},
        // leading backslashes double the joining one, read as one separator
        {"leading backslash", 1, "\\a.txt", "-1", "-1"},
        {"two leading backslashes", 2, "\\\\Folder1\\Sub", "-1", "-1"},
        {"leading backslash, text", 3, "\\Folder1\\Sub\\B.txt", "in sub", "in sub"},
        {"doubled inner backslash", 1, "Folder1\\\\Sub\\B.txt", "-1", "-1"},
        // letter case does not matter in names
        {"upper-case file", 1, "A.TXT", "-1", "-1"},
        {"mixed-case path", 3, "folder1\\SUB\\b.TXT", "in sub", "in sub"},
        {"upper-case folder", 2, "FOLDER1\\sub", "-1", "-1"},
        {"forward slashes too", 1, "folder1/sub/b.txt", "-1", "-1"},
        // nothing outside the work folder is looked at
        {"climbing out", 1, "..\\outside.txt", "-1", "1"},
        {"climbing out, text", 3, "..\\outside.txt", "secret", "NULL"},
        {"climbing out, attributes", 4, "..\\outside.txt", "32", ""},
        {"climbing out through a sub-folder", 1, "Folder1\\..\\..\\outside.txt", "-1", "1"},
        {"the parent folder", 2, "..", "-1", "1"},
        {"out and back in", 1, "..\\work\\a.txt", "-1", "1"},
        {"drive letter", 1, "C:\\outside.txt", "-1", "1"},
        {"absolute POSIX path stays inside", 3, "/" + (root_ / "outside.txt").string(), "secret",
         "NULL"},
        {"symbolic link to a file outside", 3, "link.txt", "secret", "NULL"},
        {"symbolic link to a folder outside", 1, "linkdir\\inner.txt", "-1", "1"},
        {"symbolic link folder itself", 2, "linkdir", "-1", "1"},
        {"symbolic link inside the folder", 1, "inlink.txt", "-1", "1"},
        {"inside and back up is fine", 1, "Folder1\\..\\a.txt", "-1", "-1"},
    };
    // The path cases fix where the border lies. "Folder1\..\a.txt" is accepted because it never
    // climbs above the work folder, but "..\work\a.txt" is refused although it ends inside it.
    // Symbolic links are refused even when they point inside, as inlink.txt does. A refused path
    // reads exactly like a missing one: "1", "NULL" or an empty text, depending on the type.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TGradeInfo info = Grade(c.type, c.target, c.expected);
        EXPECT_EQ(info.Actual, c.actual);
        // The comparison is on text and not on numbers, so an expected "032" fails against the
        // attribute value "32".
        EXPECT_EQ(info.Result, c.expected == c.actual ? -1 : 1);
        // Only Actual and Result change.
        EXPECT_EQ(info.Target, c.target);
        EXPECT_EQ(info.Expected, c.expected);
        EXPECT_EQ(info.Points, 10);
    }
}

TEST_F(WinGradeTest, FailedVerdictIsOneWhateverCameIn) {
    // The old verdict -1 must be overwritten on failure; otherwise a rule that passed earlier
    // would keep its pass when graded again.
    EXPECT_EQ(Grade(1, "nothing.txt", "-1", -1).Result, 1);
    EXPECT_EQ(Grade(1, "nothing.txt", "1", 0).Result, -1);
}

TEST_F(WinGradeTest, ReadFileTextJoinsLinesAndBlanksSeparators) {
    struct TextCase {
        const char* what;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"no final line break", "one,two\r\nthree", "one two  three"},
        {"LF and CR endings each give two blanks", "a\nb\rc\n", "a  b  c"},
        {"blank inner line", "a\r\n\r\nb", "a    b"},
        {"ends trimmed of blanks and controls", " \t\x01x, y\t \r\n\r\n", "x  y"},
        {"only line breaks", "\r\n\n\r", ""},
        {"commas only", ",,,", ""},
        {"inner tabs stay", "a\tb", "a\tb"},
        {"GBK trail bytes untouched", G("表格,数据"), G("表格 数据")},
    };
    TWinGrade grader;
    // Trimming comes after the replacement, so text made up only of commas or line breaks ends up
    // empty. In " \t\x01x, y\t \r\n\r\n" the comma turns into a blank beside the existing one,
    // giving "x  y" with two blanks. A blank inner line counts as two breaks and so leaves four
    // blanks.
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The same file is overwritten each time, and opening it for writing empties it first, so
        // no bytes of an earlier case remain.
        Write(work_ / "t.txt", c.bytes);
        EXPECT_EQ(grader.ReadFileText(work_ / "t.txt"), c.text);
    }
    EXPECT_EQ(grader.ReadFileText(work_ / "missing.txt"), "NULL");
    EXPECT_EQ(grader.ReadFileText(work_ / "Folder1"), "NULL");
}

TEST_F(WinGradeTest, PipeReadsNullWithoutBlocking) {
    // A pipe would block a reader for ever; it is no text file.
    ASSERT_EQ(::mkfifo((work_ / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(TWinGrade().ReadFileText(work_ / "pipe"), "NULL");
    EXPECT_EQ(Grade(3, "pipe", "NULL").Result, -1);
}

TEST_F(WinGradeTest, FileWithoutReadPermissionReadsNull) {
    Write(work_ / "locked.txt", "x");
    fs::permissions(work_ / "locked.txt", fs::perms::none);
    if (::geteuid() == 0) GTEST_SKIP() << "root reads files without permission";
    EXPECT_EQ(TWinGrade().ReadFileText(work_ / "locked.txt"), "NULL");
}

TEST(BlankOutSeparatorsTest, ReplacesCommaCrLfAndKeepsLength) {
    // Bytes are replaced one for one: CR LF gives two blanks, but a lone CR or LF only one.
    // ReadFileText differs here, since it gives two blanks for each kind of line break.
    EXPECT_EQ(BlankOutSeparators("a,b\r\nc\rd\ne,"), "a b  c d e ");
    EXPECT_EQ(BlankOutSeparators(""), "");
    // Both bytes of a GBK character lie above the codes of comma, CR and LF, so replacing single
    // bytes cannot damage Chinese text.
    const std::string gbk = G("中,文");
    EXPECT_EQ(BlankOutSeparators(gbk).size(), gbk.size());
    EXPECT_EQ(BlankOutSeparators("~;\t"), "~;\t");
}

// The whole pass: lines graded in place with "," and the section's progress
// and pause after every line.
class WinGradeRulesTest : public WinGradeTest {
protected:
    struct Recorder : GradingProgress {
        std::vector<std::string> steps;
        void StepProgress(const std::string& text, int step) override {
            // The section text arrives as GBK and is stored as UTF-8, so it can be compared with
            // the literals in this source.
            steps.push_back(text::GbkToUtf8(text) + " " + std::to_string(step));
        }
    };
    GradingPass::Pause RecordPause() {
        // Notes the requested time and returns at once, so the tests do not wait. The callback
        // holds a pointer to the fixture and must not outlive it.
        return [this](std::chrono::milliseconds ms) { pauses.push_back(ms.count()); };
    }
    std::vector<long long> pauses;
};

TEST_F(WinGradeRulesTest, GradesEveryLineInPlace) {
    // Each line holds type, target, expected value, description, points, value read and verdict,
    // and every field ends with a comma. Grading replaces the last two, so an old value
    // disappears, and text after the final comma is dropped. The target keeps its spelling: A.TXT
    // is not rewritten as a.txt. The last rule expects 32 but reads 33, so its verdict is 1.
    RuleList rules = {
        G("1,A.TXT,-1,文件存在,20,,0,"),
        G("2,folder1,-1,文件夹存在,30,旧值,0,"),
        G("3,a.txt,first line  second,内容,25,,0,trailing text"),
        G("4,ro.txt,32,属性,25,,0,"),
    };
    Recorder progress;
    TWinGrade::GradeRules(rules, G(work_.string()), &progress, RecordPause());
    EXPECT_EQ(rules, (RuleList{
                         G("1,A.TXT,-1,文件存在,20,-1,-1,"),
                         G("2,folder1,-1,文件夹存在,30,-1,-1,"),
                         G("3,a.txt,first line  second,内容,25,first line  second,-1,"),
                         G("4,ro.txt,32,属性,25,33,1,"),
                     }));
    const std::string step = "正在对\u3000Windows操作题\u3000评分！ 1";
    // The step is 1 for each line, whatever points the rule carries, and each line is followed by
    // a pause of 100 ms.
    EXPECT_EQ(progress.steps, std::vector<std::string>(4, step));
    EXPECT_EQ(pauses, std::vector<long long>(4, 100));
}

TEST_F(WinGradeRulesTest, PausesWithoutProgressToo) {
    // The second rule asks whether a.txt is a folder. It is not, so the value read is "1", which
    // is what the rule expects, and it passes.
    RuleList rules = {"1,a.txt,-1,,1,,0,", "2,a.txt,1,,1,,0,"};
    TWinGrade::GradeRules(rules, G(work_.string()), nullptr, RecordPause());
    EXPECT_EQ(rules, (RuleList{"1,a.txt,-1,,1,-1,-1,", "2,a.txt,1,,1,1,-1,"}));
    EXPECT_EQ(pauses.size(), 2u);
}

TEST_F(WinGradeRulesTest, WorkFolderInGbkWithChineseName) {
    const fs::path chinese = root_ / "考生" / "目录";
    Write(chinese / "x.txt", "hello");
    RuleList rules = {"3,X.TXT,hello,,5,,0,"};
    // The folder arrives as GBK bytes and has to be converted before the disk is searched, or the
    // Chinese directories would not be found. The target X.TXT still matches x.txt by ignoring
    // letter case.
    TWinGrade::GradeRules(rules, G(chinese.string()), nullptr, RecordPause());
    EXPECT_EQ(rules, RuleList{"3,X.TXT,hello,,5,hello,-1,"});
}

TEST_F(WinGradeRulesTest, UnparsableLineEndsThePassWithTheErrorLater) {
    RuleList rules = {
        "1,a.txt,-1,,10,,0,",
        "1,a,b.txt,-1,,10,,0,",  // a comma in the target shifts the integer fields
        "2,Folder1,-1,,10,,0,",
    };
    const RuleList before = rules;
    // The second line splits into target "a", expected "b.txt" and description "-1", which leaves
    // an empty text where the points should be, and that is no integer. Lines are written back one
    // by one, so the first keeps its grade while the failing line and those after it stay
    // untouched. The single pause shows that the error comes before the second line's pause.
    EXPECT_THROW(TWinGrade::GradeRules(rules, G(work_.string()), nullptr, RecordPause()),
                 ConversionError);
    EXPECT_EQ(rules[0], "1,a.txt,-1,,10,-1,-1,");
    EXPECT_EQ(rules[1], before[1]);
    EXPECT_EQ(rules[2], before[2]);
    EXPECT_EQ(pauses.size(), 1u);
}

TEST_F(WinGradeRulesTest, EmptyListGradesNothing) {
    RuleList rules;
    Recorder progress;
    TWinGrade::GradeRules(rules, G(work_.string()), &progress, RecordPause());
    EXPECT_TRUE(rules.empty());
    EXPECT_TRUE(progress.steps.empty());
    EXPECT_TRUE(pauses.empty());
}

}  // namespace
