#pragma once
// The PowerPoint grader's locators. A shape is named by a Target made of a
// slide number, "-" and a shape number ("2-3": shape 3 on slide 2); both count
// from 1.

#include <string>
#include <vector>

#include "platform/office/variant.h"

namespace ppt {

// Splits a Target at "-" the way a delimited list is read: leading blanks
// and control characters are skipped; an item also ends at a blank or a
// control character; an item that begins with a double quote runs to the
// closing quote (a doubled quote stands for one, an unclosed quote runs to
// the end) and may hold blanks and "-"; a "-" at the very end adds an empty
// item. A NUL byte ends the text. An empty or blank text gives no items.
std::vector<std::string> SplitTarget(const std::string& target);

// The shape that `target` names in `presentation`, or Empty when the target
// does not have exactly two items or names a slide or shape beyond the last
// one. An item that is not an integer raises ConversionError; a number of 0
// or less is passed on, and the application's refusal is raised.
office::Variant FindShape(const office::Variant& presentation, const std::string& target);

}  // namespace ppt
