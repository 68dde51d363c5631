#pragma once
// A late-bound automation object: members are reached by name, matched without
// regard to letter case, with positional arguments. Implementations are the
// LibreOffice-backed Word/Excel/PowerPoint objects and, in tests, fake trees.

#include <string>
#include <string_view>
#include <vector>

#include "platform/office/variant.h"

namespace office {

class Dispatch {
public:
    virtual ~Dispatch() = default;

    // Property read (an indexed property takes its indices as arguments). A member
    // the object does not have raises AutomationError naming it.
    virtual Variant get(std::string_view member, const std::vector<Variant>& args) = 0;
    // Property write.
    virtual void put(std::string_view member, const Variant& value,
                     const std::vector<Variant>& args) = 0;
    // Method call. Late binding does not tell a method from a property read: by
    // default a call is a read, and an object that has real methods overrides it.
    virtual Variant call(std::string_view member, const std::vector<Variant>& args) {
        return get(member, args);
    }

    // What the object stands for ("Range", "Font", ...), for messages.
    virtual std::string typeName() const = 0;
};

// Compares member names without regard to ASCII letter case.
bool SameMember(std::string_view a, std::string_view b);

}  // namespace office
