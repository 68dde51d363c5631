/*
 * Tests the RTF writer and reader through lists of runs, each holding GBK text, an optional colour
 * and an underline flag. The parameterised suite writes runs and expects to read the same ones
 * back, which covers escaping on both sides. Separate tests pin the exact output for a few
 * features, since a round trip alone would miss an error that writer and reader share. The
 * remaining ones feed the reader handwritten documents, including damaged ones that must raise
 * ConversionError.
 */
#include "platform/text/rtf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/text/gbk.h"

using text::ReadRtf;
using text::RtfColor;
using text::RtfRun;
using text::WriteRtf;

namespace {

const RtfColor kBlue{0, 0, 255};
const RtfColor kRed{255, 0, 0};

// Run text is GBK, so readable UTF-8 literals go through here before they are compared.
std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

// Line breaks are the only control characters let through. Tabs and bytes from 0x80 up fail, so
// the writer has to express them as control words or hex escapes.
bool IsPrintableAscii(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u == '\r' || u == '\n' || (u >= 0x20 && u < 0x7F);
    });
}

// Neighbouring runs in the cases differ in colour or underline. The reader joins adjacent text of
// the same format, so two equal neighbours would not come back as two runs.
struct RoundTrip {
    const char* name;
    std::vector<RtfRun> runs;
};

// GoogleTest finds this overload by argument type and prints the case name instead of a dump of
// the object's bytes.
void PrintTo(const RoundTrip& r, std::ostream* os) { *os << r.name; }

class RtfRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(RtfRoundTrip, ReadsBackWhatWasWritten) {
    const auto& runs = GetParam().runs;
    std::string doc = WriteRtf(runs);
    EXPECT_TRUE(text::IsRtf(doc));
    EXPECT_TRUE(IsPrintableAscii(doc)) << doc;
    EXPECT_EQ(ReadRtf(doc), runs) << doc;
}

