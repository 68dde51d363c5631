// Microsoft-made presentations with independently known content (see
// fixtures/ms-office/MANIFEST.md): the facts a PowerPoint rule reads, as
// this layer gives them.

#include "impress_suite.h"
#include "platform/text/gbk.h"

using office::Variant;

// Reads files that came from PowerPoint itself, so the expectations do not depend on LibreOffice's
// own export, unlike the round trips in ImpressFamilies. Each file is opened once, as it is, and
// its values are checked one by one through Shape and Read.
class MsOfficePresentations : public ImpressTest {
protected:
    // The skip returns from SetUp and keeps the test body from running, so OpenMs is not reached
    // with an empty directory. Only the directory is checked here, not the single files in it.
    void SetUp() override {
        dir_ = MsOfficeDir();
        if (dir_.empty()) GTEST_SKIP() << "the Microsoft Office fixtures are not here";
    }
    Variant OpenMs(const char* name) { return Open(dir_ / name); }
    // Set in SetUp before each test, since every test gets its own fixture object.
    std::filesystem::path dir_;
};

// Pairs a title with uniform formatting against a body with mixed formatting. Numbers that differ
// within the text read as -2, while a font name that differs has no such number and is expected to
// be empty.
TEST_F(MsOfficePresentations, FontsAndAlignments) {
    const Variant p = OpenMs("Single_Coloured_Page_With_Fonts_and_Alignments.ppt");
    EXPECT_EQ(Read(p, "Slides.Count"), "1");
    EXPECT_EQ(Read(p, "Slides.Item(1).Layout"), "1");  // title slide
    EXPECT_EQ(Read(p, "Slides.Item(1).SlideShowTransition.EntryEffect"), "0");
    const Variant title = Shape(p, 1, 1);
    // Converted before comparing because the apostrophe is a typographic one, not ASCII, and its
    // GBK bytes differ from the UTF-8 in this literal.
    EXPECT_EQ(text::GbkToUtf8(Read(title, "TextFrame.TextRange.Text")), "This is a title, it’s in black");
    EXPECT_EQ(Read(title, "TextFrame.TextRange.Font.Size"), "44");
    EXPECT_EQ(Read(title, "TextFrame.TextRange.Font.NameAscii"), "Arial");
    EXPECT_EQ(Read(title, "TextFrame.TextRange.Font.Color"), "0");  // black
    const Variant body = Shape(p, 1, 2);
    // Four paragraphs of 20 and 24 pt, one bold, one italic, one underlined:
    // the whole text is mixed.
    EXPECT_EQ(Read(body, "TextFrame.TextRange.Font.Size"), "-2");
    // A single bold paragraph among four is enough for -2; the same goes for the italic and the
    // underlined one.
    EXPECT_EQ(Read(body, "TextFrame.TextRange.Font.Bold"), "-2");
    EXPECT_EQ(Read(body, "TextFrame.TextRange.Font.Italic"), "-2");
    EXPECT_EQ(Read(body, "TextFrame.TextRange.Font.Underline"), "-2");
    EXPECT_EQ(Read(body, "TextFrame.TextRange.Font.NameAscii"), "");  // Arial and Times New Roman
    EXPECT_EQ(Read(body, "TextFrame.TextRange.ParagraphFormat.Alignment"), "-2");
}

// Four boxes with different combinations of size, bold, italic and underline, so that a value
// taken from the wrong box or the wrong property is noticed.
TEST_F(MsOfficePresentations, TextBoxes) {
    const Variant p = OpenMs("with_textbox.ppt");
    struct Box {
        // Position in Shapes, counted from 1.
        int shape;
        // Compared exactly and without conversion, which works because these texts are ASCII. The
        // trailing blank in "Plain Text " is part of the content.
        const char* text;
        const char* size;
        const char* bold;
        const char* italic;
        const char* underline;
    } boxes[] = {
        {1, "Hello, World!!!", "32", "-1", "-1", "0"},
        {2, "I am just a poor boy", "44", "-1", "0", "0"},
        {3, "This is Times New Roman", "16", "-1", "-1", "-1"},
        {4, "Plain Text ", "18", "0", "0", "0"},
    };
    // Fixes the number of shapes that the indices in the table rely on. It is a non-fatal check,
    // so the loop still runs when it fails.
    EXPECT_EQ(Read(p, "Slides.Item(1).Shapes.Count"), "4");
    for (const Box& b : boxes) {
        const Variant s = Shape(p, 1, b.shape);
        // Adds the box's text to each failure in this pass of the loop, since the checks below do
        // not say which box they belong to.
        SCOPED_TRACE(b.text);
        EXPECT_EQ(Read(s, "HasTextFrame"), "-1");
        EXPECT_EQ(Read(s, "TextFrame.TextRange.Text"), b.text);
        EXPECT_EQ(Read(s, "TextFrame.TextRange.Font.Size"), b.size);
        EXPECT_EQ(Read(s, "TextFrame.TextRange.Font.Bold"), b.bold);
        EXPECT_EQ(Read(s, "TextFrame.TextRange.Font.Italic"), b.italic);
        EXPECT_EQ(Read(s, "TextFrame.TextRange.Font.Underline"), b.underline);
        // PowerPoint's default insets, which LibreOffice holds as 250 and 130.
        EXPECT_EQ(Read(s, "TextFrame.MarginLeft"), office::VarToStr(Variant::single(7.2f)));
        // 130 hundredths of a millimetre would be 3.69 pt if simply converted; InsetPoints brings
        // it back to 3.6.
        EXPECT_EQ(Read(s, "TextFrame.MarginTop"), office::VarToStr(Variant::single(3.6f)));
    }
}

