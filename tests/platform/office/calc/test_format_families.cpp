// Range formats and sheet properties of a workbook LibreOffice saved as .xls,
// read through "excel.application", and compared with what the .xls file
// itself records where it records them.

#include <gtest/gtest.h>

#include <map>

#include "calc_suite.h"
#include "platform/office/calc/column_width.h"
#include "platform/office/calc/number_format.h"
#include "platform/text/gbk.h"

using office::Variant;

// Each test gets its own fixture object and its own opened workbook, so nothing a test changes in
// the model reaches the next one.
class FormatFamilies : public CalcTest {
protected:
    // Paths in the tests start from sheet_, the first worksheet, unless they are given book_. Both
    // must be set again if a test closes the workbook.
    void SetUp() override {
        book_ = Open(Xls("formats"));
        sheet_ = book_.get("Worksheets", {Variant::int32(1)});
    }
    void TearDown() override { CloseAll(); }

    struct Expect {
        const char* path;
        const char* text;
        // The kind is needed besides the text because Null and an empty string both read as "".
        // Only the kind tells "the cells differ" from "there is nothing here".
        const char* kind;
    };
    // Each path is walked twice, once for the text and once for the kind, so it must be a plain
    // read that changes nothing.
    void CheckAll(const Variant& from, std::initializer_list<Expect> cases) {
        for (const Expect& e : cases) {
            SCOPED_TRACE(e.path);
            // The exception is caught inside the loop, so a path that fails is reported under its
            // own trace and the remaining ones are still checked.
            try {
                EXPECT_EQ(Read(from, e.path), e.text);
                EXPECT_EQ(Kind(from, e.path), e.kind);
            } catch (const std::exception& ex) {
                ADD_FAILURE() << ex.what();
            }
        }
    }

    Variant book_, sheet_;
};

TEST_F(FormatFamilies, Formula) {
    // Formula gives a String even for a constant: 42 comes back as text, and an empty cell as an
    // empty String, not Null. Value keeps the type of the result, hence Double for B1 and String
    // for B2.
    CheckAll(sheet_, {
                         {"Range(B1).Formula", "=SUM(A1:A3)", "String"},
                         {"Range(B2).Formula", "=IF(A1>1,\"大\",\"小\")", "String"},
                         {"Range(B3).Formula", "=ROUND(AVERAGE(A1:A3),2)", "String"},
                         {"Range(B4).Formula", "=RANK(A1,$A$1:$A$3)", "String"},
                         {"Range(B5).Formula", "='成绩 表'!B2*2", "String"},
                         {"Range(B6).Formula", "=IF(TRUE,FALSE,1)", "String"},
                         // A union as one argument keeps its parentheses, as Excel shows it.
                         {"Range(B7).Formula", "=SUM((A1:A2,A3))", "String"},
                         {"Range(B8).Formula", "=COUNTIF(A1:A3,\">15\")", "String"},
                         {"Range(C1).Formula", "42", "String"},
                         {"Range(C2).Formula", "text", "String"},
                         {"Range(C3).Formula", "", "String"},
                         {"Range(C4).Formula", "3.5", "String"},
                         {"Range(B1).Value", "60", "Double"},
                         {"Range(B2).Value", "大", "String"},
                         {"Range(B1).Text", "60", "String"},
                         // A logical result loaded from a .xls file is a plain number to
                         // LibreOffice (Excel shows FALSE): a known loss.
                         {"Range(B6).Text", "0", "String"},
                     });
}

