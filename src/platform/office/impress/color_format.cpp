/*
 * Exposes one stored colour through a table built on first use, and gives ColorValue as the way to
 * wrap a LibreOffice colour, which MsColor first converts to Office's layout.
 */
#include "platform/office/impress/color_format.h"

#include <memory>

#include "platform/office/impress/ppt_codes.h"

namespace office::impress {

const MemberTable<ColorFormat>& ColorFormat::members() {
    static const auto table = [] {
        MemberTable<ColorFormat> t;
        t.property("RGB", [](ColorFormat& c, const Args&) { return Variant::int32(c.rgb()); });
        t.defaultMember("RGB");
        t.property("Type", [](ColorFormat&, const Args&) { return Variant::int32(1); });
        return t;
    }();
    return table;
}

Variant ColorValue(std::int32_t loColor) {
    return Variant::object(std::make_shared<ColorFormat>(MsColor(loColor)));
}

}  // namespace office::impress
