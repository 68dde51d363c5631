#include "grading/excel_value_text.h"

#include "platform/errors.h"

namespace excel {

namespace {

// An object whose default value is again an object is followed a few times;
// an object tree that never ends in a plain value is an error, not a hang.
constexpr int kMaxDefaultDepth = 8;

std::string Text(const office::Variant& v, bool strict, int depth) {
    if (v.isObject()) {
        if (depth >= kMaxDefaultDepth)
            throw ConversionError("an automation object gives no plain default value");
        return Text(v.get(kDefaultMember), strict, depth + 1);
    }
    if (strict && v.isNull())
        throw ConversionError("a Null value cannot be converted to text here");
    return office::VarToStr(v);
}

}  // namespace

std::string ValueText(const office::Variant& v) { return Text(v, false, 0); }

std::string StrictText(const office::Variant& v) { return Text(v, true, 0); }

bool StrictBool(const office::Variant& v) {
    switch (v.kind()) {
        case office::Variant::Kind::Empty:
            return false;
        case office::Variant::Kind::Boolean:
        case office::Variant::Kind::Int32:
        case office::Variant::Kind::Single:
        case office::Variant::Kind::Double:
            return v.asBool();
        default:
            throw ConversionError("a " + v.kindName() + " value is not a true/false value");
    }
}

}  // namespace excel
