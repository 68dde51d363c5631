#pragma once
// Word's Font of a Range, read from Writer's character properties over it.
// A property that differs inside the range gives wdUndefined (9999999), or
// the empty text for a name. Name, Size, Bold and Italic follow the script
// of the text: the East Asian font and its properties for Chinese text, the
// Latin ones for the rest; text of both kinds has a value only where the
// two agree.
//
// Members: Name, NameAscii, NameFarEast, Size, Bold, Italic, ColorIndex,
// Color, Underline, Spacing (points), Scaling (percent).

#include <memory>

#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordRange;

class WordFont : public WordObject<WordFont> {
public:
    WordFont(std::shared_ptr<WordContext> context, std::shared_ptr<WordRange> range);

    static const MemberTable<WordFont>& members();
    std::string typeName() const override { return "Font"; }

    Variant name();
    Variant nameOf(bool eastAsian);
    Variant size();
    Variant bold();
    Variant italic();
    Variant colorIndex();
    Variant color();
    Variant underline();
    Variant spacing();
    Variant scaling();

private:
    std::shared_ptr<WordRange> range_;
};

}  // namespace office::writer
