#pragma once
// Word's LineFormat of a shape: a drawing's line, or the border of a text
// frame or picture. Writer keeps no compound line of a drawing, no line
// pattern and no line background: Style is single (1) and BackColor Word's
// default white; Pattern raises AutomationError. A line that is not drawn
// reports Word's default black.
//
// Members: Visible, ForeColor, BackColor, Style, DashStyle, Weight, Pattern.

#include "platform/office/writer/shape_info.h"
#include "platform/office/writer/word_borders.h"
#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordLineFormat : public WordObject<WordLineFormat> {
public:
    WordLineFormat(std::shared_ptr<WordContext> context, ShapeInfo info);
    static const MemberTable<WordLineFormat>& members();
    std::string typeName() const override { return "LineFormat"; }

    struct Line {
        bool visible = false;
        std::int32_t color = 0;  // Writer 0xRRGGBB
        std::int32_t width = 0;  // 1/100 mm
        std::int32_t style = 1;  // MsoLineStyle
        std::int32_t dash = 1;   // MsoLineDashStyle
    };
    Line line();

private:
    ShapeInfo info_;
};

}  // namespace office::writer
