#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <cstdlib>
#include <string>

#include "platform/errors.h"
#include "platform/shell/files.h"
#include "platform/shell/open_folder.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Puts a stand-in xdg-open first on PATH that writes its arguments, one a line,
// and then its working folder to a file; restores PATH afterwards.
class OpenFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* p = std::getenv("PATH");
        oldPath = p ? p : "";
        shell::CreateFolder(tmp / "bin");
        shell::WriteFileBytes(
            tmp / "bin" / "xdg-open",
            "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" \"$(pwd)\" > '" + (tmp / "args.part").string() +
                "'\nmv '" + (tmp / "args.part").string() + "' '" + (tmp / "args").string() + "'\n");
        fs::permissions(tmp / "bin" / "xdg-open", fs::perms::owner_all);
        setenv("PATH", ((tmp / "bin").string() + ":" + oldPath).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", oldPath.c_str(), 1); }

    // The stand-in runs detached; wait until it has written its file.
    std::string waitForArgs() {
        QElapsedTimer clock;
        clock.start();
        while (!shell::FileExists(tmp / "args") && clock.elapsed() < 20000) QThread::msleep(10);
        return shell::FileExists(tmp / "args") ? shell::ReadFileBytes(tmp / "args") : "(not run)";
    }

    TempDir tmp;
    std::string oldPath;
};

TEST_F(OpenFolderTest, PassesTheFolderAsOneArgumentWithoutAShell) {
    const fs::path folder = tmp / "a b; touch injected $(touch injected2) 'q\"";
    shell::CreateFolder(folder);
    shell::OpenFolder(folder);
    // One argument, and the file manager starts in the folder itself.
    EXPECT_EQ(waitForArgs(), "1\n" + folder.string() + "\n" + folder.string() + "\n");
    EXPECT_FALSE(fs::exists("injected"));
    EXPECT_FALSE(fs::exists(tmp / "injected2"));
}

TEST_F(OpenFolderTest, Failures) {
    EXPECT_THROW(shell::OpenFolder(tmp / "missing"), FileError);
    shell::CreateFolder(tmp / "empty-bin");
    setenv("PATH", (tmp / "empty-bin").c_str(), 1);
    shell::CreateFolder(tmp / "f");
    try {
        shell::OpenFolder(tmp / "f");
        ADD_FAILURE() << "started without xdg-open on PATH";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("xdg-open"), std::string::npos) << e.what();
    }
}

}  // namespace
