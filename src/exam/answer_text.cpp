#include "exam/answer_text.h"

#include <cstdio>
#include <cstdlib>

std::string AnswerLetters(std::string_view digits) {
    std::string letters;
    letters.reserve(digits.size());
    for (unsigned char c : digits) letters.push_back(static_cast<char>((c + 16) & 0xFF));
    return letters;
}

namespace {

int DecimalDigits(std::uint64_t v) {
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

// |tenths| rounded to `keep` significant digits, as a digit string and the
// power of ten of its first digit (in points, not tenths).
struct Rounded {
    std::uint64_t digits;  // exactly `keep` digits, unless the value is 0
    int exponent;          // the first digit stands for 10^exponent points
};

Rounded RoundSignificant(std::uint64_t tenths, int keep) {
    const int total = DecimalDigits(tenths);
    int exponent = total - 2;  // tenths: the last digit stands for 10^-1
    std::uint64_t digits = tenths;
    if (total > keep) {
        std::uint64_t scale = 1;
        for (int i = 0; i < total - keep; ++i) scale *= 10;
        digits = (tenths + scale / 2) / scale;  // half away from zero
        if (DecimalDigits(digits) > keep) {     // 9999.5 becomes 1000(0)
            digits /= 10;
            ++exponent;
        }
    }
    return {digits, exponent};
}

}  // namespace

std::string FormatTenths(std::int64_t tenths) {
    const bool negative = tenths < 0;
    const std::uint64_t magnitude = negative ? std::uint64_t(0) - static_cast<std::uint64_t>(tenths)
                                             : static_cast<std::uint64_t>(tenths);
    const std::string sign = negative ? "-" : "";
    constexpr int kPrecision = 4;
    if (magnitude == 0) return "0.0";

    const Rounded r = RoundSignificant(magnitude, kPrecision);
    const int wholeDigits = r.exponent + 1;
    if (wholeDigits > kPrecision) {
        // Scientific form with the four significant digits.
        std::string d = std::to_string(r.digits);
        while (d.size() < static_cast<size_t>(kPrecision)) d.push_back('0');
        char exp[16];
        std::snprintf(exp, sizeof exp, "E+%02d", r.exponent);
        return sign + d.substr(0, 1) + "." + d.substr(1) + exp;
    }
    // The rounded value in tenths: its digits scaled back to the tenths place.
    const int digitCount = DecimalDigits(r.digits);
    const int tenthsPlace =
        r.exponent - digitCount + 2;  // power of ten of the last digit, in tenths
    std::uint64_t value = r.digits;
    for (int i = 0; i < tenthsPlace; ++i) value *= 10;
    return sign + std::to_string(value / 10) + "." + std::to_string(value % 10);
}

std::string_view TrimControls(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
    return text.substr(begin, end - begin);
}

std::string TicksToAnswer(const std::array<bool, 4>& ticked) {
    std::string answer;
    for (int i = 0; i < 4; ++i)
        if (ticked[i]) answer.push_back(static_cast<char>('1' + i));
    return answer;
}

std::array<bool, 4> AnswerToTicks(std::string_view answer) {
    std::array<bool, 4> ticked{};
    for (char c : TrimControls(answer))
        if (c >= '1' && c <= '4') ticked[c - '1'] = true;
    return ticked;
}
