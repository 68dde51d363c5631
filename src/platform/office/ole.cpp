/*
 * Keeps one provider for the whole process and passes requests for application objects to it.
 * SetOleProvider swaps it under a mutex and CurrentOleProvider hands out a shared copy, so a
 * request runs without the lock and its provider stays alive even if another is installed
 * meanwhile. The two entry points turn a missing provider or a null object into AutomationError,
 * while HoldOffice falls back on an empty token.
 */
#include "platform/office/ole.h"

#include <mutex>

#include "platform/office/dispatch.h"

namespace office {

namespace {

std::mutex& ProviderMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<OleProvider>& Provider() {
    static std::shared_ptr<OleProvider> p;
    return p;
}

std::shared_ptr<OleProvider> Required(std::string_view progId) {
    std::shared_ptr<OleProvider> p = CurrentOleProvider();
    if (!p) {
        throw AutomationError("cannot reach \"" + std::string(progId) +
                              "\": no office automation is set up in this program");
    }
    return p;
}

}  // namespace

std::shared_ptr<void> OleProvider::hold() { return std::make_shared<int>(0); }

std::shared_ptr<OleProvider> SetOleProvider(std::shared_ptr<OleProvider> provider) {
    std::lock_guard<std::mutex> lock(ProviderMutex());
    // After the swap the parameter holds the previous provider, which goes back to the caller.
    std::swap(Provider(), provider);
    return provider;
}

std::shared_ptr<OleProvider> CurrentOleProvider() {
    std::lock_guard<std::mutex> lock(ProviderMutex());
    return Provider();
}

Variant GetActiveOleObject(std::string_view progId) {
    std::shared_ptr<Dispatch> obj = Required(progId)->active(progId);
    if (!obj) throw AutomationError("\"" + std::string(progId) + "\" is not running");
    return Variant::object(std::move(obj));
}

Variant CreateOleObject(std::string_view progId) {
    std::shared_ptr<Dispatch> obj = Required(progId)->create(progId);
    if (!obj) throw AutomationError("\"" + std::string(progId) + "\" could not be created");
    return Variant::object(std::move(obj));
}

std::shared_ptr<void> HoldOffice() {
    std::shared_ptr<OleProvider> p = CurrentOleProvider();
    return p ? p->hold() : std::make_shared<int>(0);
}

}  // namespace office
