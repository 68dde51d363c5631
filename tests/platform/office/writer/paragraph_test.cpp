// Paragraph format, drop caps, paragraph borders and paragraph order of
// found text.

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

// One row names a text to search for, a dotted member path starting at the range found, and the
// expected result. The result is written as type and value, such as "Single 42", so a Long 42 in
// its place would fail too.
struct Case {
    const char* find;
    const char* member;
    const char* expected;
};

// Searches for the text anew, walks the member path from the range found and compares the text
// that Show makes of the value. An exception on the way is recorded as a failure of this row, so
// the rows after it still run.
void Check(const Variant& doc, const Case& c) {
    // The std::string is needed for the joining, since two plain char pointers cannot be added.
    SCOPED_TRACE(std::string(c.find) + " -> " + c.member);
    try {
        EXPECT_EQ(Show(Path(Found(doc, c.find), c.member)), c.expected);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
}

// The range's text comes in GBK, while the Chinese literals it is compared with here are UTF-8, so
// it has to be converted first.
std::string TextOf(const Variant& range) { return text::GbkToUtf8(range.get("Text").asText()); }

}  // namespace

TEST(WriterParagraphs, ParagraphFormatOfFoundText) {
    const Variant doc = WriterSession::Get().open("paragraphs");
    // Indents are in points and FirstLineIndent counts from LeftIndent: CenterPara's first line
    // starts at 42 + 21 = 63, RightHanging's at 21 - 21 = 0. LineSpacing alone does not settle the
    // spacing: AtLeast and DropCapPara both give 15 and differ only in the rule, 3 against 5.
    // LastOne is the plain paragraph that shows the default values.
    const Case cases[] = {
        {"CenterPara", "ParagraphFormat.Alignment", "Long 1"},
        {"CenterPara", "ParagraphFormat.LeftIndent", "Single 42"},
        {"CenterPara", "ParagraphFormat.RightIndent", "Single 21"},
        {"CenterPara", "ParagraphFormat.FirstLineIndent", "Single 21"},
        {"居中", "ParagraphFormat.SpaceBefore", "Single 12"},
        {"居中", "ParagraphFormat.SpaceAfter", "Single 6"},
        {"居中", "ParagraphFormat.LineSpacing", "Single 18"},
        {"居中", "ParagraphFormat.LineSpacingRule", "Long 1"},
        {"RightHanging", "ParagraphFormat.Alignment", "Long 2"},
        {"RightHanging", "ParagraphFormat.LeftIndent", "Single 21"},
        {"RightHanging", "ParagraphFormat.FirstLineIndent", "Single -21"},
        {"RightHanging", "ParagraphFormat.LineSpacing", "Single 24"},
        {"RightHanging", "ParagraphFormat.LineSpacingRule", "Long 2"},
        {"JustifyExact", "ParagraphFormat.Alignment", "Long 3"},
        {"JustifyExact", "ParagraphFormat.LineSpacing", "Single 20"},
        {"JustifyExact", "ParagraphFormat.LineSpacingRule", "Long 4"},
        {"AtLeast", "ParagraphFormat.LineSpacing", "Single 15"},
        {"AtLeast", "ParagraphFormat.LineSpacingRule", "Long 3"},
        {"DropCapPara", "ParagraphFormat.LineSpacing", "Single 15"},
        {"DropCapPara", "ParagraphFormat.LineSpacingRule", "Long 5"},
        {"LatinDrop", "ParagraphFormat.LineSpacing", "Single 36"},
        {"LastOne", "ParagraphFormat.Alignment", "Long 0"},
        {"LastOne", "ParagraphFormat.LeftIndent", "Single 0"},
        {"LastOne", "ParagraphFormat.FirstLineIndent", "Single 0"},
        {"LastOne", "ParagraphFormat.SpaceBefore", "Single 0"},
        {"LastOne", "ParagraphFormat.LineSpacing", "Single 12"},
        {"LastOne", "ParagraphFormat.LineSpacingRule", "Long 0"},
        {"LastOne", "PageSetup.TextColumns.Count", "Long 1"},
    };
    for (const Case& c : cases) Check(doc, c);
}

