#pragma once
// The automation layer's value type: what a late-bound member of Word, Excel or
// PowerPoint returns. The graders turn these into text exactly as the Office
// automation clients did, so the kind of a value matters as much as the value:
// a Boolean prints "True"/"False", a Long its digits, a Single or Double its
// general form, Null (a mixed range) the empty text.
//
// Texts are GBK byte strings like every text of the exam code; the office
// backend converts from Unicode, characters GBK lacks becoming "?".

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"

namespace office {

class Dispatch;

class Variant {
public:
    enum class Kind { Empty, Null, Boolean, Int32, Single, Double, Text, Object };

    Variant() = default;  // Empty
    static Variant null();
    static Variant boolean(bool v);
    static Variant int32(std::int32_t v);
    static Variant single(float v);
    static Variant real(double v);  // Double
    static Variant text(std::string gbk);
    static Variant object(std::shared_ptr<Dispatch> obj);

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isObject() const { return kind_ == Kind::Object && obj_; }
    bool isNumber() const {
        return kind_ == Kind::Int32 || kind_ == Kind::Single || kind_ == Kind::Double ||
               kind_ == Kind::Boolean;
    }

    // Strict readers: raise ConversionError when the kind does not fit (a Null
    // or a text that is not a number is not a number). Empty (an omitted
    // argument) reads as 0 and False; a text holding a number ("12", " 8.38",
    // "." as the decimal point) reads as that number, and "True"/"False" (any
    // case) as a Boolean.
    bool asBool() const;           // Boolean; numbers: non-zero is true
    std::int32_t asInt32() const;  // integers; Single/Double rounded half to even; Boolean -1/0;
                                   // out of the Long range is an error
    double asDouble() const;       // any number; Single widened exactly
    const std::string& asText() const;  // Text only
    // The object; raises AutomationError when this is not an object.
    Dispatch& asObject() const;
    std::shared_ptr<Dispatch> objectPtr() const { return obj_; }

    // Late-bound access on an object value (AutomationError when not one):
    // v.get("Font").get("Name").
    Variant get(std::string_view member, const std::vector<Variant>& args = {}) const;
    void put(std::string_view member, const Variant& value,
             const std::vector<Variant>& args = {}) const;
    Variant call(std::string_view member, const std::vector<Variant>& args = {}) const;

    // Kind name for messages ("Null", "Boolean", "Long", ...).
    std::string kindName() const;

    bool operator==(const Variant& o) const;

private:
    Kind kind_ = Kind::Empty;
    bool bool_ = false;
    std::int32_t int_ = 0;
    float single_ = 0;
    double double_ = 0;
    std::string text_;
    std::shared_ptr<Dispatch> obj_;
};

// The automation client's general text of a value: Empty and Null give "",
// Boolean "True"/"False", Int32 its decimal digits, Single and Double the
// general format with 15 significant digits (a Single is widened first, so
// 0.3f gives "0.300000011920929"; 12 gives "12"; 8.38 gives "8.38"), Text as
// it is. An object raises ConversionError.
std::string VarToStr(const Variant& v);

// The general format of a double with 15 significant digits, no exponent
// unless the number needs one (as the Delphi FloatToStr did).
std::string FormatGeneral(double v);

}  // namespace office
