#pragma once
// PowerPoint's TextRange of a whole text frame: Text (paragraphs separated by
// CR, line breaks as VT, GBK), Length, Font, ParagraphFormat.

#include <com/sun/star/drawing/XShape.hpp>

#include "platform/office/uno/uno_dispatch.h"

namespace office::impress {

class TextRange : public uno::UnoDispatch<TextRange> {
public:
    TextRange(std::shared_ptr<uno::OfficeConnection> connection,
              css::uno::Reference<css::drawing::XShape> shape);
    static const MemberTable<TextRange>& members();
    std::string typeName() const override { return "TextRange"; }

    const css::uno::Reference<css::drawing::XShape>& shape() const { return shape_; }

private:
    css::uno::Reference<css::drawing::XShape> shape_;
};

}  // namespace office::impress
