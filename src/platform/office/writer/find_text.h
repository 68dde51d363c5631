#pragma once
// Word's Find text as a LibreOffice search string. Word reads "^" codes in
// the text even without wildcards: "^^" is a caret, "^t" a tab, "^s" a
// non-breaking space, "^~" a non-breaking hyphen, "^-" an optional hyphen,
// "^nnn" the character of that decimal code; "^?" any character, "^#" any
// digit, "^$" any letter and "^l" a manual line break need a pattern search.
// Paragraph marks ("^p", "^13") and section, column and field codes have no
// counterpart inside one paragraph, where LibreOffice searches.

#include <rtl/ustring.hxx>

namespace office::writer {

struct SearchString {
    rtl::OUString text;
    bool regex = false;  // text is an ICU regular expression
};

// AutomationError for a code that cannot be searched for.
SearchString DecodeFindText(const rtl::OUString& wordText);

}  // namespace office::writer
