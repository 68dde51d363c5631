#pragma once
// Turning Flat ODF sources (.fodt, .fods, .fodp: hand-written, readable XML)
// into the Word, Excel and PowerPoint documents the exam hands out (.doc,
// .xls, .ppt), with LibreOffice's own converter: `soffice --headless
// --convert-to`. The demo keeps its task documents as such sources, so that
// they can be read and changed as text and are always made by the same
// office that later grades them.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace bank {

// The document format a Flat ODF source is turned into: "doc" for .fodt,
// "xls" for .fods, "ppt" for .fodp (letter case does not count); empty for
// any other file.
std::string OfficeFormatFor(const std::filesystem::path& source);

struct ConversionOptions {
    std::string program = "soffice";    // LibreOffice, looked up on PATH without a "/"
    std::filesystem::path fontAliases;  // fontconfig aliases of the Chinese font names, or empty
    // A first start with a fresh profile on a busy machine takes a while;
    // a run that has not ended by then is killed.
    std::chrono::seconds timeout{180};
};

// Converts every source (each must have a format above) into
// outDir/<name>.<format>, the sources' names without their extension, and
// gives the converted files in the order of `sources`. One office run per
// format, the runs side by side, each with a temporary profile of its own
// under outDir, and with the font aliases so that 宋体, 黑体 ... keep their
// names. Raises ExamError, before anything runs, for a source without a
// format, a missing source, one that is no well-formed Flat ODF document of
// the kind its extension names, or two sources that would give the same file;
// FileError when outDir cannot be made; AutomationError naming the program
// when it cannot be started, and naming the source when a run fails, times
// out or leaves no converted file (with the end of the office's output).
std::vector<std::filesystem::path> ConvertFlatOdf(const std::vector<std::filesystem::path>& sources,
                                                  const std::filesystem::path& outDir,
                                                  const ConversionOptions& options);

}  // namespace bank
