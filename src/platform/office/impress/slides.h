#pragma once
// PowerPoint's Slides of a presentation: Count, and Item(index from 1, or
// the slide's name), also as the default member.

#include <memory>

#include <com/sun/star/frame/XModel.hpp>

#include "platform/office/uno/office_application.h"
#include "platform/office/uno/uno_dispatch.h"

namespace office::impress {

class Slides : public uno::UnoDispatch<Slides> {
public:
    Slides(std::shared_ptr<uno::OfficeApplication> app, css::uno::Reference<css::frame::XModel> model);
    static const MemberTable<Slides>& members();
    std::string typeName() const override { return "Slides"; }

    std::int32_t count() const;
    Variant item(const Variant& index) const;

private:
    std::shared_ptr<uno::OfficeApplication> app_;
    css::uno::Reference<css::frame::XModel> model_;
};

}  // namespace office::impress
