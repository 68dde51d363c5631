/*
 * Reads WordArt properties live from the drawing object held in the ShapeInfo, so each access sees
 * the object's current state. Text and character formatting come from the object itself, while the
 * shape type and letter heights lie in its nested CustomShapeGeometry property, which geometry()
 * searches. The member lambdas then turn the UNO values into Word's: -1 and 0 for booleans, GBK
 * for text, floats for sizes.
 */
#include "platform/office/writer/word_text_effect.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/text/XText.hpp>

#include "platform/errors.h"
#include "platform/office/uno/uno_convert.h"
#include "platform/office/writer/story_text.h"
#include "platform/office/writer/uno_props.h"
#include "platform/office/writer/word_codes.h"

using css::uno::UNO_QUERY_THROW;

namespace office::writer {

WordTextEffect::WordTextEffect(std::shared_ptr<WordContext> context, ShapeInfo info)
    : WordObject<WordTextEffect>(std::move(context)), info_(std::move(info)) {}

// Looks through the named values one by one, either at the top level of the geometry or one level
// down, inside its TextPath entry. A name that is not found gives an empty Any, so callers must
// allow for a missing value.
css::uno::Any WordTextEffect::geometry(const char* name, bool inTextPath) {
    css::uno::Sequence<css::beans::PropertyValue> g;
    if (!(GetValue(info_.object, "CustomShapeGeometry") >>= g)) NoValue("the WordArt geometry");
    for (const css::beans::PropertyValue& p : g) {
        if (!inTextPath) {
            if (p.Name.equalsAscii(name)) return p.Value;
            continue;
        }
        if (p.Name != "TextPath") continue;
        css::uno::Sequence<css::beans::PropertyValue> path;
        // If the entry is not a sequence of property values the extraction leaves path empty, and
        // the search simply finds nothing.
        p.Value >>= path;
        for (const css::beans::PropertyValue& q : path) {
            if (q.Name.equalsAscii(name)) return q.Value;
        }
    }
    return css::uno::Any();
}

const MemberTable<WordTextEffect>& WordTextEffect::members() {
    using T = WordTextEffect;
    // Word's booleans are -1 and 0. The lambdas capture this helper by value because the static
    // table outlives this call's local variable.
    auto tri = [](bool b) { return Variant::int32(b ? -1 : 0); };
    static const MemberTable<T> table =
        MemberTable<T>()
            .property("Text",
                      [](T& t, const Args&) {
                          Reference<css::text::XText> text(t.info_.object, UNO_QUERY_THROW);
                          // Line feeds must become carriage returns before the text goes through
                          // WordForm and is encoded, while it is still a Unicode string.
                          rtl::OUString s = text->getString();
                          // Paragraphs of the path text are separated as Word's lines.
                          return Variant::text(uno::ToGbk(WordForm(s.replace(u'\n', u'\r'))));
                      })
            .property("FontName",
                      [](T& t, const Args&) {
                          return Variant::text(uno::ToGbk(
                              AsString(GetValue(t.info_.object, "CharFontName"), "the font")));
                      })
            .property("FontBold",
                      [tri](T& t, const Args&) {
                          // Writer gives a weight on a scale where 100 is normal, not a flag.
                          // Anything heavier counts as bold, so 150 gives -1 and 100 gives 0.
                          return tri(
                              AsDouble(GetValue(t.info_.object, "CharWeight"), "the weight") > 100);
                      })
            .property(
                "FontItalic",
                [tri](T& t, const Args&) {
                    // Any slant counts, so oblique letters are reported as italic too.
                    return tri(AsInt(GetValue(t.info_.object, "CharPosture"), "the posture") != 0);
                })
            .property("FontSize",
                      [](T& t, const Args&) {
                          return Variant::single(static_cast<float>(
                              AsDouble(GetValue(t.info_.object, "CharHeight"), "the size")));
                      })
            .property("NormalizedHeight",
                      [tri](T& t, const Args&) {
                          const Any v = t.geometry("SameLetterHeights", true);
                          // Without a SameLetterHeights entry the answer is False; hasValue() is
                          // tested first so that AsBool never gets the empty value.
                          return tri(v.hasValue() && AsBool(v, "the letter heights"));
                      })
            .property("PresetShape",
                      [](T& t, const Args&) {
                          const rtl::OUString type =
                              AsString(t.geometry("Type", false), "the WordArt shape");
                          // The geometry's type name is mapped to Word's number. A name without a
                          // code raises an error that quotes it, rather than returning a number
                          // that would stand for another shape.
                          const auto code = PresetShapeCode(uno::ToUtf8(type));
                          if (!code)
                              throw AutomationError("the WordArt shape " + uno::ToUtf8(type) +
                                                    " has no Word code");
                          return Variant::int32(*code);
                      })
            .property("PresetTextEffect",
                      [](T&, const Args&) -> Variant {
                          // The lambda needs its explicit Variant return type: with only a throw
                          // in the body it would be deduced as void.
                          throw AutomationError("LibreOffice keeps no WordArt gallery style");
                      })
            .property("RotatedChars", [](T&, const Args&) { return Variant::int32(0); })
            .property(
                "Tracking",
                [](T& t, const Args&) {
                    // Writer's scale is a percentage and Word's a factor, so 120 gives 1.2.
                    // Dividing by 100.0 rather than 100 keeps the fraction.
                    return Variant::single(static_cast<float>(
                        AsInt(GetValue(t.info_.object, "CharScaleWidth"), "the tracking") / 100.0));
                })
            .property("KernedPairs", [tri](T& t, const Args&) {
                return tri(AsInt(GetValue(t.info_.object, "CharKerning"), "the kerning") != 0);
            });
    return table;
}

}  // namespace office::writer
