// A workbook reads the same while open and after LibreOffice saved it as
// .xls and opened it again; the Excel grader reads it through the model.

#include <gtest/gtest.h>

#include <map>

#include "calc_suite.h"
#include "grading/excel_grade.h"
#include "grading/grade_info.h"
#include "platform/office/dispatch.h"
#include "platform/text/gbk.h"

using office::Variant;

namespace {

// Paths from the first worksheet, per fixture.
const std::map<std::string, std::vector<std::string>>& Paths() {
    // The lambda fills the map once, on the first call, and the static keeps it until the program
    // ends, so the returned reference stays valid. ReadAll looks the fixture up with at(), so a
    // fixture without a key here raises.
    static const std::map<std::string, std::vector<std::string>> paths = [] {
        std::map<std::string, std::vector<std::string>> p;
        auto& cells = p["cells"];
        // Twelve rows with eight members each give 96 paths.
        for (int row = 1; row <= 12; ++row) {
            const std::string r = "Range(A" + std::to_string(row) + ")";
            for (const char* m : {".Text", ".Font.Name", ".Font.Size", ".Font.Color", ".Font.Bold",
                                  ".Font.Italic", ".Font.Shadow", ".Font.Underline"})
                cells.push_back(r + m);
        }
        // Only odd rows are read, 1, 3 and so on up to 29: 15 cells with ten border paths each.
        for (int row = 1; row <= 29; row += 2) {
            const std::string r = "Range(C" + std::to_string(row) + ")";
            for (const char* m :
                 {".Borders.LineStyle", ".Borders.Weight", ".Borders.Color",
                  ".Borders(5).LineStyle", ".Borders(7).LineStyle", ".Borders(8).LineStyle",
                  ".Borders(8).Weight", ".Borders(8).Color", ".Borders(9).Weight",
                  ".Borders(10).LineStyle"})
                cells.push_back(r + m);
        }
        // Blocks of several cells, and the only ranges asked for Borders(11) and Borders(12).
        for (const char* r : {"Range(E1:F2)", "Range(E4:F5)"}) {
            for (const char* m : {".Borders.LineStyle", ".Borders(8).LineStyle",
                                  ".Borders(11).LineStyle", ".Borders(12).LineStyle"})
                cells.push_back(std::string(r) + m);
        }
        // Two-cell ranges stand beside single cells because their cells may differ: the grader
        // test below expects an empty font name for A5:A6, and such an answer has to survive the
        // save too.
        for (const char* r : {"Range(H1)", "Range(H2)", "Range(H3)", "Range(H1:H2)", "Range(A5:A6)",
                              "Range(A9:A10)"}) {
            for (const char* m : {".Interior.Color", ".Interior.Pattern", ".Font.Name", ".Text"})
                cells.push_back(std::string(r) + m);
        }
        // Adding a key to a std::map moves no element, so taking this reference leaves the earlier
        // one valid.
        auto& formats = p["formats"];
        for (int row = 1; row <= 11; ++row) {
            // The column is a single char, which works up to Z. Here 11 rows, 14 columns and 11
            // members make 1694 paths.
            for (char col = 'A'; col <= 'N'; ++col) {
                const std::string r = std::string("Range(") + col + std::to_string(row) + ")";
                for (const char* m :
                     {".Text", ".NumberFormat", ".HorizontalAlignment", ".VerticalAlignment",
                      ".MergeCells", ".Orientation", ".WrapText", ".ColumnWidth", ".RowHeight",
                      ".UseStandardWidth", ".UseStandardHeight"})
                    formats.push_back(r + m);
                // Formulas are compared for columns A to D only, 44 further paths.
                if (col <= 'D') formats.push_back(r + ".Formula");
            }
        }
        // These paths start at the worksheet itself, without the single-cell prefix built in the
        // loops above.
        for (const char* m : {"Name", "StandardWidth", "StandardHeight", "Range(G1:I2).MergeCells"})
            formats.push_back(m);
        auto& charts = p["charts"];
        for (const char* m :
             {"ChartObjects.Count", "ChartObjects(1).Chart.HasTitle",
              "ChartObjects(1).Chart.ChartTitle.Caption", "ChartObjects(1).Chart.ChartType",
              "ChartObjects(1).Chart.Axes(1).AxisTitle.Caption",
              "ChartObjects(1).Chart.Axes(2).AxisTitle.Caption",
              "ChartObjects(1).Chart.SeriesCollection.Count",
              "ChartObjects(1).Chart.SeriesCollection(1).Formula",
              "ChartObjects(1).Chart.SeriesCollection(2).Formula",
              "ChartObjects(1).Chart.HasLegend", "ChartObjects(1).Chart.Legend.Position"})
            charts.push_back(m);
        return p;
    }();
    return paths;
}

}  // namespace

