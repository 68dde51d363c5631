// PowerPoint's codes for LibreOffice's values, without an office.

#include <gtest/gtest.h>

#include <com/sun/star/animations/TransitionSubType.hpp>
#include <com/sun/star/animations/TransitionType.hpp>
#include <com/sun/star/awt/GradientStyle.hpp>
#include <com/sun/star/drawing/BitmapMode.hpp>
#include <com/sun/star/drawing/FillStyle.hpp>
#include <com/sun/star/presentation/ClickAction.hpp>
#include <com/sun/star/style/NumberingType.hpp>
#include <com/sun/star/style/ParagraphAdjust.hpp>

#include "platform/office/impress/font.h"
#include "platform/office/impress/ppt_codes.h"
#include "platform/office/impress/shape.h"
#include "platform/office/variant.h"

using namespace office::impress;
namespace TT = css::animations::TransitionType;
namespace ST = css::animations::TransitionSubType;

// Each row is a LibreOffice transition, given as type, subtype and direction, with the PowerPoint
// code it must become. None of the three is enough alone: FADEOVERCOLOR gives 258 with BARWIPE and
// 1793 with FADE, and SLIDEWIPE from the right is 1281 with direction true but 2049 with false.
// The high byte of a code is the kind and the low byte the variant, so those two are 0x501 and
// 0x801.
TEST(PptCodes, TransitionsFollowThePptEffectTable) {
    struct {
        std::int16_t type, subtype;
        // Tells apart effects that share type and subtype, such as BARWIPE with LEFTTORIGHT: 2817
        // when false, 2819 when true.
        bool direction;
        // kMixed stands for a transition that has no PowerPoint code.
        std::int32_t code;
    } rows[] = {
        {0, 0, true, 0},
        {TT::BARWIPE, ST::FADEOVERCOLOR, true, 258},
        {TT::RANDOM, 0, true, 513},
        {TT::BLINDSWIPE, ST::VERTICAL, true, 769},
        {TT::BLINDSWIPE, ST::HORIZONTAL, true, 770},
        {TT::CHECKERBOARDWIPE, ST::ACROSS, true, 1025},
        {TT::CHECKERBOARDWIPE, ST::DOWN, true, 1026},
        {TT::SLIDEWIPE, ST::FROMRIGHT, true, 1281},
        {TT::SLIDEWIPE, ST::FROMTOPLEFT, true, 1288},
        {TT::SLIDEWIPE, ST::FROMRIGHT, false, 2049},
        {TT::SLIDEWIPE, ST::FROMTOP, false, 2052},
        {TT::DISSOLVE, 0, true, 1537},
        {TT::FADE, ST::FADEOVERCOLOR, true, 1793},
        {TT::FADE, ST::CROSSFADE, true, 3849},
        {TT::RANDOMBARWIPE, ST::HORIZONTAL, true, 2305},
        {TT::RANDOMBARWIPE, ST::VERTICAL, true, 2306},
        {TT::WATERFALLWIPE, ST::HORIZONTALLEFT, false, 2565},
        {TT::WATERFALLWIPE, ST::HORIZONTALRIGHT, true, 2568},
        {TT::BARWIPE, ST::LEFTTORIGHT, false, 2817},
        {TT::BARWIPE, ST::TOPTOBOTTOM, false, 2818},
        {TT::BARWIPE, ST::LEFTTORIGHT, true, 2819},
        {TT::BARWIPE, ST::TOPTOBOTTOM, true, 2820},
        {TT::IRISWIPE, ST::RECTANGLE, true, 3073},
        {TT::IRISWIPE, ST::RECTANGLE, false, 3074},
        {TT::BARNDOORWIPE, ST::HORIZONTAL, true, 3585},
        {TT::BARNDOORWIPE, ST::VERTICAL, false, 3588},
        {TT::IRISWIPE, ST::DIAMOND, true, 3846},
        {TT::FOURBOXWIPE, ST::CORNERSOUT, true, 3851},
        {TT::FANWIPE, ST::CENTERTOP, true, 3856},
        {TT::PUSHWIPE, ST::FROMRIGHT, true, 3853},
        {TT::PUSHWIPE, ST::FROMTOP, true, 3852},
        {TT::PUSHWIPE, ST::COMBVERTICAL, true, 3848},
        {TT::ZOOM, ST::ROTATEIN, true, 3850},
        {TT::PINWHEELWIPE, ST::EIGHTBLADE, true, 3861},
        {TT::ELLIPSEWIPE, ST::CIRCLE, true, 3845},
        {TT::CLOCKWIPE, ST::CLOCKWISETWELVE, true, kMixed},  // LibreOffice's own
    };
    // Type, subtype and direction go into the message because many rows share a type, and the two
    // codes alone would not show which row failed.
    for (const auto& r : rows) {
        EXPECT_EQ(TransitionEffect(r.type, r.subtype, r.direction), r.code)
            << r.type << "/" << r.subtype << "/" << r.direction;
    }
    // Takes the duration in seconds and gives a step that runs the other way: 3 is the fastest and
    // 1 the slowest. Durations longer than a second stay at 1, as 2.0 shows.
    EXPECT_EQ(TransitionSpeed(1.0), 1);
    EXPECT_EQ(TransitionSpeed(2.0), 1);
    EXPECT_EQ(TransitionSpeed(0.75), 2);
    EXPECT_EQ(TransitionSpeed(0.5), 3);
}

