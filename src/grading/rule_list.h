#pragma once
// A rule list is the memo text of an operation question split into lines.
// A line ends at CR, LF or CR LF; a last line without an ending still counts;
// an ending at the very end of the text starts no further line, but every
// blank line inside the text is a line of its own (and fails to parse as a
// rule). Written back, every line is followed by CR LF, the last included.

#include <string>
#include <string_view>
#include <vector>

using RuleList = std::vector<std::string>;

RuleList SplitRuleList(std::string_view text);
std::string JoinRuleList(const RuleList& lines);
