#include "platform/office/writer/word_codes.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/office/writer/word_units.h"

namespace office::writer {

namespace {

// BorderLineStyle constants.
enum : std::int32_t {
    kSolid = 0,
    kDotted = 1,
    kDashed = 2,
    kDouble = 3,
    kThinThickSmall = 4,
    kThinThickMedium = 5,
    kThinThickLarge = 6,
    kThickThinSmall = 7,
    kThickThinMedium = 8,
    kThickThinLarge = 9,
    kEmbossed = 10,
    kEngraved = 11,
    kOutset = 12,
    kInset = 13,
    kFineDashed = 14,
    kDoubleThin = 15,
    kDashDot = 16,
    kDashDotDot = 17,
};

// The WdLineStyle of a Writer border style, and which part of the line has
// the width Word reports, as the .doc import lays them out.
enum class WidthPart { Whole, Inner, Outer, Distance };
struct StyleMap {
    std::int32_t wordStyle;
    WidthPart part;
};

StyleMap MapStyle(std::int32_t style) {
    switch (style) {
        case kSolid:
            return {1, WidthPart::Whole};
        case kDotted:
            return {2, WidthPart::Whole};
        case kFineDashed:
            return {3, WidthPart::Whole};
        case kDashed:
            return {4, WidthPart::Whole};
        case kDashDot:
            return {5, WidthPart::Whole};
        case kDashDotDot:
            return {6, WidthPart::Whole};
        case kDouble:
        case kDoubleThin:
            return {7, WidthPart::Inner};
        case kThinThickSmall:
            return {9, WidthPart::Outer};
        case kThickThinSmall:
            return {10, WidthPart::Inner};
        case kThinThickMedium:
            return {12, WidthPart::Outer};
        case kThickThinMedium:
            return {13, WidthPart::Inner};
        case kThinThickLarge:
            return {15, WidthPart::Distance};
        case kThickThinLarge:
            return {16, WidthPart::Distance};
        case kEmbossed:
            return {21, WidthPart::Distance};
        case kEngraved:
            return {22, WidthPart::Distance};
        case kOutset:
            return {23, WidthPart::Outer};
        case kInset:
            return {24, WidthPart::Outer};
        default:
            return {1, WidthPart::Whole};
    }
}

struct Paper {
    std::int32_t code;
    double shortMm;
    double longMm;
};

// Word's paper sizes (the Windows paper dimensions). Where two codes share a
// size the first listed wins: Letter before Note and LetterSmall, A4 before
// A4Small, 11x17 before Tabloid, Folio before FanfoldLegalGerman.
constexpr std::array<Paper, 38> kPapers = {{
    {2, 215.9, 279.4},   {7, 210, 297},      {9, 148, 210},      {6, 297, 420},
    {11, 182, 257},      {10, 257, 364},     {4, 215.9, 355.6},  {5, 184.2, 266.7},
    {0, 254, 355.6},     {1, 279.4, 431.8},  {12, 431.8, 558.8}, {13, 558.8, 863.6},
    {14, 863.6, 1117.6}, {16, 215.9, 304.8}, {17, 279.4, 377.8}, {18, 215.9, 330.2},
    {21, 215, 275},      {22, 139.7, 215.9}, {24, 98.4, 225.4},  {25, 104.8, 241.3},
    {26, 114.3, 263.5},  {27, 120.7, 279.4}, {28, 127, 292.1},   {29, 250, 353},
    {30, 176, 250},      {31, 125, 176},     {32, 324, 458},     {33, 229, 324},
    {34, 162, 229},      {35, 114, 162},     {36, 114, 229},     {37, 110, 220},
    {38, 110, 230},      {39, 98.4, 190.5},  {40, 92.1, 165.1},  {3, 215.9, 279.4},
    {8, 210, 297},       {23, 279.4, 431.8},
}};

// Word's shading textures that are a share of the foreground colour, in
// tenths of a percent (wdTexture2Pt5Percent 25 ... wdTexture97Pt5Percent 975).
bool BlendMatches(std::int32_t fore, std::int32_t back, int perMille, std::int32_t color) {
    for (int shift : {16, 8, 0}) {
        const int f = (fore >> shift) & 0xFF;
        const int b = (back >> shift) & 0xFF;
        const int c = (color >> shift) & 0xFF;
        const double mixed = (f * perMille + b * (1000 - perMille)) / 1000.0;
        // The import truncates; allow rounding too.
        if (std::abs(c - mixed) > 1.0) return false;
    }
    return true;
}

}  // namespace

std::int32_t UnderlineCode(std::int32_t u, bool wordMode) {
    switch (u) {
        case 0:
            return 0;
        case 1:
            return wordMode ? 2 : 1;
        case 2:
            return 3;
        case 3:
            return 4;
        case 5:
            return 7;
        case 6:
            return 39;
        case 7:
            return 9;
        case 8:
            return 10;
        case 9:
        case 10:
            return 11;
        case 11:
            return 43;
        case 12:
            return 6;
        case 13:
            return 20;
        case 14:
            return 23;
        case 15:
            return 55;
        case 16:
            return 25;
        case 17:
            return 26;
        case 18:
            return 27;
        default:
            return kUndefined;
    }
}

std::int32_t AlignmentCode(std::int32_t adjust, std::int32_t lastLine) {
    switch (adjust) {
        case 0:
            return 0;  // LEFT
        case 1:
            return 2;  // RIGHT
        case 2:
            return lastLine == 2 ? 4 : 3;  // BLOCK: distributed when the last line is too
        case 3:
            return 1;  // CENTER
        case 4:
            return 4;  // STRETCH
        default:
            return kUndefined;
    }
}

std::optional<float> LineSpacingPoints(std::int32_t mode, std::int32_t height) {
    switch (mode) {
        case 0:  // PROP: Word's 12 points a line, kept in twentieths of a point
            return static_cast<float>(std::lround(height * 240.0 / 100.0) / 20.0);
        case 1:  // MINIMUM
        case 3:  // FIX
            return TwipPoints(height);
        default:
            return std::nullopt;
    }
}

std::int32_t LineStyleCode(const BorderLine& line) {
    if (!line.present()) return 0;
    return MapStyle(line.style).wordStyle;
}

std::int32_t LineWidthCode(const BorderLine& line) {
    if (!line.present()) return 0;
    std::int32_t w = line.width;
    switch (MapStyle(line.style).part) {
        case WidthPart::Whole:
            w = line.width;
            break;
        case WidthPart::Inner:
            w = line.inner;
            break;
        case WidthPart::Outer:
            w = line.outer;
            break;
        case WidthPart::Distance:
            w = line.distance;
            break;
    }
    const double eighths = HmmPoints(w) * 8.0;
    static constexpr std::array<std::int32_t, 9> kWidths = {2, 4, 6, 8, 12, 18, 24, 36, 48};
    std::int32_t best = kWidths[0];
    for (std::int32_t c : kWidths) {
        if (std::fabs(c - eighths) < std::fabs(best - eighths)) best = c;
    }
    return best;
}

std::int32_t BorderColorIndex(const BorderLine& line) {
    if (!line.present()) return 0;
    if ((line.color & 0xFFFFFF) == 0) return 0;
    return ColorIndexOf(line.color);
}

std::int32_t PaperSizeCode(std::int32_t width, std::int32_t height) {
    const double a = std::min(width, height) / 100.0;
    const double b = std::max(width, height) / 100.0;
    for (const Paper& p : kPapers) {
        if (std::fabs(a - p.shortMm) <= 1.0 && std::fabs(b - p.longMm) <= 1.0) return p.code;
    }
    return 41;
}

std::optional<Shading> DecodeShading(std::int32_t color, bool transparent) {
    if (transparent || color == -1) return Shading{};
    color &= 0xFFFFFF;
    const std::int32_t index = ColorIndexOf(color);
    if (index != kUndefined) return Shading{0, index, 0};
    // Automatic foreground is black and automatic background white. A white
    // foreground over a colour mixes as that colour over white with the
    // share turned round, and likewise for a black background, so those two
    // are left out; of what is left, the one pattern with an automatic
    // colour wins, else the only one.
    std::vector<Shading> found;
    for (std::int32_t fore = 0; fore <= 16; ++fore) {
        if (fore == 1 || fore == 8) continue;
        const std::int32_t foreColor = fore == 0 ? 0x000000 : PaletteColor(fore);
        for (std::int32_t back = 0; back <= 16; ++back) {
            if (back == 1 || back == 8) continue;
            const std::int32_t backColor = back == 0 ? 0xFFFFFF : PaletteColor(back);
            for (int texture = 25; texture <= 975; texture += 25) {
                if (BlendMatches(foreColor, backColor, texture, color))
                    found.push_back(Shading{fore, back, texture});
            }
        }
    }
    std::vector<Shading> automatic;
    for (const Shading& s : found) {
        if (s.foreground == 0 || s.background == 0) automatic.push_back(s);
    }
    if (automatic.size() == 1) return automatic.front();
    if (automatic.empty() && found.size() == 1) return found.front();
    return std::nullopt;
}

std::int32_t DashStyleCode(std::int32_t lineStyle, const LineDash& d, std::int32_t lineCap) {
    if (lineStyle != 2) return 1;  // NONE and SOLID: solid
    // The preset dashes of the .doc import (dot and dash lengths in percent
    // of the line width), by Escher dash, and their Word dash styles.
    struct Preset {
        std::int32_t dotLen, dashes, dashLen, distance, word;
    };
    static constexpr std::array<Preset, 9> kPresets = {{
        {300, 0, 0, 100, 4},    // DashSys
        {100, 0, 0, 100, 0},    // DotSys: square or round dot by the line cap
        {300, 1, 100, 100, 5},  // DashDotSys
        {300, 2, 100, 100, 6},  // DashDotDotSys
        {100, 0, 0, 300, 3},    // DotGEL
        {400, 0, 0, 300, 4},    // DashGEL
        {800, 0, 0, 300, 7},    // LongDashGEL
        {400, 1, 100, 300, 5},  // DashDotGEL
        {800, 1, 100, 300, 8},  // LongDashDotGEL
    }};
    for (const Preset& p : kPresets) {
        if (d.dots == 1 && d.dotLen == p.dotLen && d.dashes == p.dashes &&
            d.distance == p.distance && (p.dashes == 0 || d.dashLen == p.dashLen)) {
            if (p.word == 0) return lineCap == 1 ? 3 : 2;
            return p.word;
        }
    }
    if (d.dots == 1 && d.dotLen == 800 && d.dashes == 2 && d.dashLen == 100 && d.distance == 300)
        return 6;
    // Another dash: the nearest kind.
    if (d.dashes >= 2) return 6;
    if (d.dashes == 1) return d.dotLen >= 800 ? 8 : 5;
    if (d.dotLen <= 100) return lineCap == 1 ? 3 : 2;
    return d.dotLen >= 800 ? 7 : 4;
}

std::int32_t FrameDashStyleCode(std::int32_t s) {
    switch (s) {
        case kDotted:
            return 2;
        case kDashed:
        case kFineDashed:
            return 4;
        case kDashDot:
            return 5;
        case kDashDotDot:
            return 6;
        default:
            return 1;
    }
}

std::int32_t WrapTypeCode(std::int32_t mode, bool opaque, bool contour) {
    switch (mode) {
        case 0:
            return 4;  // NONE: top and bottom
        case 1:
            return opaque ? 3 : 5;  // THROUGH: in front of or behind the text
        default:
            return contour ? 1 : 0;  // PARALLEL, DYNAMIC, LEFT, RIGHT
    }
}

std::int32_t WrapSideCode(std::int32_t mode) {
    switch (mode) {
        case 3:
            return 3;  // DYNAMIC: largest side
        case 4:
            return 1;  // LEFT
        case 5:
            return 2;  // RIGHT
        default:
            return 0;
    }
}

std::optional<std::int32_t> RelativeHorizontalCode(std::int32_t rel) {
    switch (rel) {
        case 8:
            return 0;  // PAGE_PRINT_AREA: margin
        case 7:
            return 1;  // PAGE_FRAME: page
        case 0:        // FRAME: column
        case 1:
            return 2;  // PRINT_AREA
        case 2:
            return 3;  // CHAR
        case 3:
            return 4;  // PAGE_LEFT: left margin area
        case 4:
            return 5;  // PAGE_RIGHT: right margin area
        default:
            return std::nullopt;
    }
}

std::optional<std::int32_t> RelativeVerticalCode(std::int32_t rel) {
    switch (rel) {
        case 8:
            return 0;  // margin
        case 7:
            return 1;  // page
        case 0:
        case 1:
            return 2;  // paragraph
        case 2:
        case 9:
            return 3;  // line
        case 10:
            return 4;  // PAGE_PRINT_AREA_TOP: top margin area
        case 11:
            return 5;  // PAGE_PRINT_AREA_BOTTOM: bottom margin area
        default:
            return std::nullopt;
    }
}

std::optional<std::int32_t> HorizontalPositionCode(std::int32_t h) {
    switch (h) {
        case 1:
            return -999996;  // RIGHT
        case 2:
            return -999995;  // CENTER
        case 3:
            return -999998;  // LEFT
        case 4:
            return -999994;  // INSIDE
        case 5:
            return -999993;  // OUTSIDE
        default:
            return std::nullopt;
    }
}

std::optional<std::int32_t> VerticalPositionCode(std::int32_t v) {
    switch (v) {
        case 1:
        case 4:
        case 7:
            return -999999;  // top
        case 2:
        case 5:
        case 8:
            return -999995;  // center
        case 3:
        case 6:
        case 9:
            return -999997;  // bottom
        default:
            return std::nullopt;
    }
}

std::int32_t PageNumberAlignmentCode(std::int32_t h) {
    switch (h) {
        case 1:
            return 2;  // RIGHT
        case 2:
            return 1;  // CENTER
        case 4:
            return 3;  // INSIDE
        case 5:
            return 4;  // OUTSIDE
        default:
            return 0;  // LEFT, and a position of its own
    }
}

std::optional<std::int32_t> PresetShapeCode(std::string_view type) {
    static constexpr std::pair<std::string_view, std::int32_t> kShapes[] = {
        {"fontwork-plain-text", 1},
        {"fontwork-stop", 2},
        {"fontwork-triangle-up", 3},
        {"fontwork-triangle-down", 4},
        {"fontwork-chevron-up", 5},
        {"fontwork-chevron-down", 6},
        {"mso-spt142", 7},
        {"mso-spt143", 8},
        {"fontwork-arch-up-curve", 9},
        {"fontwork-arch-down-curve", 10},
        {"fontwork-circle-curve", 11},
        {"fontwork-open-circle-curve", 12},
        {"fontwork-arch-up-pour", 13},
        {"fontwork-arch-down-pour", 14},
        {"fontwork-circle-pour", 15},
        {"fontwork-open-circle-pour", 16},
        {"fontwork-curve-up", 17},
        {"fontwork-curve-down", 18},
        {"mso-spt174", 19},
        {"mso-spt175", 20},
        {"fontwork-wave", 21},
        {"mso-spt157", 22},
        {"mso-spt158", 23},
        {"mso-spt159", 24},
        {"fontwork-inflate", 25},
        {"mso-spt161", 26},
        {"mso-spt162", 27},
        {"mso-spt163", 28},
        {"mso-spt164", 29},
        {"mso-spt165", 30},
        {"mso-spt166", 31},
        {"mso-spt167", 32},
        {"fontwork-fade-right", 33},
        {"fontwork-fade-left", 34},
        {"fontwork-fade-up", 35},
        {"fontwork-fade-down", 36},
        {"fontwork-slant-up", 37},
        {"fontwork-slant-down", 38},
        {"fontwork-fade-up-and-right", 39},
        {"fontwork-fade-up-and-left", 40},
    };
    for (const auto& [name, code] : kShapes) {
        if (name == type) return code;
    }
    return std::nullopt;
}

std::optional<std::int32_t> GradientStyleCode(std::int32_t style, std::int32_t angle) {
    if (style == 5) return 7;                           // RECT: from the centre
    if (style != 0 && style != 1) return std::nullopt;  // LINEAR and AXIAL only
    switch (((angle % 3600) + 3600) % 3600) {
        case 0:
        case 1800:
            return 1;  // horizontal
        case 900:
        case 2700:
            return 2;  // vertical
        case 1350:
        case 3150:
            return 3;  // diagonal up
        case 450:
        case 2250:
            return 4;  // diagonal down
        default:
            return std::nullopt;
    }
}

}  // namespace office::writer
