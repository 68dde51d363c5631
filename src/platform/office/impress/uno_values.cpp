/*
 * Fetches UNO property values as a list that lines up with the names asked for, and unpacks single
 * values from their Any. Callers build the list with MakeNames, pass it to ReadValues and pick
 * results by position, using the Any functions to get a plain value or a fallback.
 */
#include "platform/office/impress/uno_values.h"

#include <com/sun/star/beans/XMultiPropertySet.hpp>

using css::uno::Any;
using css::uno::Reference;
using css::uno::TypeClass;

namespace office::impress {

Names MakeNames(std::initializer_list<const char*> names) {
    Names out;
    out.reserve(names.size());
    for (const char* n : names) out.push_back(rtl::OUString::createFromAscii(n));
    return out;
}

std::vector<Any> ReadValues(const Reference<css::beans::XPropertySet>& set, const Names& names) {
    std::vector<Any> out;
    // Void values hold the places of the names, so a caller can index the result even without an
    // object.
    if (!set.is()) {
        out.resize(names.size());
        return out;
    }
    Reference<css::beans::XMultiPropertySet> multi(set, css::uno::UNO_QUERY);
    if (multi.is()) {
        css::uno::Sequence<rtl::OUString> seq(static_cast<sal_Int32>(names.size()));
        for (std::size_t i = 0; i < names.size(); ++i) seq.getArray()[i] = names[i];
        css::uno::Sequence<Any> values = multi->getPropertyValues(seq);
        out.assign(values.begin(), values.end());
        out.resize(names.size());
        return out;
    }
    for (const rtl::OUString& n : names) out.push_back(set->getPropertyValue(n));
    return out;
}

std::int32_t AnyInt(const Any& a, std::int32_t fallback) {
    // Extraction into a sal_Int32 does not accept an enum, so its 32-bit number is read straight
    // from the storage of the Any.
    if (a.getValueTypeClass() == TypeClass::TypeClass_ENUM)
        return *static_cast<const sal_Int32*>(a.getValue());
    sal_Int32 v = 0;
    if (a >>= v) return v;
    return fallback;
}

double AnyDouble(const Any& a, double fallback) {
    double v = 0;
    if (a >>= v) return v;
    return fallback;
}

bool AnyBool(const Any& a, bool fallback) {
    bool v = false;
    if (a >>= v) return v;
    return fallback;
}

rtl::OUString AnyString(const Any& a) {
    rtl::OUString s;
    a >>= s;
    return s;
}

}  // namespace office::impress
