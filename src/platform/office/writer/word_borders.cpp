/*
 * Answers Word's Borders properties from lists of border segments. A WordBorders object gets its
 * BorderSet from the source callback on first use, and the member table's handlers pass the
 * outside or inside list to StyleOf, WidthOf or ColorOf, which reduce it to one code through
 * Common. EnableOf looks at both lists together, and the distances are read straight from the set.
 */
#include "platform/office/writer/word_borders.h"

#include <cmath>
#include <com/sun/star/table/BorderLine2.hpp>

#include "platform/errors.h"
#include "platform/office/writer/word_units.h"

namespace office::writer {

namespace {

// One value over all segments: the common one, or wdUndefined; `empty`
// when there are none.
template <class F>
std::int32_t Common(const std::vector<BorderLine>& segments, bool presentOnly, F code) {
    // Needed besides value because 0 is itself a valid code. Codes are compared, not raw lines, so
    // two slightly different widths that map to the same code still agree: 4, 4 gives 4, but 4, 8
    // gives kUndefined.
    bool any = false;
    std::int32_t value = 0;
    for (const BorderLine& s : segments) {
        if (presentOnly && !s.present()) continue;
        const std::int32_t c = code(s);
        if (any && c != value) return kUndefined;
        value = c;
        any = true;
    }
    return any ? value : 0;
}

}  // namespace

// A failed extraction returns the default line, whose style 0x7FFF makes present() false. When the
// total width is 0 it is summed from the parts, for example 20 + 10 + 15 = 45; otherwise a solid
// line known only by its parts would be present yet measured as 0 wide.
BorderLine ToBorderLine(const css::uno::Any& any) {
    css::table::BorderLine2 b;
    BorderLine line;
    if (!(any >>= b)) return line;
    line.style = b.LineStyle;
    line.width = static_cast<std::int32_t>(b.LineWidth);
    line.inner = b.InnerLineWidth;
    line.outer = b.OuterLineWidth;
    line.distance = b.LineDistance;
    line.color = b.Color;
    // A line described only by its parts (the older BorderLine form).
    if (line.width == 0) line.width = line.inner + line.outer + line.distance;
    return line;
}

// -1 is Word's true. One missing segment among drawn ones, inside or outside, gives kUndefined,
// and two empty lists give 0.
std::int32_t EnableOf(const BorderSet& set) {
    bool anyLine = false;
    bool anyGap = false;
    for (const auto* list : {&set.outside, &set.inside}) {
        for (const BorderLine& s : *list) (s.present() ? anyLine : anyGap) = true;
    }
    if (anyLine && anyGap) return kUndefined;
    return anyLine ? -1 : 0;
}

// Gaps count here with code 0, so a solid segment (1) beside a missing one gives kUndefined.
std::int32_t StyleOf(const std::vector<BorderLine>& segments) {
    return Common(segments, false, [](const BorderLine& s) { return LineStyleCode(s); });
}

// Gaps are skipped, since they have no width to disagree with; the same edge can thus have an
// undefined style and a definite width.
std::int32_t WidthOf(const std::vector<BorderLine>& segments) {
    return Common(segments, true, [](const BorderLine& s) { return LineWidthCode(s); });
}

// A result of 0 means either no drawn line or black, which counts as automatic.
std::int32_t ColorOf(const std::vector<BorderLine>& segments) {
    return Common(segments, true, [](const BorderLine& s) { return BorderColorIndex(s); });
}

WordBorders::WordBorders(std::shared_ptr<WordContext> context, Source source)
    : WordObject<WordBorders>(std::move(context)), source_(std::move(source)) {}

const BorderSet& WordBorders::set() {
    // The source runs once and its result is kept, so later changes to the borders do not show in
    // this object. If it throws, set_ stays empty and the next call tries again.
    if (!set_) set_ = source_();
    return *set_;
}

const MemberTable<WordBorders>& WordBorders::members() {
    using B = WordBorders;
    auto distance = [](size_t side) {
        // side is captured by value because the handler lives on in the static table after this
        // call has ended.
        return [side](B& b, const Args&) {
            const auto& d = b.set().distances;
            if (!d) throw AutomationError("a table's borders have no distance from the text here");
            return Variant::int32(static_cast<std::int32_t>(std::lround(HmmPoints((*d)[side]))));
        };
    };
    // Built on the first call and shared by every instance, so handlers take the object as a
    // parameter. The indices given to distance follow the array order top, left, bottom, right.
    static const MemberTable<B> table =
        MemberTable<B>()
            .property("Enable", [](B& b, const Args&) { return Variant::int32(EnableOf(b.set())); })
            .property("OutsideLineStyle",
                      [](B& b, const Args&) { return Variant::int32(StyleOf(b.set().outside)); })
            .property("OutsideLineWidth",
                      [](B& b, const Args&) { return Variant::int32(WidthOf(b.set().outside)); })
            .property("OutsideColorIndex",
                      [](B& b, const Args&) { return Variant::int32(ColorOf(b.set().outside)); })
            .property("InsideLineStyle",
                      [](B& b, const Args&) { return Variant::int32(StyleOf(b.set().inside)); })
            .property("InsideLineWidth",
                      [](B& b, const Args&) { return Variant::int32(WidthOf(b.set().inside)); })
            .property("InsideColorIndex",
                      [](B& b, const Args&) { return Variant::int32(ColorOf(b.set().inside)); })
            .property("DistanceFromTop", distance(0))
            .property("DistanceFromLeft", distance(1))
            .property("DistanceFromBottom", distance(2))
            .property("DistanceFromRight", distance(3));
    return table;
}

}  // namespace office::writer
