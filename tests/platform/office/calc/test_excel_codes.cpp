// Excel's codes and units of Calc's values, without an office.

#include <gtest/gtest.h>

#include "platform/office/calc/a1_reference.h"
#include "platform/office/calc/cell_script.h"
#include "platform/office/calc/chart_type_code.h"
#include "platform/office/calc/column_width.h"
#include "platform/office/calc/excel_codes.h"
#include "platform/office/calc/formula_text.h"
#include "platform/office/calc/number_format.h"
#include "platform/office/calc/series_formula.h"
#include "platform/office/calc/xls_window.h"
#include "platform/office/variant.h"

using namespace office::calc;

// Excel keeps blue in the high byte and red in the low one. For 0x00B0F0, blue 240 × 65536 + green
// 176 × 256 + red 0 = 15773696. White is the same both ways, so only the unequal colours prove the
// swap.
TEST(ExcelCodes, ColoursSwapRedAndBlue) {
    EXPECT_EQ(ExcelRgb(0xFF0000), 255);
    EXPECT_EQ(ExcelRgb(0x0000FF), 16711680);
    EXPECT_EQ(ExcelRgb(0x00B0F0), 15773696);
    EXPECT_EQ(ExcelRgb(0xFFFFFF), 16777215);
}

// The pairs 25/26, 60/61 and 87/88 stand on both sides of each step in width for style 0, so a
// threshold moved by one fails here. A width of 0 is no line at all, while 2 is already a hair
// line.
TEST(ExcelCodes, BorderLinesFollowTheXlsExport) {
    // (style, outer, inner) in 1/100 mm as LibreOffice holds them, and the
    // .xls line its export writes (observed on LibreOffice 7.4 round trips).
    struct Case {
        // The style is decided before the width. With 18 outside and 18 inside, style 15 gives
        // Double but style 3 gives Hair. Style 3 goes by the outer width alone: the sum 36 would
        // be Thin by the steps of style 0, and 53 + 53 would be Thick.
        int style, outer, inner;
        XlsLine line;
    } cases[] = {
        {0, 2, 0, XlsLine::Hair},
        {0, 25, 0, XlsLine::Hair},
        {0, 26, 0, XlsLine::Thin},
        {0, 60, 0, XlsLine::Thin},
        {0, 61, 0, XlsLine::Medium},
        {0, 87, 0, XlsLine::Medium},
        {0, 88, 0, XlsLine::Thick},
        {0, 141, 0, XlsLine::Thick},
        {1, 26, 0, XlsLine::Dotted},
        {1, 62, 0, XlsLine::MediumSlantDashDot},
        {2, 2, 0, XlsLine::Dotted},
        {2, 26, 0, XlsLine::Dashed},
        {2, 62, 0, XlsLine::MediumDashed},
        {14, 26, 0, XlsLine::Dashed},
        {14, 62, 0, XlsLine::MediumSlantDashDot},
        {16, 2, 0, XlsLine::Dashed},
        {16, 26, 0, XlsLine::ThinDashDot},
        {16, 62, 0, XlsLine::MediumDashDot},
        {17, 26, 0, XlsLine::ThinDashDotDot},
        {17, 62, 0, XlsLine::MediumDashDotDot},
        {15, 18, 18, XlsLine::Double},
        {3, 18, 18, XlsLine::Hair},
        {3, 53, 53, XlsLine::Thin},
        {0x7FFF, 26, 0, XlsLine::None},
        {0, 0, 0, XlsLine::None},
    };
    for (const Case& c : cases) {
        // The trace leaves out the inner width, as style and outer width already tell the rows
        // apart.
        SCOPED_TRACE(std::to_string(c.style) + "/" + std::to_string(c.outer));
        EXPECT_EQ(XlsLineOf(c.style, c.outer, c.inner), c.line);
    }
}

