#include "grading/target_split.h"

namespace {

constexpr char kQuote = '"';

bool IsBlank(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= ' ';
}

// The quoted item that starts at text[p] (the opening quote); p moves past
// its closing quote, or to the end when there is none.
std::string QuotedItem(std::string_view text, std::size_t& p, OpenQuote openQuote) {
    std::string item;
    ++p;
    // Where the text after the last doubled quote begins: an open quote
    // loses the last byte of that run only.
    std::size_t runStart = p;
    while (p < text.size()) {
        if (text[p] == kQuote) {
            if (p + 1 < text.size() && text[p + 1] == kQuote) {
                item += kQuote;
                p += 2;
                runStart = p;
                continue;
            }
            ++p;  // the closing quote
            return item;
        }
        item += text[p++];
    }
    if (openQuote == OpenQuote::LosesLastChar && runStart < p) item.pop_back();
    return item;
}

}  // namespace

std::vector<std::string> SplitTarget(std::string_view text, char delimiter, OpenQuote openQuote) {
    // The string list reads the text as a C string: a NUL byte ends it.
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> items;
    std::size_t p = 0;
    const std::size_t n = text.size();
    auto skipBlanks = [&] {
        while (p < n && IsBlank(text[p])) ++p;
    };

    skipBlanks();
    while (p < n) {
        if (text[p] == kQuote) {
            items.push_back(QuotedItem(text, p, openQuote));
        } else {
            const std::size_t start = p;
            while (p < n && !IsBlank(text[p]) && text[p] != delimiter) ++p;
            items.emplace_back(text.substr(start, p - start));
        }
        skipBlanks();
        if (p < n && text[p] == delimiter) {
            if (p + 1 == n) items.emplace_back();
            ++p;
            skipBlanks();
        }
    }
    return items;
}
