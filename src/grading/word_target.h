#pragma once
// How the Word grader reads the Target of a rule beyond plain integers: the
// trimming of blanks and control characters. Two-part targets ("A-B") are
// split by SplitTarget (grading/target_split.h).

#include <string>
#include <string_view>

// The text without the bytes 0..32 (blanks and control characters) at either
// end. GBK trail bytes are never in that range, so a double-byte character is
// never cut.
std::string TrimBlanks(std::string_view text);
