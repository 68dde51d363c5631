/*
 * Translates a shape's Writer fill into the numbers of Word's FillFormat, reading the shape's
 * properties again on each access. The drawing FillStyle steers nearly everything: type(),
 * foreColor() and backColor() each switch on it, and the gradient members first ask type() whether
 * they apply. ForeColor and BackColor hand out a WordColorFormat that works its colour out only
 * when RGB is read, so a pattern or picture fill raises there and not when the object is taken.
 */
#include "platform/office/writer/word_fill_format.h"

#include <cmath>
#include <com/sun/star/awt/Gradient.hpp>
#include <com/sun/star/awt/XBitmap.hpp>

#include "platform/errors.h"
#include "platform/office/writer/uno_props.h"
#include "platform/office/writer/word_codes.h"
#include "platform/office/writer/word_color_format.h"
#include "platform/office/writer/word_units.h"

using css::uno::UNO_QUERY;

namespace office::writer {

namespace {

enum : std::int32_t {
    kNone = 0,
    kSolid = 1,
    kGradient = 2,
    kHatch = 3,
    kBitmap = 4
};  // drawing FillStyle
// White has the same number whichever end red is at, so it is returned without going through
// WordRgb.
constexpr std::int32_t kWhite = 16777215;

css::awt::Gradient Gradient(const Reference<css::uno::XInterface>& s) {
    return AsStruct<css::awt::Gradient>(GetValue(s, "FillGradient"), "the gradient");
}

}  // namespace

// Rounds the opacity to the nearest 1/65536 before turning it back, so the result can differ
// slightly from the plain percentage. For 30 percent: 0.7 * 65536 = 45875.2, rounded to 45875,
// gives an opacity of about 0.699997 and a transparency of about 0.300003. For 50 percent the
// result is exactly 0.5.
float FillTransparency(std::int32_t percent) {
    const double opacity = std::round((100 - percent) / 100.0 * 65536.0) / 65536.0;
    return static_cast<float>(1.0 - opacity);
}

WordFillFormat::WordFillFormat(std::shared_ptr<WordContext> context, ShapeInfo info)
    : WordObject<WordFillFormat>(std::move(context)), info_(std::move(info)) {}

// No fill gives 1 just like a solid one; only Visible tells the two apart. Hatches and 8 x 8
// bitmaps both give 2.
std::int32_t WordFillFormat::type() {
    switch (AsInt(GetValue(info_.object, "FillStyle"), "the fill style")) {
        case kNone:
        case kSolid:
            return 1;
        case kGradient:
            return 3;
        case kHatch:
            return 2;
        case kBitmap: {
            // Mode STRETCH (2) is a picture; Word's patterns are 8 x 8 bitmaps.
            if (AsInt(GetValue(info_.object, "FillBitmapMode"), "the bitmap mode") == 2) return 6;
            Reference<css::awt::XBitmap> bitmap(GetValue(info_.object, "FillBitmap"), UNO_QUERY);
            if (bitmap.is()) {
                const css::awt::Size size = bitmap->getSize();
                if (size.Width == 8 && size.Height == 8) return 2;
            }
            // Reached by bitmaps of other sizes, and also when the bitmap cannot be had.
            return 4;
        }
        default:
            throw AutomationError("the fill has a style Word does not know");
    }
}

std::int32_t WordFillFormat::foreColor() {
    const std::vector<Any> v = GetValues(info_.object, {"FillStyle", "FillColor"});
    switch (AsInt(v[0], "the fill style")) {
        case kNone:
            return kWhite;
        case kSolid:
        case kGradient:
            // The mask drops the top byte, so that only the 24 colour bits reach WordRgb.
            return WordRgb(AsInt(v[1], "the fill colour") & 0xFFFFFF);
        default:
            throw AutomationError("the colours of a pattern or picture fill are not kept");
    }
}

std::int32_t WordFillFormat::backColor() {
    const std::vector<Any> v = GetValues(info_.object, {"FillStyle", "FillColor"});
    switch (AsInt(v[0], "the fill style")) {
        case kNone:
        case kSolid:
            return kWhite;
        case kGradient: {
            const std::int32_t fore = AsInt(v[1], "the fill colour") & 0xFFFFFF;
            const css::awt::Gradient g = Gradient(info_.object);
            const std::int32_t start = g.StartColor & 0xFFFFFF;
            const std::int32_t end = g.EndColor & 0xFFFFFF;
            // The back colour is the gradient end that is not the fore colour. With a fill colour
            // of 0xFF0000 and a gradient from 0xFF0000 to 0x0000FF, the start equals the fore
            // colour, so the end 0x0000FF is taken. Run the other way, the start is taken. If
            // neither end matches the fore colour, the start wins.
            return WordRgb(start != fore ? start : end);
        }
        default:
            throw AutomationError("the colours of a pattern or picture fill are not kept");
    }
}

const MemberTable<WordFillFormat>& WordFillFormat::members() {
    using F = WordFillFormat;
    // Guards the gradient members: type() gives 3 for the gradient style alone, so other fills
    // raise before the FillGradient property is read.
    auto gradientOnly = [](F& f) {
        if (f.type() != 3) throw AutomationError("the fill is no gradient");
    };
    // Builds a getter that raises with the member's own wording. It keeps only the pointer, which
    // stays valid in the static table because the callers pass string literals.
    auto gap = [](const char* what) {
        return [what](F&, const Args&) -> Variant {
            throw AutomationError(std::string("LibreOffice keeps no ") + what + " of a fill");
        };
    };
    static const MemberTable<F> table =
        MemberTable<F>()
            .property("Type", [](F& f, const Args&) { return Variant::int32(f.type()); })
            .property("Visible",
                      [](F& f, const Args&) {
                          // Word's truth values are -1 and 0, so a visible fill gives -1, not 1.
                          return Variant::int32(AsInt(GetValue(f.info_.object, "FillStyle"),
                                                      "the fill style") == kNone
                                                    ? 0
                                                    : -1);
                      })
            .property("ForeColor",
                      [](F& f, const Args&) {
                          // The function captures its own copies of the context and the shape
                          // info, because the colour object may outlive this fill object; a
                          // captured reference to f would then dangle.
                          return Variant::object(std::make_shared<WordColorFormat>(
                              f.context(), [context = f.context(), info = f.info_] {
                                  return WordFillFormat(context, info).foreColor();
                              }));
                      })
            .property("BackColor",
                      [](F& f, const Args&) {
                          return Variant::object(std::make_shared<WordColorFormat>(
                              f.context(), [context = f.context(), info = f.info_] {
                                  return WordFillFormat(context, info).backColor();
                              }));
                      })
            .property("Transparency",
                      [](F& f, const Args&) {
                          return Variant::single(FillTransparency(AsInt(
                              GetValue(f.info_.object, "FillTransparence"), "the transparency")));
                      })
            .property(
                "GradientColorType",
                [gradientOnly](F& f, const Args&) {
                    gradientOnly(f);
                    return Variant::int32(2);  // msoGradientTwoColors: Writer's gradients have two
                })
            .property("GradientStyle",
                      [gradientOnly](F& f, const Args&) {
                          gradientOnly(f);
                          const css::awt::Gradient g = Gradient(f.info_.object);
                          const auto code =
                              GradientStyleCode(static_cast<std::int32_t>(g.Style), g.Angle);
                          // Not each pair of Writer style and angle has a Word code; an empty
                          // result raises instead of giving a made-up number.
                          if (!code) throw AutomationError("the gradient has no Word style");
                          return Variant::int32(*code);
                      })
            .property("GradientVariant", gap("gradient variant"))
            .property("PresetGradientType", gap("preset gradient"))
            .property("TextureName", gap("texture name"))
            .property("Pattern", gap("pattern"));
    return table;
}

}  // namespace office::writer