// Style and weight have to be read together: Hair, Thin, Medium and Thick all have style 1 and
// differ only in weight (1, 2, -4138, 4). A missing line still has weight 2, so only the style
// -4142 shows that nothing is drawn.
TEST(ExcelCodes, XlsLinesGiveExcelStyleAndWeight) {
    struct Case {
        XlsLine line;
        int style, weight;
    } cases[] = {
        {XlsLine::None, -4142, 2},
        {XlsLine::Thin, 1, 2},
        {XlsLine::Medium, 1, -4138},
        {XlsLine::Dashed, -4115, 2},
        {XlsLine::Dotted, -4118, 2},
        {XlsLine::Thick, 1, 4},
        {XlsLine::Double, -4119, 4},
        {XlsLine::Hair, 1, 1},
        {XlsLine::MediumDashed, -4115, -4138},
        {XlsLine::ThinDashDot, 4, 2},
        {XlsLine::MediumDashDot, 4, -4138},
        {XlsLine::ThinDashDotDot, 5, 2},
        {XlsLine::MediumDashDotDot, 5, -4138},
        {XlsLine::MediumSlantDashDot, 13, -4138},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.line));
        EXPECT_EQ(ExcelLineOf(c.line).lineStyle, c.style);
        EXPECT_EQ(ExcelLineOf(c.line).weight, c.weight);
    }
}

TEST(ExcelCodes, AlignmentsOrientationUnderlineLegend) {
    EXPECT_EQ(ExcelHorizontalAlignment(0, 0), 1);
    EXPECT_EQ(ExcelHorizontalAlignment(1, 0), -4131);
    EXPECT_EQ(ExcelHorizontalAlignment(2, 0), -4108);
    EXPECT_EQ(ExcelHorizontalAlignment(3, 0), -4152);
    EXPECT_EQ(ExcelHorizontalAlignment(4, 0), -4130);
    // The second argument matters for code 4, where it turns justified (-4130) into distributed
    // (-4117). The vertical codes below follow the same rule.
    EXPECT_EQ(ExcelHorizontalAlignment(4, 1), -4117);
    EXPECT_EQ(ExcelHorizontalAlignment(5, 0), 5);
    // Standard (0) and bottom (3) both give -4107, so the two cannot be told apart afterwards.
    // Horizontally the standard keeps a code of its own, 1.
    EXPECT_EQ(ExcelVerticalAlignment(0, 0), -4107);
    EXPECT_EQ(ExcelVerticalAlignment(1, 0), -4160);
    EXPECT_EQ(ExcelVerticalAlignment(2, 0), -4108);
    EXPECT_EQ(ExcelVerticalAlignment(3, 0), -4107);
    EXPECT_EQ(ExcelVerticalAlignment(4, 0), -4130);
    EXPECT_EQ(ExcelVerticalAlignment(4, 1), -4117);

    // The first argument 3 means stacked letters. Otherwise the second one, an angle in hundredths
    // of a degree, decides: 0, 90 and 270 degrees have named constants, and other angles come back
    // as signed degrees, such as 315 - 360 = -45.
    EXPECT_EQ(ExcelOrientation(3, 0), -4166);
    EXPECT_EQ(ExcelOrientation(0, 0), -4128);
    EXPECT_EQ(ExcelOrientation(0, 9000), -4171);
    EXPECT_EQ(ExcelOrientation(0, 27000), -4170);
    EXPECT_EQ(ExcelOrientation(0, 4500), 45);
    EXPECT_EQ(ExcelOrientation(0, 31500), -45);
    // 45.5 degrees is cut to 45, where rounding half up would give 46.
    EXPECT_EQ(ExcelOrientation(0, 4550), 45);    // whole degrees only
    EXPECT_EQ(ExcelOrientation(0, 13500), -45);  // 135 degrees: the export folds it
    // 225 - 180 = 45, as 135 - 180 = -45 above: an angle in the left half is turned by 180 degrees
    // to fit Excel's range of -90 to 90.
    EXPECT_EQ(ExcelOrientation(0, 22500), 45);

    EXPECT_EQ(ExcelUnderline(0), -4142);
    EXPECT_EQ(ExcelUnderline(1), 2);
    EXPECT_EQ(ExcelUnderline(2), -4119);
    EXPECT_EQ(ExcelUnderline(3), 2);  // dotted: a single line in a .xls file

    // Codes 0 to 3 are left, right, top and bottom and give the same constants as the cell
    // alignments. Code 4 is none of these sides and gives 2.
    EXPECT_EQ(ExcelLegendPosition(0), -4131);
    EXPECT_EQ(ExcelLegendPosition(1), -4152);
    EXPECT_EQ(ExcelLegendPosition(2), -4160);
    EXPECT_EQ(ExcelLegendPosition(3), -4107);
    EXPECT_EQ(ExcelLegendPosition(4), 2);
}

