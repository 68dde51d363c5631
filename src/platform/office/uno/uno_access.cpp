/*
 * Recovers the UNO side of an automation value by downcasting the Dispatch it holds. The model and
 * component lookups go through DocumentObject and so raise its errors for a wrong value, while
 * ConnectionOf accepts any UnoObject that still has its connection.
 */
#include "platform/office/uno/uno_access.h"

#include "platform/office/uno/uno_object.h"

namespace office::uno {

OfficeDocument& DocumentObject(const Variant& document) {
    auto* d = dynamic_cast<OfficeDocument*>(&document.asObject());
    if (!d) {
        throw AutomationError("a " + document.asObject().typeName() + " is not an office document");
    }
    // The reference points into the object the Variant shares, so it must not outlive that
    // object's last holder.
    return *d;
}

css::uno::Reference<css::frame::XModel> DocumentModel(const Variant& document) {
    return DocumentObject(document).model();
}

css::uno::Reference<css::lang::XComponent> DocumentComponent(const Variant& document) {
    return DocumentObject(document).component();
}

std::shared_ptr<OfficeConnection> ConnectionOf(const Variant& object) {
    auto* u = dynamic_cast<UnoObject*>(&object.asObject());
    if (!u)
        throw AutomationError("a " + object.asObject().typeName() + " is not backed by the office");
    if (!u->connectionPtr())
        throw AutomationError(u->typeName() + " is no longer connected to the office");
    return u->connectionPtr();
}

}  // namespace office::uno