TEST_F(FormatFamilies, NumberFormat) {
    // The Text rows show that the format is also applied, not just reported. D1 and D2 have
    // different formats, so the block of both has no single answer and gives Null.
    CheckAll(sheet_, {
                         {"Range(D1).NumberFormat", "0.00", "String"},
                         {"Range(D1).Text", "1234.50", "String"},
                         {"Range(D2).NumberFormat", "yyyy-mm-dd", "String"},
                         {"Range(D2).Text", "2023-03-15", "String"},
                         {"Range(D3).NumberFormat", "yyyy\"年\"m\"月\"d\"日\"", "String"},
                         {"Range(D3).Text", "2023年3月15日", "String"},
                         {"Range(D4).NumberFormat", "0.00%", "String"},
                         {"Range(D4).Text", "25.60%", "String"},
                         {"Range(D5).NumberFormat", "General", "String"},
                         {"Range(D6).NumberFormat", "@", "String"},
                         {"Range(D7).NumberFormat", "#,##0.00", "String"},
                         {"Range(D7).Text", "1,234.50", "String"},
                         {"Range(D8).NumberFormat", "0.00E+00", "String"},
                         {"Range(D9).NumberFormat", "hh:mm:ss", "String"},
                         {"Range(D9).Text", "13:05:09", "String"},
                         {"Range(D10).NumberFormat", "0.00;[Red]-0.00", "String"},
                         {"Range(D1:D2).NumberFormat", "", "Null"},
                     });
}

// What the model gives is, in Excel's spelling, the code the file records.
TEST_F(FormatFamilies, NumberFormatMatchesTheFileRecords) {
    // The file is parsed here without the office, which gives the model's answers a second source
    // to be held against.
    const XlsFile file = ReadXls(Xls("formats"));
    const XlsSheet& s = file.sheet("数据");
    // Rows and columns of the parsed file count from zero: row 0 with column 3 is D1, and the ten
    // rows end at D10.
    for (int row = 0; row < 10; ++row) {
        const std::string cell = "D" + std::to_string(row + 1);
        SCOPED_TRACE(cell);
        const std::string recorded = file.cellFormat(s, row, 3);
        const std::string ours = Read(sheet_, "Range(" + cell + ").NumberFormat");
        // Excel's built-in formats are kept by number.
        static const std::map<std::string, std::string> builtIn = {
            {"builtin:0", "General"}, {"builtin:1", "0"},         {"builtin:2", "0.00"},
            {"builtin:3", "#,##0"},   {"builtin:4", "#,##0.00"},  {"builtin:9", "0%"},
            {"builtin:10", "0.00%"},  {"builtin:11", "0.00E+00"}, {"builtin:21", "h:mm:ss"},
            {"builtin:49", "@"}};
        const auto it = builtIn.find(recorded);
        // A format with a code of its own is used as recorded. A built-in one is looked up by
        // number, so "builtin:10" becomes 0.00%.
        const std::string code = it != builtIn.end() ? it->second : recorded;
        // A number missing from the table is left as "builtin:…", and rfind at position 0 finds
        // that prefix. The test then stops with a clear message instead of comparing a number with
        // a format code.
        ASSERT_NE(code.rfind("builtin:", 0), 0u) << "an unknown built-in format " << recorded;
        // Keys are compared, not spellings, because the file may write yyyy\-mm\-dd where the
        // model gives yyyy-mm-dd.
        EXPECT_EQ(office::calc::NumberFormatKey(ours), office::calc::NumberFormatKey(code))
            << "file: " << recorded;
    }
}

TEST_F(FormatFamilies, Alignment) {
    // Blocks whose cells differ give Null, as E1:E2 (left and centre) and F1:F2 (top and centre)
    // show. E6 is a cell in general alignment, which has the code 1 and not the code for left.
    CheckAll(sheet_, {
                         {"Range(E1).HorizontalAlignment", "-4131", "Long"},
                         {"Range(E2).HorizontalAlignment", "-4108", "Long"},
                         {"Range(E3).HorizontalAlignment", "-4152", "Long"},
                         {"Range(E4).HorizontalAlignment", "-4130", "Long"},
                         {"Range(E5).HorizontalAlignment", "5", "Long"},
                         {"Range(E6).HorizontalAlignment", "1", "Long"},
                         {"Range(E7).HorizontalAlignment", "-4117", "Long"},
                         {"Range(E1:E2).HorizontalAlignment", "", "Null"},
                         {"Range(F1).VerticalAlignment", "-4160", "Long"},
                         {"Range(F2).VerticalAlignment", "-4108", "Long"},
                         {"Range(F3).VerticalAlignment", "-4107", "Long"},
                         {"Range(F4).VerticalAlignment", "-4107", "Long"},
                         // Vertical justify comes back from the .xls file as bottom (with
                         // wrapping), which Excel would read as justify (-4130).
                         {"Range(F5).VerticalAlignment", "-4107", "Long"},
                         {"Range(F6).VerticalAlignment", "-4117", "Long"},
                         {"Range(F1:F2).VerticalAlignment", "", "Null"},
                     });
}

