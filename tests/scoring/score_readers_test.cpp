/*
 * Checks the functions that turn a section's record lines into a score. CountPassedItems counts
 * items with Result -1 and doubles the count for section 1, SumItemPoints adds their whole points,
 * and SumItemTenths adds their points and divides by ten in single precision. The two sums take
 * the separator from the caller. Each test record runs through EncryptText and DecipherScoreRecord
 * first, so line splitting is exercised together with the readers.
 */
#include "scoring/score_readers.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/field_cipher.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"
#include "scoring/score_record.h"

namespace {

std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

// Records reach the readers the way the total and the score window get them:
// stored enciphered, deciphered and split into lines.
std::vector<std::string> Lines(std::string_view utf8Record) {
    // The same key serves both directions, so these results depend on the round trip and not on
    // which key is used.
    const std::string key = "KovaRed";
    return DecipherScoreRecord(EncryptText(G(utf8Record), key), key);
}

// A003 has Result 1 and an empty Actual, so three of the four items count: 3 for section 0 and 6
// for section 1.
constexpr const char* kThreeOfFour =
    "A001,0,,0,2,-1,\r\nA002,0,,0,3,-1,\r\nA003,0,,0,,1,\r\nA004,0,,0,1,-1,\r\n";

// Result must be exactly -1; 0, 1 and -2 add nothing. A missing final line break must not lose the
// last item: X001, X002 and X004 pass, which gives 3 * 2 = 6.
TEST(CountPassedItemsTest, CountsRightAnswersTwiceForMultipleChoice) {
    const struct {
        const char* name;
        int section;
        const char* record;
        int expected;
    } cases[] = {
        {"empty record, single", 0, "", 0},
        {"empty record, multiple", 1, "", 0},
        {"three right, single choice", 0, kThreeOfFour, 3},
        {"three right, multiple choice", 1, kThreeOfFour, 6},
        {"no final line break", 1,
         "X001,0,,0,13,-1,\r\nX002,0,,0,24,-1,\r\nX003,0,,0,1,1,\r\nX004,0,,0,124,-1,", 6},
        {"LF and lone CR end lines too", 0, "A1,0,,0,1,-1,\nA2,0,,0,2,-1,\rA3,0,,0,3,-1,", 3},
        {"only -1 counts", 0, "A1,0,,0,1,0,\r\nA2,0,,0,2,1,\r\nA3,0,,0,3,-2,\r\nA4,0,,0,4,-1,", 1},
        {"all wrong", 1, "X1,0,,0,,1,\r\nX2,0,,0,,1,\r\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CountPassedItems(c.section, Lines(c.record)), c.expected);
    }
}

// Points are taken as they are, without the division by ten. In the row with several items, 7 and
// 3 count and the 5 with Result 0 does not, giving 10.
TEST(SumItemPointsTest, AddsWholePointsOfCountedItems) {
    const struct {
        const char* name;
        const char* record;
        std::int32_t expected;
    } cases[] = {
        {"empty record", "", 0},
        {"initial typing record", "C0,1,type,0,,-1,", 0},
        {"typed record", "C001,1,type,7,,-1,", 7},
        {"typed record with final line break", "C001,1,type,7,,-1,\r\n", 7},
        {"not counted", "C001,1,type,7,,1,", 0},
        {"several items", "C001,1,type,7,,-1,\r\nC002,1,type,5,,0,\r\nC003,1,type,3,,-1,\r\n", 10},
        {"text after the sixth separator", "C001,1,type,7,,-1,9,9,", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SumItemPoints(Lines(c.record), ','), c.expected);
    }
}

// Carries its own separator because the Excel record needs "~" while the others use a comma.
struct TenthsCase {
    const char* name;
    const char* record;
    char separator;
    float expected;
};

// Points of counted items are summed before the division: 15 and 20 give 35 / 10 = 3.5, and the 40
// with Result 0 stays out. A negative value lowers the sum, as 30 - 5 gives 2.5.
TEST(SumItemTenthsTest, AddsTenthsOfCountedItems) {
    const TenthsCase cases[] = {
        {"empty record", "", ',', 0.0f},
        {"one passed item of 15", "E001,5,字体,15,宋体,-1,", ',', 1.5f},
        {"Result 0 adds nothing", "E001,5,字体,15,黑体,0,", ',', 0.0f},
        {"Result 1 adds nothing", "D001,1,文件,15,,1,", ',', 0.0f},
        {"15 and 20", "D001,1,a,15,x,-1,\r\nD001,2,b,20,y,-1,\r\nD001,3,c,40,z,0,\r\n", ',', 3.5f},
        {"final line break or not", "D001,1,a,15,x,-1,\r\nD001,2,b,20,y,-1,", ',', 3.5f},
        {"text after the sixth separator", "G001,7,切换,15,1,-1,junk,x", ',', 1.5f},
        {"Excel commas in Description and Actual",
         "F001~12~求和,保留2位~30~1,234.50~-1~\r\n"
         "F001~13~平均,四舍五入~15~7,5~0~\r\n",
         '~', 3.0f},
        {"negative points count too", "E001,1,a,30,x,-1,\r\nE001,2,b,-5,y,-1,", ',', 2.5f},
        // The quotient is the single-precision one, not the decimal 19.3.
        {"193 tenths", "E001,1,a,193,x,-1,", ',', 193.0f / 10.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares floats exactly, with no tolerance, so a change to double arithmetic or another
        // order of rounding can show up here.
        EXPECT_EQ(SumItemTenths(Lines(c.record), c.separator), c.expected);
    }
}

// The running sum is rounded to single precision after every addition: above
// 2^24 a single point more is lost each time, which an integer sum converted
// at the end would keep.
TEST(SumItemTenthsTest, RoundsTheRunningSumAfterEveryAddition) {
    // Floats above 2^24 are 2 apart. 16777216 + 1 lies halfway between two of them and rounds back
    // to 16777216, and the second addition does the same, whereas an integer sum would reach
    // 16777218.
    const auto lines = Lines("D1,1,,16777216,,-1,\r\nD1,1,,1,,-1,\r\nD1,1,,1,,-1,\r\n");
    EXPECT_EQ(SumItemTenths(lines, ','), 16777216.0f / 10.0f);
    EXPECT_NE(SumItemTenths(lines, ','), 16777218.0f / 10.0f);
}

// Every reader parses every line: one line that is no item fails the record.
TEST(ScoreReadersTest, ALineThatIsNoItemFailsEveryReader) {
    using Reader = std::function<void(const std::vector<std::string>&, char)>;
    // The CountPassedItems entries ignore the separator argument, since that function takes none;
    // the common signature lets one loop run all the readers.
    const struct {
        const char* name;
        Reader read;
    } readers[] = {
        {"CountPassedItems 0", [](const auto& l, char) { CountPassedItems(0, l); }},
        {"CountPassedItems 1", [](const auto& l, char) { CountPassedItems(1, l); }},
        {"SumItemPoints", [](const auto& l, char s) { SumItemPoints(l, s); }},
        {"SumItemTenths", [](const auto& l, char s) { SumItemTenths(l, s); }},
    };
    // A blank line inside a record survives the split and fails to parse, whereas a final line
    // break adds no line. The third record lacks just the separator after Result.
    const struct {
        const char* name;
        const char* record;
    } records[] = {
        {"the placeholder", "NULL"},
        {"blank line inside", "A1,0,,0,1,-1,\r\n\r\nA2,0,,0,1,-1,\r\n"},
        {"five separators", "A1,0,,0,1,-1"},
        {"non-integer Points", "A1,0,,x,1,-1,"},
    };
    for (const auto& r : readers)
        for (const auto& rec : records) {
            // Names both the reader and the record, because the expectation below runs for each
            // pairing of the two tables.
            SCOPED_TRACE(std::string(r.name) + " on " + rec.name);
            EXPECT_THROW(r.read(Lines(rec.record), ','), ConversionError);
        }
}

// Commas inside an Excel item's texts shift the fields when the record is
// read with ","; only "~" reads it.
TEST(ScoreReadersTest, ExcelRecordNeedsItsOwnSeparator) {
    // Both commas sit inside texts, so a split at "," finds two separators where six are needed.
    const auto lines = Lines("F001~12~求和,保留2位~30~1,234.50~-1~");
    EXPECT_EQ(SumItemTenths(lines, '~'), 3.0f);
    EXPECT_THROW(SumItemTenths(lines, ','), ConversionError);
    EXPECT_THROW(SumItemPoints(lines, ','), ConversionError);
}

}  // namespace
