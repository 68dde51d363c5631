// Every reader family of the PowerPoint grader on small presentations with
// known properties, read while open (the Flat ODF as written) and after
// LibreOffice saved it as .ppt (reopened). Where the two differ, the row
// says what the .ppt round trip loses; the value read while open is the one
// the examinee set.

#include <string>
#include <vector>

#include "impress_suite.h"
#include "platform/text/gbk.h"

namespace {

using office::Variant;

// One expectation: the object to read, the property path to follow from it, and the printed value
// wanted from each of two files. Check opens a fixture as .fodp and then as .ppt and runs the same
// rows over both, so most tests below are little more than a table of these. Values are compared
// as text: a yes/no property is "-1" or "0", a mixed one "-2", and a colour one decimal number
// with red in the low byte.
struct Row {
    // Counts from 1, as shape does for real shapes, and is handed on unchanged to Slides.Item or
    // Shape.
    int slide;
    int shape;  // 0: the slide itself
    // Resolved from the slide or shape, not from the presentation. A row about the presentation
    // has to climb up, as Parent.TemplateName does.
    const char* path;
    // GBK bytes, like the text Read gives back, so a literal with Chinese characters has to go
    // through G first. Plain ASCII is the same in both encodings and can be written directly.
    std::string open;
    std::string saved;  // after the .ppt save and reload
};

// The text a Single prints as: PowerPoint's values are Singles.
std::string S(double v) { return office::VarToStr(Variant::single(static_cast<float>(v))); }
// Converts hundredths of a millimetre to points: an inch is 2540 of the former and 72 of the
// latter, so 500 becomes about 14.17. The sum is done in double and narrowed to a Single once, in
// S. Rounding earlier could change the last printed digits and break the text comparison.
std::string Pt(double hmm) { return S(hmm * 72.0 / 2540.0); }
std::string G(const char* utf8) { return text::Utf8ToGbk(utf8); }

}  // namespace

// Adds a table-driven comparison to ImpressTest, whose File, Open, Shape and Read do the actual
// work. A test names its fixture without an extension and passes the rows. Several tests share the
// fixture "shapes", so a change to one of its shapes can touch the action, text frame and fill
// rows together.
class ImpressFamilies : public ImpressTest {
protected:
    // Opens each form of the fixture once and reads all rows from that one presentation. Failures
    // are non-fatal, so a single run lists every row that differs rather than stopping at the
    // first.
    void Check(const std::string& fixture, const std::vector<Row>& rows) {
        for (const char* ext : {".fodp", ".ppt"}) {
            // Outside the try block below on purpose of scope: if the file itself cannot be opened
            // there is nothing to read rows from, and an exception here ends the test instead of
            // becoming a row's value.
            const Variant pres = Open(File(fixture, ext));
            for (const Row& r : rows) {
                std::string got;
                // An exception in one row becomes its value, "error: " and the message. No row
                // expects such a text, so it shows up as an ordinary mismatch and the remaining
                // rows are still read. Finding the slide or shape is inside the block too, so a
                // wrong index is reported against its own row.
                try {
                    const Variant target =
                        r.shape ? Shape(pres, r.slide, r.shape)
                                : pres.get("Slides").get("Item", {Variant::int32(r.slide)});
                    got = Read(target, r.path);
                } catch (const std::exception& e) {
                    got = std::string("error: ") + e.what();
                }
                // The extension is wrapped in a std::string because comparing two const char
                // pointers would compare addresses. Anything other than ".fodp" takes the saved
                // column, which matters if a third extension is ever added to the loop.
                const std::string& want = std::string(ext) == ".fodp" ? r.open : r.saved;
                // Both sides are turned back into UTF-8 so that Chinese values are readable in the
                // failure message. The suffix names the row, for example "shapes.ppt 1-3
                // Fill.Type" for slide 1, shape 3.
                EXPECT_EQ(text::GbkToUtf8(got), text::GbkToUtf8(want))
                    << fixture << ext << " " << r.slide << "-" << r.shape << " " << r.path;
            }
        }
    }
};

