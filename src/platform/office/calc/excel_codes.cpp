/*
 * Translates Calc's numeric codes and units into Excel's with functions that keep no state and
 * depend only on their arguments. Borders take two steps: XlsLineOf reduces a Calc line to one of
 * the .xls lines, and ExcelLineOf splits that into style and weight. Lengths go through TwipsOf,
 * which the border width classes also use. Most mappings have a fallback for unlisted codes, so
 * odd input gives a default and no error.
 */
#include "platform/office/calc/excel_codes.h"

#include <cmath>

namespace office::calc {

namespace {

// com.sun.star.table.BorderLineStyle
constexpr std::int32_t kSolid = 0, kDotted = 1, kDashed = 2, kFineDashed = 14, kDoubleThin = 15,
                       kDashDot = 16, kDashDotDot = 17, kNoLine = 0x7FFF;

// The columns of LibreOffice's export table: hair, thin, medium, thick.
int WidthClass(std::int32_t outerWidth) {
    // The thresholds apply to rounded twips: 25 (1/100 mm) is 14.17, so 14 and hair, while 26 is
    // 14.74, so 15 and thin.
    const std::int32_t twips = TwipsOf(outerWidth);
    if (twips >= 50) return 3;
    if (twips >= 35) return 2;
    if (twips >= 15) return 1;
    return 0;
}

}  // namespace

// Swaps the red and blue bytes and keeps green: 0x00FF8000 becomes 0x000080FF, or 33023. The top
// byte is dropped, and the unsigned type keeps the shifts free of sign effects.
std::int32_t ExcelRgb(std::int32_t rrggbb) {
    const std::uint32_t v = static_cast<std::uint32_t>(rrggbb);
    return static_cast<std::int32_t>(((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF));
}

std::int32_t ExcelUnderline(std::int32_t fontUnderline) {
    switch (fontUnderline) {
        case 0:  // NONE
        case 4:  // DONTKNOW
            return -4142;
        case 2:   // DOUBLE
        case 11:  // DOUBLEWAVE
            return -4119;
        default:
            return 2;
    }
}

bool ExcelBold(float weight) { return weight >= 150.0f; }

XlsLine XlsLineOf(std::int32_t lineStyle, std::int32_t outerWidth, std::int32_t innerWidth) {
    // Both widths must be zero or less for a line to vanish. A solid line with only an inner width
    // still counts and, with outer width 0, becomes Hair.
    if (lineStyle == kNoLine || (outerWidth <= 0 && innerWidth <= 0)) return XlsLine::None;
    // Indexes the four-entry tables below, so the classes 0 to 3 and the table sizes must change
    // together.
    const int w = WidthClass(outerWidth);
    using L = XlsLine;
    switch (lineStyle) {
        case kDoubleThin:
            return L::Double;
        case kDotted: {
            static const L t[] = {L::Dotted, L::Dotted, L::MediumSlantDashDot,
                                  L::MediumSlantDashDot};
            return t[w];
        }
        case kDashed: {
            static const L t[] = {L::Dotted, L::Dashed, L::MediumDashed, L::MediumDashed};
            return t[w];
        }
        case kFineDashed: {
            static const L t[] = {L::Dashed, L::Dashed, L::MediumSlantDashDot,
                                  L::MediumSlantDashDot};
            return t[w];
        }
        case kDashDot: {
            static const L t[] = {L::Dashed, L::ThinDashDot, L::MediumDashDot, L::MediumDashDot};
            return t[w];
        }
        case kDashDotDot: {
            static const L t[] = {L::Dashed, L::ThinDashDotDot, L::MediumDashDotDot,
                                  L::MediumDashDotDot};
            return t[w];
        }
        case kSolid:
        default: {
            static const L t[] = {L::Hair, L::Thin, L::Medium, L::Thick};
            return t[w];
        }
    }
}

// A solid line of width 26 arrives as Thin and leaves as style 1, weight 2. Styles that differ
// only in thickness share a lineStyle: Dashed and MediumDashed are both -4115, with weights 2 and
// -4138.
ExcelLine ExcelLineOf(XlsLine line) {
    constexpr std::int32_t continuous = 1, dash = -4115, dashDot = 4, dashDotDot = 5, dot = -4118,
                           xlDouble = -4119, slantDashDot = 13, none = -4142;
    constexpr std::int32_t hairline = 1, thin = 2, medium = -4138, thick = 4;
    switch (line) {
        case XlsLine::None:
            return {none, thin};
        case XlsLine::Thin:
            return {continuous, thin};
        case XlsLine::Medium:
            return {continuous, medium};
        case XlsLine::Dashed:
            return {dash, thin};
        case XlsLine::Dotted:
            return {dot, thin};
        case XlsLine::Thick:
            return {continuous, thick};
        case XlsLine::Double:
            return {xlDouble, thick};
        case XlsLine::Hair:
            return {continuous, hairline};
        case XlsLine::MediumDashed:
            return {dash, medium};
        case XlsLine::ThinDashDot:
            return {dashDot, thin};
        case XlsLine::MediumDashDot:
            return {dashDot, medium};
        case XlsLine::ThinDashDotDot:
            return {dashDotDot, thin};
        case XlsLine::MediumDashDotDot:
            return {dashDotDot, medium};
        case XlsLine::MediumSlantDashDot:
            return {slantDashDot, medium};
    }
    // Reached only by a number outside the enumeration, which reads as no line.
    return {none, thin};
}

// justifyMethod matters for BLOCK alone, where 1 (distribute) turns justified, -4130, into
// distributed, -4117.
std::int32_t ExcelHorizontalAlignment(std::int32_t horiJustify, std::int32_t justifyMethod) {
    switch (horiJustify) {
        case 1:  // LEFT
            return -4131;
        case 2:  // CENTER
            return -4108;
        case 3:  // RIGHT
            return -4152;
        case 4:  // BLOCK
            return justifyMethod == 1 ? -4117 : -4130;
        case 5:  // REPEAT
            return 5;
        default:  // STANDARD
            return 1;
    }
}

std::int32_t ExcelVerticalAlignment(std::int32_t vertJustify, std::int32_t justifyMethod) {
    switch (vertJustify) {
        case 1:  // TOP
            return -4160;
        case 2:  // CENTER
            return -4108;
        case 4:  // BLOCK
            return justifyMethod == 1 ? -4117 : -4130;
        default:  // STANDARD, BOTTOM
            return -4107;
    }
}

std::int32_t ExcelOrientation(std::int32_t cellOrientation, std::int32_t rotateAngle) {
    // Stacked text is settled first, so its rotation angle is ignored.
    if (cellOrientation == 3) return -4166;  // STACKED
    // The export keeps whole degrees, folded the way a .xls rotation holds
    // them: 0..90 counter-clockwise, 91..180 clockwise by (value - 90).
    std::int32_t deg = (rotateAngle % 36000 + 36000) % 36000 / 100;
    std::int32_t xls;
    // Angles that would turn text upside down are folded by 180 degrees. 120 gives 150, which ends
    // as -60; 225 gives 45; 315 gives 135, which ends as -45.
    if (deg <= 90) {
        xls = deg;
    } else if (deg < 180) {
        xls = 270 - deg;
    } else if (deg < 270) {
        xls = deg - 180;
    } else {
        xls = 450 - deg;
    }
    // The three named directions must be tested before the plain degrees, or upright text would
    // return 90 instead of -4171 and 180 would return -90.
    if (xls == 0) return -4128;
    if (xls == 90) return -4171;
    if (xls == 180) return -4170;
    return xls <= 90 ? xls : 90 - xls;
}

std::int32_t ExcelLegendPosition(std::int32_t legendPosition) {
    switch (legendPosition) {
        case 0:  // LINE_START
            return -4131;
        case 1:  // LINE_END
            return -4152;
        case 2:  // PAGE_START
            return -4160;
        case 3:  // PAGE_END
            return -4107;
        default:  // CUSTOM
            return 2;
    }
}

// 1440 twips and 2540 hundredths of a millimetre both make an inch, hence 72/127. A twip is about
// 1.76 units, so rounding finds the original again: 15 twips are 26.46, stored as 26, which gives
// 14.74 and so 15.
std::int32_t TwipsOf(std::int32_t hundredthMm) {
    return static_cast<std::int32_t>(std::lround(hundredthMm * 72.0 / 127.0));
}

double PointsOfTwips(std::int32_t twips) { return twips / 20.0; }

// Rounds to the nearest twentieth of a point: 10.53 is 210.6 twips, so 211, which gives 10.55.
double XlsFontPoints(double points) { return std::round(points * 20.0) / 20.0; }

}  // namespace office::calc
