/*
 * Runs the office's search over the document, keeps the hits inside a scope, and puts ranges in
 * order. FindAll shares one descriptor between calls through the context's DocumentSearch, which
 * also remembers the settings last sent; descriptor and memory must be kept in step. The compare
 * functions turn UNO's sign round, so that negative means earlier, and both the span filter and
 * the story order rely on that.
 */
#include "platform/office/writer/story_search.h"

#include <algorithm>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextRangeCompare.hpp>
#include <com/sun/star/util/XSearchDescriptor.hpp>
#include <com/sun/star/util/XSearchable.hpp>
#include <utility>

#include "platform/errors.h"
#include "platform/office/writer/story_order.h"
#include "platform/office/writer/story_text.h"
#include "platform/office/writer/uno_props.h"

using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::writer {

namespace {

Reference<css::text::XTextRangeCompare> Comparer(const Reference<css::text::XText>& text) {
    return Reference<css::text::XTextRangeCompare>(text, UNO_QUERY_THROW);
}

}  // namespace

int CompareStarts(const Reference<css::text::XText>& text,
                  const Reference<css::text::XTextRange>& a,
                  const Reference<css::text::XTextRange>& b) {
    // compareRegionStarts gives 1 when the first range starts before the second.
    return -Comparer(text)->compareRegionStarts(a, b);
}

// Negative when a ends before b, after the same change of sign as for the starts.
int CompareEnds(const Reference<css::text::XText>& text, const Reference<css::text::XTextRange>& a,
                const Reference<css::text::XTextRange>& b) {
    return -Comparer(text)->compareRegionEnds(a, b);
}

// Both ranges must lie in the main story; across two texts, one from elsewhere makes IndexInStory
// throw.
int CompareInMainStory(const WordContext& context, const Reference<css::text::XTextRange>& a,
                       const Reference<css::text::XTextRange>& b) {
    const Reference<css::text::XText> ta = a->getText();
    // Within one text the comparison is exact to the character and needs no list of the story.
    if (ta == b->getText()) return CompareStarts(ta, a, b);
    // In different texts (the body and a cell, or two cells): by the order
    // of their paragraphs in the story.
    const std::vector<Reference<css::text::XTextContent>> story =
        StoryParagraphs(context, context.body(), false);
    const size_t ia = IndexInStory(story, a->getStart());
    const size_t ib = IndexInStory(story, b->getStart());
    // The indices are unsigned, so they are compared and not subtracted: 2 minus 5 would wrap to a
    // huge number.
    return ia < ib ? -1 : (ia > ib ? 1 : 0);
}

std::vector<FoundText> FindAll(const WordContext& context, const SearchScope& scope,
                               const SearchOptions& options) {
    std::vector<FoundText> hits;
    if (options.what.text.isEmpty()) return hits;
    // Every call is a round trip to the office: the descriptor is made once
    // per document, and only settings that differ from the last search are sent.
    Reference<css::util::XSearchable> searchable(context.document(), UNO_QUERY_THROW);
    DocumentSearch& search = context.search();
    if (!search.descriptor.is()) {
        search.descriptor = searchable->createSearchDescriptor();
        // A new descriptor knows none of the remembered settings, so this makes each one go out
        // whatever its remembered value.
        search.sent = false;
    }
    Reference<css::beans::XPropertySet> props(search.descriptor, UNO_QUERY_THROW);
    // Sent once per descriptor, as no search here changes it.
    if (!search.sent) props->setPropertyValue("SearchSimilarity", Any(false));
    if (!search.sent || search.text != options.what.text) {
        search.descriptor->setSearchString(options.what.text);
        // Remembered only after the call has succeeded. If it throws, the old value stays and the
        // next search sends the text again.
        search.text = options.what.text;
    }
    if (!search.sent || search.matchCase != options.matchCase) {
        props->setPropertyValue("SearchCaseSensitive", Any(options.matchCase));
        search.matchCase = options.matchCase;
    }
    if (!search.sent || search.wholeWord != options.wholeWord) {
        props->setPropertyValue("SearchWords", Any(options.wholeWord));
        search.wholeWord = options.wholeWord;
    }
    if (!search.sent || search.regex != options.what.regex) {
        props->setPropertyValue("SearchRegularExpression", Any(options.what.regex));
        search.regex = options.what.regex;
    }
    // Set last: if a first round breaks off midway, the next search sends the full set.
    search.sent = true;

    Reference<css::container::XIndexAccess> found = searchable->findAll(search.descriptor);
    if (!found.is()) return hits;
    const sal_Int32 n = found->getCount();
    for (sal_Int32 i = 0; i < n; ++i) {
        Reference<css::text::XTextRange> hit(found->getByIndex(i), UNO_QUERY);
        if (!hit.is()) continue;
        // Fetched once per hit, for the scope check as well as for the result.
        const Reference<css::text::XText> text = hit->getText();
        bool inside = false;
        switch (scope.kind) {
            case SearchScope::Kind::MainStory:
                inside = context.inMainStory(hit, text);
                break;
            case SearchScope::Kind::Text:
                inside = text == scope.text;
                break;
            case SearchScope::Kind::Span:
                // The text is checked first, since ranges of another text cannot be compared. Both
                // bounds are inclusive: for a span from 5 to 10, a hit from 5 to 10 counts and one
                // from 8 to 11 does not.
                inside = text == scope.text && CompareStarts(scope.text, scope.range, hit) <= 0 &&
                         CompareEnds(scope.text, hit, scope.range) <= 0;
                break;
        }
        if (inside) hits.push_back({hit, text});
    }
    return hits;
}

}  // namespace office::writer