class RoundTrip : public CalcTest {
protected:
    // Runs after a failed ASSERT as well, so a test that stops halfway leaves no workbook open for
    // the next one.
    void TearDown() override { CloseAll(); }

    // Every path's text, or "error" when it raises.
    static std::map<std::string, std::string> ReadAll(const Variant& book,
                                                      const std::string& fixture) {
        std::map<std::string, std::string> values;
        // The sheet is taken by position, so the result does not depend on which sheet is active.
        const Variant sheet = book.get("Worksheets", {Variant::int32(1)});
        for (const std::string& p : Paths().at(fixture)) {
            // The try sits inside the loop so that one unreadable path does not end the reading.
            // Only AutomationError is turned into a value; another exception fails the test.
            try {
                values[p] = Read(sheet, p);
            } catch (const AutomationError&) {
                values[p] = "error";
            }
        }
        return values;
    }
};

TEST_F(RoundTrip, ValuesSurviveASaveAsXls) {
    for (const char* fixture : {"cells", "formats", "charts"}) {
        SCOPED_TRACE(fixture);
        // Save writes back to the file that was opened, so the test works on a copy, such as
        // saved-cells.xls, and leaves the fixture as it was.
        const std::filesystem::path copy =
            Copy(Xls(fixture), std::string("saved-") + fixture + ".xls");
        Variant book = Open(copy);
        const std::map<std::string, std::string> before = ReadAll(book, fixture);
        book.call("Save");
        // Everything is closed before the second Open so that the values in after come from the
        // saved file and not from the workbook still in memory.
        CloseAll();
        book = Open(copy);
        const std::map<std::string, std::string> after = ReadAll(book, fixture);
        // Counted anew for each fixture, so each may have at most two unreadable paths.
        int errors = 0;
        // Both maps are built from the same path list, so at() finds each key. A path that raised
        // before the save must raise after it too, since "error" is compared like other text.
        for (const auto& [path, value] : before) {
            EXPECT_EQ(after.at(path), value) << path;
            if (value == "error") ++errors;
        }
        // The paths are meant to be readable: only the few with nothing to
        // read (a title a chart lacks) may fail.
        EXPECT_LT(errors, 3);
        CloseAll();
    }
}

// A workbook already open is graded on its first worksheet, whatever sheet
// its window shows; the grader's rules read through the model.
TEST_F(RoundTrip, GraderReadsTheOpenWorkbooksFirstSheet) {
    const Variant book = Open(Xls("formats"));
    // With the second sheet active, first and active sheet differ. A grader that followed the
    // active sheet would miss the name 数据 that rule 150 expects.
    book.get("Worksheets", {Variant::int32(2)}).call("Activate");
    // These three are preconditions, hence ASSERT: unless the second sheet is active and the first
    // is 数据, the rules below would prove nothing.
    ASSERT_EQ(Read(book, "ActiveSheet.Name"), "成绩 表");
    ASSERT_EQ(Read(App(), "ActiveSheet.Name"), "成绩 表");
    ASSERT_EQ(Read(App(), "Workbooks.Item(1).Worksheets.Item(1).Name"), "数据");

    // The grader finds the open workbook by its full path.
    const std::string fileName = text::Utf8ToGbk(Xls("formats").string());
    TExcelGrade grader;
    grader.SetFileName(fileName);
    // The texts are UTF-8 here and are converted to GBK on the way into the grader, then back
    // again for the comparison.
    struct Rule {
        int type;
        const char* target;
        const char* expected;
    } rules[] = {
        {150, "", "数据"},
        {100, "B2", "=IF(A1>1,\"大\",\"小\")"},
        {101, "D3", "yyyy\"年\"m\"月\"d\"日\""},
        {104, "G1:H2", "True"},
        {105, "J2", "45"},
        {108, "A10", "30"},
        {10, "D2", "2023-03-15"},
        {11, "A1", "宋体"},
        {12, "A1", "12"},
    };
    for (const Rule& r : rules) {
        SCOPED_TRACE(std::to_string(r.type) + " " + r.target);
        TGradeInfo info;
        info.RuleType = r.type;
        info.Target = text::Utf8ToGbk(r.target);
        info.Expected = text::Utf8ToGbk(r.expected);
        // No rule expects this word, so a rule that the grader skips without writing Actual fails
        // the comparison.
        info.Actual = "untouched";
        grader.GradeRule(info);
        // The value read and the verdict are checked separately, so a failure shows whether the
        // reading or the judging went wrong.
        EXPECT_EQ(text::GbkToUtf8(info.Actual), r.expected);
        EXPECT_EQ(info.Result, kPassed);
    }
}

