#pragma once
// PowerPoint's FillFormat of a shape or a slide background: Type
// (MsoFillType; Null without a fill), Visible, ForeColor and BackColor
// (ColorFormat), Transparency (Single 0-1), GradientColorType, GradientStyle,
// GradientVariant, TextureName.
//
// Not kept by LibreOffice and raised as AutomationError: PresetGradientType
// (LibreOffice names gradients itself) and Pattern (a hatched shape is saved
// to .ppt as a picture).

#include <memory>
#include <vector>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/uno/Any.hxx>

#include "platform/office/uno/uno_dispatch.h"

namespace office::impress {

class FillFormat : public uno::UnoDispatch<FillFormat> {
public:
    // `fill` null: nothing filled.
    FillFormat(std::shared_ptr<uno::OfficeConnection> connection,
               css::uno::Reference<css::beans::XPropertySet> fill);
    static const MemberTable<FillFormat>& members();
    std::string typeName() const override { return "FillFormat"; }

    // The fill properties, read in one call on first use.
    const css::uno::Any& value(std::size_t i);
    std::int32_t style();
    // The two colours as LibreOffice holds them (0xRRGGBB).
    std::int32_t foreColor();
    std::int32_t backColor();

private:
    css::uno::Reference<css::beans::XPropertySet> fill_;
    std::vector<css::uno::Any> values_;
};

}  // namespace office::impress