TEST(ExcelCodes, RowHeightsComeBackInWholeTwips) {
    // A twip is 2540 / 1440 = 1.764 hundredths of a millimetre, so 1058 is 599.8 twips and 714 is
    // 404.8. Both must be rounded to nearest: cutting would give 599 and 404, and heights that are
    // no longer 30 and 20.25 points.
    EXPECT_EQ(TwipsOf(1058), 600);
    EXPECT_EQ(TwipsOf(714), 405);
    EXPECT_EQ(TwipsOf(450), 255);
    EXPECT_EQ(office::FormatGeneral(PointsOfTwips(TwipsOf(714))), "20.25");
    EXPECT_EQ(office::FormatGeneral(XlsFontPoints(10.5f)), "10.5");
    // The small float error is dropped, yet 10.5 above keeps its half point, so the rounding is
    // finer than whole points.
    EXPECT_EQ(office::FormatGeneral(XlsFontPoints(14.0001f)), "14");
}

// Date letters become small, but AM/PM stays in capitals. A tag with only a locale, such as
// [$-804], is dropped, while [$¥-804] stays because it carries the currency sign. The blank that
// ends "0.00_ " belongs to the format and must not be trimmed.
TEST(NumberFormat, CalcSpellingsBecomeExcels) {
    // Escapes depend on their place. A backslash before a date's hyphen goes away and \年 becomes a
    // quoted text, but a minus after a quoted currency sign gains a backslash. A literal "¥-" is
    // split into "¥" and \- so that both spellings of a negative amount end up the same.
    struct Case {
        const char* calc;
        const char* excel;
    } cases[] = {
        {"0.00", "0.00"},
        {"#,##0.00", "#,##0.00"},
        {"0.00%", "0.00%"},
        {"0.00E+00", "0.00E+00"},
        {"YYYY-MM-DD", "yyyy-mm-dd"},
        {"yyyy\\-mm\\-dd", "yyyy-mm-dd"},
        {"MM/DD/YY", "mm/dd/yy"},
        {"M/D/YYYY", "m/d/yyyy"},
        {"YYYY\"年\"M\"月\"D\"日\"", "yyyy\"年\"m\"月\"d\"日\""},
        {"YYYY\\年M\\月D\\日", "yyyy\"年\"m\"月\"d\"日\""},
        {"[$-804]YYYY\"年\"M\"月\"", "yyyy\"年\"m\"月\""},
        {"[$-409]0.00", "0.00"},
        {"[$-804]AAAA;@", "aaaa;@"},
        {"HH:MM:SS", "hh:mm:ss"},
        {"[HH]:MM:SS", "[hh]:mm:ss"},
        {"H:MM AM/PM", "h:mm AM/PM"},
        {"0.00;[RED]-0.00", "0.00;[Red]-0.00"},
        {"\"¥\"#,##0.00;\"¥\"-#,##0.00", "\"¥\"#,##0.00;\"¥\"\\-#,##0.00"},
        {"\\¥#,##0.00;\"¥-\"#,##0.00", "\"¥\"#,##0.00;\"¥\"\\-#,##0.00"},
        {"[$¥-804]#,##0.00", "[$¥-804]#,##0.00"},
        {"#,##0_);[RED]\\(#,##0\\)", "#,##0_);[Red]\\(#,##0\\)"},
        {"0.00_ ", "0.00_ "},
        {"@", "@"},
        {"BOOLEAN", "\"TRUE\";\"TRUE\";\"FALSE\""},
        {"NN", "ddd"},
        {"常规", "General"},
        {"General;[RED]-General", "General;[Red]-General"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calc);
        EXPECT_EQ(ExcelNumberFormat(c.calc, false), c.excel);
    }
    // The flag overrides the code: with it set, even "0" is reported as General.
    EXPECT_EQ(ExcelNumberFormat("0", true), "General");
}

