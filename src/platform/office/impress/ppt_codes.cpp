/*
 * Translates LibreOffice's enum numbers, preset names and lengths into the numbers PowerPoint's
 * object model reports. Each function depends on its arguments alone and keeps no state, so they
 * can be called in any order. Most are lookup tables in which a value without a counterpart drops
 * out of the switch or if-chain to a final return: kMixed for effects, numbering styles and odd
 * gradient angles, but a plain default for layouts, alignment, click actions and fills. Callers
 * therefore cannot take kMixed as the general sign of an unknown input.
 */
#include "platform/office/impress/ppt_codes.h"

#include <cmath>

#include <com/sun/star/animations/TransitionSubType.hpp>
#include <com/sun/star/animations/TransitionType.hpp>
#include <com/sun/star/awt/GradientStyle.hpp>
#include <com/sun/star/drawing/BitmapMode.hpp>
#include <com/sun/star/drawing/FillStyle.hpp>
#include <com/sun/star/presentation/ClickAction.hpp>
#include <com/sun/star/style/NumberingType.hpp>
#include <com/sun/star/style/ParagraphAdjust.hpp>

namespace office::impress {

namespace {

namespace TT = css::animations::TransitionType;
namespace ST = css::animations::TransitionSubType;
namespace NT = css::style::NumberingType;

// The cover / uncover / push directions in PowerPoint's order (left, up,
// right, down, left-up, right-up, left-down, right-down): LibreOffice names
// where the new slide comes from.
int SlideDirection(std::int16_t subtype) {
    // The result is an offset that TransitionEffect adds to the first code of a family, so the
    // order 0 to 7 must not change. A slide coming from the right moves left, hence 0. The -1
    // means no such direction and must be tested before adding.
    switch (subtype) {
        case ST::FROMRIGHT: return 0;
        case ST::FROMBOTTOM: return 1;
        case ST::FROMLEFT: return 2;
        case ST::FROMTOP: return 3;
        case ST::FROMBOTTOMRIGHT: return 4;
        case ST::FROMBOTTOMLEFT: return 5;
        case ST::FROMTOPRIGHT: return 6;
        case ST::FROMTOPLEFT: return 7;
        default: return -1;
    }
}

}  // namespace

std::int32_t MsColor(std::int32_t lo) {
    // This must come before the byte swap, which would turn -1 into 0xFFFFFF, white.
    if (lo == -1) return 0;
    // Unsigned, so that the right shift brings in no sign bits. The masks swap red and blue and
    // drop the top byte: 0xFF8000 becomes 0x0080FF.
    const auto u = static_cast<std::uint32_t>(lo);
    return static_cast<std::int32_t>(((u & 0xFF) << 16) | (u & 0xFF00) | ((u >> 16) & 0xFF));
}

// An inch is 72 points or 2540 hundredths of a millimetre, so 2540 gives 72 and 635 gives 18.
float PointsFromHmm(double hmm) { return static_cast<float>(hmm * 72.0 / 2540.0); }

float InsetPoints(double hmm) {
    const double pt = hmm * 72.0 / 2540.0;
    // 250 converts to about 7.09 and becomes 7.2; 125 and 130 convert to about 3.54 and 3.69 and
    // become 3.6. A value outside both windows, such as 240 (about 6.80), is returned unrounded.
    if (std::fabs(pt - 7.2) <= 0.15) return 7.2f;
    if (std::fabs(pt - 3.6) <= 0.15) return 3.6f;
    return static_cast<float>(pt);
}

float SpacingPoints(double hmm) {
    const double pt = hmm * 72.0 / 2540.0;
    // Doubling, rounding and halving gives steps of 0.5: 220 is about 6.24 points, doubled 12.47,
    // rounded 12, so 6.0.
    return static_cast<float>(std::round(pt * 2.0) / 2.0);
}

std::int32_t TransitionEffect(std::int16_t type, std::int16_t subtype, bool direction) {
    // Type and subtype must both match in most families. A known type with an unlisted subtype
    // breaks out to kMixed at the end, just like an unknown type. The direction flag picks between
    // the two codes of a pair and is ignored where a family has no such pair.
    switch (type) {
        case 0: return 0;
        case TT::BARWIPE:
            if (subtype == ST::FADEOVERCOLOR) return 258;  // cut through black
            if (subtype == ST::LEFTTORIGHT) return direction ? 2819 : 2817;
            if (subtype == ST::TOPTOBOTTOM) return direction ? 2820 : 2818;
            break;
        case TT::RANDOM: return 513;
        case TT::BLINDSWIPE:
            if (subtype == ST::VERTICAL) return 769;
            if (subtype == ST::HORIZONTAL) return 770;
            break;
        case TT::CHECKERBOARDWIPE:
            if (subtype == ST::ACROSS) return 1025;
            if (subtype == ST::DOWN) return 1026;
            break;
        case TT::SLIDEWIPE: {
            const int d = SlideDirection(subtype);
            // With the flag set the codes start at 1281, otherwise at 2049. FROMTOP has offset 3
            // and so gives 1284 or 2052.
            if (d >= 0) return (direction ? 1281 : 2049) + d;
            break;
        }
        case TT::DISSOLVE: return 1537;
        // Every subtype other than CROSSFADE gets 1793, so this family never ends in kMixed.
        case TT::FADE: return subtype == ST::CROSSFADE ? 3849 : 1793;
        case TT::RANDOMBARWIPE:
            if (subtype == ST::HORIZONTAL) return 2305;
            if (subtype == ST::VERTICAL) return 2306;
            break;
        case TT::WATERFALLWIPE:
            if (subtype == ST::HORIZONTALLEFT) return direction ? 2567 : 2565;
            if (subtype == ST::HORIZONTALRIGHT) return direction ? 2568 : 2566;
            break;
        case TT::IRISWIPE:
            if (subtype == ST::RECTANGLE) return direction ? 3073 : 3074;
            if (subtype == ST::DIAMOND) return 3846;
            break;
        case TT::BARNDOORWIPE:
            if (subtype == ST::HORIZONTAL) return direction ? 3585 : 3586;
            if (subtype == ST::VERTICAL) return direction ? 3587 : 3588;
            break;
        case TT::FOURBOXWIPE:
            if (subtype == ST::CORNERSOUT) return 3851;
            break;
        case TT::FANWIPE:
            if (subtype == ST::CENTERTOP) return 3856;
            break;
        case TT::PUSHWIPE:
            // SlideDirection cannot serve here: the push codes run down, left, right, up from
            // 3852, not in its order. The two comb effects are subtypes of this same type.
            switch (subtype) {
                case ST::FROMRIGHT: return 3853;
                case ST::FROMBOTTOM: return 3855;
                case ST::FROMLEFT: return 3854;
                case ST::FROMTOP: return 3852;
                case ST::COMBHORIZONTAL: return 3847;
                case ST::COMBVERTICAL: return 3848;
                default: break;
            }
            break;
        case TT::ZOOM:
            if (subtype == ST::ROTATEIN) return 3850;
            break;
        case TT::PINWHEELWIPE:
            switch (subtype) {
                case ST::ONEBLADE: return 3857;
                case ST::TWOBLADEVERTICAL: return 3858;
                case ST::THREEBLADE: return 3859;
                case ST::FOURBLADE: return 3860;
                case ST::EIGHTBLADE: return 3861;
                default: break;
            }
            break;
        case TT::ELLIPSEWIPE:
            if (subtype == ST::CIRCLE) return 3845;
            break;
        default: break;
    }
    return kMixed;
}

std::int32_t TransitionSpeed(double seconds) {
    // The thresholds of LibreOffice's .ppt export; its import gives 1.0, 0.75
    // and 0.5 s for slow, medium and fast.
    if (seconds >= 1.0) return 1;
    // Strictly greater, so that exactly 0.5 s counts as fast (3) while 0.75 s is medium (2). With
    // >= a fast transition would come back as medium.
    if (seconds > 0.5) return 2;
    return 3;
}

std::int32_t SlideLayout(std::int32_t autoLayout) {
    // Numbers 20 to 26 and anything above 30 have no case and end as blank (12). An unknown layout
    // thus cannot be told from a blank slide by the result.
    switch (autoLayout) {
        case 0: return 1;    // title
        case 1: return 2;    // text
        case 2: return 8;    // chart
        case 3: return 3;    // two columns of text
        case 4: return 5;    // text and chart
        case 5: return 7;    // organisation chart
        case 6: return 9;    // text and clip art
        case 7: return 6;    // chart and text
        case 8: return 4;    // table
        case 9: return 10;   // clip art and text
        case 10: return 13;  // text and object
        case 11: return 16;  // object
        case 12: return 21;  // text and two objects
        case 13: return 14;  // object and text
        case 14: return 19;  // object over text
        case 15: return 22;  // two objects and text
        case 16: return 23;  // two objects over text
        case 17: return 20;  // text over object
        case 18: return 24;  // four objects
        case 19: return 11;  // title only
        case 27: return 28;  // vertical title and text over chart
        case 28: return 27;  // vertical title and text
        case 29: return 25;  // vertical text
        case 30: return 26;  // clip art and vertical text
        default: return 12;  // blank, and the layouts a .ppt saves as blank
    }
}

// Identifiers and sub-types are compared exactly, including case. Presets with several codes need
// a listed sub-type, and a miss falls through to kMixed at the end; presets that return at once,
// such as appear or swivel, ignore the sub-type.
std::int32_t EntranceEffect(std::string_view id, std::string_view sub, double flashSeconds) {
    auto is = [&](std::string_view s) { return sub == s; };
    if (id == "ooo-entrance-appear") return 3844;
    if (id == "ooo-entrance-fly-in") {
        if (is("from-left")) return 3329;
        if (is("from-top")) return 3330;
        if (is("from-right")) return 3331;
        if (is("from-bottom")) return 3332;
        if (is("from-top-left")) return 3333;
        if (is("from-top-right")) return 3334;
        if (is("from-bottom-left")) return 3335;
        if (is("from-bottom-right")) return 3336;
    } else if (id == "ooo-entrance-fly-in-slow") {
        // The slow variant has its own codes and only the four sides: a corner such as
        // "from-top-left" gives kMixed here but 3333 for the normal fly-in.
        if (is("from-left")) return 3341;
        if (is("from-top")) return 3342;
        if (is("from-right")) return 3343;
        if (is("from-bottom")) return 3344;
    } else if (id == "ooo-entrance-peek-in") {
        // The order here is left, bottom, right, top, unlike left, top, right, bottom for fly-in,
        // so these codes cannot be had by adding an offset to those.
        if (is("from-left")) return 3337;
        if (is("from-bottom")) return 3338;
        if (is("from-right")) return 3339;
        if (is("from-top")) return 3340;
    } else if (id == "ooo-entrance-dissolve-in") {
        return 1537;
    } else if (id == "ooo-entrance-fade-in") {
        return 1793;
    } else if (id == "ooo-entrance-venetian-blinds") {
        if (is("horizontal")) return 769;
        if (is("vertical")) return 770;
    } else if (id == "ooo-entrance-checkerboard") {
        if (is("across")) return 1025;
        if (is("downward")) return 1026;
    } else if (id == "ooo-entrance-box") {
        if (is("out")) return 3073;
        if (is("in")) return 3074;
    } else if (id == "ooo-entrance-random-bars") {
        if (is("horizontal")) return 2305;
        if (is("vertical")) return 2306;
    } else if (id == "ooo-entrance-split") {
        if (is("horizontal-out")) return 3585;
        if (is("horizontal-in")) return 3586;
        if (is("vertical-out")) return 3587;
        if (is("vertical-in")) return 3588;
    } else if (id == "ooo-entrance-wipe") {
        // PowerPoint names the direction of the movement, LibreOffice its start.
        if (is("from-right")) return 2817;
        if (is("from-bottom")) return 2818;
        if (is("from-left")) return 2819;
        if (is("from-top")) return 2820;
    } else if (id == "ooo-entrance-diagonal-squares") {
        if (is("right-to-top")) return 2565;
        if (is("left-to-top")) return 2566;
        if (is("right-to-bottom")) return 2567;
        if (is("left-to-bottom")) return 2568;
    } else if (id == "ooo-entrance-zoom") {
        if (is("in")) return 3345;
        if (is("in-slightly")) return 3346;
        if (is("out")) return 3347;
        if (is("out-slightly")) return 3348;
        if (is("in-from-screen-center")) return 3349;
        if (is("out-from-screen-center")) return 3350;
    } else if (id == "ooo-entrance-stretchy") {
        if (is("across")) return 3351;
        if (is("from-left")) return 3352;
        if (is("from-top")) return 3353;
        if (is("from-right")) return 3354;
        if (is("from-bottom")) return 3355;
    } else if (id == "ooo-entrance-swivel") {
        return 3356;
    } else if (id == "ooo-entrance-spiral-in") {
        return 3357;
    } else if (id == "ooo-entrance-flash-once") {
        // Both limits are inclusive: 0.5 s gives 3841, 1.0 s gives 3842 and 1.2 s gives 3843. A
        // caller that leaves the duration out passes 0 and gets 3841.
        if (flashSeconds <= 0.5) return 3841;
        if (flashSeconds <= 1.0) return 3842;
        return 3843;
    } else if (id == "ooo-entrance-circle") {
        return 3845;
    } else if (id == "ooo-entrance-diamond") {
        return 3846;
    } else if (id == "ooo-entrance-plus") {
        return 3851;
    } else if (id == "ooo-entrance-wedge") {
        return 3856;
    } else if (id == "ooo-entrance-wheel") {
        // The sub-type is the number of spokes as text. Only these five have codes, and they are
        // consecutive although the counts are not: "8" is 3861, while "5" gives kMixed.
        if (is("1")) return 3857;
        if (is("2")) return 3858;
        if (is("3")) return 3859;
        if (is("4")) return 3860;
        if (is("8")) return 3861;
    } else if (id == "ooo-entrance-random") {
        return 513;
    }
    return kMixed;
}

std::int32_t ParagraphAlignment(std::int32_t adjust, std::int32_t lastLineAdjust) {
    using css::style::ParagraphAdjust_BLOCK;
    // The last line matters only for justified text: BLOCK with a last line set LEFT is 4, with
    // BLOCK it is 5. An unknown adjustment counts as left rather than mixed.
    switch (adjust) {
        case css::style::ParagraphAdjust_LEFT: return 1;
        case css::style::ParagraphAdjust_CENTER: return 2;
        case css::style::ParagraphAdjust_RIGHT: return 3;
        case css::style::ParagraphAdjust_BLOCK:
        case css::style::ParagraphAdjust_STRETCH:
            // Justified with the last line spread too is PowerPoint's
            // "distributed".
            return lastLineAdjust == ParagraphAdjust_BLOCK ? 5 : 4;
        default: return 1;
    }
}

std::int32_t BulletType(bool inList, std::int32_t numberingType) {
    // List membership is tested first, so the numbering type of a paragraph outside a list has no
    // effect. Past the three special types everything counts as numbered (2), even a scheme for
    // which NumberedBulletStyle has no code.
    if (!inList || numberingType == NT::NUMBER_NONE) return 0;
    if (numberingType == NT::CHAR_SPECIAL) return 1;
    if (numberingType == NT::BITMAP) return 3;
    return 2;
}

std::int32_t NumberedBulletStyle(std::int32_t type, std::string_view prefix, std::string_view suffix) {
    // At most one of these four can hold. Prefix and suffix must match exactly, so Arabic numbers
    // give 12 for "(1)" and 3 for "1.", but kMixed for "1 -" or for "(1" without the closing
    // bracket.
    const bool period = prefix.empty() && suffix == ".";
    const bool parenRight = prefix.empty() && suffix == ")";
    const bool parenBoth = prefix == "(" && suffix == ")";
    const bool plain = prefix.empty() && suffix.empty();
    switch (type) {
        case NT::ARABIC:
            if (period) return 3;
            if (parenRight) return 2;
            if (parenBoth) return 12;
            if (plain) return 13;
            break;
        // Letters and Roman numerals have no code without punctuation, so a bare "a" or "i" ends
        // in kMixed, whereas a bare "1" has one.
        case NT::CHARS_LOWER_LETTER:
            if (period) return 0;
            if (parenRight) return 9;
            if (parenBoth) return 8;
            break;
        case NT::CHARS_UPPER_LETTER:
            if (period) return 1;
            if (parenRight) return 11;
            if (parenBoth) return 10;
            break;
        case NT::ROMAN_UPPER:
            if (period) return 7;
            if (parenRight) return 15;
            if (parenBoth) return 14;
            break;
        case NT::ROMAN_LOWER:
            if (period) return 6;
            if (parenRight) return 5;
            if (parenBoth) return 4;
            break;
        // Prefix and suffix are not looked at for circled numbers.
        case NT::CIRCLE_NUMBER: return 18;
        case NT::NUMBER_UPPER_ZH:
        case NT::NUMBER_LOWER_ZH:
            if (period) return 17;
            if (plain) return 16;
            break;
        default: break;
    }
    return kMixed;
}

bool IsUrl(std::string_view b) {
    const std::size_t colon = b.find(':');
    // A missing colon also ends here, so a bookmark such as "#Slide 2" is no URL.
    if (colon == std::string_view::npos || colon < 2) return false;  // "C:" is a drive
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = b[i];
        // The first character must be a letter; digits, plus, minus and dot may follow. A path
        // such as "/home/a:b" has a colon too but fails at its slash.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
        if (!ok) return false;
    }
    std::string scheme(b.substr(0, colon));
    // Lower-cased by hand for ASCII only, independent of the locale, so that "FILE:" is excluded
    // like "file:".
    for (char& c : scheme) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return scheme != "file";
}

