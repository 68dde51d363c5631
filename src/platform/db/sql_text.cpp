/*
 * Scans, quotes, compares and rewrites SQL text byte by byte, without parsing its grammar.
 * Tokenize is the base: it cuts the text into tokens that remember their byte range, and
 * RewriteTop uses the first tokens to recognise a statement, then copies the rest from the source
 * by those ranges. Both rely on UTF-8, where a byte below 0x80 is never part of a longer
 * character; FoldCase takes GBK, where that does not hold. No helper keeps state between calls.
 */
#include "platform/db/sql_text.h"

#include <QString>

#include "platform/text/gbk.h"

namespace db::sql {

namespace {

// <cctype> follows the locale, which may treat bytes above 0x7F as letters.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
// Bytes from 0x80 up count as word bytes, so a Chinese name in UTF-8 stays one Word token instead
// of falling apart into Punct bytes.
bool IsWordByte(char ch) {
    const unsigned char c = static_cast<unsigned char>(ch);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsAsciiDigit(ch) || c == '_' ||
           c == '$' || c >= 0x80;
}

}  // namespace

std::string QuoteIdentifier(std::string_view utf8) {
    std::string r = "\"";
    for (char c : utf8) {
        if (c == '"') r += '"';
        r += c;
    }
    r += '"';
    return r;
}

// The key is UTF-8 when the text holds a non-ASCII byte, so compare keys with keys and not with
// the GBK input.
std::string FoldCase(std::string_view gbk) {
    bool ascii = true;
    for (unsigned char c : gbk) ascii = ascii && c < 0x80;
    if (ascii) {
        // Folding plain ASCII through QString gives the same lower-case bytes.
        std::string r(gbk);
        for (char& c : r) c = AsciiLower(c);
        return r;
    }
    // GBK trail bytes can look like ASCII letters, so folding byte by byte would
    // merge different Chinese characters: fold the decoded text instead.
    return text::GbkToQString(gbk).toCaseFolded().toStdString();
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> out;
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const char c = s[i];
        if (IsAsciiSpace(c)) {
            ++i;
        } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const std::size_t e = s.find("*/", i + 2);
            i = e == std::string_view::npos ? n : e + 2;
        } else if (c == '"' || c == '`' || c == '[' || c == '\'') {
            const char close = c == '[' ? ']' : c;
            // begin stays on the opening quote and i ends after the closing one, so the range
            // covers the quotes that the token text leaves out. 'it''s' gives the text it's.
            // Without a closing quote the token runs to the end of the input.
            const std::size_t begin = i++;
            std::string textOut;
            while (i < n) {
                if (s[i] == close) {
                    // A doubled quote stands for itself (not inside [...]).
                    if (close != ']' && i + 1 < n && s[i + 1] == close) {
                        textOut += close;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                textOut += s[i++];
            }
            out.push_back({c == '\'' ? Token::Kind::String : Token::Kind::Quoted,
                           std::move(textOut), begin, i});
        } else if (IsAsciiDigit(c)) {
            // Letters and dots stay in the token, so 1.5 and 0x1F are one Number each. A sign is
            // not taken in: 1e-5 becomes 1e, - and 5.
            const std::size_t begin = i;
            while (i < n && (IsWordByte(s[i]) || s[i] == '.')) ++i;
            out.push_back({Token::Kind::Number, std::string(s.substr(begin, i - begin)), begin, i});
        } else if (IsWordByte(c)) {
            const std::size_t begin = i;
            while (i < n && IsWordByte(s[i])) ++i;
            out.push_back({Token::Kind::Word, std::string(s.substr(begin, i - begin)), begin, i});
        } else {
            out.push_back({Token::Kind::Punct, std::string(1, c), i, i + 1});
            ++i;
        }
    }
    return out;
}

std::string RewriteTop(std::string_view utf8) {
    const std::vector<Token> t = Tokenize(utf8);
    if (t.size() < 4 || t[0].kind != Token::Kind::Word || !EqualsNoCase(t[0].text, "select") ||
        t[1].kind != Token::Kind::Word || !EqualsNoCase(t[1].text, "top") ||
        t[2].kind != Token::Kind::Number)
        return std::string(utf8);
    // The tokenizer's Number is wider than a row count; 1.5 or 0x10 leaves the statement as it
    // was.
    for (char c : t[2].text)
        if (!IsAsciiDigit(c)) return std::string(utf8);
    // Drop a trailing ";" so that the limit lands inside the statement.
    std::size_t end = utf8.size();
    if (t.back().kind == Token::Kind::Punct && t.back().text == ";") end = t.back().begin;
    std::string r = "select ";
    // Copying the source range instead of joining token texts keeps quotes, spacing and comments:
    // "select top 5 * from t;" becomes "select * from t limit 5".
    r.append(utf8.substr(t[3].begin, end - t[3].begin));
    while (!r.empty() && IsAsciiSpace(r.back())) r.pop_back();
    r += " limit " + t[2].text;
    return r;
}

std::string Clip(std::string_view utf8, std::size_t limit) {
    std::string r;
    bool cut = false;
    if (utf8.size() > limit) {
        // With limit 4, two letters followed by a three-byte character are cut back to the two
        // letters, because bytes 4 and 3 are continuation bytes. The dots come on top of the
        // limit.
        std::size_t end = limit;
        // Back up over continuation bytes to the start of a character.
        while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
        utf8 = utf8.substr(0, end);
        cut = true;
    }
    for (char c : utf8) r += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
    if (cut) r += "...";
    return r;
}

}  // namespace db::sql
