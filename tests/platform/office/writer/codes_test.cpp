// The conversions and codes of the Word object model, without an office.

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/office/uno/uno_convert.h"
#include "platform/office/writer/find_text.h"
#include "platform/office/writer/script_kind.h"
#include "platform/office/writer/word_borders.h"
#include "platform/office/writer/word_codes.h"
#include "platform/office/writer/word_fill_format.h"
#include "platform/office/writer/word_picture_format.h"
#include "platform/office/writer/word_text_columns.h"
#include "platform/office/writer/word_units.h"

using namespace office::writer;

// Arguments are hundredths of a millimetre. The result is a whole number of twips divided by 20:
// 1482 * 1440 / 2540 = 840.19, which snaps to 840 twips, or 42 points. Without the snap the answer
// would be 42.009.
TEST(WriterCodes, LengthsSnapToTwipsWhereWordKeepsTwips) {
    EXPECT_FLOAT_EQ(TwipPoints(1482), 42.0f);
    EXPECT_FLOAT_EQ(TwipPoints(423), 12.0f);
    EXPECT_FLOAT_EQ(TwipPoints(71), 2.0f);
    EXPECT_FLOAT_EQ(TwipPoints(3170), 89.85f);
    EXPECT_FLOAT_EQ(TwipPoints(-741), -21.0f);
    EXPECT_FLOAT_EQ(TwipPoints(0), 0.0f);
    // Lengths Word keeps in EMU: centimetre entries as they stand, point
    // entries to the tenth of a point.
    EXPECT_NEAR(EmuPoints(250), 7.0866, 1e-4);
    // 318 and 319 are 9.014 and 9.043 points and both come down to 9.0, while 320, an even 3.2 mm,
    // keeps its 9.0709.
    EXPECT_FLOAT_EQ(EmuPoints(318), 9.0f);
    EXPECT_FLOAT_EQ(EmuPoints(319), 9.0f);
    EXPECT_FLOAT_EQ(EmuPoints(254), 7.2f);
    EXPECT_FLOAT_EQ(EmuPoints(127), 3.6f);
    EXPECT_NEAR(EmuPoints(320), 9.0709, 1e-4);
}

// The two sides hold red and blue at opposite ends: 0x99CCFF becomes 0xFFCC99, which is 16764057.
// The automatic colour -1 has to pass unswapped.
TEST(WriterCodes, ColoursSwapTheirBytesAndMatchWordsPalette) {
    EXPECT_EQ(WordRgb(0xFF0000), 255);
    EXPECT_EQ(WordRgb(0x0000FF), 16711680);
    EXPECT_EQ(WordRgb(0x99CCFF), 16764057);
    EXPECT_EQ(WordRgb(-1), -1);
    // Each row is a Writer colour and its expected index. A colour off the palette gives
    // kUndefined, not the nearest entry.
    const std::pair<std::int32_t, std::int32_t> palette[] = {
        {-1, 0},        {0x000000, 1},  {0x0000FF, 2},          {0x00FFFF, 3},  {0x00FF00, 4},
        {0xFF00FF, 5},  {0xFF0000, 6},  {0xFFFF00, 7},          {0xFFFFFF, 8},  {0x000080, 9},
        {0x008080, 10}, {0x008000, 11}, {0x800080, 12},         {0x800000, 13}, {0x808000, 14},
        {0x808080, 15}, {0xC0C0C0, 16}, {0x123456, kUndefined},
    };
    for (const auto& [color, index] : palette)
        EXPECT_EQ(ColorIndexOf(color), index) << std::hex << color;
    // PaletteColor must undo ColorIndexOf for the sixteen real colours. Index 0 is left out
    // because it stands for the automatic colour.
    for (std::int32_t i = 1; i <= 16; ++i) EXPECT_EQ(ColorIndexOf(PaletteColor(i)), i);
}

