#pragma once
// How the Excel grader turns the automation values it reads into the text it
// compares with a rule's Expected.
//
// The general conversion (every reader): Empty and Null give the empty text,
// a Long its decimal digits, a Double or Single the general format with up to
// 15 significant digits (8.38 stays "8.38", 12.0 gives "12"), a Boolean "True"
// or "False", a text itself, and an automation object the text of its default
// value.
//
// The strict conversions (the chart captions, the chart type and the legend
// position, and the chart's true/false tests) refuse Null with a
// ConversionError, so that the rule keeps what it had.

#include <string>
#include <string_view>

#include "platform/office/variant.h"

namespace excel {

// The member name under which an automation object gives its default value
// (the value an automation client takes when it uses the object as a plain
// value, as Excel's Range gives its value or a colour object its RGB).
inline constexpr std::string_view kDefaultMember = "";

// The general value text.
std::string ValueText(const office::Variant& v);

// As ValueText, but Null raises ConversionError.
std::string StrictText(const office::Variant& v);

// A true/false test on a value: Empty is false, a Boolean is itself, a number
// is true when it is not zero; Null and anything else raise ConversionError.
bool StrictBool(const office::Variant& v);

}  // namespace excel
