/*
 * Reads paragraph properties over a list of UNO objects and folds them into one Word value. Most
 * members go through CommonLong or CommonSingle, which convert each object's value and compare it
 * with the one before. Alignment has a loop of its own, and Borders hands WordBorders a function
 * that gathers the lines later. The list is fixed at construction, while the property values are
 * read anew at each call.
 */
#include "platform/office/writer/word_paragraph_format.h"

#include <com/sun/star/style/LineSpacing.hpp>
#include <functional>
#include <optional>

#include "platform/errors.h"
#include "platform/office/writer/uno_props.h"
#include "platform/office/writer/word_borders.h"
#include "platform/office/writer/word_codes.h"
#include "platform/office/writer/word_units.h"

namespace office::writer {

namespace {

using F = WordParagraphFormat;

// A Long member: the common value over the paragraphs, else wdUndefined.
Variant CommonLong(F& f, const char* property,
                   const std::function<std::int32_t(const Any&)>& convert) {
    // Empty until the first paragraph is read, so that one is taken without a comparison. Values
    // 1, 1, 0 stop at the third and give wdUndefined, and later paragraphs are not read.
    std::optional<std::int32_t> common;
    for (const auto& p : f.paragraphs()) {
        const Any v = GetValue(p, property);
        // A property without a value makes the whole answer wdUndefined, even if the other
        // paragraphs agree, and spares convert from an empty Any.
        if (!v.hasValue()) return Variant::int32(kUndefined);
        const std::int32_t c = convert(v);
        if (common && *common != c) return Variant::int32(kUndefined);
        common = c;
    }
    // Reached without a value only when the list is empty, since each pass of the loop either sets
    // common or returns.
    if (!common) throw AutomationError("the range holds no paragraph");
    return Variant::int32(*common);
}

// A Single member, likewise.
Variant CommonSingle(F& f, const char* property, const std::function<float(const Any&)>& convert) {
    std::optional<float> common;
    for (const auto& p : f.paragraphs()) {
        const Any v = GetValue(p, property);
        if (!v.hasValue()) return Variant::single(static_cast<float>(kUndefined));
        const float c = convert(v);
        // The comparison is exact but comes after the conversion, so two settings that convert to
        // the same points count as equal.
        if (common && *common != c) return Variant::single(static_cast<float>(kUndefined));
        common = c;
    }
    if (!common) throw AutomationError("the range holds no paragraph");
    return Variant::single(*common);
}

// The property name serves twice, to read the value and to name it when AsInt fails.
Variant Length(F& f, const char* property) {
    return CommonSingle(f, property,
                        [property](const Any& v) { return TwipPoints(AsInt(v, property)); });
}

css::style::LineSpacing Spacing(const Any& v) {
    return AsStruct<css::style::LineSpacing>(v, "the line spacing");
}

// Word has codes of its own for 100, 150 and 200 percent only. A proportional 115 is therefore 5,
// multiple, and its size has to be read from LineSpacing.
std::int32_t SpacingRule(const css::style::LineSpacing& s) {
    switch (s.Mode) {
        case 0:  // PROP
            if (s.Height == 100) return 0;
            if (s.Height == 150) return 1;
            if (s.Height == 200) return 2;
            return 5;
        case 1:
            return 3;  // at least
        case 3:
            return 4;  // exactly
        default:
            // Word has no rule for the remaining modes, such as UNO's leading. The code passes
            // through CommonLong like any other value, so a list of only such paragraphs also
            // answers wdUndefined.
            return kUndefined;
    }
}

// Gathers the outer lines of all the paragraphs but allows only one set of distances.
BorderSet ParagraphBorders(const F::Paragraphs& paragraphs) {
    BorderSet set;
    bool first = true;
    for (const auto& p : paragraphs) {
        const std::vector<Any> v = GetValues(
            p, {"TopBorder", "LeftBorder", "BottomBorder", "RightBorder", "TopBorderDistance",
                "LeftBorderDistance", "BottomBorderDistance", "RightBorderDistance"});
        // The side numbers follow the order of the names above: v[0] to v[3] are the top, left,
        // bottom and right lines, v[4] to v[7] their distances. Changing that order would pair
        // lines with the wrong sides. Two paragraphs leave eight lines in outside, four for each.
        for (int side = 0; side < 4; ++side) set.outside.push_back(ToBorderLine(v[side]));
        std::array<std::int32_t, 4> d{};
        for (int side = 0; side < 4; ++side)
            d[side] = v[4 + side].hasValue() ? AsInt(v[4 + side], "a border distance") : 0;
        // The first paragraph sets the distances and later ones must match on all four sides: 100,
        // 100, 0, 0 followed by 100, 100, 0, 50 throws.
        if (first) {
            set.distances = d;
        } else if (set.distances && *set.distances != d) {
            // Word has one distance per side; differing ones have none.
            throw AutomationError("the paragraphs have different border distances");
        }
        first = false;
    }
    return set;
}

}  // namespace

WordParagraphFormat::WordParagraphFormat(std::shared_ptr<WordContext> context,
                                         Paragraphs paragraphs)
    : WordObject<WordParagraphFormat>(std::move(context)), paragraphs_(std::move(paragraphs)) {}

const MemberTable<WordParagraphFormat>& WordParagraphFormat::members() {
    static const MemberTable<F> table =
        MemberTable<F>()
            .property("Alignment",
                      [](F& f, const Args&) {
                          // The same rules as CommonLong, written out because the code depends on
                          // two properties at once. Two paragraphs that share ParaAdjust can still
                          // differ through their last line.
                          std::optional<std::int32_t> common;
                          for (const auto& p : f.paragraphs()) {
                              const std::vector<Any> v =
                                  GetValues(p, {"ParaAdjust", "ParaLastLineAdjust"});
                              if (!v[0].hasValue() || !v[1].hasValue())
                                  return Variant::int32(kUndefined);
                              const std::int32_t c =
                                  AlignmentCode(AsInt(v[0], "the alignment"),
                                                AsInt(v[1], "the last line's alignment"));
                              if (common && *common != c) return Variant::int32(kUndefined);
                              common = c;
                          }
                          if (!common) throw AutomationError("the range holds no paragraph");
                          return Variant::int32(*common);
                      })
            .property("LeftIndent", [](F& f, const Args&) { return Length(f, "ParaLeftMargin"); })
            .property("RightIndent", [](F& f, const Args&) { return Length(f, "ParaRightMargin"); })
            .property("FirstLineIndent",
                      [](F& f, const Args&) { return Length(f, "ParaFirstLineIndent"); })
            .property("SpaceBefore", [](F& f, const Args&) { return Length(f, "ParaTopMargin"); })
            .property("SpaceAfter", [](F& f, const Args&) { return Length(f, "ParaBottomMargin"); })
            .property(
                "LineSpacing",
                [](F& f, const Args&) {
                    // Only the points are compared, so paragraphs with different modes but equal
                    // points share a value here, while LineSpacingRule gives wdUndefined for them.
                    return CommonSingle(f, "ParaLineSpacing", [](const Any& v) {
                        const css::style::LineSpacing s = Spacing(v);
                        const std::optional<float> pt = LineSpacingPoints(s.Mode, s.Height);
                        if (!pt)
                            throw AutomationError("the line spacing has a mode Word does not know");
                        return *pt;
                    });
                })
            .property("LineSpacingRule",
                      [](F& f, const Args&) {
                          return CommonLong(f, "ParaLineSpacing",
                                            [](const Any& v) { return SpacingRule(Spacing(v)); });
                      })
            .property("Borders", [](F& f, const Args&) {
                // The lambda keeps its own copy of the list, so it does not depend on this object
                // staying alive. The borders are read when WordBorders calls it, and an error over
                // differing distances comes up then.
                F::Paragraphs paragraphs = f.paragraphs();
                return Variant::object(std::make_shared<WordBorders>(
                    f.context(), [paragraphs] { return ParagraphBorders(paragraphs); }));
            });
    return table;
}

}  // namespace office::writer
