#pragma once
// Checks of the line formats that the exam reads from the question bank:
// question strategy, grading rule lines, environment and work-file lines, and
// objective answers. A bank author's mistake here would otherwise surface only
// when an examinee signs in ("生成考试环境出现问题") or at grading, so the import
// refuses it up front. Texts are GBK, scanned byte-wise as the exam does.
//
// Every check returns an empty text when the content is fine, else a message
// (UTF-8) that names the line.

#include <cstdint>
#include <string>
#include <vector>

namespace checks {

// Lines as the exam splits a memo: CR LF, CR or LF end a line; an ending at the
// very end of the text starts no further line; an empty text has no lines.
std::vector<std::string> SplitLines(const std::string& text);

// A decimal integer as the exam's conversions accept it: optional leading
// blanks, an optional sign, at least one digit, nothing after.
bool IsInteger(const std::string& text);

// The strategy lines: number, title, item count n, then n items of
// (number, LIKE pattern, count at most 10), every field followed by a comma.
std::string CheckStrategy(const std::string& strategy);

// Grading rule lines: seven fields, each followed by `separator`; RuleType,
// Points and Result integers. No blank lines.
std::string CheckRuleLines(const std::string& rules, char separator);

// Environment lines of a Windows question: kind, path, extra, each followed by
// a comma; kind an integer; the path of kinds 1 and 2 relative to the work
// folder.
std::string CheckEnvironmentLines(const std::string& lines);

// Work-file lines of an office question: at most five fields, each followed by
// a comma; commands "md", "copy", "file" (empty lines allowed). The Guids that
// "file" lines name are added to `guids`.
std::string CheckWorkFileLines(const std::string& lines, std::vector<std::int64_t>* guids);

// A standard answer of a single choice (one digit 1-4) or multiple choice
// (digits 1-4, ascending, no repeats) question; each digit must name an option
// that is not empty.
std::string CheckObjectiveAnswer(const std::string& answer, bool single,
                                 const std::vector<std::string>& options);

// A path inside the work folder: not empty, not absolute, no drive letter, no
// ".." component (either separator).
bool IsInsideWorkFolder(const std::string& path);

}  // namespace checks
