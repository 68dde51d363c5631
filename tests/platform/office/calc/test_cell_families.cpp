// Cell font, borders and interior of a workbook LibreOffice saved as .xls,
// read through "excel.application" as the Excel grader reads them, and
// compared with what the .xls file itself records.

#include <gtest/gtest.h>

#include "calc_suite.h"

using office::Variant;

namespace {

struct Expect {
    const char* path;  // from the worksheet
    const char* text;  // the grader's value text
    const char* kind;  // the value's kind name
};

}  // namespace

class CellFamilies : public CalcTest {
protected:
    void SetUp() override {
        book_ = Open(Xls("cells"));
        sheet_ = book_.get("Worksheets", {Variant::int32(1)});
    }
    void TearDown() override { CloseAll(); }

    void CheckAll(std::initializer_list<Expect> cases) {
        for (const Expect& e : cases) {
            SCOPED_TRACE(e.path);
            try {
                EXPECT_EQ(Read(sheet_, e.path), e.text);
                EXPECT_EQ(Kind(sheet_, e.path), e.kind);
            } catch (const std::exception& ex) {
                ADD_FAILURE() << ex.what();
            }
        }
    }

    Variant book_, sheet_;
};

TEST_F(CellFamilies, Font) {
    CheckAll({
        {"Range(A1).Font.Name", "Arial", "String"},
        {"Range(A1).Font.Size", "14", "Double"},
        {"Range(A1).Font.Color", "255", "Double"},
        {"Range(A1).Font.Bold", "True", "Boolean"},
        {"Range(A1).Font.Italic", "True", "Boolean"},
        {"Range(A1).Font.Shadow", "False", "Boolean"},
        {"Range(A1).Font.Underline", "-4142", "Long"},
        {"Range(A1).Text", "Hello", "String"},
        // Chinese text shows in the Asian font, whose size and weight differ
        // from the Western one here.
        {"Range(A2).Font.Name", "黑体", "String"},
        {"Range(A2).Font.Size", "10.5", "Double"},
        {"Range(A2).Font.Bold", "True", "Boolean"},
        {"Range(A2).Font.Color", "16711680", "Double"},
        {"Range(A2).Font.Underline", "2", "Long"},
        {"Range(A3).Text", "12,345.50", "String"},
        {"Range(A3).Font.Name", "Times New Roman", "String"},
        {"Range(A3).Font.Shadow", "True", "Boolean"},
        {"Range(A3).Font.Underline", "-4119", "Long"},
        // The workbook's standard font, automatic colour.
        {"Range(A4).Font.Name", "宋体", "String"},
        {"Range(A4).Font.Size", "12", "Double"},
        {"Range(A4).Font.Color", "0", "Double"},
        {"Range(A4).Font.Bold", "False", "Boolean"},
        // Mixed ranges: what differs is Null, what agrees is the value.
        {"Range(A5:A6).Font.Name", "", "Null"},
        {"Range(A5:A6).Font.Size", "12", "Double"},
        {"Range(A5:A6).Text", "", "Null"},
        {"Range(A7:A8).Text", "同", "String"},
        {"Range(A7:A8).Font.Name", "宋体", "String"},  // Chinese text: the Asian font
        // The leading script decides: Latin first, Chinese first, ASCII
        // digits (Latin to LibreOffice), a number.
        {"Range(A9).Font.Name", "Arial", "String"},
        {"Range(A9).Font.Size", "11", "Double"},
        {"Range(A10).Font.Name", "宋体", "String"},
        {"Range(A10).Font.Size", "16", "Double"},
        {"Range(A11).Font.Name", "Arial", "String"},
        {"Range(A12).Font.Name", "Arial", "String"},
        {"Range(A9:A10).Font.Name", "", "Null"},
        {"Range(A10:A11).Font.Size", "", "Null"},
        {"Range(A11:A12).Font.Size", "11", "Double"},
    });
}

// The font the .xls file gives each cell is the one the model reads: the
// script rule matches what LibreOffice's export chose.
TEST_F(CellFamilies, FontMatchesTheFileRecords) {
    const XlsFile file = ReadXls(Xls("cells"));
    const XlsSheet& s = file.sheet("格式");
    for (int row = 0; row < 12; ++row) {
        const std::string cell = "A" + std::to_string(row + 1);
        SCOPED_TRACE(cell);
        const XlsFont& f = file.cellFont(s, row, 0);
        EXPECT_EQ(Read(sheet_, "Range(" + cell + ").Font.Name"), f.name);
        EXPECT_EQ(Read(sheet_, "Range(" + cell + ").Font.Size"),
                  office::FormatGeneral(f.heightTwips / 20.0));
        EXPECT_EQ(Read(sheet_, "Range(" + cell + ").Font.Bold"),
                  f.weight >= 700 ? "True" : "False");
        EXPECT_EQ(Read(sheet_, "Range(" + cell + ").Font.Italic"), f.italic ? "True" : "False");
    }
}

