// The floating shapes of the main story: which they are, their order, text
// frames, positions, wrapping, pictures, fills, lines and WordArt.

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "writer_fixture.h"

using office::Variant;
using writer_test::Path;
using writer_test::Show;
using writer_test::WriterSession;

namespace {

// One row holds a member path starting at the shape and the expected type and value. The shape
// itself is given by its number, not by a found text.
struct Case {
    const char* member;
    const char* expected;
};

// Takes the shape by its number, counted from 1, and checks each row against it. The shape is
// fetched outside the try, so a missing shape ends the whole test, while a member that throws
// fails only its own row.
void CheckShape(const Variant& doc, int index, std::initializer_list<Case> cases) {
    const Variant shape = doc.get("Shapes").call("Item", {Variant::int32(index)});
    for (const Case& c : cases) {
        SCOPED_TRACE("Shapes(" + std::to_string(index) + ")." + c.member);
        try {
            EXPECT_EQ(Show(Path(shape, c.member)), c.expected);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

}  // namespace

// In z-order, the shape behind the text first; not the inline picture, not
// the header's shape. LibreOffice's .doc export puts the shape in front of
// the text (the ellipse) last, whatever its place in the Flat ODF text.
TEST(WriterShapes, ShapesOfTheMainStoryInZOrder) {
    const Variant doc = WriterSession::Get().open("shapes");
    EXPECT_EQ(Show(Path(doc, "Shapes.Count")), "Long 7");
    // The types in z-order also fix the numbers the other tests use for this document: 2 is the
    // text box, 3 the picture, 4 the line, 5 the WordArt, and 1, 6 and 7 are drawn shapes. A
    // change in the order of the document's shapes would need new numbers throughout.
    const char* const types[] = {"Long 1",  "Long 17", "Long 13", "Long 9",
                                 "Long 15", "Long 1",  "Long 1"};
    // Shapes count from 1 and the array from 0, so shape 7 is compared with types[6].
    for (int i = 1; i <= 7; ++i) CheckShape(doc, i, {{"Type", types[i - 1]}});
    EXPECT_THROW(Path(doc, "Shapes.Item(8)"), AutomationError);
}

TEST(WriterShapes, TextFramesOfShapes) {
    const Variant doc = WriterSession::Get().open("shapes");
    // Paragraphs in a frame are separated by \r, but the last one has none after it, unlike the
    // text of a paragraph's range.
    CheckShape(doc, 2,
               {{"TextFrame.HasText", "Long -1"},
                {"TextFrame.TextRange.Text", "String 文本框BoxText\rSecond line"},
                {"TextFrame.MarginLeft", "Single 7.2"},
                {"TextFrame.MarginRight", "Single 7.2"},
                {"TextFrame.MarginTop", "Single 3.6"},
                {"TextFrame.MarginBottom", "Single 3.6"},
                {"TextFrame.Orientation", "Long 1"}});
    // A drawn shape without text still has a text frame: HasText is 0 and nothing is thrown, in
    // contrast to items 3 to 5 below.
    CheckShape(doc, 1, {{"TextFrame.HasText", "Long 0"}});
    CheckShape(doc, 6,
               {{"TextFrame.HasText", "Long -1"},
                {"TextFrame.TextRange.Text", "String 矩形文字RectText"}});
    // Pictures, lines and WordArt have no text frame.
    for (int i : {3, 4, 5}) {
        // The item number is added to the message, since the loop would otherwise not tell which
        // shape failed to throw.
        EXPECT_THROW(doc.get("Shapes").call("Item", {Variant::int32(i)}).get("TextFrame"),
                     AutomationError)
            << i;
    }
}

// Item 6 shows how the turned box is converted. Turned by 30 degrees, 144 by 72 points fill an
// outer box of about 160.7 by 134.4. With that box at 108, 288 the centre is about 188.35, 355.2,
// and taking off half the unturned size, 72 and 36, gives the expected Left 116.35 and Top 319.2.
TEST(WriterShapes, PositionSizeAndWrapping) {
    const Variant doc = WriterSession::Get().open("shapes");
    // Left and Top have a meaning only together with the relative positions. Items 1 and 2 both
    // have Left 72, but with the references 1 and 2 they are measured from different origins.
    CheckShape(doc, 1,
               {{"Left", "Single 72"},
                {"Top", "Single 360"},
                {"RelativeHorizontalPosition", "Long 1"},
                {"RelativeVerticalPosition", "Long 1"},
                {"Width", "Single 144"},
                {"Height", "Single 72"},
                {"Rotation", "Single 0"},
                {"WrapFormat.Type", "Long 5"},
                {"LockAnchor", "Long 0"},
                {"LockAspectRatio", "Long 0"}});
    // The anchor is checked by the first word of its range. Word counts the space after a word as
    // part of it, hence the blank at the end of "AnchorOne ".
    CheckShape(doc, 2,
               {{"Left", "Single 72"},
                {"Top", "Single 36"},
                {"RelativeHorizontalPosition", "Long 2"},
                {"RelativeVerticalPosition", "Long 2"},
                {"Width", "Single 144"},
                {"WrapFormat.Type", "Long 0"},
                {"WrapFormat.Side", "Long 0"},
                {"WrapFormat.DistanceLeft", "Single 9"},
                {"WrapFormat.DistanceRight", "Single 9"},
                {"WrapFormat.AllowOverlap", "Long -1"},
                {"Anchor.Words.Item(1).Text", "String AnchorOne "}});
    // This Left is no distance but one of Word's special values for an aligned shape, so it must
    // not be used in arithmetic. Top is an ordinary distance in points.
    CheckShape(doc, 3,
               {{"Left", "Single -999995"},
                {"Top", "Single 144"},
                {"RelativeHorizontalPosition", "Long 2"},
                {"RelativeVerticalPosition", "Long 1"},
                {"Width", "Single 144"},
                {"Height", "Single 108"},
                {"WrapFormat.Type", "Long 4"},
                {"LockAspectRatio", "Long -1"},
                {"Anchor.Words.Item(1).Text", "String Picture "}});
    // The ellipse lies in front of the text and has wrap type 3, the shape behind the text, item
    // 1, has 5.
    CheckShape(doc, 7,
               {{"Left", "Single 288"}, {"Top", "Single 36"}, {"WrapFormat.Type", "Long 3"}});
    CheckShape(doc, 4, {{"Width", "Single 216"}, {"Rotation", "Single 0"}});
    // Turned by 30 degrees clockwise: Word's box is the unturned one about
    // the same centre.
    CheckShape(doc, 6,
               {{"Rotation", "Single 30"},
                {"Width", "Single 144"},
                {"Height", "Single 72"},
                {"Left", "Single 116.35"},
                {"Top", "Single 319.2"}});
}

TEST(WriterShapes, PictureFormat) {
    const Variant doc = WriterSession::Get().open("shapes");
    // The export keeps the crop of 0.1 of the picture's width to 1/20 pt.
    const Variant picture =
        doc.get("Shapes").call("Item", {Variant::int32(3)}).get("PictureFormat");
    // A step of 1/20 pt is 0.05, so the tolerance of 0.06 admits a crop one step off, such as 7.15
    // or 7.25, but not two steps.
    EXPECT_NEAR(picture.get("CropLeft").asDouble(), 7.2, 0.06);
    CheckShape(doc, 3,
               {{"PictureFormat.CropRight", "Single 0"},
                {"PictureFormat.CropTop", "Single 0"},
                {"PictureFormat.ColorType", "Long 2"},
                {"PictureFormat.Brightness", "Single 0.5"},
                {"PictureFormat.Contrast", "Single 0.5"}});
    // A shape that is no picture has to refuse PictureFormat instead of giving one with default
    // values.
    EXPECT_THROW(doc.get("Shapes").call("Item", {Variant::int32(1)}).get("PictureFormat"),
                 AutomationError);
}

TEST(WriterShapes, FillAndLine) {
    const Variant doc = WriterSession::Get().open("shapes");
    // Colours hold red in the lowest byte, then green, then blue: 153 + 204 * 256 + 255 * 65536 =
    // 16764057. The transparency is slightly over 0.3 because the opacity 0.7 * 65536 = 45875.2 is
    // kept as 45875, and 1 - 45875 / 65536 is 0.3000031.
    CheckShape(doc, 1,
               {{"Fill.Type", "Long 1"},
                {"Fill.Visible", "Long -1"},
                {"Fill.ForeColor.RGB", "Long 16764057"},
                // Word keeps the opacity in 1/65536.
                {"Fill.Transparency", "Single 0.3000031"},
                {"Line.Visible", "Long -1"},
                {"Line.ForeColor.RGB", "Long 255"},
                {"Line.Weight", "Single 2"},
                {"Line.DashStyle", "Long 1"},
                {"Line.Style", "Long 1"},
                {"Line.BackColor.RGB", "Long 16777215"}});
    // 65535 is 255 + 255 * 256, full red and green, so yellow. Read with the bytes in the other
    // order it would be cyan.
    CheckShape(doc, 2, {{"Fill.Type", "Long 1"}, {"Fill.ForeColor.RGB", "Long 65535"}});
    // No fill: Word's invisible solid fill in white.
    CheckShape(doc, 7,
               {{"Fill.Type", "Long 1"},
                {"Fill.Visible", "Long 0"},
                {"Fill.ForeColor.RGB", "Long 16777215"},
                {"Line.ForeColor.RGB", "Long 65280"},
                {"Line.Weight", "Single 1.5"},
                {"Line.DashStyle", "Long 7"}});
    CheckShape(doc, 4, {{"Line.ForeColor.RGB", "Long 16711680"}, {"Line.Weight", "Single 3"}});
    // The gradient's two colours come as ForeColor, yellow, and BackColor, red; swapping its ends
    // would fail both rows.
    CheckShape(doc, 6,
               {{"Fill.Type", "Long 3"},
                {"Fill.GradientColorType", "Long 2"},
                {"Fill.GradientStyle", "Long 1"},
                {"Fill.ForeColor.RGB", "Long 65535"},
                {"Fill.BackColor.RGB", "Long 255"}});
    // Even on a gradient fill these two members have no value to give, and they must throw instead
    // of returning a made-up one.
    const Variant gradient = doc.get("Shapes").call("Item", {Variant::int32(6)}).get("Fill");
    EXPECT_THROW(gradient.get("PresetGradientType"), AutomationError);
    EXPECT_THROW(gradient.get("GradientVariant"), AutomationError);
    EXPECT_THROW(doc.get("Shapes").call("Item", {Variant::int32(1)}).get("Line").get("Pattern"),
                 AutomationError);
    // GradientStyle has a value for the gradient of item 6, but on the solid fill of item 1 it
    // must throw.
    EXPECT_THROW(
        doc.get("Shapes").call("Item", {Variant::int32(1)}).get("Fill").get("GradientStyle"),
        AutomationError);
}

TEST(WriterShapes, WordArtTextEffect) {
    const Variant doc = WriterSession::Get().open("shapes");
    // The letters' colour is read from the shape's Fill, not from TextEffect; 16711680 is 255 *
    // 65536, pure blue.
    CheckShape(doc, 5,
               {{"TextEffect.Text", "String 艺术字Art"},
                {"TextEffect.FontName", "String Arial Black"},
                {"TextEffect.FontSize", "Single 36"},
                {"TextEffect.FontBold", "Long -1"},
                {"TextEffect.FontItalic", "Long -1"},
                {"TextEffect.PresetShape", "Long 21"},
                {"TextEffect.NormalizedHeight", "Long 0"},
                {"TextEffect.RotatedChars", "Long 0"},
                {"TextEffect.Tracking", "Single 1"},
                {"Fill.ForeColor.RGB", "Long 16711680"}});
    // The preset is not available even for real WordArt, although the other TextEffect members
    // above are.
    EXPECT_THROW(doc.get("Shapes")
                     .call("Item", {Variant::int32(5)})
                     .get("TextEffect")
                     .get("PresetTextEffect"),
                 AutomationError);
    EXPECT_THROW(doc.get("Shapes").call("Item", {Variant::int32(1)}).get("TextEffect"),
                 AutomationError);
}

// A Writer text frame in the body, as Word's text boxes in .doc files come
// (here made from a Word frame, which Writer cannot tell from a text box:
// Word itself would not count a frame among its shapes).
TEST(WriterShapes, TextFrameInTheBody) {
    const Variant doc = WriterSession::Get().open("bodyframe");
    EXPECT_EQ(Show(Path(doc, "Shapes.Count")), "Long 1");
    // The frame has to look like a drawn text box: type 17 as for item 2 of the shapes document,
    // and a text without a closing \r.
    CheckShape(doc, 1,
               {{"Type", "Long 17"},
                {"TextFrame.HasText", "Long -1"},
                {"TextFrame.TextRange.Text", "String 框中文字FrameText"},
                {"TextFrame.Orientation", "Long 1"},
                {"Left", "Single 72"},
                {"Top", "Single 108"},
                {"RelativeHorizontalPosition", "Long 1"},
                {"RelativeVerticalPosition", "Long 1"},
                {"WrapFormat.Type", "Long 0"},
                {"WrapFormat.DistanceLeft", "Single 9"}});
    // Writer's frame is 1/50 mm narrower than Word's.
    const Variant shape = doc.get("Shapes").call("Item", {Variant::int32(1)});
    // 1/50 mm is about 0.057 pt, so a width of about 143.943 still lies within 0.06 of 144. A
    // smaller tolerance would fail on this difference alone.
    EXPECT_NEAR(shape.get("Width").asDouble(), 144.0, 0.06);
    EXPECT_NEAR(shape.get("Height").asDouble(), 72.0, 0.06);
}
