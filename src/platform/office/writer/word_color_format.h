#pragma once
// Word's ColorFormat of a fill or line: RGB, Word's colour number (red in
// the low byte).

#include <functional>

#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordColorFormat : public WordObject<WordColorFormat> {
public:
    // `rgb` gives Word's colour, or raises AutomationError when there is none.
    WordColorFormat(std::shared_ptr<WordContext> context, std::function<std::int32_t()> rgb);
    static const MemberTable<WordColorFormat>& members();
    std::string typeName() const override { return "ColorFormat"; }

private:
    std::function<std::int32_t()> rgb_;
};

}  // namespace office::writer
