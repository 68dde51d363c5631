/*
 * Answers property reads on one slide, partly from its UNO draw page and partly by handing out
 * child objects. SlideShowTransition, Background and Shapes each get a copy of the slide's
 * context, which carries the application, the document and the page down the object tree. The
 * children are made anew on each read, so what a child has cached is not shared with the next one.
 */
#include "platform/office/impress/slide.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNamed.hpp>

#include "platform/office/impress/ppt_codes.h"
#include "platform/office/impress/shapes.h"
#include "platform/office/impress/slide_background.h"
#include "platform/office/impress/slide_show_transition.h"
#include "platform/office/impress/uno_values.h"
#include "platform/office/uno/office_document.h"
#include "platform/office/uno/uno_convert.h"

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::impress {

// The index counts from 1 and is stored as given. It is not worked out again from the page, so it
// tells where the slide stood when Slides::item found it.
Slide::Slide(SlideContext context, std::int32_t index)
    : UnoDispatch<Slide>(context.app->connectionPtr()), context_(std::move(context)), index_(index) {}

const MemberTable<Slide>& Slide::members() {
    static const auto table = [] {
        MemberTable<Slide> t;
        t.property("Layout", [](Slide& s, const Args&) {
            Reference<css::beans::XPropertySet> props(s.context().page, UNO_QUERY_THROW);
            // LibreOffice numbers its layouts differently from PowerPoint, so the number read is
            // mapped by SlideLayout before it is returned. The 20 is AnyInt's fallback and goes
            // through the same mapping.
            return Variant::int32(SlideLayout(AnyInt(props->getPropertyValue("Layout"), 20)));
        });
        t.property("SlideShowTransition", [](Slide& s, const Args&) {
            return Variant::object(std::make_shared<SlideShowTransition>(s.context()));
        });
        t.property("Background", [](Slide& s, const Args&) {
            return Variant::object(std::make_shared<SlideBackground>(s.context()));
        });
        t.property("Shapes", [](Slide& s, const Args&) {
            return Variant::object(std::make_shared<Shapes>(s.context()));
        });
        t.property("Parent", [](Slide& s, const Args&) {
            // The application object is asked for the document that belongs to this model, which
            // is why the context carries both.
            return Variant::object(s.context().app->document(s.context().model));
        });
        t.property("SlideIndex", [](Slide& s, const Args&) { return Variant::int32(s.index()); });
        t.property("SlideNumber", [](Slide& s, const Args&) { return Variant::int32(s.index()); });
        t.property("Name", [](Slide& s, const Args&) {
            Reference<css::container::XNamed> named(s.context().page, UNO_QUERY_THROW);
            return Variant::text(uno::ToGbk(named->getName()));
        });
        return t;
    }();
    return table;
}

}  // namespace office::impress
