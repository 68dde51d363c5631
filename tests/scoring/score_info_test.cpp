/*
 * Pins the text form of one score item. ParseScoreInfo splits a line at the section's separator
 * into question number, rule type, description, points, actual value and result; ScoreInfoToStr
 * writes the same six fields back. SectionLetter and SectionSeparator tie a section number to its
 * letter and separator, with "~" for section 5, whose texts hold commas in the cases here. Chinese
 * texts are written in UTF-8 and pass through G, so the tested code works on GBK bytes.
 */
#include "scoring/score_info.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/text/gbk.h"

namespace {

std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

// Numbers outside 0 to 6 raise nothing: they give an empty letter and a comma. The separator alone
// therefore can't tell a caller that 7 or -1 is no section; the empty letter does.
TEST(SectionLetterTest, NamesTheSevenSectionsAndNothingElse) {
    const struct {
        int section;
        const char* letter;
        char separator;
    } cases[] = {{0, "A", ','}, {1, "X", ','}, {2, "C", ','}, {3, "D", ','}, {4, "E", ','},
                 {5, "F", '~'}, {6, "G", ','}, {-1, "", ','}, {7, "", ','},  {100, "", ','}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        EXPECT_EQ(SectionLetter(c.section), c.letter);
        EXPECT_EQ(SectionSeparator(c.section), c.separator);
    }
}

struct ParseCase {
    const char* name;
    const char* lineUtf8;
    char separator;
    TScoreInfo expected;  // texts in UTF-8, converted for the comparison
};

// Works on a copy, so the table entry stays in UTF-8; the three integers need no conversion.
TScoreInfo ToGbk(TScoreInfo info) {
    info.QuestionNo = G(info.QuestionNo);
    info.Description = G(info.Description);
    info.Actual = G(info.Actual);
    return info;
}

// A separator must follow each of the six fields, the last included. Whatever comes after the
// sixth is ignored, so "left over,9," changes nothing. Integers accept leading blanks, a plus sign
// and the full 32-bit range, while texts keep their blanks.
TEST(ParseScoreInfoTest, ReadsTheSixFields) {
    const ParseCase cases[] = {
        {"objective right", "A0012,0,,0,3,-1,", ',', {"A0012", 0, "", 0, "3", -1}},
        {"objective unanswered", "X003,0,,0,,1,", ',', {"X003", 0, "", 0, "", 1}},
        {"initial typing record", "C0,1,type,0,,-1,", ',', {"C0", 1, "type", 0, "", -1}},
        {"operation item in GBK",
         "E001,5,正文字体为宋体,15,黑体,0,",
         ',',
         {"E001", 5, "正文字体为宋体", 15, "黑体", 0}},
        {"Excel item keeps its commas",
         "F001~12~B2单元格求和,保留2位~30~1,234.50~-1~",
         '~',
         {"F001", 12, "B2单元格求和,保留2位", 30, "1,234.50", -1}},
        {"text after the sixth separator",
         "D001,3,d,10,a,-1,left over,9,",
         ',',
         {"D001", 3, "d", 10, "a", -1}},
        {"leading blanks in integers", "D001,  3,d, 10,a, -1,", ',', {"D001", 3, "d", 10, "a", -1}},
        {"texts are not trimmed", " D1 , 0, x ,0, y ,1,", ',', {" D1 ", 0, " x ", 0, " y ", 1}},
        {"explicit plus sign", "D1,+4,,+5,,+1,", ',', {"D1", 4, "", 5, "", 1}},
        {"extreme integers",
         "D1,-2147483648,,2147483647,,0,",
         ',',
         {"D1", INT32_MIN, "", INT32_MAX, "", 0}},
        {"all fields empty but integers", ",0,,0,,0,", ',', {"", 0, "", 0, "", 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseScoreInfo(G(c.lineUtf8), c.separator), ToGbk(c.expected));
    }
}

// The line "3,,,d,10,a," does have six separators but leaves RuleType empty. In the E001 line the
// extra comma moves 小四 into Points, and 2147483648 is one above the 32-bit maximum.
TEST(ParseScoreInfoTest, RefusesWhatIsNoScoreItem) {
    const struct {
        const char* name;
        const char* lineUtf8;
        char separator;
    } cases[] = {
        {"the placeholder", "NULL", ','},
        {"empty line", "", ','},
        {"five separators", "D001,3,d,10,a,-1", ','},
        {"rule line form without question number", "3,,,d,10,a,", ','},
        {"Points not a number", "D001,3,d,ten,a,-1,", ','},
        {"Result empty", "D001,3,d,10,a,,", ','},
        {"RuleType with trailing blank", "D001,3 ,d,10,a,-1,", ','},
        {"integer out of range", "D001,3,d,2147483648,a,-1,", ','},
        {"Excel item read with comma", "F001~12~求和,保留2位~30~1,234.50~-1~", ','},
        {"comma item read with tilde", "D001,3,d,10,a,-1,", '~'},
        {"comma inside a text shifts the fields", "E001,5,宋体,小四,15,黑体,0,", ','},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(ParseScoreInfo(G(c.lineUtf8), c.separator), ConversionError);
    }
}

// The separator is found byte by byte: a GBK character whose trail byte is
// "~" (0x7E) ends a field, as the stored records were always read.
TEST(ParseScoreInfoTest, ScansBytesNotCharacters) {
    // 0x81 0x7E is one GBK character; its second byte equals the separator.
    const TScoreInfo item = ParseScoreInfo("F1~1~\x81~5~~-1~", '~');
    EXPECT_EQ(item.Description, "\x81");
    // The string below has one more "~": the first ends Description after the byte 0x81, the
    // second closes an empty Points, which is no integer.
    EXPECT_EQ(item.Points, 5);
    // Read by characters this would be Description "\x81~" and Points 5.
    EXPECT_THROW(ParseScoreInfo("F1~1~\x81~~5~~-1~", '~'), ConversionError);
}

TEST(ScoreInfoToStrTest, WritesEveryFieldFollowedByTheSeparator) {
    const TScoreInfo item{G("E001"), 5, G("字体"), 15, G("宋体"), -1};
    EXPECT_EQ(ScoreInfoToStr(item, ','), G("E001,5,字体,15,宋体,-1,"));
    EXPECT_EQ(ScoreInfoToStr(item, '~'), G("E001~5~字体~15~宋体~-1~"));
    // An empty Actual still gets its separator, hence the two commas before -1.
    EXPECT_EQ(ScoreInfoToStr({"C0", 1, "type", 0, "", -1}, ','), "C0,1,type,0,,-1,");
    EXPECT_EQ(ParseScoreInfo(ScoreInfoToStr(item, '~'), '~'), item);
}

}  // namespace