TEST(NumberFormat, KeysTellSpellingsOfOneFormatApart) {
    // An escaped character and a quoted one are the same literal, so both spellings must share a
    // key. The next line adds the case of the letters and a needless backslash.
    EXPECT_EQ(NumberFormatKey("yyyy\\年m"), NumberFormatKey("yyyy\"年\"m"));
    EXPECT_EQ(NumberFormatKey("yyyy-mm"), NumberFormatKey("YYYY\\-MM"));
    EXPECT_NE(NumberFormatKey("0.00"), NumberFormatKey("0.0"));
    // The first code is a digit followed by a literal 0, the second is two digit places. A key
    // made by just removing the quotes would take them for the same format.
    EXPECT_NE(NumberFormatKey("0\"0\""), NumberFormatKey("00"));
}

TEST(FormulaText, ConstantsAndUnionsAsExcelWritesThem) {
    // The input has no equals sign and the result gains one. TRUE() and FALSE() lose their empty
    // parentheses because Excel writes them as constants.
    EXPECT_EQ(ExcelFormulaText("IF(TRUE(),FALSE(),1)"), "=IF(TRUE,FALSE,1)");
    // Calc joins ranges with ~ where Excel uses a comma.
    EXPECT_EQ(ExcelFormulaText("SUM(A1:A2~C1:C2)"), "=SUM(A1:A2,C1:C2)");
    // Inside strings and quoted sheet names nothing changes.
    EXPECT_EQ(ExcelFormulaText("\"TRUE() ~\"&TRUE()"), "=\"TRUE() ~\"&TRUE");
    EXPECT_EQ(ExcelFormulaText("'a~b TRUE()'!A1"), "='a~b TRUE()'!A1");
    // A doubled quote stands for one quote inside the string and does not end it, so the ~ between
    // the two pairs is still text and stays.
    EXPECT_EQ(ExcelFormulaText("\"say \"\"~\"\"\"&1"), "=\"say \"\"~\"\"\"&1");
    // A name that only ends in TRUE is no constant.
    EXPECT_EQ(ExcelFormulaText("ISTRUE()"), "=ISTRUE()");
    EXPECT_EQ(ExcelFormulaText("ROUND(AVERAGE(B2:C5),2)"), "=ROUND(AVERAGE(B2:C5),2)");
}

