/*
 * Checks conversion between GBK (code page 936) and both UTF-8 strings and QString. Tables of
 * fixed byte values cover normal text in both directions, then input that has no counterpart or is
 * malformed. Two loops go through the single bytes and the double-byte range to catch gaps that
 * the tables miss. Conversion never fails on these inputs: towards GBK the substitute is "?",
 * towards Unicode it is U+FFFD.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/text/gbk.h"

using namespace std::string_literals;

namespace {

// The texts are std::string so that a case can hold a zero byte. Which member is the input and
// which the expected result depends on the test.
struct Pair {
    const char* name;
    std::string utf8;
    std::string gbk;
};

// Byte values from the code page 936 table (Windows), not from the converter.
const Pair kBothWays[] = {
    {"empty", "", ""},
    {"ascii", "Ab 0~\t\r\n", "Ab 0~\t\r\n"},
    {"embedded nul", "a\0b"s, "a\0b"s},
    {"two hanzi", "中文", "\xD6\xD0\xCE\xC4"},
    {"mixed", "x中y", "x\xD6\xD0y"},
    {"euro is the single byte 0x80", "€", "\x80"},
    {"middle dot", "\u00B7", "\xA1\xA4"},
    {"em dash as on Windows", "\u2014", "\xA1\xAA"},
    {"horizontal bar", "\u2015", "\xA8\x44"},
    {"fullwidth space", "\u3000", "\xA1\xA1"},
    {"GBK extension with a lead below 0xA0", "丂", "\x81\x40"},
    {"latin with accent", "é", "\xA8\xA6"},
};

TEST(Gbk, ConvertsBothWays) {
    for (const Pair& p : kBothWays) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(text::Utf8ToGbk(p.utf8), p.gbk);
        EXPECT_EQ(text::GbkToUtf8(p.gbk), p.utf8);
        EXPECT_EQ(text::GbkToQString(p.gbk), QString::fromStdString(p.utf8));
        EXPECT_EQ(text::QStringToGbk(QString::fromStdString(p.utf8)), p.gbk);
    }
}

// Substitution counts characters, not code units: U+1F600 takes two units in a QString and still
// gives one "?". These cases run in one direction because "?" cannot lead back to the original.
TEST(Gbk, UnmappableCharacterBecomesOneQuestionMark) {
    const Pair cases[] = {
        {"hangul", "中한文", "\xD6\xD0?\xCE\xC4"},
        {"latin capital A with macron", "\u0100", "?"},
        {"character outside the BMP", "a\U0001F600b", "a?b"},
        {"two in a row", "\U0001F600\uD55C", "??"},
        {"replacement character itself", "\uFFFD", "?"},
    };
    for (const Pair& p : cases) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(text::Utf8ToGbk(p.utf8), p.gbk);
        EXPECT_EQ(text::QStringToGbk(QString::fromStdString(p.utf8)), p.gbk);
    }
}

// Here each bad byte gives its own "?", so the truncated E4 B8 becomes two and the encoded
// surrogate ED A0 80 three. The QString route is left out, since building the QString would
// already replace the bad bytes.
TEST(Gbk, MalformedUtf8BecomesQuestionMarks) {
    const Pair cases[] = {
        {"stray continuation byte", "a\x80z", "a?z"},
        {"byte never used in UTF-8", "a\xFFz", "a?z"},
        {"truncated at the end", "\xE4\xB8", "??"},
        {"truncated before ascii", "\xE4\xB8z", "??z"},
        {"overlong slash", "\xC0\xAF", "??"},
        {"encoded surrogate", "\xED\xA0\x80", "???"},
    };
    for (const Pair& p : cases) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(text::Utf8ToGbk(p.utf8), p.gbk);
    }
}

TEST(Gbk, LoneSurrogateInQStringBecomesQuestionMark) {
    QString s = QStringLiteral("a");
    // A lone surrogate cannot come from valid UTF-8, so it is appended as a raw unit. The
    // character after it must survive and not be taken as its second half.
    s += QChar(0xD800);
    s += QStringLiteral("中");
    EXPECT_EQ(text::QStringToGbk(s), "a?\xD6\xD0");
}

// A lead byte with an impossible second byte is replaced alone, and the second byte is kept. A6 D9
// has a valid form but no character, so both bytes together become one U+FFFD. Some literals are
// split because a hex escape would otherwise swallow a following "a", "A" or "0".
TEST(Gbk, InvalidGbkBecomesReplacementCharacter) {
    const std::string fffd = "\uFFFD";
    const Pair cases[] = {
        {"0xFF starts nothing", fffd + "a",
         "\xFF"
         "a"},
        {"lone lead byte at the end", "a" + fffd, "a\x81"},
        {"lead followed by a digit keeps the digit", fffd + "0",
         "\x81"
         "0"},
        {"lead followed by 0x7F", fffd + "\x7F", "\x81\x7F"},
        {"well-formed but unassigned pair is one position", fffd + "A",
         "\xA6\xD9"
         "A"},
        {"good text around a bad byte", "中" + fffd + "文", "\xD6\xD0\xFF\xCE\xC4"},
    };
    for (const Pair& p : cases) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(text::GbkToUtf8(p.gbk), p.utf8);
        EXPECT_EQ(text::GbkToQString(p.gbk), QString::fromStdString(p.utf8));
    }
}

// Every double-byte code of the code page gives one character, and every
// assigned one comes back as the same two bytes: exam texts survive a trip
// through the database (which stores UTF-8) and through the widgets.
TEST(Gbk, EveryAssignedPairRoundTrips) {
    int assigned = 0;
    // 126 lead bytes times 190 trail bytes, with 0x7F left out, make 23940 codes to try.
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            // Braces build a string of these two bytes; parentheses would select the
            // count-and-fill constructor.
            std::string gbk{static_cast<char>(lead), static_cast<char>(trail)};
            QString q = text::GbkToQString(gbk);
            ASSERT_EQ(q.size(), 1) << std::hex << lead << " " << trail;
            // Unassigned codes cannot round-trip and are skipped. The count checked at the end
            // stops a converter that rejects everything from passing.
            if (q[0] == QChar(0xFFFD)) continue;
            ++assigned;
            EXPECT_EQ(text::QStringToGbk(q), gbk) << std::hex << lead << " " << trail;
        }
    }
    // GBK assigns 21886 codes; glibc leaves the user-defined areas out.
    EXPECT_GT(assigned, 21000);
}

TEST(Gbk, EverySingleByteGivesOneCharacter) {
    // The counter is an int because an unsigned char would wrap at 0xFF and never end the loop.
    // Above 0x80 a lone byte is either a lead without its partner or 0xFF, and both give U+FFFD.
    for (int b = 0; b <= 0xFF; ++b) {
        std::string gbk(1, static_cast<char>(b));
        QString q = text::GbkToQString(gbk);
        ASSERT_EQ(q.size(), 1) << b;
        if (b < 0x80) {
            EXPECT_EQ(q[0].unicode(), b);
        } else if (b == 0x80) {
            EXPECT_EQ(q[0].unicode(), 0x20AC);
        } else {
            EXPECT_EQ(q[0].unicode(), 0xFFFD) << b;
        }
    }
}

TEST(Gbk, CharacterLengthFollowsTheCodePage) {
    const std::string s =
        "a\xD6\xD0\x81\x40\x80\xFF\x81"
        "0\x81";
    // The 0x81 at position 7 is followed by "0", which cannot be a trail byte, and the one at
    // position 9 is the last byte, so both have length 1. At position 3 the same byte starts a
    // pair and gives 2.
    const size_t expected[] = {1, 2, 0, 2, 0, 1, 1, 1, 1, 1};
    for (size_t pos = 0; pos < s.size(); ++pos) {
        if (expected[pos] == 0) continue;  // second byte of a pair: not a start
        EXPECT_EQ(text::GbkCharLength(s, pos), expected[pos]) << pos;
    }
    // The length at the end of the text is 0, so a loop that advances by it must test for the end
    // itself.
    EXPECT_EQ(text::GbkCharLength(s, s.size()), 0u);
    // IsLeadByte turns true between 0x9F and 0xA0, while GbkCharLength also accepts pairs that
    // start with 0x81. One cannot stand in for the other.
    EXPECT_TRUE(text::IsLeadByte(0xA0));
    EXPECT_FALSE(text::IsLeadByte(0x9F));
}

}  // namespace
