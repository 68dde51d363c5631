// The PowerPoint objects as the grader reaches them: the application by its
// program identifier, Presentations.Open with one text argument, the
// presentation's path and name, and the refusals of bad indices.

#include "impress_suite.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"

using office::Variant;

TEST_F(ImpressTest, OpenGivesThePresentationWithItsSlides) {
    const std::filesystem::path file = File("transitions", ".ppt");
    Variant app = App();
    app.put("visible", Variant::boolean(true));  // the grader's form: a Boolean
    EXPECT_EQ(office::VarToStr(app.get("Visible")), "-1");

    const Variant opened = app.get("Presentations").call("Open", {Variant::text(file.string())});
    EXPECT_EQ(Read(opened, "Name"), "transitions.ppt");
    EXPECT_EQ(Read(opened, "Path"), file.parent_path().string());
    EXPECT_EQ(Read(app, "ActivePresentation.Name"), "transitions.ppt");
    EXPECT_EQ(Read(app, "ActivePresentation.Slides.Count"), "4");

    const std::int32_t count = app.get("Presentations").get("Count").asInt32();
    bool found = false;
    for (std::int32_t i = 1; i <= count; ++i) {
        found = found || Read(app.get("Presentations").get("item", {Variant::int32(i)}), "name") ==
                             "transitions.ppt";
    }
    EXPECT_TRUE(found);

    // Members match without regard to case, as late binding does.
    EXPECT_EQ(Read(opened, "slides.item(2).slideshowtransition.entryeffect"), "1281");
    // The slide's Parent is the presentation again.
    EXPECT_EQ(Read(opened, "Slides.Item(1).Parent.Name"), "transitions.ppt");
}

TEST_F(ImpressTest, BadIndicesAndMissingPartsRaise) {
    const Variant p = Open(File("shapes", ".ppt"));
    EXPECT_THROW(p.get("Slides").get("Item", {Variant::int32(0)}), AutomationError);
    EXPECT_THROW(p.get("Slides").get("Item", {Variant::int32(3)}), AutomationError);
    const Variant shapes = p.get("Slides").get("Item", {Variant::int32(1)}).get("Shapes");
    EXPECT_EQ(office::VarToStr(shapes.get("Count")), "7");
    EXPECT_THROW(shapes.get("Item", {Variant::int32(8)}), AutomationError);
    // A line has no text frame; asking for it anyway is refused.
    EXPECT_THROW(Walk(Shape(p, 1, 7), "TextFrame"), AutomationError);
    EXPECT_THROW(Walk(Shape(p, 1, 1), "ActionSettings(3)"), AutomationError);
    // What LibreOffice does not keep is refused, not invented.
    EXPECT_THROW(Walk(Shape(p, 1, 2), "Fill.PresetGradientType"), AutomationError);
    EXPECT_THROW(Walk(Shape(p, 1, 1), "AnimationSettings.ChartUnitEffect"), AutomationError);
    EXPECT_THROW(p.get("NoSuchMember"), AutomationError);
}

TEST_F(ImpressTest, ColourObjectsGiveTheirRgbAsDefaultValue) {
    const Variant p = Open(File("fonts", ".fodp"));
    const Variant color = Walk(Shape(p, 1, 1), "TextFrame.TextRange.Font.Color");
    ASSERT_TRUE(color.isObject());
    EXPECT_EQ(color.get("").kind(), Variant::Kind::Int32);
    EXPECT_EQ(color.get("").asInt32(), color.get("RGB").asInt32());
    EXPECT_EQ(color.get("RGB").asInt32(), 0xF0B000);
    // PowerPoint's Singles stay Singles, its tri-states Longs.
    EXPECT_EQ(Walk(Shape(p, 1, 1), "TextFrame.TextRange.Font.Size").kind(), Variant::Kind::Single);
    EXPECT_EQ(Walk(Shape(p, 1, 1), "TextFrame.TextRange.Font.Bold").kind(), Variant::Kind::Int32);
    EXPECT_EQ(Walk(Shape(p, 1, 1), "HasTextFrame").kind(), Variant::Kind::Int32);
}