TEST(WriterParagraphs, DropCapOfTheParagraphOfFoundText) {
    const Variant doc = WriterSession::Get().open("paragraphs");
    // Paragraphs.First is the paragraph around the found text, wherever in it the text stands. The
    // two drop caps differ in font, lines and distance, so values mixed up between paragraphs
    // would show.
    const Case cases[] = {
        {"DropCapPara", "Paragraphs.First.DropCap.Position", "Long 1"},
        // A Chinese letter is dropped in the style's East Asian font.
        {"DropCapPara", "Paragraphs.First.DropCap.FontName", "String 黑体"},
        {"DropCapPara", "Paragraphs.First.DropCap.LinesToDrop", "Long 3"},
        {"DropCapPara", "Paragraphs.First.DropCap.DistanceFromText", "Single 14.2"},
        {"文字文字", "Paragraphs.First.DropCap.LinesToDrop", "Long 3"},
        {"LatinDrop", "Paragraphs.First.DropCap.Position", "Long 1"},
        {"LatinDrop", "Paragraphs.First.DropCap.FontName", "String Arial"},
        {"LatinDrop", "Paragraphs.First.DropCap.LinesToDrop", "Long 2"},
        {"LatinDrop", "Paragraphs.First.DropCap.DistanceFromText", "Single 0"},
        {"LastOne", "Paragraphs.First.DropCap.Position", "Long 0"},
    };
    // The FontName of LastOne cannot be a row of this table, because Check would report the
    // expected exception as a failure.
    for (const Case& c : cases) Check(doc, c);
    // Without a drop cap only its position has a value.
    EXPECT_THROW(Path(Found(doc, "LastOne"), "Paragraphs.First.DropCap.FontName"), AutomationError);
}

TEST(WriterParagraphs, BordersOfTheParagraphOfFoundText) {
    const Variant doc = WriterSession::Get().open("paragraphs");
    // RedBox and GreenDouble share the width 4 and are told apart by the style, 1 against 7.
    // TopOnly is undefined in Enable and style, yet its width and colour are those of its single
    // line. Colour index 0 does not mean that there is no line: TopOnly has it with a line,
    // LastOne without.
    const Case cases[] = {
        {"RedBox", "ParagraphFormat.Borders.Enable", "Long -1"},
        {"RedBox", "ParagraphFormat.Borders.OutsideLineStyle", "Long 1"},
        {"RedBox", "ParagraphFormat.Borders.OutsideLineWidth", "Long 4"},
        {"RedBox", "ParagraphFormat.Borders.OutsideColorIndex", "Long 6"},
        {"RedBox", "ParagraphFormat.Borders.DistanceFromLeft", "Long 4"},
        {"BlueBox", "ParagraphFormat.Borders.OutsideLineWidth", "Long 12"},
        {"BlueBox", "ParagraphFormat.Borders.OutsideColorIndex", "Long 2"},
        {"BlueBox", "ParagraphFormat.Borders.DistanceFromLeft", "Long 1"},
        // A line on one side only: Word's undefined for the whole.
        {"TopOnly", "ParagraphFormat.Borders.Enable", "Long 9999999"},
        {"TopOnly", "ParagraphFormat.Borders.OutsideLineStyle", "Long 9999999"},
        {"TopOnly", "ParagraphFormat.Borders.OutsideLineWidth", "Long 4"},
        {"TopOnly", "ParagraphFormat.Borders.OutsideColorIndex", "Long 0"},
        // Word's width of a double line is that of one of its lines.
        {"GreenDouble", "ParagraphFormat.Borders.Enable", "Long -1"},
        {"GreenDouble", "ParagraphFormat.Borders.OutsideLineStyle", "Long 7"},
        {"GreenDouble", "ParagraphFormat.Borders.OutsideLineWidth", "Long 4"},
        {"GreenDouble", "ParagraphFormat.Borders.OutsideColorIndex", "Long 4"},
        {"LastOne", "ParagraphFormat.Borders.Enable", "Long 0"},
        {"LastOne", "ParagraphFormat.Borders.OutsideLineStyle", "Long 0"},
        {"LastOne", "ParagraphFormat.Borders.OutsideLineWidth", "Long 0"},
        {"LastOne", "ParagraphFormat.Borders.OutsideColorIndex", "Long 0"},
        {"LastOne", "ParagraphFormat.Borders.DistanceFromLeft", "Long 0"},
    };
    for (const Case& c : cases) Check(doc, c);
}

