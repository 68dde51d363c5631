/*
 * Looks up the slides of a presentation by position or by name. This is where a SlideContext is
 * put together: the collection knows the application and the document, and item() adds the page it
 * found, then gives all three to the Slide along with its number. The page list is fetched from
 * the model on each call, so slides added or removed in between are counted.
 */
#include "platform/office/impress/slides.h"

#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/XDrawPages.hpp>
#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>

#include "platform/office/impress/slide.h"
#include "platform/office/uno/uno_convert.h"

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::impress {

namespace {

// A model that supplies no draw pages, such as a text document, makes the query throw, so callers
// needn't test for it.
Reference<css::drawing::XDrawPages> Pages(const Reference<css::frame::XModel>& model) {
    return Reference<css::drawing::XDrawPagesSupplier>(model, UNO_QUERY_THROW)->getDrawPages();
}

}  // namespace

// The base takes the connection from app before app is moved into its member, since bases are
// initialised first.
Slides::Slides(std::shared_ptr<uno::OfficeApplication> app, Reference<css::frame::XModel> model)
    : UnoDispatch<Slides>(app->connectionPtr()), app_(std::move(app)), model_(std::move(model)) {}

const MemberTable<Slides>& Slides::members() {
    static const auto table = [] {
        MemberTable<Slides> t;
        t.property("Count", [](Slides& s, const Args&) { return Variant::int32(s.count()); });
        t.property("Item", [](Slides& s, const Args& a) { return s.item(RequiredArg(a, 0, "Item")); });
        t.defaultMember("Item");
        return t;
    }();
    return table;
}

std::int32_t Slides::count() const { return Pages(model_)->getCount(); }

Variant Slides::item(const Variant& index) const {
    Reference<css::drawing::XDrawPages> pages = Pages(model_);
    const std::int32_t n = pages->getCount();
    // Text is matched as a name even if it consists of digits. The first slide in presentation
    // order wins, and a page without XNamed is passed over.
    if (index.kind() == Variant::Kind::Text) {
        for (std::int32_t i = 0; i < n; ++i) {
            Reference<css::drawing::XDrawPage> page(pages->getByIndex(i), UNO_QUERY_THROW);
            Reference<css::container::XNamed> named(page, UNO_QUERY);
            if (named.is() && SameMember(uno::ToGbk(named->getName()), index.asText())) {
                // The loop counts from 0 and Slide from 1: a match at i = 2 becomes the slide with
                // index 3, the same number that Item(3) would give it.
                return Variant::object(std::make_shared<Slide>(SlideContext{app_, model_, page}, i + 1));
            }
        }
        throw AutomationError("Slides.Item(\"" + index.asText() + "\"): no slide has that name");
    }
    const std::int32_t i = index.asInt32();
    // Checked before the subtraction below, so that 0 never reaches UNO as -1.
    if (i < 1 || i > n) {
        throw AutomationError("Slides.Item(" + std::to_string(i) + "): the presentation has " +
                              std::to_string(n) + " slides");
    }
    Reference<css::drawing::XDrawPage> page(pages->getByIndex(i - 1), UNO_QUERY_THROW);
    return Variant::object(std::make_shared<Slide>(SlideContext{app_, model_, page}, i));
}

}  // namespace office::impress