TEST(WriterCodes, UnderlineAlignmentAndLineSpacing) {
    // Writer's number comes first, Word's second. No formula links the two, so a new style needs
    // its own row; 4 has no Word code and gives kUndefined.
    const std::pair<std::int32_t, std::int32_t> underlines[] = {
        {0, 0},   {1, 1},   {2, 3},   {3, 4},   {5, 7},   {6, 39},
        {7, 9},   {8, 10},  {10, 11}, {11, 43}, {12, 6},  {13, 20},
        {14, 23}, {15, 55}, {16, 25}, {17, 26}, {18, 27}, {4, kUndefined},
    };
    for (const auto& [lo, word] : underlines) EXPECT_EQ(UnderlineCode(lo, false), word) << lo;
    // The flag turns the same single underline from 1 into 2, Word's underline for words only.
    EXPECT_EQ(UnderlineCode(1, true), 2);

    EXPECT_EQ(AlignmentCode(0, 0), 0);
    EXPECT_EQ(AlignmentCode(3, 0), 1);
    EXPECT_EQ(AlignmentCode(1, 0), 2);
    EXPECT_EQ(AlignmentCode(2, 0), 3);
    // The second argument tells 4 from 3 when the first is 2.
    EXPECT_EQ(AlignmentCode(2, 2), 4);  // distributed

    // Mode 0 is a percentage of a 12 point line, so 115 gives 13.8. Modes 1 and 3 take hundredths
    // of a millimetre: 706 is 400.25 twips, which snaps to 400, or 20 points. Mode 2 has no answer
    // and comes back empty.
    EXPECT_EQ(LineSpacingPoints(0, 100), 12.0f);
    EXPECT_EQ(LineSpacingPoints(0, 150), 18.0f);
    EXPECT_EQ(LineSpacingPoints(0, 200), 24.0f);
    EXPECT_EQ(LineSpacingPoints(0, 115), 13.8f);
    EXPECT_EQ(LineSpacingPoints(3, 706), 20.0f);
    EXPECT_EQ(LineSpacingPoints(1, 529), 15.0f);
    EXPECT_FALSE(LineSpacingPoints(2, 300).has_value());
}

TEST(WriterCodes, BorderLinesInWordsStylesAndWidths) {
    // Lengths are in hundredths of a millimetre. For a double line the width is the sum of both
    // strokes and the gap, as in 53 = 18 + 18 + 18 below (18 is rounded from half a point).
    auto line = [](std::int32_t style, std::int32_t width, std::int32_t inner, std::int32_t outer,
                   std::int32_t distance, std::int32_t color = 0) {
        BorderLine l;
        l.style = style;
        l.width = width;
        l.inner = inner;
        l.outer = outer;
        l.distance = distance;
        l.color = color;
        return l;
    };
    // A default BorderLine stands for a side without a border.
    const BorderLine none;
    EXPECT_EQ(LineStyleCode(none), 0);
    EXPECT_EQ(LineWidthCode(none), 0);
    EXPECT_EQ(LineStyleCode(line(0, 18, 0, 18, 0)), 1);
    // Widths come in eighths of a point: 18 is 0.51 points, hence 4, and 53 is 1.5 points, hence
    // 12.
    EXPECT_EQ(LineWidthCode(line(0, 18, 0, 18, 0)), 4);
    EXPECT_EQ(LineWidthCode(line(0, 53, 0, 53, 0)), 12);
    EXPECT_EQ(LineStyleCode(line(3, 53, 18, 18, 18)), 7);  // double: Word's width is one line's
    EXPECT_EQ(LineWidthCode(line(3, 53, 18, 18, 18)), 4);
    EXPECT_EQ(LineStyleCode(line(1, 26, 0, 26, 0)), 2);
    EXPECT_EQ(LineWidthCode(line(1, 26, 0, 26, 0)), 6);
    EXPECT_EQ(LineStyleCode(line(9, 97, 53, 26, 18)), 16);  // thick-thin, large gap
    // The same total width with the heavier stroke on the other side must give the mirrored style.
    EXPECT_EQ(LineStyleCode(line(6, 97, 26, 53, 18)), 15);
    EXPECT_EQ(LineStyleCode(line(14, 35, 0, 35, 0)), 3);
    EXPECT_EQ(LineStyleCode(line(16, 18, 0, 18, 0)), 5);
    EXPECT_EQ(LineStyleCode(line(17, 18, 0, 18, 0)), 6);
    // Automatic border colours come as black.
    EXPECT_EQ(BorderColorIndex(line(0, 18, 0, 18, 0, 0x000000)), 0);
    EXPECT_EQ(BorderColorIndex(line(0, 18, 0, 18, 0, 0xFF0000)), 6);

    BorderSet all;
    all.outside = {line(0, 18, 0, 18, 0, 0xFF0000), line(0, 18, 0, 18, 0, 0xFF0000),
                   line(0, 18, 0, 18, 0, 0xFF0000), line(0, 18, 0, 18, 0, 0xFF0000)};
    EXPECT_EQ(EnableOf(all), -1);
    EXPECT_EQ(StyleOf(all.outside), 1);
    EXPECT_EQ(ColorOf(all.outside), 6);
    // One side with a line and three without count as mixed for enable and style, but the width is
    // taken from the lines that exist, so it is still 4.
    BorderSet top = all;
    top.outside = {line(0, 18, 0, 18, 0), none, none, none};
    EXPECT_EQ(EnableOf(top), kUndefined);
    EXPECT_EQ(StyleOf(top.outside), kUndefined);
    EXPECT_EQ(WidthOf(top.outside), 4);
    BorderSet empty;
    empty.outside = {none, none, none, none};
    EXPECT_EQ(EnableOf(empty), 0);
    EXPECT_EQ(StyleOf(empty.outside), 0);
    EXPECT_EQ(WidthOf(empty.outside), 0);
    // An empty list of sides answers like sides without borders, not as mixed.
    EXPECT_EQ(StyleOf({}), 0);
}

