/*
 * Starts a program detached from this one, follows its end by polling, and finds the processes
 * behind an office pipe through /proc. OfficeProcess keeps the pid and, once the process has been
 * reaped, its exit code; killGroup() and waitEnded() both go through exitCode(), so the status is
 * collected in one place. PipeOwners() and ProcessGone() work on bare pids and need no
 * OfficeProcess, which lets them deal with an office that some other program started.
 */
#include "platform/office/uno/office_process.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "platform/errors.h"

extern char** environ;

namespace office::uno {

namespace {

std::string ErrnoText(int err) { return std::strerror(err); }

// Keeps the spawn attributes' cleanup next to their creation.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attr);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
};

}  // namespace

std::unique_ptr<OfficeProcess> OfficeProcess::start(const std::string& program,
                                                    const std::vector<std::string>& args,
                                                    const Environment& extraEnv,
                                                    const std::filesystem::path& log) {
    std::vector<std::string> argStrings;
    argStrings.push_back(program);
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    // The pointers lead into argStrings, so they are taken only once that vector is complete; a
    // later push_back could move the strings and leave them dangling. The list must end with a
    // null pointer.
    std::vector<char*> argv;
    for (std::string& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> envStrings;
    for (char** e = environ; e && *e; ++e) {
        std::string entry(*e);
        std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        // An inherited variable that extraEnv also sets is dropped, because with two entries of
        // one name a lookup usually finds the first. LANG=C inherited and LANG=en_US.UTF-8 in
        // extraEnv leave only the latter.
        for (const auto& [n, v] : extraEnv) replaced = replaced || n == name;
        if (!replaced) envStrings.push_back(std::move(entry));
    }
    for (const auto& [n, v] : extraEnv) envStrings.push_back(n + "=" + v);
    std::vector<char*> envp;
    for (std::string& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);

    SpawnSetup s;
    // The child carries these actions out in the order they are added. Output must be on the log
    // before 2 is duplicated from 1; sharing one open file, the two streams do not overwrite each
    // other.
    posix_spawn_file_actions_addopen(&s.actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&s.actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&s.actions, 1, 2);
    // Descriptors of this program (the database, the other office bridges)
    // are none of the office's business.
    posix_spawn_file_actions_addclosefrom_np(&s.actions, 3);
    // Blocked and ignored signals survive an exec. Without this reset the office would inherit,
    // for example, the ignored SIGPIPE that OfficeSession sets.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&s.attr, &none);
    // The two signal sets take effect only through their flags. SETSID makes the child's pid its
    // process group id too, which killGroup() relies on.
    posix_spawnattr_setsigdefault(&s.attr, &all);
    posix_spawnattr_setflags(&s.attr,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), &s.actions, &s.attr, argv.data(), envp.data());
    // The error number is the return value; errno is not used for it.
    if (rc != 0) {
        throw AutomationError("cannot start the office program \"" + program +
                              "\": " + ErrnoText(rc));
    }
    return std::unique_ptr<OfficeProcess>(new OfficeProcess(pid));
}

OfficeProcess::~OfficeProcess() { exitCode(); }

std::optional<int> OfficeProcess::exitCode() {
    // After reaping, the kernel may give the pid to another process, so waitpid must not be asked
    // about it again.
    if (exit_) return exit_;
    int status = 0;
    pid_t r = waitpid(pid_, &status, WNOHANG);
    // A result of 0 means still running and leaves exit_ empty. A process that returns 3 yields 3;
    // one ended by SIGKILL, signal 9, yields 137.
    if (r == pid_) {
        if (WIFEXITED(status))
            exit_ = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            exit_ = 128 + WTERMSIG(status);
        else
            exit_ = -1;
    } else if (r < 0 && errno == ECHILD) {
        exit_ = -1;  // reaped elsewhere
    }
    return exit_;
}

void OfficeProcess::killGroup() {
    // The negative pid addresses the group. It is used only while the leader is not yet reaped,
    // since until then its number cannot be reused for strangers.
    if (!exitCode()) ::kill(-pid_, SIGKILL);
}

bool OfficeProcess::waitEnded(std::chrono::milliseconds limit) {
    auto until = std::chrono::steady_clock::now() + limit;
    // The state is looked at before the deadline, so a limit of zero still makes one check.
    while (!exitCode()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::vector<pid_t> PipeOwners(const std::string& pipe) {
    // The listening socket's inode, from the kernel's table of Unix sockets.
    const std::string suffix = "/OSL_PIPE_" + std::to_string(getuid()) + "_" + pipe;
    std::set<std::string> inodes;
    std::ifstream table("/proc/net/unix");
    std::string line;
    std::getline(table, line);  // header
    while (std::getline(table, line)) {
        std::istringstream in(line);
        std::string num, refs, proto, flags, type, state, inode, path;
        // Sockets without a name have no path column, so the last read fails and the line is
        // skipped.
        if (!(in >> num >> refs >> proto >> flags >> type >> state >> inode >> path)) continue;
        unsigned long f = std::strtoul(flags.c_str(), nullptr, 16);
        bool listening = (f & 0x10000) != 0;  // __SO_ACCEPTCON
        // Only the end of the path is compared, so the socket's folder does not matter. For user
        // 1000 and pipe exam the suffix is /OSL_PIPE_1000_exam; its leading slash keeps longer
        // file names from matching.
        if (listening && path.size() >= suffix.size() &&
            path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0) {
            // This is the text that reading a socket descriptor's link gives, so the links below
            // can be compared as they are.
            inodes.insert("socket:[" + inode + "]");
        }
    }
    std::vector<pid_t> owners;
    if (inodes.empty()) return owners;

    // The processes holding a descriptor of it.
    const pid_t self = getpid();
    DIR* proc = opendir("/proc");
    if (!proc) return owners;
    while (dirent* d = readdir(proc)) {
        char* end = nullptr;
        long pid = std::strtol(d->d_name, &end, 10);
        // Entries that are not purely numeric, such as self or net, are not processes.
        if (*end != '\0' || pid <= 0 || pid == self) continue;
        std::string fdDir = std::string("/proc/") + d->d_name + "/fd";
        DIR* fds = opendir(fdDir.c_str());
        if (!fds) continue;  // another user's process, or gone meanwhile
        bool holds = false;
        while (dirent* f = readdir(fds)) {
            if (f->d_name[0] == '.') continue;
            char target[128];
            // readlinkat adds no terminator, so one byte is held back for it. A longer target is
            // cut off, which does no harm: the socket texts looked for are far shorter.
            ssize_t n = readlinkat(dirfd(fds), f->d_name, target, sizeof target - 1);
            if (n <= 0) continue;
            target[n] = '\0';
            if (inodes.count(target)) {
                holds = true;
                break;
            }
        }
        closedir(fds);
        if (holds) owners.push_back(static_cast<pid_t>(pid));
    }
    closedir(proc);
    return owners;
}

bool ProcessGone(pid_t pid) {
    if (pid <= 0) return true;
    // Signal 0 only tests for existence. A failure other than ESRCH, such as a lack of permission,
    // still means that the process exists.
    if (::kill(pid, 0) != 0 && errno == ESRCH) return true;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string all;
    if (!std::getline(stat, all)) return true;
    size_t close = all.rfind(')');  // the command name may hold spaces and parentheses
    // The state letter stands two places after the parenthesis: in "12 (a b) Z" that is at 7 and
    // the letter at 9.
    return close != std::string::npos && close + 2 < all.size() && all[close + 2] == 'Z';
}

}  // namespace office::uno
