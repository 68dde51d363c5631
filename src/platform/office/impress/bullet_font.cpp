/*
 * Builds the table through which a bullet's colour and font name are read; it is made once, on
 * first use, and each read of Color wraps the stored number in a new ColorFormat.
 */
#include "platform/office/impress/bullet_font.h"

#include <memory>

#include "platform/office/impress/color_format.h"

namespace office::impress {

const MemberTable<BulletFont>& BulletFont::members() {
    static const auto table = [] {
        MemberTable<BulletFont> t;
        t.property("Color", [](BulletFont& f, const Args&) {
            return Variant::object(std::make_shared<ColorFormat>(f.rgb()));
        });
        t.property("Name", [](BulletFont& f, const Args&) { return Variant::text(f.name()); });
        return t;
    }();
    return table;
}

}  // namespace office::impress
