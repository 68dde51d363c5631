/*
 * Cleans text byte by byte on copies, so the caller's text stays as it was.
 */
#include "grading/win_text.h"

std::string BlankOutSeparators(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == ',' || c == '\r' || c == '\n') c = ' ';
    return out;
}

std::string TrimBlanksAndControls(std::string_view text) {
    // Without the cast, GBK bytes from 0x80 up would be negative in a signed char and would be
    // trimmed.
    auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    std::size_t begin = 0, end = text.size();
    while (begin < end && isTrimmed(text[begin])) ++begin;
    while (end > begin && isTrimmed(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}