TEST(SeriesFormula, RangesInExcelsNotation) {
    // Calc's form has a $ before the sheet and a dot after it; Excel's has neither and puts an
    // exclamation mark between sheet and cell.
    EXPECT_EQ(ExcelChartRange("$col.$B$1"), "col!$B$1");
    EXPECT_EQ(ExcelChartRange("$成绩表.$A$2:$A$4"), "成绩表!$A$2:$A$4");
    EXPECT_EQ(ExcelChartRange("$'My Sheet'.$A$2:$A$4"), "'My Sheet'!$A$2:$A$4");
    EXPECT_EQ(ExcelChartRange("$'it''s'.$A$1"), "'it''s'!$A$1");
    // The sheet is named once for a whole range, so its repetition at the second corner is
    // dropped.
    EXPECT_EQ(ExcelChartRange("$s.$A$2:$s.$A$4"), "s!$A$2:$A$4");
    // Separate ranges need the parentheses, since a bare comma would start the next argument of
    // SERIES.
    EXPECT_EQ(ExcelChartRange("$s.$A$2;$s.$A$4"), "(s!$A$2,s!$A$4)");
    EXPECT_EQ(ExcelChartRange(""), "");
    EXPECT_EQ(ExcelChartRange("\"1st Column\""), "\"1st Column\"");
    // A name is quoted when Excel could read it as something else: a number, a cell such as A1 or
    // R1C1, or an expression such as a-b. Sheet1 stays bare because five letters are too many for
    // a column.
    EXPECT_EQ(ExcelSheetPrefix("2023"), "'2023'!");
    EXPECT_EQ(ExcelSheetPrefix("A1"), "'A1'!");
    EXPECT_EQ(ExcelSheetPrefix("R1C1"), "'R1C1'!");
    EXPECT_EQ(ExcelSheetPrefix("Sheet1"), "Sheet1!");
    EXPECT_EQ(ExcelSheetPrefix("成绩 表"), "'成绩 表'!");
    EXPECT_EQ(ExcelSheetPrefix("a-b"), "'a-b'!");
    EXPECT_EQ(SeriesFormula("col!$B$1", "col!$A$2:$A$4", "col!$B$2:$B$4", 1),
              "=SERIES(col!$B$1,col!$A$2:$A$4,col!$B$2:$B$4,1)");
    // An empty name and empty categories keep their commas, because SERIES knows its arguments by
    // position. The fifth argument is added only when given; the call above ends after the order
    // number.
    EXPECT_EQ(SeriesFormula("", "", "s!$B$2:$B$4", 2, "s!$C$2:$C$4"),
              "=SERIES(,,s!$B$2:$B$4,2,s!$C$2:$C$4)");
}

TEST(ColumnWidth, ExcelsPixelsAndCharacters) {
    // Arial 10 and Calibri 11 (7 px digits), 宋体 12 (8 px).
    EXPECT_EQ(office::FormatGeneral(ExcelStandardWidth(8, 7)), "8.43");
    EXPECT_EQ(office::FormatGeneral(ExcelStandardWidth(8, 8)), "8.38");
    EXPECT_EQ(office::FormatGeneral(ExcelColumnWidth(2304, 8)), "8.38");
    EXPECT_EQ(office::FormatGeneral(ExcelColumnWidth(4001, 8)), "15");
    // 2340 / 256 × 7 = 63.98 pixels, which has to be rounded to 64 to give 8.43. Cut to 63 it
    // would give 58 / 7 = 8.29.
    EXPECT_EQ(office::FormatGeneral(ExcelColumnWidth(2340, 7)), "8.43");
    EXPECT_EQ(ExcelDigitWidth("Arial", 10), 7);
    EXPECT_EQ(ExcelDigitWidth("Calibri", 11), 7);
    EXPECT_EQ(ExcelDigitWidth("宋体", 12), 8);
    EXPECT_EQ(ExcelDigitWidth("宋体", 11), 8);
    EXPECT_EQ(ExcelDigitWidth("SimSun", 9), 6);
    // 0 means that the font is not known. Widths are divided by the digit width, so a caller has
    // to test for it first.
    EXPECT_EQ(ExcelDigitWidth("No Such Font", 10), 0);
}

TEST(ColumnWidth, LibreOfficesXlsUnitsRoundTrip) {
    // Arial 10 measured 127 twips a digit (colwidth.xls on this machine): the
    // import of 365 gives 180 twips, and the export gives back 363.
    EXPECT_EQ(CalcColumnTwips(365, 127), 180);
    // 180 × 256 / 127 = 362.8, rounded to 363. A width that went through Calc may thus differ from
    // the file's by a unit or two, and comparisons must allow for it.
    EXPECT_EQ(XlsColumnUnits(180, 127), 363);
    // DEFCOLWIDTH 8 with Arial 10 (200 twips high): imported as 8 characters
    // plus padding, exported as 8 again.
    const std::int32_t units = 8 * 256 + static_cast<std::int32_t>(XlsDefaultWidthPadding(200));
    // The padding added to the 8 × 256 units must be taken off again on the way out, so both
    // directions need the same digit width and font height.
    EXPECT_EQ(XlsDefaultColumnChars(CalcColumnTwips(units, 127), 127, 200), 8);
}

