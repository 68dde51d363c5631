/*
 * Answers the wrap properties of one shape by reading its UNO properties at each access and
 * turning them into the codes and lengths Word reports. The member table maps each Word name to a
 * small getter that receives the object. The four distances share one helper and differ just in
 * the margin they name, while Type combines three UNO values.
 */
#include "platform/office/writer/word_wrap_format.h"

#include "platform/office/writer/uno_props.h"
#include "platform/office/writer/word_codes.h"
#include "platform/office/writer/word_units.h"

namespace office::writer {

WordWrapFormat::WordWrapFormat(std::shared_ptr<WordContext> context, ShapeInfo info)
    : WordObject<WordWrapFormat>(std::move(context)), info_(std::move(info)) {}

Variant WordWrapFormat::distance(const char* property) {
    return Variant::single(EmuPoints(AsInt(GetValue(info_.object, property), property)));
}

const MemberTable<WordWrapFormat>& WordWrapFormat::members() {
    using W = WordWrapFormat;
    // Built once, on the first call, and shared by all instances, so the getters take the object
    // as a parameter and capture nothing.
    static const MemberTable<W> table =
        MemberTable<W>()
            .property(
                "Type",
                [](W& w, const Args&) {
                    // Values are used by position, so the order of the names here must match v[0]
                    // and v[1] below.
                    const std::vector<Any> v = GetValues(w.info_.object, {"TextWrap", "Opaque"});
                    // Text frames have no contour to wrap along.
                    const Any c = OptionalValue(w.info_.object, "SurroundContour");
                    // The presence test comes first: an absent property counts as no contour and
                    // is not converted.
                    const bool contour = c.hasValue() && AsBool(c, "SurroundContour");
                    return Variant::int32(
                        WrapTypeCode(AsInt(v[0], "TextWrap"), AsBool(v[1], "Opaque"), contour));
                })
            .property("Side",
                      [](W& w, const Args&) {
                          return Variant::int32(WrapSideCode(
                              AsInt(GetValue(w.info_.object, "TextWrap"), "TextWrap")));
                      })
            .property("DistanceTop", [](W& w, const Args&) { return w.distance("TopMargin"); })
            .property("DistanceLeft", [](W& w, const Args&) { return w.distance("LeftMargin"); })
            .property("DistanceBottom",
                      [](W& w, const Args&) { return w.distance("BottomMargin"); })
            .property("DistanceRight", [](W& w, const Args&) { return w.distance("RightMargin"); })
            .property("AllowOverlap", [](W& w, const Args&) {
                // True is -1 in Word's object model, not 1.
                return Variant::int32(
                    AsBool(GetValue(w.info_.object, "AllowOverlap"), "AllowOverlap") ? -1 : 0);
            });
    return table;
}

}  // namespace office::writer
