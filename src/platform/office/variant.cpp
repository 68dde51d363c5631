/*
 * Implements a tagged value: the factories set kind_ and the field that belongs to it, and the
 * readers look at kind_ before they touch a field. Scalar readers convert between kinds, parsing
 * texts with ParseNumber and rounding with RoundToInt32, and raise ConversionError when that
 * fails. Member access goes through asObject(), which raises AutomationError instead. VarToStr
 * produces the text form and leaves both floating kinds to FormatGeneral, which rounds on decimal
 * digits so that ties are decided exactly.
 */
#include "platform/office/variant.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/office/dispatch.h"

namespace office {

namespace {

// Strips spaces and tabs only, so a line break stays and makes a number fail to parse. The result
// views the caller's storage.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A number written in a text, with "." as the decimal point whatever the
// process locale says (the Chinese Windows setting the texts come from).
bool ParseNumber(std::string_view text, double& out) {
    std::string_view s = Trimmed(text);
    // std::from_chars accepts a minus sign but no plus, so "+5" would fail without this.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be consumed, so "12abc" is no number. The isfinite test is needed
    // because from_chars also reads "inf" and "nan".
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

std::int32_t RoundToInt32(double v, const Variant& source) {
    // Must come before the range test: NaN compares false with both limits and would reach the
    // cast, where the result is undefined.
    if (!std::isfinite(v)) {
        throw ConversionError("the " + source.kindName() + " value is not a finite number");
    }
    double r = std::nearbyint(v);  // the default rounding mode: half to even
    // The range is tested after rounding, so 2147483647.4 is accepted while 2147483647.5 rounds to
    // 2147483648 and is refused.
    if (r < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        r > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        throw ConversionError("the value " + FormatGeneral(v) + " does not fit a Long");
    }
    return static_cast<std::int32_t>(r);
}

// Marked noreturn so that the readers may end with this call and no return statement.
[[noreturn]] void NotA(const Variant& v, const char* what) {
    throw ConversionError("a value of kind " + v.kindName() + " is not " + what);
}

}  // namespace

Variant Variant::null() {
    Variant v;
    v.kind_ = Kind::Null;
    return v;
}

Variant Variant::boolean(bool b) {
    Variant v;
    v.kind_ = Kind::Boolean;
    v.bool_ = b;
    return v;
}

Variant Variant::int32(std::int32_t i) {
    Variant v;
    v.kind_ = Kind::Int32;
    v.int_ = i;
    return v;
}

Variant Variant::single(float f) {
    Variant v;
    v.kind_ = Kind::Single;
    v.single_ = f;
    return v;
}

Variant Variant::real(double d) {
    Variant v;
    v.kind_ = Kind::Double;
    v.double_ = d;
    return v;
}

Variant Variant::text(std::string gbk) {
    Variant v;
    v.kind_ = Kind::Text;
    v.text_ = std::move(gbk);
    return v;
}

// A null pointer still gives kind Object: isObject() is then false and asObject() reports Nothing.
Variant Variant::object(std::shared_ptr<Dispatch> obj) {
    Variant v;
    v.kind_ = Kind::Object;
    v.obj_ = std::move(obj);
    return v;
}

bool Variant::asBool() const {
    switch (kind_) {
        case Kind::Empty:
            return false;
        case Kind::Boolean:
            return bool_;
        case Kind::Int32:
            return int_ != 0;
        case Kind::Single:
            return single_ != 0;
        case Kind::Double:
            return double_ != 0;
        case Kind::Text: {
            // The two words are tried before the number, so "True" never reaches ParseNumber; "2"
            // gives true and "0.0" false.
            std::string_view s = Trimmed(text_);
            if (SameMember(s, "true")) return true;
            if (SameMember(s, "false")) return false;
            double d;
            if (ParseNumber(s, d)) return d != 0;
            throw ConversionError("the text \"" + text_ + "\" is not a Boolean");
        }
        case Kind::Null:
        case Kind::Object:
            break;
    }
    NotA(*this, "a Boolean");
}

std::int32_t Variant::asInt32() const {
    switch (kind_) {
        case Kind::Empty:
            return 0;
        case Kind::Boolean:
            // True is -1, as in Visual Basic, so code that adds up or compares converted Booleans
            // must not expect 1.
            return bool_ ? -1 : 0;
        case Kind::Int32:
            return int_;
        case Kind::Single:
            return RoundToInt32(single_, *this);
        case Kind::Double:
            return RoundToInt32(double_, *this);
        case Kind::Text: {
            double d;
            if (!ParseNumber(text_, d))
                throw ConversionError("the text \"" + text_ + "\" is not a number");
            return RoundToInt32(d, *this);
        }
        case Kind::Null:
        case Kind::Object:
            break;
    }
    NotA(*this, "a number");
}

double Variant::asDouble() const {
    switch (kind_) {
        case Kind::Empty:
            return 0;
        case Kind::Boolean:
            return bool_ ? -1 : 0;
        case Kind::Int32:
            return int_;
        case Kind::Single:
            return single_;
        case Kind::Double:
            return double_;
        case Kind::Text: {
            double d;
            if (!ParseNumber(text_, d))
                throw ConversionError("the text \"" + text_ + "\" is not a number");
            return d;
        }
        case Kind::Null:
        case Kind::Object:
            break;
    }
    NotA(*this, "a number");
}

const std::string& Variant::asText() const {
    if (kind_ != Kind::Text) NotA(*this, "a String");
    return text_;
}

Dispatch& Variant::asObject() const {
    if (kind_ != Kind::Object) {
        throw AutomationError("a value of kind " + kindName() + " is not an object");
    }
    if (!obj_) throw AutomationError("the object is Nothing");
    // The reference is valid only while some holder still shares the object.
    return *obj_;
}

Variant Variant::get(std::string_view member, const std::vector<Variant>& args) const {
    return asObject().get(member, args);
}

// Const because the write goes to the shared object, not to this Variant; every copy holding the
// same pointer sees the change.
void Variant::put(std::string_view member, const Variant& value,
                  const std::vector<Variant>& args) const {
    asObject().put(member, value, args);
}

Variant Variant::call(std::string_view member, const std::vector<Variant>& args) const {
    return asObject().call(member, args);
}

std::string Variant::kindName() const {
    switch (kind_) {
        case Kind::Empty:
            return "Empty";
        case Kind::Null:
            return "Null";
        case Kind::Boolean:
            return "Boolean";
        case Kind::Int32:
            return "Long";
        case Kind::Single:
            return "Single";
        case Kind::Double:
            return "Double";
        case Kind::Text:
            return "String";
        case Kind::Object:
            return "Object";
    }
    return "?";
}

bool Variant::operator==(const Variant& o) const {
    // No conversion takes place: int32(1) and real(1.0) are unequal. Two Nulls are equal, unlike
    // in database logic.
    if (kind_ != o.kind_) return false;
    switch (kind_) {
        case Kind::Empty:
        case Kind::Null:
            return true;
        case Kind::Boolean:
            return bool_ == o.bool_;
        case Kind::Int32:
            return int_ == o.int_;
        case Kind::Single:
            return single_ == o.single_;
        case Kind::Double:
            return double_ == o.double_;
        case Kind::Text:
            return text_ == o.text_;
        case Kind::Object:
            // Compares identity: two wrappers around the same underlying item are unequal.
            return obj_ == o.obj_;
    }
    return false;
}

std::string VarToStr(const Variant& v) {
    switch (v.kind()) {
        case Variant::Kind::Empty:
        case Variant::Kind::Null:
            return {};
        case Variant::Kind::Boolean:
            return v.asBool() ? "True" : "False";
        case Variant::Kind::Int32:
            return std::to_string(v.asInt32());
        case Variant::Kind::Single:
        case Variant::Kind::Double:
            return FormatGeneral(v.asDouble());
        case Variant::Kind::Text:
            return v.asText();
        case Variant::Kind::Object:
            break;
    }
    throw ConversionError("an object has no text form");
}

std::string FormatGeneral(double v) {
    constexpr int kPrecision = 15;
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
    // Catches -0.0 too, which would otherwise print a sign. The code below relies on a non-zero
    // first digit.
    if (v == 0) return "0";

    // The exact decimal expansion (a double has at most 767 significant
    // digits), rounded to 15 significant digits half away from zero, as the
    // automation clients' float-to-text did: 0.3000030517578125 gives
    // 0.300003051757813, where round-half-even would give ...812.
    char buf[800];
    // 770 decimals plus the leading digit exceed the 767 a double can need, so nothing is rounded
    // yet. With the point and an exponent such as "e-308" that is 777 characters, which fits the
    // buffer. The sign is dropped here and put back later, so rounding works on the magnitude.
    auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 770);
    std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
    const bool negative = v < 0;
    size_t e = sci.find('e');
    std::string all;
    // Joins the digits without the point, so 8.38 starts as "838" and the exponent alone places
    // the point later.
    for (char c : sci.substr(0, e)) {
        if (c != '.') all += c;
    }
    int exponent = 0;  // of the first digit: value = d.ddd * 10^exponent
    std::string_view ex = sci.substr(e + 1);
    // std::from_chars rejects the plus sign that to_chars writes in exponents such as "e+02".
    if (!ex.empty() && ex.front() == '+') ex.remove_prefix(1);
    std::from_chars(ex.data(), ex.data() + ex.size(), exponent);
    std::string digits = all.substr(0, kPrecision);
    // Because the expansion is exact, the sixteenth digit alone decides: 5 or more means at least
    // half. For 0.3000030517578125 it is 5, so ...812 becomes ...813.
    if (all.size() > static_cast<size_t>(kPrecision) && all[kPrecision] >= '5') {
        // Carry upwards; 999...9 becomes 100...0 one decade higher.
        int i = kPrecision - 1;
        // Turns trailing nines into zeros until a digit can take the carry; i ends at -1 when all
        // were nines.
        while (i >= 0 && digits[static_cast<size_t>(i)] == '9')
            digits[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++digits[static_cast<size_t>(i)];
        } else {
            // 0.9999999999999999 has fifteen nines before the rounding digit and comes here: the
            // digits become 1 and zeros, the exponent goes from -1 to 0, and the result is "1".
            // Dropping the last zero keeps the count at 15.
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    // Fixed notation while the integer part has at most 15 digits and the
    // value is at least 0.00001 (after the rounding); scientific otherwise.
    if (exponent < kPrecision && exponent >= -5) {
        if (exponent < 0) {
            // The first digit sits at position -exponent after the point, so one zero fewer
            // precedes it: 0.00838 has exponent -3, giving two zeros and then "838".
            out += "0.";
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            // Exponent 2 means three integer digits: 120 is left with "12" after trimming and gets
            // one zero back, while 83.8 with exponent 1 splits into "83" and "8".
            size_t intDigits = static_cast<size_t>(exponent) + 1;
            if (digits.size() <= intDigits) {
                out += digits;
                out.append(intDigits - digits.size(), '0');
            } else {
                out += digits.substr(0, intDigits);
                out += '.';
                out += digits.substr(intDigits);
            }
        }
        return out;
    }
    // Reached from 1E15 upwards and below 0.00001. A lone digit gets no point and a positive
    // exponent no plus sign: 1.5e20 gives "1.5E20" and 0.000001 gives "1E-6".
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += 'E';
    out += std::to_string(exponent);
    return out;
}

}  // namespace office