TEST_F(FormatFamilies, MergeOrientationWrap) {
    CheckAll(sheet_, {
                         {"Range(G1).MergeCells", "True", "Boolean"},
                         {"Range(H2).MergeCells", "True", "Boolean"},
                         {"Range(G1:H2).MergeCells", "True", "Boolean"},
                         {"Range(G1:I2).MergeCells", "", "Null"},
                         {"Range(I1).MergeCells", "False", "Boolean"},
                         {"Range(I1:I2).MergeCells", "False", "Boolean"},
                         {"Range(G1).Text", "合并", "String"},
                         {"Range(J1).Orientation", "-4171", "Long"},
                         {"Range(J2).Orientation", "45", "Long"},
                         {"Range(J3).Orientation", "-45", "Long"},
                         {"Range(J4).Orientation", "-4166", "Long"},
                         {"Range(J5).Orientation", "-4128", "Long"},
                         {"Range(J6).Orientation", "-4170", "Long"},
                         {"Range(J1:J2).Orientation", "", "Null"},
                         {"Range(K1).WrapText", "True", "Boolean"},
                         {"Range(K2).WrapText", "False", "Boolean"},
                         {"Range(K1:K2).WrapText", "", "Null"},
                     });
}

// Column widths and row heights against the .xls file LibreOffice writes
// when it saves the workbook: its column units in Excel's characters (宋体 12:
// 8-pixel digits), its row heights in points.
TEST_F(FormatFamilies, SizesMatchWhatTheSaveWrites) {
    // This test saves, so it leaves the workbook opened by SetUp and works on a copy. The shared
    // fixture keeps its contents for the other tests.
    CloseAll();
    const std::filesystem::path copy = Copy(Xls("formats"), "sizes.xls");
    book_ = Open(copy);
    // The old sheet_ belonged to the workbook just closed and has to be replaced along with book_.
    sheet_ = book_.get("Worksheets", {Variant::int32(1)});
    std::map<std::string, std::string> read;
    const char* const paths[] = {"StandardWidth",
                                 "StandardHeight",
                                 "Range(A1).ColumnWidth",
                                 "Range(L1).ColumnWidth",
                                 "Range(M1).ColumnWidth",
                                 "Range(N1).ColumnWidth",
                                 "Range(A1).UseStandardWidth",
                                 "Range(L1).UseStandardWidth",
                                 "Range(A10).RowHeight",
                                 "Range(D11).RowHeight",
                                 "Range(A12).RowHeight"};
    // All values are read before the save, so they are what the model says by itself and cannot be
    // influenced by the writing of the file.
    for (const char* p : paths) read[p] = Read(sheet_, p);
    book_.call("Save");

    // The copy is parsed only after Save, since the records wanted here are the ones the export
    // writes.
    const XlsFile file = ReadXls(copy);
    const XlsSheet& s = file.sheet("数据");
    // The test must stop if the record is missing, because the optional is dereferenced just
    // below.
    ASSERT_TRUE(s.defColWidth);
    const std::string standard =
        office::FormatGeneral(office::calc::ExcelStandardWidth(*s.defColWidth, 8));
    EXPECT_EQ(read["StandardWidth"], standard);
    // -1 means that the file has no width of its own for the column, so the model has to answer
    // with the standard width.
    EXPECT_EQ(file.columnUnits(s, 0), -1);  // A and M have the standard width
    EXPECT_EQ(file.columnUnits(s, 12), -1);
    EXPECT_EQ(read["Range(A1).ColumnWidth"], standard);
    EXPECT_EQ(read["Range(M1).ColumnWidth"], standard);
    // Index 11 is column L and 13 is N. Their units are turned into characters with 8-pixel
    // digits; 4001 units, for example, would be 125 pixels, and (125 - 5) / 8 = 15.
    EXPECT_EQ(read["Range(L1).ColumnWidth"],
              office::FormatGeneral(office::calc::ExcelColumnWidth(file.columnUnits(s, 11), 8)));
    EXPECT_EQ(read["Range(N1).ColumnWidth"],
              office::FormatGeneral(office::calc::ExcelColumnWidth(file.columnUnits(s, 13), 8)));
    EXPECT_EQ(read["Range(A1).UseStandardWidth"], "True");
    EXPECT_EQ(read["Range(L1).UseStandardWidth"], "False");

    ASSERT_TRUE(s.defaultRowHeight);
    // Heights are stored in twips, 20 to the point. Dividing by 20.0 keeps the fraction: 285 would
    // be 14.25, where whole numbers would give 14.
    EXPECT_EQ(read["StandardHeight"], office::FormatGeneral(*s.defaultRowHeight / 20.0));
    // Rows count from zero, so 9 is row 10. 600 / 20 = 30 and 405 / 20 = 20.25 are the points
    // expected below. A row without a record makes at() throw and fails the test.
    EXPECT_EQ(s.rowHeights.at(9), 600);
    EXPECT_EQ(s.rowHeights.at(10), 405);
    EXPECT_EQ(read["Range(A10).RowHeight"], "30");
    EXPECT_EQ(read["Range(D11).RowHeight"], "20.25");
    // Row 12 has no height of its own and must follow the standard, whatever that is for the font
    // in use.
    EXPECT_EQ(read["Range(A12).RowHeight"], read["StandardHeight"]);
}

