// The readers of the shape rules of the Word grader. Target holds the shape's
// index in the document's Shapes collection, in decimal.

#include <cstdint>

#include "grading/int_text.h"
#include "grading/word_grade.h"
#include "grading/word_value_text.h"
#include "platform/errors.h"

using office::Variant;

namespace {

// The text for a missing shape in the text frame and layout rules, and for a shape that lacks the
// part asked for. The fill, line and text effect rules write NoShapeText for a missing shape
// instead.
const char* const kNull = "NULL";

// Word's shape types and fill types that the readers tell apart.
constexpr std::int32_t kPicture = 13;     // msoPicture
constexpr std::int32_t kTextEffect = 15;  // msoTextEffect
// A fill outside these four types, such as a picture fill, gives "Null" in the rules that read the
// fill.
constexpr std::int32_t kSolid = 1;        // msoFillSolid
constexpr std::int32_t kPatterned = 2;    // msoFillPatterned
constexpr std::int32_t kGradient = 3;     // msoFillGradient
constexpr std::int32_t kTextured = 4;     // msoFillTextured

std::int32_t ShapeType(const Variant& shape) { return WordInteger(shape.get("Type")); }

// Office packs a colour as red + 256 * green + 65536 * blue, so the number for pure blue is
// 16711680, not 255.
std::string Rgb(const Variant& colorFormat) { return WordVInt(colorFormat.get("RGB")); }

}  // namespace

// Tells two kinds of bad index apart. One beyond the last shape gives nothing, and each reader
// turns that into its own text; one below 1 raises, which ends the grading of the line. With three
// shapes, Target "3" fetches the last one, "4" gives nothing and "0" raises. In a document without
// shapes, "1" gives nothing.
std::optional<Variant> TWordGrade::FindShape(const TGradeInfo& info) {
    const std::int32_t index = StrToInt(info.Target);
    const Variant shapes = doc_.get("Shapes");
    const std::int32_t count = WordInteger(shapes.get("Count"));
    if (index > count) return std::nullopt;
    if (index < 1) throw AutomationError("there is no shape " + std::to_string(index));
    return shapes.call("Item", {Variant::int32(index)});
}

std::optional<std::string> TWordGrade::ReadShapeTextFrame(const TGradeInfo& info) {
    const std::optional<Variant> shape = FindShape(info);
    if (!shape) return std::string(kNull);
    const Variant frame = shape->get("TextFrame");
    // Office's true is -1, not 1. The test stands before the switch, so even rule 300, which asks
    // for the shape's type and not for its text, gives "NULL" when the frame holds no text.
    if (WordInteger(frame.get("HasText")) != -1) return std::string(kNull);
    switch (info.RuleType) {
        case 300:
            return WordEnum(shape->get("Type"));
        case 301:
            return WordFixed(frame.get("MarginTop"));
        case 302:
            return WordFixed(frame.get("MarginLeft"));
        case 303:
            return WordFixed(frame.get("MarginBottom"));
        case 304:
            return WordFixed(frame.get("MarginRight"));
        case 305:
            return WordEnum(frame.get("Orientation"));
        // Only 306 arrives here, because ReaderFor sends this reader the types 300 to 306.
        default:
            return WordText(frame.get("TextRange").get("Text"));
    }
}

