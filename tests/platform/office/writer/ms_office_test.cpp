// Real Word documents (shared/fixtures/ms-office, see its MANIFEST.md): the
// facts that the source projects' tests assert ([T]) or that the documents
// state about themselves ([D]), read through the Word members the grader
// uses.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "grading/word_target.h"
#include "platform/text/gbk.h"
#include "writer_fixture.h"

using office::Variant;
using writer_test::Found;
using writer_test::Path;
using writer_test::Show;
using writer_test::WriterSession;

namespace {

struct Case {
    const char* member;
    const char* expected;
};

// The folder of the real documents: EXAM_MS_OFFICE_FIXTURES in the
// environment, else where the build was told they are.
std::filesystem::path Folder() {
    const char* dir = std::getenv("EXAM_MS_OFFICE_FIXTURES");
    return dir ? std::filesystem::path(dir) : std::filesystem::path(EXAM_MS_OFFICE_FIXTURES);
}

Variant Open(const char* name) { return WriterSession::Get().openFile(Folder() / name); }

class WordDocuments : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::is_directory(Folder()))
            GTEST_SKIP() << "no real Word documents at " << Folder();
    }
};

void CheckAll(const Variant& from, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        try {
            EXPECT_EQ(Show(Path(from, c.member)), c.expected);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// A header's or footer's text as the grader writes it: trimmed (GBK).
std::string Story(const Variant& doc, const std::string& path) {
    return TrimBlanks(Path(doc, path + ".Range.Text").asText());
}

}  // namespace

TEST_F(WordDocuments, FontsOfSampleDoc) {
    const Variant doc = Open("SampleDoc.doc");
    CheckAll(Found(doc, "I am a test document"), {{"Font.Size", "Single 11"}});  // [T]
    CheckAll(Found(doc, "I am Calibri (Body)"),
             {{"Font.Name", "String Calibri"}, {"Font.Size", "Single 11"}});  // [D]
    CheckAll(Found(doc, "also in blue"),
             {{"Font.Name", "String Arial Black"}, {"Font.Size", "Single 16"}});  // [T]
    CheckAll(Found(doc, "Arial Black in 16 point"),
             {{"Font.Name", "String Arial Black"}, {"Font.Size", "Single 16"}});
}

TEST_F(WordDocuments, HeadersFootersAndFontsOfHeaderFooterUnicode) {
    const Variant doc = Open("HeaderFooterUnicode.doc");
    // [T] the odd-page header and footer; no first-page or even-page ones.
    EXPECT_EQ(Story(doc, "Sections.Item(1).Headers.Item(1)"),
              text::Utf8ToGbk("This is a simple header, with a € euro symbol in it."));
    EXPECT_EQ(Story(doc, "Sections.Item(1).Footers.Item(1)"),
              text::Utf8ToGbk("The footer, with Molière, has Unicode in it."));
    EXPECT_EQ(Story(doc, "Sections.Item(1).Headers.Item(2)"), "");
    EXPECT_EQ(Story(doc, "Sections.Item(1).Headers.Item(3)"), "");
    EXPECT_EQ(Story(doc, "Sections.Item(1).Footers.Item(2)"), "");
    // [T] Heading 1 in 24 points, [D] "in bold and big"; [T] 11 points.
    CheckAll(Found(doc, "Molière"), {{"Font.Size", "Single 24"}, {"Font.Bold", "Long -1"}});
    CheckAll(Found(doc, "This is a fairly simple word document"), {{"Font.Size", "Single 11"}});
}

TEST_F(WordDocuments, FirstPageHeadersOfDiffFirstPageHeadFoot) {
    const Variant doc = Open("DiffFirstPageHeadFoot.doc");
    // [T] all four texts, and empty even-page ones.
    EXPECT_EQ(Story(doc, "Sections.Item(1).Headers.Item(1)"),
              "First header column!\tMid header Right header!");
    EXPECT_EQ(Story(doc, "Sections.Item(1).Headers.Item(2)"),
              text::Utf8ToGbk("I am the header on the first page, and I’m nice and simple"));
    EXPECT_EQ(Story(doc, "Sections.Item(1).Footers.Item(1)"),
              "Footer Left\tFooter Middle Footer Right");
    EXPECT_EQ(Story(doc, "Sections.Item(1).Footers.Item(2)"), "The footer of the first page");
    EXPECT_EQ(Story(doc, "Sections.Item(1).Headers.Item(3)"), "");
    EXPECT_EQ(Story(doc, "Sections.Item(1).Footers.Item(3)"), "");
}

TEST_F(WordDocuments, ParagraphAndTableBordersOfBug49919) {
    const Variant doc = Open("Bug49919.doc");
    // [T] four single red lines.
    CheckAll(Found(doc, "Paragraph with red border"),
             {{"ParagraphFormat.Borders.Enable", "Long -1"},
              {"ParagraphFormat.Borders.OutsideLineStyle", "Long 1"},
              {"ParagraphFormat.Borders.OutsideColorIndex", "Long 6"}});
    // [T] a 3-D pair of styles: the outside style is mixed.
    CheckAll(Found(doc, "Paragraph with border"),
             {{"ParagraphFormat.Borders.Enable", "Long -1"},
              {"ParagraphFormat.Borders.OutsideLineStyle", "Long 9999999"}});
    CheckAll(Found(doc, "Paragraph normal"), {{"ParagraphFormat.Borders.Enable", "Long 0"}});
    // [T] one table of 2 rows of 2 cells; a double top line on B1 among single
    // ones, and row 2 without bottom lines.
    CheckAll(doc, {{"Tables.Count", "Long 1"},
                   {"Tables.Item(1).Rows.Count", "Long 2"},
                   {"Tables.Item(1).Columns.Count", "Long 2"},
                   {"Tables.Item(1).Borders.OutsideLineStyle", "Long 9999999"},
                   {"Tables.Item(1).Borders.Enable", "Long 9999999"}});
}

TEST_F(WordDocuments, MarginsAndColumnsOfBug53453Section) {
    const Variant doc = Open("Bug53453Section.doc");
    // [T] 1440 twips on every side; one column, then three.
    CheckAll(doc, {{"PageSetup.TopMargin", "Single 72"},
                   {"PageSetup.BottomMargin", "Single 72"},
                   {"PageSetup.LeftMargin", "Single 72"},
                   {"PageSetup.RightMargin", "Single 72"}});
    CheckAll(Found(doc, "Section1"), {{"PageSetup.TextColumns.Count", "Long 1"}});
    CheckAll(Found(doc, "Section2"), {{"PageSetup.TextColumns.Count", "Long 3"}});
}

TEST_F(WordDocuments, TableOfSimpleTable2) {
    // [T] a table of 3 rows and 3 columns.
    CheckAll(Open("simple-table2.doc"), {{"Tables.Count", "Long 1"},
                                         {"Tables.Item(1).Rows.Count", "Long 3"},
                                         {"Tables.Item(1).Columns.Count", "Long 3"}});
}

// Word 2011 .docx files with asserted paragraph and section formats.
TEST_F(WordDocuments, ParagraphFormatsOfStyKnownStyles) {
    const Variant doc = Open("sty-known-styles.docx");
    CheckAll(Found(doc, "Base Paragraph."), {{"ParagraphFormat.Alignment", "Long 1"},
                                             {"ParagraphFormat.SpaceBefore", "Single 24"},
                                             {"ParagraphFormat.SpaceAfter", "Single 42"},
                                             {"ParagraphFormat.LineSpacing", "Single 14"},
                                             {"ParagraphFormat.LineSpacingRule", "Long 4"},
                                             {"ParagraphFormat.FirstLineIndent", "Single 18"},
                                             {"ParagraphFormat.RightIndent", "Single 17.3"}});
    CheckAll(Found(doc, "Citation Paragraph."),
             {{"ParagraphFormat.Alignment", "Long 2"},
              {"ParagraphFormat.LineSpacing", "Single 24"},
              {"ParagraphFormat.LineSpacingRule", "Long 2"},
              {"ParagraphFormat.FirstLineIndent", "Single -17.3"},
              {"ParagraphFormat.LeftIndent", "Single 46.1"}});
}

TEST_F(WordDocuments, FirstSectionOfSctSectionProps) {
    // [T] section 0: landscape, margins 1, 1.25, 1.5 and 1.75 inches.
    CheckAll(Open("sct-section-props.docx"), {{"PageSetup.Orientation", "Long 1"},
                                              {"PageSetup.PaperSize", "Long 2"},
                                              {"PageSetup.LeftMargin", "Single 72"},
                                              {"PageSetup.RightMargin", "Single 90"},
                                              {"PageSetup.TopMargin", "Single 108"},
                                              {"PageSetup.BottomMargin", "Single 126"}});
}