// Both lookups go from LibreOffice's terms to PowerPoint's numbers. Entrance effects come as a
// preset name and a direction or variant string, and they share codes with the slide transitions.
TEST(PptCodes, LayoutsAndEntranceEffects) {
    // Pairs of LibreOffice layout number and PowerPoint layout number. Several of the former can
    // share one of the latter: 20 and 23 both give 12, so the mapping cannot be reversed.
    const std::pair<int, int> layouts[] = {{0, 1},   {1, 2},   {3, 3},   {8, 4},  {19, 11},
                                           {20, 12}, {5, 7},   {23, 12}, {28, 27}, {29, 25}};
    for (auto [lo, pp] : layouts) EXPECT_EQ(SlideLayout(lo), pp) << lo;

    // The low byte follows the direction: 3329 is 0xD01 and 3336 is 0xD08.
    EXPECT_EQ(EntranceEffect("ooo-entrance-fly-in", "from-left"), 3329);
    EXPECT_EQ(EntranceEffect("ooo-entrance-fly-in", "from-bottom-right"), 3336);
    EXPECT_EQ(EntranceEffect("ooo-entrance-appear", ""), 3844);
    // The same code as BARWIPE, LEFTTORIGHT, true in the transition table; box "in" and wheel "8"
    // below likewise match IRISWIPE with false and PINWHEELWIPE with EIGHTBLADE.
    EXPECT_EQ(EntranceEffect("ooo-entrance-wipe", "from-left"), 2819);
    EXPECT_EQ(EntranceEffect("ooo-entrance-box", "in"), 3074);
    EXPECT_EQ(EntranceEffect("ooo-entrance-wheel", "8"), 3861);
    // The third argument is the duration in seconds, which the other calls can leave out. Here it
    // chooses the code: 0.5 gives 3841 and 2.0 gives 3843.
    EXPECT_EQ(EntranceEffect("ooo-entrance-flash-once", "", 0.5), 3841);
    EXPECT_EQ(EntranceEffect("ooo-entrance-flash-once", "", 2.0), 3843);
    // A known effect with an unknown direction is not rounded to a neighbour; it is kMixed, just
    // like an effect without a PowerPoint counterpart.
    EXPECT_EQ(EntranceEffect("ooo-entrance-fly-in", "sideways"), kMixed);
    EXPECT_EQ(EntranceEffect("ooo-entrance-expand", ""), kMixed);
}

