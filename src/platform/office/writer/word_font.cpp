/*
 * Answers each font member by reading Writer's character properties through the cursor of the
 * range it holds, anew on every call, so nothing read is kept. Name, size, bold and italic fetch a
 * Latin and East Asian pair and let ByScript choose by the range's script, while the rest read
 * properties that serve both scripts. A property that is not uniform arrives as an Any without a
 * value, and the getters turn that into kUndefined or an empty name.
 */
#include "platform/office/writer/word_font.h"

#include <com/sun/star/text/XTextCursor.hpp>
#include <optional>

#include "platform/office/uno/uno_convert.h"
#include "platform/office/writer/script_kind.h"
#include "platform/office/writer/uno_props.h"
#include "platform/office/writer/word_codes.h"
#include "platform/office/writer/word_range.h"
#include "platform/office/writer/word_units.h"

namespace office::writer {

namespace {

// The value of a property pair by script: Latin, East Asian, or both when
// they agree. Nothing when mixed.
template <class T, class Read>
std::optional<T> ByScript(const Any& western, const Any& asian, Script script, Read read) {
    // A side the script does not call for stays empty and is not even checked for a value: in
    // Latin text a CharHeight of 12 gives 12, however mixed CharHeightAsian is.
    std::optional<T> w;
    std::optional<T> a;
    if (script != Script::EastAsian) {
        if (!western.hasValue()) return std::nullopt;
        w = read(western);
    }
    // Mixed passes both tests and so needs both values; a script that is neither East Asian nor
    // Mixed reads the Latin side alone.
    if (script == Script::EastAsian || script == Script::Mixed) {
        if (!asian.hasValue()) return std::nullopt;
        a = read(asian);
    }
    if (w && a) {
        // The comparison is on what read returned, not on the raw properties, so for bold the
        // weights 150 and 200 agree, both being true.
        if (*w == *a) return w;
        return std::nullopt;
    }
    return w ? w : a;
}

}  // namespace

WordFont::WordFont(std::shared_ptr<WordContext> context, std::shared_ptr<WordRange> range)
    : WordObject<WordFont>(std::move(context)), range_(std::move(range)) {}

Variant WordFont::name() {
    const Reference<css::text::XTextCursor> c = range_->cursor();
    const std::vector<Any> v = GetValues(c, {"CharFontName", "CharFontNameAsian"});
    const std::optional<rtl::OUString> n = ByScript<rtl::OUString>(
        v[0], v[1], range_->script(), [](const Any& a) { return AsString(a, "the font name"); });
    return Variant::text(n ? uno::ToGbk(*n) : std::string());
}

Variant WordFont::nameOf(bool eastAsian) {
    // The caller picks the side and the script plays no part, so NameAscii gives the Latin font
    // even over purely Chinese text.
    const Any v = GetValue(range_->cursor(), eastAsian ? "CharFontNameAsian" : "CharFontName");
    return Variant::text(v.hasValue() ? uno::ToGbk(AsString(v, "the font name")) : std::string());
}

Variant WordFont::size() {
    const Reference<css::text::XTextCursor> c = range_->cursor();
    const std::vector<Any> v = GetValues(c, {"CharHeight", "CharHeightAsian"});
    const std::optional<double> s = ByScript<double>(
        v[0], v[1], range_->script(), [](const Any& a) { return AsDouble(a, "the font size"); });
    // The cast loses nothing: 9999999 is below 2^24, so a float holds it exactly and a caller can
    // compare for equality.
    return Variant::single(s ? static_cast<float>(*s) : static_cast<float>(kUndefined));
}

Variant WordFont::bold() {
    const Reference<css::text::XTextCursor> c = range_->cursor();
    const std::vector<Any> v = GetValues(c, {"CharWeight", "CharWeightAsian"});
    const std::optional<bool> b = ByScript<bool>(v[0], v[1], range_->script(), [](const Any& a) {
        // Writer's weights put normal at 100 and bold at 150, so the semi-bold 110 counts as bold
        // too.
        return AsDouble(a, "the font weight") > 100.0;
    });
    // Three states in one number: Word's true is -1, not 1, and kUndefined stands for a mixed
    // range.
    return Variant::int32(b ? (*b ? -1 : 0) : kUndefined);
}

Variant WordFont::italic() {
    const Reference<css::text::XTextCursor> c = range_->cursor();
    const std::vector<Any> v = GetValues(c, {"CharPosture", "CharPostureAsian"});
    // Posture 0 is upright; oblique and italic are both non-zero and both count as italic.
    const std::optional<bool> i = ByScript<bool>(
        v[0], v[1], range_->script(), [](const Any& a) { return AsInt(a, "the font posture") != 0; });
    return Variant::int32(i ? (*i ? -1 : 0) : kUndefined);
}

Variant WordFont::colorIndex() {
    const Any v = GetValue(range_->cursor(), "CharColor");
    return Variant::int32(v.hasValue() ? ColorIndexOf(AsInt(v, "the font colour")) : kUndefined);
}

Variant WordFont::color() {
    const Any v = GetValue(range_->cursor(), "CharColor");
    if (!v.hasValue()) return Variant::int32(kUndefined);
    // The automatic colour is -1 and has to be told apart before the mask, which would turn it
    // into 0xFFFFFF, plain white.
    const std::int32_t c = AsInt(v, "the font colour");
    // wdColorAutomatic for the automatic colour.
    return Variant::int32(c == -1 ? -16777216 : WordRgb(c & 0xFFFFFF));
}

Variant WordFont::underline() {
    const std::vector<Any> v = GetValues(range_->cursor(), {"CharUnderline", "CharWordMode"});
    // Word has one code for the line and for whether it skips spaces, so a mix in either property
    // leaves no single code to give.
    if (!v[0].hasValue() || !v[1].hasValue()) return Variant::int32(kUndefined);
    return Variant::int32(
        UnderlineCode(AsInt(v[0], "the underline"), AsBool(v[1], "the word mode")));
}

Variant WordFont::spacing() {
    const Any v = GetValue(range_->cursor(), "CharKerning");
    if (!v.hasValue()) return Variant::single(static_cast<float>(kUndefined));
    return Variant::single(TwipPoints(AsInt(v, "the character spacing")));
}

Variant WordFont::scaling() {
    const Any v = GetValue(range_->cursor(), "CharScaleWidth");
    return Variant::int32(v.hasValue() ? AsInt(v, "the character scaling") : kUndefined);
}

const MemberTable<WordFont>& WordFont::members() {
    using F = WordFont;
    // Built on the first call and shared by all fonts, which is why the entries take the font as
    // an argument. Getter fits only methods without arguments, so the two nameOf entries need
    // lambdas.
    static const MemberTable<F> table =
        MemberTable<F>()
            .property("Name", Getter(&F::name))
            .property("NameAscii", [](F& f, const Args&) { return f.nameOf(false); })
            .property("NameFarEast", [](F& f, const Args&) { return f.nameOf(true); })
            .property("Size", Getter(&F::size))
            .property("Bold", Getter(&F::bold))
            .property("Italic", Getter(&F::italic))
            .property("ColorIndex", Getter(&F::colorIndex))
            .property("Color", Getter(&F::color))
            .property("Underline", Getter(&F::underline))
            .property("Spacing", Getter(&F::spacing))
            .property("Scaling", Getter(&F::scaling));
    return table;
}

}  // namespace office::writer
