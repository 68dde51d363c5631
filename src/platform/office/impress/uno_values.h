#pragma once
// Reading LibreOffice properties in few calls, and taking plain values out of
// the Any they come in. Each remote call costs about 0.2 ms, so an object
// reads what it needs with one getPropertyValues where it can.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/uno/Any.hxx>
#include <com/sun/star/uno/Reference.hxx>
#include <rtl/ustring.hxx>

namespace office::impress {

using Names = std::vector<rtl::OUString>;

Names MakeNames(std::initializer_list<const char*> names);

// The values of `names`, in their order, in one call when the object offers
// XMultiPropertySet (else one call each).
std::vector<css::uno::Any> ReadValues(const css::uno::Reference<css::beans::XPropertySet>& set,
                                      const Names& names);

// Integers, and enums as their numbers; `fallback` for void or other kinds.
std::int32_t AnyInt(const css::uno::Any& a, std::int32_t fallback = 0);
double AnyDouble(const css::uno::Any& a, double fallback = 0);
bool AnyBool(const css::uno::Any& a, bool fallback = false);
rtl::OUString AnyString(const css::uno::Any& a);

}  // namespace office::impress
