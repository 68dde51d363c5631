/*
 * Trims by moving two bounds inward and copying what lies between them; in an all-blank text they
 * meet and the result is empty.
 */
#include "grading/word_target.h"

std::string TrimBlanks(std::string_view text) {
    auto blankOrNul = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && blankOrNul(text[begin])) ++begin;
    while (end > begin && blankOrNul(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}
