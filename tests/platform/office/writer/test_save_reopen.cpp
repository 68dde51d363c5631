// At the end of the exam the examinee's document is saved by LibreOffice as
// .doc and graded from the file. These tests read every kind of value the
// Word readers give while a document is open, save it through the
// automation layer's Close(wdSaveChanges) as the operation window does, open
// it again and read the same values: what the .doc filter keeps grades the
// same, and what it loses is written down here as the value after reopening.

#include <gtest/gtest.h>

#include <com/sun/star/util/XModifiable.hpp>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "grading/word_grade.h"
#include "platform/errors.h"
#include "platform/office/uno/office_document.h"
#include "platform/text/gbk.h"
#include "support/temp_dir.h"
#include "writer_fixture.h"

using office::Variant;
using writer_test::Found;
using writer_test::Path;
using writer_test::Show;
using writer_test::WriterSession;

namespace {

// A member read at the first occurrence of `find` in the main text, or on the
// document when `find` is empty; `reopened` is what the saved file gives when
// it differs from the value while open.
struct Row {
    // Found passes false for the match-case argument, so the first occurrence in any letter case
    // is taken; the text has to be one whose first hit in the main text is the place meant.
    const char* find;
    // A dotted path as Path walks it: a plain part is read with get, and a part with parentheses
    // is called with one integer, as in "Sections.Item(1).Footers.Item(1).PageNumbers.Count".
    const char* member;
    // The text Show makes, kind name first, so the type is compared along with the number: "Long
    // 1" does not match "Single 1".
    const char* open;
    // Null means the reopened file has to give `open` again, so a row names a second value only
    // where the save changes it.
    const char* reopened = nullptr;
};

// A rule line graded while open and after reopening.
struct RuleRow {
    // Goes to TGradeInfo::RuleType unchanged and decides how the target is understood.
    std::int32_t type;
    // UTF-8 text whose form depends on the rule: text to find for 11, an item number such as "2"
    // for 306, a pair such as "AlphaPara-BetaPara" for 450, or empty for rules on the page or
    // header.
    const char* target;
    // What the rule leaves in info.Actual, without a kind name: the size that a Row states as
    // "Single 10.5" is "10.500" here.
    const char* open;
    // Null again means no change; rule 342 on shape 3 has both, "144.000" while open and "143.950"
    // from the saved file.
    const char* reopened = nullptr;
};

// One test parameter: a document with two independent lists of checks. The rows go straight
// through the object model and the rules go through TWordGrade, so a value can be followed both as
// the layer gives it and as the grader formats it.
struct Fixture {
    // Picks the converted file through fixturePath and is also the test's name suffix, so it must
    // be unique and made of letters, digits or underscores.
    const char* name;
    std::vector<Row> rows;
    std::vector<RuleRow> rules;
};

// Turns one row into comparable text. The object is looked up anew on each call, so no range found
// in the first opening is used on the second.
std::string Read(const Variant& doc, const Row& row) {
    try {
        // The first character of an empty string is the terminator, which counts as false and
        // selects the document itself.
        const Variant from = *row.find ? Found(doc, row.find) : doc;
        return Show(Path(from, row.member));
    } catch (const AutomationError& e) {
        // An AutomationError becomes an ordinary value that is compared like the others, so one
        // unreadable member shows up as a mismatch and the remaining rows are still read. Other
        // exceptions pass through and end the test.
        return "AutomationError";
    }
}

// Runs a single rule and returns the value it read, not its verdict. The caller keeps the grader,
// so several rules can share one that already has its file name.
std::string Grade(TWordGrade& grade, const RuleRow& row) {
    TGradeInfo info;
    info.RuleType = row.type;
    info.Target = text::Utf8ToGbk(row.target);
    // The expected value can stay empty because the outcome of the grader's comparison is never
    // looked at here.
    info.Expected = "";
    // A marker that no rule row expects: if GradeRule returns without writing Actual, the
    // comparison fails and shows "unread" instead of an empty string.
    info.Actual = "unread";
    grade.GradeRule(info);
    // The grader works in GBK while the literals in the tables are UTF-8, so the result is
    // converted back before it is compared.
    return text::GbkToUtf8(info.Actual);
}

// Returns the whole file as raw bytes. A file that cannot be opened gives an empty string and no
// error, so the caller has to check for that.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The readers change nothing, so the document is marked changed under the
// layer: Close(wdSaveChanges) stores only a changed document.
void MarkChanged(const Variant& doc) {
    // The cast goes below the Word members to the class that holds the LibreOffice model; it gives
    // null if the object is of another class.
    auto* document = dynamic_cast<office::uno::OfficeDocument*>(doc.objectPtr().get());
    // A fatal assertion returns from this function only, which is also why the function must
    // return void; the test's own check of Saved then fails as well.
    ASSERT_NE(document, nullptr);
    // The throwing query raises an exception if the model lacks this interface, so the reference
    // can be used without a null check.
    css::uno::Reference<css::util::XModifiable> modifiable(document->model(),
                                                           css::uno::UNO_QUERY_THROW);
    // Only the flag is set and the content stays as loaded, so a value that differs after
    // reopening comes from storing and loading, not from an edit.
    modifiable->setModified(true);
}

// Every fixture with the values the writer tests know of it. Where a row has a
// second value the .doc export by LibreOffice changes it.
const std::vector<Fixture>& Fixtures() {
    // Built once, on the first call. 9999999 is what a member gives when it differs within the
    // range, as bold does in "Mixed". Some values follow from others and must be changed together:
    // in "page" the text is 515.9 - 89.85 - 62.35 = 363.7 wide, and two equal columns with a gap
    // of 21.25 get (363.7 - 21.25) / 2 = 171.225 each, which rule 74 expects too.
    static const std::vector<Fixture> fixtures = {
        {"fonts",
         {
             {"红色黑体", "Font.Name", "String 黑体"},
             {"ArialBold", "Font.Name", "String Arial"},
             {"Plain", "Font.Name", "String Times New Roman"},
             {"波浪楷体", "Font.Name", "String 楷体_GB2312"},
             {"红色黑体ArialBold", "Font.NameFarEast", "String 黑体"},
             {"红色黑体", "Font.Size", "Single 10.5"},
             {"Plain", "Font.Size", "Single 12"},
             {"红色黑体", "Font.Bold", "Long -1"},
             {"Plain", "Font.Bold", "Long 0"},
             {"红色黑体", "Font.ColorIndex", "Long 6"},
             {"红色黑体", "Font.Color", "Long 255"},
             {"DoubleNavy", "Font.ColorIndex", "Long 9"},
             {"ItalicUnder", "Font.Italic", "Long -1"},
             {"ItalicUnder", "Font.Underline", "Long 1"},
             {"DoubleNavy", "Font.Underline", "Long 3"},
             {"波浪楷体", "Font.Underline", "Long 11"},
             {"Words mode", "Font.Underline", "Long 2"},
             {"加宽缩放Spaced", "Font.Spacing", "Single 2"},
             {"加宽缩放Spaced", "Font.Scaling", "Long 150"},
             {"Mixed", "Font.Bold", "Long 9999999"},
             {"黄色底纹", "Shading.BackgroundPatternColorIndex", "Long 7"},
             {"Shaded 双", "Shading.Texture", "Long 9999999"},
         },
         {{11, "红色黑体", "黑体"},
          {12, "红色黑体", "10.500"},
          {13, "红色黑体", "6"},
          {15, "ArialBold", "-1"},
          {18, "ItalicUnder", "1"},
          {16, "加宽缩放", "2.000"},
          {17, "加宽缩放", "150"},
          {32, "黄色底纹", "7"},
          {201, "repeat", "4"},
          {201, "HeaderOnly", "0"}}},
        {"paragraphs",
         {
             {"CenterPara", "ParagraphFormat.Alignment", "Long 1"},
             {"CenterPara", "ParagraphFormat.LeftIndent", "Single 42"},
             {"CenterPara", "ParagraphFormat.RightIndent", "Single 21"},
             {"CenterPara", "ParagraphFormat.FirstLineIndent", "Single 21"},
             {"居中", "ParagraphFormat.SpaceBefore", "Single 12"},
             {"居中", "ParagraphFormat.SpaceAfter", "Single 6"},
             {"居中", "ParagraphFormat.LineSpacing", "Single 18"},
             {"居中", "ParagraphFormat.LineSpacingRule", "Long 1"},
             {"RightHanging", "ParagraphFormat.Alignment", "Long 2"},
             {"RightHanging", "ParagraphFormat.FirstLineIndent", "Single -21"},
             {"RightHanging", "ParagraphFormat.LineSpacingRule", "Long 2"},
             {"JustifyExact", "ParagraphFormat.Alignment", "Long 3"},
             {"JustifyExact", "ParagraphFormat.LineSpacing", "Single 20"},
             {"JustifyExact", "ParagraphFormat.LineSpacingRule", "Long 4"},
             {"AtLeast", "ParagraphFormat.LineSpacing", "Single 15"},
             {"AtLeast", "ParagraphFormat.LineSpacingRule", "Long 3"},
             {"DropCapPara", "ParagraphFormat.LineSpacing", "Single 15"},
             {"DropCapPara", "ParagraphFormat.LineSpacingRule", "Long 5"},
             {"DropCapPara", "Paragraphs.First.DropCap.Position", "Long 1"},
             {"DropCapPara", "Paragraphs.First.DropCap.FontName", "String 黑体"},
             {"DropCapPara", "Paragraphs.First.DropCap.LinesToDrop", "Long 3"},
             {"DropCapPara", "Paragraphs.First.DropCap.DistanceFromText", "Single 14.2"},
             {"LatinDrop", "Paragraphs.First.DropCap.FontName", "String Arial"},
             {"LatinDrop", "Paragraphs.First.DropCap.LinesToDrop", "Long 2"},
             {"LastOne", "Paragraphs.First.DropCap.Position", "Long 0"},
             {"RedBox", "ParagraphFormat.Borders.Enable", "Long -1"},
             {"RedBox", "ParagraphFormat.Borders.OutsideLineStyle", "Long 1"},
             {"RedBox", "ParagraphFormat.Borders.OutsideLineWidth", "Long 4"},
             {"RedBox", "ParagraphFormat.Borders.OutsideColorIndex", "Long 6"},
             {"RedBox", "ParagraphFormat.Borders.DistanceFromLeft", "Long 4"},
             {"BlueBox", "ParagraphFormat.Borders.OutsideLineWidth", "Long 12"},
             {"TopOnly", "ParagraphFormat.Borders.Enable", "Long 9999999"},
             {"GreenDouble", "ParagraphFormat.Borders.OutsideLineStyle", "Long 7"},
             {"LastOne", "ParagraphFormat.Borders.Enable", "Long 0"},
             {"AlphaPara", "Paragraphs.First.Next(1).Range.Text", "String 段落乙BetaPara\r"},
             {"BeforeTable", "Paragraphs.First.Next(1).Range.Text", "String CellFirst\r"},
             {"CellSecond", "Paragraphs.First.Next(1).Range.Text", "String AfterTable\r"},
         },
         {{51, "CenterPara", "42.000"},
          {53, "RightHanging", "2"},
          {56, "JustifyExact", "20.000"},
          {57, "RightHanging", "-21.000"},
          {58, "DropCapPara", "1"},
          {59, "DropCapPara", "黑体"},
          {61, "DropCapPara", "14.200"},
          {90, "RedBox", "-1"},
          {92, "BlueBox", "12"},
          {93, "RedBox", "6"},
          {450, "AlphaPara-BetaPara", "True"},
          {450, "BetaPara-AlphaPara", "False"},
          {450, "BeforeTable-CellFirst", "True"}}},
        {"page",
         {
             {"", "PageSetup.PaperSize", "Long 11"},
             {"", "PageSetup.TopMargin", "Single 72"},
             {"", "PageSetup.BottomMargin", "Single 54"},
             {"", "PageSetup.LeftMargin", "Single 89.85"},
             {"", "PageSetup.RightMargin", "Single 62.35"},
             {"", "PageSetup.PageWidth", "Single 515.9"},
             {"", "PageSetup.Orientation", "Long 0"},
             {"FirstSection", "PageSetup.TextColumns.Count", "Long 1"},
             {"TwoColumns", "PageSetup.TextColumns.Count", "Long 2"},
             {"TwoColumns", "PageSetup.TextColumns.Spacing", "Single 21.25"},
             {"TwoColumns", "PageSetup.TextColumns.Width", "Single 171.225"},
             {"TwoColumns", "PageSetup.TextColumns.EvenlySpaced", "Long -1"},
             {"ThreeColumns", "PageSetup.TextColumns.Count", "Long 3"},
             {"ThreeColumns", "PageSetup.TextColumns.EvenlySpaced", "Long 0"},
             {"ThreeColumns", "PageSetup.TextColumns.LineBetween", "Long -1"},
             {"ThreeColumns", "PageSetup.TextColumns.Item(2).Width", "Single 125"},
             {"ThreeColumns", "PageSetup.TextColumns.Item(2).SpaceAfter", "Single 25"},
             {"LastPara", "PageSetup.TextColumns.Count", "Long 1"},
         },
         {{131, "", "11"},
          {134, "", "89.850"},
          {71, "TwoColumns", "2"},
          {73, "TwoColumns", "21.250"},
          {74, "TwoColumns", "171.225"},
          {78, "ThreeColumns", "125.000"}}},
        {"header",
         {
             {"", "Sections.Item(1).Headers.Item(1).Range.Text", "String 页眉文字HeaderText\r"},
             {"", "Sections.Item(1).Headers.Item(1).Range.ParagraphFormat.Alignment", "Long 2"},
             {"", "Sections.Item(1).Footers.Item(1).Range.Text", "String 第3页\r页脚第二段\r"},
             {"", "Sections.Item(1).Footers.Item(1).PageNumbers.Count", "Long 0"},
             {"", "Sections.Item(1).Footers.Item(1).PageNumbers.StartingNumber", "Long 3"},
             {"", "Sections.Item(1).Footers.Item(1).PageNumbers.RestartNumberingAtSection",
              "Boolean True"},
             {"", "PageSetup.PaperSize", "Long 2"},
         },
         {{191, "", "页眉文字HeaderText"},
          {192, "", "2"},
          {182, "", "3"},
          {183, "", "-1"},
          {186, "", "-1"}}},
        {"pagenumbers",
         {
             {"", "Sections.Item(1).Footers.Item(1).PageNumbers.Count", "Long 1"},
             {"", "Sections.Item(1).Footers.Item(1).PageNumbers.Item(1).Alignment", "Long 1"},
             {"", "Sections.Item(1).Headers.Item(1).PageNumbers.Count", "Long 0"},
             {"", "Sections.Item(1).Footers.Item(1).Range.Text", "String 1\rFoot\r"},
         },
         {{184, "", "1"}, {186, "", "1"}, {181, "", "0"}}},
        {"tables",
         {
             {"", "Tables.Count", "Long 3"},
             {"", "Tables.Item(1).Rows.Count", "Long 2"},
             {"", "Tables.Item(1).Columns.Count", "Long 3"},
             {"", "Tables.Item(1).Columns.Item(2).PreferredWidth", "Single 125"},
             {"", "Tables.Item(2).Columns.Item(2).PreferredWidth", "Single 108"},
             {"", "Tables.Item(3).Columns.Count", "Long 3"},
             {"", "Tables.Item(1).Borders.OutsideLineStyle", "Long 7"},
             {"", "Tables.Item(1).Borders.OutsideColorIndex", "Long 2"},
             {"", "Tables.Item(1).Borders.InsideLineStyle", "Long 1"},
             {"", "Tables.Item(1).Borders.InsideColorIndex", "Long 6"},
             {"", "Tables.Item(2).Borders.OutsideLineWidth", "Long 12"},
             {"", "Tables.Item(3).Borders.Enable", "Long 0"},
         },
         {{151, "1", "3"},
          {152, "2", "3"},
          {154, "1", "125.000"},
          {161, "1", "7"},
          {162, "1", "4"},
          {164, "1", "2"},
          {165, "1", "1"},
          {168, "1", "6"}}},
        {"shapes",
         {
             {"", "Shapes.Count", "Long 7"},
             {"", "Shapes.Item(2).Type", "Long 17"},
             {"", "Shapes.Item(2).TextFrame.TextRange.Text", "String 文本框BoxText\rSecond line"},
             {"", "Shapes.Item(2).TextFrame.MarginLeft", "Single 7.2"},
             {"", "Shapes.Item(2).TextFrame.MarginTop", "Single 3.6"},
             {"", "Shapes.Item(2).Left", "Single 72"},
             {"", "Shapes.Item(2).Top", "Single 36"},
             {"", "Shapes.Item(2).Width", "Single 144"},
             {"", "Shapes.Item(2).WrapFormat.Type", "Long 0"},
             {"", "Shapes.Item(2).WrapFormat.DistanceLeft", "Single 9"},
             {"", "Shapes.Item(2).Fill.ForeColor.RGB", "Long 65535"},
             {"", "Shapes.Item(3).Type", "Long 13"},
             // Stored again, the cropped picture comes back one twip
             // narrower and lower, and the crops of its uncropped sides
             // turn slightly negative (about -1 twip): LibreOffice's .doc
             // export rounds the cropped picture's size a second time.
             {"", "Shapes.Item(3).Width", "Single 144", "Single 143.95"},
             {"", "Shapes.Item(3).Height", "Single 108", "Single 107.95"},
             {"", "Shapes.Item(3).WrapFormat.Type", "Long 4"},
             {"", "Shapes.Item(3).LockAspectRatio", "Long -1"},
             {"", "Shapes.Item(3).PictureFormat.ColorType", "Long 2"},
             {"", "Shapes.Item(3).PictureFormat.Brightness", "Single 0.5"},
             {"", "Shapes.Item(3).PictureFormat.CropRight", "Single 0", "Single -0.05708392"},
             {"", "Shapes.Item(3).PictureFormat.CropTop", "Single 0", "Single -0.05679456"},
             {"", "Shapes.Item(1).Type", "Long 1"},
             {"", "Shapes.Item(1).Left", "Single 72"},
             {"", "Shapes.Item(1).Top", "Single 360"},
             {"", "Shapes.Item(1).WrapFormat.Type", "Long 5"},
             {"", "Shapes.Item(1).Fill.Visible", "Long -1"},
             {"", "Shapes.Item(1).Fill.ForeColor.RGB", "Long 16764057"},
             {"", "Shapes.Item(1).Fill.Transparency", "Single 0.3000031"},
             {"", "Shapes.Item(1).Line.ForeColor.RGB", "Long 255"},
             {"", "Shapes.Item(1).Line.Weight", "Single 2"},
             {"", "Shapes.Item(1).Line.DashStyle", "Long 1"},
             {"", "Shapes.Item(7).Fill.Visible", "Long 0"},
             {"", "Shapes.Item(7).Line.ForeColor.RGB", "Long 65280"},
             {"", "Shapes.Item(7).Line.Weight", "Single 1.5"},
             {"", "Shapes.Item(7).Line.DashStyle", "Long 7"},
             {"", "Shapes.Item(6).Rotation", "Single 30"},
             {"", "Shapes.Item(6).Fill.Type", "Long 3"},
             {"", "Shapes.Item(6).Fill.BackColor.RGB", "Long 255"},
             {"", "Shapes.Item(4).Line.Weight", "Single 3"},
             {"", "Shapes.Item(5).TextEffect.Text", "String 艺术字Art"},
             {"", "Shapes.Item(5).TextEffect.PresetShape", "Long 21"},
         },
         {{300, "2", "17"},
          {306, "2", "文本框BoxText\rSecond line"},
          {302, "2", "7.200"},
          {320, "2", "AnchorOne "},
          {330, "1", "5"},
          {342, "3", "144.000", "143.950"},
          {340, "3", "4294967295"},  // msoTrue read as an enumeration
          {350, "3", "7.143", "7.059"},
          {351, "3", "0.000", "-0.057"},
          {352, "3", "0.000", "-0.057"},
          {341, "3", "108.000", "107.950"},
          {354, "3", "2"},
          {360, "1", "16764057"},
          {380, "1", "255"},
          {383, "4", "3.000"},
          {382, "7", "7"},
          {363, "6", "65535"},
          {364, "6", "255"},
          {400, "5", "艺术字Art"},
          {407, "5", "21"}}},
    };
    return fixtures;
}

// Has no state of its own: the office session is shared by the whole program, and what belongs to
// one test, the folder and the file copy, is local to the test body.
class WriterSaveReopen : public ::testing::TestWithParam<Fixture> {};

// Values from the first opening are collected as strings before the save and compared only after
// the reopening, so each row's two results are checked side by side under one trace. The reads,
// the changed mark, the close and the second opening must stay in this order.
TEST_P(WriterSaveReopen, GradedValuesSurviveTheSaveAsDoc) {
    const Fixture& f = GetParam();
    // The first call in the program converts all fixtures and sets up the session, so the test
    // that happens to run first takes longer.
    WriterSession& session = WriterSession::Get();
    TempDir dir;
    // A copy of its own: the other tests keep the fixture as it was made.
    const std::filesystem::path file = dir / (std::string(f.name) + ".doc");
    std::filesystem::copy_file(session.fixturePath(f.name), file);
    // Taken before the office opens the file, as the reference that shows whether the close wrote
    // anything.
    const std::string before = Bytes(file);

    const Variant doc = session.openFile(file);
    std::vector<std::string> open;
    // All rows have to be read here, while this opening lasts; after the close below, `doc` no
    // longer stands for an open document.
    for (const Row& r : f.rows) open.push_back(Read(doc, r));
    std::vector<std::string> openRules;
    {
        // The callback receives a duration and does nothing, so the test does not wait wherever
        // the grader calls it. The block ends the grader's life before the document is closed.
        TWordGrade grade([](std::chrono::milliseconds) {});
        // The grader gets a path and not the document object. Opening a path that is already open
        // gives the same document again, so the rules see what the rows saw.
        grade.SetFileName(text::Utf8ToGbk(file.string()));
        for (const RuleRow& r : f.rules) openRules.push_back(Grade(grade, r));
    }

    // Has to come after the reads and before the close: without the mark the close would store
    // nothing.
    MarkChanged(doc);
    // Shows that the flag set on the LibreOffice model is visible through the Word layer, where
    // Saved is its opposite.
    EXPECT_EQ(Show(doc.get("Saved")), "Boolean False");
    // Save changes (-1), as the operation window closes Word's documents.
    doc.call("Close", {Variant::int32(-1)});
    const std::string after = Bytes(file);
    // Stops the test here if the file is missing or empty, since opening it again would only add
    // misleading failures.
    ASSERT_FALSE(after.empty());
    // If the file were still byte for byte the same, the values would match after reopening
    // without the .doc export having been tested at all.
    EXPECT_NE(after, before) << "the document was not stored again";
    // Stored as Word 97 again: the OLE compound file signature.
    EXPECT_EQ(after.substr(0, 8), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));

