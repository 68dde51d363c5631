#pragma once
// Column widths in Excel's unit, characters of the workbook's standard font.
//
// Calc keeps widths in twips. Its .xls export turns them into the file's
// 1/256-character units with the width of a digit of the default font as
// LibreOffice measures it; Excel turns those units into pixels with its own
// maximum digit width of that font (at 96 dpi) and reports whole pixels as
// characters to two decimals. The functions follow both steps, so that a width
// reads as Excel would read it from the file LibreOffice saves.

#include <cstdint>
#include <string>

namespace office::calc {

// LibreOffice's .xls export: the COLINFO width (1/256 character) of a column
// of `twips`, with `digitTwips` the default font's digit width in twips.
std::int32_t XlsColumnUnits(std::int32_t twips, std::int32_t digitTwips);

// LibreOffice's .xls import: the twips of a COLINFO width.
std::int32_t CalcColumnTwips(std::int32_t units, std::int32_t digitTwips);

// The padding (1/256 character) that LibreOffice adds to and takes from the
// whole characters of DEFCOLWIDTH, by the default font's height in twips.
double XlsDefaultWidthPadding(std::int32_t fontTwips);

// The DEFCOLWIDTH (whole characters) LibreOffice's export writes for a
// default column width of `twips`.
std::int32_t XlsDefaultColumnChars(std::int32_t twips, std::int32_t digitTwips,
                                   std::int32_t fontTwips);

// Excel's ColumnWidth of a column of `units` (1/256 character, padding
// included) with the maximum digit width `mdw` in pixels.
double ExcelColumnWidth(std::int32_t units, std::int32_t mdw);

// Excel's StandardWidth of a sheet whose DEFCOLWIDTH is `chars`.
double ExcelStandardWidth(std::int32_t chars, std::int32_t mdw);

// Excel's maximum digit width in pixels (96 dpi) of a font (name UTF-8, size
// in points), from the metrics of the fonts Office documents use; 0 for a font
// the table does not know.
std::int32_t ExcelDigitWidth(const std::string& fontName, double points);

}  // namespace office::calc
