// The Microsoft-made workbooks of the shared fixtures (see their MANIFEST.md):
// every fact marked [T] (asserted by the source project's own test) or [D]
// (stated by the document itself) that an Excel rule reads, as the model
// gives it. Where LibreOffice cannot keep a fact the test says so and checks
// what it does give.

#include <gtest/gtest.h>

#include <cmath>

#include "calc_suite.h"
#include "grading/excel_grade.h"
#include "grading/grade_info.h"
#include "platform/office/calc/column_width.h"
#include "platform/office/calc/xls_window.h"
#include "platform/text/gbk.h"

using office::Variant;

class MsOffice : public CalcTest {
protected:
    void SetUp() override {
        dir_ = MsOfficeDir();
        if (dir_.empty()) GTEST_SKIP() << "the Microsoft-made fixtures are not here";
    }
    void TearDown() override {
        if (!dir_.empty()) CloseAll();
    }

    Variant Sheet(const std::string& file, int index) {
        return Open(dir_ / file).get("Worksheets", {Variant::int32(index)});
    }
    Variant Sheet(const std::string& file, const std::string& name) {
        return Open(dir_ / file).get("Worksheets", {Variant::text(text::Utf8ToGbk(name))});
    }

    struct Expect {
        const char* path;
        const char* text;
    };
    void CheckAll(const Variant& from, std::initializer_list<Expect> cases) {
        for (const Expect& e : cases) {
            SCOPED_TRACE(e.path);
            try {
                EXPECT_EQ(Read(from, e.path), e.text);
            } catch (const std::exception& ex) {
                ADD_FAILURE() << ex.what();
            }
        }
    }

    std::filesystem::path dir_;
};

// POI TestHSSFPalette: font colours and solid or absent fills.
TEST_F(MsOffice, SimpleWithColours) {
    CheckAll(Sheet("SimpleWithColours.xls", 1), {
                                                    {"Range(A1).Text", "I'm plain"},
                                                    {"Range(A1).Font.Color", "0"},  // automatic
                                                    {"Range(A1).Interior.Color", "16777215"},
                                                    {"Range(A1).Interior.Pattern", "-4142"},
                                                    {"Range(A2).Font.Color", "255"},
                                                    {"Range(A2).Interior.Pattern", "-4142"},
                                                    {"Range(A3).Font.Color", "255"},
                                                    {"Range(A3).Interior.Color", "65280"},
                                                    {"Range(A3).Interior.Pattern", "1"},
                                                    {"Range(A4).Font.Color", "16711935"},
                                                    {"Range(A4).Interior.Pattern", "-4142"},
                                                    {"Range(A4).Interior.Color", "16777215"},
                                                    {"Range(A5).Font.Color", "16711935"},
                                                    {"Range(A5).Interior.Pattern", "-4142"},
                                                });
}

// POI TestCellStyle.testGetSetBorderHair: the right border of the cell (i,i).
TEST_F(MsOffice, CellStyleBorders) {
    const Variant sheet = Sheet("55341_CellStyleBorder.xls", 1);
    struct Case {
        const char* cell;
        const char* style;
        const char* weight;
    } cases[] = {
        {"A1", "1", "1"},          // hair
        {"B2", "-4118", "2"},      // dotted
        {"C3", "5", "2"},          // dash dot dot
        {"D4", "-4115", "2"},      // dashed
        {"E5", "1", "2"},          // thin
        {"F6", "5", "-4138"},      // medium dash dot dot
        {"H8", "4", "-4138"},      // medium dash dot
        {"I9", "-4115", "-4138"},  // medium dashed
        {"J10", "1", "-4138"},     // medium
        {"K11", "1", "4"},         // thick
        {"L12", "-4119", "4"},     // double
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(Read(sheet, std::string("Range(") + c.cell + ").Borders(10).LineStyle"), c.style);
        EXPECT_EQ(Read(sheet, std::string("Range(") + c.cell + ").Borders(10).Weight"), c.weight);
    }
    // G7 is slanted dash-dot (Excel: 13, medium). LibreOffice has no slanted
    // line and imports it as a medium dash-dot.
    EXPECT_EQ(Read(sheet, "Range(G7).Borders(10).LineStyle"), "4");
    EXPECT_EQ(Read(sheet, "Range(G7).Borders(10).Weight"), "-4138");
}

