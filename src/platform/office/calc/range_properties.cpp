/*
 * Asks a cell or block for several properties in one office call. The answers keep the order of
 * the names, so a caller picks them out by position, and a value on which the cells disagree
 * becomes nothing.
 */
#include "platform/office/calc/range_properties.h"

#include <com/sun/star/beans/PropertyState.hpp>
#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/beans/XPropertyState.hpp>

using namespace css;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace office::calc {

css::uno::Sequence<rtl::OUString> PropertyNames(std::initializer_list<const char*> names) {
    css::uno::Sequence<rtl::OUString> list(static_cast<sal_Int32>(names.size()));
    rtl::OUString* out = list.getArray();
    // createFromAscii takes plain ASCII only, which UNO property names are.
    for (const char* n : names) *out++ = rtl::OUString::createFromAscii(n);
    return list;
}

std::vector<std::optional<css::uno::Any>> ReadCellProperties(
    const Reference<css::uno::XInterface>& cells, bool singleCell,
    std::initializer_list<const char*> names) {
    const css::uno::Sequence<rtl::OUString> list = PropertyNames(names);

    css::uno::Sequence<beans::PropertyState> states;
    // A single cell cannot disagree with itself, so its states are not fetched; `states` stays
    // empty, and the length test below then lets each value through.
    if (!singleCell) {
        Reference<beans::XPropertyState> state(cells, UNO_QUERY_THROW);
        states = state->getPropertyStates(list);
    }
    Reference<beans::XMultiPropertySet> props(cells, UNO_QUERY_THROW);
    const css::uno::Sequence<css::uno::Any> values = props->getPropertyValues(list);

    std::vector<std::optional<css::uno::Any>> result;
    for (sal_Int32 i = 0; i < values.getLength(); ++i) {
        const bool mixed =
            i < states.getLength() && states[i] == beans::PropertyState_AMBIGUOUS_VALUE;
        result.push_back(mixed ? std::nullopt : std::optional<css::uno::Any>(values[i]));
    }
    return result;
}

std::optional<css::uno::Any> ReadCellProperty(const Reference<css::uno::XInterface>& cells,
                                              bool singleCell, const char* name) {
    // One name gives one entry, which front() relies on.
    return ReadCellProperties(cells, singleCell, {name}).front();
}

}  // namespace office::calc