TEST_F(CellFamilies, Borders) {
    CheckAll({
        {"Range(C1).Borders(8).LineStyle", "1", "Long"},
        {"Range(C1).Borders(8).Weight", "1", "Long"},  // hairline
        {"Range(C3).Borders(9).LineStyle", "1", "Long"},
        {"Range(C3).Borders(9).Weight", "2", "Long"},
        {"Range(C3).Borders(9).Color", "255", "Double"},
        {"Range(C3).Borders.LineStyle", "1", "Long"},
        {"Range(C3).Borders.Weight", "2", "Long"},
        {"Range(C3).Borders.Color", "255", "Double"},
        {"Range(C5).Borders(7).Weight", "-4138", "Long"},
        {"Range(C5).Borders(7).Color", "15773696", "Double"},
        {"Range(C7).Borders(10).Weight", "4", "Long"},
        {"Range(C9).Borders(8).LineStyle", "-4115", "Long"},
        {"Range(C9).Borders(8).Weight", "2", "Long"},
        {"Range(C11).Borders(8).LineStyle", "-4118", "Long"},
        {"Range(C13).Borders(8).LineStyle", "-4115", "Long"},
        {"Range(C13).Borders(8).Weight", "-4138", "Long"},
        {"Range(C15).Borders(8).LineStyle", "4", "Long"},
        {"Range(C15).Borders(8).Weight", "2", "Long"},
        {"Range(C17).Borders(8).LineStyle", "4", "Long"},
        {"Range(C17).Borders(8).Weight", "-4138", "Long"},
        {"Range(C19).Borders(8).LineStyle", "5", "Long"},
        {"Range(C21).Borders(8).LineStyle", "5", "Long"},
        {"Range(C21).Borders(8).Weight", "-4138", "Long"},
        {"Range(C23).Borders(8).LineStyle", "-4119", "Long"},
        {"Range(C23).Borders(8).Weight", "4", "Long"},
        // A medium dotted line becomes the slanted dash-dot in the file, which
        // LibreOffice reads back as a medium dash-dot (Excel would say 13).
        {"Range(C25).Borders(8).LineStyle", "4", "Long"},
        {"Range(C25).Borders(8).Weight", "-4138", "Long"},
        // Four different edges.
        {"Range(C27).Borders(8).LineStyle", "1", "Long"},
        {"Range(C27).Borders(8).Weight", "4", "Long"},
        {"Range(C27).Borders(8).Color", "255", "Double"},
        {"Range(C27).Borders(9).Weight", "2", "Long"},
        {"Range(C27).Borders(9).Color", "16711680", "Double"},
        {"Range(C27).Borders(7).LineStyle", "-4142", "Long"},
        {"Range(C27).Borders(7).Color", "0", "Double"},
        {"Range(C27).Borders(10).LineStyle", "-4115", "Long"},
        {"Range(C27).Borders.LineStyle", "", "Null"},
        {"Range(C27).Borders.Weight", "", "Null"},
        {"Range(C27).Borders.Color", "0", "Double"},
        {"Range(C29).Borders(5).LineStyle", "1", "Long"},
        {"Range(C29).Borders(6).LineStyle", "-4142", "Long"},
        {"Range(C29).Borders(8).LineStyle", "-4142", "Long"},
        // A block with every line: outer edges and inside lines.
        {"Range(E1:F2).Borders.LineStyle", "1", "Long"},
        {"Range(E1:F2).Borders.Weight", "2", "Long"},
        {"Range(E1:F2).Borders(11).LineStyle", "1", "Long"},
        {"Range(E1:F2).Borders(12).LineStyle", "1", "Long"},
        // Only E4 has its top line: the top edge of E4:F5 is mixed.
        {"Range(E4:F5).Borders(8).LineStyle", "", "Null"},
        {"Range(E4:F5).Borders(9).LineStyle", "-4142", "Long"},
        {"Range(E4:F5).Borders(8).Color", "", "Null"},
    });
}

TEST_F(CellFamilies, Interior) {
    CheckAll({
        {"Range(H1).Interior.Color", "65535", "Double"},
        {"Range(H1).Interior.Pattern", "1", "Long"},
        {"Range(H1).Interior.PatternColor", "0", "Double"},
        {"Range(H2).Interior.Color", "16777215", "Double"},
        {"Range(H2).Interior.Pattern", "-4142", "Long"},
        {"Range(H3).Interior.Color", "15773696", "Double"},
        {"Range(H1:H2).Interior.Color", "", "Null"},
        {"Range(H1:H2).Interior.Pattern", "", "Null"},
        {"Range(H5:H6).Interior.Color", "65535", "Double"},
    });
}

TEST_F(CellFamilies, BadTargetsAreErrors) {
    for (const char* path : {"Range(A1.B2).Text", "Range(Sheet1!A1).Text", "Range(A0).Text",
                             "Range(A1).Borders(13).LineStyle", "Range(A1).Font.NoSuchMember",
                             "Range(A1:B2).Formula"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(Walk(sheet_, path), AutomationError);
    }
}