std::int32_t ClickActionType(std::int32_t action, std::string_view bookmark) {
    namespace CA = css::presentation;
    switch (action) {
        case CA::ClickAction_NONE: return 0;
        case CA::ClickAction_NEXTPAGE: return 1;
        case CA::ClickAction_PREVPAGE: return 2;
        case CA::ClickAction_FIRSTPAGE: return 3;
        case CA::ClickAction_LASTPAGE: return 4;
        case CA::ClickAction_STOPPRESENTATION: return 6;
        case CA::ClickAction_BOOKMARK:
        case CA::ClickAction_DOCUMENT: return 7;
        case CA::ClickAction_PROGRAM: return IsUrl(bookmark) ? 7 : 9;
        case CA::ClickAction_MACRO: return 8;
        case CA::ClickAction_VERB: return 11;
        default: return 0;  // a sound only, or hiding the shape: no PowerPoint action
    }
}

std::int32_t FillType(std::int32_t fillStyle, std::int32_t bitmapMode) {
    switch (fillStyle) {
        case css::drawing::FillStyle_SOLID: return 1;
        case css::drawing::FillStyle_HATCH: return 2;
        case css::drawing::FillStyle_GRADIENT: return 3;
        case css::drawing::FillStyle_BITMAP:
            // The mode counts only for bitmaps: a repeated one is a texture (4), any other mode a
            // picture (6).
            return bitmapMode == css::drawing::BitmapMode_REPEAT ? 4 : 6;
        default: return 0;
    }
}

