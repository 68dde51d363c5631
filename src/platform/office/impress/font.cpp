/*
 * Reports the character formatting of a shape's whole text, with a real value only where the text
 * agrees. A member calls runs(), which on first use reads the text as one piece when it is
 * formatted alike, otherwise run by run, or from the shape itself when there is no text, and keeps
 * the result. Uniform then picks the Western or Asian property of each run by its script flags and
 * compares the values. The members turn a disagreement into the mixed number or, for names, an
 * empty string.
 */
#include "platform/office/impress/font.h"

#include <optional>

#include <com/sun/star/awt/FontRelief.hpp>
#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontUnderline.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/text/XText.hpp>

#include "platform/office/impress/color_format.h"
#include "platform/office/impress/ppt_codes.h"
#include "platform/office/uno/uno_convert.h"

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY;

namespace office::impress {

namespace {

// Positions in TextPiece::values. They must stay in step with the names in FontNames; a new
// property needs an entry at the same place in both.
enum : std::size_t {
    kName,
    kNameAsian,
    kNameComplex,
    kHeight,
    kHeightAsian,
    kWeight,
    kWeightAsian,
    kPosture,
    kPostureAsian,
    kUnderline,
    kColor,
    kShadowed,
    kRelief,
    kEscapement,
};

const Names& FontNames() {
    static const Names names = MakeNames(
        {"CharFontName", "CharFontNameAsian", "CharFontNameComplex", "CharHeight", "CharHeightAsian",
         "CharWeight", "CharWeightAsian", "CharPosture", "CharPostureAsian", "CharUnderline",
         "CharColor", "CharShadowed", "CharRelief", "CharEscapement"});
    return names;
}

// LibreOffice's automatic escapement, and what its .ppt export writes for it.
constexpr std::int32_t kAutoEscapement = 14000;
constexpr std::int32_t kAutoSuper = 33;
constexpr std::int32_t kAutoSub = -33;

// The one value all runs have, or nothing when they differ. `western` and
// `asian` name the property for each kind of text (the same for properties
// that do not depend on the script).
template <class T, class Get>
std::optional<T> Uniform(const std::vector<TextPiece>& runs, std::size_t western, std::size_t asian, Get get) {
    std::optional<T> result;
    // A flag of its own is needed, since clearing the result on a difference would look like no
    // value yet: sizes 12, 18, 18 would then end as 18 and not as mixed.
    bool mixed = false;
    auto add = [&](const Any& a) {
        T v = get(a);
        if (!result) {
            result = v;
        } else if (!(*result == v)) {
            mixed = true;
        }
    };
    for (const TextPiece& r : runs) {
        // A run holding both kinds of text adds both values, so Latin at 12 and East Asian at 14
        // points in one run is already mixed. A run flagged as neither is read from the Western
        // property.
        if (r.asian) add(r.values.at(asian));
        if (r.western || !r.asian) add(r.values.at(western));
    }
    if (mixed) return std::nullopt;
    return result;
}

Variant TriStateOf(const std::vector<TextPiece>& runs, std::size_t western, std::size_t asian,
                   bool (*test)(const Any&)) {
    // The outcomes of the test are compared, not the raw values, so text partly BOLD and partly
    // BLACK is bold throughout and not mixed.
    std::optional<bool> v = Uniform<bool>(runs, western, asian, test);
    return Variant::int32(v ? TriState(*v) : kMixed);
}

Variant NameOf(const std::vector<TextPiece>& runs, std::size_t which) {
    std::optional<rtl::OUString> v =
        Uniform<rtl::OUString>(runs, which, which, [](const Any& a) { return AnyString(a); });
    return Variant::text(v ? uno::ToGbk(*v) : std::string());
}

}  // namespace

// The automatic values are replaced before the division: 14000 becomes 33 and then 0.33, and
// -14000 gives -0.33. An ordinary 20 percent passes through as 0.2.
float BaselineOffset(std::int32_t esc) {
    if (esc >= kAutoEscapement) esc = kAutoSuper;
    if (esc <= -kAutoEscapement) esc = kAutoSub;
    return static_cast<float>(esc / 100.0);
}

Font::Font(std::shared_ptr<uno::OfficeConnection> connection, Reference<css::drawing::XShape> shape)
    : UnoDispatch<Font>(std::move(connection)), shape_(std::move(shape)) {}

const std::vector<TextPiece>& Font::runs() {
    if (!read_) {
        // The pairs of font names need no comparison below, because each name is read through its
        // own property whatever the script. Only height, weight and posture are chosen by script.
        const Reference<css::text::XText> text(shape_, UNO_QUERY);
        // Formatted alike throughout, the text is one run, provided the Latin
        // and East Asian value of each pair agree (then which of them each
        // part of the text would pick does not matter).
        if (std::optional<TextPiece> whole = ReadWhole(text, FontNames());
            whole && whole->values[kHeight] == whole->values[kHeightAsian] &&
            whole->values[kWeight] == whole->values[kWeightAsian] &&
            whole->values[kPosture] == whole->values[kPostureAsian]) {
            runs_.push_back(std::move(*whole));
            read_ = true;
            return runs_;
        }
        runs_ = ReadRuns(text, FontNames());
        // One entry has to be there in any case: with no runs Uniform returns nothing, and the
        // members would report mixed formatting.
        if (runs_.empty()) {
            // An empty text frame has the formatting new text would get.
            TextPiece p;
            p.values = ReadValues(Reference<css::beans::XPropertySet>(shape_, UNO_QUERY), FontNames());
            runs_.push_back(std::move(p));
        }
        // Set only after the reading has succeeded, so when a read throws the next call tries
        // again.
        read_ = true;
    }
    return runs_;
}

const MemberTable<Font>& Font::members() {
    static const auto table = [] {
        MemberTable<Font> t;
        auto name = [](Font& f, const Args&) { return NameOf(f.runs(), kName); };
        t.property("Name", name);
        t.property("NameAscii", name);
        t.property("NameOther", name);
        t.property("NameFarEast", [](Font& f, const Args&) { return NameOf(f.runs(), kNameAsian); });
        t.property("NameComplexScript", [](Font& f, const Args&) { return NameOf(f.runs(), kNameComplex); });
        t.property("Size", [](Font& f, const Args&) {
            std::optional<double> v =
                Uniform<double>(f.runs(), kHeight, kHeightAsian, [](const Any& a) { return AnyDouble(a); });
            return Variant::single(v ? static_cast<float>(*v) : static_cast<float>(kMixed));
        });
        t.property("Color", [](Font& f, const Args&) {
            std::optional<std::int32_t> v =
                Uniform<std::int32_t>(f.runs(), kColor, kColor, [](const Any& a) { return AnyInt(a, -1); });
            // The mixed number goes straight into the ColorFormat, since ColorValue would convert
            // it as if it were a colour. The -1 used for a missing colour does go through
            // ColorValue, which makes the automatic colour black.
            if (!v) return Variant::object(std::make_shared<ColorFormat>(kMixed));
            return ColorValue(*v);
        });
        t.property("Bold", [](Font& f, const Args&) {
            // Weights above BOLD count as bold too, while SEMIBOLD lies below the limit and does
            // not.
            return TriStateOf(f.runs(), kWeight, kWeightAsian,
                              [](const Any& a) { return AnyDouble(a) >= css::awt::FontWeight::BOLD; });
        });
        t.property("Italic", [](Font& f, const Args&) {
            return TriStateOf(f.runs(), kPosture, kPostureAsian,
                              [](const Any& a) { return AnyInt(a) != css::awt::FontSlant_NONE; });
        });
        t.property("Underline", [](Font& f, const Args&) {
            return TriStateOf(f.runs(), kUnderline, kUnderline, [](const Any& a) {
                const std::int32_t u = AnyInt(a);
                // An underline of unknown kind counts as none.
                return u != css::awt::FontUnderline::NONE && u != css::awt::FontUnderline::DONTKNOW;
            });
        });
        t.property("Shadow", [](Font& f, const Args&) {
            return TriStateOf(f.runs(), kShadowed, kShadowed, [](const Any& a) { return AnyBool(a); });
        });
        t.property("Emboss", [](Font& f, const Args&) {
            return TriStateOf(f.runs(), kRelief, kRelief,
                              [](const Any& a) { return AnyInt(a) != css::awt::FontRelief::NONE; });
        });
        t.property("Superscript", [](Font& f, const Args&) {
            // Only the sign matters here and in Subscript, so runs raised by 20 and by 33 percent
            // are both superscript and the answer is not mixed.
            return TriStateOf(f.runs(), kEscapement, kEscapement, [](const Any& a) { return AnyInt(a) > 0; });
        });
        t.property("Subscript", [](Font& f, const Args&) {
            return TriStateOf(f.runs(), kEscapement, kEscapement, [](const Any& a) { return AnyInt(a) < 0; });
        });
        t.property("BaselineOffset", [](Font& f, const Args&) {
            std::optional<std::int32_t> v = Uniform<std::int32_t>(f.runs(), kEscapement, kEscapement,
                                                                  [](const Any& a) { return AnyInt(a); });
            // The mixed number skips BaselineOffset, which would turn -2 into -0.02.
            return Variant::single(v ? BaselineOffset(*v) : static_cast<float>(kMixed));
        });
        return t;
    }();
    return table;
}

}  // namespace office::impress
