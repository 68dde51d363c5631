#pragma once
// The one resolver of paths from the question bank (environment lines,
// work-file lines, Windows rule targets, task file names). Those paths are
// Windows paths relative to the work folder: backslashes, letter case does not
// matter, GBK text.

#include <filesystem>
#include <string_view>

namespace shell {

// Turns `windowsPath` (GBK), relative to `workDir` (native), into a native path
// under `workDir`:
// - "\" and "/" both separate components; empty components (doubled
//   separators, a trailing separator) and "." are dropped, as Windows does;
// - every component that exists is matched without regard to letter case (an
//   exact match is preferred; among several others, the first in byte order);
//   from the first component that does not exist on, the rest is kept as given;
// - ".." steps back one component, lexically, as on Windows.
// An empty path gives `workDir` itself.
//
// Raises FileError naming the path when it is absolute (begins with a
// separator), has a drive letter or any other colon, climbs out of the work
// folder with ".." at any point (even if it comes back in later), holds a NUL
// byte or is not valid GBK; and when a folder on the way cannot be listed.
std::filesystem::path ResolveWorkPath(const std::filesystem::path& workDir,
                                      std::string_view windowsPath);

}  // namespace shell
