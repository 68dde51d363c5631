#pragma once
// Word's HeadersFooters of a section and one HeaderFooter: item 1 the
// primary (odd-page) one, 2 the first page's, 3 the even pages'. The first
// page's and even pages' come from the page style's own texts where the page
// style has them apart; where it shares them with the primary one, Word has
// an empty story of its own. A header Writer does not have is Word's empty
// header: one empty paragraph of the header style.
//
// HeadersFooters members: Count, Item(i) (also the default member).
// HeaderFooter members: Range, PageNumbers, IsHeader, Index.

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/text/XText.hpp>
#include <memory>

#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordHeadersFooters : public WordObject<WordHeadersFooters> {
public:
    WordHeadersFooters(std::shared_ptr<WordContext> context,
                       Reference<css::beans::XPropertySet> pageStyle, bool header);
    static const MemberTable<WordHeadersFooters>& members();
    std::string typeName() const override {
        return header_ ? "HeadersFooters (headers)" : "HeadersFooters (footers)";
    }

private:
    Reference<css::beans::XPropertySet> style_;
    bool header_;
};

class WordHeaderFooter : public WordObject<WordHeaderFooter> {
public:
    WordHeaderFooter(std::shared_ptr<WordContext> context,
                     Reference<css::beans::XPropertySet> pageStyle, bool header,
                     std::int32_t index);
    static const MemberTable<WordHeaderFooter>& members();
    std::string typeName() const override {
        return header_ ? "HeaderFooter (header)" : "HeaderFooter (footer)";
    }

    // The Writer text, or null when the page has no such header or footer.
    Reference<css::text::XText> text() const;

private:
    Reference<css::beans::XPropertySet> style_;
    bool header_;
    std::int32_t index_;
};

}  // namespace office::writer
