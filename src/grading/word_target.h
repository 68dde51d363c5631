#pragma once
// How the Word grader reads the Target of a rule beyond plain integers: the
// trimming of blanks and control characters, and the splitting of a two-part
// target ("A-B") by the delimited-text rules of the component library's string
// list, which the question bank's targets were written against.

#include <string>
#include <string_view>
#include <vector>

// The text without the bytes 0..32 (blanks and control characters) at either
// end. GBK trail bytes are never in that range, so a double-byte character is
// never cut.
std::string TrimBlanks(std::string_view text);

// Splits at `delimiter` by the delimited-text rules:
//   - blanks and control characters before an item are skipped;
//   - an unquoted item ends at the delimiter, at a blank or at a control
//     character, so "A B-C" gives three items A, B, C;
//   - an item that begins with a double quote runs to the closing quote and
//     may hold blanks and delimiters; two quotes inside stand for one, and an
//     item whose closing quote is missing runs to the end of the text;
//   - a delimiter right after an item (blanks between allowed) only ends it;
//     a delimiter with no item before it gives an empty item, and so does a
//     delimiter that ends the text;
//   - the empty text gives no items, and a NUL byte ends the text.
std::vector<std::string> SplitTarget(std::string_view text, char delimiter = '-');
