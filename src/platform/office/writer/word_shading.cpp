/*
 * Answers the three shading members through one function, part(), which reads the background
 * colour and its transparency from the range's cursor and decodes both together into a Word
 * pattern. Nothing is stored between calls, so each member reads the properties again and follows
 * a range that has been narrowed since.
 */
#include "platform/office/writer/word_shading.h"

#include "platform/errors.h"
#include "platform/office/writer/uno_props.h"
#include "platform/office/writer/word_codes.h"
#include "platform/office/writer/word_range.h"
#include "platform/office/writer/word_units.h"

namespace office::writer {

WordShading::WordShading(std::shared_ptr<WordContext> context, std::shared_ptr<WordRange> range)
    : WordObject<WordShading>(std::move(context)), range_(std::move(range)) {}

Variant WordShading::part(Part p) {
    const std::vector<Any> v =
        GetValues(range_->cursor(), {"CharBackColor", "CharBackTransparent"});
    // One missing value is enough to make the answer undefined, since decoding needs the pair.
    // This test must precede AsInt and AsBool, which are given only values that are present.
    if (!v[0].hasValue() || !v[1].hasValue()) return Variant::int32(kUndefined);
    const std::optional<Shading> s = DecodeShading(AsInt(v[0], "the character background"),
                                                   AsBool(v[1], "the background transparency"));
    // A colour that is known but cannot be decoded is an error, unlike the missing value above,
    // which is a normal result.
    if (!s) throw AutomationError("the shading colour matches no single Word shading pattern");
    switch (p) {
        case Part::Foreground:
            return Variant::int32(s->foreground);
        case Part::Background:
            return Variant::int32(s->background);
        case Part::Texture:
            return Variant::int32(s->texture);
    }
    return Variant();
}

const MemberTable<WordShading>& WordShading::members() {
    using S = WordShading;
    static const MemberTable<S> table =
        MemberTable<S>()
            .property("ForegroundPatternColorIndex",
                      [](S& s, const Args&) { return s.part(Part::Foreground); })
            .property("BackgroundPatternColorIndex",
                      [](S& s, const Args&) { return s.part(Part::Background); })
            .property("Texture", [](S& s, const Args&) { return s.part(Part::Texture); });
    return table;
}

}  // namespace office::writer
