#pragma once
// Word's TextEffectFormat of WordArt, from the custom shape on a text path.
// Writer keeps no gallery style (PresetTextEffect raises AutomationError)
// and no rotated letters (RotatedChars is False).
//
// Members: Text, FontName, FontBold, FontItalic, FontSize, NormalizedHeight,
// PresetShape, PresetTextEffect, RotatedChars, Tracking, KernedPairs.

#include "platform/office/writer/shape_info.h"
#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordTextEffect : public WordObject<WordTextEffect> {
public:
    WordTextEffect(std::shared_ptr<WordContext> context, ShapeInfo info);
    static const MemberTable<WordTextEffect>& members();
    std::string typeName() const override { return "TextEffectFormat"; }

    // A value of the text path geometry ("SameLetterHeights"), or of the
    // geometry itself ("Type").
    css::uno::Any geometry(const char* name, bool inTextPath);

private:
    ShapeInfo info_;
};

}  // namespace office::writer
