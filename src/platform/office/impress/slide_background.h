#pragma once
// PowerPoint's Background of a slide (a shape range in PowerPoint): its Fill.
// A slide without a background of its own shows its master's.

#include "platform/office/impress/slide_context.h"
#include "platform/office/uno/uno_dispatch.h"

namespace office::impress {

class SlideBackground : public uno::UnoDispatch<SlideBackground> {
public:
    explicit SlideBackground(SlideContext context);
    static const MemberTable<SlideBackground>& members();
    std::string typeName() const override { return "ShapeRange"; }

    const SlideContext& context() const { return context_; }

private:
    SlideContext context_;
};

}  // namespace office::impress
