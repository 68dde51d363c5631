#pragma once
// PowerPoint's ParagraphFormat of a whole text range: Alignment
// (PpParagraphAlignment), BaseLineAlignment, SpaceBefore, SpaceAfter,
// SpaceWithin (Single) with LineRuleBefore, LineRuleAfter, LineRuleWithin
// (tri-states: -1 when the space counts in lines), Bullet.
//
// Paragraph spacing in LibreOffice is absolute (points, rule 0), rounded to
// the half point since the .ppt round trip adds a little each time; line
// spacing is in lines (rule -1) when proportional, else in points. Where the
// paragraphs differ a value is -2. LibreOffice keeps no baseline alignment
// for presentation text and always aligns on the baseline (1).

#include <vector>

#include <com/sun/star/drawing/XShape.hpp>

#include "platform/office/impress/text_runs.h"
#include "platform/office/uno/uno_dispatch.h"

namespace office::impress {

class ParagraphFormat : public uno::UnoDispatch<ParagraphFormat> {
public:
    ParagraphFormat(std::shared_ptr<uno::OfficeConnection> connection,
                    css::uno::Reference<css::drawing::XShape> shape);
    static const MemberTable<ParagraphFormat>& members();
    std::string typeName() const override { return "ParagraphFormat"; }

    const css::uno::Reference<css::drawing::XShape>& shape() const { return shape_; }
    // The paragraphs with their properties, read on first use; the shape's
    // own when it has no text.
    const std::vector<TextPiece>& paragraphs();

private:
    css::uno::Reference<css::drawing::XShape> shape_;
    std::vector<TextPiece> paragraphs_;
    bool read_ = false;
};

}  // namespace office::impress
