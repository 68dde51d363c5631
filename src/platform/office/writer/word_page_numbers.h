#pragma once
// Word's PageNumbers of a header or footer: the page numbers placed with
// Insert > Page Numbers, which Word keeps in positioned frames and Writer as
// text frames anchored in the header or footer that hold a page-number
// field. A page-number field typed into the header text itself is no item.
//
// PageNumbers members: Count, Item(i) (also the default member),
// StartingNumber (the number the first section restarts at, 0 when it does
// not), RestartNumberingAtSection. PageNumber member: Alignment.

#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordPageNumbers : public WordObject<WordPageNumbers> {
public:
    // `text`: the header or footer text, null when there is none.
    WordPageNumbers(std::shared_ptr<WordContext> context, Reference<css::text::XText> text);
    static const MemberTable<WordPageNumbers>& members();
    std::string typeName() const override { return "PageNumbers"; }

    const std::vector<Reference<css::text::XTextContent>>& frames();
    // The first section's page number restart, if it has one.
    std::optional<std::int32_t> restart();

private:
    Reference<css::text::XText> text_;
    std::optional<std::vector<Reference<css::text::XTextContent>>> frames_;
};

class WordPageNumber : public WordObject<WordPageNumber> {
public:
    WordPageNumber(std::shared_ptr<WordContext> context, Reference<css::text::XTextContent> frame);
    static const MemberTable<WordPageNumber>& members();
    std::string typeName() const override { return "PageNumber"; }

private:
    Reference<css::text::XTextContent> frame_;
};

}  // namespace office::writer
