/*
 * Hands out the click and mouse-over settings of a shape. Each Item call makes a new
 * ActionSetting, so nothing that one has read is shared with the next.
 */
#include "platform/office/impress/action_settings.h"

#include "platform/office/impress/action_setting.h"

namespace office::impress {

// The base class is initialised before the members, so `context.app` is read before `context` is
// moved from.
ActionSettings::ActionSettings(SlideContext context, css::uno::Reference<css::drawing::XShape> shape)
    : UnoDispatch<ActionSettings>(context.app->connectionPtr()), context_(std::move(context)), shape_(std::move(shape)) {}

const MemberTable<ActionSettings>& ActionSettings::members() {
    static const auto table = [] {
        MemberTable<ActionSettings> t;
        t.property("Count", [](ActionSettings&, const Args&) { return Variant::int32(2); });
        t.property("Item", [](ActionSettings& s, const Args& a) { return s.item(RequiredArg(a, 0, "Item")); });
        // Lets a script write ActionSettings(1) for ActionSettings.Item(1).
        t.defaultMember("Item");
        return t;
    }();
    return table;
}

Variant ActionSettings::item(const Variant& index) const {
    const std::int32_t i = index.asInt32();
    if (i != 1 && i != 2) {
        throw AutomationError("ActionSettings.Item(" + std::to_string(i) +
                              "): 1 is the mouse click, 2 the mouse over");
    }
    // The mouse-over setting gets a null shape, which ActionSetting answers with void values.
    return Variant::object(std::make_shared<ActionSetting>(
        context_.app->connectionPtr(), i == 1 ? shape_ : css::uno::Reference<css::drawing::XShape>()));
}

}  // namespace office::impress
