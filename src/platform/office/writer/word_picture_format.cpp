/*
 * Turns Writer's crop and colour settings of one picture into Word's numbers. crop reads the crop
 * and the original size and leaves the arithmetic to CropPoints; adjustment serves both Brightness
 * and Contrast. The properties are read from the shape at each call, and nothing is kept between
 * calls.
 */
#include "platform/office/writer/word_picture_format.h"

#include <cmath>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/text/GraphicCrop.hpp>

#include "platform/errors.h"
#include "platform/office/writer/uno_props.h"
#include "platform/office/writer/word_units.h"

namespace office::writer {

namespace {

constexpr std::int32_t kWatermark = 3;  // drawing ColorMode WATERMARK

}  // namespace

float CropPoints(std::int32_t crop, std::int32_t originalSize) {
    // Without a usable size there is no fraction to recover, and a zero would be divided by below.
    if (originalSize <= 0) return static_cast<float>(HmmPoints(crop));
    const double fraction =
        std::round(static_cast<double>(crop) / originalSize * 65536.0) / 65536.0;
    return static_cast<float>(fraction * HmmPoints(originalSize));
}

WordPictureFormat::WordPictureFormat(std::shared_ptr<WordContext> context, ShapeInfo info)
    : WordObject<WordPictureFormat>(std::move(context)), info_(std::move(info)) {}

Variant WordPictureFormat::crop(Side side) {
    const auto c =
        AsStruct<css::text::GraphicCrop>(GetValue(info_.object, "GraphicCrop"), "the crop");
    // Drawn pictures have no size of their own here: the crop is then taken
    // as it stands.
    css::awt::Size original{0, 0};
    // When the property is missing the extraction leaves original at 0 by 0, which sends
    // CropPoints down its direct conversion.
    OptionalValue(info_.object, "ActualSize") >>= original;
    switch (side) {
        // Left and right are fractions of the width, top and bottom of the height.
        case Side::Left:
            return Variant::single(CropPoints(c.Left, original.Width));
        case Side::Right:
            return Variant::single(CropPoints(c.Right, original.Width));
        case Side::Top:
            return Variant::single(CropPoints(c.Top, original.Height));
        case Side::Bottom:
            return Variant::single(CropPoints(c.Bottom, original.Height));
    }
    // All four sides return above; this only gives the function an end.
    return Variant();
}

Variant WordPictureFormat::adjustment(bool brightness) {
    const std::vector<Any> v =
        GetValues(info_.object, {"GraphicColorMode", "AdjustLuminance", "AdjustContrast"});
    // For a watermark the stored luminance and contrast are ignored, whatever they hold.
    if (AsInt(v[0], "the colour mode") == kWatermark)
        return Variant::single(brightness ? 0.85f : 0.15f);
    const std::int32_t a =
        AsInt(v[brightness ? 1 : 2], brightness ? "the luminance" : "the contrast");
    // Writer's -100 to 100 becomes 0 to 1: -100 gives 0, 0 gives 0.5 and 40 gives 0.7. The divisor
    // is a double, since whole-number division would lose the fraction.
    return Variant::single(static_cast<float>(0.5 + a / 200.0));
}

const MemberTable<WordPictureFormat>& WordPictureFormat::members() {
    using P = WordPictureFormat;
    static const MemberTable<P> table =
        MemberTable<P>()
            .property("CropLeft", [](P& p, const Args&) { return p.crop(Side::Left); })
            .property("CropTop", [](P& p, const Args&) { return p.crop(Side::Top); })
            .property("CropRight", [](P& p, const Args&) { return p.crop(Side::Right); })
            .property("CropBottom", [](P& p, const Args&) { return p.crop(Side::Bottom); })
            .property(
                "ColorType",
                [](P& p, const Args&) {
                    // STANDARD, GREYS, MONO, WATERMARK: msoPictureAutomatic 1 ...
                    // msoPictureWatermark 4.
                    return Variant::int32(
                        AsInt(GetValue(p.info_.object, "GraphicColorMode"), "the colour mode") + 1);
                })
            .property("Brightness", [](P& p, const Args&) { return p.adjustment(true); })
            .property("Contrast", [](P& p, const Args&) { return p.adjustment(false); });
    return table;
}

}  // namespace office::writer