// POI TestHSSFSheet.columnWidthA: the widths of columns A..S of sheet 1 in
// the file, 1/256 character; sheet 2 has only the standard width.
TEST_F(MsOffice, ColumnWidths) {
    const int units[] = {365,  548,  731,  914,  1097, 1280, 1462, 1645, 1828, 2011,
                         2194, 2377, 2560, 2742, 2925, 3108, 3291, 3474, 3657};
    const Variant book = Open(dir_ / "colwidth.xls");
    const Variant sheet = book.get("Worksheets", {Variant::int32(1)});
    EXPECT_EQ(Read(sheet, "Range(A1).Font.Name"), "Arial");  // standard font: 7-pixel digits
    int exact = 0;
    for (int c = 0; c < 19; ++c) {
        const std::string cell = std::string(1, static_cast<char>('A' + c)) + "1";
        SCOPED_TRACE(cell);
        // Excel's width of the file's units, and ours: LibreOffice's own
        // import and export move the units by one or two, at most one pixel.
        const double excel = office::calc::ExcelColumnWidth(units[c], 7);
        const double ours = book.get("Worksheets", {Variant::int32(1)})
                                .get("Range", {Variant::text(cell), Variant::text(cell)})
                                .get("ColumnWidth")
                                .asDouble();
        EXPECT_LE(std::fabs(ours - excel), 1.0 / 7 + 1e-9) << ours << " vs " << excel;
        if (ours == excel) ++exact;
        EXPECT_EQ(Read(sheet, "Range(" + cell + ").UseStandardWidth"), "False");
    }
    EXPECT_GE(exact, 10) << "most widths should come out exactly";
    const Variant second = book.get("Worksheets", {Variant::int32(2)});
    EXPECT_EQ(Read(second, "StandardWidth"), "8.43");
    EXPECT_EQ(Read(second, "Range(A1:S1).UseStandardWidth"), "True");
    EXPECT_EQ(Read(second, "Range(A1:S1).ColumnWidth"), "8.43");
}

// POI TestHSSFChart.testThreeCharts: charts per sheet, titles, series names.
TEST_F(MsOffice, ThreeCharts) {
    const Variant book = Open(dir_ / "WithThreeCharts.xls");
    const Variant s1 = book.get("Worksheets", {Variant::int32(1)});
    const Variant s2 = book.get("Worksheets", {Variant::int32(2)});
    const Variant s3 = book.get("Worksheets", {Variant::int32(3)});
    EXPECT_EQ(Read(s1, "ChartObjects.Count"), "0");
    EXPECT_EQ(Read(s2, "ChartObjects.Count"), "2");
    CheckAll(s2, {
                     {"ChartObjects(1).Chart.HasTitle", "False"},
                     {"ChartObjects(1).Chart.SeriesCollection.Count", "2"},
                     {"ChartObjects(1).Chart.SeriesCollection(1).Name", "1st Column"},
                     {"ChartObjects(1).Chart.SeriesCollection(2).Name", "2nd Column"},
                     {"ChartObjects(2).Chart.HasTitle", "True"},
                     {"ChartObjects(2).Chart.ChartTitle.Caption", "Pie Chart Title Thingy"},
                     {"ChartObjects(2).Chart.SeriesCollection.Count", "1"},
                     // Every slice of the file's pie is pulled out by a quarter: Excel's
                     // exploded pie.
                     {"ChartObjects(2).Chart.ChartType", "69"},
                 });
    CheckAll(s3, {
                     {"ChartObjects.Count", "1"},
                     {"ChartObjects(1).Chart.ChartTitle.Caption", "Sheet 3 Chart with Title"},
                     {"ChartObjects(1).Chart.SeriesCollection.Count", "2"},
                 });
    // The series names, in whatever order LibreOffice keeps them.
    const std::string a = Read(s3, "ChartObjects(1).Chart.SeriesCollection(1).Name");
    const std::string b = Read(s3, "ChartObjects(1).Chart.SeriesCollection(2).Name");
    EXPECT_TRUE((a == "Squares" && b == "Base Numbers") || (a == "Base Numbers" && b == "Squares"))
        << a << ", " << b;
}