TEST(WriterCodes, PaperSizesByTheirDimensions) {
    // Sizes are in hundredths of a millimetre, and either orientation matches the same paper.
    EXPECT_EQ(PaperSizeCode(21001, 29700), 7);   // A4
    EXPECT_EQ(PaperSizeCode(29700, 21001), 7);   // landscape A4
    EXPECT_EQ(PaperSizeCode(18200, 25700), 11);  // JIS B5
    EXPECT_EQ(PaperSizeCode(21590, 27940), 2);   // Letter
    EXPECT_EQ(PaperSizeCode(29700, 42000), 6);   // A3
    EXPECT_EQ(PaperSizeCode(21590, 35560), 4);   // Legal
    EXPECT_EQ(PaperSizeCode(18400, 26000), 41);  // 16K: custom
    EXPECT_EQ(PaperSizeCode(20950, 29650), 7);   // within a millimetre
    // 1.5 mm narrower than A4 is past the tolerance, so the size counts as custom.
    EXPECT_EQ(PaperSizeCode(20850, 29700), 41);
}

TEST(WriterCodes, ShadingFromTheOneColourWriterKeeps) {
    // The parentheses around Shading keep the commas in its braces from splitting the macro's
    // arguments.
    EXPECT_EQ(DecodeShading(-1, true), (Shading{0, 0, 0}));
    // The fields are foreground index, background index and pattern in tenths of a percent, so {6,
    // 0, 100} below is 10 % red on automatic.
    EXPECT_EQ(DecodeShading(0xFFFF00, false), (Shading{0, 7, 0}));
    EXPECT_EQ(DecodeShading(0xC0C0C0, false), (Shading{0, 16, 0}));
    // Patterns over an automatic colour, as the .doc import mixes them:
    // 10 % red over white, 20 % black over yellow.
    EXPECT_EQ(DecodeShading(0xFFE5E5, false), (Shading{6, 0, 100}));
    EXPECT_EQ(DecodeShading(0xCCCC00, false), (Shading{0, 7, 200}));
    // 25 % red over yellow mixes as 75 % yellow over red: no one answer.
    EXPECT_FALSE(DecodeShading(0xFFBF00, false).has_value());
    // Not one Word pattern gives this colour.
    EXPECT_FALSE(DecodeShading(0x123456, false).has_value());
}