// The second argument of ParagraphAlignment is the adjustment of the last line. It separates
// justified from distributed: BLOCK with a LEFT last line is 4, BLOCK with BLOCK is 5.
TEST(PptCodes, ParagraphsAndBullets) {
    using namespace css::style;
    EXPECT_EQ(ParagraphAlignment(ParagraphAdjust_LEFT, ParagraphAdjust_LEFT), 1);
    EXPECT_EQ(ParagraphAlignment(ParagraphAdjust_CENTER, ParagraphAdjust_LEFT), 2);
    EXPECT_EQ(ParagraphAlignment(ParagraphAdjust_RIGHT, ParagraphAdjust_LEFT), 3);
    EXPECT_EQ(ParagraphAlignment(ParagraphAdjust_BLOCK, ParagraphAdjust_LEFT), 4);
    EXPECT_EQ(ParagraphAlignment(ParagraphAdjust_BLOCK, ParagraphAdjust_BLOCK), 5);

    // The flag wins over the numbering type: with bullets off the result is 0 even for ARABIC.
    // With bullets on, NUMBER_NONE still means 0.
    EXPECT_EQ(BulletType(false, NumberingType::ARABIC), 0);
    EXPECT_EQ(BulletType(true, NumberingType::NUMBER_NONE), 0);
    EXPECT_EQ(BulletType(true, NumberingType::CHAR_SPECIAL), 1);
    EXPECT_EQ(BulletType(true, NumberingType::ROMAN_UPPER), 2);
    EXPECT_EQ(BulletType(true, NumberingType::BITMAP), 3);

    // The style depends on the numbering type together with the text before and after the number:
    // ARABIC is 3 for "1.", 12 for "(1)" and 13 for a bare 1. Brackets that PowerPoint has no
    // style for give kMixed, as "[1]" does.
    EXPECT_EQ(NumberedBulletStyle(NumberingType::ARABIC, "", "."), 3);
    EXPECT_EQ(NumberedBulletStyle(NumberingType::ARABIC, "(", ")"), 12);
    EXPECT_EQ(NumberedBulletStyle(NumberingType::ARABIC, "", ""), 13);
    EXPECT_EQ(NumberedBulletStyle(NumberingType::CHARS_LOWER_LETTER, "", ")"), 9);
    EXPECT_EQ(NumberedBulletStyle(NumberingType::ROMAN_UPPER, "", "."), 7);
    EXPECT_EQ(NumberedBulletStyle(NumberingType::ROMAN_LOWER, "(", ")"), 4);
    EXPECT_EQ(NumberedBulletStyle(NumberingType::CIRCLE_NUMBER, "", ""), 18);
    EXPECT_EQ(NumberedBulletStyle(NumberingType::NUMBER_UPPER_ZH, "", "."), 17);
    EXPECT_EQ(NumberedBulletStyle(NumberingType::ARABIC, "[", "]"), kMixed);
}

// The second argument is the target, and it matters for PROGRAM: the same action is a link or a
// program depending on what it points to.
TEST(PptCodes, ClickActions) {
    using namespace css::presentation;
    EXPECT_EQ(ClickActionType(ClickAction_NONE, ""), 0);
    EXPECT_EQ(ClickActionType(ClickAction_NEXTPAGE, ""), 1);
    EXPECT_EQ(ClickActionType(ClickAction_PREVPAGE, ""), 2);
    EXPECT_EQ(ClickActionType(ClickAction_FIRSTPAGE, ""), 3);
    EXPECT_EQ(ClickActionType(ClickAction_LASTPAGE, ""), 4);
    EXPECT_EQ(ClickActionType(ClickAction_STOPPRESENTATION, ""), 6);
    EXPECT_EQ(ClickActionType(ClickAction_BOOKMARK, "page2"), 7);
    EXPECT_EQ(ClickActionType(ClickAction_DOCUMENT, "http://www.example.com/"), 7);
    // How a .ppt gives a web link back.
    EXPECT_EQ(ClickActionType(ClickAction_PROGRAM, "http://www.example.com/"), 7);
    // A mail address counts as a link as well, so the test is not limited to http.
    EXPECT_EQ(ClickActionType(ClickAction_PROGRAM, "mailto:a@example.com"), 7);
    EXPECT_EQ(ClickActionType(ClickAction_PROGRAM, "/usr/bin/xterm"), 9);
    // Having a URL scheme is not enough to be a link: file: still names a program to run, 9.
    EXPECT_EQ(ClickActionType(ClickAction_PROGRAM, "file:///usr/bin/xterm"), 9);
    // The colon after the drive letter must not be mistaken for a URL scheme.
    EXPECT_EQ(ClickActionType(ClickAction_PROGRAM, "C:\\tools\\calc.exe"), 9);
    EXPECT_EQ(ClickActionType(ClickAction_MACRO, "m"), 8);
    EXPECT_EQ(ClickActionType(ClickAction_VERB, ""), 11);
    // A sound is reported through SoundEffect, not as an action, which is why shape 6 of the
    // "shapes" fixture has Action 0.
    EXPECT_EQ(ClickActionType(ClickAction_SOUND, "file:///a.wav"), 0);
}