TEST(ChartTypeCode, ShapesGiveExcelTypes) {
    // An empty result becomes 0, which is none of the codes expected below, so a shape without a
    // type fails its comparison instead of throwing.
    auto code = [](ChartShape s) { return ExcelChartType(s).value_or(0); };
    ChartShape column{.type = "ColumnChartType"};
    EXPECT_EQ(code(column), 51);
    ChartShape stacked = column;
    stacked.stacking = 1;
    EXPECT_EQ(code(stacked), 52);
    // The shape is changed in place, so percent comes on top of the stacking set before it. The
    // bar and 3-D shapes start from fresh copies of the plain column.
    stacked.percent = true;
    EXPECT_EQ(code(stacked), 53);
    ChartShape bar = column;
    bar.swapXAndY = true;
    EXPECT_EQ(code(bar), 57);
    ChartShape deep = column;
    deep.dimension = 3;
    EXPECT_EQ(code(deep), 54);
    // Stacking 2 sets the series one behind another, which gives the plain 3-D column. It is still
    // set when the geometry changes below, hence 98 and not a clustered cylinder.
    deep.stacking = 2;
    EXPECT_EQ(code(deep), -4100);
    deep.geometry = 1;
    EXPECT_EQ(code(deep), 98);
    EXPECT_EQ(code({.type = "LineChartType"}), 4);
    EXPECT_EQ(code({.type = "LineChartType", .symbols = true}), 65);
    EXPECT_EQ(code({.type = "LineChartType", .dimension = 3}), -4101);
    EXPECT_EQ(code({.type = "PieChartType"}), 5);
    EXPECT_EQ(code({.type = "PieChartType", .exploded = true}), 69);
    EXPECT_EQ(code({.type = "PieChartType", .dimension = 3}), -4102);
    EXPECT_EQ(code({.type = "PieChartType", .rings = true}), -4120);
    EXPECT_EQ(code({.type = "AreaChartType", .stacking = 1}), 76);
    EXPECT_EQ(code({.type = "ScatterChartType", .symbols = true, .lines = false}), -4169);
    // Only the symbols are asked for, and 74 is the type with lines and markers: lines are on by
    // default, and the case above has to switch them off.
    EXPECT_EQ(code({.type = "ScatterChartType", .symbols = true}), 74);
    EXPECT_EQ(code({.type = "ScatterChartType", .smooth = true}), 73);
    EXPECT_EQ(code({.type = "NetChartType"}), -4151);
    EXPECT_EQ(code({.type = "FilledNetChartType"}), 82);
    EXPECT_EQ(code({.type = "CandleStickChartType", .volume = true, .open = true}), 91);
    EXPECT_FALSE(ExcelChartType({.type = "GL3DBarChartType"}));
    // With neither symbols nor lines nothing would be drawn, and the result is empty, as for a
    // type name that is not known.
    EXPECT_FALSE(ExcelChartType({.type = "ScatterChartType", .symbols = false, .lines = false}));
}

