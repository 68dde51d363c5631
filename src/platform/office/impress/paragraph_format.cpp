/*
 * Answers PowerPoint's paragraph format queries for the whole text of one shape. The handlers sit
 * in one table shared by every instance; a handler whose value depends on the text calls
 * paragraphs(), converts each paragraph's raw values to PowerPoint's number and lets Uniform
 * reduce them to one answer or to -2. The paragraphs are read on first use and kept, so an object
 * already used does not show later changes to the shape.
 */
#include "platform/office/impress/paragraph_format.h"

#include <optional>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/style/LineSpacing.hpp>
#include <com/sun/star/style/LineSpacingMode.hpp>
#include <com/sun/star/text/XText.hpp>

#include "platform/office/impress/bullet_format.h"
#include "platform/office/impress/ppt_codes.h"

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY;

namespace office::impress {

namespace {

// Positions in TextPiece::values, which the handlers index with at(). The order must match the
// name list in ParagraphNames, so a new property goes into both at the same place.
enum : std::size_t { kAdjust, kLastAdjust, kTop, kBottom, kLineSpacing };

const Names& ParagraphNames() {
    static const Names names =
        MakeNames({"ParaAdjust", "ParaLastLineAdjust", "ParaTopMargin", "ParaBottomMargin", "ParaLineSpacing"});
    return names;
}

// The one value of all paragraphs, or nothing when they differ.
template <class T, class Get>
std::optional<T> Uniform(const std::vector<TextPiece>& paras, Get get) {
    // Each paragraph is compared with the first: 6, 6, 12 stops at the third and gives nothing. An
    // empty list gives nothing too and would read as mixed, which is why paragraphs() always
    // supplies at least one entry.
    std::optional<T> result;
    for (const TextPiece& p : paras) {
        T v = get(p);
        if (!result) {
            result = v;
        } else if (!(*result == v)) {
            return std::nullopt;
        }
    }
    return result;
}

Variant SingleOrMixed(const std::optional<float>& v) {
    return Variant::single(v ? *v : static_cast<float>(kMixed));
}

// Line spacing as PowerPoint's SpaceWithin and whether it counts lines.
struct Within {
    float space;
    bool lines;
    bool operator==(const Within& o) const { return space == o.space && lines == o.lines; }
};

// Proportional height is a percentage, so 150 gives 1.5 lines. In the other modes the height is a
// length in 1/100 mm, so 635 gives 18 points. Without a LineSpacing value the paragraph counts as
// single-spaced.
Within LineSpacingOf(const TextPiece& p) {
    css::style::LineSpacing ls;
    if (!(p.values.at(kLineSpacing) >>= ls)) return {1.0f, true};
    if (ls.Mode == css::style::LineSpacingMode::PROP)
        return {static_cast<float>(ls.Height / 100.0), true};
    return {SpacingPoints(ls.Height), false};
}

}  // namespace

ParagraphFormat::ParagraphFormat(std::shared_ptr<uno::OfficeConnection> connection,
                                 Reference<css::drawing::XShape> shape)
    : UnoDispatch<ParagraphFormat>(std::move(connection)), shape_(std::move(shape)) {}

const std::vector<TextPiece>& ParagraphFormat::paragraphs() {
    if (!read_) {
        // Read paragraph by paragraph: over a range of several paragraphs
        // LibreOffice reports the first one's paragraph properties as if they
        // held for all, never as ambiguous.
        paragraphs_ = ReadParagraphs(Reference<css::text::XText>(shape_, UNO_QUERY), ParagraphNames());
        // With no paragraphs the shape's own properties stand in as one entry, so the handlers
        // need no case for empty text.
        if (paragraphs_.empty()) {
            TextPiece p;
            p.values = ReadValues(Reference<css::beans::XPropertySet>(shape_, UNO_QUERY), ParagraphNames());
            paragraphs_.push_back(std::move(p));
        }
        read_ = true;
    }
    return paragraphs_;
}

const MemberTable<ParagraphFormat>& ParagraphFormat::members() {
    using P = ParagraphFormat;
    static const auto table = [] {
        MemberTable<P> t;
        t.property("Alignment", [](P& f, const Args&) {
            std::optional<std::int32_t> v = Uniform<std::int32_t>(f.paragraphs(), [](const TextPiece& p) {
                return ParagraphAlignment(AnyInt(p.values.at(kAdjust)), AnyInt(p.values.at(kLastAdjust)));
            });
            return Variant::int32(v ? *v : kMixed);
        });
        t.property("BaseLineAlignment", [](P&, const Args&) { return Variant::int32(1); });
        t.property("SpaceBefore", [](P& f, const Args&) {
            // Values are compared after rounding: 210 and 212 (1/100 mm) both become 6 points and
            // so count as equal, not mixed.
            return SingleOrMixed(Uniform<float>(f.paragraphs(), [](const TextPiece& p) {
                return SpacingPoints(AnyInt(p.values.at(kTop)));
            }));
        });
        t.property("SpaceAfter", [](P& f, const Args&) {
            return SingleOrMixed(Uniform<float>(f.paragraphs(), [](const TextPiece& p) {
                return SpacingPoints(AnyInt(p.values.at(kBottom)));
            }));
        });
        auto absolute = [](P&, const Args&) { return Variant::int32(kMsoFalse); };
        t.property("LineRuleBefore", absolute);
        t.property("LineRuleAfter", absolute);
        t.property("SpaceWithin", [](P& f, const Args&) {
            // Number and unit must both agree, so one line and one point are mixed.
            std::optional<Within> v = Uniform<Within>(f.paragraphs(), LineSpacingOf);
            return SingleOrMixed(v ? std::optional<float>(v->space) : std::nullopt);
        });
        t.property("LineRuleWithin", [](P& f, const Args&) {
            // Only the unit is compared here: paragraphs at 1 and 2 lines give rule -1 although
            // SpaceWithin is -2.
            std::optional<bool> v =
                Uniform<bool>(f.paragraphs(), [](const TextPiece& p) { return LineSpacingOf(p).lines; });
            return Variant::int32(v ? TriState(*v) : kMixed);
        });
        t.property("Bullet", [](P& f, const Args&) {
            return Variant::object(std::make_shared<BulletFormat>(f.connectionPtr(), f.shape()));
        });
        return t;
    }();
    return table;
}

}  // namespace office::impress
