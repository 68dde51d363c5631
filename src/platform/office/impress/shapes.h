#pragma once
// PowerPoint's Shapes of a slide: Count, Item(index from 1 in z-order, or
// the shape's name), also as the default member.

#include "platform/office/impress/slide_context.h"
#include "platform/office/uno/uno_dispatch.h"

namespace office::impress {

class Shapes : public uno::UnoDispatch<Shapes> {
public:
    explicit Shapes(SlideContext context);
    static const MemberTable<Shapes>& members();
    std::string typeName() const override { return "Shapes"; }

    std::int32_t count() const;
    Variant item(const Variant& index) const;

private:
    SlideContext context_;
};

}  // namespace office::impress
