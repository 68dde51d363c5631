/*
 * Skips leading blanks, takes at most one sign, then reads digits to the end of the text, raising
 * ConversionError at the first thing that does not fit.
 */
#include "grading/int_text.h"

#include <limits>

#include "platform/errors.h"
#include "platform/text/gbk.h"

namespace {

[[noreturn]] void NotAnInteger(std::string_view text) {
    throw ConversionError("'" + text::GbkToUtf8(text) + "' is not a valid integer");
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;

    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // Catches an empty text, blanks alone and a lone sign; the digit loop would not run for them
    // and they would pass as 0.
    if (i == text.size()) NotAnInteger(text);

    // Accumulate as a negative number so that the most negative value, which
    // has no positive counterpart, fits as well.
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') NotAnInteger(text);
        value = value * 10 - (c - '0');
        // Testing after every digit keeps the 64-bit value from overflowing, however long the text
        // is.
        if (value < kMin) NotAnInteger(text);
    }
    if (!negative) {
        value = -value;
        // Only 2147483648 without a minus fails here: it passed the loop as kMin.
        if (value > std::numeric_limits<std::int32_t>::max()) NotAnInteger(text);
    }
    return static_cast<std::int32_t>(value);
}
