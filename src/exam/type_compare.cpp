/*
 * Walks the typed text in steps of one or two bytes, judges each step against the same positions
 * of the source and gathers the verdicts into spans.
 */
#include "exam/type_compare.h"

#include "platform/text/gbk.h"

namespace typing {

Comparison CompareTyped(std::string_view typed, std::string_view source, std::size_t from,
                        std::size_t to) {
    Comparison result;
    auto byteAt = [](std::string_view s, std::size_t i) -> int {
        return i < s.size() ? static_cast<unsigned char>(s[i]) : -1;
    };
    std::size_t i = from;
    while (i < to) {
        int t = byteAt(typed, i);
        std::size_t len;
        bool correct;
        if (t < 0 || !text::IsLeadByte(static_cast<unsigned char>(t))) {
            len = 1;
            correct = t >= 0 && byteAt(source, i) == t;
        } else {
            // A two-byte step may pass `to`: with `to` 3 and such a character at 2, end becomes 4.
            len = 2;
            int t2 = byteAt(typed, i + 1);
            correct = byteAt(source, i) == t && t2 >= 0 && byteAt(source, i + 1) == t2;
        }
        // Typed "abX" against "abc" gives {0, 2, true} and {2, 1, false}.
        if (!result.spans.empty() && result.spans.back().correct == correct &&
            result.spans.back().pos + result.spans.back().len == i)
            result.spans.back().len += len;
        else
            result.spans.push_back({i, len, correct});
        i += len;
    }
    result.end = i;
    return result;
}

}  // namespace typing