// Handles the types in groups: wrapping first, then 357, then the picture format, and last the
// members read from the shape itself. WrapFormat and PictureFormat are fetched only inside their
// own group, so a shape that refuses one of them can still answer the other rules.
std::optional<std::string> TWordGrade::ReadShapeLayout(const TGradeInfo& info) {
    const std::optional<Variant> found = FindShape(info);
    if (!found) return std::string(kNull);
    const Variant& s = *found;
    const std::int32_t t = info.RuleType;

    if (t >= 330 && t <= 336) {
        const Variant w = s.get("WrapFormat");
        // Each value that passes the range check has a case here, so control never runs on to the
        // checks below. A type added to the range needs its own case.
        switch (t) {
            case 330:
                return WordEnum(w.get("Type"));
            case 331:
                return WordEnum(w.get("Side"));
            case 332:
                return WordFixed(w.get("DistanceTop"));
            case 333:
                return WordFixed(w.get("DistanceLeft"));
            case 334:
                return WordFixed(w.get("DistanceBottom"));
            case 335:
                return WordFixed(w.get("DistanceRight"));
            case 336:
                return WordInt(w.get("AllowOverlap"));
        }
    }
    // Type 357 gives this text for a shape of any type, without looking at the picture format.
    if (t == 357) return std::string(kNull);
    if (t >= 350 && t <= 356) {
        // Only a picture has a picture format.
        if (ShapeType(s) != kPicture) return std::string(kNull);
        const Variant p = s.get("PictureFormat");
        switch (t) {
            case 350:
                return WordFixed(p.get("CropLeft"));
            case 351:
                return WordFixed(p.get("CropTop"));
            case 352:
                return WordFixed(p.get("CropRight"));
            case 353:
                return WordFixed(p.get("CropBottom"));
            case 354:
                return WordEnum(p.get("ColorType"));
            case 355:
                return WordFixed(p.get("Brightness"));
            // Only 356 is left for this branch.
            default:
                return WordFixed(p.get("Contrast"));
        }
    }
    switch (t) {
        case 320:
            // The first word of the paragraph that the shape is anchored to.
            return WordText(
                s.get("Anchor").get("Words").call("Item", {Variant::int32(1)}).get("Text"));
        case 321:
            return WordInt(s.get("LockAnchor"));
        case 323:
            return WordEnum(s.get("RelativeHorizontalPosition"));
        case 324:
            return WordEnum(s.get("RelativeVerticalPosition"));
        case 325:
            return WordFixed(s.get("Top"));
        case 326:
            return WordFixed(s.get("Left"));
        case 340:
            return WordEnum(s.get("LockAspectRatio"));
        case 341:
            return WordFixed(s.get("Height"));
        case 342:
            return WordFixed(s.get("Width"));
        case 343:
            return WordFixed(s.get("Rotation"));
        // Numbers of the span without a case, such as 322 or 344, give an empty text. That still
        // counts as a reading, unlike nullopt, so the line's own Actual is not used for the
        // comparison.
        default:
            return std::string();
    }
}

