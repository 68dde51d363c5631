#pragma once
// Small text rules shared by the login window and the exam-mode dialog.
// Texts are GBK bytes.

#include <cstdint>
#include <string>
#include <string_view>

namespace login_texts {

// Without leading and trailing blanks (every byte up to and including the
// space: tabs, line ends and other control bytes too). Full-width spaces stay.
std::string TrimBlanks(std::string_view text);

// The field cipher text `cipher` decrypted with the exam's key and read as a
// 32-bit decimal integer (blanks around it allowed). `what` names the value
// for the error (UTF-8), e.g. "the entry status of examinee 20250100001".
// Raises ConversionError naming it when the text is no cipher text or the
// plain text is no such integer.
std::int32_t DecryptInt(const std::string& cipher, const std::string& what);

}  // namespace login_texts