// Shape is 0 in these rows, so the paths start at a slide. An EntryEffect is easier to read in
// hexadecimal: the high byte is the kind and the low byte the variant, so 2817 is 0xB01 and 1281
// is 0x501. The pairs behind 2817, 1281 and 3849 are also checked without an office in
// TransitionsFollowThePptEffectTable.
TEST_F(ImpressFamilies, SlideTransitionLayoutAndBackground) {
    Check("transitions",
          {
              {1, 0, "Layout", "1", "1"},
              {2, 0, "Layout", "12", "12"},
              {1, 0, "Parent.TemplateName", "Default", "Default"},
              {1, 0, "SlideShowTransition.EntryEffect", "2817", "2817"},  // wipe left
              {1, 0, "SlideShowTransition.Speed", "3", "3"},
              {1, 0, "SlideShowTransition.AdvanceOnClick", "-1", "-1"},
              {1, 0, "SlideShowTransition.AdvanceOnTime", "0", "0"},
              {1, 0, "SlideShowTransition.SoundEffect.Type", "0", "0"},
              {1, 0, "SlideShowTransition.LoopSoundUntilNext", "0", "0"},
              {2, 0, "SlideShowTransition.EntryEffect", "1281", "1281"},  // cover from the right
              {2, 0, "SlideShowTransition.Speed", "2", "2"},
              {2, 0, "SlideShowTransition.AdvanceOnTime", "-1", "-1"},
              {2, 0, "SlideShowTransition.AdvanceTime", "5", "5"},
              {2, 0, "SlideShowTransition.SoundEffect.Type", "2", "2"},
              {2, 0, "SlideShowTransition.SoundEffect.Name", "applause.wav", "applause.wav"},
              {2, 0, "SlideShowTransition.LoopSoundUntilNext", "-1", "-1"},
              {3, 0, "SlideShowTransition.EntryEffect", "3849", "3849"},  // smooth fade
              {3, 0, "SlideShowTransition.Speed", "1", "1"},
              // 7.5 s: LibreOffice keeps whole seconds for a .ppt.
              {3, 0, "SlideShowTransition.AdvanceTime", "8", "8"},
              {4, 0, "SlideShowTransition.EntryEffect", "0", "0"},
              {4, 0, "SlideShowTransition.AdvanceOnTime", "0", "0"},
              {2, 0, "Background.Fill.Type", "1", "1"},
              {2, 0, "Background.Fill.ForeColor.RGB", "255", "255"},
              {3, 0, "Background.Fill.Type", "4", "4"},
              // The texture's name does not survive the .ppt.
              {3, 0, "Background.Fill.TextureName", "Tex1", ""},
              // No background of its own: the .ppt gives every slide a white one.
              {1, 0, "Background.Fill.Type", "", "1"},
          });
    // Slides.Count belongs to the presentation, which a Row cannot name as its target, so it is
    // read directly. Both forms must still have the four slides that the rows above index.
    for (const char* ext : {".fodp", ".ppt"}) {
        EXPECT_EQ(Read(Open(File("transitions", ext)), "Slides.Count"), "4") << ext;
    }
}

