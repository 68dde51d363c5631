/*
 * Turns each plain byte into two hex digits that depend on the seed, the key and the bytes before
 * it, and back again. Encryption adds the previous cipher byte modulo 255, then XORs a key byte;
 * decryption XORs first, then subtracts. Both start a fresh KeyCursor and spend no key byte on the
 * seed pair, so they stay in step.
 */
#include "core/field_cipher.h"

#include <mutex>
#include <random>

#include "platform/errors.h"

namespace {

// Walks the key bytes 1, 2, ..., L, 1, 2, ... one step before each plain byte.
class KeyCursor {
public:
    explicit KeyCursor(std::string_view key) : key_(key) {
        if (key_.empty()) throw ExamError("the field cipher key is empty");
    }
    unsigned next() {
        // pos_ counts from 1, and 0 means not started: a 3-byte key is read at 1, 2, 3, 1.
        pos_ = pos_ < key_.size() ? pos_ + 1 : 1;
        return static_cast<unsigned char>(key_[pos_ - 1]);
    }

private:
    std::string_view key_;
    size_t pos_ = 0;
};

const char kHexDigits[] = "0123456789ABCDEF";

void AppendHex(std::string& out, unsigned v) {
    out += kHexDigits[(v >> 4) & 0xF];
    out += kHexDigits[v & 0xF];
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The caller must ensure that at + 1 is inside the text.
unsigned ReadPair(std::string_view cipher, size_t at) {
    int hi = HexValue(cipher[at]);
    int lo = HexValue(cipher[at + 1]);
    if (hi < 0 || lo < 0) {
        throw ConversionError("enciphered field: characters " + std::to_string(at + 1) + " and " +
                              std::to_string(at + 2) + " (\"" + std::string(cipher.substr(at, 2)) +
                              "\") are not two hexadecimal digits");
    }
    return static_cast<unsigned>(hi * 16 + lo);
}

// One generator for the whole program, seeded once: seeding before every draw
// (from a clock) would give equal seeds to values written in the same tick.
unsigned char RandomSeed() {
    static std::mutex mutex;
    static std::mt19937 generator{std::random_device{}()};
    std::lock_guard<std::mutex> lock(mutex);
    return static_cast<unsigned char>(std::uniform_int_distribution<unsigned>(0, 255)(generator));
}

}  // namespace

std::string EncryptTextWithSeed(std::string_view plain, std::string_view key, unsigned char seed) {
    KeyCursor k(key);
    std::string out;
    out.reserve(2 + 2 * plain.size());
    AppendHex(out, seed);
    unsigned prev = seed;
    for (char ch : plain) {
        unsigned b = static_cast<unsigned char>(ch);
        // With seed 16, key byte 107 and plain 'A' (65), t is 81 and c is 58, so the output is
        // "103A".
        unsigned t = (prev + b) % 255;
        unsigned c = t ^ k.next();
        AppendHex(out, c);
        prev = c;
    }
    return out;
}

std::string EncryptText(std::string_view plain, std::string_view key) {
    return EncryptTextWithSeed(plain, key, RandomSeed());
}

std::string DecryptText(std::string_view cipher, std::string_view key) {
    // Comes before the length check, so an empty key raises ExamError even when the cipher text is
    // too short.
    KeyCursor k(key);
    if (cipher.size() < 2) {
        throw ConversionError("enciphered field has " + std::to_string(cipher.size()) +
                              " characters; at least 2 are needed");
    }
    unsigned prev = ReadPair(cipher, 0);
    // Seven characters make 3 pairs and so 2 plain bytes; a lone seed pair gives an empty text.
    const size_t pairs = cipher.size() / 2;  // a trailing odd character is ignored
    std::string plain;
    plain.reserve(pairs - 1);
    for (size_t j = 1; j < pairs; ++j) {
        unsigned v = ReadPair(cipher, 2 * j);
        unsigned d = v ^ k.next();
        // Undoes the wrap at 255: previous byte 200 and plain 100 were stored as 300 % 255 = 45,
        // and 45 + 255 - 200 is 100 again.
        if (d < prev) d += 255;
        plain += static_cast<char>(d - prev);
        prev = v;
    }
    return plain;
}
