#include "platform/office/calc/cell_script.h"

namespace office::calc {

namespace {

bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

}  // namespace

// LibreOffice's classes by Unicode block: Latin from the basic Latin block
// (digits and ASCII punctuation included; only the blanks are weak) up to the
// spacing modifiers, Greek to Armenian, Georgian, Cherokee to Runic and the
// extended Latin and Greek; Asian from the CJK radicals to the Hangul
// syllables, the compatibility ideographs and forms and the half- and
// full-width forms; complex from Hebrew to Myanmar, Ethiopic, Khmer,
// Mongolian and the Arabic presentation forms. Characters of other blocks go
// by their script: common ones (general punctuation, symbols, number forms)
// are weak.
Script ScriptOf(char32_t c) {
    if (c == 0x01 || c == 0x02 || c == 0x20 || c == 0xA0) return Script::Weak;
    struct Span {
        char32_t first, last;
        Script script;
    };
    static const Span spans[] = {
        {0x0000, 0x02FF, Script::Latin},   {0x0300, 0x036F, Script::Weak},
        {0x0370, 0x058F, Script::Latin},   {0x0590, 0x109F, Script::Complex},
        {0x10A0, 0x10FF, Script::Latin},   {0x1100, 0x11FF, Script::Asian},
        {0x1200, 0x139F, Script::Complex}, {0x13A0, 0x16FF, Script::Latin},
        {0x1780, 0x18AF, Script::Complex}, {0x1E00, 0x1FFF, Script::Latin},
        {0x2C80, 0x2CE3, Script::Latin},   {0x2000, 0x2E7F, Script::Weak},
        {0x2E80, 0xD7AF, Script::Asian},   {0xF900, 0xFAFF, Script::Asian},
        {0xFB00, 0xFB06, Script::Latin},   {0xFB1D, 0xFDFF, Script::Complex},
        {0xFE30, 0xFE4F, Script::Asian},   {0xFE70, 0xFEFF, Script::Complex},
        {0xFF00, 0xFFEF, Script::Asian},   {0x20000, 0x3FFFF, Script::Asian},
    };
    // The first span that holds the character decides: the narrower
    // exceptions come before the blocks they sit in.
    for (const Span& s : spans) {
        if (In(c, s.first, s.last)) return s.script;
    }
    return Script::Weak;
}

Script LeadingScript(std::u16string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (In(c, 0xD800, 0xDBFF) && i + 1 < text.size() && In(text[i + 1], 0xDC00, 0xDFFF)) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        const Script s = ScriptOf(c);
        if (s != Script::Weak) return s;
    }
    return Script::Latin;
}

}  // namespace office::calc