// Superscript, Subscript and BaselineOffset describe one setting and have to agree: a positive
// offset goes with Superscript, a negative one with Subscript. Offsets are fractions of the font
// size held as Singles, so 0.3 needs S to get its printed noise, while -0.25 is exact in binary
// and can be written plainly. The colour 15773696 is 0xF0B000, which is #00B0F0 with its bytes
// reversed.
TEST_F(ImpressFamilies, ShapeFont) {
    Check("fonts",
          {
              {1, 1, "TextFrame.TextRange.Font.NameAscii", "Arial", "Arial"},
              {1, 1, "TextFrame.TextRange.Font.NameFarEast", G("黑体"), G("黑体")},
              {1, 1, "TextFrame.TextRange.Font.Size", "28", "28"},
              {1, 1, "TextFrame.TextRange.Font.Color", "15773696", "15773696"},  // #00B0F0
              {1, 1, "TextFrame.TextRange.Font.Bold", "-1", "-1"},
              {1, 1, "TextFrame.TextRange.Font.Italic", "-1", "-1"},
              {1, 1, "TextFrame.TextRange.Font.Underline", "-1", "-1"},
              {1, 1, "TextFrame.TextRange.Font.Shadow", "-1", "-1"},
              {1, 1, "TextFrame.TextRange.Font.Emboss", "0", "0"},
              {1, 1, "TextFrame.TextRange.Font.Superscript", "0", "0"},
              {1, 1, "TextFrame.TextRange.Font.BaselineOffset", "0", "0"},
              {1, 2, "TextFrame.TextRange.Font.NameAscii", "Times New Roman", "Times New Roman"},
              {1, 2, "TextFrame.TextRange.Font.NameFarEast", G("楷体_GB2312"), G("楷体_GB2312")},
              // A .ppt keeps whole points only.
              {1, 2, "TextFrame.TextRange.Font.Size", "10.5", "11"},
              {1, 2, "TextFrame.TextRange.Font.Emboss", "-1", "-1"},
              {1, 2, "TextFrame.TextRange.Font.Superscript", "-1", "-1"},
              {1, 2, "TextFrame.TextRange.Font.Subscript", "0", "0"},
              {1, 2, "TextFrame.TextRange.Font.BaselineOffset", S(0.3), S(0.3)},
              {1, 3, "TextFrame.TextRange.Font.Subscript", "-1", "-1"},
              {1, 3, "TextFrame.TextRange.Font.BaselineOffset", "-0.25", "-0.25"},
              {1, 4, "TextFrame.TextRange.Font.Bold", "-2", "-2"},  // "Half" bold, " plain" not
              {1, 4, "TextFrame.TextRange.Font.Size", "18", "18"},
              // Chinese text made bold through its Asian weight only.
              {1, 5, "TextFrame.TextRange.Font.Bold", "-1", "-1"},
              {1, 5, "TextFrame.TextRange.Font.NameFarEast", G("宋体"), G("宋体")},
              {1, 5, "TextFrame.TextRange.Font.Size", "20", "20"},
              // Engraved is saved as embossed; automatic superscript as 33%.
              {1, 6, "TextFrame.TextRange.Font.Emboss", "-1", "-1"},
              {1, 6, "TextFrame.TextRange.Font.BaselineOffset", S(0.33), S(0.33)},
              {1, 7, "TextFrame.TextRange.Font.Subscript", "-1", "-1"},
              {1, 7, "TextFrame.TextRange.Font.BaselineOffset", S(-0.33), S(-0.33)},
          });
}

// A line rule says how to read the spacing beside it: -1 means lines, 0 means points, so 1.5 with
// -1 is one and a half lines and 24 with 0 is 24 pt. Two different spacings in one text give -2,
// which is what the saved 1.5 turns into. The 14 and 14.5 come from half-point steps: 14.17 is
// below 14.25 and goes down, 14.27 is above it and goes up.
TEST_F(ImpressFamilies, Paragraph) {
    Check("paragraphs",
          {
              {1, 1, "TextFrame.TextRange.ParagraphFormat.Alignment", "2", "2"},
              {1, 1, "TextFrame.TextRange.ParagraphFormat.SpaceBefore", "6", "6"},
              {1, 1, "TextFrame.TextRange.ParagraphFormat.LineRuleBefore", "0", "0"},
              {1, 1, "TextFrame.TextRange.ParagraphFormat.SpaceAfter", "12", "12"},
              // The .ppt export scales line spacing by the font's height and
              // keeps the first line single: 1.5 lines come back as 0.98 and
              // 1.46 (DejaVu Sans).
              {1, 1, "TextFrame.TextRange.ParagraphFormat.SpaceWithin", "1.5", "-2"},
              {1, 1, "TextFrame.TextRange.ParagraphFormat.LineRuleWithin", "-1", "-1"},
              {1, 2, "TextFrame.TextRange.ParagraphFormat.Alignment", "3", "3"},
              // 0.5 cm = 14.17 pt: the round trip adds 0.1 pt.
              {1, 2, "TextFrame.TextRange.ParagraphFormat.SpaceBefore", "14", "14.5"},
              {1, 2, "TextFrame.TextRange.ParagraphFormat.SpaceWithin", "24", "24"},
              {1, 2, "TextFrame.TextRange.ParagraphFormat.LineRuleWithin", "0", "0"},
              {1, 3, "TextFrame.TextRange.ParagraphFormat.Alignment", "-2", "-2"},
              {1, 4, "TextFrame.TextRange.ParagraphFormat.Bullet.Type", "1", "1"},
              {1, 4, "TextFrame.TextRange.ParagraphFormat.Bullet.Character", "9632", "9632"},
              {1, 4, "TextFrame.TextRange.ParagraphFormat.Bullet.Font.Color.RGB", "255", "255"},
              // Impress gives text-box bullets its own 45%, whatever the list style says.
              {1, 4, "TextFrame.TextRange.ParagraphFormat.Bullet.RelativeSize", S(0.45), S(0.45)},
              {1, 5, "TextFrame.TextRange.ParagraphFormat.Bullet.Type", "2", "2"},
              {1, 5, "TextFrame.TextRange.ParagraphFormat.Bullet.Style", "3", "3"},
              {1, 5, "TextFrame.TextRange.ParagraphFormat.Bullet.StartValue", "3", "3"},
              {1, 5, "TextFrame.TextRange.ParagraphFormat.Bullet.Font.Color.RGB", "16711680", "16711680"},
              {1, 6, "TextFrame.TextRange.ParagraphFormat.Bullet.Style", "9", "9"},
              {1, 7, "TextFrame.TextRange.ParagraphFormat.Bullet.Type", "-2", "-2"},
              {1, 8, "TextFrame.Orientation", "4", "4"},
              {1, 1, "TextFrame.Orientation", "1", "1"},
              // Justified with the last line too is distributed; the .ppt keeps justified.
              {1, 8, "TextFrame.TextRange.ParagraphFormat.Alignment", "5", "4"},
          });
}

