#pragma once
// Word's enumeration codes from Writer's values: pure functions, one per
// mapping, so that each can be checked on its own.

#include <cstdint>
#include <optional>
#include <string_view>

namespace office::writer {

// WdUnderline from awt FontUnderline and CharWordMode; wdUndefined for a
// Writer kind that Word lacks.
std::int32_t UnderlineCode(std::int32_t fontUnderline, bool wordMode);

// WdParagraphAlignment from ParaAdjust and ParaLastLineAdjust.
std::int32_t AlignmentCode(std::int32_t paraAdjust, std::int32_t lastLineAdjust);

// ParagraphFormat.LineSpacing in points from LineSpacing {Mode, Height};
// nothing for the leading mode, which Word has no value for.
std::optional<float> LineSpacingPoints(std::int32_t mode, std::int32_t height);

// One border line as Writer holds it (table::BorderLine2).
struct BorderLine {
    std::int32_t style = 0x7FFF;  // BorderLineStyle; NONE when there is no line
    std::int32_t width = 0;       // LineWidth, the whole width, 1/100 mm
    std::int32_t inner = 0;
    std::int32_t outer = 0;
    std::int32_t distance = 0;
    std::int32_t color = 0;  // 0xRRGGBB

    bool present() const { return style != 0x7FFF && (width > 0 || inner > 0 || outer > 0); }
    bool operator==(const BorderLine&) const = default;
};
// WdLineStyle of a border line (wdLineStyleNone 0 without one).
std::int32_t LineStyleCode(const BorderLine& line);
// WdLineWidth (eighths of a point, one of Word's widths) of a border line:
// taken from the part of the line that carries Word's width.
std::int32_t LineWidthCode(const BorderLine& line);
// WdColorIndex of a border colour: Writer gives "automatic" as black, so
// black counts as automatic (0).
std::int32_t BorderColorIndex(const BorderLine& line);

// WdPaperSize of a page of that size (1/100 mm), either orientation;
// wdPaperCustom 41 when no Word paper is within 1 mm.
std::int32_t PaperSizeCode(std::int32_t width, std::int32_t height);

// Character shading decoded from the one colour Writer keeps (0xRRGGBB, or
// -1 / transparent for none): Word's foreground and background colour
// indices and texture. Nothing when no unique Word shading gives the colour.
struct Shading {
    std::int32_t foreground = 0;
    std::int32_t background = 0;
    std::int32_t texture = 0;
    bool operator==(const Shading&) const = default;
};
std::optional<Shading> DecodeShading(std::int32_t color, bool transparent);

// MsoLineDashStyle of a drawn line (drawing LineStyle, LineDash, LineCap).
struct LineDash {
    std::int32_t style = 0;  // DashStyle
    std::int32_t dots = 0;
    std::int32_t dotLen = 0;
    std::int32_t dashes = 0;
    std::int32_t dashLen = 0;
    std::int32_t distance = 0;
};
std::int32_t DashStyleCode(std::int32_t lineStyle, const LineDash& dash, std::int32_t lineCap);
// MsoLineDashStyle of a text frame's border style (BorderLineStyle).
std::int32_t FrameDashStyleCode(std::int32_t borderLineStyle);

// WdWrapType and WdWrapSideType from WrapTextMode, Opaque, SurroundContour.
std::int32_t WrapTypeCode(std::int32_t wrapTextMode, bool opaque, bool contour);
std::int32_t WrapSideCode(std::int32_t wrapTextMode);

// WdRelativeHorizontalPosition / WdRelativeVerticalPosition from
// RelOrientation; nothing for a relation Word has no code for.
std::optional<std::int32_t> RelativeHorizontalCode(std::int32_t relOrientation);
std::optional<std::int32_t> RelativeVerticalCode(std::int32_t relOrientation);
// The WdShapePosition constant of an aligned position; nothing when the
// position is a plain distance (NONE and the full-width kinds).
std::optional<std::int32_t> HorizontalPositionCode(std::int32_t horiOrient);
std::optional<std::int32_t> VerticalPositionCode(std::int32_t vertOrient);

// WdPageNumberAlignment of a page-number frame's HoriOrientation.
std::int32_t PageNumberAlignmentCode(std::int32_t horiOrient);

// MsoPresetTextEffectShape of a fontwork shape's geometry type; nothing when
// the type is no WordArt shape.
std::optional<std::int32_t> PresetShapeCode(std::string_view customShapeType);

// MsoGradientStyle of a two-colour gradient (awt GradientStyle, Angle in
// tenths of a degree); nothing when no Word style fits.
std::optional<std::int32_t> GradientStyleCode(std::int32_t gradientStyle, std::int32_t angle);

}  // namespace office::writer
