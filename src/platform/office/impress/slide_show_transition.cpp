/*
 * Translates a slide's LibreOffice transition properties into PowerPoint's codes and tri-states.
 * The first handler that needs a property has value() fetch the whole set from the page, and later
 * reads on the same object use that copy. AdvanceOnClick is the exception: it returns a constant
 * and touches no property.
 */
#include "platform/office/impress/slide_show_transition.h"

#include <com/sun/star/beans/XPropertySet.hpp>

#include "platform/office/impress/ppt_codes.h"
#include "platform/office/impress/sound_effect.h"
#include "platform/office/impress/uno_values.h"
#include "platform/office/uno/uno_convert.h"

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace office::impress {

namespace {

// These are positions in the list of TransitionNames, so the two must keep the same order and
// length. Beware of the two durations: kDuration is the effect's TransitionDuration, kAdvance is
// the property called Duration, the time until the slide advances.
enum : std::size_t { kType, kSubtype, kDirection, kDuration, kChange, kAdvance, kSound, kLoop };

const Names& TransitionNames() {
    static const Names names = MakeNames({"TransitionType", "TransitionSubtype", "TransitionDirection",
                                          "TransitionDuration", "Change", "Duration", "Sound",
                                          "LoopSound"});
    return names;
}

}  // namespace

SlideShowTransition::SlideShowTransition(SlideContext context)
    : UnoDispatch<SlideShowTransition>(context.app->connectionPtr()), context_(std::move(context)) {}

const css::uno::Any& SlideShowTransition::value(std::size_t i) {
    // An empty vector means not read yet. The values then stay for the life of this object, so a
    // change to the slide shows up in a new SlideShowTransition, not in this one.
    if (values_.empty()) {
        values_ = ReadValues(Reference<css::beans::XPropertySet>(context_.page, UNO_QUERY_THROW),
                             TransitionNames());
    }
    return values_.at(i);
}

const MemberTable<SlideShowTransition>& SlideShowTransition::members() {
    using T = SlideShowTransition;
    static const auto table = [] {
        MemberTable<T> t;
        // Three properties together determine one PowerPoint effect. The type and subtype are
        // narrowed to 16 bits, the width of the UNO constants, and a direction that can't be read
        // counts as true.
        t.property("EntryEffect", [](T& s, const Args&) {
            return Variant::int32(TransitionEffect(static_cast<std::int16_t>(AnyInt(s.value(kType))),
                                                   static_cast<std::int16_t>(AnyInt(s.value(kSubtype))),
                                                   AnyBool(s.value(kDirection), true)));
        });
        t.property("Speed", [](T& s, const Args&) {
            return Variant::int32(TransitionSpeed(AnyDouble(s.value(kDuration), 1.0)));
        });
        // A .ppt has no slide that ignores the click: LibreOffice's import
        // drops the flag and its export always sets it.
        t.property("AdvanceOnClick", [](T&, const Args&) { return Variant::int32(kMsoTrue); });
        t.property("AdvanceOnTime", [](T& s, const Args&) {
            // Change has more than two values, and 1 is the one that means automatic advance, so
            // it is compared and not read as a boolean.
            return Variant::int32(TriState(AnyInt(s.value(kChange)) == 1));
        });
        t.property("AdvanceTime", [](T& s, const Args&) {
            return Variant::single(static_cast<float>(AnyInt(s.value(kAdvance))));
        });
        t.property("SoundEffect", [](T& s, const Args&) {
            return SoundValue(uno::ToUtf8(AnyString(s.value(kSound))));
        });
        t.property("LoopSoundUntilNext", [](T& s, const Args&) {
            return Variant::int32(TriState(AnyBool(s.value(kLoop))));
        });
        return t;
    }();
    return table;
}

}  // namespace office::impress
