#pragma once
// The LibreOffice process as the operating system sees it: starting the
// program in a process group of its own, finding who serves a pipe, ending it.
// No UNO here: this is what still works when the office no longer answers.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace office::uno {

class OfficeProcess {
public:
    using Environment = std::vector<std::pair<std::string, std::string>>;

    // Starts `program` (looked up on PATH when it has no "/") with `args`, the
    // process environment plus `extraEnv`, standard input from /dev/null and
    // standard output and error written to `log` (emptied first). The process leads a new
    // session, so that it and the office it launches can be ended together and
    // the terminal's signals do not reach them. Raises AutomationError when the
    // program cannot be started.
    static std::unique_ptr<OfficeProcess> start(const std::string& program,
                                                const std::vector<std::string>& args,
                                                const Environment& extraEnv,
                                                const std::filesystem::path& log);
    // Reaps the process when it has ended; a running one is left running.
    ~OfficeProcess();
    OfficeProcess(const OfficeProcess&) = delete;
    OfficeProcess& operator=(const OfficeProcess&) = delete;

    pid_t pid() const { return pid_; }
    // The exit code once the process has ended (128 + n after signal n);
    // nothing while it runs. Reaps it.
    std::optional<int> exitCode();
    // SIGKILL to the whole process group (the launcher and the office under it).
    void killGroup();
    // Waits up to `limit` for the process to end; true when it has.
    bool waitEnded(std::chrono::milliseconds limit);

private:
    explicit OfficeProcess(pid_t pid) : pid_(pid) {}
    pid_t pid_;
    std::optional<int> exit_;
};

// The processes of this user that hold the listening end of the office pipe
// `pipe` (LibreOffice's /tmp/OSL_PIPE_<uid>_<pipe> socket); empty when none.
std::vector<pid_t> PipeOwners(const std::string& pipe);

// True when no process has the id, or only its zombie is left.
bool ProcessGone(pid_t pid);

}  // namespace office::uno
