#pragma once
// Which sheet a .xls file opens on: the selected tab of its WINDOW1 record.
//
// LibreOffice opens a workbook loaded without a window on its first sheet,
// whatever the file says; Excel opens it on the tab the file selects. The
// model reads that tab from the file itself: it finds the Workbook stream of
// the compound file and the WINDOW1 record in it, nothing else.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace office::calc {

// The selected tab (from 0) of the .xls file `file`; nothing when the file
// cannot be read or is no BIFF8 workbook. Never raises.
std::optional<std::int32_t> XlsSelectedSheet(const std::filesystem::path& file);

// The same, from the bytes of a file.
std::optional<std::int32_t> XlsSelectedSheetOf(const std::string& bytes);

}  // namespace office::calc
