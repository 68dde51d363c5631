/*
 * Converts lengths by the inch, which is 2540 hundredths of a millimetre, 1440 twips or 72 points,
 * and maps colours between Writer's and Word's forms.
 */
#include "platform/office/writer/word_units.h"

#include <array>
#include <cmath>

namespace office::writer {

namespace {

// Word's colour palette by WdColorIndex (1..16), as Writer colours.
constexpr std::array<std::int32_t, 16> kPalette = {
    0x000000, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFF00FF, 0xFF0000, 0xFFFF00, 0xFFFFFF,
    0x000080, 0x008080, 0x008000, 0x800080, 0x800000, 0x808000, 0x808080, 0xC0C0C0,
};

}  // namespace

std::int32_t Twips(double hmm) {
    // Rounds to the nearest twip: 1000 is 566.93 and gives 567. Truncating would lose a twip on
    // many values that came from whole twips.
    return static_cast<std::int32_t>(std::lround(hmm * 1440.0 / 2540.0));
}

float TwipPoints(double hmm) { return static_cast<float>(Twips(hmm) / 20.0); }

double HmmPoints(double hmm) { return hmm * 72.0 / 2540.0; }

float EmuPoints(std::int32_t hmm) {
    if (hmm % 10 == 0) return static_cast<float>(HmmPoints(hmm));
    return static_cast<float>(std::lround(HmmPoints(hmm) * 10.0) / 10.0);
}

std::int32_t WordRgb(std::int32_t c) {
    // Automatic must be caught before the bytes are swapped, or -1 would come out as white. An
    // orange 0xFF8000 becomes 0x0080FF.
    if (c == -1) return -1;
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

std::int32_t ColorIndexOf(std::int32_t c) {
    if (c == -1) return 0;
    for (size_t i = 0; i < kPalette.size(); ++i) {
        // The mask ignores the top byte, so here too -1 has to be handled first. 0xFF0000 is found
        // at position 5 and gives index 6.
        if (kPalette[i] == (c & 0xFFFFFF)) return static_cast<std::int32_t>(i + 1);
    }
    return kUndefined;
}

std::int32_t PaletteColor(std::int32_t index) {
    if (index < 1 || index > 16) return -1;
    return kPalette[static_cast<size_t>(index - 1)];
}

}  // namespace office::writer
