/*
 * Stores one database value as a kind with its payload and converts it on request. Text and Blob
 * share the same byte string, so they convert alike and differ only in their tag. Null converts to
 * an empty text or zero, while text that is no number raises ConversionError. Number parsing
 * ignores the locale.
 */
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/db/db.h"
#include "platform/text/gbk.h"

namespace db {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The bytes are taken as GBK and decoded, since messages are UTF-8.
[[noreturn]] void NotA(const char* what, const std::string& bytes) {
    throw ConversionError("\"" + text::GbkToUtf8(bytes) + "\" is not " + what);
}

}  // namespace

Value Value::integer(std::int64_t v) {
    Value r;
    r.kind_ = Kind::Integer;
    r.int_ = v;
    return r;
}

Value Value::real(double v) {
    Value r;
    r.kind_ = Kind::Real;
    r.real_ = v;
    return r;
}

Value Value::text(std::string gbk) {
    Value r;
    r.kind_ = Kind::Text;
    r.bytes_ = std::move(gbk);
    return r;
}

Value Value::blob(std::string bytes) {
    Value r;
    r.kind_ = Kind::Blob;
    r.bytes_ = std::move(bytes);
    return r;
}

std::string Value::asText() const {
    switch (kind_) {
        case Kind::Null:
            return {};
        case Kind::Integer:
            return std::to_string(int_);
        case Kind::Real: {
            // Fifteen significant digits: what a desktop database shows for a
            // double, so 8.38 reads "8.38", not 8.3800000000000008. to_chars
            // because printf would follow the locale's decimal comma.
            char buf[40];
            const auto r =
                std::to_chars(buf, buf + sizeof buf, real_, std::chars_format::general, 15);
            return std::string(buf, r.ptr);
        }
        case Kind::Text:
        case Kind::Blob:
            return bytes_;
    }
    return {};
}

std::int64_t Value::asInteger() const {
    switch (kind_) {
        case Kind::Null:
            return 0;
        case Kind::Integer:
            return int_;
        case Kind::Real: {
            // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The text "2.5" is
            // refused further down, because only digits are read there.
            const double r = std::round(real_);
            // 2^63 is exactly representable; anything at or above it overflows.
            if (!std::isfinite(r) || r >= 9223372036854775808.0 || r < -9223372036854775808.0)
                NotA("an integer", asText());
            return static_cast<std::int64_t>(r);
        }
        case Kind::Text:
        case Kind::Blob:
            break;
    }
    const std::string_view s = Trimmed(bytes_);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // Catches empty and blank text as well as a lone sign; unlike Null, these do not count as 0.
    if (i == s.size()) NotA("an integer", bytes_);
    // Accumulate as a negative number so that the most negative value fits.
    std::int64_t v = 0;
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c < '0' || c > '9') NotA("an integer", bytes_);
        const int d = c - '0';
        // Tests before multiplying, because signed overflow is undefined. The division truncates
        // toward zero: for digit 8 the bound is -922337203685477580, which still fits and yields
        // the minimum; for digit 9 it is -922337203685477579, so the same v is refused.
        if (v < (kMin + d) / 10) NotA("an integer in range", bytes_);
        v = v * 10 - d;
    }
    if (!negative) {
        // The minimum has no positive counterpart, so 9223372036854775808 without a minus is out
        // of range.
        if (v == kMin) NotA("an integer in range", bytes_);
        v = -v;
    }
    return v;
}

double Value::asReal() const {
    switch (kind_) {
        case Kind::Null:
            return 0;
        case Kind::Integer:
            return static_cast<double>(int_);
        case Kind::Real:
            return real_;
        case Kind::Text:
        case Kind::Blob:
            break;
    }
    // from_chars, not strtod: the decimal point must not follow the locale.
    std::string_view s = Trimmed(bytes_);
    // from_chars takes no leading plus, so it is removed here. Without the check that follows,
    // "+-5" would then pass as -5.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') NotA("a number", bytes_);
    }
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up, so "1.5x" fails. from_chars also reads "inf" and "nan",
    // which the finite test turns away.
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
        NotA("a number", bytes_);
    return v;
}

}  // namespace db
