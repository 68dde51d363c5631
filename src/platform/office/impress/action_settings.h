#pragma once
// PowerPoint's ActionSettings of a shape: Count (2) and Item(1) for the mouse
// click, Item(2) for the mouse over (LibreOffice has no mouse-over actions:
// that one does nothing).

#include <com/sun/star/drawing/XShape.hpp>

#include "platform/office/impress/slide_context.h"
#include "platform/office/uno/uno_dispatch.h"

namespace office::impress {

class ActionSettings : public uno::UnoDispatch<ActionSettings> {
public:
    ActionSettings(SlideContext context, css::uno::Reference<css::drawing::XShape> shape);
    static const MemberTable<ActionSettings>& members();
    std::string typeName() const override { return "ActionSettings"; }

    Variant item(const Variant& index) const;

private:
    SlideContext context_;
    css::uno::Reference<css::drawing::XShape> shape_;
};

}  // namespace office::impress
