#pragma once
// PowerPoint's Slide: Layout (PpSlideLayout), SlideShowTransition,
// Background (its Fill), Shapes, Parent (the presentation), SlideIndex, Name.

#include "platform/office/impress/slide_context.h"
#include "platform/office/uno/uno_dispatch.h"

namespace office::impress {

class Slide : public uno::UnoDispatch<Slide> {
public:
    Slide(SlideContext context, std::int32_t index);
    static const MemberTable<Slide>& members();
    std::string typeName() const override { return "Slide"; }

    const SlideContext& context() const { return context_; }
    std::int32_t index() const { return index_; }

private:
    SlideContext context_;
    std::int32_t index_;
};

}  // namespace office::impress