// Each rule is tied to one fill type and answers with a marker text when the shape has another.
// Rule 364 shows the three outcomes: a solid fill gives "Null", a one-colour gradient gives
// "null", and a two-colour gradient gives the number of its background colour.
std::optional<std::string> TWordGrade::ReadFillFormat(const TGradeInfo& info) {
    const std::optional<Variant> shape = FindShape(info);
    if (!shape) return NoShapeText();
    const std::int32_t t = info.RuleType;
    // Types 366 and 373 to 375 give an empty text without touching the fill. The shape is looked
    // up first, so a missing shape still gives NoShapeText for them.
    if (t == 366 || t > 372) return std::string();

    const Variant fill = shape->get("Fill");
    const std::int32_t type = WordInteger(fill.get("Type"));
    // "Null" stands for a fill of another type, "null" for a gradient of
    // another colour type.
    static const std::string kOtherFill = "Null";
    // Differs from kOtherFill in the case of one letter only. Expected is compared byte for byte,
    // so the two must not be merged.
    static const std::string kOtherGradient = "null";
    // A lambda, so that the member is read only after a case has found a gradient. Read up front,
    // it would be asked of every fill, and a refusal by Word would end the grading of the line.
    auto gradientColorType = [&] { return WordInteger(fill.get("GradientColorType")); };
    switch (t) {
        case 360:
            return type == kSolid ? Rgb(fill.get("ForeColor")) : kOtherFill;
        case 361:
            return type == kSolid ? WordGeneral(fill.get("Transparency")) : kOtherFill;
        case 362:
            return type == kGradient ? WordVEnum(fill.get("GradientColorType")) : kOtherFill;
        case 363:
            if (type != kGradient) return kOtherFill;
            // One-colour (1) and two-colour (2) gradients both pass, as both have a foreground
            // colour to read; preset gradients (3) do not. Rule 364 accepts 2 only, and rule 365
            // accepts 3 only.
            if (const std::int32_t g = gradientColorType(); g != 1 && g != 2) return kOtherGradient;
            return Rgb(fill.get("ForeColor"));
        case 364:
            if (type != kGradient) return kOtherFill;
            if (gradientColorType() != 2) return kOtherGradient;
            return Rgb(fill.get("BackColor"));
        case 365:
            if (type != kGradient) return kOtherFill;
            if (gradientColorType() != 3) return kOtherGradient;
            return WordVEnum(fill.get("PresetGradientType"));
        case 367:
            return type == kGradient ? WordVEnum(fill.get("GradientStyle")) : kOtherFill;
        case 368:
            return type == kGradient ? WordVInt(fill.get("GradientVariant")) : kOtherFill;
        case 369:
            return type == kTextured ? WordText(fill.get("TextureName")) : kOtherFill;
        case 370:
            return type == kPatterned ? WordVEnum(fill.get("Pattern")) : kOtherFill;
        case 371:
            return type == kPatterned ? Rgb(fill.get("ForeColor")) : kOtherFill;
        // Only 372 gets here, the background counterpart of 371.
        default:
            return type == kPatterned ? Rgb(fill.get("BackColor")) : kOtherFill;
    }
}

std::optional<std::string> TWordGrade::ReadLineFormat(const TGradeInfo& info) {
    const std::optional<Variant> shape = FindShape(info);
    if (!shape) return NoShapeText();
    // Types 386 to 389 give an empty text for a shape that exists, which leaves 385 as the one
    // type for the default branch below.
    if (info.RuleType > 385) return std::string();
    const Variant line = shape->get("Line");
    switch (info.RuleType) {
        case 380:
            return WordInt(line.get("ForeColor").get("RGB"));
        case 381:
            return WordEnum(line.get("Style"));
        case 382:
            return WordEnum(line.get("DashStyle"));
        case 383:
            return WordFixed(line.get("Weight"));
        case 384:
            return WordEnum(line.get("Pattern"));
        default:
            return WordInt(line.get("BackColor").get("RGB"));
    }
}

std::optional<std::string> TWordGrade::ReadTextEffect(const TGradeInfo& info) {
    const std::optional<Variant> shape = FindShape(info);
    // The missing shape must be tested first, because ShapeType needs a shape to read from. A
    // shape of another type gives the same text as a missing one, so rule 412 on a picture gives
    // NoShapeText, while on a text effect it gives an empty text.
    if (!shape || ShapeType(*shape) != kTextEffect) return NoShapeText();
    if (info.RuleType > 410) return std::string();
    const Variant e = shape->get("TextEffect");
    switch (info.RuleType) {
        case 400:
            return WordText(e.get("Text"));
        case 401:
            return WordText(e.get("FontName"));
        case 402:
            return WordEnum(e.get("FontItalic"));
        case 403:
            return WordEnum(e.get("FontBold"));
        case 404:
            return WordFixed(e.get("FontSize"));
        case 405:
            return WordEnum(e.get("NormalizedHeight"));
        case 406:
            return WordEnum(e.get("PresetTextEffect"));
        case 407:
            return WordEnum(e.get("PresetShape"));
        case 408:
            return WordEnum(e.get("RotatedChars"));
        case 409:
            return WordFixed(e.get("Tracking"));
        // Only 410 remains here, since higher types have returned above.
        default:
            return WordEnum(e.get("KernedPairs"));
    }
}
