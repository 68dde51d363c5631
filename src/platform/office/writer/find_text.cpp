/*
 * Turns a Find text with caret codes into a search string in two passes. The first cuts the text
 * into pieces, a literal character or a pattern each, and notes whether a pattern occurred. The
 * second joins them and escapes literals where needed; it has to wait for the whole text, because
 * a pattern near the end makes regular expression text of the characters before it too. A code
 * that cannot be searched for throws, so no half-decoded text is returned.
 */
#include "platform/office/writer/find_text.h"

#include <rtl/ustrbuf.hxx>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/office/uno/uno_convert.h"

namespace office::writer {

namespace {

bool IsRegexSpecial(sal_Unicode c) {
    switch (c) {
        case '\\':
        case '.':
        case '*':
        case '+':
        case '?':
        case '(':
        case ')':
        case '[':
        case ']':
        case '{':
        case '}':
        case '|':
        case '^':
        case '$':
            return true;
        default:
            return false;
    }
}

// One piece of the decoded text: a literal character or a pattern.
struct Piece {
    sal_Unicode literal = 0;
    // When set, it wins over literal. It points to a string literal, so a piece owns nothing.
    const char* pattern = nullptr;
};

}  // namespace

SearchString DecodeFindText(const rtl::OUString& in) {
    std::vector<Piece> pieces;
    bool regex = false;
    const sal_Int32 n = in.getLength();
    for (sal_Int32 i = 0; i < n; ++i) {
        const sal_Unicode c = in[i];
        // A caret at the very end starts no code and stays a literal caret.
        if (c != '^' || i + 1 >= n) {
            pieces.push_back({c, nullptr});
            continue;
        }
        const sal_Unicode code = in[++i];
        switch (code) {
            case '^':
                pieces.push_back({'^', nullptr});
                break;
            case 't':
                pieces.push_back({'\t', nullptr});
                break;
            case 's':
                pieces.push_back({0x00A0, nullptr});
                break;
            case '~':
                pieces.push_back({0x2011, nullptr});
                break;
            case '-':
                pieces.push_back({0x00AD, nullptr});
                break;
            case '?':
                pieces.push_back({0, "."});
                regex = true;
                break;
            case '#':
                pieces.push_back({0, "[0-9]"});
                regex = true;
                break;
            case '$':
                pieces.push_back({0, "\\p{L}"});
                regex = true;
                break;
            case 'l':
                // A backslash and the letter n, for the pattern search to read, not a line feed
                // character.
                pieces.push_back({0, "\\n"});
                regex = true;
                break;
            default: {
                if (code >= '0' && code <= '9') {
                    sal_Int32 value = 0;
                    // Takes at most five digits, the first being code itself. "^0065x" gives 65
                    // and leaves i on the "5", so the loop goes on at "x".
                    sal_Int32 j = i;
                    while (j < n && j < i + 5 && in[j] >= '0' && in[j] <= '9')
                        value = value * 10 + (in[j++] - '0');
                    i = j - 1;
                    // Five digits reach 99999, which a sal_Unicode cannot hold.
                    if (value == 13 || value == 12 || value == 14 || value == 0 || value > 0xFFFF) {
                        throw AutomationError("the search code ^" + std::to_string(value) +
                                              " cannot be searched for in LibreOffice");
                    }
                    if (value == 11) {
                        pieces.push_back({0, "\\n"});
                        regex = true;
                    } else {
                        pieces.push_back({static_cast<sal_Unicode>(value), nullptr});
                    }
                    break;
                }
                throw AutomationError("the search code ^" + uno::ToUtf8(rtl::OUString(code)) +
                                      " cannot be searched for in LibreOffice");
            }
        }
    }
    rtl::OUStringBuffer out;
    for (const Piece& p : pieces) {
        if (p.pattern) {
            out.appendAscii(p.pattern);
        } else {
            // "a.b^#" becomes "a\.b[0-9]", while "a.b" alone stays as it is: a plain search would
            // look for the backslash itself.
            if (regex && IsRegexSpecial(p.literal)) out.appendAscii("\\");
            out.append(&p.literal, 1);
        }
    }
    return SearchString{out.makeStringAndClear(), regex};
}

}  // namespace office::writer
