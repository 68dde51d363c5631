#pragma once
// PowerPoint's AnimationSettings of a shape, derived from the slide's main
// sequence as PowerPoint 2002 and later derive them from a timeline: Animate
// (an entrance effect runs on the shape or its paragraphs), AnimationOrder,
// AdvanceMode (1 on click, 2 after the previous one), AdvanceTime (Single
// seconds of delay), EntryEffect (PpEntryEffect), SoundEffect, TextUnitEffect
// (0 by paragraph, 1 by word, 2 by letter), TextLevelEffect,
// AnimateTextInReverse, AnimateBackground.
//
// AfterEffect is always 0: LibreOffice's .ppt export drops dimming and
// hiding after the effect. ChartUnitEffect raises AutomationError: charts in
// a .ppt are OLE objects LibreOffice cannot animate by series.

#include <optional>
#include <vector>

#include "platform/office/impress/main_sequence.h"
#include "platform/office/impress/slide_context.h"
#include "platform/office/uno/uno_dispatch.h"

namespace office::impress {

class AnimationSettings : public uno::UnoDispatch<AnimationSettings> {
public:
    AnimationSettings(SlideContext context, css::uno::Reference<css::drawing::XShape> shape);
    static const MemberTable<AnimationSettings>& members();
    std::string typeName() const override { return "AnimationSettings"; }

    // The entrance effects on this shape, in the order they run; read with
    // the slide's timeline on first use.
    const std::vector<ShapeEffect>& effects();
    // 1-based position of this shape among the shapes with an entrance
    // effect; 0 when it has none.
    std::int32_t order();

private:
    void read();

    SlideContext context_;
    css::uno::Reference<css::drawing::XShape> shape_;
    bool read_ = false;
    std::vector<ShapeEffect> effects_;
    std::int32_t order_ = 0;
};

}  // namespace office::impress
