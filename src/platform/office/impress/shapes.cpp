/*
 * Looks up the shapes of one slide by position or by name and wraps the one found in a Shape.
 * Nothing is cached: the count and the shapes come from the draw page on each call. The
 * SlideContext is copied into the new Shape, which therefore doesn't depend on this collection
 * staying alive.
 */
#include "platform/office/impress/shapes.h"

#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/XShape.hpp>

#include "platform/office/impress/shape.h"
#include "platform/office/uno/uno_convert.h"

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::impress {

Shapes::Shapes(SlideContext context)
    : UnoDispatch<Shapes>(context.app->connectionPtr()), context_(std::move(context)) {}

const MemberTable<Shapes>& Shapes::members() {
    static const auto table = [] {
        MemberTable<Shapes> t;
        t.property("Count", [](Shapes& s, const Args&) { return Variant::int32(s.count()); });
        t.property("Item", [](Shapes& s, const Args& a) { return s.item(RequiredArg(a, 0, "Item")); });
        t.defaultMember("Item");
        return t;
    }();
    return table;
}

std::int32_t Shapes::count() const { return context_.page->getCount(); }

Variant Shapes::item(const Variant& index) const {
    // A draw page lists its shapes in z-order, as PowerPoint's Shapes do.
    const std::int32_t n = context_.page->getCount();
    // The kind of the argument picks the lookup, so the text "2" is searched for as a name and
    // never taken as a position.
    if (index.kind() == Variant::Kind::Text) {
        for (std::int32_t i = 0; i < n; ++i) {
            Reference<css::drawing::XShape> shape(context_.page->getByIndex(i), UNO_QUERY_THROW);
            Reference<css::container::XNamed> named(shape, UNO_QUERY);
            // Names are compared in GBK, the encoding in which Shape.Name returns them. The search
            // goes from the bottom of the z-order up, so of several shapes with the same name the
            // lowest one is returned.
            if (named.is() && SameMember(uno::ToGbk(named->getName()), index.asText()))
                return Variant::object(std::make_shared<Shape>(context_, shape));
        }
        throw AutomationError("Shapes.Item(\"" + index.asText() + "\"): no shape has that name");
    }
    const std::int32_t i = index.asInt32();
    // Callers count from 1 and UNO from 0. With three shapes, Item(3) reads index 2, while Item(0)
    // and Item(4) throw.
    if (i < 1 || i > n) {
        throw AutomationError("Shapes.Item(" + std::to_string(i) + "): the slide has " +
                              std::to_string(n) + " shapes");
    }
    Reference<css::drawing::XShape> shape(context_.page->getByIndex(i - 1), UNO_QUERY_THROW);
    return Variant::object(std::make_shared<Shape>(context_, shape));
}

}  // namespace office::impress
