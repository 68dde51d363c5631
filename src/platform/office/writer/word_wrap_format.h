#pragma once
// Word's WrapFormat of a shape, from Writer's wrapping. Writer imports
// Word's tight and through wrapping alike (as parallel wrapping, tight when
// it keeps a contour), so through is never given. The distances are lengths
// Word keeps in EMU (see EmuPoints).
//
// Members: Type, Side, DistanceTop, DistanceLeft, DistanceBottom,
// DistanceRight, AllowOverlap.

#include "platform/office/writer/shape_info.h"
#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordWrapFormat : public WordObject<WordWrapFormat> {
public:
    WordWrapFormat(std::shared_ptr<WordContext> context, ShapeInfo info);
    static const MemberTable<WordWrapFormat>& members();
    std::string typeName() const override { return "WrapFormat"; }

private:
    Variant distance(const char* property);
    ShapeInfo info_;
};

}  // namespace office::writer
