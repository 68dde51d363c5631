#pragma once
// Lengths and colours as Word gives them, from Writer's values.
//
// Writer keeps lengths in 1/100 mm; Word keeps most of them in twips (text,
// pages, tables, shape positions) and some in EMU (shape text margins, wrap
// distances). A twip value survives the trip through 1/100 mm only when it is
// rounded back to whole twips, so those lengths snap; EMU values have no such
// grid and are converted as they stand.
//
// Word colours are RGB with red in the low byte; Writer's are 0xRRGGBB with
// red in the high byte, and -1 for "automatic".

#include <cstdint>

namespace office::writer {

// wdUndefined: Word's value of a numeric member whose value is mixed.
inline constexpr std::int32_t kUndefined = 9999999;

// 1/100 mm to points, snapped to whole twips: 1482 gives 42.0, 3170 gives 89.85.
float TwipPoints(double hmm);
// 1/100 mm to whole twips.
std::int32_t Twips(double hmm);
// 1/100 mm to points, without snapping.
double HmmPoints(double hmm);
// A shape length Word holds in EMU (inner margins, wrap distances): a value
// that is a whole tenth of a millimetre was entered in centimetres and is
// converted as it stands (250 gives 7.087); anything else was entered in
// points and is taken to the nearest tenth of a point (318 and 319 give 9.0).
float EmuPoints(std::int32_t hmm);

// Writer 0xRRGGBB to Word's RGB; automatic (-1) stays -1.
std::int32_t WordRgb(std::int32_t loColor);
// The WdColorIndex of a Writer colour: 0 for automatic, 1..16 for the
// sixteen colours of Word's palette, wdUndefined for any other colour.
std::int32_t ColorIndexOf(std::int32_t loColor);
// The Writer colour of a WdColorIndex 1..16 (-1 for 0).
std::int32_t PaletteColor(std::int32_t index);

}  // namespace office::writer
