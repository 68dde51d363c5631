#pragma once
// Excel's codes and units for what Calc stores in its own: colours, font
// underline, border lines, alignments, text orientation, legend position, row
// heights. Where LibreOffice's .xls export changes a value on its way into the
// file (border lines, rotation angles), the functions give what the export
// writes, so that a workbook reads the same before and after it is saved.

#include <cstdint>

namespace office::calc {

// Office's colour number R + 256*G + 65536*B of Calc's 0x00RRGGBB.
std::int32_t ExcelRgb(std::int32_t rrggbb);

// XlUnderlineStyle of a com.sun.star.awt.FontUnderline value: none -4142,
// double (and double wave) -4119, every other line 2 (single).
std::int32_t ExcelUnderline(std::int32_t fontUnderline);

// Font.Bold of a com.sun.star.awt.FontWeight value: bold from 150 up.
bool ExcelBold(float weight);

// The line styles of a BIFF8 cell border, as LibreOffice's .xls export writes
// them and Excel reads them.
enum class XlsLine : std::int32_t {
    None = 0,
    Thin = 1,
    Medium = 2,
    Dashed = 3,
    Dotted = 4,
    Thick = 5,
    Double = 6,
    Hair = 7,
    MediumDashed = 8,
    ThinDashDot = 9,
    MediumDashDot = 10,
    ThinDashDotDot = 11,
    MediumDashDotDot = 12,
    MediumSlantDashDot = 13,
};

// The .xls line of a com.sun.star.table.BorderLine2 (style, outer and inner
// widths in 1/100 mm), by the table and width thresholds of LibreOffice's
// export: below 15 twips hair, below 35 thin, below 50 medium, else thick; a
// thin double line is always the double line, any other double style counts
// as a solid line of its outer width.
XlsLine XlsLineOf(std::int32_t lineStyle, std::int32_t outerWidth, std::int32_t innerWidth);

struct ExcelLine {
    std::int32_t lineStyle;  // XlLineStyle
    std::int32_t weight;     // XlBorderWeight
};
// Excel's LineStyle and Weight of a .xls line. No line: xlLineStyleNone with
// weight xlThin.
ExcelLine ExcelLineOf(XlsLine line);

// XlHAlign of com.sun.star.table.CellHoriJustify and CellJustifyMethod.
std::int32_t ExcelHorizontalAlignment(std::int32_t horiJustify, std::int32_t justifyMethod);
// XlVAlign of com.sun.star.table.CellVertJustify2 and CellJustifyMethod.
std::int32_t ExcelVerticalAlignment(std::int32_t vertJustify, std::int32_t justifyMethod);

// Range.Orientation of Calc's CellOrientation and RotateAngle (1/100 degree):
// stacked text xlVertical; otherwise the angle that the .xls export keeps
// (whole degrees folded into -90..90) as xlHorizontal, xlUpward, xlDownward
// or the number of degrees.
std::int32_t ExcelOrientation(std::int32_t cellOrientation, std::int32_t rotateAngle);

// XlLegendPosition of a com.sun.star.chart2.LegendPosition: line start left,
// line end right, page start top, page end bottom, a custom place the corner.
std::int32_t ExcelLegendPosition(std::int32_t legendPosition);

// Calc keeps row heights and column widths in twips and gives them in 1/100
// mm; this recovers the twips exactly.
std::int32_t TwipsOf(std::int32_t hundredthMm);
// Points of a twips length (1/20 point).
double PointsOfTwips(std::int32_t twips);
// A font height in points as a .xls font record keeps it: whole twips.
double XlsFontPoints(double points);

}  // namespace office::calc
