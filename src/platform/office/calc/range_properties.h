#pragma once
// Reads cell properties of a cell or a block of cells in as few calls as
// possible: one for the values and, for a block, one for the states that tell
// a value shared by all cells from a mixed one (Calc gives its default for a
// mixed property, not the first cell's value).

#include <com/sun/star/uno/Any.hxx>
#include <com/sun/star/uno/Reference.hxx>
#include <com/sun/star/uno/Sequence.hxx>
#include <com/sun/star/uno/XInterface.hpp>
#include <initializer_list>
#include <optional>
#include <rtl/ustring.hxx>
#include <vector>

namespace office::calc {

// A list of property names for the office's calls.
css::uno::Sequence<rtl::OUString> PropertyNames(std::initializer_list<const char*> names);

// The values of `names` for `cells` (a cell or a cell range object), each
// nothing when the cells do not agree on it. Runs inside a guarded call.
std::vector<std::optional<css::uno::Any>> ReadCellProperties(
    const css::uno::Reference<css::uno::XInterface>& cells, bool singleCell,
    std::initializer_list<const char*> names);

// The one value of `name`, nothing when mixed.
std::optional<css::uno::Any> ReadCellProperty(
    const css::uno::Reference<css::uno::XInterface>& cells, bool singleCell, const char* name);

}  // namespace office::calc
