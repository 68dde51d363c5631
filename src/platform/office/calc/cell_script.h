#pragma once
// Which of a cell's three fonts (Western, Asian, complex) its text shows in.
// Calc keeps all three; a .xls cell has one, and LibreOffice's export takes
// the font of the script of the first character that belongs to a script
// (blanks and general punctuation belong to none; ASCII digits and signs
// count as Latin, CJK punctuation and full-width forms as Asian), the Western
// font when there is none. The font readers read the same one.

#include <string_view>

namespace office::calc {

enum class Script { Weak, Latin, Asian, Complex };

// The script of one character.
Script ScriptOf(char32_t c);

// The script of the first character of a UTF-16 text that has one; Latin for
// a text without any (empty, digits only).
Script LeadingScript(std::u16string_view text);

}  // namespace office::calc
