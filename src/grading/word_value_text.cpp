/*
 * Turns the values of Word members into the texts of the grader, with no state kept between calls.
 * Integers pass through WordInteger, which the signed and unsigned forms share. The fixed form
 * narrows its number to single precision and lets FormatFixed3 spell it out in decimal digits,
 * round those digits once and lay them out. Working on exact digits keeps ties visible: 0.0625
 * gives "0.063", where rounding half to even would give "0.062".
 */
#include "grading/word_value_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/errors.h"

namespace {

// The decimal digits of |value| exactly as the binary number holds them:
// value = 0.d1 d2 d3 ... x 10^exponent, d1 not 0. A float widened to double
// has at most about 110 significant decimal digits, all of which "%.160e"
// prints exactly.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// Needs a finite value other than zero: "inf" and "nan" hold no 'e' to cut at, and zero would
// break the rule that d1 is not 0. The sign is dropped here and carried separately by
// FormatFixed3.
Digits ExactDigits(double value) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%.160e", std::fabs(value));
    const std::string_view text(buffer);
    const std::size_t e = text.find('e');
    Digits d;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') d.digits.push_back(text[i]);
    }
    // printf puts one digit before the point, Digits none, hence the plus 1: 12 prints as
    // 1.2...e+01 and gets exponent 2.
    d.exponent = std::atoi(buffer + e + 1) + 1;
    return d;
}

// Keeps the first `count` digits, rounding half away from zero on the digit
// after them. Gives the empty digit string when everything rounds away.
Digits RoundDigits(const Digits& exact, int count) {
    // A negative count means the first digit lies beyond the one that decides the rounding, so the
    // value is zero at this precision. A count of 0 can still round up: 0.0007 becomes digit 1
    // with exponent -2, written "0.001".
    if (count < 0) return Digits{};
    Digits r{exact.digits.substr(0, count), exact.exponent};
    const char next =
        static_cast<std::size_t>(count) < exact.digits.size() ? exact.digits[count] : '0';
    if (next >= '5') {
        // The carry runs left through the nines. When no digit is left to raise, a new leading 1
        // moves the point: 9.9996 kept to four digits turns from 9999 into 10000 with exponent 2,
        // written "10.000".
        int i = static_cast<int>(r.digits.size()) - 1;
        while (i >= 0 && r.digits[i] == '9') r.digits[i--] = '0';
        if (i >= 0) {
            ++r.digits[i];
        } else {
            r.digits.insert(r.digits.begin(), '1');
            ++r.exponent;
        }
    }
    const std::size_t last = r.digits.find_last_not_of('0');
    if (last == std::string::npos) return Digits{};
    r.digits.erase(last + 1);
    return r;
}

std::string ExponentForm(bool negative, const Digits& d) {
    std::string s = negative ? "-" : "";
    s += d.digits[0];
    if (d.digits.size() > 1) s += "." + d.digits.substr(1);
    s += "E" + std::to_string(d.exponent - 1);
    return s;
}

std::string FixedForm(bool negative, const Digits& d) {
    std::string whole;
    std::string fraction;
    // Trailing zeros were stripped by RoundDigits, so places past the last digit are filled with
    // '0' again.
    for (int pos = 1; pos <= d.exponent; ++pos) {
        whole += pos <= static_cast<int>(d.digits.size()) ? d.digits[pos - 1] : '0';
    }
    if (whole.empty()) whole = "0";
    for (int k = 0; k < 3; ++k) {
        // Negative for the zeros between the point and the first digit: 0.0625 has exponent -1, so
        // its first decimal is '0'.
        const int index = d.exponent + k;  // position in digits of the k-th decimal
        fraction += index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
    }
    return (negative ? "-" : "") + whole + "." + fraction;
}

double NumberOf(const office::Variant& v) {
    if (v.isNull()) return kWordUndefined;
    if (!v.isNumber()) {
        throw ConversionError("a Word value of kind " + v.kindName() + " is not a number");
    }
    return v.asDouble();
}

}  // namespace

std::int32_t WordInteger(const office::Variant& v) {
    if (v.isNull()) return kWordUndefined;
    if (!v.isNumber()) {
        throw ConversionError("a Word value of kind " + v.kindName() + " is not a number");
    }
    return v.asInt32();
}

std::string WordText(const office::Variant& v) {
    if (v.isEmpty() || v.isNull()) return {};
    if (v.kind() != office::Variant::Kind::Text) {
        throw ConversionError("a Word value of kind " + v.kindName() + " is not a text");
    }
    return v.asText();
}

std::string WordInt(const office::Variant& v) { return std::to_string(WordInteger(v)); }

std::string WordEnum(const office::Variant& v) {
    return std::to_string(static_cast<std::uint32_t>(WordInteger(v)));
}

std::string WordFixed(const office::Variant& v) {
    return FormatFixed3(static_cast<float>(NumberOf(v)));
}

std::string WordGeneral(const office::Variant& v) {
    return office::FormatGeneral(static_cast<double>(static_cast<float>(NumberOf(v))));
}

std::string FormatFixed3(float value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    const bool negative = std::signbit(value);
    if (value == 0) return "0.000";

    const Digits exact = ExactDigits(value);
    constexpr int kPrecision = 8;
    constexpr int kDecimals = 3;
    if (exact.exponent > kPrecision) {
        const Digits r = RoundDigits(exact, kPrecision);
        return ExponentForm(negative, r);
    }
    // 12.3456 has exponent 2 and keeps 5 digits, "12.346"; 123456.789 has exponent 6 and is capped
    // at 8, "123456.790".
    const int keep = std::min(kPrecision, exact.exponent + kDecimals);
    const Digits r = RoundDigits(exact, keep);
    // Tested before the sign is used, so -0.0004 does not become "-0.000".
    if (r.digits.empty()) return "0.000";
    if (r.exponent > kPrecision) return ExponentForm(negative, RoundDigits(r, kPrecision));
    return FixedForm(negative, r);
}
