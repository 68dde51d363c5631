#pragma once
// Small text helpers of the database layer: identifier quoting, case folding
// for names and located values, the one dialect rewrite, clipping SQL for
// messages, and a tokenizer that the CHECK-constraint report uses.

#include <string>
#include <string_view>
#include <vector>

namespace db::sql {

// "name" with inner quotes doubled; takes and gives UTF-8.
std::string QuoteIdentifier(std::string_view utf8);

// A key for comparing GBK texts without regard to letter case (Unicode case
// folding; plain ASCII takes a shortcut without conversion).
std::string FoldCase(std::string_view gbk);

// "select top N rest" becomes "select rest limit N"; other statements are
// returned unchanged. UTF-8 in and out.
std::string RewriteTop(std::string_view utf8);

// At most `limit` bytes of a UTF-8 text, cut at a character boundary, with
// "..." when cut, and line breaks shown as blanks: for messages.
std::string Clip(std::string_view utf8, std::size_t limit = 300);

struct Token {
    enum class Kind { Word, Quoted, Punct, String, Number } kind;
    std::string text;                // a quoted identifier without its quotes
    std::size_t begin = 0, end = 0;  // byte range in the source
};

// Splits SQL into identifiers, quoted identifiers, string literals, numbers
// and single punctuation characters; comments and blanks are dropped.
std::vector<Token> Tokenize(std::string_view utf8);

// ASCII-only case-insensitive equality (SQL keywords and identifiers, UTF-8).
bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace db::sql
