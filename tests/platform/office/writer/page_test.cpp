// Page setup, text columns, headers, footers and page numbers.

#include <gtest/gtest.h>

#include "platform/errors.h"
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

}  // namespace

TEST(WriterPages, PageSetupOfTheDocument) {
    const Variant doc = WriterSession::Get().open("page");
    CheckAll(doc, {
                      {"PageSetup.PaperSize", "Long 11"},  // JIS B5
                      {"PageSetup.TopMargin", "Single 72"},
                      {"PageSetup.BottomMargin", "Single 54"},
                      {"PageSetup.LeftMargin", "Single 89.85"},  // 3.17 cm
                      {"PageSetup.RightMargin", "Single 62.35"},
                      {"PageSetup.PageWidth", "Single 515.9"},
                      {"PageSetup.Orientation", "Long 0"},
                      {"Sections.Item(1).PageSetup.LeftMargin", "Single 89.85"},
                      {"Content.PageSetup.TopMargin", "Single 72"},
                  });
    const Variant letter = WriterSession::Get().open("header");
    CheckAll(letter, {{"PageSetup.PaperSize", "Long 2"}, {"PageSetup.LeftMargin", "Single 72"}});
}

// Word's continuous sections are Writer's text sections: the columns are
// those of the section holding the found text.
TEST(WriterPages, TextColumnsOfTheSectionOfFoundText) {
    const Variant doc = WriterSession::Get().open("page");
    auto columns = [&](const char* find) {
        return Found(doc, find).get("PageSetup").get("TextColumns");
    };
    CheckAll(columns("FirstSection"), {{"Count", "Long 1"},
                                       {"EvenlySpaced", "Long -1"},
                                       // the text width: 18.2 cm less the margins, 7274 twips
                                       {"Item(1).Width", "Single 363.7"},
                                       {"Item(1).SpaceAfter", "Single 0"}});
    CheckAll(columns("TwoColumns"), {{"Count", "Long 2"},
                                     {"EvenlySpaced", "Long -1"},
                                     {"Spacing", "Single 21.25"},  // 0.75 cm
                                     {"Width", "Single 171.225"},  // (7274 - 425) / 2 twips
                                     {"LineBetween", "Long 0"},
                                     {"Item(1).Width", "Single 171.225"},
                                     {"Item(1).SpaceAfter", "Single 21.25"},
                                     {"Item(2).SpaceAfter", "Single 0"}});
    CheckAll(columns("ThreeColumns"), {{"Count", "Long 3"},
                                       {"EvenlySpaced", "Long 0"},
                                       {"LineBetween", "Long -1"},
                                       {"Item(1).Width", "Single 90"},
                                       {"Item(1).SpaceAfter", "Single 15"},
                                       {"Item(2).Width", "Single 125"},
                                       {"Item(2).SpaceAfter", "Single 25"},
                                       {"Item(3).Width", "Single 108.7"}});
    CheckAll(columns("LastPara"), {{"Count", "Long 1"}});
}

TEST(WriterPages, HeaderTextAndAlignment) {
    const Variant doc = WriterSession::Get().open("header");
    const Variant header = Path(doc, "Sections.Item(1).Headers.Item(1).Range");
    EXPECT_EQ(text::GbkToUtf8(header.get("Text").asText()), "页眉文字HeaderText\r");
    EXPECT_EQ(Show(Path(header, "ParagraphFormat.Alignment")), "Long 2");
    const Variant footer = Path(doc, "Sections.Item(1).Footers.Item(1).Range");
    EXPECT_EQ(text::GbkToUtf8(footer.get("Text").asText()), "第3页\r页脚第二段\r");
    // Two paragraphs of different alignment.
    EXPECT_EQ(Show(Path(footer, "ParagraphFormat.Alignment")), "Long 9999999");
    // Sharing the first page's and even pages' header, the document has none
    // of its own: Word's empty header.
    EXPECT_EQ(Show(Path(doc, "Sections.Item(1).Headers.Item(2).Range.Text")), "String \r");
    EXPECT_EQ(Show(Path(doc, "Sections.Item(1).Headers.Item(3).Range.Text")), "String \r");
    EXPECT_THROW(Path(doc, "Sections.Item(2)"), AutomationError);

    // A page without a header: the empty header with the header style.
    const Variant plain = WriterSession::Get().open("page");
    EXPECT_EQ(Show(Path(plain, "Sections.Item(1).Headers.Item(1).Range.Text")), "String \r");
    EXPECT_EQ(Show(Path(plain, "Sections.Item(1).Headers.Item(1).Range.ParagraphFormat.Alignment")),
              "Long 0");
}

TEST(WriterPages, PageNumbersOfHeadersAndFooters) {
    // A page-number field typed into the footer text is no page number of
    // Word's PageNumbers; the first section starts at page 3.
    const Variant doc = WriterSession::Get().open("header");
    CheckAll(doc, {{"Sections.Item(1).Footers.Item(1).PageNumbers.Count", "Long 0"},
                   {"Sections.Item(1).Headers.Item(1).PageNumbers.Count", "Long 0"},
                   {"Sections.Item(1).Footers.Item(1).PageNumbers.StartingNumber", "Long 3"},
                   {"Sections.Item(1).Footers.Item(1).PageNumbers.RestartNumberingAtSection",
                    "Boolean True"}});

    // Insert > Page Numbers: a centred frame in the footer.
    const Variant numbered = WriterSession::Get().open("pagenumbers");
    CheckAll(numbered,
             {{"Sections.Item(1).Footers.Item(1).PageNumbers.Count", "Long 1"},
              {"Sections.Item(1).Footers.Item(1).PageNumbers.Item(1).Alignment", "Long 1"},
              {"Sections.Item(1).Headers.Item(1).PageNumbers.Count", "Long 0"},
              {"Sections.Item(1).Footers.Item(1).PageNumbers.StartingNumber", "Long 0"},
              {"Sections.Item(1).Footers.Item(1).PageNumbers.RestartNumberingAtSection",
               "Boolean False"}});
    // The frame's paragraph is part of the footer's text, before the
    // paragraph it is anchored to.
    EXPECT_EQ(Show(Path(numbered, "Sections.Item(1).Footers.Item(1).Range.Text")),
              "String 1\rFoot\r");
    EXPECT_EQ(Show(Path(numbered, "Sections.Item(1).Headers.Item(1).Range.Text")),
              "String Page 1\r");
}
