/*
 * Describes a shape's entrance animation in PowerPoint's older AnimationSettings terms, out of the
 * effects in the slide's main sequence. The first question walks the sequence once and keeps the
 * shape's entrance effects and its place among the animated shapes. Answers about the shape as a
 * whole come from the first of those effects, while those about paragraphs and background look
 * through them all. Later changes to the slide's animation do not show in the same object.
 */
#include "platform/office/impress/animation_settings.h"

#include <com/sun/star/presentation/EffectNodeType.hpp>
#include <com/sun/star/presentation/EffectPresetClass.hpp>
#include <com/sun/star/presentation/ShapeAnimationSubType.hpp>

#include "platform/office/impress/ppt_codes.h"
#include "platform/office/impress/sound_effect.h"

using css::uno::Reference;

namespace office::impress {

AnimationSettings::AnimationSettings(SlideContext context, Reference<css::drawing::XShape> shape)
    : UnoDispatch<AnimationSettings>(context.app->connectionPtr()),
      context_(std::move(context)),
      shape_(std::move(shape)) {}

// The order counts distinct shapes, not effects. With entrance effects on A, B, A, C, shape B gets
// 2 and C gets 3, as the second A adds nothing. A shape without an entrance effect keeps order 0.
void AnimationSettings::read() {
    if (read_) return;
    read_ = true;
    std::vector<Reference<css::drawing::XShape>> animated;
    for (ShapeEffect& e : MainSequence(context_.page)) {
        // Emphasis, exit and motion path effects neither count towards the order nor reach the
        // answers below.
        if (e.presetClass != css::presentation::EffectPresetClass::ENTRANCE) continue;
        bool seen = false;
        for (const auto& s : animated) seen = seen || s == e.shape;
        if (!seen) animated.push_back(e.shape);
        if (e.shape == shape_) {
            if (order_ == 0) order_ = static_cast<std::int32_t>(animated.size());
            // Moving empties `e`, so this has to come after its shape has been compared and
            // stored.
            effects_.push_back(std::move(e));
        }
    }
}

const std::vector<ShapeEffect>& AnimationSettings::effects() {
    read();
    return effects_;
}

std::int32_t AnimationSettings::order() {
    read();
    return order_;
}

namespace {

// The first entrance effect, or nothing.
const ShapeEffect* First(AnimationSettings& a) {
    // The pointer leads into the vector kept by the object, so it holds while that object lives
    // and its effects stay unchanged.
    const std::vector<ShapeEffect>& e = a.effects();
    return e.empty() ? nullptr : &e.front();
}

bool AnyParagraph(AnimationSettings& a) {
    for (const ShapeEffect& e : a.effects()) {
        // A negative paragraph marks an effect that is not tied to one paragraph.
        if (e.paragraph >= 0) return true;
    }
    return false;
}

}  // namespace

const MemberTable<AnimationSettings>& AnimationSettings::members() {
    using A = AnimationSettings;
    static const auto table = [] {
        MemberTable<A> t;
        t.property("Animate", [](A& a, const Args&) { return Variant::int32(TriState(First(a) != nullptr)); });
        t.property("AnimationOrder", [](A& a, const Args&) { return Variant::int32(a.order()); });
        t.property("AdvanceMode", [](A& a, const Args&) {
            const ShapeEffect* e = First(a);
            // Only a start on click gives 1; starting with or after the previous effect gives 2. A
            // shape without an effect also reports 1.
            const bool onClick = !e || e->nodeType == css::presentation::EffectNodeType::ON_CLICK;
            return Variant::int32(onClick ? 1 : 2);
        });
        t.property("AdvanceTime", [](A& a, const Args&) {
            const ShapeEffect* e = First(a);
            return Variant::single(e ? static_cast<float>(e->begin) : 0.0f);
        });
        t.property("EntryEffect", [](A& a, const Args&) {
            const ShapeEffect* e = First(a);
            if (!e) return Variant::int32(0);
            return Variant::int32(EntranceEffect(e->presetId, e->presetSubType, e->duration));
        });
        t.property("SoundEffect", [](A& a, const Args&) {
            const ShapeEffect* e = First(a);
            return SoundValue(e ? e->soundUrl : std::string());
        });
        t.property("AfterEffect", [](A&, const Args&) { return Variant::int32(0); });
        t.property("TextUnitEffect", [](A& a, const Args&) {
            const ShapeEffect* e = First(a);
            // TextAnimationType's by word and by letter are PowerPoint's 1 and 2.
            return Variant::int32(e && e->iterateType > 0 ? e->iterateType : 0);
        });
        t.property("TextLevelEffect", [](A& a, const Args&) {
            return Variant::int32(AnyParagraph(a) ? 1 : 0);
        });
        t.property("AnimateTextInReverse", [](A& a, const Args&) {
            // Effects on paragraphs 2, 1, 0 count as reversed as soon as 1 follows 2; 0, 1, 2 do
            // not. Effects without a paragraph are skipped and leave `last` alone, and -1 keeps
            // the first paragraph from being compared.
            std::int32_t last = -1;
            bool reverse = false;
            for (const ShapeEffect& e : a.effects()) {
                if (e.paragraph < 0) continue;
                if (last >= 0 && e.paragraph < last) reverse = true;
                last = e.paragraph;
            }
            return Variant::int32(TriState(reverse));
        });
        t.property("AnimateBackground", [](A& a, const Args&) {
            bool whole = false, background = false;
            for (const ShapeEffect& e : a.effects()) {
                if (e.subItem == css::presentation::ShapeAnimationSubType::ONLY_BACKGROUND) background = true;
                if (e.paragraph < 0 && e.subItem == css::presentation::ShapeAnimationSubType::AS_WHOLE)
                    whole = true;
            }
            // The background is animated when an effect names it alone, or when the shape comes in
            // as a whole and its paragraphs have effects of their own. A whole-shape effect with
            // no paragraph effects gives false.
            return Variant::int32(TriState(background || (whole && AnyParagraph(a))));
        });
        // The lambda only throws, so its return type has to be spelled out to fit the table.
        t.property("ChartUnitEffect", [](A&, const Args&) -> Variant {
            throw AutomationError("AnimationSettings.ChartUnitEffect: LibreOffice does not animate charts by parts");
        });
        return t;
    }();
    return table;
}

}  // namespace office::impress
