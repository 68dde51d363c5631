// Charts of a workbook LibreOffice saved as .xls, read through
// "excel.application": titles, Excel's chart type codes, axes, series and
// legends.

#include <gtest/gtest.h>

#include "calc_fixtures.h"
#include "calc_suite.h"
#include "platform/text/gbk.h"

using office::Variant;

// Each test opens the charts workbook afresh and closes it afterwards, while the office itself
// keeps running for the whole suite.
class ChartFamily : public CalcTest {
protected:
    void SetUp() override { book_ = Open(Xls("charts")); }
    void TearDown() override { CloseAll(); }

    // Passes the name as GBK text, where a number would be sent as a Long index. Every call looks
    // the sheet up again in book_, so it needs SetUp to have run.
    Variant Sheet(const std::string& name) {
        return book_.get("Worksheets", {Variant::text(text::Utf8ToGbk(name))});
    }

    Variant book_;
};

TEST_F(ChartFamily, TitlesAxesSeriesLegend) {
    const Variant col = Sheet("col");
    // The kind is checked beside the text because Read flattens everything to a string: a Long 51
    // and a String "51" would look the same there.
    struct Expect {
        const char* path;
        const char* text;
        const char* kind;
    } cases[] = {
        {"ChartObjects.Count", "1", "Long"},
        {"ChartObjects(1).Chart.HasTitle", "True", "Boolean"},
        {"ChartObjects(1).Chart.ChartTitle.Caption", "成绩图", "String"},
        {"ChartObjects(1).Chart.ChartType", "51", "Long"},
        {"ChartObjects(1).Chart.Axes(1).HasTitle", "True", "Boolean"},
        {"ChartObjects(1).Chart.Axes(1).AxisTitle.Caption", "姓名", "String"},
        {"ChartObjects(1).Chart.Axes(2).HasTitle", "True", "Boolean"},
        {"ChartObjects(1).Chart.Axes(2).AxisTitle.Caption", "分数", "String"},
        {"ChartObjects(1).Chart.SeriesCollection.Count", "2", "Long"},
        {"ChartObjects(1).Chart.SeriesCollection(1).Formula",
         "=SERIES(col!$B$1,col!$A$2:$A$4,col!$B$2:$B$4,1)", "String"},
        {"ChartObjects(1).Chart.SeriesCollection(2).Formula",
         "=SERIES(col!$C$1,col!$A$2:$A$4,col!$C$2:$C$4,2)", "String"},
        {"ChartObjects(1).Chart.SeriesCollection(1).Name", "语文", "String"},
        {"ChartObjects(1).Chart.HasLegend", "True", "Boolean"},
        {"ChartObjects(1).Chart.Legend.Position", "-4107", "Long"},
    };
    for (const Expect& e : cases) {
        SCOPED_TRACE(e.path);
        // An exception fails only the current path, named by the trace, and the loop goes on to
        // the next one.
        try {
            EXPECT_EQ(Read(col, e.path), e.text);
            EXPECT_EQ(Kind(col, e.path), e.kind);
        } catch (const std::exception& ex) {
            ADD_FAILURE() << ex.what();
        }
    }
    // A chart without titles, one without a legend.
    EXPECT_EQ(Read(Sheet("line"), "ChartObjects(1).Chart.HasTitle"), "False");
    // HasTitle can be asked of a chart without a title and answers False, but reaching for the
    // title's caption must throw rather than give an empty text. The axis titles and the legend
    // below follow the same rule.
    EXPECT_THROW(Walk(Sheet("line"), "ChartObjects(1).Chart.ChartTitle.Caption"), AutomationError);
    EXPECT_EQ(Read(Sheet("line"), "ChartObjects(1).Chart.Axes(1).HasTitle"), "False");
    EXPECT_THROW(Walk(Sheet("line"), "ChartObjects(1).Chart.Axes(2).AxisTitle.Caption"),
                 AutomationError);
    EXPECT_EQ(Read(Sheet("col3d"), "ChartObjects(1).Chart.HasLegend"), "False");
    EXPECT_THROW(Walk(Sheet("col3d"), "ChartObjects(1).Chart.Legend.Position"), AutomationError);
    // Pie charts have no axes; a chart has no fourth axis.
    EXPECT_THROW(Walk(Sheet("pie"), "ChartObjects(1).Chart.Axes(1).HasTitle"), AutomationError);
    // The col chart answers for axes 1 and 2 in the table above, so 3 is the first index past
    // them.
    EXPECT_THROW(Walk(col, "ChartObjects(1).Chart.Axes(3).HasTitle"), AutomationError);
    EXPECT_EQ(Read(Sheet("pie"), "ChartObjects(1).Chart.ChartTitle.Caption"), "饼图");
    // Legend positions.
    EXPECT_EQ(Read(Sheet("colstack"), "ChartObjects(1).Chart.Legend.Position"), "-4152");
    // The three sheets here and col above expect four different codes, so a model that gave one
    // fixed position would fail.
    EXPECT_EQ(Read(Sheet("colpct"), "ChartObjects(1).Chart.Legend.Position"), "-4131");
    EXPECT_EQ(Read(Sheet("bar"), "ChartObjects(1).Chart.Legend.Position"), "-4160");
    // Two charts; a sheet without any; a sheet name Excel quotes.
    EXPECT_EQ(Read(Sheet("two"), "ChartObjects.Count"), "2");
    // Charts are numbered from 1 within their sheet, so the second caption shows that the index
    // really selects a chart.
    EXPECT_EQ(Read(Sheet("two"), "ChartObjects(2).Chart.ChartTitle.Caption"), "第二个");
    EXPECT_EQ(Read(Sheet("none"), "ChartObjects.Count"), "0");
    // A count of 0 is a valid answer, but index 1 on the same sheet is an error.
    EXPECT_THROW(Walk(Sheet("none"), "ChartObjects(1).Chart"), AutomationError);
    // The space in the sheet name puts quotes around it in all three references, while col has
    // none. The last argument is the order of the series, 1 here and 2 for the second series of
    // col.
    EXPECT_EQ(Read(Sheet("My Sheet"), "ChartObjects(1).Chart.SeriesCollection(1).Formula"),
              "=SERIES('My Sheet'!$B$1,'My Sheet'!$A$2:$A$4,'My Sheet'!$B$2:$B$4,1)");
    // col has two series, so 3 is one past the end.
    EXPECT_THROW(Walk(col, "ChartObjects(1).Chart.SeriesCollection(3).Formula"), AutomationError);
}

TEST_F(ChartFamily, ChartTypes) {
    // Pairs a sheet with the type code expected of its first chart. The codes are strings because
    // Read returns text, so negative ones such as "-4102" compare as they are written.
    const std::pair<const char*, const char*> cases[] = {
        {"col", "51"},         {"colstack", "52"},   {"colpct", "53"},      {"bar", "57"},
        {"col3d", "54"},       {"line", "4"},        {"linesym", "65"},     {"linestack", "63"},
        {"pie", "5"},          {"pie3d", "-4102"},   {"ring", "-4120"},     {"area", "1"},
        {"areastack", "76"},   {"scatter", "-4169"}, {"scatterline", "74"}, {"radar", "-4151"},
        {"filledradar", "82"},
    };
    for (const auto& [sheet, code] : cases) {
        SCOPED_TRACE(sheet);
        try {
            EXPECT_EQ(Read(Sheet(sheet), "ChartObjects(1).Chart.ChartType"), code);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}