// POI TestBugs.test51262: B3 and B4 bold 10-point MS PGothic.
TEST_F(MsOffice, EastAsianFont) {
    CheckAll(Sheet("51262.xls", 1), {
                                        {"Range(B3).Font.Name", "ＭＳ Ｐゴシック"},
                                        {"Range(B3).Font.Bold", "True"},
                                        {"Range(B3).Font.Size", "10"},
                                        {"Range(B4).Font.Name", "ＭＳ Ｐゴシック"},
                                        {"Range(B4).Font.Bold", "True"},
                                        {"Range(B4).Font.Size", "10"},
                                    });
}

// xlrd test_merged_cells, and the cells that label themselves.
TEST_F(MsOffice, XfClass) {
    CheckAll(Sheet("xf_class.xls", "table2"), {
                                                  {"Range(C4:E7).MergeCells", "True"},
                                                  {"Range(D5).MergeCells", "True"},
                                                  {"Range(C4).Text", "MERGED"},
                                                  {"Range(B4).MergeCells", "False"},
                                              });
    CheckAll(Sheet("xf_class.xls", "table1"),
             {
                 {"Range(A1).Text", "RED"},
                 {"Range(A1).Interior.Color", "255"},
                 {"Range(A2).Interior.Color", "32768"},
                 {"Range(A3).Interior.Color", "13395456"},
                 {"Range(B1).Font.Color", "255"},
                 {"Range(B2).Font.Color", "32768"},
                 {"Range(B3).Font.Color", "13395456"},
                 {"Range(A4).HorizontalAlignment", "-4131"},
                 {"Range(B4).HorizontalAlignment", "-4108"},
                 {"Range(C4).HorizontalAlignment", "-4152"},
                 {"Range(A5).VerticalAlignment", "-4160"},
                 {"Range(B5).VerticalAlignment", "-4108"},
                 {"Range(C5).VerticalAlignment", "-4107"},
                 {"Range(A10).Borders(8).Color", "255"},
                 {"Range(A10).Borders(9).Color", "255"},
                 {"Range(A10).Borders(8).Weight", "-4138"},
                 {"Range(A10).Borders(7).Color", "32768"},
                 {"Range(A10).Borders(10).Weight", "2"},
                 {"Range(A10).Borders.Color", "0"},  // the edges differ
             });
}

// xlrd test_formulas: the cached results, and the formulas behind them.
TEST_F(MsOffice, Formulas) {
    CheckAll(Sheet("formula_test_sjmachin.xls", 1),
             {
                 {"Range(B2).Value", "МОСКВА Москва"},
                 {"Range(B3).Value", "0.142857142857143"},
                 {"Range(B4).Value", "ABCDEF"},
                 {"Range(B5).Value", ""},
                 // The cached logical result is a plain 1 to LibreOffice (Excel shows
                 // TRUE): a known loss.
                 {"Range(B6).Text", "1"},
                 {"Range(B7).Text", "#DIV/0!"},
                 {"Range(B3).Formula", "=1/7"},
                 {"Range(B4).Formula", "=\"ABC\"&\"DEF\""},
                 {"Range(B5).Formula", "=REPT(\"foo\",0)"},
                 {"Range(B6).Formula", "=2>1"},
                 {"Range(B7).Formula", "=1/0"},
                 {"Range(B8).Formula", "=B2"},
             });
}

