/*
 * Checks the text columns of a bank entry for form before they are stored. Each Check function
 * returns an empty string when the text is in order, otherwise a message about the first fault,
 * usually with its line number. They share one way of reading: SplitLines cuts the text into
 * lines, Fields cuts a line at its separators, and IsInteger must accept a field before ToInteger
 * converts it. Content arrives in GBK and is turned into UTF-8 when quoted in a message.
 */
#include "exam-bank/content_checks.h"

#include <cctype>

#include "platform/text/gbk.h"

namespace checks {

namespace {

// A piece of bank content quoted inside a (UTF-8) message.
std::string Q(const std::string& gbk) { return "\"" + text::GbkToUtf8(gbk) + "\""; }

std::string LineRef(const std::string& what, std::size_t index) {
    return what + " line " + std::to_string(index + 1);
}

// Cuts `line` into the fields that end at each `separator`; whatever follows
// the last separator is returned in `rest`.
std::vector<std::string> Fields(const std::string& line, char separator, std::string* rest) {
    // Only a field closed by a separator counts: "1,a,2" gives "1" and "a", with "2" left as the
    // rest. A caller passing null for `rest` ignores that tail.
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t pos; (pos = line.find(separator, start)) != std::string::npos; start = pos + 1)
        fields.push_back(line.substr(start, pos - start));
    if (rest) *rest = line.substr(start);
    return fields;
}

// Strips every byte up to 32 at both ends, so control characters go along with spaces. A text of
// nothing else becomes empty.
std::string Trimmed(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
    return s.substr(b, e - b);
}

// Call only after IsInteger has accepted the text: stoll throws when there are no digits, and the
// nine-digit limit rules out overflow.
long long ToInteger(const std::string& s) { return std::stoll(Trimmed(s)); }

}  // namespace

// CR, LF and the pair CR LF each end one line. Blank lines inside are kept, so line numbers stay
// true, but a break at the very end adds no further line: "a\r\n\r\nb\n" gives "a", "" and "b".
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

// Leading spaces and one sign are allowed, trailing characters are not: " -12" passes, "12 " and
// "+" fail. Leading zeros count towards the nine digits.
bool IsInteger(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) ++digits;
    // Nine digits keep every accepted value inside a 32-bit integer.
    return digits > 0 && digits <= 9 && i == text.size();
}

std::string CheckStrategy(const std::string& strategy) {
    auto lines = SplitLines(strategy);
    if (lines.empty()) return "试题策略 has no lines";
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string where = LineRef("试题策略", n);
        auto f = Fields(lines[n], ',', nullptr);
        if (f.size() < 3)
            return where + ": needs number, title and item count, each followed by ','";
        if (!IsInteger(f[0])) return where + ": the number " + Q(f[0]) + " is not an integer";
        if (!IsInteger(f[2])) return where + ": the item count " + Q(f[2]) + " is not an integer";
        long long items = ToInteger(f[2]);
        // Has to precede the size test, where the count is cast to an unsigned type and a negative
        // one would turn huge.
        if (items < 0) return where + ": negative item count";
        // Three leading fields plus three per item: a line announcing 2 items needs at least 9.
        // Further fields are accepted and ignored.
        if (f.size() < 3 + 3 * static_cast<std::size_t>(items))
            return where + ": announces " + std::to_string(items) +
                   " items but does not hold them all (number, pattern, count, each followed by "
                   "',')";
        for (long long k = 0; k < items; ++k) {
            // Item k occupies fields 3+3k to 5+3k, so the second item (k = 1) is read from fields
            // 6, 7 and 8. The size test above guarantees they exist.
            const std::string& num = f[3 + 3 * k];
            const std::string pattern = Trimmed(f[4 + 3 * k]);
            const std::string& count = f[5 + 3 * k];
            const std::string item = where + ", item " + std::to_string(k + 1);
            if (!IsInteger(num)) return item + ": the number " + Q(num) + " is not an integer";
            if (pattern.empty()) return item + ": empty pattern";
            if (!IsInteger(count)) return item + ": the count " + Q(count) + " is not an integer";
            if (ToInteger(count) > 10) return item + ": at most 10 questions per item";
        }
    }
    return {};
}

// An empty text has no lines and passes, but a blank line between rules fails for lack of fields.
// The separator is the caller's choice and is repeated in the message.
std::string CheckRuleLines(const std::string& rules, char separator) {
    const std::string sep(1, separator);
    auto lines = SplitLines(rules);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string where = LineRef("st_da1", n);
        auto f = Fields(lines[n], separator, nullptr);
        if (f.size() < 7)
            return where + ": a rule line has seven fields, each followed by '" + sep +
                   "' (found " + std::to_string(f.size()) + ")";
        if (!IsInteger(f[0])) return where + ": RuleType " + Q(f[0]) + " is not an integer";
        if (!IsInteger(f[4])) return where + ": Points " + Q(f[4]) + " is not an integer";
        if (!IsInteger(f[6])) return where + ": Result " + Q(f[6]) + " is not an integer";
    }
    return {};
}