// Several cases target the delimiter after a control word. A "1" straight after "\cf1" would read
// as "\cf11", and one space after a control word is swallowed, so "  two" needs an extra space to
// keep both of its own. The lambda at the end turns case names into test names, so they must be
// unique and use just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtfRoundTrip,
    ::testing::Values(
        RoundTrip{"empty", {}}, RoundTrip{"plain_ascii", {{"hello world", std::nullopt, false}}},
        RoundTrip{"blue_and_red_chinese",
                  {{G("计算机"), kBlue, false}, {G("考试"), kRed, false}, {"abc", kBlue, false}}},
        RoundTrip{"underline_then_plain",
                  {{G("已录入部分"), std::nullopt, true}, {G("未录入"), std::nullopt, false}}},
        RoundTrip{"colour_and_underline_together",
                  {{G("蓝"), kBlue, true}, {G("红"), kRed, true}, {"x", kRed, false}}},
        RoundTrip{"syntax_characters", {{"a\\b{c}d;e", kRed, false}}},
        RoundTrip{"paragraphs_tabs_and_a_final_break",
                  {{G("第一段\n第二段\tx\n"), kBlue, false}, {"\n", kRed, false}}},
        RoundTrip{"leading_spaces_after_control_words",
                  {{"  two", kBlue, false}, {" one", kRed, false}, {"\tx y", std::nullopt, false}}},
        // Two-byte characters whose second byte is ASCII "\", "{", "@".
        RoundTrip{"trail_bytes_in_ascii_range",
                  {{"\x81\x5c"
                    "a"
                    "\xd5\x7b"
                    "\x81\x40",
                    kBlue, false}}},
        RoundTrip{"euro_and_control_bytes",
                  {{"\x80"
                    "x\x01y",
                    std::nullopt, false}}},
        RoundTrip{"digits_after_colour_change", {{"1", kBlue, false}, {"2", kRed, false}}},
        RoundTrip{"other_colour",
                  {{"g", RtfColor{0, 128, 0}, false},
                   {"b", kBlue, false},
                   {"g", RtfColor{0, 128, 0}, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The second character's trail byte 0x5C is a backslash in ASCII. Written raw it would start a
// control word, so both bytes of a pair are expected in hex.
TEST(RtfWriter, TwoByteCharactersAreWrittenAsHexPairs) {
    std::string doc = WriteRtf({{G("中") + "\x81\x5c", kBlue, false}});
    EXPECT_NE(doc.find("\\'d6\\'d0\\'81\\'5c"), std::string::npos) << doc;
    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // test.
    EXPECT_EQ(doc.rfind("{\\rtf1\\ansi\\ansicpg936", 0), 0u);
    // The font table names 宋体 in code page 936 and the colour table holds blue.
    EXPECT_NE(doc.find("\\fcharset134 \\'cb\\'ce\\'cc\\'e5;"), std::string::npos) << doc;
    // The empty entry before the first semicolon is colour 0, the default, which makes blue colour
    // 1.
    EXPECT_NE(doc.find("{\\colortbl ;\\red0\\green0\\blue255;}"), std::string::npos) << doc;
}

// "\r\n" counts as one break and a lone "\r" as another, so the text gets two breaks and not
// three.
TEST(RtfWriter, LoneCarriageReturnBecomesAParagraph) {
    EXPECT_EQ(text::RtfPlainText(ReadRtf(WriteRtf({{"a\r\nb\rc", std::nullopt, false}}))),
              "a\nb\nc");
}

// What a Windows rich-text edit writes for Chinese text with colours: a font
// table with charsets and panose groups, a generator destination, \'hh bytes,
// \uN with fallback characters (one an astral character as two surrogates),
// a font in code page 1252 and a final paragraph mark.
TEST(RtfReader, AcceptsARichEditDocument) {
    const std::string doc =
        "{\\rtf1\\ansi\\ansicpg936\\deff0\\nouicompat\\deflang1033\\deflangfe2052"
        "{\\fonttbl{\\f0\\fnil\\fprq2\\fcharset134{\\*\\panose 02010600030101010101}"
        "\\'cb\\'ce\\'cc\\'e5;}{\\f1\\fswiss\\fcharset0 Arial;}}\r\n"
        "{\\colortbl ;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}\r\n"
        "{\\*\\generator Riched20 10.0.19041}{\\info{\\author someone}}\\viewkind4\\uc1 \r\n"
        "\\pard\\sa200\\sl276\\slmult1\\cf1\\ul\\f0\\fs32\\lang2052\\'c4\\'e3\\'ba\\'c3"
        "\\cf2\\ulnone abc\\cf0\\f1\\lang1033 caf\\'e9 \\u8364?\\u-10179?\\u-8694?\\par\r\n"
        "\\f0 second\\tab line{\\*\\unknownthing skipped}\\par\r\n"
        "}\r\n";
    std::vector<RtfRun> expected = {
        {G("你好"), kBlue, true},
        {"abc", kRed, false},
        {G("café ") + "\x80"
                      "?\nsecond\tline",
         std::nullopt, false},
    };
    EXPECT_EQ(ReadRtf(doc), expected);
}

TEST(RtfReader, FallbackCountAndGroupsLimitTheSkip) {
    // \uc2: two fallback bytes skipped; \uc0: none; a group end stops skipping.
    std::string doc =
        "{\\rtf1\\ansi\\ansicpg936\\uc2\\u20013\\'d6\\'d0x{\\uc0\\u25991}y"
        "{\\u22269}z}";
    EXPECT_EQ(text::RtfPlainText(ReadRtf(doc)), G("中x文y国z"));
}

TEST(RtfReader, ToleratesMissingClosingBracesAndIgnoresTrailingData) {
    EXPECT_EQ(text::RtfPlainText(ReadRtf("{\\rtf1\\ansi{\\b bold")), "bold");
    EXPECT_EQ(text::RtfPlainText(ReadRtf("{\\rtf1 done}garbage{")), "done");
    // \line gives a newline, but a \par that ends the document does not.
    EXPECT_EQ(text::RtfPlainText(ReadRtf("{\\rtf1 a\\line b\\par}")), "a\nb");
}

TEST(RtfReader, PlainResetsColourAndUnderlineAndGroupsRestoreThem) {
    std::string doc =
        "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\cf1\\ul a{\\cf0\\ulnone b}c\\plain d}";
    // The closing brace brings back the red and underline that were in force when the group
    // opened, so "c" matches "a".
    std::vector<RtfRun> expected = {{"a", kRed, true},
                                    {"b", std::nullopt, false},
                                    {"c", kRed, true},
                                    {"d", std::nullopt, false}};
    EXPECT_EQ(ReadRtf(doc), expected);
}

TEST(RtfReader, RefusesWhatIsNotRichTextOrIsBroken) {
    EXPECT_FALSE(text::IsRtf("plain text"));
    EXPECT_FALSE(text::IsRtf(""));
    EXPECT_THROW(ReadRtf("plain text"), ConversionError);
    // A missing closing brace is tolerated, but damaged data is not: digits that are not hex, an
    // escape cut off at the end, a \bin length of 99 with 3 bytes left, and an unknown code page.
    EXPECT_THROW(ReadRtf("{\\rtf1 a\\'zz}"), ConversionError);
    EXPECT_THROW(ReadRtf("{\\rtf1 a\\'4"), ConversionError);
    EXPECT_THROW(ReadRtf("{\\rtf1 \\bin99 ab}"), ConversionError);
    EXPECT_THROW(ReadRtf("{\\rtf1\\ansicpg4242 \\'e9}"), ConversionError);
}

TEST(RtfReader, BinaryDataIsSkipped) {
    // The space after \bin4 is a delimiter. The four bytes skipped are two braces and two
    // backslashes, which would upset the group nesting if they were parsed.
    EXPECT_EQ(text::RtfPlainText(ReadRtf("{\\rtf1 a\\bin4 {}\\\\b}")), "ab");
}

}  // namespace
