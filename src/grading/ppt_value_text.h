#pragma once
// How the PowerPoint grader turns the automation values it reads into the
// text it compares with a rule's Expected, and how it tests a value against a
// whole number.
//
// Value text: Empty and Null give the empty text, a Long its decimal digits
// (PowerPoint's tri-state true and false are the Longs -1 and 0), a Single or
// Double the general format with up to 15 significant digits, a Boolean
// "True" or "False", a text itself, and an automation object the text of its
// default value (a colour object gives its RGB).
//
// Number tests: the value is compared as a number. Empty counts as 0, a
// Boolean as -1 or 0, a numeric text as its number, an object by its default
// value. Null equals no number and is neither less nor greater than any; a
// text that is not a number raises ConversionError.

#include <cstdint>
#include <string>

#include "platform/office/variant.h"

namespace ppt {

std::string ValueText(const office::Variant& v);

// v = n, v <> n (Null: true), v < n, v > n (Null: false for both).
bool IsNumber(const office::Variant& v, std::int32_t n);
bool IsNotNumber(const office::Variant& v, std::int32_t n);
bool IsLess(const office::Variant& v, std::int32_t n);
bool IsGreater(const office::Variant& v, std::int32_t n);

}  // namespace ppt
