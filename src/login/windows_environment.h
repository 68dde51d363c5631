#pragma once
// The folders and small files the Windows task works on, made in the work
// folder from the environment lines (st_hj) of the examinee's first D
// question. A line reads
//     kind, path, extra,
// kind 1 makes a folder, kind 2 a file holding "abc", any other kind nothing.
// Paths are Windows paths relative to the work folder and go through the one
// resolver, so a line can never reach outside the work folder. Texts are GBK.

#include <cstdint>
#include <string>
#include <string_view>

struct TEnvironmentInfo {
    std::int32_t Kind = 0;
    std::string Path;   // relative to the work folder, as written in the line
    std::string Extra;  // carried along, not used
};

// Cuts the line at its first three commas; anything after the third is
// ignored. Raises ConversionError naming the line when it has fewer than three
// commas (an empty line among them) or the kind is not a decimal integer.
TEnvironmentInfo ParseEnvironmentLine(std::string_view line);

// Applies one line inside `folder` (GBK, the form of dm->WorkDir):
// kind 1 creates the folder unless it exists (one level: its parent must
// exist); kind 2 creates or replaces the file with the three bytes "abc".
// Raises FileError when the path is refused by the resolver (absolute, a
// drive letter, climbing out with ".."), when the folder cannot be created
// (a missing parent, a file in the way) or the file cannot be written.
void ApplyEnvironmentLine(const std::string& folder, const TEnvironmentInfo& info);

// Reads st_hj of the first question of dm's examinee database whose st_no
// matches "D%" and applies its lines in order inside `folder`. Nothing to do
// without such a question. Every line is parsed before the first one is
// applied, so a malformed line changes nothing. Raises as the two routines
// above, DatabaseError for the query, ExamError without an open examinee
// database.
void MakeWindowsEnvironment(const std::string& folder);
