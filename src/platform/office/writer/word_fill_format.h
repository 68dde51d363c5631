#pragma once
// Word's FillFormat of a shape, from Writer's fill. A shape without fill is
// Word's solid fill that is not visible, in Word's default white. Gradients
// have two colours in Writer; Word's preset gradients, textures and
// patterns leave no name or number in Writer, and the gradient variant is
// not told apart from the direction, so those members raise
// AutomationError.
//
// Members: Type, Visible, ForeColor, BackColor, Transparency,
// GradientColorType, GradientStyle, GradientVariant, PresetGradientType,
// TextureName, Pattern.

#include "platform/office/writer/shape_info.h"
#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordFillFormat : public WordObject<WordFillFormat> {
public:
    WordFillFormat(std::shared_ptr<WordContext> context, ShapeInfo info);
    static const MemberTable<WordFillFormat>& members();
    std::string typeName() const override { return "FillFormat"; }

    std::int32_t type();
    std::int32_t foreColor();
    std::int32_t backColor();

private:
    ShapeInfo info_;
};

// Word's fill transparency (a Single) from Writer's percentage: Word keeps
// the opacity in 1/65536.
float FillTransparency(std::int32_t percent);

}  // namespace office::writer
