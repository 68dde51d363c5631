#pragma once
// The exam's private LibreOffice user profile, preset so that the office
// starts straight into work: no first-start wizard, no tip of the day, no
// what's-new or donation bars, no document recovery, no "keep current format"
// question when the examinee saves a .doc/.xls/.ppt, and no ".~lock" files
// next to the examinee's documents in the work folder.

#include <filesystem>
#include <string>

namespace office::uno {

// Creates the profile folder if needed and writes the settings above into its
// user/registrymodifications.xcu, keeping every other entry the office has
// recorded there. `libreOfficeHome` is the installation (for its version).
// Raises FileError when the folder or file cannot be written.
void PresetProfile(const std::filesystem::path& profile,
                   const std::filesystem::path& libreOfficeHome);

// Writes <profile>/fonts.conf: a complete fontconfig configuration that reads
// the font aliases file and then the system configuration, for the office's
// FONTCONFIG_FILE. Returns its path. Raises FileError when the aliases file is
// missing or the file cannot be written.
std::filesystem::path WriteFontConfig(const std::filesystem::path& profile,
                                      const std::filesystem::path& aliases);

// The file URL LibreOffice takes for -env:UserInstallation.
std::string ProfileUrl(const std::filesystem::path& profile);

}  // namespace office::uno
