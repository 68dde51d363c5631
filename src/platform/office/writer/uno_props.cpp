/*
 * Reads properties of UNO objects and turns the returned Any values into plain C++ types. The
 * readers ask an object for a property interface and hand back raw values; the As functions then
 * extract a type and go through NoValue when that fails. GetValues and GetValue throw when the
 * object has no property set, while OptionalValue, HasProperty, ImplementationName and Supports
 * answer with a void, false or empty result instead. No state is kept between calls.
 */
#include "platform/office/writer/uno_props.h"

#include <algorithm>
#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/beans/XPropertySetInfo.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/uno/Sequence.hxx>
#include <numeric>

#include "platform/errors.h"

using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::writer {

// Sorts indices rather than the names themselves, so each answer can be put back in the caller's
// position. For {"B", "A"} order becomes {1, 0}, the call asks for A then B, and values[0] lands
// in out[1].
std::vector<Any> GetValues(const Reference<css::uno::XInterface>& object,
                           std::initializer_list<const char*> names) {
    std::vector<Any> out(names.size());
    Reference<css::beans::XMultiPropertySet> multi(object, UNO_QUERY);
    if (multi.is() && names.size() > 1) {
        // The interface asks for the names in sorted order.
        std::vector<size_t> order(names.size());
        std::iota(order.begin(), order.end(), 0);
        const char* const* given = names.begin();
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return rtl::OUString::createFromAscii(given[a]) <
                   rtl::OUString::createFromAscii(given[b]);
        });
        css::uno::Sequence<rtl::OUString> sorted(static_cast<sal_Int32>(names.size()));
        for (size_t i = 0; i < order.size(); ++i) {
            sorted.getArray()[i] = rtl::OUString::createFromAscii(given[order[i]]);
        }
        css::uno::Sequence<Any> values = multi->getPropertyValues(sorted);
        // Values are matched to names by index alone, so a sequence of another length cannot be
        // assigned and the one-by-one reads below take over.
        if (values.getLength() == sorted.getLength()) {
            for (size_t i = 0; i < order.size(); ++i)
                out[order[i]] = values[static_cast<sal_Int32>(i)];
            return out;
        }
    }
    Reference<css::beans::XPropertySet> set(object, UNO_QUERY_THROW);
    size_t i = 0;
    for (const char* n : names) out[i++] = set->getPropertyValue(rtl::OUString::createFromAscii(n));
    return out;
}

Any GetValue(const Reference<css::uno::XInterface>& object, const char* name) {
    Reference<css::beans::XPropertySet> set(object, UNO_QUERY_THROW);
    return set->getPropertyValue(rtl::OUString::createFromAscii(name));
}

// A void result can also be the property's real value, so callers cannot tell that from a missing
// or refused property.
Any OptionalValue(const Reference<css::uno::XInterface>& object, const char* name) {
    Reference<css::beans::XPropertySet> set(object, UNO_QUERY);
    if (!set.is()) return Any();
    try {
        return set->getPropertyValue(rtl::OUString::createFromAscii(name));
    } catch (const css::uno::Exception&) {
        // The bridge's exception types match only as UNO's base exception.
        return Any();
    }
}

// Checks only that the name is listed; reading the property may still throw.
bool HasProperty(const Reference<css::uno::XInterface>& object, const char* name) {
    Reference<css::beans::XPropertySet> set(object, UNO_QUERY);
    if (!set.is()) return false;
    Reference<css::beans::XPropertySetInfo> info = set->getPropertySetInfo();
    return info.is() && info->hasPropertyByName(rtl::OUString::createFromAscii(name));
}

// Must not return: the As functions would otherwise go on to hand out their zero, false or empty
// defaults.
void NoValue(const char* what) {
    throw AutomationError(std::string("LibreOffice gives no usable value for ") + what);
}

std::int32_t AsInt(const Any& value, const char* what) {
    // Extraction with >>= into an integer rejects UNO enums, so their 32-bit value is read
    // directly from the Any's storage.
    if (value.getValueTypeClass() == css::uno::TypeClass_ENUM) {
        return *static_cast<const sal_Int32*>(value.getValue());
    }
    sal_Int32 v = 0;
    if (!(value >>= v)) NoValue(what);
    return v;
}

double AsDouble(const Any& value, const char* what) {
    double v = 0;
    if (!(value >>= v)) NoValue(what);
    return v;
}

bool AsBool(const Any& value, const char* what) {
    bool v = false;
    if (!(value >>= v)) NoValue(what);
    return v;
}

rtl::OUString AsString(const Any& value, const char* what) {
    rtl::OUString v;
    if (!(value >>= v)) NoValue(what);
    return v;
}

rtl::OUString ImplementationName(const Reference<css::uno::XInterface>& object) {
    Reference<css::lang::XServiceInfo> info(object, UNO_QUERY);
    return info.is() ? info->getImplementationName() : rtl::OUString();
}

bool Supports(const Reference<css::uno::XInterface>& object, const char* service) {
    Reference<css::lang::XServiceInfo> info(object, UNO_QUERY);
    return info.is() && info->supportsService(rtl::OUString::createFromAscii(service));
}

}  // namespace office::writer
