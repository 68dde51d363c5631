#pragma once
// PowerPoint's ColorFormat: RGB (Office's colour, red in the low byte), also
// its default member, and Type (msoColorTypeRGB). A value read once; setting
// it is not offered.

#include <cstdint>

#include "platform/office/table_dispatch.h"

namespace office::impress {

class ColorFormat : public TableDispatch<ColorFormat> {
public:
    explicit ColorFormat(std::int32_t rgb) : rgb_(rgb) {}
    static const MemberTable<ColorFormat>& members();
    std::string typeName() const override { return "ColorFormat"; }
    std::int32_t rgb() const { return rgb_; }

private:
    std::int32_t rgb_;
};

// A ColorFormat value from LibreOffice's 0xRRGGBB (automatic is black).
Variant ColorValue(std::int32_t loColor);

}  // namespace office::impress