std::string CheckEnvironmentLines(const std::string& lines) {
    auto list = SplitLines(lines);
    for (std::size_t n = 0; n < list.size(); ++n) {
        const std::string where = LineRef("st_hj", n);
        auto f = Fields(list[n], ',', nullptr);
        if (f.size() < 3)
            return where + ": an environment line is kind, path, extra, each followed by ','";
        if (!IsInteger(f[0])) return where + ": the kind " + Q(f[0]) + " is not an integer";
        long long kind = ToInteger(f[0]);
        // The path is checked only for kinds 1 and 2; for other kinds the field is accepted as it
        // stands.
        if ((kind == 1 || kind == 2) && !IsInsideWorkFolder(f[1]))
            return where + ": the path " + Q(f[1]) + " must be relative to the work folder";
    }
    return {};
}

std::string CheckWorkFileLines(const std::string& lines, std::vector<std::int64_t>* guids) {
    auto list = SplitLines(lines);
    for (std::size_t n = 0; n < list.size(); ++n) {
        // Skipped lines still advance n, so a later message gives the line's place in the full
        // text.
        if (list[n].empty()) continue;
        const std::string where = LineRef("st_hj", n);
        std::string rest;
        auto f = Fields(list[n], ',', &rest);
        // Text after the last comma would not be seen as a field, so it is refused here instead of
        // being dropped.
        if (!rest.empty()) return where + ": every field must be followed by ','";
        if (f.size() > 5) return where + ": a work-file line has at most five fields";
        // Pads short lines with empty fields so that f[1], f[2] and f[4] can be read below. An
        // empty field then fails the integer or path test of its command.
        f.resize(5);
        if (f[0] == "md") {
            if (!IsInsideWorkFolder(f[2]))
                return where + ": the folder " + Q(f[2]) + " must be relative to the work folder";
        } else if (f[0] == "file") {
            if (!IsInteger(f[1]) || ToInteger(f[1]) < 1)
                return where + ": the Guid " + Q(f[1]) + " is not a file number";
            if (!IsInsideWorkFolder(f[4]))
                return where + ": the file name " + Q(f[4]) +
                       " must be relative to the work folder";
            // Guids are appended as lines pass, so the list may already hold some when a later
            // line is refused; use it only if the result is empty.
            if (guids) guids->push_back(ToInteger(f[1]));
        } else if (f[0] != "copy") {
            return where + ": unknown command " + Q(f[0]) + " (md, copy or file)";
        }
    }
    return {};
}

std::string CheckObjectiveAnswer(const std::string& answer, bool single,
                                 const std::vector<std::string>& options) {
    if (answer.empty()) return "st_da (the standard answer) is empty";
    if (single && answer.size() != 1)
        return "st_da of a single choice question is one option number 1 to 4, not " + Q(answer);
    // One below '1', so the first option number passes the ascending test. After that "13" is
    // accepted, while "31" and "11" are refused.
    char previous = '0';
    for (char c : answer) {
        if (c < '1' || c > '4')
            return "st_da " + Q(answer) + " holds something other than option numbers 1 to 4";
        if (c <= previous)
            return "st_da " + Q(answer) + " must list option numbers ascending, each once";
        // Option '1' maps to options[0]. A list shorter than four is allowed; an option beyond its
        // end is treated like an empty one.
        std::size_t index = static_cast<std::size_t>(c - '1');
        if (index >= options.size() || options[index].empty())
            return "st_da " + Q(answer) + " names option " + std::string(1, c) + ", whose st_item" +
                   std::string(1, c) + " is empty";
        previous = c;
    }
    return {};
}

// Judges the text alone and does not look at the disk. Empty paths, a leading slash or backslash
// and a drive prefix such as "C:" are refused, and so is any component that is exactly "..":
// "a\\..\\b" fails even though it would end up inside, while "a..b" passes.
bool IsInsideWorkFolder(const std::string& path) {
    if (path.empty()) return false;
    if (path[0] == '\\' || path[0] == '/') return false;
    if (path.size() >= 2 && path[1] == ':') return false;
    std::size_t start = 0;
    // The bound includes size() because a path ending in a separator leaves an empty last
    // component there. After the last component start is size() + 1, which ends the loop.
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("\\/", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace checks
