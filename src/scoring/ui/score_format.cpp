#include "scoring/ui/score_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Adds one to the last digit of a decimal digit string, carrying to the left;
// gives true when the carry ran out of the front ("99" became "00").
bool Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

}  // namespace

std::string FormatFixed(double value, int precision, int digits) {
    precision = std::max(precision, 1);
    digits = std::max(digits, 0);
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    const bool negative = std::signbit(value);
    // Seventeen significant digits name every double; an exact binary tie
    // (0.25) shows as such, so half-away rounding below decides it right.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.16e", std::fabs(value));
    std::string mantissa;  // d0 d1 d2 ...: value = d0.d1d2... * 10^exponent
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') mantissa += *p;
    int exponent = *p == 'e' ? std::atoi(p + 1) : 0;

    if (std::fabs(value) == 0.0) {
        mantissa = "0";
        exponent = 0;
    }

    // Digits kept: no more than `precision`, none below the last decimal.
    const int keep = std::min(precision, exponent + 1 + digits);
    std::string kept;
    if (keep <= 0) {
        // Everything lies below the last decimal: it rounds to 0 or to one
        // unit of that decimal.
        const bool up = keep == 0 && mantissa[0] >= '5';
        if (!up) {
            kept = "0";
            exponent = 0;
        } else {
            kept = "1";
            exponent = -digits;
        }
    } else {
        kept = mantissa.substr(0, static_cast<std::size_t>(keep));
        const bool up = static_cast<std::size_t>(keep) < mantissa.size() &&
                        mantissa[static_cast<std::size_t>(keep)] >= '5';
        if (up && Increment(kept)) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        }
    }
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    std::string sign = negative && !zero ? "-" : "";

    if (exponent + 1 > precision) {
        // Scientific: d.ddd with `precision` digits and a signed exponent of
        // at least two digits.
        std::string digitsText = kept;
        digitsText.resize(static_cast<std::size_t>(precision), '0');
        std::string out = sign + digitsText.substr(0, 1);
        if (precision > 1) out += "." + digitsText.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E+%02d", exponent);
        return out + exp;
    }

    // Fixed: place the kept digits around the decimal point.
    std::string whole;
    std::string fraction;
    for (int i = 0; i < static_cast<int>(kept.size()); ++i) {
        const int power = exponent - i;  // the digit's place: 10^power
        if (power >= 0)
            whole += kept[static_cast<std::size_t>(i)];
        else
            fraction += kept[static_cast<std::size_t>(i)];
    }
    if (exponent >= 0) {
        // Whole places below the kept digits are zeros.
        whole.append(
            static_cast<std::size_t>(std::max(0, exponent + 1 - static_cast<int>(kept.size()))),
            '0');
    } else {
        // Leading zeros of the fraction before the first kept digit.
        fraction.insert(0, static_cast<std::size_t>(-exponent - 1), '0');
    }
    if (whole.empty()) whole = "0";
    fraction.resize(static_cast<std::size_t>(digits), '0');
    return sign + whole + (digits > 0 ? "." + fraction : "");
}
