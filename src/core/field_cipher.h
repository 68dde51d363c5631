#pragma once
// The reversible field cipher of stored statuses, score records, totals and
// protected configuration texts. Texts are GBK byte strings.

#include <string>
#include <string_view>

// Never fails for a non-empty key. The seed is random, so two calls on the same
// text almost always differ; compare stored values after decryption.
std::string EncryptText(std::string_view plain, std::string_view key);

// Raises ConversionError for a cipher text of fewer than two characters or a
// pair that is not two hexadecimal digits (either case).
std::string DecryptText(std::string_view cipher, std::string_view key);
