/*
 * Queries and changes the file system through POSIX calls and the non-throwing std::filesystem
 * overloads. The two Fail helpers turn an errno or an error_code into a FileError, whereas the two
 * existence tests answer false on an error. Deleting a tree first makes its folders accessible and
 * then removes it, and the byte functions loop until the whole content has passed.
 */
#include "platform/shell/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/errors.h"

namespace fs = std::filesystem;

namespace shell {
namespace {

// Takes the error number as a value, so callers can save errno before a cleanup call such as
// close() overwrites it.
[[noreturn]] void Fail(const std::string& what, const fs::path& path, int err) {
    throw FileError(what + " " + path.string() + ": " + std::strerror(err));
}

[[noreturn]] void Fail(const std::string& what, const fs::path& path, const std::error_code& ec) {
    throw FileError(what + " " + path.string() + ": " + ec.message());
}

// The last named component: "a/b/" and "a/b/." both name "b".
std::string LastName(const fs::path& path) {
    fs::path p = path.lexically_normal();
    // Normalizing "a/b/." leaves "a/b/", whose filename is empty; its parent "a/b" then gives "b".
    // The root "/" still gives an empty name.
    if (p.filename().empty()) p = p.parent_path();
    return p.filename().string();
}

// Gives the owner full access to every folder of the tree, so that their
// entries can be removed (Windows ignores a folder's read-only mark there).
void OpenUpFolders(const fs::path& root) {
    std::error_code ec;
    // The root must be opened before the iterator lists it. Errors are ignored here, since the
    // removal afterwards reports what it cannot delete.
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code typeEc;
        // is_directory follows links, so links are excluded; otherwise the permissions of a folder
        // outside the tree would change. A folder is opened before the increment that descends
        // into it.
        if (it->is_directory(typeEc) && !it->is_symlink(typeEc)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, typeEc);
        }
    }
}

}  // namespace

std::optional<int> WindowsAttributes(const fs::path& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        // ENOTDIR means that a parent in the path is a file, so nothing can be there either.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail("cannot read the attributes of", path, errno);
    }
    // A folder ".x" with mode 0555 gives 1 + 2 + 16 = 19.
    int attrs = 0;
    if (!(st.st_mode & S_IWUSR)) attrs |= kReadOnly;
    std::string name = LastName(path);
    if (!name.empty() && name[0] == '.' && name != "." && name != "..") attrs |= kHidden;
    if (S_ISDIR(st.st_mode)) attrs |= kDirectory;
    if (S_ISREG(st.st_mode)) attrs |= kArchive;
    return attrs;
}

bool FileExists(const fs::path& path) {
    std::error_code ec;
    fs::file_status s = fs::status(path, ec);
    return !ec && fs::exists(s) && !fs::is_directory(s);
}

bool FolderExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

void CreateFolder(const fs::path& path) {
    if (::mkdir(path.c_str(), 0777) == 0) return;
    int err = errno;
    // EEXIST is also reported for a file of that name, which remains a failure.
    if (err == EEXIST && FolderExists(path)) return;
    Fail("cannot create the folder", path, err);
}

void CreateFolders(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) Fail("cannot create the folder", path, ec);
}

void DeleteTree(const fs::path& path) {
    std::error_code ec;
    fs::file_status s = fs::symlink_status(path, ec);
    // Tested before ec, because a missing path may set ec too.
    if (s.type() == fs::file_type::not_found) return;
    if (ec) Fail("cannot delete", path, ec);
    if (s.type() == fs::file_type::directory) OpenUpFolders(path);
    fs::remove_all(path, ec);
    if (ec) Fail("cannot delete", path, ec);
}

std::string ReadFileBytes(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail("cannot open the file", path, errno);
    std::string out;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            out.append(buf, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            // Saved before close(), which may change errno.
            int err = errno;  // EISDIR for a folder
            ::close(fd);
            Fail("cannot read the file", path, err);
        }
    }
    ::close(fd);
    return out;
}

void WriteFileBytes(const fs::path& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) Fail("cannot write the file", path, errno);
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            Fail("cannot write the file", path, err);
        }
        // A write may take just part of the bytes: 4 of 10 leaves 6 for the next round.
        p += n;
        left -= static_cast<size_t>(n);
    }
    // Some file systems report a failed write only on closing.
    if (::close(fd) != 0) Fail("cannot write the file", path, errno);
}

}  // namespace shell
