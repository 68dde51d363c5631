#pragma once
// The text forms that the Word grader writes into a rule's Actual, one per
// kind of Word member. Expected values in the question bank were recorded in
// exactly these forms, so every byte matters:
//
//   text     a string member, as GBK (the office layer already gives GBK)
//   int      a Long member in signed decimal: -1 gives "-1"
//   enum     an enumeration or tri-state member: the 32 bits read as an
//            unsigned number, so the tri-state true -1 gives "4294967295"
//   fixed    a Single member (points, sizes, percentages): rounded to at most
//            eight significant digits and written with exactly three
//            decimals, "." as decimal separator: 12 gives "12.000"
//   general  a Single member passed through a variant: widened to double and
//            written with up to fifteen significant digits: 0.5 gives "0.5",
//            the Single 0.3 gives "0.300000011920929"
//   vint, venum  integer members passed through a variant: as int and enum
//
// The Word members behind fixed and general are Singles: a value that the
// office layer hands over as a Double is first narrowed to single precision,
// so the text is the one Word's own Single would give.
//
// Word reports a mixed value of a range (two fonts, two sizes) as wdUndefined
// 9999999 for numbers and as the empty text for strings; a Null from the
// office layer stands for such a value and is written that way. Any other
// value that does not fit (an object, Empty for a number, a text for a
// number) raises ConversionError, so the rule keeps what it had.

#include <cstdint>
#include <string>

#include "platform/office/variant.h"

// wdUndefined: what Word returns for a numeric member whose value is mixed.
inline constexpr std::int32_t kWordUndefined = 9999999;

std::string WordText(const office::Variant& v);
std::string WordInt(const office::Variant& v);
std::string WordEnum(const office::Variant& v);
std::string WordFixed(const office::Variant& v);
std::string WordGeneral(const office::Variant& v);
inline std::string WordVInt(const office::Variant& v) { return WordInt(v); }
inline std::string WordVEnum(const office::Variant& v) { return WordEnum(v); }

// The number behind int and enum: Null as wdUndefined, Booleans as -1/0.
std::int32_t WordInteger(const office::Variant& v);

// The fixed form of a single-precision value: rounded half away from zero
// once, to eight significant digits or three decimals, whichever keeps fewer
// digits, and written with three decimals (10.5 gives "10.500", 0.52999878
// gives "0.530"). A value that rounds to zero is "0.000" without a sign. A
// value with more than eight digits before the point, which no Word length
// reaches, is written in exponent form with eight significant digits
// ("1.2345679E8"); not-a-number and infinities give "NAN", "INF", "-INF".
std::string FormatFixed3(float value);
