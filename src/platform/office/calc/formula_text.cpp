/*
 * Rewrites the printed text of a formula in one pass from left to right, starting from "=". Each
 * step copies a quoted part whole, replaces a union sign, shortens a constant's call or copies one
 * byte.
 */
#include "platform/office/calc/formula_text.h"

#include <cctype>
#include <string_view>

namespace office::calc {

namespace {

// Bytes from 0x80 belong to UTF-8 characters outside ASCII and count as part of a name. The cast
// matters, as isalnum is undefined for negative values.
bool NameChar(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || c == '.' || u >= 0x80;
}

// The length of the call "TRUE()" or "FALSE()" (any case) at text[i], or 0.
size_t ConstantCall(std::string_view text, size_t i, size_t& nameLength) {
    // `i` must lie within the text. nameLength is set only on a match.
    for (std::string_view word : {std::string_view("TRUE"), std::string_view("FALSE")}) {
        if (text.size() - i < word.size() + 2) continue;
        bool same = true;
        for (size_t k = 0; k < word.size(); ++k) {
            same = same && std::toupper(static_cast<unsigned char>(text[i + k])) == word[k];
        }
        if (same && text.substr(i + word.size(), 2) == "()") {
            nameLength = word.size();
            return word.size() + 2;
        }
    }
    return 0;
}

}  // namespace

std::string ExcelFormulaText(const std::string& printed) {
    std::string out = "=";
    const std::string_view t(printed);
    size_t i = 0;
    while (i < t.size()) {
        const char c = t[i];
        if (c == '"' || c == '\'') {
            // A quoted string or sheet name; a doubled quote stays inside.
            size_t j = i + 1;
            // Two quotes together are skipped as a pair, so 'It''s' is copied as one piece.
            // Without a closing quote the rest of the text is copied.
            for (;;) {
                size_t q = t.find(c, j);
                if (q == std::string_view::npos) {
                    j = t.size();
                    break;
                }
                if (q + 1 < t.size() && t[q + 1] == c) {
                    j = q + 2;
                    continue;
                }
                j = q + 1;
                break;
            }
            out.append(t.substr(i, j - i));
            i = j;
            continue;
        }
        if (c == '~') {
            out += ',';
            ++i;
            continue;
        }
        size_t nameLength = 0;
        // Only the start of a name counts: in MYTRUE() the T follows a name character, so the call
        // stays whole.
        const bool atStart = i == 0 || !NameChar(t[i - 1]);
        if (atStart) {
            if (size_t n = ConstantCall(t, i, nameLength)) {
                // Copies the word in its own case and steps over the parentheses too: TRUE() adds
                // 4 characters and skips 6.
                out.append(t.substr(i, nameLength));
                i += n;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace office::calc