namespace {

// The angle in whole degrees, 0 to 359.
int Degrees(std::int32_t angle) { return ((angle / 10) % 360 + 360) % 360; }

// These two styles run in straight bands, so the angle classifies them. For the other styles the
// offsets decide and the angle is ignored.
bool Linear(std::int32_t style) {
    return style == css::awt::GradientStyle_LINEAR || style == css::awt::GradientStyle_AXIAL;
}

// Exact percentages are required: (0, 100) is a corner, (50, 50) and (99, 100) are not.
bool AtCorner(std::int32_t x, std::int32_t y) {
    return (x == 0 || x == 100) && (y == 0 || y == 100);
}

}  // namespace

std::int32_t GradientStyle(std::int32_t style, std::int32_t angle, std::int32_t x, std::int32_t y) {
    if (Linear(style)) {
        // Angles come in tenths and are cut to whole degrees before the exact comparisons: 450 and
        // 455 both become 45 and give 3, -450 wraps to 315 and gives 4, and 300 is 30 degrees and
        // gives kMixed.
        const int d = Degrees(angle);
        if (d == 0 || d == 180) return 1;   // horizontal bands
        if (d == 90 || d == 270) return 2;  // vertical bands
        if (d == 45 || d == 225) return 3;  // diagonal up
        if (d == 135 || d == 315) return 4;
        return kMixed;
    }
    // Gradients that do not start in a corner are all reported as spreading from the centre (7),
    // wherever their offsets put it.
    return AtCorner(x, y) ? 5 : 7;
}

