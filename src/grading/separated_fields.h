#pragma once
// The text form shared by rule lines and score items: a fixed number of
// fields, each followed by the separator (the last one included). Fields end
// at the next separator found by a plain byte scan, so a GBK trail byte equal
// to the separator ends a field too; whatever follows the last separator is
// ignored.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class SeparatedFields {
public:
    // Scans `line` for one field per name in `fieldNames`. `what` names the
    // kind of line in error messages ("rule line", "score item"). Raises
    // ConversionError when the line has fewer separators than fields.
    SeparatedFields(std::string_view line, char separator, std::span<const char* const> fieldNames,
                    std::string_view what);

    // The text of field `field` (counting from 0); it points into the line.
    std::string_view Text(std::size_t field) const { return fields_[field]; }

    // Field `field` as an integer (see StrToInt); raises ConversionError
    // naming the field and the line when it does not convert.
    std::int32_t Int(std::size_t field) const;

private:
    std::string_view line_;
    std::span<const char* const> fieldNames_;
    std::string what_;
    std::vector<std::string_view> fields_;
};