// Leading blanks are skipped and the next character decides, even a digit or a hyphen, which count
// as Latin. Full-width letters, Asian punctuation and circled numbers count as Asian. Text that is
// empty or all blanks falls back to Latin.
TEST(CellScript, LeadingScriptDecidesTheFont) {
    // As LibreOffice 7.4's .xls export chose the cell font (Western Arial,
    // Asian 黑体) for these texts.
    struct Case {
        // The text is UTF-16, and 𠮟 takes two units. They must be joined into one character before
        // its script can be looked up.
        const char16_t* text;
        Script script;
    } cases[] = {
        {u"张三", Script::Asian},     {u"Abc张", Script::Latin},  {u"2024年", Script::Latin},
        {u"-中文", Script::Latin},    {u"1a中", Script::Latin},   {u" 中文", Script::Asian},
        {u"（中文）", Script::Asian}, {u"。中文", Script::Asian}, {u"、abc", Script::Asian},
        {u"Ｍａｘ", Script::Asian},   {u"“中”", Script::Asian},   {u"①中", Script::Asian},
        {u"ー中", Script::Asian},     {u"カ", Script::Asian},     {u"12", Script::Latin},
        {u"", Script::Latin},         {u"  ", Script::Latin},     {u"שלום", Script::Complex},
        {u"Привет", Script::Latin},   {u"𠮟", Script::Asian},
    };
    for (const Case& c : cases) {
        // Only the length of the text in UTF-16 units goes into the trace, not the text itself.
        SCOPED_TRACE(
            std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)).size());
        EXPECT_EQ(LeadingScript(c.text), c.script);
    }
}

TEST(A1Reference, ParsesCellsBlocksColumnsAndRows) {
    const int cols = 1024, rows = 1048576;
    // A block is left, top, right, bottom, counted from zero with both ends included, so B3 is
    // column 1 and row 2 twice.
    EXPECT_EQ(ParseA1("B3", cols, rows), (CellBlock{1, 2, 1, 2}));
    EXPECT_EQ(ParseA1("$a$1:d5", cols, rows), (CellBlock{0, 0, 3, 4}));
    // Corners given in the wrong order are sorted, so left never exceeds right in a parsed block.
    EXPECT_EQ(ParseA1("D5:A1", cols, rows), (CellBlock{0, 0, 3, 4}));
    EXPECT_EQ(ParseA1("B:C", cols, rows), (CellBlock{1, 0, 2, rows - 1}));
    EXPECT_EQ(ParseA1("2:4", cols, rows), (CellBlock{0, 1, cols - 1, 3}));
    // AMJ is 1 × 676 + 13 × 26 + 10 = 1024, the last column, with index 1023. AMK in the list
    // below is one too far.
    EXPECT_EQ(ParseA1("AMJ1", cols, rows), (CellBlock{1023, 0, 1023, 0}));
    // The whole text has to be a reference inside the grid. Half references, a cell paired with a
    // column, sheet names, blanks, row 0 and the row after the last are all refused.
    for (const char* bad : {"", "A", "1", "A0", "AMK1", "A1:", "A1.B2", "Sheet1!A1", " A1", "A1:B",
                            "$$1", "A1B2", "A1048577"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseA1(bad, cols, rows));
    }
    EXPECT_EQ(A1Address({0, 0, 0, 0}), "$A$1");
    EXPECT_EQ(A1Address({26, 1, 27, 9}), "$AA$2:$AB$10");
    // One and two letters name 26 + 676 = 702 columns, so index 701 is the last with two and 702
    // starts the three-letter names.
    EXPECT_EQ(ColumnLetters(701), "ZZ");
    EXPECT_EQ(ColumnLetters(702), "AAA");
}

TEST(XlsWindow, BadFilesGiveNothing) {
    EXPECT_FALSE(XlsSelectedSheetOf(""));
    EXPECT_FALSE(XlsSelectedSheetOf("not a compound file at all"));
    // A compound-file header whose sectors lie beyond the end.
    std::string header(512, '\0');
    const unsigned char magic[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    // The cast is needed because the bytes are above 0x7F and char may be signed.
    for (int i = 0; i < 8; ++i) header[i] = static_cast<char>(magic[i]);
    header[0x1E] = 9;   // 512-byte sectors
    header[0x2C] = 1;   // one FAT sector ...
    // Sector 40 would start at byte (40 + 1) × 512 = 20992 of a 512-byte input, so the reader has
    // to check the position before it follows it.
    header[0x4C] = 40;  // ... at sector 40, which is not there
    EXPECT_FALSE(XlsSelectedSheetOf(header));
    // A file that cannot be opened gives an empty result too, not an exception.
    EXPECT_FALSE(XlsSelectedSheet("/no/such/file.xls"));
}
