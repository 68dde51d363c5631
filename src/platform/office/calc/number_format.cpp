/*
 * Turns a Calc number format code into Excel's spelling in three steps: UTF-8 to code points, code
 * points to tokens, tokens back to text. A token is either literal text without its quoting or a
 * piece of code in one normal form, so codes that differ only in how a literal is quoted give the
 * same key. That key looks up Excel's own spelling of a built-in format; other codes are written
 * out by Spelling, which quotes only where it must.
 */
#include "platform/office/calc/number_format.h"

#include <cctype>
#include <map>
#include <string_view>
#include <vector>

namespace office::calc {

namespace {

// Code points of a UTF-8 text; a broken sequence gives its bytes one by one
// (a code from the office is well-formed; this only keeps bad input harmless).
std::u32string Decode(std::string_view s) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The number of bytes that follow the lead byte; 9 marks a byte that cannot start a
        // sequence.
        const size_t n = c < 0x80         ? 0
                         : (c >> 5) == 6  ? 1
                         : (c >> 4) == 14 ? 2
                         : (c >> 3) == 30 ? 3
                                          : 9;
        // The shift leaves the lead byte's payload bits: 0x1F for one following byte, 0x0F for
        // two, 0x07 for three. C2 A5 gives 2, then 2 << 6 | 0x25 = 0xA5, the yen sign.
        char32_t cp = n == 0 ? c : c & (0x3F >> n);
        bool ok = n != 9 && i + n < s.size();
        for (size_t k = 1; ok && k <= n; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            ok = (d & 0xC0) == 0x80;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (!ok) {
            // Only the one byte is used up, so a whole sequence after a stray byte is still
            // decoded.
            out += c;
            ++i;
            continue;
        }
        out += cp;
        i += n + 1;
    }
    return out;
}

// The reverse of Decode for whole sequences, one to four bytes by the size of the code point:
// U+5E38 becomes E5 B8 B8.
std::string Encode(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Only ASCII letters change case; an accented letter has to match exactly.
char32_t Lower(char32_t c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
char32_t Upper(char32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
bool IsAsciiLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool StartsWithNoCase(std::u32string_view s, size_t at, std::u32string_view word) {
    // `at` must not lie past the end, or the subtraction would wrap around. The length test keeps
    // the loop inside the text.
    if (s.size() - at < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        if (Lower(s[at + i]) != Lower(word[i])) return false;
    }
    return true;
}

// Characters Excel shows as themselves without quotes.
bool BareLiteral(char32_t c) {
    return std::u32string_view(U"$-+/():!^&'~{}<>= ").find(c) != std::u32string_view::npos;
}

// Literal text is held bare, without quotes or backslashes; whether it needs them is decided when
// it is written out.
struct Token {
    bool literal;
    std::u32string text;
};

// The words for the standard format that Calc's locales use.
const std::u32string_view kGeneralWords[] = {U"General", U"常规",     U"G/通用格式", U"Standard",
                                             U"Général", U"Generale", U"Estándar"};

// Neighbouring literals are joined, so that "a"\b and "ab" become the same single token and get
// the same key.
void AddLiteral(std::vector<Token>& out, std::u32string_view text) {
    if (!out.empty() && out.back().literal) {
        out.back().text += text;
    } else {
        out.push_back({true, std::u32string(text)});
    }
}

void AddCode(std::vector<Token>& out, std::u32string_view text) {
    out.push_back({false, std::u32string(text)});
}

// A bracketed part "[...]" starting at s[i]; appends it (or drops a bare
// locale prefix) and returns the position after it.
size_t Bracket(std::u32string_view s, size_t i, std::vector<Token>& out) {
    size_t close = s.find(U']', i);
    // Without a closing bracket the rest of the code is shown as text.
    if (close == std::u32string_view::npos) {
        AddLiteral(out, s.substr(i));
        return s.size();
    }
    std::u32string inner(s.substr(i + 1, close - i - 1));
    std::u32string text;
    if (!inner.empty() && inner[0] == U'$') {
        size_t dash = inner.find(U'-');
        std::u32string locale = dash == std::u32string::npos ? U"" : inner.substr(dash + 1);
        for (char32_t& c : locale) c = Upper(c);
        // [$-804] only names the locale; [$-F800] and [$-F400] are the
        // system date and time formats, and [$¥-804] a currency symbol.
        if (dash == 1 && locale != U"F800" && locale != U"F400") return close + 1;
        // For [$¥-804] the dash is at 2, so the symbol part and the locale are put together again,
        // the locale in capitals. With no dash the whole inner text is kept.
        text = U"[" + inner.substr(0, dash == std::u32string::npos ? inner.size() : dash) +
               (dash == std::u32string::npos ? U"" : U"-" + locale) + U"]";
    } else if (!inner.empty() && IsAsciiLetter(inner[0])) {
        // Elapsed time ([HH], [mm], [s]) in lower case; colours and [ColorN]
        // with one capital, as Excel writes them.
        const char32_t first = Lower(inner[0]);
        bool elapsed = first == 'h' || first == 'm' || first == 's';
        // Every character must repeat the first one: hh is an elapsed time, while magenta starts
        // with m but is a colour and becomes Magenta.
        for (char32_t c : inner) elapsed = elapsed && Lower(c) == first;
        for (size_t k = 0; k < inner.size(); ++k) {
            inner[k] = k == 0 && !elapsed ? Upper(inner[k]) : Lower(inner[k]);
        }
        // The loop above has left only the first letter large, so these two get their inner
        // capitals back: DBNUM1 is Dbnum1 by now and becomes DBNum1.
        if (StartsWithNoCase(inner, 0, U"natnum")) inner = U"NatNum" + inner.substr(6);
        if (StartsWithNoCase(inner, 0, U"dbnum")) inner = U"DBNum" + inner.substr(5);
        text = U"[" + inner + U"]";
    } else {
        text = U"[" + inner + U"]";  // a condition such as [>100]
    }
    AddCode(out, text);
    return close + 1;
}

// The order of the tests matters. Quoted and escaped text goes first, so its letters are not read
// as code, and whole words such as General, BOOLEAN and AM/PM go before the single letters, since
// g, b and a are code letters too.
std::vector<Token> Tokens(std::u32string_view s) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < s.size()) {
        const char32_t c = s[i];
        if (c == U'"') {
            size_t close = s.find(U'"', i + 1);
            // An unclosed quote takes all the rest as its text; i then ends past the size and the
            // loop stops.
            if (close == std::u32string_view::npos) close = s.size();
            AddLiteral(out, s.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        if (c == U'\\') {
            // A backslash at the very end has nothing to show and is dropped.
            if (i + 1 < s.size()) AddLiteral(out, s.substr(i + 1, 1));
            i += 2;
            continue;
        }
        if (c == U'[') {
            i = Bracket(s, i, out);
            continue;
        }
        // The character after _ or * belongs to the sign, as the width to leave or the character
        // to fill with. Kept as code, it is never quoted.
        if ((c == U'_' || c == U'*') && i + 1 < s.size()) {
            AddCode(out, s.substr(i, 2));
            i += 2;
            continue;
        }
        bool word = false;
        for (std::u32string_view g : kGeneralWords) {
            if (StartsWithNoCase(s, i, g)) {
                AddCode(out, U"General");
                i += g.size();
                word = true;
                break;
            }
        }
        if (word) continue;
        // Written as the three sections for positive, negative and zero, which gives the key of
        // the "TRUE";"TRUE";"FALSE" entry in BuiltIns.
        if (StartsWithNoCase(s, i, U"BOOLEAN")) {
            AddLiteral(out, U"TRUE");
            AddCode(out, U";");
            AddLiteral(out, U"TRUE");
            AddCode(out, U";");
            AddLiteral(out, U"FALSE");
            i += 7;
            continue;
        }
        if (StartsWithNoCase(s, i, U"AM/PM")) {
            AddCode(out, U"AM/PM");
            i += 5;
            continue;
        }
        if (StartsWithNoCase(s, i, U"A/P")) {
            AddCode(out, U"A/P");
            i += 3;
            continue;
        }
        if (IsAsciiLetter(c)) {
            const char32_t l = Lower(c);
            // Only E followed by a sign is an exponent; any other e goes on to the letter runs
            // below and is written small.
            if ((l == 'e') && i + 1 < s.size() && (s[i + 1] == U'+' || s[i + 1] == U'-')) {
                AddCode(out, std::u32string(U"E") + s[i + 1]);
                i += 2;
                continue;
            }
            size_t j = i;
            while (j < s.size() && Lower(s[j]) == l) ++j;
            // A run is one letter repeated without regard to case, so YYYY and yyyy both give the
            // token yyyy.
            const size_t n = j - i;
            std::u32string run(n, l);
            if (l == 'n') {
                // Calc's day-of-week names: NN short, NNN and NNNN long.
                run = n == 2 ? U"ddd" : U"dddd";
            }
            if (std::u32string_view(U"ymdhsaegbq").find(l) != std::u32string_view::npos ||
                l == 'n') {
                AddCode(out, run);
            } else {
                // Letters with no meaning in a code are text and keep the case they were written
                // in.
                AddLiteral(out, s.substr(i, n));
            }
            i = j;
            continue;
        }
        if (std::u32string_view(U"0#?.,%@;/").find(c) != std::u32string_view::npos) {
            AddCode(out, s.substr(i, 1));
            ++i;
            continue;
        }
        // What is left, such as a space, a minus or a currency sign, is text; Spelling decides
        // whether it needs quotes.
        AddLiteral(out, s.substr(i, 1));
        ++i;
    }
    return out;
}

std::u32string Quoted(std::u32string_view text) {
    std::u32string q = U"\"";
    for (char32_t c : text) {
        if (c == U'"') continue;  // a quote cannot stand inside a quoted literal
        q += c;
    }
    return q + U"\"";
}

// Each literal is quoted, needed or not, so \-, "-" and a plain - all give "-" in the key.
std::u32string KeyOf(const std::vector<Token>& tokens) {
    std::u32string key;
    for (const Token& t : tokens) key += t.literal ? Quoted(t.text) : t.text;
    return key;
}

std::u32string Spelling(const std::vector<Token>& tokens) {
    std::u32string out;
    for (const Token& t : tokens) {
        if (!t.literal) {
            out += t.text;
            continue;
        }
        // A joined literal is quoted whole as soon as one character needs it: 0\-0 becomes 0-0,
        // but 0" kg" keeps its quotes around the space too.
        bool bare = true;
        for (char32_t c : t.text) bare = bare && BareLiteral(c);
        out += bare ? t.text : Quoted(t.text);
    }
    return out;
}

// Excel's own spelling of built-in formats whose literals it writes with a
// backslash or in quotes where a plain form would do.
const std::map<std::u32string, std::u32string>& BuiltIns() {
    static const std::map<std::u32string, std::u32string> table = [] {
        const char32_t* const spellings[] = {
            U"\"¥\"#,##0;\"¥\"\\-#,##0",
            U"\"¥\"#,##0;[Red]\"¥\"\\-#,##0",
            U"\"¥\"#,##0.00;\"¥\"\\-#,##0.00",
            U"\"¥\"#,##0.00;[Red]\"¥\"\\-#,##0.00",
            U"$#,##0_);\\($#,##0\\)",
            U"$#,##0_);[Red]\\($#,##0\\)",
            U"$#,##0.00_);\\($#,##0.00\\)",
            U"$#,##0.00_);[Red]\\($#,##0.00\\)",
            U"#,##0_);\\(#,##0\\)",
            U"#,##0_);[Red]\\(#,##0\\)",
            U"#,##0.00_);\\(#,##0.00\\)",
            U"#,##0.00_);[Red]\\(#,##0.00\\)",
            U"_ * #,##0_ ;_ * \\-#,##0_ ;_ * \"-\"_ ;_ @_ ",
            U"_ \"¥\"* #,##0_ ;_ \"¥\"* \\-#,##0_ ;_ \"¥\"* \"-\"_ ;_ @_ ",
            U"_ * #,##0.00_ ;_ * \\-#,##0.00_ ;_ * \"-\"??_ ;_ @_ ",
            U"_ \"¥\"* #,##0.00_ ;_ \"¥\"* \\-#,##0.00_ ;_ \"¥\"* \"-\"??_ ;_ @_ ",
            U"_(* #,##0_);_(* \\(#,##0\\);_(* \"-\"_);_(@_)",
            U"_($* #,##0_);_($* \\(#,##0\\);_($* \"-\"_);_(@_)",
            U"_(* #,##0.00_);_(* \\(#,##0.00\\);_(* \"-\"??_);_(@_)",
            U"_($* #,##0.00_);_($* \\(#,##0.00\\);_($* \"-\"??_);_(@_)",
            U"0.00_);\\(0.00\\)",
            U"0.00_);[Red]\\(0.00\\)",
            U"\"TRUE\";\"TRUE\";\"FALSE\"",
        };
        std::map<std::u32string, std::u32string> t;
        // The spellings pass through the same Tokens and KeyOf as Calc's codes. #,##0_);(#,##0)
        // and the escaped form in the list both have the key #,##0_);"("#,##0")", so the plain one
        // finds the escaped one.
        for (const char32_t* s : spellings) t.emplace(KeyOf(Tokens(s)), s);
        return t;
    }();
    return table;
}

}  // namespace

// Gives one text for codes that differ only in spelling, for comparing them; it is not Excel's
// form of the code.
std::string NumberFormatKey(const std::string& code) { return Encode(KeyOf(Tokens(Decode(code)))); }

std::string ExcelNumberFormat(const std::string& calcCode, bool general) {
    if (general) return "General";
    std::vector<Token> tokens = Tokens(Decode(calcCode));
    // No tokens remain from an empty code or from a bare locale prefix such as [$-804], and both
    // mean the standard format.
    if (tokens.empty()) return "General";
    // The table is asked before Spelling, which would write the parentheses and minus signs of
    // these formats bare.
    auto it = BuiltIns().find(KeyOf(tokens));
    if (it != BuiltIns().end()) return Encode(it->second);
    return Encode(Spelling(tokens));
}

}  // namespace office::calc