// Character is the Unicode number in decimal: 8226 is U+2022, the round bullet, and 9786 is
// U+263A. Slide 2 has the blank layout and still holds text shapes, so a layout says nothing about
// how many shapes to expect.
TEST_F(MsOfficePresentations, Bullets) {
    const Variant p = OpenMs("bullets.ppt");
    EXPECT_EQ(Read(p, "Slides.Count"), "2");
    EXPECT_EQ(Read(p, "Slides.Item(1).Layout"), "2");   // title and text
    EXPECT_EQ(Read(p, "Slides.Item(2).Layout"), "12");  // blank
    EXPECT_EQ(Read(Shape(p, 1, 1), "TextFrame.TextRange.ParagraphFormat.Bullet.Type"), "0");
    EXPECT_EQ(Read(Shape(p, 1, 2), "TextFrame.TextRange.ParagraphFormat.Bullet.Type"), "1");
    EXPECT_EQ(Read(Shape(p, 1, 2), "TextFrame.TextRange.ParagraphFormat.Bullet.Character"), "8226");
    EXPECT_EQ(Read(Shape(p, 2, 1), "TextFrame.TextRange.ParagraphFormat.Bullet.Character"), "8226");
    EXPECT_EQ(Read(Shape(p, 2, 2), "TextFrame.TextRange.ParagraphFormat.Bullet.Character"), "9786");  // ☺
}

// Covers a placeholder, a text box and three autoshapes, which must all count as having a text
// frame with the same default insets.
TEST_F(MsOfficePresentations, TextShapes) {
    const Variant p = OpenMs("text_shapes.ppt");
    const char* texts[] = {"Title Placeholder", "Text in a TextBox", "Rectangle", "Ellipse", "Octagon"};
    EXPECT_EQ(Read(p, "Slides.Item(1).Shapes.Count"), "5");
    // The bound, the length of texts and the shape count above are the same 5 and have to change
    // together. The array counts from 0 and Shapes from 1, hence i + 1.
    for (int i = 0; i < 5; ++i) {
        const Variant s = Shape(p, 1, i + 1);
        EXPECT_EQ(Read(s, "HasTextFrame"), "-1") << texts[i];
        EXPECT_EQ(Read(s, "TextFrame.TextRange.Text"), texts[i]);
        EXPECT_EQ(Read(s, "TextFrame.MarginRight"), office::VarToStr(Variant::single(7.2f))) << texts[i];
        EXPECT_EQ(Read(s, "TextFrame.MarginBottom"), office::VarToStr(Variant::single(3.6f))) << texts[i];
    }
    // The text box has no fill; the autoshapes are filled with #BBE0E3.
    EXPECT_EQ(Read(Shape(p, 1, 2), "Fill.Visible"), "0");
    EXPECT_EQ(Read(Shape(p, 1, 3), "Fill.Type"), "1");
    // The bytes of #BBE0E3 in reverse order, blue highest: 0xE3E0BB, printed as 14934203.
    EXPECT_EQ(Read(Shape(p, 1, 3), "Fill.ForeColor.RGB"), std::to_string(0xE3E0BB));
}

// The Latin and the East Asian font of one text are separate properties. The Asian name is spelled
// with full-width letters and has to stay so here: "MS" in ASCII would be a different string.
TEST_F(MsOfficePresentations, EastAsianFont) {
    const Variant p = OpenMs("54880_chinese.ppt");
    const Variant s = Shape(p, 1, 1);
    EXPECT_EQ(Read(s, "TextFrame.TextRange.Font.NameAscii"), "Calibri");
    EXPECT_EQ(text::GbkToUtf8(Read(s, "TextFrame.TextRange.Font.NameFarEast")), "ＭＳ Ｐゴシック");
    EXPECT_EQ(Read(s, "TextFrame.TextRange.Font.Size"), "18");
    EXPECT_EQ(Read(s, "TextFrame.TextRange.Font.Bold"), "0");
    EXPECT_EQ(Read(s, "TextFrame.TextRange.Font.Italic"), "0");
}

// The one .pptx among these files. The chart is a shape like any other in the numbering, but
// without a text frame.
TEST_F(MsOfficePresentations, PowerPoint2016Pptx) {
    const Variant p = OpenMs("bar-chart.pptx");
    EXPECT_EQ(Read(p, "Slides.Item(1).Layout"), "11");  // title only
    EXPECT_EQ(Read(Shape(p, 1, 1), "TextFrame.TextRange.Text"), "My Bar Chart");
    EXPECT_EQ(Read(Shape(p, 1, 2), "HasTextFrame"), "0");  // the chart
}