// The grader's readers of every family on the cells and charts workbooks.
TEST_F(RoundTrip, GraderReadsEveryFamily) {
    // The part after the dash in a target matters: type 20 expects 1 for C27-1 but an empty text
    // for plain C27.
    struct Rule {
        const char* file;
        int type;
        const char* target;
        const char* expected;
    } rules[] = {
        {"cells", 10, "A3", "12,345.50"},
        {"cells", 11, "A2", "黑体"},
        {"cells", 12, "A2", "10.5"},
        {"cells", 13, "A1", "255"},
        {"cells", 14, "A1", "True"},
        {"cells", 15, "A4", "False"},
        {"cells", 16, "A3", "True"},
        {"cells", 17, "A3", "-4119"},
        {"cells", 11, "A5:A6", ""},
        {"cells", 20, "C27-1", "1"},
        {"cells", 22, "C27-1", "4"},
        {"cells", 21, "C27-2", "16711680"},
        {"cells", 20, "C27", ""},
        {"cells", 21, "C27", "0"},
        {"cells", 20, "E1:F2-5", "1"},
        {"cells", 30, "H1", "65535"},
        {"cells", 31, "H2", "-4142"},
        {"cells", 32, "H1", "0"},
        {"charts", 50, "1", "成绩图"},
        {"charts", 51, "1", "51"},
        {"charts", 54, "1", "姓名"},
        {"charts", 55, "1", "分数"},
        {"charts", 56, "1", "2"},
        {"charts", 57, "1", "=SERIES(col!$B$1,col!$A$2:$A$4,col!$B$2:$B$4,1)"},
        {"charts", 58, "1", "-4107"},
        {"charts", 50, "2", ""},
    };
    // GradeRules takes one workbook and a list of lines, so the rules are grouped by file and each
    // group is graded in one call.
    for (const char* file : {"cells", "charts"}) {
        RuleList lines;
        for (const Rule& r : rules) {
            if (std::string(r.file) != file) continue;
            TGradeInfo info;
            info.RuleType = r.type;
            info.Target = text::Utf8ToGbk(r.target);
            info.Expected = text::Utf8ToGbk(r.expected);
            info.Points = 10;
            info.Actual = "untouched";
            // The separator must match the one given to StrToGradeInfo below, and must not occur
            // in a target or expected text; none in the table contains it.
            lines.push_back(GradeInfoToStr(info, '~'));
        }
        // The grader opens the workbook itself: its active sheet, the first.
        TExcelGrade::GradeRules(lines, text::Utf8ToGbk(Xls(file).string()), nullptr);
        // The outcome is read back from the same lines, which GradeRules updates in place.
        // Expected has made the same trip through the line as Actual.
        for (const std::string& line : lines) {
            const TGradeInfo info = StrToGradeInfo(line, '~');
            SCOPED_TRACE(std::to_string(info.RuleType) + " " + text::GbkToUtf8(info.Target));
            EXPECT_EQ(text::GbkToUtf8(info.Actual), text::GbkToUtf8(info.Expected));
            EXPECT_EQ(info.Result, kPassed);
        }
        // Closes what is open before the next file is graded.
        CloseAll();
    }
}
