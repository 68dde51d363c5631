/*
 * Provides scriptable automation objects: values, handlers or failures are attached to member
 * names, and each get, call or put is written to a journal before it is carried out. Objects made
 * by Child share the journal of their parent, so one journal shows the calls across a whole tree
 * in order. Collection builds a list object from two handlers, and Provider hands out prepared
 * objects by program id while ScopedProvider keeps it installed. Names are matched without regard
 * to letter case, but the journal keeps the caller's spelling.
 */
#include "support/fake_dispatch.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/errors.h"

namespace fake {

namespace {

std::string Lower(std::string_view name) {
    std::string s(name);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 give where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string ValueText(const Variant& v) {
    switch (v.kind()) {
        case Variant::Kind::Empty:
            return "Empty";
        case Variant::Kind::Null:
            return "Null";
        case Variant::Kind::Text:
            // The quotes keep the text "1" apart from the number 1 in the journal. Quotes inside
            // the text are not escaped.
            return "\"" + v.asText() + "\"";
        case Variant::Kind::Object:
            // asObject() is reached only when isObject() holds; otherwise the value is written as
            // Nothing.
            return v.isObject() ? "<" + v.asObject().typeName() + ">" : "Nothing";
        default:
            return office::VarToStr(v);
    }
}

}  // namespace

std::vector<std::string> Journal::Matching(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const std::string& e : entries) {
        // An entry shorter than the prefix does not match, and an empty prefix matches every
        // entry.
        if (e.compare(0, prefix.size(), prefix) == 0) out.push_back(e);
    }
    return out;
}

int Journal::Count(std::string_view entry) const {
    // Compares whole entries, unlike Matching: "get A.B" does not count "get A.B(1)".
    return static_cast<int>(std::count(entries.begin(), entries.end(), entry));
}

std::string ArgsText(const Args& args) {
    std::string s = "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) s += ",";
        s += ValueText(args[i]);
    }
    return s + ")";
}

std::shared_ptr<Object> Object::Make(std::string typeName, std::shared_ptr<Journal> journal) {
    return std::make_shared<Object>(std::move(typeName), std::move(journal));
}

// A null journal is replaced by a new one, so Read and put can use journal_ without a check.
Object::Object(std::string typeName, std::shared_ptr<Journal> journal)
    : typeName_(std::move(typeName)),
      journal_(journal ? std::move(journal) : std::make_shared<Journal>()) {}

Object& Object::Set(std::string_view member, Variant value) {
    // The value is wrapped in a handler that ignores its arguments, so an indexed read gives the
    // same value as a plain one. The whole member is replaced, which drops an earlier put handler
    // or failure.
    members_[Lower(member)] =
        Member{[value = std::move(value)](const Args&) { return value; }, {}, false, {}};
    return *this;
}

Object& Object::Set(std::string_view member, std::shared_ptr<office::Dispatch> child) {
    return Set(member, Variant::object(std::move(child)));
}

std::shared_ptr<Object> Object::Child(std::string_view member, std::string typeName) {
    if (Member* m = Find(member); m && m->handler && !m->fails) {
        // Calling it again for the same member returns the object already there, so a tree can be
        // built step by step. The handler is run without arguments and leaves no journal entry.
        const Variant held = m->handler({});
        if (auto existing = std::dynamic_pointer_cast<Object>(held.objectPtr())) return existing;
    }
    auto child = Make(typeName.empty() ? std::string(member) : std::move(typeName), journal_);
    Set(member, child);
    return child;
}

Object& Object::On(std::string_view member, Handler handler) {
    // Replaces the whole member, so OnPut has to be called after On or its handler is lost.
    members_[Lower(member)] = Member{std::move(handler), {}, false, {}};
    return *this;
}

Object& Object::OnPut(std::string_view member, PutHandler handler) {
    // Adds to an existing member or creates one. A member that has just a put handler can be
    // written, but reading it throws as if it did not exist.
    members_[Lower(member)].onPut = std::move(handler);
    return *this;
}

Object& Object::Fail(std::string_view member, std::string message) {
    if (message.empty()) message = typeName_ + "." + std::string(member) + " is refused";
    // Refuses reads, calls and puts alike until the member is defined anew. Without a message the
    // text is built from the names, as in "Range.Text is refused".
    members_[Lower(member)] = Member{{}, {}, true, std::move(message)};
    return *this;
}

Object& Object::Remove(std::string_view member) {
    members_.erase(Lower(member));
    return *this;
}

Object::Member* Object::Find(std::string_view member) {
    auto it = members_.find(Lower(member));
    return it == members_.end() ? nullptr : &it->second;
}

