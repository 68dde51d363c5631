#pragma once
// Text search the way Word's Find sees a document: only the story the range
// belongs to. LibreOffice's search runs over every text of the document and
// finds header, footer and frame texts before the body, so its hits are
// filtered to the story; they come in document order.

#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <vector>

#include "platform/office/writer/find_text.h"
#include "platform/office/writer/word_context.h"

namespace office::writer {

struct SearchScope {
    enum class Kind {
        MainStory,  // the body with its tables
        Text,       // the whole of one text (a header, footer or frame)
        Span,       // part of one text
    };
    Kind kind = Kind::MainStory;
    Reference<css::text::XText> text;        // Text and Span
    Reference<css::text::XTextRange> range;  // Span
};

struct SearchOptions {
    SearchString what;
    bool matchCase = false;
    bool wholeWord = false;
};

// An occurrence and the text it lies in.
struct FoundText {
    Reference<css::text::XTextRange> range;
    Reference<css::text::XText> text;
};

// Every occurrence inside the scope, in document order; occurrences do not
// overlap.
std::vector<FoundText> FindAll(const WordContext& context, const SearchScope& scope,
                               const SearchOptions& options);

// The order of the starts of two ranges of the main story: negative when a
// starts before b, 0 at the same place, positive after.
int CompareInMainStory(const WordContext& context, const Reference<css::text::XTextRange>& a,
                       const Reference<css::text::XTextRange>& b);

// The same for two ranges of one text (compareRegionStarts / Ends).
int CompareStarts(const Reference<css::text::XText>& text,
                  const Reference<css::text::XTextRange>& a,
                  const Reference<css::text::XTextRange>& b);
int CompareEnds(const Reference<css::text::XText>& text, const Reference<css::text::XTextRange>& a,
                const Reference<css::text::XTextRange>& b);

}  // namespace office::writer
