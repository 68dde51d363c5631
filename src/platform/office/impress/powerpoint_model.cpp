/*
 * Adds two properties to the PowerPoint document type's member table, from which the rest of the
 * object model is reached. Slides hands out a new collection object over the document's model at
 * each access, and TemplateName reads the first slide's master at the time of the call.
 */
#include "platform/office/impress/powerpoint_model.h"

#include <mutex>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>
#include <com/sun/star/drawing/XMasterPagesSupplier.hpp>
#include <com/sun/star/drawing/XMasterPageTarget.hpp>

#include "platform/office/impress/slides.h"
#include "platform/office/uno/office_document.h"
#include "platform/office/uno/uno_convert.h"

using css::uno::Reference;
using css::uno::UNO_QUERY;

namespace office::impress {

namespace {

// The name of the first slide's master (LibreOffice's stand-in for the
// design template; a .ppt keeps no template file name), "" without slides.
std::string TemplateName(uno::OfficeDocument& d) {
    Reference<css::drawing::XDrawPagesSupplier> pages(d.model(), UNO_QUERY);
    if (!pages.is() || pages->getDrawPages()->getCount() == 0) return {};
    // A query that finds no such interface leaves the reference empty, so it is tested before use
    // and the result falls back to "".
    Reference<css::drawing::XMasterPageTarget> target(pages->getDrawPages()->getByIndex(0), UNO_QUERY);
    if (!target.is()) return {};
    Reference<css::container::XNamed> master(target->getMasterPage(), UNO_QUERY);
    return master.is() ? uno::ToGbk(master->getName()) : std::string();
}

}  // namespace

void RegisterPowerPointModel() {
    static std::once_flag once;
    // If the lambda throws, the flag stays unset and the next call runs it again.
    std::call_once(once, [] {
        MemberTable<uno::OfficeDocument>& t = uno::OfficeDocument::members(uno::OfficeApp::PowerPoint);
        t.property("Slides", [](uno::OfficeDocument& d, const Args&) {
            return Variant::object(std::make_shared<Slides>(d.applicationPtr(), d.model()));
        });
        t.property("TemplateName",
                   [](uno::OfficeDocument& d, const Args&) { return Variant::text(TemplateName(d)); });
    });
}

}  // namespace office::impress