// The two columns are equal throughout: these settings survive the .ppt. Shapes 1 to 3 are
// numbered in the order they play, and shape 4 is the counter-example without animation, where
// Animate and AnimationOrder are both 0. AdvanceMode 1 waits for a click, and 2 starts by itself
// after AdvanceTime seconds.
TEST_F(ImpressFamilies, Animation) {
    Check("animations",
          {
              {1, 1, "AnimationSettings.Animate", "-1", "-1"},
              {1, 1, "AnimationSettings.AnimationOrder", "1", "1"},
              {1, 1, "AnimationSettings.AdvanceMode", "1", "1"},
              {1, 1, "AnimationSettings.AdvanceTime", "0", "0"},
              {1, 1, "AnimationSettings.EntryEffect", "3329", "3329"},  // fly from the left
              {1, 1, "AnimationSettings.TextUnitEffect", "0", "0"},
              {1, 1, "AnimationSettings.SoundEffect.Type", "0", "0"},
              {1, 2, "AnimationSettings.AnimationOrder", "2", "2"},
              {1, 2, "AnimationSettings.AdvanceMode", "2", "2"},
              {1, 2, "AnimationSettings.AdvanceTime", "1.5", "1.5"},
              {1, 2, "AnimationSettings.EntryEffect", "1793", "1793"},
              {1, 2, "AnimationSettings.SoundEffect.Name", "applause.wav", "applause.wav"},
              {1, 3, "AnimationSettings.AnimationOrder", "3", "3"},
              {1, 3, "AnimationSettings.AdvanceTime", "0.5", "0.5"},
              {1, 3, "AnimationSettings.EntryEffect", "1537", "1537"},
              {1, 3, "AnimationSettings.TextUnitEffect", "1", "1"},
              {1, 3, "AnimationSettings.AfterEffect", "0", "0"},
              {1, 3, "AnimationSettings.AnimateTextInReverse", "0", "0"},
              {1, 4, "AnimationSettings.Animate", "0", "0"},
              {1, 4, "AnimationSettings.AnimationOrder", "0", "0"},
          });
}

// Index 1 of ActionSettings is the mouse click and 2 the mouse passing over. Action 7 covers links
// of both kinds: shape 1 carries its target in Address, shape 4 points inside the presentation and
// carries it in SubAddress. Shape 6 has a sound but no action, so Action stays 0 while SoundEffect
// is filled. The numbers themselves are checked case by case in ClickActions.
TEST_F(ImpressFamilies, Action) {
    Check("shapes",
          {
              {1, 1, "ActionSettings(1).Action", "7", "7"},
              {1, 1, "ActionSettings(1).Hyperlink.Address", "http://www.example.com/", "http://www.example.com/"},
              {1, 1, "ActionSettings(1).Hyperlink.ScreenTip", "", ""},
              {1, 1, "ActionSettings(1).AnimateAction", "0", "0"},
              {1, 1, "ActionSettings(2).Action", "0", "0"},
              {1, 1, "ActionSettings(2).SoundEffect.Type", "0", "0"},
              {1, 2, "ActionSettings(1).Action", "1", "1"},
              {1, 3, "ActionSettings(1).Action", "4", "4"},
              {1, 4, "ActionSettings(1).Action", "7", "7"},
              {1, 4, "ActionSettings(1).Hyperlink.Address", "", ""},
              {1, 4, "ActionSettings(1).Hyperlink.SubAddress", "page2", "page2"},
              {1, 5, "ActionSettings(1).Action", "6", "6"},
              {1, 6, "ActionSettings(1).Action", "0", "0"},
              {1, 6, "ActionSettings(1).SoundEffect.Type", "2", "2"},
              {1, 6, "ActionSettings(1).SoundEffect.Name", "applause.wav", "applause.wav"},
              // "Run program" with a URL is not written to the .ppt at all.
              {1, 7, "ActionSettings(1).Action", "7", "0"},
          });
}

