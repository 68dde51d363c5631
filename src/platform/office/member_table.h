#pragma once
// The members of one kind of automation object, by name: what an object model
// (Word's Range, Excel's Font, ...) writes once per class instead of a chain of
// name comparisons. Names are matched without regard to ASCII letter case, as
// the Office automation servers match them.
//
//   const MemberTable<WordFont>& WordFont::members() {
//       static const auto table = MemberTable<WordFont>()
//           .property("Name", [](WordFont& f, const Args&) { return f.name(); },
//                             [](WordFont& f, const Variant& v, const Args&) { f.setName(v); })
//           .property("Size", [](WordFont& f, const Args&) { return f.size(); })
//           .method("Reset", [](WordFont& f, const Args&) { f.reset(); return Variant(); });
//       return table;
//   }
//
// Late binding does not tell a property read from a method call, so a read of
// a member that only has a method runs the method, and a call of a member that
// only has a getter reads it (Delphi's `app.Documents.Count` and
// `app.Documents.Item(1)` reach the same members either way).

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/office/dispatch.h"
#include "platform/office/variant.h"

namespace office {

using Args = std::vector<Variant>;

// The positional argument i (from 0); Empty when the caller left it out, which
// is how an omitted optional argument arrives.
const Variant& ArgAt(const Args& args, size_t i);
// The same, raising AutomationError naming the member when it is missing.
const Variant& RequiredArg(const Args& args, size_t i, std::string_view member);
// The member name in lower case: the key of the member tables.
std::string MemberKey(std::string_view name);

template <class T>
class MemberTable {
public:
    using Getter = std::function<Variant(T&, const Args&)>;
    using Putter = std::function<void(T&, const Variant&, const Args&)>;
    using Method = std::function<Variant(T&, const Args&)>;

    // A property; without a putter it is read-only. Adding a name again
    // replaces the parts given.
    MemberTable& property(std::string_view name, Getter get, Putter put = nullptr) {
        Entry& e = entry(name);
        e.get = std::move(get);
        if (put) e.put = std::move(put);
        return *this;
    }
    MemberTable& method(std::string_view name, Method call) {
        entry(name).call = std::move(call);
        return *this;
    }
    // The member that an access without a name (an empty member name) reaches:
    // "Item" of a collection, so that `Documents(1)` works.
    MemberTable& defaultMember(std::string_view name) {
        default_ = MemberKey(name);
        return *this;
    }

    bool has(std::string_view member) const { return lookup(member) != nullptr; }

    Variant get(T& self, std::string_view member, const Args& args) const {
        const Entry& e = readable(self, member);
        if (e.get) return e.get(self, args);
        return e.call(self, args);
    }
    void put(T& self, std::string_view member, const Variant& value, const Args& args) const {
        const Entry& e = known(self, member);
        if (!e.put) {
            throw AutomationError("the member \"" + e.name + "\" of " + self.typeName() +
                                  " cannot be set");
        }
        e.put(self, value, args);
    }
    Variant call(T& self, std::string_view member, const Args& args) const {
        const Entry& e = readable(self, member);
        if (e.call) return e.call(self, args);
        return e.get(self, args);
    }

private:
    struct Entry {
        std::string name;  // as first written, for messages
        Getter get;
        Putter put;
        Method call;
    };

    Entry& entry(std::string_view name) {
        Entry& e = entries_[MemberKey(name)];
        if (e.name.empty()) e.name = std::string(name);
        return e;
    }
    const Entry* lookup(std::string_view member) const {
        if (member.empty()) {
            if (default_.empty()) return nullptr;
            auto it = entries_.find(default_);
            return it == entries_.end() ? nullptr : &it->second;
        }
        auto it = entries_.find(MemberKey(member));
        return it == entries_.end() ? nullptr : &it->second;
    }
    const Entry& known(T& self, std::string_view member) const {
        const Entry* e = lookup(member);
        if (!e && member.empty()) throw AutomationError(self.typeName() + " has no default member");
        if (!e) {
            throw AutomationError(self.typeName() + " has no member \"" + std::string(member) +
                                  "\"");
        }
        return *e;
    }
    const Entry& readable(T& self, std::string_view member) const {
        const Entry& e = known(self, member);
        if (!e.get && !e.call) {
            throw AutomationError("the member \"" + e.name + "\" of " + self.typeName() +
                                  " can only be set");
        }
        return e;
    }

    std::unordered_map<std::string, Entry> entries_;
    std::string default_;
};

}  // namespace office
