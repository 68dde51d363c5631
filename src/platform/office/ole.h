#pragma once
// Entry points to the office applications by program identifier:
// "word.application", "excel.application", "powerpoint.application" (letter
// case does not matter). GetActiveOleObject attaches to a running instance and
// raises AutomationError when none runs; CreateOleObject attaches or starts one.
//
// Which office answers is a provider: the exam's LibreOffice session in the
// program, a fake object tree in tests.

#include <memory>
#include <string_view>

#include "platform/office/variant.h"

namespace office {

class OleProvider {
public:
    virtual ~OleProvider() = default;
    // Null when no instance of that application runs.
    virtual std::shared_ptr<Dispatch> active(std::string_view progId) = 0;
    virtual std::shared_ptr<Dispatch> create(std::string_view progId) = 0;
    // Keeps the office that serves the applications running, across their
    // Quit, until the returned token goes; tokens may overlap. Grading a
    // whole exam holds it, so that its documents are graded on one office
    // process instead of a fresh start per section. A provider with nothing to
    // keep gives a token that does nothing.
    virtual std::shared_ptr<void> hold();
};

// Installs the provider (and returns the previous one). Without one, both entry
// points raise AutomationError.
std::shared_ptr<OleProvider> SetOleProvider(std::shared_ptr<OleProvider> provider);
std::shared_ptr<OleProvider> CurrentOleProvider();

Variant GetActiveOleObject(std::string_view progId);
Variant CreateOleObject(std::string_view progId);
// The current provider's hold (see OleProvider::hold); a token that does
// nothing when no provider is installed.
std::shared_ptr<void> HoldOffice();

}  // namespace office