TEST(WriterCodes, DashesWrappingPositionsAndShapes) {
    // The dash description counts only when the first argument is 2; with 1 the same longDash
    // below gives the solid code 1.
    LineDash longDash{2, 1, 800, 0, 20, 300};
    EXPECT_EQ(DashStyleCode(2, longDash, 0), 7);
    // Only the last argument differs between these two lines, and it alone decides round or square
    // dots.
    EXPECT_EQ(DashStyleCode(2, LineDash{2, 1, 100, 0, 0, 100}, 1), 3);  // round dots
    EXPECT_EQ(DashStyleCode(2, LineDash{2, 1, 100, 0, 0, 100}, 0), 2);  // square dots
    EXPECT_EQ(DashStyleCode(2, LineDash{2, 1, 400, 1, 100, 300}, 0), 5);
    EXPECT_EQ(DashStyleCode(2, LineDash{2, 1, 800, 1, 100, 300}, 0), 8);
    EXPECT_EQ(DashStyleCode(1, longDash, 0), 1);
    EXPECT_EQ(FrameDashStyleCode(2), 4);
    EXPECT_EQ(FrameDashStyleCode(0), 1);

    // With mode 2 the last flag moves the code from 0 to 1; with mode 1 the first flag moves it
    // from 5 to 3.
    EXPECT_EQ(WrapTypeCode(2, false, false), 0);
    EXPECT_EQ(WrapTypeCode(2, false, true), 1);
    EXPECT_EQ(WrapTypeCode(1, true, false), 3);
    EXPECT_EQ(WrapTypeCode(0, false, false), 4);
    EXPECT_EQ(WrapTypeCode(1, false, false), 5);
    EXPECT_EQ(WrapSideCode(2), 0);
    EXPECT_EQ(WrapSideCode(4), 1);
    EXPECT_EQ(WrapSideCode(5), 2);
    EXPECT_EQ(WrapSideCode(3), 3);

    EXPECT_EQ(RelativeHorizontalCode(8), 0);
    EXPECT_EQ(RelativeHorizontalCode(7), 1);
    EXPECT_EQ(RelativeHorizontalCode(0), 2);
    EXPECT_EQ(RelativeHorizontalCode(2), 3);
    // The same Writer number can mean different codes per axis, so horizontal and vertical have
    // separate functions.
    EXPECT_EQ(RelativeVerticalCode(0), 2);
    EXPECT_EQ(RelativeVerticalCode(9), 3);
    // Word puts its named positions into the property that otherwise holds a length, as large
    // negative numbers. 0 names no position, so the result is empty.
    EXPECT_EQ(HorizontalPositionCode(2), -999995);
    EXPECT_EQ(HorizontalPositionCode(3), -999998);
    EXPECT_FALSE(HorizontalPositionCode(0).has_value());
    EXPECT_EQ(VerticalPositionCode(1), -999999);
    EXPECT_EQ(VerticalPositionCode(3), -999997);
    EXPECT_EQ(PageNumberAlignmentCode(2), 1);
    EXPECT_EQ(PageNumberAlignmentCode(1), 2);
    EXPECT_EQ(PageNumberAlignmentCode(3), 0);

    EXPECT_EQ(PresetShapeCode("fontwork-wave"), 21);
    EXPECT_EQ(PresetShapeCode("fontwork-plain-text"), 1);
    EXPECT_EQ(PresetShapeCode("mso-spt174"), 19);
    // Only WordArt outlines have a code; an ordinary shape name gives an empty result.
    EXPECT_FALSE(PresetShapeCode("rectangle").has_value());
    // Angles are tenths of a degree, so 3150 is 315 degrees. 30 degrees fits none of the four
    // directions.
    EXPECT_EQ(GradientStyleCode(0, 0), 1);
    EXPECT_EQ(GradientStyleCode(0, 900), 2);
    EXPECT_EQ(GradientStyleCode(0, 3150), 3);
    EXPECT_EQ(GradientStyleCode(0, 450), 4);
    EXPECT_FALSE(GradientStyleCode(0, 300).has_value());
}

