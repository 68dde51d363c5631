#pragma once
// Writes a WordprocessingML package (.docx) from its parts: a zip archive
// with stored entries. Some Word structures have no Flat ODF form that
// LibreOffice's .doc export keeps (a page number in a positioned frame), so
// those fixtures start as .docx and are turned into .doc like the others.

#include <filesystem>
#include <map>
#include <string>

namespace writer_test {

void WriteZip(const std::filesystem::path& file, const std::map<std::string, std::string>& entries);

// The page-number fixture: a footer whose first paragraph is a centred
// positioned frame (Word's Insert > Page Numbers) holding a PAGE field,
// followed by the paragraph "Foot"; a header with a PAGE field typed into
// its text; one body paragraph.
void WritePageNumberDocx(const std::filesystem::path& file);

// A body paragraph in a positioned frame 2 x 1 inches at 1 inch from the
// page's left edge and 1.5 inches from its top, text wrapped around it 9
// points away: Writer reads it as a text frame in the body, as it reads the
// text boxes of Word's .doc files.
void WriteBodyFrameDocx(const std::filesystem::path& file);

}  // namespace writer_test
