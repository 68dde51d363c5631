/*
 * Describes the fill of a shape or background from one cached set of LibreOffice properties. The
 * first call to value() fills the cache, and style(), foreColor() and backColor() work from it, so
 * the answers of one object belong to the same reading. The gradient and texture members check
 * style() first, because LibreOffice can hold a gradient or bitmap name while another fill style
 * is in use.
 */
#include "platform/office/impress/fill_format.h"

#include <com/sun/star/awt/Gradient.hpp>
#include <com/sun/star/awt/GradientStyle.hpp>
#include <com/sun/star/drawing/FillStyle.hpp>
#include <com/sun/star/drawing/Hatch.hpp>

#include "platform/office/impress/color_format.h"
#include "platform/office/impress/ppt_codes.h"
#include "platform/office/impress/uno_values.h"
#include "platform/office/uno/uno_convert.h"

namespace office::impress {

namespace {

// Positions in values_. They must stay in step with the names in FillNames.
enum : std::size_t { kStyle, kColor, kTransparence, kGradient, kBitmapName, kBitmapMode, kHatch };

const Names& FillNames() {
    static const Names names = MakeNames({"FillStyle", "FillColor", "FillTransparence", "FillGradient",
                                          "FillBitmapName", "FillBitmapMode", "FillHatch"});
    return names;
}

constexpr std::int32_t kWhite = 0xFFFFFF;

}  // namespace

FillFormat::FillFormat(std::shared_ptr<uno::OfficeConnection> connection,
                       css::uno::Reference<css::beans::XPropertySet> fill)
    : UnoDispatch<FillFormat>(std::move(connection)), fill_(std::move(fill)) {}

const css::uno::Any& FillFormat::value(std::size_t i) {
    // An empty vector means not read yet. Without a property set it is filled with empty values,
    // one for each name, so the index below stays valid and the readers fall back to their
    // defaults.
    if (values_.empty()) {
        if (fill_.is()) {
            values_ = ReadValues(fill_, FillNames());
        } else {
            values_.resize(FillNames().size());
        }
    }
    return values_.at(i);
}

// A missing value counts as no fill, so an object built on a null property set reads as not
// visible.
std::int32_t FillFormat::style() { return AnyInt(value(kStyle), css::drawing::FillStyle_NONE); }

// For a linear gradient from 0xFF0000 to 0x0000FF the fore colour is red and the back colour blue;
// for an axial one with the same two colours it is the other way round. If the gradient or hatch
// cannot be extracted, the struct keeps its zeros and the colour is black.
std::int32_t FillFormat::foreColor() {
    css::awt::Gradient g;
    css::drawing::Hatch h;
    switch (style()) {
        case css::drawing::FillStyle_GRADIENT:
            value(kGradient) >>= g;
            // An axial gradient has its outer colour as LibreOffice's end
            // colour; PowerPoint's fore colour is the outer one.
            return g.Style == css::awt::GradientStyle_AXIAL ? g.EndColor : g.StartColor;
        // The hatch lines are the foreground; backColor() returns the fill colour lying behind
        // them.
        case css::drawing::FillStyle_HATCH:
            value(kHatch) >>= h;
            return h.Color;
        default: return AnyInt(value(kColor), kWhite);
    }
}

// Mirrors foreColor(). The axial test must be changed in both or in neither, or the two would
// return the same colour and GradientColorType would report a single one.
std::int32_t FillFormat::backColor() {
    css::awt::Gradient g;
    switch (style()) {
        case css::drawing::FillStyle_GRADIENT:
            value(kGradient) >>= g;
            return g.Style == css::awt::GradientStyle_AXIAL ? g.StartColor : g.EndColor;
        case css::drawing::FillStyle_HATCH: return AnyInt(value(kColor), kWhite);
        default: return kWhite;  // PowerPoint's back colour when nothing sets one
    }
}

const MemberTable<FillFormat>& FillFormat::members() {
    using F = FillFormat;
    static const auto table = [] {
        MemberTable<F> t;
        t.property("Type", [](F& f, const Args&) {
            const std::int32_t type = FillType(f.style(), AnyInt(f.value(kBitmapMode)));
            // No fill is none of PowerPoint's fill kinds.
            return type == 0 ? Variant::null() : Variant::int32(type);
        });
        t.property("Visible", [](F& f, const Args&) {
            return Variant::int32(TriState(f.style() != css::drawing::FillStyle_NONE));
        });
        t.property("ForeColor", [](F& f, const Args&) { return ColorValue(f.foreColor()); });
        t.property("BackColor", [](F& f, const Args&) { return ColorValue(f.backColor()); });
        t.property("Transparency", [](F& f, const Args&) {
            // Dividing by 100.0 keeps the fraction, so 25 percent gives 0.25 where integer
            // division would give 0.
            return Variant::single(static_cast<float>(AnyInt(f.value(kTransparence)) / 100.0));
        });
        t.property("GradientColorType", [](F& f, const Args&) {
            if (f.style() != css::drawing::FillStyle_GRADIENT) return Variant::int32(kMixed);
            // LibreOffice writes both colours of every gradient into a .ppt,
            // so PowerPoint sees two colours unless they are the same.
            return Variant::int32(f.foreColor() == f.backColor() ? 1 : 2);
        });
        t.property("GradientStyle", [](F& f, const Args&) {
            css::awt::Gradient g;
            // The style is tested before the extraction, and a gradient that cannot be extracted
            // also gives the mixed value. Otherwise a style would be worked out from a struct full
            // of zeros.
            if (f.style() != css::drawing::FillStyle_GRADIENT || !(f.value(kGradient) >>= g))
                return Variant::int32(kMixed);
            return Variant::int32(GradientStyle(g.Style, g.Angle, g.XOffset, g.YOffset));
        });
        t.property("GradientVariant", [](F& f, const Args&) {
            css::awt::Gradient g;
            if (f.style() != css::drawing::FillStyle_GRADIENT || !(f.value(kGradient) >>= g))
                return Variant::int32(kMixed);
            return Variant::int32(GradientVariant(g.Style, g.Angle, g.XOffset, g.YOffset));
        });
        t.property("TextureName", [](F& f, const Args&) {
            if (f.style() != css::drawing::FillStyle_BITMAP) return Variant::text("");
            return Variant::text(uno::ToGbk(AnyString(f.value(kBitmapName))));
        });
        // The return type is spelled out because a lambda that only throws would be deduced as
        // returning void, which does not fit a property getter.
        t.property("PresetGradientType", [](F&, const Args&) -> Variant {
            throw AutomationError("FillFormat.PresetGradientType: LibreOffice keeps no preset gradients");
        });
        t.property("Pattern", [](F&, const Args&) -> Variant {
            throw AutomationError(
                "FillFormat.Pattern: LibreOffice saves a patterned fill to .ppt as a picture");
        });
        return t;
    }();
    return table;
}

}  // namespace office::impress
