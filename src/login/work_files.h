#pragma once
// The task files of the Word, Excel and PowerPoint sections, made in the work
// folder dm->WorkDir from the work-file lines (st_hj) of the first question of
// each section. A line holds up to five fields, each followed by a comma:
//     1 command: "md", "copy" or "file" (exact, lower case); anything else does nothing
//     2 Guid of a 附加文件 row (for "file")
//     3 folder relative to the work folder (for "md")
//     4 not used
//     5 file relative to the work folder (for "file")
// Paths go through the one resolver, so a line can never reach outside the
// work folder. Texts are GBK.

#include <array>
#include <string>
#include <string_view>

using WorkFileFields = std::array<std::string, 5>;

// The fields of one line; absent ones are empty, and an empty line gives five
// empty fields. Raises ConversionError naming the line when its last field is
// not followed by a comma or it has more than five fields.
WorkFileFields SplitWorkFileLine(std::string_view line);

// Carries out one line inside dm->WorkDir:
// "md" creates folder 3 unless it exists (one level: its parent must exist);
// "file" writes the Filestream of the 附加文件 row whose Guid equals field 2
// to file 5, replacing an existing file, and does nothing when no row has
// that Guid; "copy" and every other command do nothing.
// Raises FileError when a path that the command uses is refused by the
// resolver (absolute, a drive letter, climbing out with ".."), a folder
// cannot be created or a file cannot be written; DatabaseError for 附加文件;
// ExamError without a data module, an open bank or a work folder.
void ApplyWorkFileLine(const WorkFileFields& fields);

// Reads st_hj of the first question of the examinee database whose st_no
// matches `letter` + "%" (through dm->FilterQuery) and applies its lines in
// order; no question, or an empty st_hj, does nothing. Every line is split
// before the first one is applied, so a malformed line changes nothing.
// `letter` is the section letter 'E', 'F' or 'G'; any other raises ExamError.
void PrepareWorkFiles(char letter);
