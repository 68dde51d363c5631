#include "platform/office/writer/script_kind.h"

namespace office::writer {

namespace {

bool IsNeutral(sal_uInt32 c) {
    return c <= 0x20 || c == 0xA0 || (c >= 0x2000 && c <= 0x206F) || c == 0x3000;
}

}  // namespace

bool IsEastAsian(sal_uInt32 c) {
    return (c >= 0x1100 && c <= 0x11FF) ||  // Hangul Jamo
           (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, CJK punctuation, kana, ideographs
           (c >= 0xA960 && c <= 0xA97F) ||  // Hangul Jamo extended
           (c >= 0xAC00 && c <= 0xD7FF) ||  // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||  // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width and half-width forms
           (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

Script ScriptOf(const rtl::OUString& text) {
    bool latin = false;
    bool eastAsian = false;
    for (sal_Int32 i = 0; i < text.getLength();) {
        const sal_uInt32 c = text.iterateCodePoints(&i);
        if (IsNeutral(c)) continue;
        if (IsEastAsian(c)) {
            eastAsian = true;
        } else {
            latin = true;
        }
    }
    if (latin && eastAsian) return Script::Mixed;
    if (eastAsian) return Script::EastAsian;
    if (latin) return Script::Latin;
    return Script::None;
}

}  // namespace office::writer
