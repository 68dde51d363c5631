#pragma once
// PowerPoint's SlideShowTransition of a slide: EntryEffect (PpEntryEffect),
// Speed (PpTransitionSpeed), AdvanceOnClick and AdvanceOnTime (tri-states),
// AdvanceTime (Single seconds), SoundEffect, LoopSoundUntilNext.
//
// LibreOffice keeps the advance time in whole seconds for a .ppt (its export
// writes the rounded seconds), so AdvanceTime is those whole seconds, open or
// reloaded alike. A .ppt always advances on click as well.

#include <vector>

#include <com/sun/star/uno/Any.hxx>

#include "platform/office/impress/slide_context.h"
#include "platform/office/uno/uno_dispatch.h"

namespace office::impress {

class SlideShowTransition : public uno::UnoDispatch<SlideShowTransition> {
public:
    explicit SlideShowTransition(SlideContext context);
    static const MemberTable<SlideShowTransition>& members();
    std::string typeName() const override { return "SlideShowTransition"; }

    // The slide's transition properties, read in one call on first use.
    const css::uno::Any& value(std::size_t i);

private:
    SlideContext context_;
    std::vector<css::uno::Any> values_;
};

}  // namespace office::impress
