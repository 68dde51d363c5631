#pragma once
// Word's Paragraphs of a Range: the paragraphs it covers, in order.
//
// Members: Count, Item(i) (also the default member), First, Last.

#include <com/sun/star/text/XTextContent.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordRange;

class WordParagraphs : public WordObject<WordParagraphs> {
public:
    WordParagraphs(std::shared_ptr<WordContext> context, std::shared_ptr<WordRange> range);

    static const MemberTable<WordParagraphs>& members();
    std::string typeName() const override { return "Paragraphs"; }

    Variant first();
    Variant last();
    Variant item(const Args& args);
    Variant count();

private:
    // Whole paragraph objects of the range, found once.
    const std::vector<Reference<css::text::XTextContent>>& all();

    std::shared_ptr<WordRange> range_;
    std::optional<std::vector<Reference<css::text::XTextContent>>> all_;
};

}  // namespace office::writer
