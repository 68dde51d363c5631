/*
 * Checks how db::Value converts each kind to text, integer and real, and which texts it refuses
 * with ConversionError.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/db/db.h"

using namespace std::string_literals;

using db::Value;

TEST(DbValue, AsTextOfEachKind) {
    EXPECT_EQ(Value().asText(), "");
    EXPECT_EQ(Value::integer(-42).asText(), "-42");
    EXPECT_EQ(Value::real(8.38).asText(), "8.38");
    EXPECT_EQ(Value::real(12.0).asText(), "12");
    // In binary the sum is slightly more than 0.3; the text must not show that rounding error.
    EXPECT_EQ(Value::real(0.1 + 0.2).asText(), "0.3");
    EXPECT_EQ(Value::text(std::string("a\0b", 3)).asText(), std::string("a\0b", 3));
    // The s suffix keeps the zero byte, at which a plain literal would end.
    EXPECT_EQ(Value::blob("\xff\x00"s).asText(), "\xff\x00"s);
}

TEST(DbValue, AsIntegerAcceptsSignAndBlanks) {
    const std::pair<const char*, std::int64_t> ok[] = {
        {"42", 42},
        {" 42 ", 42},
        {"+7", 7},
        {"\t-0012 ", -12},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775807", INT64_MAX},
    };
    for (const auto& [s, v] : ok) EXPECT_EQ(Value::text(s).asInteger(), v) << s;
    EXPECT_EQ(Value().asInteger(), 0);
    // Reals are rounded to the nearest integer rather than cut off: 2.5 gives 3.
    EXPECT_EQ(Value::real(2.5).asInteger(), 3);
    EXPECT_EQ(Value::real(-2.4).asInteger(), -2);
}

TEST(DbValue, AsIntegerRefusesNonNumbers) {
    // An empty text is refused, although a null value gives 0. The last two numbers lie one beyond
    // each end of the 64-bit range.
    for (const char* s : {"", " ", "4 2", "abc", "12a", "--1", "+-1", "1.5", "+",
                          "9223372036854775808", "-9223372036854775809"}) {
        EXPECT_THROW(Value::text(s).asInteger(), ConversionError) << '"' << s << '"';
    }
    EXPECT_THROW(Value::real(1e300).asInteger(), ConversionError);
}

TEST(DbValue, AsReal) {
    EXPECT_DOUBLE_EQ(Value::text(" 8.38 ").asReal(), 8.38);
    EXPECT_DOUBLE_EQ(Value::text("-3").asReal(), -3);
    EXPECT_DOUBLE_EQ(Value::integer(5).asReal(), 5);
    EXPECT_EQ(Value().asReal(), 0);
    // 1e999 is too large for a double and must be refused rather than become infinity.
    for (const char* s : {"", "8,38", "x", "+-1", "1e999"})
        EXPECT_THROW(Value::text(s).asReal(), ConversionError) << s;
}
