/*
 * Turns one property of a slide or shape into the text that a rule's Expected is compared with.
 * Each shape reader first resolves the Target with FindShape, then tests what the property depends
 * on (a text frame, an animation, a fill kind), and reads the member only when that holds. Failed
 * tests give a fixed or empty text, while automation errors pass through to the caller. The
 * readers keep no state between calls apart from the fixed texts, which are converted to GBK once.
 */
#include "grading/ppt_readers.h"

#include "grading/int_text.h"
#include "grading/ppt_target.h"
#include "grading/ppt_value_text.h"
#include "platform/text/gbk.h"

namespace ppt {

namespace {

using office::Variant;

// The fixed texts, GBK.
const std::string& NoShape() {  // text readers
    // Converted on the first call and shared afterwards, so the returned reference stays valid.
    static const std::string s = text::Utf8ToGbk("无该索引形状!");
    return s;
}
const std::string& NoTextFrame() {
    static const std::string s = text::Utf8ToGbk("该形状无文本框!");
    return s;
}
const std::string& NoShapePlain() {  // animation and action readers
    // Differs from NoShape only by the missing "!". Expected is compared exactly, so the two are
    // not interchangeable.
    static const std::string s = text::Utf8ToGbk("无该索引形状");
    return s;
}
const std::string& NoShapeFill() {
    static const std::string s = text::Utf8ToGbk("无该索引的形状!");
    return s;
}
const std::string& NoSlide() {
    static const std::string s = text::Utf8ToGbk("无该索引幻灯片");
    return s;
}
// This and the next text differ only in letter case, which an exact comparison tells apart: "Null"
// means the wrong kind of fill, "null" the wrong kind of gradient.
const char* const kWrongFillKind = "Null";
const char* const kWrongGradientKind = "null";

// PowerPoint's tri-state true.
constexpr std::int32_t kTrue = -1;

Variant Item(const Variant& collection, std::int32_t index) {
    return collection.get("item", {Variant::int32(index)});
}

bool HasTextFrame(const Variant& shape) { return IsNumber(shape.get("hasTextFrame"), kTrue); }

// The name of a sound effect that is there (its type not 0), else "".
std::string SoundName(const Variant& owner) {
    // The name is read only once the type shows that there is a sound, so an owner without one
    // gives the empty text.
    const Variant sound = owner.get("soundEffect");
    if (IsNotNumber(sound.get("type"), 0)) return ValueText(sound.get("name"));
    return std::string();
}

}  // namespace

std::string RemoveCrLfPairs(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The look-ahead is bounded, so a CR at the very end is kept. In CR CR LF the first CR
        // stays, since another CR follows it, and the pair after it goes. Pairs that form only
        // through a removal are not looked for: CR CR LF LF gives CR LF.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

std::string ReadSlide(const Variant& presentation, std::int32_t ruleType,
                      const std::string& target) {
    // Has to come before the Target is converted: the count needs no slide number, and a Target
    // that is not an integer would raise.
    if (ruleType == 12) return ValueText(presentation.get("Slides").get("count"));

    const std::int32_t s = StrToInt(target);
    // Slides count from 1, so with 5 slides a Target of 5 passes and 6 gives the fixed text.
    // Numbers below 1 pass this test too and are left to the item call.
    if (IsLess(presentation.get("Slides").get("count"), s)) return NoSlide();
    const Variant d = Item(presentation.get("Slides"), s);
    // Fetched for every remaining type, so an error here also ends the reads that do not use the
    // transition.
    const Variant t = d.get("SlideShowTransition");

    switch (ruleType) {
        case 10:
            // A slide's parent is its presentation, so each slide gives the same name, yet the
            // Target must still name an existing slide.
            return ValueText(d.get("parent").get("templateName"));
        case 11:
            return ValueText(d.get("layout"));
        case 13:
            return ValueText(t.get("entryEffect"));
        case 14:
            return ValueText(t.get("speed"));
        case 15:
            return ValueText(t.get("advanceonclick"));
        case 16:
            // The time is given only while advancing on time is switched on; otherwise the rule
            // reads an empty text.
            if (IsNumber(t.get("advanceontime"), kTrue)) return ValueText(t.get("advancetime"));
            return std::string();
        case 17:
            return SoundName(t);
        case 18:
            return ValueText(t.get("LoopSoundUntilnext"));
        case 19: {
            const Variant fill = d.get("background").get("fill");
            // 4 is the textured fill type, the same value as kTextured in ReadShapeFill.
            if (IsNumber(fill.get("type"), 4)) return ValueText(fill.get("TextureName"));
            return std::string();
        }
        default:
            return std::string();
    }
}

std::string ReadShapeFont(const Variant& presentation, std::int32_t ruleType,
                          const std::string& target) {
    const Variant shape = FindShape(presentation, target);
    if (shape.isEmpty()) return NoShape();
    // Tested before TextFrame is touched, so a shape without text gives a fixed text that a rule
    // can expect.
    if (!HasTextFrame(shape)) return NoTextFrame();

    const Variant f = shape.get("TextFrame").get("TextRange").get("font");
    // The switch only chooses the name; the single read after it fetches that one member, and an
    // unknown code leaves without reading any.
    const char* member = nullptr;
    switch (ruleType) {
        case 30:
            member = "NameFarEast";
            break;
        case 31:
            member = "NameAscii";
            break;
        case 32:
            member = "size";
            break;
        case 33:
            member = "color";
            break;
        case 34:
            member = "bold";
            break;
        case 35:
            member = "italic";
            break;
        case 36:
            member = "underline";
            break;
        case 37:
            member = "shadow";
            break;
        case 38:
            member = "emboss";
            break;
        case 39:
            member = "superscript";
            break;
        case 40:
            member = "subscript";
            break;
        case 41:
            member = "BaselineOffset";
            break;
        default:
            return std::string();
    }
    return ValueText(f.get(member));
}

std::string ReadParagraph(const Variant& presentation, std::int32_t ruleType,
                          const std::string& target) {
    const Variant shape = FindShape(presentation, target);
    if (shape.isEmpty()) return NoShape();
    if (!HasTextFrame(shape)) return NoTextFrame();

    const Variant p = shape.get("TextFrame").get("TextRange").get("Paragraphformat");
    const Variant b = p.get("bullet");
    switch (ruleType) {
        case 42:
            return ValueText(p.get("alignment"));
        case 43:
            return ValueText(p.get("baselinealignment"));
        case 44:
            // The two values are joined without a separator, so 12 with line rule 0 reads "120";
            // Expected has to be written the same way.
            return ValueText(p.get("spacebefore")) + ValueText(p.get("linerulebefore"));
        case 45:
            return ValueText(p.get("spaceafter")) + ValueText(p.get("lineruleafter"));
        case 46:
            return ValueText(p.get("spacewithin")) + ValueText(p.get("linerulewithin"));
        case 47:
            // Orientation belongs to the text frame, not to the paragraph format, so this goes
            // back to the shape.
            return ValueText(shape.get("TextFrame").get("Orientation"));
        case 48:
            // Bullet type 1 is a plain character and 2 a number, so this code and the next two
            // each give an empty text for the other kind.
            if (IsNumber(b.get("type"), 1)) return ValueText(b.get("character"));
            return std::string();
        case 49:
            if (IsNumber(b.get("type"), 2)) return ValueText(b.get("style"));
            return std::string();
        case 50:
            if (IsNumber(b.get("type"), 2)) return ValueText(b.get("startvalue"));
            return std::string();
        case 51:
            // Colour and size apply to every kind of bullet, so any type above 0 will do. That
            // leaves out 0, no bullet, and PowerPoint's negative value for mixed bullets.
            if (IsGreater(b.get("type"), 0))
                return ValueText(b.get("font").get("color").get("rgb"));
            return std::string();
        case 52:
            if (IsGreater(b.get("type"), 0)) return ValueText(b.get("relativesize"));
            return std::string();
        default:
            return std::string();
    }
}

std::string ReadAnimation(const Variant& presentation, std::int32_t ruleType,
                          const std::string& target) {
    const Variant shape = FindShape(presentation, target);
    if (shape.isEmpty()) return NoShapePlain();

    const Variant a = shape.get("animationsettings");
    // Tested ahead of the code, so a shape that is not animated reads as empty instead of giving
    // its stored settings.
    if (IsNotNumber(a.get("animate"), kTrue)) return std::string();
    const char* member = nullptr;
    switch (ruleType) {
        case 60:
            member = "animationorder";
            break;
        case 61:
            member = "advanceMode";
            break;
        case 62:
            member = "advancetime";
            break;
        case 63:
            member = "EntryEffect";
            break;
        case 64:
            // A sound takes two reads, its type and then its name, so it does not go through the
            // common read at the end.
            return SoundName(a);
        case 65:
            member = "aftereffect";
            break;
        case 66:
            member = "TextUnitEffect";
            break;
        case 67:
            member = "TextLevelEffect";
            break;
        case 68:
            member = "AnimateTextInReverse";
            break;
        case 69:
            member = "ChartUnitEffect";
            break;
        case 70:
            member = "AnimateBackground";
            break;
        default:
            return std::string();
    }
    return ValueText(a.get(member));
}

std::string ReadAction(const Variant& presentation, std::int32_t ruleType,
                       const std::string& target) {
    const Variant shape = FindShape(presentation, target);
    if (shape.isEmpty()) return NoShapePlain();

    // Both settings are fetched whatever the code, so an error on either one ends the read.
    const Variant k1 = Item(shape.get("actionsettings"), 1);  // mouse click
    const Variant k2 = Item(shape.get("actionsettings"), 2);  // mouse over
    constexpr std::int32_t kHyperlink = 7;
    switch (ruleType) {
        case 75:
            return ValueText(k1.get("action"));
        case 76:
            // An address is read only while the click action is a hyperlink: action 7 gives the
            // address, any other action an empty text.
            if (IsNumber(k1.get("action"), kHyperlink))
                return ValueText(k1.get("hyperlink").get("address"));
            return std::string();
        case 77:
            if (IsNumber(k1.get("action"), kHyperlink))
                return ValueText(k1.get("hyperlink").get("screentip"));
            return std::string();
        case 78:
            return SoundName(k1);
        case 79:
            // Any action other than 0 will do here, hyperlinks included.
            if (IsNotNumber(k1.get("action"), 0)) return ValueText(k1.get("animateaction"));
            return std::string();
        case 80:
            return ValueText(k2.get("action"));
        // Unlike the animate codes, the sound is read even when the action is 0.
        case 81:
            return SoundName(k2);
        case 82:
            if (IsNotNumber(k2.get("action"), 0)) return ValueText(k2.get("animateaction"));
            return std::string();
        default:
            return std::string();
    }
}

std::string ReadTextFrame(const Variant& presentation, std::int32_t ruleType,
                          const std::string& target) {
    const Variant shape = FindShape(presentation, target);
    if (shape.isEmpty()) return NoShape();
    if (!HasTextFrame(shape)) return NoTextFrame();

    const Variant t = shape.get("TextFrame");
    switch (ruleType) {
        case 90:
            // Expected must leave the breaks out as well: "One", CR LF, "Two" reads "OneTwo".
            return RemoveCrLfPairs(ValueText(t.get("Textrange").get("text")));
        case 91:
            return ValueText(t.get("orientation"));
        case 92:
            // Horizontal first, with no separator: anchors 1 and 3 read "13".
            return ValueText(t.get("HorizontalAnchor")) + ValueText(t.get("VerticalAnchor"));
        case 93:
            return ValueText(t.get("margintop"));
        case 94:
            return ValueText(t.get("marginbottom"));
        case 95:
            return ValueText(t.get("marginleft"));
        case 96:
            return ValueText(t.get("marginright"));
        case 97:
            return ValueText(t.get("wordwrap"));
        default:
            return std::string();
    }
}

std::string ReadShapeFill(const Variant& presentation, std::int32_t ruleType,
                          const std::string& target) {
    const Variant shape = FindShape(presentation, target);
    if (shape.isEmpty()) return NoShapeFill();

    const Variant f = shape.get("Fill");
    constexpr std::int32_t kSolid = 1, kPatterned = 2, kGradient = 3, kTextured = 4;
    // The work is done in two steps: this switch maps the code to the fill kind it needs, and the
    // later one reads the member. A new code needs a case in both, or it gives an empty text.
    std::int32_t needed = 0;
    switch (ruleType) {
        case 100:
        case 101:
            needed = kSolid;
            break;
        case 102:
        case 103:
        case 104:
        case 105:
        case 107:
        case 108:
            needed = kGradient;
            break;
        case 109:
            needed = kTextured;
            break;
        case 110:
        case 111:
        case 112:
            needed = kPatterned;
            break;
        default:  // 106 reads nothing
            // Leaves before the fill type is read, so 106 gives an empty text and not "Null".
            return std::string();
    }
    // Code 109 on a solid fill, for instance, needs 4 but finds 1 and gives "Null".
    if (IsNotNumber(f.get("type"), needed)) return kWrongFillKind;

    // The colour kind of a gradient: 1 one colour, 2 two colours, 3 preset.
    auto colourKind = [&f] { return f.get("gradientcolortype"); };
    switch (ruleType) {
        case 100:
            return ValueText(f.get("forecolor").get("rgb"));
        case 101:
            return ValueText(f.get("transparency"));
        case 102:
            // Asks for the colour kind itself, so it takes any gradient, unlike 103 to 105.
            return ValueText(f.get("GradientColorType"));
        case 103: {
            // Kept in a variable so that both tests look at the same single read.
            const Variant kind = colourKind();
            if (IsNumber(kind, 1) || IsNumber(kind, 2))
                return ValueText(f.get("forecolor").get("rgb"));
            return kWrongGradientKind;
        }
        case 104:
            // A second colour counts only in a two-colour gradient; one-colour and preset
            // gradients give "null".
            if (IsNumber(colourKind(), 2)) return ValueText(f.get("backcolor").get("rgb"));
            return kWrongGradientKind;
        case 105:
            if (IsNumber(colourKind(), 3)) return ValueText(f.get("PresetGradientType"));
            return kWrongGradientKind;
        case 107:
            return ValueText(f.get("GradientStyle"));
        case 108:
            return ValueText(f.get("GradientVariant"));
        case 109:
            return ValueText(f.get("texturename"));
        case 110:
            return ValueText(f.get("pattern"));
        case 111:
            // The same member as for 100 and 103; the fill kind tested above decides whether it is
            // the solid, gradient or pattern colour.
            return ValueText(f.get("forecolor").get("rgb"));
        case 112:
            return ValueText(f.get("backcolor").get("rgb"));
        default:
            // Not reached: the first switch has already returned for each code without a case
            // here.
            return std::string();
    }
}

}  // namespace ppt
