/*
 * Cuts a line into one view per field name at construction and converts a field to an integer only
 * when asked, so a bad number raises at its use. The line and the name array are not copied; both
 * must outlive the object.
 */
#include "grading/separated_fields.h"

#include "grading/int_text.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"

SeparatedFields::SeparatedFields(std::string_view line, char separator,
                                 std::span<const char* const> fieldNames, std::string_view what)
    : line_(line), fieldNames_(fieldNames), what_(what) {
    fields_.reserve(fieldNames.size());
    std::size_t pos = 0;
    for (std::size_t f = 0; f < fieldNames.size(); ++f) {
        const std::size_t end = line.find(separator, pos);
        // f equals the separators found so far: "a,b" with three names reports 1 of 3.
        if (end == std::string_view::npos) {
            throw ConversionError("the " + what_ + " \"" + text::GbkToUtf8(line) + "\" has " +
                                  std::to_string(f) + " of the " +
                                  std::to_string(fieldNames.size()) + " separators '" +
                                  std::string(1, separator) + "'");
        }
        fields_.push_back(line.substr(pos, end - pos));
        pos = end + 1;
    }
}

std::int32_t SeparatedFields::Int(std::size_t field) const {
    try {
        // field must be below the number of names; the index is not checked.
        return StrToInt(fields_[field]);
    } catch (const ConversionError& e) {
        throw ConversionError(std::string(e.what()) + " (field " + fieldNames_[field] + " of the " +
                              what_ + " \"" + text::GbkToUtf8(line_) + "\")");
    }
}
