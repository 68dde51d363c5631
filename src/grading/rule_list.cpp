/*
 * Cuts text into lines and joins lines with CR LF, so a round trip unifies mixed line endings.
 */
#include "grading/rule_list.h"

RuleList SplitRuleList(std::string_view text) {
    RuleList lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(pos));
            break;
        }
        // An ending found right at pos gives an empty line: "a", CR, CR, "b" becomes three lines.
        lines.emplace_back(text.substr(pos, end - pos));
        pos = end + 1;
        // CR LF is one ending; LF CR is two.
        if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
    }
    return lines;
}

std::string JoinRuleList(const RuleList& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}
