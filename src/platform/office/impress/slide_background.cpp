/*
 * Finds the fill that a slide's background shows and wraps it in a FillFormat. The page's own
 * background comes first and the master page's second. The lookup is repeated on each read of
 * Fill, so a background set in between is picked up.
 */
#include "platform/office/impress/slide_background.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/drawing/XMasterPageTarget.hpp>

#include "platform/office/impress/fill_format.h"

using css::beans::XPropertySet;
using css::uno::Reference;
using css::uno::UNO_QUERY;

namespace office::impress {

namespace {

Reference<XPropertySet> BackgroundOf(const Reference<css::drawing::XDrawPage>& page) {
    // Both queries may come back empty: the page may offer no property set, or its Background may
    // hold no object. The caller sees one empty reference for either case.
    Reference<XPropertySet> props(page, UNO_QUERY);
    if (!props.is()) return {};
    return Reference<XPropertySet>(props->getPropertyValue("Background"), UNO_QUERY);
}

}  // namespace

SlideBackground::SlideBackground(SlideContext context)
    : UnoDispatch<SlideBackground>(context.app->connectionPtr()), context_(std::move(context)) {}

const MemberTable<SlideBackground>& SlideBackground::members() {
    static const auto table = [] {
        MemberTable<SlideBackground> t;
        t.property("Fill", [](SlideBackground& b, const Args&) {
            Reference<XPropertySet> fill = BackgroundOf(b.context().page);
            if (!fill.is()) {
                // If the master has no background either, or the page has no master to ask, fill
                // stays empty and FillFormat is built on the empty reference.
                Reference<css::drawing::XMasterPageTarget> target(b.context().page, UNO_QUERY);
                if (target.is()) fill = BackgroundOf(target->getMasterPage());
            }
            return Variant::object(std::make_shared<FillFormat>(b.connectionPtr(), fill));
        });
        return t;
    }();
    return table;
}

}  // namespace office::impress
