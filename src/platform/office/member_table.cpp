/*
 * Fetches positional arguments by index, with a shared empty value or an error for a missing one,
 * and folds member names to lower-case keys.
 */
#include "platform/office/member_table.h"

namespace office {

const Variant& ArgAt(const Args& args, size_t i) {
    // Static, so that the returned reference stays valid after the call.
    static const Variant kOmitted;
    return i < args.size() ? args[i] : kOmitted;
}

const Variant& RequiredArg(const Args& args, size_t i, std::string_view member) {
    if (i >= args.size() || args[i].isEmpty()) {
        throw AutomationError("the member \"" + std::string(member) + "\" needs argument " +
                              std::to_string(i + 1));
    }
    return args[i];
}

std::string MemberKey(std::string_view name) {
    std::string key(name);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

}  // namespace office
