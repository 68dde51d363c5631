#pragma once
// What the objects below a slide need to know about where they are: the
// PowerPoint application object (for Parent), the document and the slide.

#include <memory>

#include <com/sun/star/drawing/XDrawPage.hpp>
#include <com/sun/star/frame/XModel.hpp>

#include "platform/office/uno/office_application.h"

namespace office::impress {

struct SlideContext {
    std::shared_ptr<uno::OfficeApplication> app;
    css::uno::Reference<css::frame::XModel> model;
    css::uno::Reference<css::drawing::XDrawPage> page;
};

}  // namespace office::impress
