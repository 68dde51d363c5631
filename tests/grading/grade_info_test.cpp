/*
 * Pins down the text form of a TGradeInfo: seven fields, each closed by a separator, with integers
 * in the first, fifth and seventh places. Tables of lines and records drive StrToGradeInfo and
 * GradeInfoToStr separately, then the round-trip tests chain the two. StrToInt is tested alone at
 * the end, with the same blanks, signs and digits that appear in the line cases. Chinese lines are
 * handed over as GBK bytes, while error messages are searched as UTF-8.
 */
#include "grading/grade_info.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "grading/int_text.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"

namespace {

// Needed only for literals with Chinese text; ASCII bytes are the same in both encodings, so the
// other cases pass plain literals.
std::string G(const char* utf8) { return text::Utf8ToGbk(utf8); }

// Takes the values in the order they stand in a line. The braces fill TGradeInfo by position, so
// reordering its members would put values in the wrong fields here.
TGradeInfo Info(int ruleType, std::string target, std::string expected, std::string description,
                int points, std::string actual, int result) {
    return TGradeInfo{ruleType,
                      std::move(target),
                      std::move(expected),
                      std::move(description),
                      points,
                      std::move(actual),
                      result};
}

struct ParseCase {
    const char* name;
    std::string line;
    char separator;
    std::optional<TGradeInfo> expected;  // none: the line must fail to parse
};

// Test names and failure messages show the case name, not its bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

std::vector<ParseCase> ParseCases() {
    // Failing cases with a stray separator fail through the shift it causes. In
    // SeparatorInsideTextShiftsFields the comma in the description makes 含逗号 the fifth field,
    // which is no integer. In TrailByteShiftsFields byte 7E ends the fourth field after B0, and
    // the real separator then closes an empty fifth field. The smallest int is spelled -2147483647
    // - 1 because 2147483648 does not fit an int before the minus applies.
    return {
        {"WindowsCanonical", G("1,a.txt,-1,考生文件夹下有a.txt,20,1,1,"), ',',
         Info(1, "a.txt", "-1", G("考生文件夹下有a.txt"), 20, "1", 1)},
        {"ExcelCommaInsideAField", G("3~A1~=SUM(A1:A3)~求和,公式~15~~0~"), '~',
         Info(3, "A1", "=SUM(A1:A3)", G("求和,公式"), 15, "", 0)},
        {"EmptyActual", "5,t,e,d,10,,0,", ',', Info(5, "t", "e", "d", 10, "", 0)},
        {"AllTextsEmpty", "0,,,,0,,0,", ',', Info(0, "", "", "", 0, "", 0)},
        {"LeadingBlanksAndSignsInIntegers", "  7,t,e,d, +20,a, -1,", ',',
         Info(7, "t", "e", "d", 20, "a", -1)},
        {"TextFieldsKeepTheirBlanks", "4, t , e ,  , 1, x ,-1,", ',',
         Info(4, " t ", " e ", "  ", 1, " x ", -1)},
        {"TextAfterSeventhSeparatorIgnored", "1,t,e,d,2,a,-1,extra,stuff", ',',
         Info(1, "t", "e", "d", 2, "a", -1)},
        {"ExtremeIntegers", "-2147483648,t,e,d,2147483647,a,0,", ',',
         Info(-2147483647 - 1, "t", "e", "d", 2147483647, "a", 0)},
        // The scan is byte-wise: the GBK character B0 7E ends the Actual field
        // after its lead byte, so the rest of it belongs to Result.
        {"TrailByteEqualToSeparator", "1~A1~E~D~5~\xB0\x7E-1~0~", '~',
         Info(1, "A1", "E", "D", 5, "\xB0", -1)},

        {"BlankLine", "", ',', std::nullopt},
        {"OnlyBlanks", "   ", ',', std::nullopt},
        {"MissingFinalSeparator", "1,t,e,d,2,a,-1", ',', std::nullopt},
        {"TrailingBlankInInteger", "1,t,e,d,20 ,a,-1,", ',', std::nullopt},
        {"EmptyInteger", "1,t,e,d,,a,-1,", ',', std::nullopt},
        {"SignWithoutDigits", "1,t,e,d,-,a,-1,", ',', std::nullopt},
        {"HexIsNotDecimal", "1,t,e,d,$10,a,-1,", ',', std::nullopt},
        {"PointsOverflow", "1,t,e,d,2147483648,a,-1,", ',', std::nullopt},
        {"ResultUnderflow", "1,t,e,d,2,a,-2147483649,", ',', std::nullopt},
        {"SeparatorInsideTextShiftsFields", G("1,t,e,说明,含逗号,20,a,-1,"), ',', std::nullopt},
        {"ExcelLineReadWithComma", "1~A1~5~d~10~~0~", ',', std::nullopt},
        {"CommaLineReadWithTilde", "1,t,e,d,2,a,-1,", '~', std::nullopt},
        {"TrailByteShiftsFields", "1~A1~E~\xB0\x7E~5~a~0~", '~', std::nullopt},
    };
}

class ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, GivesTheRecordOrFails) {
    const ParseCase& c = GetParam();
    if (c.expected) {
        EXPECT_EQ(StrToGradeInfo(c.line, c.separator), *c.expected);
    } else {
        // Another exception type fails the test too, so bad input has to surface as
        // ConversionError.
        EXPECT_THROW(StrToGradeInfo(c.line, c.separator), ConversionError);
    }
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique
// within the suite, which limits what a new case may be called.
INSTANTIATE_TEST_SUITE_P(RuleLines, ParseTest, testing::ValuesIn(ParseCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StrToGradeInfo, DefaultSeparatorIsComma) {
    EXPECT_EQ(StrToGradeInfo("2,dir,-1,d,5,1,1,"), Info(2, "dir", "-1", "d", 5, "1", 1));
    // Without an explicit separator the tildes are ordinary text, so no field is ever closed.
    EXPECT_THROW(StrToGradeInfo("2~dir~-1~d~5~1~1~"), ConversionError);
}

TEST(StrToGradeInfo, ErrorsSayWhatIsWrongInReadableText) {
    try {
        // The line goes in as GBK, yet the searches below use UTF-8 literals, so they match only
        // if the message was converted. It must quote the bad value, name the field and include
        // the description.
        StrToGradeInfo(G("1,t,e,说明,二十,a,-1,"));
        // Without this, a call that throws nothing would skip the handler and pass unnoticed.
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("'二十'"), std::string::npos) << what;
        EXPECT_NE(what.find("Points"), std::string::npos) << what;
        EXPECT_NE(what.find("说明"), std::string::npos) << what;
    }
    try {
        StrToGradeInfo("1,t,e,");
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        // Three commas close 1, t and e; the message must give that count against the seven
        // required.
        EXPECT_NE(std::string(e.what()).find("3 of the 7 separators"), std::string::npos)
            << e.what();
    }
}

struct WriteCase {
    const char* name;
    TGradeInfo info;
    char separator;
    std::string text;
};

// Test names and failure messages show the case name, not its bytes.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class WriteTest : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteTest, GivesTheTextForm) {
    EXPECT_EQ(GradeInfoToStr(GetParam().info, GetParam().separator), GetParam().text);
}