// Word's paragraph order: into a table at its first cell, from cell to cell,
// out after the last; nothing after the last paragraph.
TEST(WriterParagraphs, NextAndPreviousParagraphInWordsOrder) {
    const Variant doc = WriterSession::Get().open("paragraphs");
    // Finds the text afresh and goes n paragraphs on from the one holding it. The result may be no
    // object at all, so a caller near the end has to check that before asking for its Range.
    auto next = [&](const char* find, int n) {
        return Found(doc, find).get("Paragraphs").get("First").call("Next", {Variant::int32(n)});
    };
    EXPECT_EQ(TextOf(next("AlphaPara", 1).get("Range")), "段落乙BetaPara\r");
    // Two steps in one call must land where two single steps would: from AlphaPara over BetaPara
    // to BeforeTable.
    EXPECT_EQ(TextOf(next("AlphaPara", 2).get("Range")), "BeforeTable\r");
    EXPECT_EQ(TextOf(next("BeforeTable", 1).get("Range")), "CellFirst\r");
    // The text of a cell's paragraph is expected to end in a plain \r like that of a body
    // paragraph, with no cell mark after it.
    EXPECT_EQ(TextOf(next("CellFirst", 1).get("Range")), "CellSecond\r");
    EXPECT_EQ(TextOf(next("CellSecond", 1).get("Range")), "AfterTable\r");
    // Going past the last paragraph throws nothing: the call returns a value that is not an
    // object.
    EXPECT_FALSE(next("LastOne", 1).isObject());
    const Variant previous =
        Found(doc, "BetaPara").get("Paragraphs").get("First").call("Previous", {Variant::int32(1)});
    EXPECT_EQ(TextOf(previous.get("Range")), "段落甲AlphaPara\r");
    // Previous without an argument has to mean one step, like the call with 1 above. From the
    // first cell it leads out of the table.
    EXPECT_EQ(
        TextOf(
            Found(doc, "CellFirst").get("Paragraphs").get("First").call("Previous").get("Range")),
        "BeforeTable\r");

    // A search in the next paragraph's range stays inside it.
    const Variant range = next("AlphaPara", 1).get("Range");
    // One False serves for the five match flags and for Format in the call below.
    const Variant f = Variant::boolean(false);
    // Each search takes a new range, because in Word a successful Execute moves the range onto the
    // match. With a shared range, the second search would look from "BetaPara" instead of the
    // whole paragraph.
    auto find = [&](const char* what) {
        const Variant r = next("AlphaPara", 1).get("Range");
        const Variant finder = r.get("Find");
        // The arguments go by position in the order of Word's Find.Execute: the text, five match
        // flags, Forward, Wrap, Format, the replacement text and Replace. The text is passed in
        // GBK, the reverse of what TextOf does.
        finder.call("Execute",
                    {Variant::text(text::Utf8ToGbk(what)), f, f, f, f, f, Variant::boolean(true),
                     Variant::int32(0), f, Variant::text(""), Variant::int32(0)});
        // The outcome is read from the Find object's Found, not from what Execute returns, so this
        // checks that the search leaves its result there.
        return finder.get("Found").asBool();
    };
    EXPECT_TRUE(find("BetaPara"));
    EXPECT_TRUE(find("段落乙"));
    // AlphaPara and BeforeTable do exist, as the neighbours on either side of this paragraph, so a
    // miss shows that the search kept to the range in both directions.
    EXPECT_FALSE(find("AlphaPara"));
    EXPECT_FALSE(find("BeforeTable"));
    // This range was not used for any search, so it still covers the whole paragraph.
    EXPECT_EQ(range.get("Paragraphs").get("Count").asInt32(), 1);
}
