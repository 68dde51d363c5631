/*
 * Checks how ResolveWorkPath turns a GBK path with Windows or Unix separators into a path below a
 * work folder. The fixture builds a small tree of real folders and files, because matching without
 * regard to case depends on what exists on disk. Accepted paths are compared with the exact
 * spelling on disk, and refused ones must throw FileError with a reason.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"
#include "platform/shell/files.h"
#include "platform/shell/work_path.h"
#include "platform/text/gbk.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

class WorkPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "Mixed"/"mixed" and "DUP"/"Dup" differ in case alone, so the tests need a case-sensitive
        // file system. Folders come before the files, since WriteFileBytes does not create missing
        // parents.
        for (const char* folder : {"Word/Sub Dir", "考试", "Mixed", "mixed", "DUP", "Dup", "αβ"}) {
            fs::create_directories(work / folder);
        }
        for (const char* file : {"Word/Sub Dir/File.TXT", "考试/文档.doc"}) {
            shell::WriteFileBytes(work / file, "x");
        }
    }
    // Question-bank paths are GBK; the test writes them in UTF-8 for reading.
    fs::path resolve(const std::string& utf8) const {
        return shell::ResolveWorkPath(work.path(), text::Utf8ToGbk(utf8));
    }
    TempDir work;
};

// When no spelling matches exactly, byte order decides: "MIXED" finds "Mixed" because 'M' (0x4D)
// sorts before 'm' (0x6D), and "dup" finds "DUP" because 'U' (0x55) sorts before 'u' (0x75).
TEST_F(WorkPathTest, MatchesExistingComponentsWithoutRegardToCase) {
    const struct {
        const char* given;
        const char* want;  // relative to the work folder
    } cases[] = {
        {"word\\sub dir\\file.txt", "Word/Sub Dir/File.TXT"},
        {"WORD/SUB DIR/FILE.TXT", "Word/Sub Dir/File.TXT"},
        {"Word\\\\Sub Dir\\", "Word/Sub Dir"},         // doubled and trailing separators
        {".\\word\\.\\sub dir", "Word/Sub Dir"},       // "." components
        {"word\\new\\Deep.TXT", "Word/new/Deep.TXT"},  // tail after a missing folder kept
        {"word\\sub dir\\file.txt\\x", "Word/Sub Dir/File.TXT/x"},  // below a file
        {"Word\\..\\WORD\\sub dir", "Word/Sub Dir"},                // ".." that stays inside
        {"mixed", "mixed"},                                         // exact match preferred...
        {"Mixed", "Mixed"},
        {"MIXED", "Mixed"},  // ...else the first in byte order
        {"dup", "DUP"},
        {"考试\\文档.DOC", "考试/文档.doc"},
        {"ΑΒ", "αβ"},  // Greek capitals find small letters
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resolve(c.given), work.path() / c.want) << c.given;
    }
    // An empty path means the work folder itself and is not an error.
    EXPECT_EQ(resolve(""), work.path());
}

TEST_F(WorkPathTest, RefusesPathsThatLeaveTheWorkFolder) {
    // This path ends inside the work folder but passes through its parent, so judging the final
    // location alone would accept it. The rule applies at every step: "Word\..\WORD" goes down, up
    // and down again and is allowed, while a third ".." after "Word\Sub Dir" steps above the
    // start.
    const std::string back = "..\\" + work.path().filename().string() + "\\Word";
    const struct {
        std::string given;
        const char* reason;
    } cases[] = {
        {"\\Word", "absolute"},
        {"/etc/passwd", "absolute"},
        {"\\\\server\\share", "absolute"},
        {"C:\\x", "drive letter"},
        {"c:x", "drive letter"},
        {"Word\\a.txt:stream", "colon"},
        {"..\\x", "climbs out"},
        {"..", "climbs out"},
        {"a\\..\\..\\x", "climbs out"},
        {back, "climbs out"},  // out and back in again
        {"Word\\Sub Dir\\..\\..\\..\\x", "climbs out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        try {
            resolve(c.given);
            ADD_FAILURE() << "not refused";
        } catch (const FileError& e) {
            std::string msg = e.what();
            // The message must quote the path as it was given, backslashes included, and not a
            // normalised form.
            EXPECT_NE(msg.find("\"" + c.given + "\""), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.reason), std::string::npos) << msg;
        }
    }
}

TEST_F(WorkPathTest, RefusesBytesThatAreNotAPathName) {
    // Calls the function directly because resolve() would turn the bad byte into "?" before it got
    // there. The length 3 in the next line keeps the zero byte, at which a C path would end and
    // name just "a".
    EXPECT_THROW(shell::ResolveWorkPath(work.path(), "a\xFF"), FileError);
    EXPECT_THROW(shell::ResolveWorkPath(work.path(), std::string("a\0b", 3)), FileError);
}

}  // namespace