std::int32_t GradientVariant(std::int32_t style, std::int32_t angle, std::int32_t x, std::int32_t y) {
    // Axial must be tested first, because Linear() accepts it too and would give it 1 or 2 by its
    // angle.
    if (style == css::awt::GradientStyle_AXIAL) return 3;
    // This separates the opposite angles that GradientStyle merges: 0 and 180 degrees are both
    // style 1, but variants 1 and 2.
    if (Linear(style)) return Degrees(angle) < 180 ? 1 : 2;
    // Corners are numbered by offset: (0, 0) is 1, (100, 0) is 2, (0, 100) is 3 and (100, 100) is
    // 4.
    if (AtCorner(x, y)) return 1 + (x == 100 ? 1 : 0) + (y == 100 ? 2 : 0);
    return 1;
}

std::string FileNameOfUrl(std::string_view url) {
    // Both separators count, so URLs and Windows paths work alike. Text without a separator is
    // returned whole, and a trailing one gives "". Percent escapes stay as they are.
    const std::size_t slash = url.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

bool IsAsianChar(char32_t c) {
    // The argument must be a whole code point. Surrogate halves (0xD800 to 0xDFFF) lie outside
    // these ranges, so a caller walking UTF-16 has to join a pair first or a supplementary
    // ideograph gives false. Fullwidth Latin letters such as 0xFF21 count as Asian; ordinary ones
    // such as 0x41 do not.
    return (c >= 0x1100 && c <= 0x11FF) ||    // hangul jamo
           (c >= 0x2E80 && c <= 0x2FDF) ||    // CJK radicals
           (c >= 0x3000 && c <= 0x303F) ||    // CJK symbols and punctuation
           (c >= 0x3040 && c <= 0x31FF) ||    // kana, bopomofo, hangul compatibility
           (c >= 0x3200 && c <= 0x4DBF) ||    // enclosed CJK, compatibility, extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||    // unified ideographs
           (c >= 0xA960 && c <= 0xA97F) ||    // hangul jamo extended
           (c >= 0xAC00 && c <= 0xD7FF) ||    // hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||    // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||    // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||    // halfwidth and fullwidth forms
           (c >= 0x20000 && c <= 0x3FFFF);    // supplementary ideographs
}

}  // namespace office::impress
