#pragma once
// Word's Shapes of the document: the floating objects of the main story in
// z-order (Shapes(1) is the one at the back). Inline pictures, objects of
// headers and footers and objects inside text boxes are not among them, as
// in Word.
//
// Members: Count, Item(i) (also the default member).

#include <memory>
#include <optional>
#include <vector>

#include "platform/office/writer/shape_info.h"
#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordShapes : public WordObject<WordShapes> {
public:
    explicit WordShapes(std::shared_ptr<WordContext> context);
    static const MemberTable<WordShapes>& members();
    std::string typeName() const override { return "Shapes"; }

    const std::vector<ShapeInfo>& shapes();

private:
    std::optional<std::vector<ShapeInfo>> shapes_;
};

}  // namespace office::writer