    // The first document is closed by now, so the same path is loaded from disk again with what
    // the export wrote.
    const Variant again = session.openFile(file);
    // The index ties each row to its earlier result, because `open` was filled in row order.
    for (size_t i = 0; i < f.rows.size(); ++i) {
        const Row& r = f.rows[i];
        SCOPED_TRACE(std::string(f.name) + ": " + r.find + " -> " + r.member);
        // Not fatal, so a single run reports all the rows of a fixture that differ.
        EXPECT_EQ(open[i], r.open);
        // For the width of shape 3 this expects "Single 143.95", while the line above expects
        // "Single 144"; a row without a second value expects the same text twice.
        EXPECT_EQ(Read(again, r), r.reopened ? r.reopened : r.open);
    }
    {
        // A new grader, so nothing that the first one may have kept from the earlier opening can
        // answer for the saved file.
        TWordGrade grade([](std::chrono::milliseconds) {});
        grade.SetFileName(text::Utf8ToGbk(file.string()));
        for (size_t i = 0; i < f.rules.size(); ++i) {
            const RuleRow& r = f.rules[i];
            SCOPED_TRACE(std::string(f.name) + ": rule " + std::to_string(r.type) + " " +
                         r.target);
            EXPECT_EQ(openRules[i], r.open);
            // Rule 350 on shape 3, for example, has to give "7.143" before the save and "7.059"
            // here.
            EXPECT_EQ(Grade(grade, r), r.reopened ? r.reopened : r.open);
        }
    }
    // 0 closes without saving. The session lives on for other tests, so the copy must not stay
    // open in it.
    again.call("Close", {Variant::int32(0)});
}

// Makes one test per fixture. Only the table is needed to list the tests; the office starts when a
// test body asks for the session.
INSTANTIATE_TEST_SUITE_P(EveryFixture, WriterSaveReopen, ::testing::ValuesIn(Fixtures()),
                         [](const ::testing::TestParamInfo<Fixture>& info) {
                             // A readable suffix in place of the index, so that one fixture can be
                             // picked by a filter ending in, say, "/tables".
                             return std::string(info.param.name);
                         });

}  // namespace
