#pragma once
// Tests on a real LibreOffice: each test has its own pipe and profile in a
// temp folder, and ends every office process it started, whatever happened.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/office/uno/office_config.h"
#include "platform/office/uno/office_process.h"
#include "support/temp_dir.h"

// The second client (office_test_client) in a process of its own: a command
// line in, one answer line out.
class SecondClient {
public:
    SecondClient(const std::string& pipe, const std::filesystem::path& profile) {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, in[0], 0);
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        posix_spawn_file_actions_addclosefrom_np(&fa, 3);
        std::string program = EXAM_OFFICE_TEST_CLIENT, profileText = profile.string(),
                    pipeText = pipe;
        char* argv[] = {program.data(), pipeText.data(), profileText.data(), nullptr};
        extern char** environ;
        int rc = posix_spawn(&pid_, program.c_str(), &fa, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&fa);
        ::close(in[0]);
        ::close(out[1]);
        to_ = in[1];
        from_ = out[0];
        if (rc != 0) throw std::runtime_error("cannot start " + program);
    }
    ~SecondClient() {
        ::close(to_);
        ::close(from_);
        for (int i = 0; i < 500 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (waitpid(pid_, nullptr, WNOHANG) == 0) {
            ::kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    // The answer to one command; "timeout" when none comes within a minute.
    std::string ask(const std::string& command) {
        std::string line = command + "\n";
        if (::write(to_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            return "write failed";
        std::string answer;
        for (;;) {
            pollfd p{from_, POLLIN, 0};
            if (poll(&p, 1, 60000) <= 0) return "timeout";
            char c;
            if (::read(from_, &c, 1) != 1) return "client ended: " + answer;
            if (c == '\n') return answer;
            answer += c;
        }
    }

private:
    pid_t pid_ = 0;
    int to_ = -1, from_ = -1;
};

class OfficeTest : public ::testing::Test {
protected:
    office::uno::OfficeConfig config(const std::string& name, int timeoutSeconds = 30) {
        office::uno::OfficeConfig c;
        c.pipe = "exam-test-" + std::to_string(getpid()) + "-" + name;
        c.profile = tmp / ("profile-" + name);
        c.timeoutSeconds = timeoutSeconds;
        c.display = office::uno::OfficeConfig::Display::Headless;
        c.fontAliases = SourceDir() / "data" / "fontconfig" / "65-exam-cjk-aliases.conf";
        pipes_.push_back(c.pipe);
        return c;
    }

    void TearDown() override {
        for (const std::string& pipe : pipes_) {
            for (pid_t pid : office::uno::PipeOwners(pipe)) ::kill(pid, SIGKILL);
        }
        // A killed office leaves its pipe's socket file behind.
        for (const std::string& pipe : pipes_) {
            std::error_code ec;
            std::filesystem::remove("/tmp/OSL_PIPE_" + std::to_string(getuid()) + "_" + pipe, ec);
        }
        // Reap the launchers of the offices this test started.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            pid_t r = waitpid(-1, nullptr, WNOHANG);
            if (r < 0) break;  // no children left
            if (r == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    static std::filesystem::path SourceDir() {
        const char* dir = std::getenv("EXAM_SOURCE_DIR");
        return dir ? std::filesystem::path(dir) : std::filesystem::path(EXAM_TEST_SOURCE_DIR);
    }

    // Waits (bounded) until the process has gone; true when it has.
    static bool WaitGone(pid_t pid, std::chrono::seconds limit = std::chrono::seconds(15)) {
        auto until = std::chrono::steady_clock::now() + limit;
        while (!office::uno::ProcessGone(pid)) {
            if (std::chrono::steady_clock::now() >= until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    static void WriteFile(const std::filesystem::path& p, const std::string& text) {
        std::ofstream out(p, std::ios::binary);
        out << text;
    }

    // Turns a document into another format with a separate, short-lived
    // soffice of its own profile, as a fixture maker would.
    std::filesystem::path Convert(const std::filesystem::path& source, const std::string& format) {
        const std::filesystem::path profile = tmp / "convert-profile";
        std::string cmd = "timeout 120 soffice -env:UserInstallation=file://" + profile.string() +
                          " --headless --norestore --convert-to " + format + " --outdir " +
                          source.parent_path().string() + " " + source.string() + " >" +
                          (tmp / "convert.log").string() + " 2>&1";
        int rc = std::system(cmd.c_str());
        std::filesystem::path out = source;
        out.replace_extension("." + format);
        EXPECT_EQ(rc, 0) << cmd;
        EXPECT_TRUE(std::filesystem::exists(out)) << cmd;
        return out;
    }

    TempDir tmp;

private:
    std::vector<std::string> pipes_;
};
