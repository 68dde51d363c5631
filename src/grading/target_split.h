#pragma once
// The splitting of a rule's Target into items by the delimited-text rules of
// the component library's string list, which the question bank's targets
// were written against. The Word, Excel and PowerPoint graders all read their
// multi-part targets ("A-B", "A1:C3-2", "2-3") this way.

#include <string>
#include <string_view>
#include <vector>

// What an item whose closing quote is missing holds: the rest of the text, or
// the rest of the text but its last byte (as the string list itself reads it).
enum class OpenQuote { RunsToEnd, LosesLastChar };

// Splits at `delimiter` by the delimited-text rules:
//   - blanks and control characters (bytes 1 to 32; the bytes of a GBK
//     character are all above them) before an item are skipped;
//   - an unquoted item ends at the delimiter, at a blank or at a control
//     character, so "A B-C" gives three items A, B, C;
//   - an item that begins with a double quote runs to the closing quote and
//     may hold blanks and delimiters; two quotes inside stand for one; an
//     item whose closing quote is missing runs to the end of the text, less
//     its last byte with OpenQuote::LosesLastChar;
//   - a delimiter right after an item (blanks between allowed) only ends it;
//     a delimiter with no item before it gives an empty item, and so does a
//     delimiter that ends the text;
//   - the empty or blank text gives no items, and a NUL byte ends the text.
std::vector<std::string> SplitTarget(std::string_view text, char delimiter = '-',
                                     OpenQuote openQuote = OpenQuote::RunsToEnd);