// In the text, \x0b is a line break inside a paragraph and \r ends the paragraph. A hex escape
// swallows any hex digits after it, so a word starting with a to f could not follow \x0b directly
// in the literal. The top margin goes from 7.2 pt, or 254 hundredths of a millimetre, to 267, a
// shift of 13 that is too large to be taken for the default again.
TEST_F(ImpressFamilies, TextFrame) {
    Check("shapes",
          {
              {1, 1, "HasTextFrame", "-1", "-1"},
              {1, 1, "TextFrame.TextRange.Text", "First line\x0bsecond line\rNext paragraph",
               "First line\x0bsecond line\rNext paragraph"},
              {1, 1, "TextFrame.HorizontalAnchor", "2", "2"},
              {1, 1, "TextFrame.VerticalAnchor", "4", "4"},
              // The .ppt export moves 2% of the first line's height into the top margin.
              {1, 1, "TextFrame.MarginTop", S(7.2), Pt(267)},
              {1, 1, "TextFrame.MarginBottom", S(3.6), S(3.6)},
              {1, 1, "TextFrame.MarginLeft", Pt(500), Pt(500)},
              {1, 1, "TextFrame.MarginRight", Pt(100), Pt(100)},
              {1, 1, "TextFrame.WordWrap", "0", "0"},
              {1, 2, "TextFrame.VerticalAnchor", "3", "3"},
              {1, 2, "TextFrame.HorizontalAnchor", "1", "1"},
              {1, 2, "TextFrame.WordWrap", "-1", "-1"},
              {1, 2, "TextFrame.MarginLeft", S(7.2), S(7.2)},
              {1, 7, "HasTextFrame", "0", "0"},  // a line
          });
}

// ForeColor and BackColor give the two ends of a gradient, so swapping them is a real difference:
// shape 2 runs from 255, red, to 16711680, blue. The solid colour 10053171 is 0x996633, the
// reversed bytes of #336699. Where the .ppt turns a shape into a picture, the loss reaches beyond
// the fill: shape 5 also stops having a text frame, though its click action in the Action test is
// kept.
TEST_F(ImpressFamilies, Fill) {
    Check("shapes",
          {
              {1, 1, "Fill.Type", "1", "1"},
              {1, 1, "Fill.ForeColor.RGB", "10053171", "10053171"},  // #336699
              {1, 1, "Fill.Transparency", S(0.4), S(0.4)},
              {1, 1, "Fill.Visible", "-1", "-1"},
              {1, 2, "Fill.Type", "3", "3"},
              {1, 2, "Fill.GradientColorType", "2", "2"},
              {1, 2, "Fill.ForeColor.RGB", "255", "255"},
              {1, 2, "Fill.BackColor.RGB", "16711680", "16711680"},
              {1, 2, "Fill.GradientStyle", "1", "1"},
              {1, 2, "Fill.GradientVariant", "1", "1"},
              {1, 3, "Fill.Type", "3", "3"},
              {1, 3, "Fill.GradientStyle", "2", "2"},
              {1, 3, "Fill.GradientVariant", "3", "3"},
              {1, 3, "Fill.ForeColor.RGB", "65280", "65280"},  // the outer colour, green
              {1, 3, "Fill.BackColor.RGB", "255", "255"},
              // A radial gradient from a corner is saved as a stretched picture.
              {1, 4, "Fill.Type", "3", "6"},
              {1, 4, "Fill.GradientStyle", "5", "-2"},
              // A hatched shape becomes a picture without a fill of its own.
              {1, 5, "Fill.Type", "2", ""},
              {1, 5, "HasTextFrame", "-1", "0"},
              {1, 6, "Fill.Type", "", ""},
              {1, 6, "Fill.Visible", "0", "0"},
          });
}
