/*
 * Drives TPptGrade against a PowerPoint made of fake objects that write their use into one shared
 * journal. The fixture builds the presentations and installs the provider through which a grader
 * connects, so this must be in place before a grader is given a file name. Reader tests set a
 * member on a slide or shape, grade one rule and compare the text that comes back. Connection
 * tests read the journal instead, to see what was searched, opened, made visible or quit, and in
 * which order. Whole passes go through the static GradeRules, which rewrites the rule lines in
 * place.
 */
#include "grading/ppt_grade.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grading/grade_info.h"
#include "grading/ppt_readers.h"
#include "grading/ppt_register.h"
#include "grading/ppt_value_text.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"
#include "support/fake_dispatch.h"

using office::Variant;

namespace {

using fake::Args;
using ObjectPtr = std::shared_ptr<fake::Object>;

// The literals here are UTF-8 while the grader works in GBK, so expected Chinese text has to be
// converted before its bytes are compared.
std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

const std::string kFolder = "/home/ks/2023001";
// Joined from the same folder and name that the constructor gives to the open presentation, so the
// grader's search finds a match.
const std::string kPath = kFolder + "/powerpointst.ppt";

// What an incoming line carries before grading; a failed read leaves both.
const std::string kOldActual = "<old>";
// Neither kPassed nor 0, so a result that was left alone cannot be mistaken for a verdict.
constexpr int kOldResult = 7;

// Builds the line with the program's own writer. Line(12, "", "3") gives "12,,3,d,10,,0,": type,
// target, expected, text, points, actual and result.
std::string Line(int type, const std::string& target, const std::string& expected,
                 const std::string& actual = "", int result = 0, int points = 10) {
    return GradeInfoToStr(TGradeInfo{type, target, expected, "d", points, actual, result}, ',');
}

class RecordingProgress : public GradingProgress {
public:
    // Holds the texts as they arrive, in GBK, so expectations must pass through G.
    std::vector<std::pair<std::string, int>> steps;
    void StepProgress(const std::string& text, int step) override {
        steps.emplace_back(text, step);
    }
};

// A PowerPoint holding one presentation, open under kPath, with three slides
// of three shapes each. Every shape has a text frame unless a test says
// otherwise; the members a rule reads are set up by the tests. Opening any
// other path adds a second presentation "Opened", which becomes the active
// one.
class PptGradeTest : public testing::Test {
protected:
    PptGradeTest() {
        pres_ = MakePresentation("Presentation", kFolder, "powerpointst.ppt");
        opened_ = MakePresentation("Opened", kFolder, "other.ppt");
        // Only the first presentation starts out open. The second is built now but joins the list
        // when something calls Open.
        open_ = {pres_};

        auto presentations = fake::Object::Make("Presentations", journal_);
        // The handlers read open_, active_ and openFails_ at the time of the call, so a test can
        // change these after the fixture is built.
        presentations->On("Count", [this](const Args&) {
            return Variant::int32(static_cast<std::int32_t>(open_.size()));
        });
        presentations->On("Item", [this](const Args& a) {
            // Numbers start at 1, as in PowerPoint's own collections, and anything outside the
            // list is refused with an error.
            const int i = a.at(0).asInt32();
            if (i < 1 || i > static_cast<int>(open_.size()))
                throw AutomationError("no presentation " + std::to_string(i));
            return Variant::object(open_[i - 1]);
        });
        presentations->On("Open", [this](const Args&) {
            if (openFails_) throw AutomationError("the file does not open");
            open_.push_back(opened_);
            // The grader works on the active presentation after an open, so opening has to change
            // it here too.
            active_ = opened_;
            return Variant::object(opened_);
        });
        app_->Set("Presentations", presentations);
        app_->On("activePresentation", [this](const Args&) {
            // With nothing active the property gives Null and does not fail.
            return active_ ? Variant::object(active_) : Variant::null();
        });
        // The fakes refuse members that were not set up, so quit needs an entry even though it has
        // no value to return.
        app_->Set("quit", Variant());
        active_ = pres_;
        // Served as a running application, so graders attach to it and create none.
        provider_->Serve(TPptGrade::kProgId, app_);
    }

    // The names carry the position, as in "Presentation.Shape2-3" for the third shape on slide 2.
    // Tests read this back through typeName to see which object the grader reached.
    ObjectPtr MakePresentation(const std::string& id, const std::string& path,
                               const std::string& name) {
        auto p = fake::Object::Make(id, journal_);
        p->Set("path", Variant::text(path));
        p->Set("name", Variant::text(name));
        std::vector<ObjectPtr> slides;
        for (int s = 1; s <= 3; ++s) {
            auto slide = fake::Object::Make(id + ".Slide" + std::to_string(s), journal_);
            std::vector<ObjectPtr> shapes;
            for (int h = 1; h <= 3; ++h) {
                auto shape = fake::Object::Make(
                    id + ".Shape" + std::to_string(s) + "-" + std::to_string(h), journal_);
                shape->Set("hasTextFrame", Variant::int32(-1));
                shapes.push_back(shape);
                // Only the first presentation's shapes are kept for the helpers below. A value set
                // through Shape or Slide is therefore not seen by a grader that works on "Opened".
                if (id == "Presentation") shapes_[s - 1][h - 1] = shape;
            }
            slide->Set("shapes", fake::Collection("Shapes", shapes, journal_));
            slides.push_back(slide);
            if (id == "Presentation") slides_[s - 1] = slide;
        }
        p->Set("slides", fake::Collection("Slides", slides, journal_));
        return p;
    }

    // Takes numbers from 1 to 3, as rule targets do, and turns them into array indexes without a
    // range check.
    ObjectPtr Shape(int s, int h) { return shapes_[s - 1][h - 1]; }
    ObjectPtr Slide(int s) { return slides_[s - 1]; }
    // The tests fetch a child again for each value they set and rely on getting the same object
    // every time.
    ObjectPtr TextFrame(int s, int h) { return Shape(s, h)->Child("TextFrame"); }
    ObjectPtr TextRange(int s, int h) { return TextFrame(s, h)->Child("TextRange"); }

