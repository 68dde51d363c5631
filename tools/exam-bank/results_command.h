#pragma once
// `exam-bank results BANK`: the examinees' results as CSV on `out` (UTF-8),
// everything deciphered with the setting FieldCipherKey.
//
// A header row, then one row per examinee in the bank's order: ticket, name,
// status, the seven section scores (single choice, multiple choice and typing
// in whole points, the operation sections with one decimal) and the stored
// total. A column that holds nothing reads "(none)", a section record that
// still holds the placeholder "NULL" reads "(not graded)", and a value that
// does not decipher, or a record that is no list of score items, reads
// "(unreadable)". Fields are quoted as CSV requires.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"

namespace bank {

inline constexpr const char* kNoValue = "(none)";
inline constexpr const char* kNotGraded = "(not graded)";
inline constexpr const char* kUnreadable = "(unreadable)";

// One CSV field: quoted, with inner quotes doubled, when it holds a comma, a
// quote, a carriage return or a line feed; as it is otherwise.
std::string CsvField(std::string_view text);

// Runs the command; args[0] is "results". Returns 0 when every row was
// printed, 1 when the bank cannot be read (an error line on `err`), 2 for bad
// usage (a usage line on `err`).
int RunResultsCommand(const std::vector<std::string>& args, const Settings& settings,
                      std::ostream& out, std::ostream& err);

}  // namespace bank
