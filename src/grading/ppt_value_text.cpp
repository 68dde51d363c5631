#include "grading/ppt_value_text.h"

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "platform/errors.h"
#include "platform/text/gbk.h"

namespace ppt {

namespace {

using office::Variant;

// The member under which an automation object gives its default value.
constexpr const char* kDefaultMember = "";

// An object whose default value is again an object is followed a few times;
// a tree that never ends in a plain value is an error, not a hang.
constexpr int kMaxDefaultDepth = 8;

Variant Plain(const Variant& v) {
    Variant cur = v;
    for (int depth = 0; cur.isObject(); ++depth) {
        if (depth >= kMaxDefaultDepth)
            throw ConversionError("an automation object gives no plain default value");
        cur = cur.get(kDefaultMember);
    }
    return cur;
}

// A text as a number: optional blanks around a decimal number.
double TextNumber(const std::string& s) {
    const char* begin = s.c_str();
    char* end = nullptr;
    errno = 0;
    double d = std::strtod(begin, &end);
    bool ok = end != begin && errno != ERANGE;
    if (ok) {
        while (*end == ' ' || *end == '\t') ++end;
        ok = *end == '\0' && end == begin + s.size();
    }
    // strtod also takes "inf", "nan" and hexadecimal forms; a rule value never
    // means those.
    for (char c : s) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            if (c != 'e' && c != 'E') ok = false;
        }
    }
    if (!ok) throw ConversionError("'" + text::GbkToUtf8(s) + "' is not a number");
    return d;
}

// The sign of v - n, or nothing for Null.
std::optional<int> Compare(const Variant& v, std::int32_t n) {
    Variant p = Plain(v);
    double d = 0;
    switch (p.kind()) {
        case Variant::Kind::Null:
            return std::nullopt;
        case Variant::Kind::Empty:
            d = 0;
            break;
        case Variant::Kind::Boolean:
            d = p.asBool() ? -1 : 0;
            break;
        case Variant::Kind::Int32:
        case Variant::Kind::Single:
        case Variant::Kind::Double:
            d = p.asDouble();
            break;
        case Variant::Kind::Text:
            d = TextNumber(p.asText());
            break;
        case Variant::Kind::Object:
            throw ConversionError("an automation object cannot be compared with a number");
    }
    const double m = static_cast<double>(n);
    return d < m ? -1 : (d > m ? 1 : 0);
}

}  // namespace

std::string ValueText(const Variant& v) { return office::VarToStr(Plain(v)); }

bool IsNumber(const Variant& v, std::int32_t n) {
    std::optional<int> c = Compare(v, n);
    return c && *c == 0;
}

bool IsNotNumber(const Variant& v, std::int32_t n) { return !IsNumber(v, n); }

bool IsLess(const Variant& v, std::int32_t n) {
    std::optional<int> c = Compare(v, n);
    return c && *c < 0;
}

bool IsGreater(const Variant& v, std::int32_t n) {
    std::optional<int> c = Compare(v, n);
    return c && *c > 0;
}

}  // namespace ppt
