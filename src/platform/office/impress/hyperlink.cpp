/*
 * Publishes the two address strings fixed at construction. The table is static, built on the first
 * lookup and shared by every Hyperlink, so its getters keep no state.
 */
#include "platform/office/impress/hyperlink.h"

namespace office::impress {

const MemberTable<Hyperlink>& Hyperlink::members() {
    static const auto table = [] {
        MemberTable<Hyperlink> t;
        t.property("Address", [](Hyperlink& h, const Args&) { return Variant::text(h.address()); });
        t.property("SubAddress", [](Hyperlink& h, const Args&) { return Variant::text(h.subAddress()); });
        t.property("ScreenTip", [](Hyperlink&, const Args&) { return Variant::text(""); });
        return t;
    }();
    return table;
}

}  // namespace office::impress
