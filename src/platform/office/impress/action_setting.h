#pragma once
// PowerPoint's ActionSetting of a shape: Action (PpActionType), Hyperlink,
// SoundEffect, AnimateAction.
//
// LibreOffice keeps one click action per shape and a link target in its
// Bookmark. Its .ppt import gives a web link back as "run program" with the
// URL, so a URL behind any action is a hyperlink. A jump to a slide is a
// hyperlink with an empty Address and the slide in SubAddress. LibreOffice
// keeps no screen tip and does not highlight on click: ScreenTip is "",
// AnimateAction 0.

#include <vector>

#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/uno/Any.hxx>

#include "platform/office/uno/uno_dispatch.h"

namespace office::impress {

class ActionSetting : public uno::UnoDispatch<ActionSetting> {
public:
    // `shape` null: the mouse-over action, which is none.
    ActionSetting(std::shared_ptr<uno::OfficeConnection> connection,
                  css::uno::Reference<css::drawing::XShape> shape);
    static const MemberTable<ActionSetting>& members();
    std::string typeName() const override { return "ActionSetting"; }

    std::int32_t action();
    rtl::OUString bookmark();
    // The sound the click plays (a URL), "" for none.
    rtl::OUString sound();

private:
    const css::uno::Any& value(std::size_t i);

    css::uno::Reference<css::drawing::XShape> shape_;
    std::vector<css::uno::Any> values_;
};

}  // namespace office::impress
