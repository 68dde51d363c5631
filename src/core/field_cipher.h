#pragma once
// The reversible field cipher of stored statuses, score records, totals and
// protected configuration texts. Texts are GBK byte strings.
//
// Cipher text: hexadecimal digit pairs; the first pair is a random seed, each
// further pair one plain byte, chained through the previous cipher byte and
// mixed with the key bytes in turn (wrapping from the last key byte to the first).

#include <string>
#include <string_view>

// Never fails for a non-empty key (an empty key raises ExamError). The seed is
// random, so two calls on the same text almost always differ; compare stored
// values after decryption. Writes uppercase digits.
std::string EncryptText(std::string_view plain, std::string_view key);

// EncryptText with a given seed instead of a random one, for reproducible output.
std::string EncryptTextWithSeed(std::string_view plain, std::string_view key, unsigned char seed);

// Raises ConversionError for a cipher text of fewer than two characters or a
// pair that is not two hexadecimal digits (either case). A trailing odd
// character is ignored. Plain bytes 0..254 come back as they were; 255 comes
// back as 0 (GBK texts and decimal digits never hold it). An empty key raises
// ExamError.
std::string DecryptText(std::string_view cipher, std::string_view key);
