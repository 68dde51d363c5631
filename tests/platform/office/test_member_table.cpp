/*
 * Checks access to object members by name: get, put and call on a Variant end in the lambdas that
 * FakeFont lists in its member table. The Variant and the test share one fake through a
 * shared_ptr, so a test acts through the Variant and then looks at the plain fields. Refused
 * accesses are checked by their whole message text. The last test covers creating and finding
 * applications by program identifier, which goes through whichever provider was installed last, so
 * it puts the earlier one back at its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/office/ole.h"
#include "platform/office/table_dispatch.h"

using namespace office;

namespace {

// A font-like object with a read-write, a read-only, an indexed and a
// method member.
class FakeFont : public TableDispatch<FakeFont> {
public:
    std::string name = "Arial";
    int resets = 0;

    // Built on the first call and shared by all instances: the lambdas capture nothing and get the
    // object as a parameter, so nothing belonging to one font may go into the table.
    static const MemberTable<FakeFont>& members() {
        static const auto table =
            MemberTable<FakeFont>()
                .property(
                    "Name", [](FakeFont& f, const Args&) { return Variant::text(f.name); },
                    [](FakeFont& f, const Variant& v, const Args&) { f.name = v.asText(); })
                .property("Size", [](FakeFont&, const Args&) { return Variant::single(10.5f); })
                .property("Item",
                          [](FakeFont&, const Args& a) {
                              // The index counts from zero but the error text from one, so a
                              // missing argument 0 reads "needs argument 1". The factor shows that
                              // the argument arrived: 3 gives 30.
                              return Variant::int32(RequiredArg(a, 0, "Item").asInt32() * 10);
                          })
                .method("Reset",
                        [](FakeFont& f, const Args&) {
                            ++f.resets;
                            return Variant();
                        })
                .property("Secret", nullptr,
                          [](FakeFont& f, const Variant& v, const Args&) { f.name = VarToStr(v); })
                .defaultMember("Item");
        return table;
    }
    std::string typeName() const override { return "Font"; }
};

}  // namespace

TEST(MemberTable, NamesAreMatchedWithoutRegardToCase) {
    auto font = std::make_shared<FakeFont>();
    Variant v = Variant::object(font);
    for (const char* name : {"Name", "name", "NAME", "nAmE"}) {
        EXPECT_EQ(VarToStr(v.get(name)), font->name) << name;
    }
    v.put("nAME", Variant::text("SimSun"));
    EXPECT_EQ(font->name, "SimSun");
    EXPECT_EQ(VarToStr(v.get("SIZE")), "10.5");
    EXPECT_EQ(v.get("size").kind(), Variant::Kind::Single);
}

TEST(MemberTable, ReadsCallsAndDefaultMember) {
    auto font = std::make_shared<FakeFont>();
    Variant v = Variant::object(font);
    EXPECT_EQ(v.call("item", {Variant::int32(3)}).asInt32(), 30);  // a call reads a property
    EXPECT_EQ(v.get("", {Variant::int32(4)}).asInt32(), 40);       // the default member
    v.get("reset");                                                // a read runs a method
    v.call("RESET");
    EXPECT_EQ(font->resets, 2);
    // The setter converts with VarToStr, so the number 7 is stored as "7". The setter of Name uses
    // asText, which takes no number.
    v.put("secret", Variant::int32(7));
    EXPECT_EQ(font->name, "7");
}

TEST(MemberTable, BadAccessIsAnAutomationErrorNamingTheMember) {
    auto font = std::make_shared<FakeFont>();
    Variant v = Variant::object(font);
    // Returns a marker text when nothing is thrown, so a missing error shows up as a plain
    // mismatch.
    auto messageOf = [](auto&& f) {
        try {
            f();
        } catch (const AutomationError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // An unknown name is quoted as the caller spelt it; a known one as the table spells it, so
    // "size" is reported as "Size".
    EXPECT_EQ(messageOf([&] { v.get("Colour"); }), "Font has no member \"Colour\"");
    EXPECT_EQ(messageOf([&] { v.put("size", Variant::int32(3)); }),
              "the member \"Size\" of Font cannot be set");
    EXPECT_EQ(messageOf([&] { v.get("SECRET"); }), "the member \"Secret\" of Font can only be set");
    EXPECT_EQ(messageOf([&] { v.get("Item"); }), "the member \"Item\" needs argument 1");
    EXPECT_EQ(messageOf([&] { v.put("Reset", Variant()); }),
              "the member \"Reset\" of Font cannot be set");
    EXPECT_EQ(font->resets, 0);
}

TEST(MemberTable, SameMember) {
    EXPECT_TRUE(SameMember("Documents", "documents"));
    EXPECT_TRUE(SameMember("", ""));
    EXPECT_FALSE(SameMember("Document", "Documents"));
    // In ASCII these two differ only in the bit that separates upper from lower case, so folding
    // by that bit alone would wrongly match them.
    EXPECT_FALSE(SameMember("Name[", "name{"));  // only letters fold
}

namespace {

class FakeProvider : public OleProvider {
public:
    std::shared_ptr<Dispatch> running;
    std::shared_ptr<Dispatch> active(std::string_view progId) override {
        return SameMember(progId, "word.application") ? running : nullptr;
    }
    std::shared_ptr<Dispatch> create(std::string_view progId) override {
        if (!SameMember(progId, "word.application")) throw AutomationError("invalid class string");
        if (!running) running = std::make_shared<FakeFont>();
        return running;
    }
};

}  // namespace

TEST(OleEntryPoints, GoThroughTheInstalledProvider) {
    auto old = SetOleProvider(nullptr);
    EXPECT_THROW(CreateOleObject("word.application"), AutomationError);
    auto provider = std::make_shared<FakeProvider>();
    SetOleProvider(provider);
    // The provider answers with a null pointer here, which the entry point turns into an error.
    EXPECT_THROW(GetActiveOleObject("Word.Application"), AutomationError);  // none runs yet
    Variant created = CreateOleObject("Word.Application");
    EXPECT_EQ(GetActiveOleObject("WORD.APPLICATION").objectPtr(), created.objectPtr());
    EXPECT_THROW(CreateOleObject("excel.application"), AutomationError);
    EXPECT_EQ(SetOleProvider(old), provider);
}