// The bitmap mode decides only between the two picture fills: REPEAT is a texture, 4, and STRETCH
// a picture, 6. The other fill styles here are checked with REPEAT.
TEST(PptCodes, FillsAndGradients) {
    using namespace css::drawing;
    using namespace css::awt;
    EXPECT_EQ(FillType(FillStyle_NONE, BitmapMode_REPEAT), 0);
    EXPECT_EQ(FillType(FillStyle_SOLID, BitmapMode_REPEAT), 1);
    EXPECT_EQ(FillType(FillStyle_HATCH, BitmapMode_REPEAT), 2);
    EXPECT_EQ(FillType(FillStyle_GRADIENT, BitmapMode_REPEAT), 3);
    EXPECT_EQ(FillType(FillStyle_BITMAP, BitmapMode_REPEAT), 4);
    EXPECT_EQ(FillType(FillStyle_BITMAP, BitmapMode_STRETCH), 6);

    // Qualified in full because css::awt, opened above, has an enum of the same name and the plain
    // name would be ambiguous. The arguments are the style, the angle in tenths of a degree and
    // the centre in percent, so 1800 is a half turn and 50, 50 the middle.
    EXPECT_EQ(office::impress::GradientStyle(GradientStyle_LINEAR, 0, 50, 50), 1);
    EXPECT_EQ(office::impress::GradientStyle(GradientStyle_LINEAR, 1800, 50, 50), 1);
    EXPECT_EQ(office::impress::GradientStyle(GradientStyle_LINEAR, 900, 50, 50), 2);
    EXPECT_EQ(office::impress::GradientStyle(GradientStyle_AXIAL, 2700, 50, 50), 2);
    EXPECT_EQ(office::impress::GradientStyle(GradientStyle_LINEAR, 450, 50, 50), 3);
    EXPECT_EQ(office::impress::GradientStyle(GradientStyle_LINEAR, 1350, 50, 50), 4);
    // 30 degrees lies between the directions PowerPoint has a style for, and the result is kMixed
    // rather than the nearest one.
    EXPECT_EQ(office::impress::GradientStyle(GradientStyle_LINEAR, 300, 50, 50), kMixed);
    // A radial gradient centred on a corner, here 100 across and 0 down, is style 5. The variant
    // then names the corner, as the last check of this test shows with 4 for 100, 100.
    EXPECT_EQ(office::impress::GradientStyle(GradientStyle_RADIAL, 0, 100, 0), 5);
    EXPECT_EQ(office::impress::GradientStyle(GradientStyle_RECT, 0, 50, 50), 7);
    // Style and variant split the work: angles 0 and 1800 are both style 1, and the variant tells
    // them apart as 1 and 2. AXIAL, with its colour in the middle, is variant 3.
    EXPECT_EQ(GradientVariant(GradientStyle_LINEAR, 0, 50, 50), 1);
    EXPECT_EQ(GradientVariant(GradientStyle_LINEAR, 1800, 50, 50), 2);
    EXPECT_EQ(GradientVariant(GradientStyle_AXIAL, 0, 50, 50), 3);
    EXPECT_EQ(GradientVariant(GradientStyle_RADIAL, 0, 100, 100), 4);
}

