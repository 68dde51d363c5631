#pragma once
// The effects of a slide's main animation sequence (the effects run by
// clicks and after them), read from LibreOffice's animation timeline: what
// PowerPoint 2002 and later derive a shape's AnimationSettings from.
// LibreOffice's .ppt export writes only this timeline.

#include <string>
#include <vector>

#include <com/sun/star/drawing/XDrawPage.hpp>
#include <com/sun/star/drawing/XShape.hpp>

namespace office::impress {

struct ShapeEffect {
    css::uno::Reference<css::drawing::XShape> shape;
    std::int32_t paragraph = -1;  // the paragraph animated, -1 for the whole shape
    std::int32_t nodeType = 0;    // presentation::EffectNodeType: 1 on click, 2 with, 3 after previous
    std::int32_t presetClass = 0;  // presentation::EffectPresetClass: 1 entrance
    std::string presetId, presetSubType;
    double begin = 0;             // the delay, seconds
    std::int32_t iterateType = -1;  // presentation::TextAnimationType when by word or letter
    std::int32_t subItem = 0;     // presentation::ShapeAnimationSubType
    std::string soundUrl;         // UTF-8
    double duration = 0;          // of the first animation step, seconds
};

// The main sequence's effects in the order they run.
std::vector<ShapeEffect> MainSequence(const css::uno::Reference<css::drawing::XDrawPage>& page);

}  // namespace office::impress
