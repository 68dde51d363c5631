#pragma once
// A LibreOffice-backed automation object with a member table: what the Word,
// Excel and PowerPoint object models derive from.
//
//   class WordRange : public UnoDispatch<WordRange> {
//   public:
//       WordRange(std::shared_ptr<OfficeConnection> c, Reference<XTextRange> r);
//       static const MemberTable<WordRange>& members();
//       std::string typeName() const override { return "Range"; }
//   };
//
// Each get / put / call looks the member up (without regard to case) and runs
// it as one guarded call: the member's code may call into the office freely,
// a UNO exception becomes an AutomationError naming "Range.Text", and an
// office that does not answer within the timeout is ended.
//
// A class whose table depends on the instance (one table per application)
// provides `const MemberTable<T>& table() const` instead of the static members().

#include "platform/office/member_table.h"
#include "platform/office/uno/uno_object.h"

namespace office::uno {

template <class T>
class UnoDispatch : public UnoObject {
public:
    using UnoObject::UnoObject;

    Variant get(std::string_view member, const std::vector<Variant>& args) override {
        return guarded(member, [&] { return tableOf().get(self(), member, args); });
    }
    void put(std::string_view member, const Variant& value,
             const std::vector<Variant>& args) override {
        guarded(member, [&] { tableOf().put(self(), member, value, args); });
    }
    Variant call(std::string_view member, const std::vector<Variant>& args) override {
        return guarded(member, [&] { return tableOf().call(self(), member, args); });
    }

private:
    T& self() { return static_cast<T&>(*this); }
    const MemberTable<T>& tableOf() {
        if constexpr (requires(T & t) { t.table(); }) {
            return self().table();
        } else {
            return T::members();
        }
    }
};

}  // namespace office::uno
