#pragma once
// Word's Find of a Range. Execute searches the range's story from the range
// on (the main story's search never sees headers, footers or text boxes);
// when it finds the text it narrows the range to it, and the next Execute of
// the same Find goes on after it.
//
// Members: Execute(FindText, MatchCase, MatchWholeWord, MatchWildcards,
// MatchSoundsLike, MatchAllWordForms, Forward, Wrap, Format, ReplaceWith,
// Replace), Found, Text, MatchCase, MatchWholeWord, Forward, Wrap,
// ClearFormatting. Wildcards, sounds-like, word forms, backward searches and
// replacing raise AutomationError: nothing here does them.

#include <memory>
#include <vector>

#include "platform/office/writer/story_search.h"
#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordRange;

// What Word's Find of one range keeps between calls; the range owns it, so
// every Find object taken from the range shares it.
struct FindState {
    Variant text = Variant::text("");
    bool matchCase = false;
    bool wholeWord = false;
    bool forward = true;
    std::int32_t wrap = 0;  // wdFindStop
    bool found = false;

    // The last search: what it looked for, where, what it found, and which
    // hit the range was narrowed to.
    bool searched = false;
    SearchScope scope;
    rtl::OUString lastText;
    bool lastCase = false;
    bool lastWhole = false;
    std::vector<FoundText> hits;
    size_t hit = 0;
    unsigned generation = 0;
};

class WordFind : public WordObject<WordFind> {
public:
    WordFind(std::shared_ptr<WordContext> context, std::shared_ptr<WordRange> range);

    static const MemberTable<WordFind>& members();
    std::string typeName() const override { return "Find"; }

    // Runs one search; gives Found.
    bool execute(const Args& args);
    FindState& state();

private:
    std::shared_ptr<WordRange> range_;
};

}  // namespace office::writer
