#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "core/field_cipher.h"
#include "platform/errors.h"

using namespace std::string_literals;

namespace {

const std::string kKey = "KovaRed";  // K=4B o=6F v=76 a=61 R=52 e=65 d=64

struct Known {
    const char* name;
    std::string plain;
    std::string key;
    unsigned char seed;
    std::string cipher;
};

// Worked out by hand from the algorithm: t = (prev + b) mod 255, c = t xor key[k].
const Known kKnown[] = {
    // Empty plain text: the seed alone.
    {"empty", "", kKey, 0xFF, "FF"},
    // '1' = 31: t = 31, c = 31 ^ 4B = 7A.
    {"one byte", "1", kKey, 0x00, "007A"},
    // then '2' = 32: t = 7A + 32 = AC, c = AC ^ 6F = C3.
    {"two bytes", "12", kKey, 0x00, "007AC3"},
    // F0 + 20 = 0x110 = 272, mod 255 = 17 = 11; 11 ^ 4B = 5A.
    {"sum wraps modulo 255", "\x20", kKey, 0xF0, "F05A"},
    // FF + 00 = 255, mod 255 = 0; 0 ^ 4B = 4B.
    {"zero byte after seed FF", "\0"s, kKey, 0xFF, "FF4B"},
    // Key "ab" = 61 62, 'A' = 41: 41^61 = 20; 20+41 = 61, 61^62 = 03; 03+41 = 44, 44^61 = 25.
    {"key wraps to its first byte", "AAA", "ab", 0x00, "00200325"},
    // Key "Z" = 5A, 'A' 'B' = 41 42: 01+41 = 42, 42^5A = 18; 18+42 = 5A, 5A^5A = 00.
    {"one-byte key", "AB", "Z", 0x01, "011800"},
    // 中 = D6 D0: D6^4B = 9D; 9D+D0 = 0x16D = 365, mod 255 = 110 = 6E, 6E^6F = 01.
    {"GBK character", "\xD6\xD0", kKey, 0x00, "009D01"},
};

TEST(FieldCipher, KnownValues) {
    for (const Known& k : kKnown) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(EncryptTextWithSeed(k.plain, k.key, k.seed), k.cipher);
        EXPECT_EQ(DecryptText(k.cipher, k.key), k.plain);
    }
}

TEST(FieldCipher, DecryptionAcceptsLowercaseAndIgnoresAnOddLastCharacter) {
    const struct {
        const char* cipher;
        std::string key;
        std::string plain;
    } cases[] = {
        {"009d01", kKey, "\xD6\xD0"},   // lowercase
        {"009D01", kKey, "\xD6\xD0"},   // uppercase
        {"009d01F", kKey, "\xD6\xD0"},  // odd length: last character dropped
        {"009d01?", kKey, "\xD6\xD0"},  // even when it is not a digit
        {"00200325", "ab", "AAA"},
        {"00200325", "AB", "a!a"},  // 20^41-0 = 61, 03^42-20 = 21, 25^41-03 = 61
        {"FF", kKey, ""},
        {"ab", kKey, ""},
        {"FF4", kKey, ""},  // two or three characters give the empty text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cipher);
        EXPECT_EQ(DecryptText(c.cipher, c.key), c.plain);
    }
}

TEST(FieldCipher, Byte255DecryptsToZero) {
    // 10 + FF = 0x10F = 271, mod 255 = 16 = 10; 10 ^ 4B = 5B; decrypts to 0.
    EXPECT_EQ(EncryptTextWithSeed("\xFF", kKey, 0x10), "105B");
    EXPECT_EQ(DecryptText("105B", kKey), "\0"s);
    for (unsigned seed = 0; seed < 256; ++seed) {
        std::string c = EncryptTextWithSeed(
            "a\xFF"
            "b",
            kKey, static_cast<unsigned char>(seed));
        EXPECT_EQ(DecryptText(c, kKey), "a\0b"s) << seed;
    }
}

TEST(FieldCipher, EveryByteBelow255RoundTripsWithEverySeed) {
    std::string all;
    for (int b = 0; b < 255; ++b) all += static_cast<char>(b);
    for (unsigned seed = 0; seed < 256; ++seed) {
        std::string c = EncryptTextWithSeed(all, kKey, static_cast<unsigned char>(seed));
        ASSERT_EQ(c.size(), 2 + 2 * all.size());
        EXPECT_EQ(DecryptText(c, kKey), all) << seed;
    }
}

TEST(FieldCipher, RandomTextsRoundTripAndCipherIsUppercaseHex) {
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> byte(0, 254), len(0, 40), keyLen(1, 12);
    for (int i = 0; i < 500; ++i) {
        std::string plain, key;
        for (int n = len(rng); n > 0; --n) plain += static_cast<char>(byte(rng));
        for (int n = keyLen(rng); n > 0; --n) key += static_cast<char>(byte(rng) + 1);
        std::string c = EncryptText(plain, key);
        ASSERT_EQ(c.size(), 2 + 2 * plain.size());
        EXPECT_EQ(c.find_first_not_of("0123456789ABCDEF"), std::string::npos) << c;
        EXPECT_EQ(DecryptText(c, key), plain);
    }
}

TEST(FieldCipher, SeedsVary) {
    std::set<std::string> seeds;
    for (int i = 0; i < 200; ++i) {
        std::string c = EncryptText("25", kKey);
        EXPECT_EQ(DecryptText(c, kKey), "25");
        seeds.insert(c.substr(0, 2));
    }
    // 200 uniform draws from 256 values: fewer than 100 distinct is beyond chance.
    EXPECT_GT(seeds.size(), 100u);
}

// Only the last key byte differs, so only the seventh plain byte (the first to
// use it) comes back wrong; the eighth uses the first key byte again.
TEST(FieldCipher, EachPlainByteUsesItsKeyByte) {
    std::string c = EncryptTextWithSeed("12345678", kKey, 0x42);
    std::string wrong = DecryptText(c, "KovaRee");
    ASSERT_EQ(wrong.size(), 8u);
    EXPECT_EQ(wrong.substr(0, 6), "123456");
    EXPECT_NE(wrong[6], '7');
    EXPECT_EQ(wrong[7], '8');
}

TEST(FieldCipher, MalformedCipherTextIsAConversionError) {
    const char* bad[] = {"", "F", "G0", "0G", "00ZZ", "007A C3", "00-1", "0x12", "007A\xC3\x80"};
    for (const char* c : bad) {
        SCOPED_TRACE(c);
        EXPECT_THROW(DecryptText(c, kKey), ConversionError);
    }
}

TEST(FieldCipher, EmptyKeyIsRefused) {
    EXPECT_THROW(EncryptText("1", ""), ExamError);
    EXPECT_THROW(DecryptText("00", ""), ExamError);
}

}  // namespace
