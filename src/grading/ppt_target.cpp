#include "grading/ppt_target.h"

#include <algorithm>
#include <cstdint>

#include "grading/int_text.h"
#include "grading/ppt_value_text.h"

namespace ppt {

namespace {

using office::Variant;

// Blanks and control characters (bytes 1 to 32); the bytes of a GBK
// character are all above them.
bool IsBlank(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= ' ';
}

// The quoted item that starts at target[p] (a '"'); p moves past its closing
// quote, or to `end` when there is none.
std::string QuotedItem(const std::string& target, std::size_t& p, std::size_t end) {
    std::string item;
    ++p;
    while (p < end) {
        if (target[p] == '"') {
            if (p + 1 < end && target[p + 1] == '"') {
                item += '"';
                p += 2;
                continue;
            }
            ++p;
            return item;
        }
        item += target[p++];
    }
    return item;
}

}  // namespace

std::vector<std::string> SplitTarget(const std::string& target) {
    const std::size_t end = std::min(target.find('\0'), target.size());
    std::vector<std::string> items;
    std::size_t p = 0;
    while (p < end && IsBlank(target[p])) ++p;
    while (p < end) {
        if (target[p] == '"') {
            items.push_back(QuotedItem(target, p, end));
        } else {
            const std::size_t start = p;
            while (p < end && !IsBlank(target[p]) && target[p] != '-') ++p;
            items.push_back(target.substr(start, p - start));
        }
        while (p < end && IsBlank(target[p])) ++p;
        if (p < end && target[p] == '-') {
            if (p + 1 == end) items.emplace_back();
            do {
                ++p;
            } while (p < end && IsBlank(target[p]));
        }
    }
    return items;
}

Variant FindShape(const Variant& presentation, const std::string& target) {
    const std::vector<std::string> items = SplitTarget(target);
    if (items.size() != 2) return Variant();
    const std::int32_t s = StrToInt(items[0]);
    const std::int32_t h = StrToInt(items[1]);

    const Variant slides = presentation.get("slides");
    if (IsLess(slides.get("count"), s)) return Variant();
    const Variant slide = slides.get("item", {Variant::int32(s)});

    const Variant shapes = slide.get("shapes");
    if (IsLess(shapes.get("count"), h)) return Variant();
    return shapes.get("item", {Variant::int32(h)});
}

}  // namespace ppt
