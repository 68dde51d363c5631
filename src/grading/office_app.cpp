/*
 * Obtains an application object from the installed automation provider and later releases it, with
 * an Empty or Null Variant standing for nothing held.
 */
#include "grading/office_app.h"

#include <exception>
#include <memory>
#include <string>

#include "platform/errors.h"
#include "platform/office/ole.h"

using office::Variant;

bool HoldsReference(const Variant& v) { return !v.isEmpty() && !v.isNull(); }

Variant AttachOrCreateApp(const char* progId) {
    std::shared_ptr<office::OleProvider> provider = office::CurrentOleProvider();
    if (!provider)
        throw AutomationError(std::string("no office automation is available for ") + progId);
    std::shared_ptr<office::Dispatch> app = provider->active(progId);
    if (!app) app = provider->create(progId);
    if (!app) throw AutomationError(std::string(progId) + " could not be created");
    return Variant::object(std::move(app));
}

void HandBackApp(Variant& app) noexcept {
    if (!HoldsReference(app)) return;
    try {
        // An exception that left this noexcept function would end the process, so a failed put is
        // dropped.
        app.put("visible", Variant::boolean(true));
    } catch (const std::exception&) {
    }
    // Runs after a failed put too, so a second call returns at the first test.
    app = Variant();
}
