/*
 * Exercises the shell file functions on real files: attribute numbers, existence checks, folder
 * creation, recursive deletion and byte-exact reading and writing. The tests share no state, since
 * each works inside its own TempDir. They set up their files with WriteFileBytes and CreateFolder,
 * which are themselves under test, so a fault there can show up in unrelated tests. Failures must
 * arrive as FileError, and where the text is checked it has to contain the path.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/errors.h"
#include "platform/shell/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Returns void because ASSERT_EQ needs that. A failed assertion leaves this helper but not the
// calling test, which runs on with the old permissions.
void Chmod(const fs::path& p, mode_t mode) { ASSERT_EQ(::chmod(p.c_str(), mode), 0) << p; }

// Takes a plain function pointer, so a capturing lambda cannot be passed. An exception other than
// FileError escapes and fails the test. If nothing is thrown, the returned text contains no path,
// so a search for one fails and prints it.
std::string MessageOf(void (*f)(const fs::path&), const fs::path& p) {
    try {
        f(p);
    } catch (const FileError& e) {
        return e.what();
    }
    return "(no error)";
}

// The expected numbers are sums: 32 for a file or 16 for a folder, plus 1 if the owner may not
// write, plus 2 if the name starts with a dot. So ".hidden-ro" gives 32 + 1 + 2 = 35 and
// ".hidden-dir" gives 16 + 2 = 18.
TEST(Files, WindowsAttributes) {
    TempDir t;
    shell::WriteFileBytes(t / "plain.txt", "x");
    shell::WriteFileBytes(t / "ro.txt", "x");
    Chmod(t / "ro.txt", 0444);
    shell::WriteFileBytes(t / ".hidden", "x");
    shell::WriteFileBytes(t / ".hidden-ro", "x");
    Chmod(t / ".hidden-ro", 0400);
    shell::WriteFileBytes(t / "group-ro.txt", "x");
    Chmod(t / "group-ro.txt", 0644);  // only the owner's bit counts
    shell::CreateFolder(t / "dir");
    shell::CreateFolder(t / "ro-dir");
    Chmod(t / "ro-dir", 0555);
    shell::CreateFolder(t / ".hidden-dir");
    fs::create_symlink(t / "plain.txt", t / "link");
    const struct {
        const char* name;
        std::optional<int> want;
    } cases[] = {
        {"plain.txt", 32},
        {"ro.txt", 33},
        {".hidden", 34},
        {".hidden-ro", 35},
        {"group-ro.txt", 32},
        {"dir", 16},
        {"dir/", 16},
        {"ro-dir", 17},
        {".hidden-dir", 18},
        {"link", 32},
        {"missing", std::nullopt},
        {"plain.txt/below", std::nullopt},
    };
    // The last two names fail for different reasons, one because the entry does not exist and one
    // because plain.txt is not a folder. Both must give nullopt rather than throw. "dir/" checks
    // that a trailing slash does not change the answer.
    for (const auto& c : cases) {
        EXPECT_EQ(shell::WindowsAttributes(t / c.name), c.want) << c.name;
    }
    Chmod(t / "ro-dir", 0755);
}

// Links are judged by their target: "dlink" counts as a folder, while "dangling" points at nothing
// and is neither file nor folder. A path below a file, "f/x", must answer false and not throw.
TEST(Files, ExistenceOfFilesAndFolders) {
    TempDir t;
    shell::WriteFileBytes(t / "f", "");
    shell::CreateFolder(t / "d");
    fs::create_directory_symlink(t / "d", t / "dlink");
    fs::create_symlink(t / "gone", t / "dangling");
    const struct {
        const char* name;
        bool file, folder;
    } cases[] = {
        {"f", true, false},         {"d", false, true},        {"dlink", false, true},
        {"dangling", false, false}, {"missing", false, false}, {"f/x", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shell::FileExists(t / c.name), c.file) << c.name;
        EXPECT_EQ(shell::FolderExists(t / c.name), c.folder) << c.name;
    }
}

TEST(Files, CreateFolders) {
    TempDir t;
    shell::CreateFolder(t / "a");
    shell::CreateFolder(t / "a");  // already there: nothing to do
    EXPECT_TRUE(shell::FolderExists(t / "a"));
    // CreateFolder makes one level, so a missing parent is an error and "no" must not be left
    // behind.
    std::string msg = MessageOf(shell::CreateFolder, t / "no" / "such");
    EXPECT_NE(msg.find((t / "no" / "such").string()), std::string::npos) << msg;
    EXPECT_FALSE(shell::FolderExists(t / "no"));
    shell::WriteFileBytes(t / "file", "x");
    // An existing folder is accepted, but a file that already has the name is not.
    EXPECT_THROW(shell::CreateFolder(t / "file"), FileError);
    shell::CreateFolders(t / "x" / "y" / "z");
    EXPECT_TRUE(shell::FolderExists(t / "x" / "y" / "z"));
    EXPECT_THROW(shell::CreateFolders(t / "file" / "y"), FileError);
}

// The read-only folders matter only for an ordinary user (root ignores
// permission bits): run this program as one to exercise them.
TEST(Files, DeleteTreeRemovesEverythingButFollowsNoLink) {
    TempDir t;
    const fs::path work = t / "work";
    shell::CreateFolders(work / "sub" / "deeper");
    shell::WriteFileBytes(work / "a.txt", "a");
    shell::WriteFileBytes(work / "sub" / "ro.txt", "b");
    Chmod(work / "sub" / "ro.txt", 0444);
    shell::WriteFileBytes(work / "sub" / "deeper" / "c.txt", "c");
    // Permissions are tightened after the contents are written, because an ordinary user cannot
    // add entries to a folder without write permission. For the same reason DeleteTree has to make
    // such folders writable before it can empty them.
    Chmod(work / "sub" / "deeper", 0555);  // a folder marked read-only
    Chmod(work / "sub", 0500);
    shell::CreateFolder(t / "outside");
    shell::WriteFileBytes(t / "outside" / "keep.txt", "keep");
    fs::create_directory_symlink(t / "outside", work / "link");

    shell::DeleteTree(work);
    // symlink_status looks at the entry itself. The next check shows that the link was removed
    // without emptying the folder it points to.
    EXPECT_FALSE(fs::exists(fs::symlink_status(work)));
    EXPECT_EQ(shell::ReadFileBytes(t / "outside" / "keep.txt"), "keep");
    shell::DeleteTree(work);  // gone already: nothing to do
}

TEST(Files, ReadAndWriteBytes) {
    TempDir t;
    // The explicit length 7 keeps the embedded zero byte; without it the string would end after
    // "a". The final "\r\n" would reveal any line-end translation.
    const std::string bytes("a\0\xFF\xD6\xD0\r\n", 7);
    shell::WriteFileBytes(t / "f.bin", bytes);
    EXPECT_EQ(shell::ReadFileBytes(t / "f.bin"), bytes);
    shell::WriteFileBytes(t / "f.bin", "ab");  // replaces, shorter
    EXPECT_EQ(shell::ReadFileBytes(t / "f.bin"), "ab");
    shell::WriteFileBytes(t / "empty", "");
    EXPECT_EQ(shell::ReadFileBytes(t / "empty"), "");
    // The single 'y' makes the content uneven, so blocks read back in the wrong order would not
    // compare equal.
    std::string big(200000, 'x');
    big[123456] = 'y';
    shell::WriteFileBytes(t / "big", big);
    EXPECT_EQ(shell::ReadFileBytes(t / "big"), big);
}

TEST(Files, ReadAndWriteFailuresNameThePath) {
    TempDir t;
    shell::CreateFolder(t / "dir");
    // On Linux a folder can be opened for reading and fails at the read itself, whereas a missing
    // file fails at the open. Both steps must report the path.
    const fs::path cases[] = {t / "missing", t / "dir"};
    for (const fs::path& p : cases) {
        try {
            shell::ReadFileBytes(p);
            ADD_FAILURE() << p;
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(p.string()), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(shell::WriteFileBytes(t / "no" / "f", "x"), FileError);
    EXPECT_THROW(shell::WriteFileBytes(t / "dir", "x"), FileError);
    EXPECT_TRUE(shell::FolderExists(t / "dir"));
}

}  // namespace