// Every expected text ends with a separator, and an empty string still gets its own, hence two in
// a row. The comma in 1,5 is written as it is, which stays unambiguous only because that case
// separates with a tilde.
INSTANTIATE_TEST_SUITE_P(
    RuleLines, WriteTest,
    testing::Values(WriteCase{"PassedWindowsLine", Info(1, "a.txt", "-1", "d", 20, "-1", -1), ',',
                              "1,a.txt,-1,d,20,-1,-1,"},
                    WriteCase{"EmptyActualGivesTwoSeparators", Info(5, "t", "e", "d", 10, "", 0),
                              ',', "5,t,e,d,10,,0,"},
                    WriteCase{"ExcelWithCommaInText", Info(3, "A1:B2", "1,5", "d", 15, "1,5", -1),
                              '~', "3~A1:B2~1,5~d~15~1,5~-1~"},
                    WriteCase{"AllEmpty", TGradeInfo{}, '~', "0~~~~0~~0~"},
                    WriteCase{"NegativeIntegers", Info(-3, "", "", "", -15, "", -2147483647 - 1),
                              ',', "-3,,,,-15,,-2147483648,"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GradeInfoToStr, DefaultSeparatorIsComma) {
    EXPECT_EQ(GradeInfoToStr(Info(1, "t", "e", "d", 2, "a", 0)), "1,t,e,d,2,a,0,");
}

TEST(RuleLineRoundTrip, CanonicalLinesComeBackUnchanged) {
    // Canonical means no leading blanks, plus signs or extra zeros in integers, and nothing after
    // the seventh separator; only such lines can return byte for byte.
    const std::vector<std::pair<std::string, char>> lines = {
        {G("1,考生\\文件夹,-1,建立文件夹,20,1,1,"), ','},
        {G("101,计算机,宋体,标题字体,30,黑体,0,"), ','},
        {G("3~Sheet1!A1~=SUM(A1:A3)~求和,公式~15~~-1~"), '~'},
        {"0,,,,0,,0,", ','},
        {"-7~~~~-1~~2147483647~", '~'},
    };
    for (const auto& [line, sep] : lines) {
        // The comparison is on GBK bytes; the conversion only makes the failure message readable.
        EXPECT_EQ(GradeInfoToStr(StrToGradeInfo(line, sep), sep), line) << text::GbkToUtf8(line);
    }
}

// Parsing drops what the record cannot hold: +20 returns as 20, 007 as 7, -0 as 0, and whatever
// follows the seventh separator disappears.
TEST(RuleLineRoundTrip, OtherLinesComeBackInCanonicalForm) {
    EXPECT_EQ(GradeInfoToStr(StrToGradeInfo(" 1,t,e,d, +20,a, -1,x,y")), "1,t,e,d,20,a,-1,");
    EXPECT_EQ(GradeInfoToStr(StrToGradeInfo("1~t~e~d~007~a~-0~~~", '~'), '~'), "1~t~e~d~7~a~0~");
}

TEST(StrToInt, AcceptsBlanksSignAndDigitsOnly) {
    EXPECT_EQ(StrToInt("0"), 0);
    EXPECT_EQ(StrToInt("   42"), 42);
    EXPECT_EQ(StrToInt("-1"), -1);
    EXPECT_EQ(StrToInt("+15"), 15);
    // Leading zeros do not switch to octal, which would give -10.
    EXPECT_EQ(StrToInt(" -0012"), -12);
    // Blanks may only come before the sign, and the full-width １２ is refused because its bytes are
    // not ASCII digits.
    for (const char* bad : {"", " ", "+", "- 1", "1 ", "1.5", "1e3", "0x10", "１２", "--1"}) {
        EXPECT_THROW(StrToInt(bad), ConversionError) << bad;
    }
}

}  // namespace
