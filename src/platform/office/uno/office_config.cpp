/*
 * Decides whether an office shows windows and rejects unusable settings by throwing at the first
 * bad field, before OfficeConnection::open looks for a live connection or starts one.
 */
#include "platform/office/uno/office_config.h"

#include <cstdlib>

#include "platform/errors.h"

namespace office::uno {

bool RunsHeadless(const OfficeConfig& config) {
    switch (config.display) {
        case OfficeConfig::Display::Headless:
            return true;
        case OfficeConfig::Display::Windows:
            return false;
        case OfficeConfig::Display::Automatic:
            break;
    }
    // A variable set to an empty string counts as unset, so DISPLAY="" alone still gives headless.
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return !set("DISPLAY") && !set("WAYLAND_DISPLAY");
}

void CheckConfig(const OfficeConfig& config) {
    if (config.pipe.empty()) throw AutomationError("the office pipe name is empty");
    for (char c : config.pipe) {
        // The name is pasted unescaped into "pipe,name=...;urp;", where a comma or semicolon
        // separates fields: "exam;1" would be cut at "exam". Explicit ASCII ranges keep the test
        // independent of the locale.
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '-' || c == '_' || c == '.';
        if (!ok) {
            throw AutomationError("the office pipe name \"" + config.pipe +
                                  "\" may hold only letters, digits and -_.");
        }
    }
    if (config.profile.empty()) throw AutomationError("the office profile folder is not set");
    if (config.program.empty()) throw AutomationError("the office program is not set");
    if (config.timeoutSeconds < 1) {
        throw AutomationError("the office timeout must be at least 1 second, not " +
                              std::to_string(config.timeoutSeconds));
    }
}

}  // namespace office::uno
