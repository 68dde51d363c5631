#pragma once
// Reading UNO properties for the Word objects: several at once where the
// object can (one remote call instead of one per property), and typed
// extraction that fails with AutomationError naming the property.
//
// A property whose value is mixed over a text range comes back void: the
// readers turn that into Word's wdUndefined or the empty text.

#include <com/sun/star/uno/Any.hxx>
#include <com/sun/star/uno/Reference.hxx>
#include <com/sun/star/uno/XInterface.hpp>
#include <cstdint>
#include <initializer_list>
#include <rtl/ustring.hxx>
#include <string>
#include <vector>

namespace office::writer {

namespace css = ::com::sun::star;
using css::uno::Any;
using css::uno::Reference;

// The named properties of `object`, in the order asked; one call when the
// object offers XMultiPropertySet.
std::vector<Any> GetValues(const Reference<css::uno::XInterface>& object,
                           std::initializer_list<const char*> names);
Any GetValue(const Reference<css::uno::XInterface>& object, const char* name);
// The property's value, or void when the object has no such property (some
// Writer objects list properties they then refuse).
Any OptionalValue(const Reference<css::uno::XInterface>& object, const char* name);
// Whether the object has a property of that name.
bool HasProperty(const Reference<css::uno::XInterface>& object, const char* name);

// Typed values; AutomationError naming `what` when the value is void or of
// another type.
std::int32_t AsInt(const Any& value, const char* what);  // any integer type or enum
double AsDouble(const Any& value, const char* what);     // float, double or integer
bool AsBool(const Any& value, const char* what);
rtl::OUString AsString(const Any& value, const char* what);
template <class T>
T AsStruct(const Any& value, const char* what);

[[noreturn]] void NoValue(const char* what);

// An interface reference as one of the interfaces it derives from (the SDK
// headers offer no implicit conversion).
template <class Base, class Derived>
Reference<Base> Up(const Reference<Derived>& r) {
    return Reference<Base>(static_cast<Base*>(r.get()));
}

template <class T>
T AsStruct(const Any& value, const char* what) {
    T v;
    if (!(value >>= v)) NoValue(what);
    return v;
}

// The implementation name of a UNO object (for telling Writer's objects apart).
rtl::OUString ImplementationName(const Reference<css::uno::XInterface>& object);
bool Supports(const Reference<css::uno::XInterface>& object, const char* service);

}  // namespace office::writer
