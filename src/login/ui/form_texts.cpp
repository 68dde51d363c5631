/*
 * Strips blank and control bytes from GBK texts and turns an encrypted database field into a
 * 32-bit integer, each check that fails raising a ConversionError that carries the caller's name
 * for the value.
 */
#include "login/ui/form_texts.h"

#include <limits>

#include "core/dm.h"
#include "core/field_cipher.h"
#include "platform/db/db.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"

namespace login_texts {

std::string TrimBlanks(std::string_view text) {
    // The cast matters where char is signed: GBK bytes from 0x80 up would compare as negative,
    // count as blanks and be cut off the ends of a Chinese text.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

std::int32_t DecryptInt(const std::string& cipher, const std::string& what) {
    std::string plain;
    try {
        plain = DecryptText(cipher, dm->FieldKey());
    } catch (const ConversionError& e) {
        throw ConversionError(what + " is not a valid cipher text: " + e.what());
    }
    const std::string shown = "'" + text::GbkToUtf8(plain) + "'";
    if (TrimBlanks(plain).empty()) throw ConversionError(what + " is empty after decryption");
    // Parsed as 64 bits first, so 2147483648 reaches the range check below and is refused instead
    // of wrapping to a negative number.
    std::int64_t value = 0;
    try {
        value = db::Value::text(plain).asInteger();
    } catch (const ConversionError&) {
        throw ConversionError(what + " decrypts to " + shown + ", which is not a whole number");
    }
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        throw ConversionError(what + " decrypts to " + shown + ", which is out of range");
    return static_cast<std::int32_t>(value);
}

}  // namespace login_texts
