#pragma once
// A Dispatch whose members come from a MemberTable: derive as
//   class WordFont : public TableDispatch<WordFont> {
//   public:
//       static const MemberTable<WordFont>& members();
//       std::string typeName() const override { return "Font"; }
//   };
// and every get / put / call goes through the class's table.

#include "platform/office/dispatch.h"
#include "platform/office/member_table.h"

namespace office {

template <class T>
class TableDispatch : public Dispatch {
public:
    Variant get(std::string_view member, const std::vector<Variant>& args) override {
        return T::members().get(self(), member, args);
    }
    void put(std::string_view member, const Variant& value,
             const std::vector<Variant>& args) override {
        T::members().put(self(), member, value, args);
    }
    Variant call(std::string_view member, const std::vector<Variant>& args) override {
        return T::members().call(self(), member, args);
    }

private:
    T& self() { return static_cast<T&>(*this); }
};

}  // namespace office
