/*
 * Resolves a Target such as "2-3" to the third shape on the second slide, returning Empty when the
 * presentation has no such slide or shape.
 */
#include "grading/ppt_target.h"

#include <cstdint>

#include "grading/int_text.h"
#include "grading/ppt_value_text.h"
#include "grading/target_split.h"

namespace ppt {

using office::Variant;

Variant FindShape(const Variant& presentation, const std::string& target) {
    const std::vector<std::string> items = SplitTarget(target);
    // Both "2" and "2-3-1" end here, so they read as a missing shape and not as an error.
    if (items.size() != 2) return Variant();
    const std::int32_t s = StrToInt(items[0]);
    const std::int32_t h = StrToInt(items[1]);

    const Variant slides = presentation.get("slides");
    // Only the upper bound is tested; a number below 1 goes on to the item call.
    if (IsLess(slides.get("count"), s)) return Variant();
    const Variant slide = slides.get("item", {Variant::int32(s)});

    const Variant shapes = slide.get("shapes");
    if (IsLess(shapes.get("count"), h)) return Variant();
    return shapes.get("item", {Variant::int32(h)});
}

}  // namespace ppt