TEST(WriterCodes, FillTransparencyCropAndColumns) {
    // Word keeps the opacity in 1/65536: 30 % gives 0.30000305 as a Single.
    EXPECT_EQ(FillTransparency(30), static_cast<float>(1.0 - 45875.0 / 65536.0));
    EXPECT_EQ(FillTransparency(50), 0.5f);
    EXPECT_EQ(FillTransparency(0), 0.0f);
    // A tenth of a 1-inch picture, however Writer rounded it.
    EXPECT_NEAR(CropPoints(254, 2540), 7.2, 0.001);
    // 255 / 2540 of 72 points is 7.228, hence the wider tolerance.
    EXPECT_NEAR(CropPoints(255, 2540), 7.2, 0.03);

    ColumnLayout even;
    // Each column is a relative width and its left and right margins. The widths add up to
    // reference, 65535, and the gap is 375 + 375 = 750, which is 425 twips or 21.25 points.
    even.columns = {{32767, 0, 375}, {32768, 375, 0}};
    even.automatic = true;
    even.reference = 65535;
    even.textWidth = 12830;
    even.textWidthTwips = 7274;
    EXPECT_EQ(even.count(), 2);
    EXPECT_FLOAT_EQ(even.spacing(), 21.25f);
    // The gap comes off the text width before it is shared out: (7274 - 425) / 2 = 3424.5 twips,
    // or 171.225 points.
    EXPECT_FLOAT_EQ(even.width(0), (7274.0f - 425.0f) / 2.0f / 20.0f);
    EXPECT_FLOAT_EQ(even.spaceAfter(0), 21.25f);
    EXPECT_FLOAT_EQ(even.spaceAfter(1), 0.0f);
    // No column entries means one column as wide as the text: 8306 / 20 = 415.3 points. It has no
    // gap, so spacing throws.
    ColumnLayout single;
    single.textWidth = 14651;
    single.textWidthTwips = 8306;
    EXPECT_EQ(single.count(), 1);
    EXPECT_FLOAT_EQ(single.width(0), 415.3f);
    EXPECT_THROW(single.spacing(), AutomationError);
    EXPECT_THROW(single.width(1), AutomationError);
}

TEST(WriterCodes, FindTextCodesAndScripts) {
    using office::uno::FromUtf8;
    using office::uno::ToUtf8;
    auto decode = [](const char* s) { return DecodeFindText(FromUtf8(s)); };
    EXPECT_EQ(ToUtf8(decode("plain 文字").text), "plain 文字");
    EXPECT_FALSE(decode("plain").regex);
    EXPECT_EQ(ToUtf8(decode("a^^b^tc").text), "a^b\tc");
    EXPECT_FALSE(decode("a^^b").regex);
    // One wildcard makes the whole text a regular expression, so the literal dot and the caret
    // from ^^ must be escaped.
    const SearchString pattern = decode("^#.^^^$");
    EXPECT_TRUE(pattern.regex);
    EXPECT_EQ(ToUtf8(pattern.text), "[0-9]\\.\\^\\p{L}");
    // A caret and digits name a character by its number, with or without a leading zero.
    EXPECT_EQ(ToUtf8(decode("^65^066").text), "AB");
    // Paragraph marks, by letter or by number, are refused with an exception instead of being
    // searched for as text.
    EXPECT_THROW(decode("end^p"), AutomationError);
    EXPECT_THROW(decode("end^13"), AutomationError);
    EXPECT_THROW(decode("^g"), AutomationError);
    // A caret with nothing after it stays a plain character.
    EXPECT_EQ(ToUtf8(decode("trailing^").text), "trailing^");

    EXPECT_EQ(ScriptOf(FromUtf8("黑体")), Script::EastAsian);
    EXPECT_EQ(ScriptOf(FromUtf8("Arial")), Script::Latin);
    EXPECT_EQ(ScriptOf(FromUtf8("黑体Arial")), Script::Mixed);
    // Full-width punctuation and letters count as East Asian, so the last two letters do not make
    // the text mixed.
    EXPECT_EQ(ScriptOf(FromUtf8("，。全角ＡＢ")), Script::EastAsian);
    EXPECT_EQ(ScriptOf(FromUtf8(" 文字 ")), Script::EastAsian);
    // Spaces carry no script of their own, so a text of spaces alone has none.
    EXPECT_EQ(ScriptOf(FromUtf8("  ")), Script::None);
}
