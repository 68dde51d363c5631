#pragma once
// Word's PageSetup, from a Writer page style and, for a range inside a text
// section with columns, that section's columns (Word's continuous sections
// come into Writer as text sections). Writer puts the header inside the top
// margin where Word measures the margin to the body text, so the top margin
// is the page style's margin plus the header's height (the same below).
//
// Members: PaperSize, TopMargin, BottomMargin, LeftMargin, RightMargin,
// PageWidth, PageHeight, Orientation, HeaderDistance, FooterDistance,
// DifferentFirstPageHeaderFooter, OddAndEvenPagesHeaderFooter, TextColumns.

#include <com/sun/star/beans/XPropertySet.hpp>
#include <memory>

#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordRange;

class WordPageSetup : public WordObject<WordPageSetup> {
public:
    // `section`: the text section whose columns count, or null for the page's.
    WordPageSetup(std::shared_ptr<WordContext> context,
                  Reference<css::beans::XPropertySet> pageStyle,
                  Reference<css::beans::XPropertySet> section);
    // The page setup where a range begins.
    static std::shared_ptr<WordPageSetup> OfRange(std::shared_ptr<WordContext> context,
                                                  const WordRange& range);

    static const MemberTable<WordPageSetup>& members();
    std::string typeName() const override { return "PageSetup"; }

    const Reference<css::beans::XPropertySet>& pageStyle() const { return style_; }
    const Reference<css::beans::XPropertySet>& section() const { return section_; }

private:
    Reference<css::beans::XPropertySet> style_;
    Reference<css::beans::XPropertySet> section_;
};

}  // namespace office::writer