    // One rule graded by a grader on the presentation, from an incoming line
    // that carries kOldActual and kOldResult.
    TGradeInfo Grade(int type, const std::string& target, const std::string& expected = "") {
        TPptGrade grader;
        grader.SetFileName(kPath);
        TGradeInfo info{type, target, expected, "d", 10, kOldActual, kOldResult};
        grader.GradeRule(info);
        return info;
    }
    // Drops the verdict, which says little here because the expected text is empty.
    std::string Read(int type, const std::string& target) { return Grade(type, target).Actual; }

    // Every use of the application is preceded by making it visible.
    void ExpectVisibleBeforeEveryUse() const {
        const auto& e = journal_->entries;
        for (std::size_t i = 0; i < e.size(); ++i) {
            // rfind with position 0 tests for a prefix. The dot after "Application" limits this to
            // the application's own members; entries of child objects such as "get
            // Presentations.Count" need no preceding put.
            if (e[i].rfind("get Application.", 0) == 0 || e[i].rfind("call Application.", 0) == 0) {
                // The first entry has no predecessor, so the index below would wrap around.
                ASSERT_GT(i, 0u) << e[i];
                EXPECT_EQ(e[i - 1], "put Application.visible=True") << "before " << e[i];
            }
        }
    }

    // Declared first because the initializer of app_ already hands it on.
    std::shared_ptr<fake::Journal> journal_ = std::make_shared<fake::Journal>();
    ObjectPtr app_ = fake::Object::Make("Application", journal_);
    ObjectPtr pres_, opened_, active_;
    std::vector<ObjectPtr> open_;
    ObjectPtr shapes_[3][3];
    ObjectPtr slides_[3];
    bool openFails_ = false;
    std::shared_ptr<fake::Provider> provider_ = std::make_shared<fake::Provider>();
    // Needs provider_ to be built before it, and as the last member it is destroyed first, while
    // the objects it serves still exist.
    fake::ScopedProvider scoped_{provider_};
};

// --- targets ---------------------------------------------------------------

TEST(PptSplitTarget, DelimitedListRules) {
    // Hyphens and blanks both end an item, but blanks around a hyphen belong to it: "2 - 3" gives
    // two items, not four. A trailing or doubled hyphen yields an empty item. Quotes protect
    // hyphens, and a doubled quote inside them stands for one. The last case is built with an
    // explicit length, since a plain literal would already end at the zero byte that the splitter
    // has to stop at.
    struct Case {
        std::string target;
        std::vector<std::string> items;
    } cases[] = {
        {"2-3", {"2", "3"}},
        {"", {}},
        {"   ", {}},
        {"  2-3", {"2", "3"}},
        {"2 - 3", {"2", "3"}},
        {"2 3", {"2", "3"}},  // a blank ends an item as well
        {"2\t3", {"2", "3"}},
        {"2-", {"2", ""}},
        {"-3", {"", "3"}},
        {"2--3", {"2", "", "3"}},
        {"2-3-1", {"2", "3", "1"}},
        {"\"2-3\"-1", {"2-3", "1"}},
        {"\"a\"\"b\"-1", {"a\"b", "1"}},
        {"\"2 3", {"2 3"}},  // an unclosed quote runs to the end
        {std::string("2-3\0-4", 6), {"2", "3"}},
    };
    for (const Case& c : cases) EXPECT_EQ(TPptGrade::SplitTarget(c.target), c.items) << c.target;
}

TEST_F(PptGradeTest, FindShapeTakesASlideAndAShapeNumber) {
    TPptGrade grader;
    grader.SetFileName(kPath);
    // A target needs exactly two items, and too many or too few count as no shape. That is why
    // "-1-1" finds nothing and raises no error: its leading hyphen splits off an empty item,
    // giving three. A negative number has to be quoted, as in the error checks further down.
    struct Case {
        std::string target;
        std::string shape;  // the shape's type name; "" for none
    } cases[] = {
        {"2-3", "Presentation.Shape2-3"},
        {"1-1", "Presentation.Shape1-1"},
        {" 3 - 2", "Presentation.Shape3-2"},
        {"2", ""},      // one item
        {"2-3-1", ""},  // three items
        {"", ""},
        {"9-1", ""},   // 3 slides only
        {"2-9", ""},   // 3 shapes only
        {"-1-1", ""},  // items "", "1" and "1"
    };
    for (const Case& c : cases) {
        Variant shape = grader.FindShape(c.target);
        if (c.shape.empty()) {
            // A missing shape is an empty value and no exception, which lets the readers answer
            // with their fixed texts.
            EXPECT_TRUE(shape.isEmpty()) << c.target;
        } else {
            ASSERT_TRUE(shape.isObject()) << c.target;
            EXPECT_EQ(shape.asObject().typeName(), c.shape) << c.target;
        }
    }
    // Numbers of 0 or less are passed on to PowerPoint, which refuses them;
    // an item that is not an integer is an error of its own.
    EXPECT_THROW(grader.FindShape("0-1"), AutomationError);
    EXPECT_THROW(grader.FindShape("2-0"), AutomationError);
    EXPECT_THROW(grader.FindShape("\"-1\"-1"), AutomationError);
    EXPECT_THROW(grader.FindShape("x-1"), ConversionError);
    // The trailing hyphen leaves an empty second item. The count of two is right, so the item is
    // converted, and an empty text is no integer.
    EXPECT_THROW(grader.FindShape("2-"), ConversionError);
    // Only "0-1" gets as far as asking for slide 0: "2-0" asks slide 2 for its shape, and the
    // quoted target asks for slide -1.
    EXPECT_EQ(journal_->Count("get Slides.item(0)"), 1);
}

// --- fixed texts -----------------------------------------------------------

TEST_F(PptGradeTest, MissingShapesSlidesAndTextFramesGiveTheReadersFixedTexts) {
    // Sets up one shape that says it has no text frame and one that answers Null, which must be
    // treated the same way.
    Shape(1, 2)->Set("hasTextFrame", Variant::int32(0));
    Shape(1, 3)->Set("hasTextFrame", Variant::null());
    Shape(1, 2)->Child("animationsettings")->Set("animate", Variant::int32(0));
    Shape(1, 2)->Child("Fill")->Set("type", Variant::int32(1));
    Shape(1, 2)->Child("Fill")->Child("forecolor")->Set("rgb", Variant::int32(255));

    // The wording depends on the code: text codes end with an exclamation mark, animation and
    // action codes have none, and fill codes add one more character. Rules are compared with these
    // texts byte by byte, so the variants must not be unified.
    struct Case {
        int type;
        std::string target;
        std::string text;  // UTF-8
    } cases[] = {
        {30, "9-1", "无该索引形状!"},
        {41, "2", "无该索引形状!"},
        {42, "1-9", "无该索引形状!"},
        {53, "2-3-1", "无该索引形状!"},
        {90, "9-1", "无该索引形状!"},
        {97, "", "无该索引形状!"},
        {60, "9-1", "无该索引形状"},
        {70, "2", "无该索引形状"},
        {75, "9-1", "无该索引形状"},
        {82, "1-9", "无该索引形状"},
        {100, "9-1", "无该索引的形状!"},
        {112, "2-3-1", "无该索引的形状!"},
        {30, "1-2", "该形状无文本框!"},
        {53, "1-2", "该形状无文本框!"},
        {90, "1-3", "该形状无文本框!"},  // Null is not -1
        {97, "1-2", "该形状无文本框!"},
        // Animation, action and fill do not ask for a text frame.
        {60, "1-2", ""},
        {100, "1-2", "255"},
        {13, "7", "无该索引幻灯片"},
        {20, "4", "无该索引幻灯片"},
    };
    for (const Case& c : cases) {
        // The fixed text is also the expected one. A pass therefore shows that it is stored as
        // Actual and compared like any reading, where a failed read would leave "<old>" and 7.
        TGradeInfo info = Grade(c.type, c.target, G(c.text));
        EXPECT_EQ(info.Actual, G(c.text)) << c.type << " " << c.target;
        EXPECT_EQ(info.Result, kPassed) << c.type << " " << c.target;
    }
    // The exclamation mark is the one-byte one.
    EXPECT_EQ(Read(30, "9-1").back(), '!');
}

TEST_F(PptGradeTest, FillsOfAnotherKindGiveNullAndUnfitGradientsGiveLowerCaseNull) {
    // The fill type is tested first and gives "Null" if it does not fit; only then does the colour
    // kind decide, giving "null". Code 103 on fill 3 reads 255 for kinds 1 and 2 but "null" for
    // kind 3, while on fill 1 it gives "Null" whatever the kind. The two spellings are different
    // answers to a rule.
    struct Case {
        int type;
        int fillType;
        int colourKind;  // 0: not set
        std::string text;
    } cases[] = {
        {100, 1, 0, "255"},   {100, 3, 0, "Null"},  {101, 2, 0, "Null"},  {102, 3, 2, "2"},
        {102, 1, 2, "Null"},  {103, 1, 1, "Null"},  {103, 3, 1, "255"},   {103, 3, 2, "255"},
        {103, 3, 3, "null"},  {104, 3, 1, "null"},  {104, 3, 2, "65280"}, {104, 3, 3, "null"},
        {105, 3, 1, "null"},  {105, 3, 3, "7"},     {105, 4, 3, "Null"},  {106, 1, 0, ""},
        {106, 4, 0, ""},      {107, 3, 1, "5"},     {107, 1, 1, "Null"},  {108, 3, 1, "2"},
        {109, 4, 0, "Paper"}, {109, 3, 0, "Null"},  {110, 2, 0, "14"},    {110, 1, 0, "Null"},
        {111, 2, 0, "255"},   {112, 2, 0, "65280"}, {112, 3, 2, "Null"},
    };
    ObjectPtr fill = Shape(2, 1)->Child("Fill");
    // Foreground and background differ, 255 against 65280, so a reader that takes the wrong colour
    // is caught.
    fill->Child("forecolor")->Set("rgb", Variant::int32(255));
    fill->Child("backcolor")->Set("rgb", Variant::int32(65280));
    fill->Set("transparency", Variant::single(0.5f));
    fill->Set("PresetGradientType", Variant::int32(7));
    fill->Set("GradientStyle", Variant::int32(5));
    fill->Set("GradientVariant", Variant::int32(2));
    fill->Set("texturename", Variant::text("Paper"));
    fill->Set("pattern", Variant::int32(14));
    for (const Case& c : cases) {
        // All cases share one shape, so each has to set both conditions anew.
        fill->Set("type", Variant::int32(c.fillType));
        if (c.colourKind)
            fill->Set("gradientcolortype", Variant::int32(c.colourKind));
        else
            fill->Remove("gradientcolortype");
        // Where the colour kind was removed, a reader that asks for it fails and "<old>" comes
        // back. These cases thus also check that the kind is not read needlessly.
        EXPECT_EQ(Read(c.type, "2-1"), c.text)
            << c.type << " fill " << c.fillType << " colours " << c.colourKind;
    }
}

// --- readers ---------------------------------------------------------------

// Each code that reads one member straight: the member is given a value of its
// own, which must come back as the rule's text.
TEST_F(PptGradeTest, EveryPlainCodeReadsItsOwnMember) {
    ObjectPtr slide = Slide(2);
    ObjectPtr transition = slide->Child("SlideShowTransition");
    ObjectPtr font = TextRange(2, 3)->Child("font");
    ObjectPtr para = TextRange(2, 3)->Child("Paragraphformat");
    para->Child("bullet")->Set("type", Variant::int32(0));
    ObjectPtr frame = TextFrame(2, 3);
    ObjectPtr anim = Shape(2, 3)->Child("animationsettings");
    // The shape must count as animated: with animate at 0, code 60 gives an empty text and never
    // reaches its member.
    anim->Set("animate", Variant::int32(-1));
    auto k1 = fake::Object::Make("Click", journal_);
    auto k2 = fake::Object::Make("Over", journal_);
    // The order in the collection matters: code 75 reads the action of the first entry, code 80
    // that of the second.
    Shape(2, 3)->Set("actionsettings", fake::Collection("ActionSettings", {k1, k2}, journal_));

    struct Case {
        int type;
        ObjectPtr owner;
        std::string member;
    } cases[] = {
        {11, slide, "layout"},
        {13, transition, "entryEffect"},
        {14, transition, "speed"},
        {15, transition, "advanceonclick"},
        {18, transition, "LoopSoundUntilnext"},
        {30, font, "NameFarEast"},
        {31, font, "NameAscii"},
        {32, font, "size"},
        {33, font, "color"},
        {34, font, "bold"},
        {35, font, "italic"},
        {36, font, "underline"},
        {37, font, "shadow"},
        {38, font, "emboss"},
        {39, font, "superscript"},
        {40, font, "subscript"},
        {41, font, "BaselineOffset"},
        {42, para, "alignment"},
        {43, para, "baselinealignment"},
        {47, frame, "Orientation"},
        {60, anim, "animationorder"},
        {61, anim, "advanceMode"},
        {62, anim, "advancetime"},
        {63, anim, "EntryEffect"},
        {65, anim, "aftereffect"},
        {66, anim, "TextUnitEffect"},
        {67, anim, "TextLevelEffect"},
        {68, anim, "AnimateTextInReverse"},
        {69, anim, "ChartUnitEffect"},
        {70, anim, "AnimateBackground"},
        {75, k1, "action"},
        {80, k2, "action"},
        {91, frame, "orientation"},
        {93, frame, "margintop"},
        {94, frame, "marginbottom"},
        {95, frame, "marginleft"},
        {96, frame, "marginright"},
        {97, frame, "wordwrap"},
    };
    for (const Case& c : cases) {
        // A value that belongs to one code only: code 32 must bring back "1032", so reading a
        // neighbouring member cannot pass by chance.
        const std::int32_t mark = 1000 + c.type;
        c.owner->Set(c.member, Variant::int32(mark));
        // Codes below 30 take a slide number, the others a slide and a shape number.
        const std::string target = c.type < 30 ? "2" : "2-3";
        EXPECT_EQ(Read(c.type, target), std::to_string(mark)) << c.type;
        c.owner->Set(c.member, Variant::int32(0));  // the next codes must not find it
    }
    // Kept out of the table because the value is a text and sits on the slide's parent, not on the
    // slide.
    slide->Child("parent")->Set("templateName", Variant::text("Blue.pot"));
    EXPECT_EQ(Read(10, "2"), "Blue.pot");
}

TEST_F(PptGradeTest, ConditionalCodesReadOnlyWhenTheirConditionHolds) {
    ObjectPtr transition = Slide(1)->Child("SlideShowTransition");
    // The values to be read are set once and stay in place. The cases change only the condition,
    // so an empty answer means that the condition held the reader back, not that there was nothing
    // to read.
    transition->Set("advancetime", Variant::single(2.5f));
    transition->Child("soundEffect")->Set("name", Variant::text("applause"));
    ObjectPtr background = Slide(1)->Child("background")->Child("fill");
    background->Set("TextureName", Variant::text("Paper"));
    ObjectPtr bullet = TextRange(1, 1)->Child("Paragraphformat")->Child("bullet");
    bullet->Set("character", Variant::int32(9632));
    bullet->Set("style", Variant::int32(3));
    bullet->Set("startvalue", Variant::int32(4));
    bullet->Child("font")->Child("color")->Set("rgb", Variant::int32(255));
    bullet->Set("relativesize", Variant::single(0.8f));
    ObjectPtr anim = Shape(1, 1)->Child("animationsettings");
    anim->Set("animate", Variant::int32(-1));
    anim->Child("soundEffect")->Set("name", Variant::text("whoosh"));
    auto k1 = fake::Object::Make("Click", journal_);
    auto k2 = fake::Object::Make("Over", journal_);
    Shape(1, 1)->Set("actionsettings", fake::Collection("ActionSettings", {k1, k2}, journal_));
    k1->Child("hyperlink")->Set("address", Variant::text("http://a/"));
    k1->Child("hyperlink")->Set("screentip", Variant::text("tip"));
    k1->Child("soundEffect")->Set("name", Variant::text("click"));
    k1->Set("animateaction", Variant::int32(-1));
    k2->Child("soundEffect")->Set("name", Variant::text("over"));
    k2->Set("animateaction", Variant::int32(-1));

    // What Null does depends on the kind of test. For code 17 only a type of 0 suppresses the
    // name, and Null is not equal to 0, so "applause" is read. Code 51 wants a type greater than
    // 0, which Null is not, so nothing is read. Replacing one comparison by the other would change
    // such verdicts.
    struct Case {
        int type;
        ObjectPtr owner;
        std::string member;
        Variant condition;
        std::string text;
    } cases[] = {
        {16, transition, "advanceontime", Variant::int32(-1), "2.5"},
        {16, transition, "advanceontime", Variant::int32(0), ""},
        {17, transition->Child("soundEffect"), "type", Variant::int32(2), "applause"},
        {17, transition->Child("soundEffect"), "type", Variant::int32(0), ""},
        {17, transition->Child("soundEffect"), "type", Variant::null(), "applause"},
        {19, background, "type", Variant::int32(4), "Paper"},
        {19, background, "type", Variant::int32(1), ""},
        {48, bullet, "type", Variant::int32(1), "9632"},
        {48, bullet, "type", Variant::int32(2), ""},
        {49, bullet, "type", Variant::int32(2), "3"},
        {49, bullet, "type", Variant::int32(1), ""},
        {50, bullet, "type", Variant::int32(2), "4"},
        {50, bullet, "type", Variant::int32(0), ""},
        {51, bullet, "type", Variant::int32(1), "255"},
        {51, bullet, "type", Variant::int32(0), ""},
        {51, bullet, "type", Variant::null(), ""},  // Null is greater than nothing
        {52, bullet, "type", Variant::int32(2), "0.800000011920929"},
        {52, bullet, "type", Variant::int32(-2), ""},
        {64, anim->Child("soundEffect"), "type", Variant::int32(2), "whoosh"},
        {64, anim->Child("soundEffect"), "type", Variant::int32(0), ""},
        {76, k1, "action", Variant::int32(7), "http://a/"},
        {76, k1, "action", Variant::int32(1), ""},
        {77, k1, "action", Variant::int32(7), "tip"},
        {77, k1, "action", Variant::int32(0), ""},
        {78, k1->Child("soundEffect"), "type", Variant::int32(2), "click"},
        {78, k1->Child("soundEffect"), "type", Variant::int32(0), ""},
        {79, k1, "action", Variant::int32(1), "-1"},
        {79, k1, "action", Variant::int32(0), ""},
        {81, k2->Child("soundEffect"), "type", Variant::int32(1), "over"},
        {81, k2->Child("soundEffect"), "type", Variant::int32(0), ""},
        {82, k2, "action", Variant::int32(7), "-1"},
        {82, k2, "action", Variant::int32(0), ""},
    };
    for (const Case& c : cases) {
        // Several cases share an owner and the condition stays set afterwards, so each case must
        // write its own before reading.
        c.owner->Set(c.member, c.condition);
        const std::string target = c.type < 30 ? "1" : "1-1";
        EXPECT_EQ(Read(c.type, target), c.text)
            << c.type << " with " << c.member << "=" << office::VarToStr(c.condition);
    }
}

TEST_F(PptGradeTest, SpacingCodesJoinTheSpaceAndItsLineRule) {
    // The two readings are joined as texts and not calculated: 6 with rule -1 gives "6-1", and 6
    // with rule 0 gives "60". For 0.3 the final 0 of the long number is the rule, not another
    // digit.
    ObjectPtr para = TextRange(3, 1)->Child("Paragraphformat");
    para->Child("bullet")->Set("type", Variant::int32(0));
    struct Case {
        int type;
        std::string space, rule;
        Variant spaceValue, ruleValue;
        std::string text;
    } cases[] = {
        {44, "spacebefore", "linerulebefore", Variant::single(6), Variant::int32(-1), "6-1"},
        {44, "spacebefore", "linerulebefore", Variant::single(6), Variant::int32(0), "60"},
        {45, "spaceafter", "lineruleafter", Variant::single(0.3f), Variant::int32(0),
         "0.3000000119209290"},
        {46, "spacewithin", "linerulewithin", Variant::single(1.5f), Variant::int32(-1), "1.5-1"},
    };
    for (const Case& c : cases) {
        para->Set(c.space, c.spaceValue);
        para->Set(c.rule, c.ruleValue);
        EXPECT_EQ(Read(c.type, "3-1"), c.text) << c.type;
    }
    TextFrame(3, 1)->Set("HorizontalAnchor", Variant::int32(1));
    TextFrame(3, 1)->Set("VerticalAnchor", Variant::int32(3));
    // Horizontal anchor 1 and vertical anchor 3 are joined in this order; swapped, they would give
    // "31".
    EXPECT_EQ(Read(92, "3-1"), "13");
}

TEST_F(PptGradeTest, TextCodeRemovesOnlyCarriageReturnLineFeedPairs) {
    // Only the two-byte pair goes; single returns, single line feeds and the vertical tab stay.
    // The literal with the tab is split in two because "b" is a hex digit and would otherwise
    // become part of the escape.
    struct Case {
        std::string text, actual;
    } cases[] = {
        {"ab", "ab"},
        {"a\r\nb\r\n", "ab"},
        {"a\rb\rc", "a\rb\rc"},  // paragraphs separated by single CRs
        {"a\nb", "a\nb"},
        {"a\n\rb", "a\n\rb"},
        {"a\r\r\n\nb", "a\r\nb"},  // one pass: the pair around it is not formed anew
        {"a\x0b"
         "b",
         "a\x0b"
         "b"},
        {"", ""},
    };
    for (const Case& c : cases) {
        TextRange(1, 2)->Set("text", Variant::text(c.text));
        EXPECT_EQ(Read(90, "1-2"), c.actual);
    }
}

TEST_F(PptGradeTest, ValuesOfEachKindGiveTheirText) {
    ObjectPtr font = TextRange(1, 1)->Child("font");
    auto colour = fake::Object::Make("ColorFormat", journal_);
    // The empty name stands for the default property. An object is turned into text through it,
    // and when that value is an object again, as in "Outer", the search goes on until a plain
    // value is found.
    colour->Set("", Variant::int32(255));
    auto wrapped = fake::Object::Make("Outer", journal_);
    wrapped->Set("", Variant::object(colour));
    // Numbers come out with at most 15 significant digits. The single 7.2 is really
    // 7.1999998092651367, so its text is "7.19999980926514". Very small and very large values
    // switch to exponents: 0.00001 is still written out but 0.000001 gives "1E-6", and 1e15 gives
    // "1E15" while a 15-digit whole number stays plain. Empty and Null both give an empty text.
    struct Case {
        Variant value;
        std::string text;
    } cases[] = {
        {Variant(), ""},
        {Variant::null(), ""},
        {Variant::int32(-1), "-1"},
        {Variant::int32(0), "0"},
        {Variant::int32(28), "28"},
        {Variant::single(10.5f), "10.5"},
        {Variant::single(0.3f), "0.300000011920929"},
        {Variant::single(7.2f), "7.19999980926514"},
        {Variant::real(0.00001), "0.00001"},
        {Variant::real(0.000001), "1E-6"},
        {Variant::real(0.0001), "0.0001"},
        {Variant::real(123456789012345.0), "123456789012345"},
        {Variant::real(1e15), "1E15"},
        {Variant::real(-2.5), "-2.5"},
        {Variant::boolean(true), "True"},
        {Variant::boolean(false), "False"},
        {Variant::text(G("黑体")), G("黑体")},
        {Variant::object(colour), "255"},
        {Variant::object(wrapped), "255"},
    };
    for (const Case& c : cases) {
        // The font size serves only as a carrier; any plainly read member would do for testing the
        // conversion.
        font->Set("size", c.value);
        EXPECT_EQ(Read(32, "1-1"), c.text) << c.value.kindName();
    }
}

TEST(PptValueText, NumberTestsCompareAsNumbers) {
    auto colour = fake::Object::Make("ColorFormat");
    colour->Set("", Variant::int32(4));
    // Text is converted before comparing, with leading blanks allowed, so " 5" is greater than 4.
    // An object is compared through its default value. Null is neither equal, less nor greater.
    struct Case {
        Variant v;
        bool eq4, lt4, gt4;
    } cases[] = {
        {Variant::int32(4), true, false, false},
        {Variant::int32(3), false, true, false},
        {Variant::single(4.0f), true, false, false},
        {Variant::real(4.5), false, false, true},
        {Variant::text("4"), true, false, false},
        {Variant::text(" 5"), false, false, true},
        {Variant(), false, true, false},  // Empty counts as 0
        {Variant::null(), false, false, false},
        {Variant::object(colour), true, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ppt::IsNumber(c.v, 4), c.eq4) << c.v.kindName();
        // Always the opposite of the equality test, for Null as well: it is not equal to 4, so
        // this test is true.
        EXPECT_EQ(ppt::IsNotNumber(c.v, 4), !c.eq4) << c.v.kindName();
        EXPECT_EQ(ppt::IsLess(c.v, 4), c.lt4) << c.v.kindName();
        EXPECT_EQ(ppt::IsGreater(c.v, 4), c.gt4) << c.v.kindName();
    }
    // True counts as -1, not 1, which is also how the Office flags in these tests are written.
    EXPECT_TRUE(ppt::IsNumber(Variant::boolean(true), -1));
    EXPECT_TRUE(ppt::IsNumber(Variant::boolean(false), 0));
    // Text that is no decimal number raises an error and is not merely unequal, so in a rule it
    // would count as a failed read.
    EXPECT_THROW(ppt::IsNumber(Variant::text("four"), 4), ConversionError);
    EXPECT_THROW(ppt::IsNumber(Variant::text("0x4"), 4), ConversionError);
}

TEST_F(PptGradeTest, SlideCountIgnoresTheTargetAndEmptyCodesReadNothing) {
    // "abc" would be a conversion error for a code that parses its target; here it is never looked
    // at.
    EXPECT_EQ(Read(12, "abc"), "3");
    EXPECT_EQ(Read(12, ""), "3");
    EXPECT_EQ(Grade(12, "9", "3").Result, kPassed);

    // 20, 53 and 106 give the empty text, whatever the shape holds.
    TextRange(1, 1)
        ->Child("Paragraphformat")
        ->Set("bullet", Variant::object(fake::Object::Make("Bullet", journal_)));
    // The objects are created so that an empty answer cannot stem from something missing. A
    // refused read would bring back "<old>".
    Shape(1, 1)->Child("Fill");
    Slide(1)->Child("SlideShowTransition");
    for (int type : {20, 53, 106}) {
        TGradeInfo info = Grade(type, type == 20 ? "1" : "1-1", "");
        EXPECT_EQ(info.Actual, "") << type;
        EXPECT_EQ(info.Result, kPassed) << type;
    }
}

TEST_F(PptGradeTest, ATypeWithoutReaderComparesTheLinesOwnActual) {
    TPptGrade grader;
    grader.SetFileName(kPath);
    // The comparison is exact: "A" differs from "a", and "1" from "1 ". Negative numbers and 0 are
    // handled like any other code without a reader.
    struct Case {
        int type;
        std::string expected, actual;
        int result;
    } cases[] = {
        {25, "a", "a", kPassed}, {25, "a", "b", 0},   {25, "", "", kPassed}, {0, "x", "x", kPassed},
        {21, "A", "a", 0},       {113, "1", "1 ", 0}, {-5, "", "", kPassed}, {54, "", "", kPassed},
    };
    for (const Case& c : cases) {
        // The incoming result of 3 must be replaced by a verdict in each case, while Actual stays
        // as it was.
        TGradeInfo info{c.type, "1-1", c.expected, "d", 5, c.actual, 3};
        grader.GradeRule(info);
        EXPECT_EQ(info.Result, c.result) << c.type << " " << c.expected << "/" << c.actual;
        EXPECT_EQ(info.Actual, c.actual);
    }
}

TEST_F(PptGradeTest, AFailedReadKeepsTheIncomingActualAndResult) {
    // From here on any access to this member throws, as it would for a shape that has no such
    // settings.
    Shape(1, 1)->Fail("animationsettings", "this shape cannot be animated");
    TextRange(1, 2)->Child("font");  // no members: any font read is refused
    // The targets fail in different ways: 0 is refused by PowerPoint, and "x" or an empty item is
    // no integer. For code 100 the leading blank of " -1" is dropped, the rest splits into an
    // empty item and "1", and the empty one fails to convert.
    struct Case {
        int type;
        std::string target;
    } cases[] = {
        {30, "0-1"}, {30, "1-0"}, {42, "x-1"}, {90, "1-"}, {60, "1-1"},
        {33, "1-2"}, {13, "abc"}, {13, "0"},   {14, "-1"}, {100, " -1"},
    };
    for (const Case& c : cases) {
        // The expected text equals the old Actual on purpose. If a failed read were still
        // compared, the result would turn into kPassed; the 7 shows that no verdict was given.
        TGradeInfo info = Grade(c.type, c.target, kOldActual);
        EXPECT_EQ(info.Actual, kOldActual) << c.type << " " << c.target;
        EXPECT_EQ(info.Result, kOldResult) << c.type << " " << c.target;
    }
}

// --- connection and life cycle --------------------------------------------

TEST_F(PptGradeTest, ARunningPowerPointIsUsedElseOneIsCreated) {
    {
        // The block ends the grader's life before the next provider setup, so the two connections
        // do not mix.
        TPptGrade grader;
        grader.SetFileName(kPath);
        EXPECT_TRUE(grader.HoldsApp());
    }
    EXPECT_EQ(provider_->activeCalls, 1);
    EXPECT_EQ(provider_->createCalls, 0);

    auto created = fake::Object::Make("Created", journal_);
    ObjectPtr none = created->Child("Presentations", "None");
    none->Set("Count", Variant::int32(0));
    // Open returns nothing here, which the grader can stand because it takes the presentation from
    // activePresentation.
    none->Set("Open", Variant());
    created->Set("activePresentation", pres_);
    // No running application is offered, only one to create.
    provider_->Serve("PowerPoint.Application", nullptr, created);
    {
        TPptGrade grader;
        grader.SetFileName(kPath);
    }
    // The running application is looked for first each time; creating one is the fallback after
    // the second lookup found none.
    EXPECT_EQ(provider_->activeCalls, 2);
    EXPECT_EQ(provider_->createCalls, 1);
    // The new application holds no presentations, so the file has to be opened although its path
    // matches that of pres_.
    EXPECT_EQ(journal_->Count("call None.Open(\"" + kPath + "\")"), 1);
}

TEST_F(PptGradeTest, APresentationOpenUnderTheSamePathIsNotOpenedAgain) {
    TPptGrade grader;
    grader.SetFileName(kPath);
    EXPECT_EQ(journal_->Matching("call Presentations.Open").size(), 0u);
    ASSERT_TRUE(grader.Presentation().isObject());
    EXPECT_EQ(grader.Presentation().asObject().typeName(), "Presentation");
    ExpectVisibleBeforeEveryUse();
    // A held presentation is found at once, without asking PowerPoint.
    journal_->entries.clear();
    // Checks that the result is cached: the journal was emptied just before and must stay empty.
    EXPECT_TRUE(grader.FindPresentation());
    EXPECT_TRUE(journal_->entries.empty());
}

TEST_F(PptGradeTest, AnyOtherPathIsOpenedAndTheActivePresentationGraded) {
    // Paths are compared as plain text. Another letter case or a doubled slash counts as a
    // different file and leads to an open.
    for (const std::string& path : {kFolder + "/PowerPointST.ppt", kFolder + "/other.ppt",
                                    std::string("/home/ks/2023001//powerpointst.ppt")}) {
        SCOPED_TRACE(path);
        // The previous round added "Opened" and made it active, so both are reset to keep the
        // rounds alike.
        open_ = {pres_};
        active_ = pres_;
        journal_->entries.clear();
        TPptGrade grader;
        grader.SetFileName(path);
        // The search looked at the open presentation first.
        EXPECT_EQ(journal_->Count("get Presentations.item(1)"), 1);
        EXPECT_EQ(journal_->Count("call Presentations.Open(\"" + path + "\")"), 1);
        ASSERT_TRUE(grader.Presentation().isObject());
        // The fake returns this presentation for any path, so the name shows that the newly active
        // one is graded and not the one that was already there.
        EXPECT_EQ(grader.Presentation().asObject().typeName(), "Opened");
        ExpectVisibleBeforeEveryUse();
    }
}

TEST_F(PptGradeTest, SettingTheSameOrAnEmptyFileNameOpensNothing) {
    TPptGrade grader;
    grader.SetFileName("");
    EXPECT_FALSE(grader.HoldsApp());
    EXPECT_TRUE(journal_->entries.empty());
    grader.SetFileName(kPath);
    // The journal's length stands for the work done so far; an equal length afterwards means
    // PowerPoint was not touched again.
    const std::size_t used = journal_->entries.size();
    grader.SetFileName(kPath);
    EXPECT_EQ(journal_->entries.size(), used);
    EXPECT_EQ(grader.FileName(), kPath);
}

TEST_F(PptGradeTest, NoPresentationsMeansNotFound) {
    open_.clear();
    active_ = nullptr;
    TPptGrade grader;
    EXPECT_FALSE(grader.FindPresentation());
    EXPECT_TRUE(grader.Presentation().isEmpty());
    // With a count of 0 the search must not ask for item 1, which would be refused with an error.
    EXPECT_EQ(journal_->Matching("get Presentations.item").size(), 0u);
}

TEST_F(PptGradeTest, WithAProgressWindowPowerPointIsQuitEvenForAnEmptyList) {
    RuleList rules;
    RecordingProgress progress;
    TPptGrade::GradeRules(rules, kPath, &progress);
    EXPECT_TRUE(rules.empty());
    EXPECT_EQ(journal_->Count("get Presentations.item(1)"), 1);  // found first
    ASSERT_FALSE(journal_->entries.empty());
    // Quit is the very last use. The grader's destructor makes a held application visible, so an
    // entry after this one would mean that Quit had kept hold of it.
    EXPECT_EQ(journal_->entries.back(), "call Application.quit");
    EXPECT_EQ(journal_->Count("call Application.quit"), 1);
    ExpectVisibleBeforeEveryUse();
    ASSERT_EQ(progress.steps.size(), 1u);
    EXPECT_EQ(progress.steps[0].first, G("准备对\u3000PowerPoint操作题\u3000评分！"));
    EXPECT_EQ(progress.steps[0].second, 0);
}

TEST_F(PptGradeTest, WithoutAProgressWindowPowerPointIsLeftRunningAndVisible) {
    RuleList rules{Line(12, "", "3")};
    TPptGrade::GradeRules(rules, kPath, nullptr);
    EXPECT_EQ(StrToGradeInfo(rules[0]).Result, kPassed);
    EXPECT_EQ(journal_->Count("call Application.quit"), 0);
    EXPECT_EQ(journal_->Matching("call Presentations.Open").size(), 0u);
    ASSERT_FALSE(journal_->entries.empty());
    // This last entry is the destructor's work: the user is left with a PowerPoint window that can
    // be seen.
    EXPECT_EQ(journal_->entries.back(), "put Application.visible=True");
}

TEST_F(PptGradeTest, QuitDropsThePresentationAndConnectsAnewWhenNothingIsHeld) {
    TPptGrade grader;
    grader.SetFileName(kPath);
    grader.Quit();
    EXPECT_TRUE(grader.Presentation().isEmpty());
    EXPECT_FALSE(grader.HoldsApp());
    ASSERT_GE(journal_->entries.size(), 2u);
    EXPECT_EQ(journal_->entries[journal_->entries.size() - 2], "put Application.visible=True");
    EXPECT_EQ(journal_->entries.back(), "call Application.quit");

    journal_->entries.clear();
    // A grader that was never given a file holds no application. Quit then connects first, makes
    // it visible and quits it, so a running PowerPoint is ended all the same.
    TPptGrade fresh;
    fresh.Quit();
    EXPECT_EQ(journal_->entries,
              (std::vector<std::string>{"put Application.visible=True", "call Application.quit"}));
    // One lookup for each of the two graders; Quit on the first one used the application it
    // already held.
    EXPECT_EQ(provider_->activeCalls, 2);
}

TEST_F(PptGradeTest, TheLinesAreGradedInPlaceWithProgressSteps) {
    TextRange(1, 1)->Child("font")->Set("size", Variant::single(28));
    // The second line arrives marked as passed but expects 24 where 28 is read, so its old verdict
    // must be overwritten with 0. The third has no reader, and its two empty texts are equal,
    // which gives -1.
    RuleList rules{Line(32, "1-1", "28", "", 0, 20), Line(32, "1-1", "24", "", kPassed, 5),
                   Line(25, "", "", "", 0, 0)};
    RecordingProgress progress;
    TPptGrade::GradeRules(rules, kPath, &progress);
    EXPECT_EQ(rules, (RuleList{"32,1-1,28,d,20,28,-1,", "32,1-1,24,d,5,28,0,", "25,,,d,0,,-1,"}));
    const std::string line = G("正在对\u3000PowerPoint操作题\u3000评分！");
    // The steps are the points of the lines, 20, 5 and 0, after the opening step of 0. A line
    // worth nothing still makes a step.
    EXPECT_EQ(
        progress.steps,
        (std::vector<std::pair<std::string, int>>{
            {G("准备对\u3000PowerPoint操作题\u3000评分！"), 0}, {line, 20}, {line, 5}, {line, 0}}));
}

TEST_F(PptGradeTest, ALineThatDoesNotParseEndsThePassQuietly) {
    TextRange(1, 1)->Child("font")->Set("size", Variant::single(28));
    // The third line has "x" for its points. The fourth is valid and would pass, so its unchanged
    // text shows that the pass ended and did not skip ahead.
    const RuleList before{Line(32, "1-1", "28"), Line(12, "", "3"), "32,1-1,28,d,x,,0,",
                          Line(12, "", "3"), ""};
    for (bool withProgress : {true, false}) {
        SCOPED_TRACE(withProgress);
        journal_->entries.clear();
        RuleList rules = before;
        RecordingProgress progress;
        EXPECT_NO_THROW(TPptGrade::GradeRules(rules, kPath, withProgress ? &progress : nullptr));
        // What was graded before the bad line is kept, as the lines are rewritten one at a time.
        EXPECT_EQ(rules[0], Line(32, "1-1", "28", "28", kPassed));
        EXPECT_EQ(rules[1], Line(12, "", "3", "3", kPassed));
        EXPECT_EQ(rules[2], before[2]);
        EXPECT_EQ(rules[3], before[3]);
        EXPECT_EQ(rules[4], before[4]);
        EXPECT_EQ(journal_->Count("call Application.quit"), withProgress ? 1 : 0);
        if (withProgress) {
            // The step is made after a line has been graded, so the bad line adds none.
            EXPECT_EQ(progress.steps.size(), 3u);  // first text and two lines
        }
    }
}

TEST_F(PptGradeTest, ErrorsOutsideTheRulesEndThePassQuietly) {
    const RuleList before{Line(12, "", "3"), Line(25, "", "")};

    // The presentation does not open: PowerPoint is still quit.
    openFails_ = true;
    // The path below matches no open presentation, so the grader has to call Open and runs into
    // the failure before any line is read.
    RuleList rules = before;
    RecordingProgress progress;
    EXPECT_NO_THROW(TPptGrade::GradeRules(rules, kFolder + "/missing.ppt", &progress));
    EXPECT_EQ(rules, before);
    EXPECT_EQ(journal_->Count("call Application.quit"), 1);

    // No PowerPoint at all: nothing reaches the caller.
    provider_->Serve(TPptGrade::kProgId, nullptr, nullptr);
    // Neither a running application nor a new one can be had, so connecting itself fails, with and
    // without a progress display.
    EXPECT_NO_THROW(TPptGrade::GradeRules(rules, kPath, &progress));
    EXPECT_NO_THROW(TPptGrade::GradeRules(rules, kPath, nullptr));
    EXPECT_EQ(rules, before);

    // Goes one step further and takes away the provider itself for the rest of the test.
    fake::ScopedProvider none(nullptr);
    EXPECT_NO_THROW(TPptGrade::GradeRules(rules, kPath, &progress));
    EXPECT_EQ(rules, before);
}

TEST_F(PptGradeTest, DestructionMakesAHeldApplicationVisibleAndSurvivesItsRefusal) {
    {
        TPptGrade grader;
        grader.SetFileName(kPath);
        // Emptied while the grader is still alive, so whatever is in the journal afterwards comes
        // from its destructor alone.
        journal_->entries.clear();
    }
    EXPECT_EQ(journal_->entries, (std::vector<std::string>{"put Application.visible=True"}));

    {
        TPptGrade grader;
        grader.SetFileName(kPath);
        // Set only after the grader has connected, since SetFileName itself makes the application
        // visible and would fail here.
        app_->Fail("visible", "PowerPoint has gone");
        journal_->entries.clear();
    }  // the refusal does not leave the destructor
    // The attempt is logged although it was refused. The exception has to stop inside the
    // destructor, because one that escaped would end the whole program.
    EXPECT_EQ(journal_->entries, (std::vector<std::string>{"put Application.visible=True"}));
}

TEST_F(PptGradeTest, RegisteredAsThePowerPointSectionPass) {
    SectionGraders graders;
    RegisterPptGrader(graders);
    // Calling an empty function object would throw, so the test stops here if nothing was
    // registered.
    ASSERT_TRUE(graders.powerPoint);
    RuleList rules{Line(12, "", "3")};
    // The registered function has to rewrite the caller's own list; a copy would leave the old
    // result in place.
    graders.powerPoint(rules, kPath, nullptr);
    EXPECT_EQ(StrToGradeInfo(rules[0]).Result, kPassed);
}

}  // namespace