// openpyxl test_read_complex_style (an .xlsx from Excel 2011 for Mac).
TEST_F(MsOffice, ComplexStyles) {
    const Variant sheet = Sheet("complex-styles.xlsx", 1);
    CheckAll(sheet, {
                        {"Range(A2).Font.Name", "Arial"},
                        {"Range(A2).Font.Size", "10"},
                        {"Range(A2).Font.Bold", "False"},
                        {"Range(A2).Font.Italic", "False"},
                        {"Range(A3).Font.Size", "12"},
                        {"Range(A3).Font.Bold", "True"},
                        {"Range(A4).Font.Size", "14"},
                        {"Range(A4).Font.Italic", "True"},
                        {"Range(A5).Font.Color", "16711731"},      // FF3300FF
                        {"Range(A6).Font.Color", "4626167"},       // theme 9: accent 6, F79646
                        {"Range(A7).Interior.Color", "6750207"},   // FFFFFF66
                        {"Range(A8).Interior.Color", "13020235"},  // theme 8: accent 5, 4BACC6
                        {"Range(A9).HorizontalAlignment", "-4131"},
                        {"Range(A10).HorizontalAlignment", "-4152"},
                        {"Range(A11).HorizontalAlignment", "-4108"},
                        {"Range(A12).VerticalAlignment", "-4160"},
                        {"Range(A13).VerticalAlignment", "-4108"},
                        {"Range(A14).VerticalAlignment", "-4107"},
                        {"Range(A15).NumberFormat", "0.00"},
                        {"Range(A16).NumberFormat",
                         "m/d/yyyy"},  // built-in 14, which openpyxl calls mm-dd-yy
                        {"Range(A17).NumberFormat", "0.00%"},
                        {"Range(A18:B18).MergeCells", "True"},
                        {"Range(A23:B24).MergeCells", "True"},
                        {"Range(A19).Borders.Color", "26112"},       // FF006600 on all four edges
                        {"Range(A21).Borders.Color", "10642560"},    // theme 7: accent 4, 8064A2
                        {"Range(A23).Interior.Color", "16764108"},   // FFCCCCFF
                        {"Range(A23).Borders(8).Color", "5880731"},  // theme 6: accent 3, 9BBB59
                        {"Range(A25).WrapText", "True"},
                        {"Range(I1).Interior.Color", "26112"},  // FF006600
                        {"Range(I1).Font.Color", "16711731"},   // FF3300FF
                        // Column A is 31.1640625 characters wide with padding:
                        // 249 pixels of Calibri 12 (8-pixel digits in the
                        // model's table), 30.5 characters.
                        {"Range(A1).ColumnWidth", "30.5"},
                    });
}

// xf_class.xls was saved with its second sheet selected (WINDOW1): Excel opens
// it there, and so does the model, though LibreOffice itself shows the first
// sheet of a workbook loaded without a window. A sheet activated afterwards
// stays active.
TEST_F(MsOffice, OpensOnTheSelectedSheet) {
    EXPECT_EQ(office::calc::XlsSelectedSheet(dir_ / "xf_class.xls"), 1);
    EXPECT_EQ(office::calc::XlsSelectedSheet(dir_ / "colwidth.xls"), 0);
    const Variant book = Open(dir_ / "xf_class.xls");
    EXPECT_EQ(Read(book, "ActiveSheet.Name"), "table2");
    book.get("Worksheets", {Variant::int32(3)}).call("Activate");
    EXPECT_EQ(Read(book, "ActiveSheet.Name"), "table3");
    CloseAll();

    // The grader opening the workbook itself grades that sheet.
    TExcelGrade grader;
    grader.SetFileName(text::Utf8ToGbk((dir_ / "xf_class.xls").string()));
    TGradeInfo info;
    info.RuleType = 150;
    info.Expected = "table2";
    grader.GradeRule(info);
    EXPECT_EQ(info.Actual, "table2");
    EXPECT_EQ(info.Result, kPassed);
}
