#pragma once
// A fake automation object tree for grader tests: objects whose members are
// plain values, child objects, or functions of the arguments, so a test builds
// exactly the part of Word, Excel or PowerPoint that a rule reads, without any
// office running. Member names match without regard to letter case, as the
// real automation objects do.
//
//   auto doc = fake::Object::Make("Document");
//   doc->Set("Name", Variant::text("wordst.doc"));
//   auto font = doc->Child("Content")->Child("Font");   // Content.Font
//   font->Set("Size", Variant::single(10.5f));
//   doc->On("Range", [](const Args& a) { ... });         // computed
//   doc->Fail("Tables", "no tables here");               // raises AutomationError
//
// Every get, put and call is written to a journal ("get Document.Name",
// "call Application.Quit", "put Application.Visible=True"), which tests read
// to check which members were used and in what order; a journal can be shared
// by a whole tree and by the test's own entries (pauses, say).
//
// A put stores the value, so a later get of the member gives it back, unless
// an OnPut handler takes the write.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/office/dispatch.h"
#include "platform/office/ole.h"
#include "platform/office/variant.h"

namespace fake {

using office::Variant;
using Args = std::vector<Variant>;

struct Journal {
    std::vector<std::string> entries;
    void Add(std::string entry) { entries.push_back(std::move(entry)); }
    // The entries that begin with `prefix`, in order.
    std::vector<std::string> Matching(std::string_view prefix) const;
    // How many entries equal `entry`.
    int Count(std::string_view entry) const;
};

class Object : public office::Dispatch, public std::enable_shared_from_this<Object> {
public:
    using Handler = std::function<Variant(const Args& args)>;
    using PutHandler = std::function<void(const Variant& value, const Args& args)>;

    // A new object writing to `journal` (a fresh one when none is given).
    static std::shared_ptr<Object> Make(std::string typeName,
                                        std::shared_ptr<Journal> journal = nullptr);

    explicit Object(std::string typeName, std::shared_ptr<Journal> journal = nullptr);

    // A member that gives `value` whatever the arguments.
    Object& Set(std::string_view member, Variant value);
    // A member that gives the object `child`.
    Object& Set(std::string_view member, std::shared_ptr<office::Dispatch> child);
    // The child object under `member`, made (sharing this journal) when the
    // member does not hold one yet.
    std::shared_ptr<Object> Child(std::string_view member, std::string typeName = {});
    // A member computed from its arguments, for get and call alike.
    Object& On(std::string_view member, Handler handler);
    // Takes the writes of `member` instead of storing them.
    Object& OnPut(std::string_view member, PutHandler handler);
    // A member whose read, write and call raise AutomationError(message).
    Object& Fail(std::string_view member, std::string message = {});
    // Forgets the member: using it raises AutomationError like an unknown one.
    Object& Remove(std::string_view member);

    const std::shared_ptr<Journal>& journal() const { return journal_; }

    Variant get(std::string_view member, const Args& args) override;
    void put(std::string_view member, const Variant& value, const Args& args) override;
    Variant call(std::string_view member, const Args& args) override;
    std::string typeName() const override { return typeName_; }

private:
    struct Member {
        Handler handler;
        PutHandler onPut;
        bool fails = false;
        std::string failure;
    };
    Member* Find(std::string_view member);
    Variant Read(const char* kind, std::string_view member, const Args& args);

    std::string typeName_;
    std::shared_ptr<Journal> journal_;
    std::map<std::string, Member> members_;  // keyed by the lower-case name
};

// A collection: Count, and Item(i) for i from 1 (an index outside raises
// AutomationError, as the office collections do).
std::shared_ptr<Object> Collection(std::string typeName, std::vector<Variant> items,
                                   std::shared_ptr<Journal> journal = nullptr);
// The same with the items' objects.
std::shared_ptr<Object> Collection(std::string typeName,
                                   const std::vector<std::shared_ptr<Object>>& items,
                                   std::shared_ptr<Journal> journal = nullptr);

// The text form of arguments in journal entries: "(1,\"a\",True)".
std::string ArgsText(const Args& args);

// An office provider that answers program identifiers (letter case does not
// matter) with given objects and counts the attaches and starts.
class Provider : public office::OleProvider {
public:
    // `running`: what GetActiveOleObject gives (none when null); `created`:
    // what CreateOleObject gives, defaulting to the running object.
    void Serve(std::string_view progId, std::shared_ptr<office::Dispatch> running,
               std::shared_ptr<office::Dispatch> created = nullptr);

    std::shared_ptr<office::Dispatch> active(std::string_view progId) override;
    std::shared_ptr<office::Dispatch> create(std::string_view progId) override;

    int activeCalls = 0;
    int createCalls = 0;

private:
    struct Served {
        std::shared_ptr<office::Dispatch> running;
        std::shared_ptr<office::Dispatch> created;
    };
    std::map<std::string, Served> served_;
};

// Installs a provider for the life of this object and puts the previous one
// back afterwards.
class ScopedProvider {
public:
    explicit ScopedProvider(std::shared_ptr<office::OleProvider> provider);
    ~ScopedProvider();
    ScopedProvider(const ScopedProvider&) = delete;
    ScopedProvider& operator=(const ScopedProvider&) = delete;

private:
    std::shared_ptr<office::OleProvider> previous_;
};

}  // namespace fake