// The unit conversions below are what makes the fixture rows print as they do, so a change in
// rounding here will also move expected values in ImpressFamilies and MsOfficePresentations.
TEST(PptCodes, UnitsColoursAndSingles) {
    // Red in the high byte becomes red in the low byte; automatic is black.
    EXPECT_EQ(MsColor(0xFF0000), 255);
    // 0x00B0F0 becomes 0xF0B000, the number the font rows of the "fonts" fixture expect.
    EXPECT_EQ(MsColor(0x00B0F0), 15773696);
    EXPECT_EQ(MsColor(-1), 0);
    // PowerPoint's Singles print with their binary noise.
    EXPECT_EQ(office::VarToStr(office::Variant::single(PointsFromHmm(254))), "7.19999980926514");
    // 250 would be 7.09 pt by plain conversion and 130 and 125 would be 3.69 and 3.54; all three
    // are close enough to a default inset to be given as exactly 7.2 or 3.6.
    EXPECT_EQ(office::VarToStr(office::Variant::single(InsetPoints(250))), "7.19999980926514");
    EXPECT_EQ(office::VarToStr(office::Variant::single(InsetPoints(130))), "3.59999990463257");
    EXPECT_EQ(office::VarToStr(office::Variant::single(InsetPoints(125))), "3.59999990463257");
    EXPECT_EQ(InsetPoints(500), PointsFromHmm(500));  // not near a default: as it is
    // 212 is 6.009 pt and 216 is 6.12; both have to come out as 6, or a value would change merely
    // by being saved.
    EXPECT_EQ(SpacingPoints(212), 6.0f);               // 6 pt as written
    EXPECT_EQ(SpacingPoints(216), 6.0f);               // and after a .ppt round trip
    EXPECT_EQ(SpacingPoints(846), 24.0f);
    // Ordinary values are a percentage, so 30 becomes 0.3. 14000 is far outside that range and
    // marks the automatic position, with the sign choosing superscript or subscript.
    EXPECT_EQ(BaselineOffset(30), 0.3f);
    EXPECT_EQ(BaselineOffset(14000), 0.33f);  // automatic superscript, as saved
    EXPECT_EQ(BaselineOffset(-14000), -0.33f);
    // Keeps the part after the last slash, the form in which SoundEffect.Name is compared. An
    // empty URL gives an empty name.
    EXPECT_EQ(FileNameOfUrl("file:///usr/share/sounds/applause.wav"), "applause.wav");
    EXPECT_EQ(FileNameOfUrl(""), "");
    EXPECT_TRUE(IsAsianChar(U'中'));
    EXPECT_TRUE(IsAsianChar(U'カ'));
    // Full-width Latin letters count as Asian, unlike the ordinary M below. Being outside ASCII is
    // not the criterion, as é shows.
    EXPECT_TRUE(IsAsianChar(U'Ｍ'));
    EXPECT_FALSE(IsAsianChar(U'M'));
    EXPECT_FALSE(IsAsianChar(U'é'));
}

// The decision is made from the shape's service name alone, without looking for text. It is why
// HasTextFrame is 0 for the line in the "shapes" fixture.
TEST(PptCodes, TextFramesGoByShapeKind) {
    EXPECT_TRUE(TextFrameShapeType("com.sun.star.drawing.CustomShape"));
    EXPECT_TRUE(TextFrameShapeType("com.sun.star.presentation.TitleTextShape"));
    EXPECT_TRUE(TextFrameShapeType("com.sun.star.drawing.TextShape"));
    EXPECT_FALSE(TextFrameShapeType("com.sun.star.drawing.GraphicObjectShape"));
    EXPECT_FALSE(TextFrameShapeType("com.sun.star.drawing.LineShape"));
    EXPECT_FALSE(TextFrameShapeType("com.sun.star.drawing.OLE2Shape"));
    EXPECT_FALSE(TextFrameShapeType("com.sun.star.drawing.GroupShape"));
}
