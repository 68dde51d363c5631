/*
 * Answers PowerPoint's questions about a shape's click action from four LibreOffice shape
 * properties. They are read together on first use and kept, so later changes to the shape do not
 * show in the same object. The action code is worked out from the click action and the bookmark
 * together, and the link and sound answers build on the same cached values.
 */
#include "platform/office/impress/action_setting.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/presentation/ClickAction.hpp>

#include "platform/office/impress/hyperlink.h"
#include "platform/office/impress/ppt_codes.h"
#include "platform/office/impress/sound_effect.h"
#include "platform/office/impress/uno_values.h"
#include "platform/office/uno/uno_convert.h"
#include "platform/text/gbk.h"

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace office::impress {

namespace {

// Positions in ActionNames(), and so in `values_`; the two lists must keep the same order.
enum : std::size_t { kOnClick, kBookmark, kSound, kSoundOn };

const Names& ActionNames() {
    static const Names names = MakeNames({"OnClick", "Bookmark", "Sound", "SoundOn"});
    return names;
}

// ppHyperlink of PpActionType.
constexpr std::int32_t kHyperlink = 7;

}  // namespace

ActionSetting::ActionSetting(std::shared_ptr<uno::OfficeConnection> connection, Reference<css::drawing::XShape> shape)
    : UnoDispatch<ActionSetting>(std::move(connection)), shape_(std::move(shape)) {}

const css::uno::Any& ActionSetting::value(std::size_t i) {
    if (values_.empty()) {
        if (shape_.is()) {
            values_ = ReadValues(Reference<css::beans::XPropertySet>(shape_, UNO_QUERY_THROW), ActionNames());
        } else {
            // Without a shape each name gets a void value: at() stays in range and the office is
            // not called.
            values_.resize(ActionNames().size());
        }
    }
    return values_.at(i);
}

std::int32_t ActionSetting::action() {
    return ClickActionType(AnyInt(value(kOnClick), css::presentation::ClickAction_NONE),
                           uno::ToUtf8(bookmark()));
}

rtl::OUString ActionSetting::bookmark() { return AnyString(value(kBookmark)); }

rtl::OUString ActionSetting::sound() {
    // For this click action the sound's URL is the bookmark itself, and SoundOn is not asked.
    if (AnyInt(value(kOnClick)) == css::presentation::ClickAction_SOUND) return bookmark();
    if (AnyBool(value(kSoundOn))) return AnyString(value(kSound));
    return {};
}

const MemberTable<ActionSetting>& ActionSetting::members() {
    using S = ActionSetting;
    static const auto table = [] {
        MemberTable<S> t;
        t.property("Action", [](S& s, const Args&) { return Variant::int32(s.action()); });
        t.property("Hyperlink", [](S& s, const Args&) {
            std::string address, subAddress;
            if (s.action() == kHyperlink) {
                const rtl::OUString b = s.bookmark();
                // A jump within the presentation goes to SubAddress; any other hyperlink target
                // goes to Address.
                if (AnyInt(s.value(kOnClick)) == css::presentation::ClickAction_BOOKMARK) {
                    subAddress = uno::ToGbk(b);
                } else {
                    const std::filesystem::path file = uno::NativePath(b);
                    // A target with no native path, such as a web URL, is passed on as it stands.
                    address = file.empty() ? uno::ToGbk(b) : text::Utf8ToGbk(file.string());
                }
            }
            return Variant::object(std::make_shared<Hyperlink>(address, subAddress));
        });
        t.property("SoundEffect", [](S& s, const Args&) { return SoundValue(uno::ToUtf8(s.sound())); });
        t.property("AnimateAction", [](S&, const Args&) { return Variant::int32(kMsoFalse); });
        return t;
    }();
    return table;
}

}  // namespace office::impress
