#pragma once
// Files and folders as the exam code sees them: Windows file attributes made
// from POSIX, and the few file operations the exam needs. Paths are native
// (resolve question-bank paths with ResolveWorkPath first). Every failure
// raises FileError naming the path and the reason.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// Windows attribute bits this layer reports.
enum WindowsAttribute : int {
    kReadOnly = 1,    // the owner has no write permission
    kHidden = 2,      // the name begins with "."
    kDirectory = 16,  // a folder
    kArchive = 32,    // every regular file
};

// The Windows attribute mask of what is at `path` (symbolic links followed),
// or nothing when nothing is there. A plain file gives 32.
std::optional<int> WindowsAttributes(const std::filesystem::path& path);

// A file that is not a folder / a folder (symbolic links followed).
bool FileExists(const std::filesystem::path& path);
bool FolderExists(const std::filesystem::path& path);

// One level: the parent must exist. Nothing to do when the folder exists.
void CreateFolder(const std::filesystem::path& path);
// Every missing level.
void CreateFolders(const std::filesystem::path& path);

// Deletes a folder with everything in it for good, without asking, like the
// Windows shell's delete: folders without write permission are opened up
// first; symbolic links are removed, not followed. Nothing to do when the
// path does not exist.
void DeleteTree(const std::filesystem::path& path);

// The whole content of a file, as bytes.
std::string ReadFileBytes(const std::filesystem::path& path);
// Creates the file, or replaces the content of an existing one, with `bytes`.
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace shell