Variant Object::Read(const char* kind, std::string_view member, const Args& args) {
    // Written before the lookup, so calls that are refused or go to an unknown member show up too.
    journal_->Add(std::string(kind) + " " + typeName_ + "." + std::string(member) +
                  (args.empty() ? "" : ArgsText(args)));
    Member* m = Find(member);
    // A member set by Fail has no handler, so fails must be tested here as well; otherwise the
    // refusal would be reported as a missing member.
    if (!m || (!m->handler && !m->fails)) {
        throw AutomationError(typeName_ + " has no member " + std::string(member));
    }
    if (m->fails) throw AutomationError(m->failure);
    return m->handler(args);
}

Variant Object::get(std::string_view member, const Args& args) { return Read("get", member, args); }

Variant Object::call(std::string_view member, const Args& args) {
    return Read("call", member, args);
}

void Object::put(std::string_view member, const Variant& value, const Args& args) {
    journal_->Add("put " + typeName_ + "." + std::string(member) +
                  (args.empty() ? "" : ArgsText(args)) + "=" + ValueText(value));
    Member* m = Find(member);
    if (m && m->fails) throw AutomationError(m->failure);
    if (m && m->onPut) {
        // The put handler takes over completely: the value is not stored, and a later get still
        // uses the read handler.
        m->onPut(value, args);
        return;
    }
    PutHandler keep = m ? m->onPut : PutHandler{};
    // Without a put handler the new value replaces what the member gave before, or creates the
    // member. The arguments reach only the journal, so a put at one index changes what every index
    // reads.
    Set(member, value);
    if (keep) Find(member)->onPut = std::move(keep);
}

std::shared_ptr<Object> Collection(std::string typeName, std::vector<Variant> items,
                                   std::shared_ptr<Journal> journal) {
    // The name is copied and not moved, because the Item handler below still needs it for its
    // messages.
    auto c = Object::Make(typeName, std::move(journal));
    // Both handlers own the vector together, so it stays alive after this function returns.
    auto shared = std::make_shared<std::vector<Variant>>(std::move(items));
    c->On("Count", [shared](const Args&) {
        return Variant::int32(static_cast<std::int32_t>(shared->size()));
    });
    c->On("Item", [shared, typeName](const Args& args) {
        if (args.size() != 1 || !args[0].isNumber()) {
            throw AutomationError(typeName + ".Item wants one index");
        }
        const std::int32_t i = args[0].asInt32();
        // Indexes start at 1: with three items, Item(1) gives the first, while 0 and 4 throw.
        if (i < 1 || i > static_cast<std::int32_t>(shared->size())) {
            throw AutomationError(typeName + ".Item(" + std::to_string(i) + ") is out of range");
        }
        return (*shared)[i - 1];
    });
    return c;
}

std::shared_ptr<Object> Collection(std::string typeName,
                                   const std::vector<std::shared_ptr<Object>>& items,
                                   std::shared_ptr<Journal> journal) {
    std::vector<Variant> values;
    for (const auto& item : items) values.push_back(Variant::object(item));
    return Collection(std::move(typeName), std::move(values), std::move(journal));
}

void Provider::Serve(std::string_view progId, std::shared_ptr<office::Dispatch> running,
                     std::shared_ptr<office::Dispatch> created) {
    // Serving the same id again replaces both objects.
    served_[Lower(progId)] = Served{std::move(running), std::move(created)};
}

std::shared_ptr<office::Dispatch> Provider::active(std::string_view progId) {
    ++activeCalls;
    auto it = served_.find(Lower(progId));
    // Null stands for nothing running, whether the id is unknown or was served without a running
    // object. The call is counted either way.
    return it == served_.end() ? nullptr : it->second.running;
}

std::shared_ptr<office::Dispatch> Provider::create(std::string_view progId) {
    ++createCalls;
    auto it = served_.find(Lower(progId));
    if (it != served_.end()) {
        if (it->second.created) return it->second.created;
        // With no separate object to create, the running one is handed out. An id with neither
        // ends in the exception, where active would return null.
        if (it->second.running) return it->second.running;
    }
    throw AutomationError("no application answers to " + std::string(progId));
}

ScopedProvider::ScopedProvider(std::shared_ptr<office::OleProvider> provider)
    : previous_(office::SetOleProvider(std::move(provider))) {}

// Puts back the provider found at construction, so nested scopes must end in reverse order, as
// local variables do.
ScopedProvider::~ScopedProvider() { office::SetOleProvider(std::move(previous_)); }

}  // namespace fake
