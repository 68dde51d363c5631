#pragma once
// Which of a text's fonts Word shows for it: the East Asian font for Chinese,
// Japanese and Korean characters (and full-width forms), the Latin font for
// the others. Blanks and general punctuation decide nothing.

#include <rtl/ustring.hxx>

namespace office::writer {

enum class Script { None, Latin, EastAsian, Mixed };

bool IsEastAsian(sal_uInt32 codePoint);
Script ScriptOf(const rtl::OUString& text);

}  // namespace office::writer