TEST_F(FormatFamilies, SizesOfBlocks) {
    // The pointers from c_str() belong to temporary strings that live until this whole call ends.
    // They are good while CheckAll runs, but a list of cases kept in a variable would be left with
    // dangling pointers.
    CheckAll(sheet_,
             {
                 {"Range(L1:N1).ColumnWidth", "", "Null"},
                 {"Range(L1:N1).UseStandardWidth", "", "Null"},
                 {"Range(A1:K1).UseStandardWidth", "True", "Boolean"},
                 {"Range(A1:K1).ColumnWidth", Read(sheet_, "StandardWidth").c_str(), "Double"},
                 {"Range(L1).ColumnWidth", Read(sheet_, "Range(L5).ColumnWidth").c_str(), "Double"},
                 {"Range(A10:A11).RowHeight", "", "Null"},
                 {"Range(A10).RowHeight", "30", "Double"},
                 {"Range(A10).UseStandardHeight", "False", "Boolean"},
                 {"Range(A12).UseStandardHeight", "True", "Boolean"},
                 {"Range(A11:A12).UseStandardHeight", "", "Null"},
             });
}

TEST_F(FormatFamilies, Sheets) {
    // These paths start at the workbook. A sheet is found by number from 1 or by name, and a name
    // with a blank needs no quotes. The standard sizes are compared with those read through
    // sheet_, since both ways lead to the same sheet.
    CheckAll(book_,
             {
                 {"Worksheets.Count", "2", "Long"},
                 {"Worksheets(1).Name", "数据", "String"},
                 {"Worksheets(2).Name", "成绩 表", "String"},
                 {"Worksheets(成绩 表).Index", "2", "Long"},
                 {"Sheets(2).Name", "成绩 表", "String"},
                 {"ActiveSheet.Name", "数据", "String"},
                 {"Worksheets(1).StandardHeight", Read(sheet_, "StandardHeight").c_str(), "Double"},
                 {"Worksheets(1).StandardWidth", Read(sheet_, "StandardWidth").c_str(), "Double"},
             });
    // The workbook has two sheets, so 3 is just past the end. A wrong number and an unknown name
    // must both raise the error, not give an empty value that later steps would take for a sheet.
    EXPECT_THROW(Walk(book_, "Worksheets(3)"), AutomationError);
    EXPECT_THROW(Walk(book_, "Worksheets(nosuch)"), AutomationError);
}
