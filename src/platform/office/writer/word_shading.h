#pragma once
// Word's Shading of a Range: the character shading. Writer keeps one colour
// of it, mixed from Word's pattern colours, so the pattern is recovered from
// that colour: a colour of Word's palette is the "clear" pattern over that
// background; another colour has a value only when exactly one Word pattern
// mixes to it.
//
// Members: ForegroundPatternColorIndex, BackgroundPatternColorIndex, Texture.

#include <memory>

#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordRange;

class WordShading : public WordObject<WordShading> {
public:
    WordShading(std::shared_ptr<WordContext> context, std::shared_ptr<WordRange> range);

    static const MemberTable<WordShading>& members();
    std::string typeName() const override { return "Shading"; }

    enum class Part { Foreground, Background, Texture };
    Variant part(Part p);

private:
    std::shared_ptr<WordRange> range_;
};

}  // namespace office::writer
