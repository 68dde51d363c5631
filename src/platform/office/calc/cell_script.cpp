#include "platform/office/calc/cell_script.h"

namespace office::calc {

namespace {

bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

}  // namespace

// By the Unicode script of the character (UAX #24), grouped the way
// LibreOffice groups scripts: Greek, Cyrillic, Armenian and Georgian count as
// Latin; characters common to all scripts (digits, punctuation, symbols,
// CJK punctuation, full-width digits) are weak.
Script ScriptOf(char32_t c) {
    if (c < 0x80) return In(c, 'A', 'Z') || In(c, 'a', 'z') ? Script::Latin : Script::Weak;
    struct Span {
        char32_t first, last;
        Script script;
    };
    static const Span spans[] = {
        {0x0080, 0x00BF, Script::Weak},    {0x00D7, 0x00D7, Script::Weak},
        {0x00F7, 0x00F7, Script::Weak},    {0x00C0, 0x02AF, Script::Latin},
        {0x02B0, 0x036F, Script::Weak},    {0x0370, 0x058F, Script::Latin},
        {0x0590, 0x109F, Script::Complex}, {0x10A0, 0x10FF, Script::Latin},
        {0x1100, 0x11FF, Script::Asian},   {0x1200, 0x139F, Script::Complex},
        {0x13A0, 0x16FF, Script::Latin},   {0x1780, 0x18AF, Script::Complex},
        {0x1E00, 0x1FFF, Script::Latin},   {0x2000, 0x2BFF, Script::Weak},
        {0x2E80, 0x2FDF, Script::Asian},   {0x3005, 0x3007, Script::Asian},
        {0x3021, 0x3029, Script::Asian},   {0x3038, 0x303B, Script::Asian},
        {0x2FE0, 0x303F, Script::Weak},    {0x3099, 0x309C, Script::Weak},
        {0x3040, 0x309F, Script::Asian},   {0x30A0, 0x30A0, Script::Weak},
        {0x30FB, 0x30FC, Script::Weak},    {0x30A1, 0x30FF, Script::Asian},
        {0x3190, 0x319F, Script::Weak},    {0x31C0, 0x31EF, Script::Weak},
        {0x3100, 0x31FF, Script::Asian},   {0x3200, 0x33FF, Script::Weak},
        {0x4DC0, 0x4DFF, Script::Weak},    {0x3400, 0x9FFF, Script::Asian},
        {0xA000, 0xA4CF, Script::Asian},   {0xAC00, 0xD7AF, Script::Asian},
        {0xF900, 0xFAFF, Script::Asian},   {0xFB00, 0xFB06, Script::Latin},
        {0xFB1D, 0xFDFF, Script::Complex}, {0xFE70, 0xFEFF, Script::Complex},
        {0xFF21, 0xFF3A, Script::Latin},   {0xFF41, 0xFF5A, Script::Latin},
        {0xFF66, 0xFF9D, Script::Asian},   {0xFFA0, 0xFFDC, Script::Asian},
        {0x20000, 0x3FFFF, Script::Asian},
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
