#pragma once
// Shows a folder to the examinee in the desktop's file manager.

#include <filesystem>

namespace shell {

// Starts `xdg-open FOLDER` detached (its own process, not waited for), with the
// folder passed as one argument, never through a shell. Raises FileError when
// the folder does not exist or the program cannot be started. What the file
// manager does then is not followed.
void OpenFolder(const std::filesystem::path& folder);

}  // namespace shell
