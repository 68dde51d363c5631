#pragma once
// Word's PictureFormat of a picture. Word keeps a crop as a fraction of the
// picture's original size (in 1/65536) and reports it in points of that
// size; Writer keeps 1/100 mm of it, so the fraction is recovered first.
// Brightness and contrast are Word's 0..1 with 0.5 as normal; a watermark
// picture is Word's washout: brightness 0.85, contrast 0.15.
//
// Members: CropLeft, CropTop, CropRight, CropBottom, ColorType,
// Brightness, Contrast.

#include "platform/office/writer/shape_info.h"
#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordPictureFormat : public WordObject<WordPictureFormat> {
public:
    WordPictureFormat(std::shared_ptr<WordContext> context, ShapeInfo info);
    static const MemberTable<WordPictureFormat>& members();
    std::string typeName() const override { return "PictureFormat"; }

    enum class Side { Left, Top, Right, Bottom };
    Variant crop(Side side);
    Variant adjustment(bool brightness);

private:
    ShapeInfo info_;
};

// A crop in points from Writer's crop and the original size (1/100 mm).
float CropPoints(std::int32_t crop, std::int32_t originalSize);

}  // namespace office::writer
