#pragma once
// The PowerPoint grader's locators. A shape is named by a Target made of a
// slide number, "-" and a shape number ("2-3": shape 3 on slide 2); both count
// from 1; the Target is split by SplitTarget (grading/target_split.h).

#include <string>
#include <vector>

#include "platform/office/variant.h"

namespace ppt {

// The shape that `target` names in `presentation`, or Empty when the target
// does not have exactly two items or names a slide or shape beyond the last
// one. An item that is not an integer raises ConversionError; a number of 0
// or less is passed on, and the application's refusal is raised.
office::Variant FindShape(const office::Variant& presentation, const std::string& target);

}  // namespace ppt
