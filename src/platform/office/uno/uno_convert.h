#pragma once
// Conversions between UNO values and the automation layer's: texts (UNO is
// UTF-16, the exam code GBK), file URLs and native paths, and Any to Variant.

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/uno/Any.hxx>
#include <com/sun/star/uno/Sequence.hxx>
#include <filesystem>
#include <initializer_list>
#include <rtl/ustring.hxx>
#include <string>
#include <string_view>
#include <utility>

#include "platform/office/variant.h"

namespace office::uno {

std::string ToUtf8(const rtl::OUString& s);
rtl::OUString FromUtf8(std::string_view utf8);
// Characters GBK lacks become "?".
std::string ToGbk(const rtl::OUString& s);
rtl::OUString FromGbk(std::string_view gbk);

// The file URL of a native path (made absolute first). AutomationError when
// the path does not convert.
rtl::OUString FileUrl(const std::filesystem::path& path);
// The native path of a file URL; empty for any other URL (or none).
std::filesystem::path NativePath(const rtl::OUString& url);

// A UNO value as the automation layer holds it: void gives Empty, boolean a
// Boolean, the integer types up to 32 bits a Long (a hyper that fits too),
// float a Single, double a Double, a string a GBK text, an enum its number.
// Anything else (structs, sequences, interfaces) raises AutomationError:
// the object models convert those themselves.
Variant FromAny(const css::uno::Any& value);
// A Variant as a UNO value: Empty/Null void, Boolean boolean, Long long,
// Single float, Double double, text string. An object raises AutomationError.
css::uno::Any ToAny(const Variant& value);

// A property list for the office's calls (load and store descriptors).
css::uno::Sequence<css::beans::PropertyValue> Properties(
    std::initializer_list<std::pair<const char*, css::uno::Any>> items);

}  // namespace office::uno
