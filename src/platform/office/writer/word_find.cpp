/*
 * Runs Word's Find over a list of hits instead of searching step by step. execute() merges its
 * arguments into the FindState owned by the range, collects all hits in the scope with FindAll,
 * then narrows the range to one of them. A repeated call with the same settings just moves to the
 * next hit in the kept list, as long as the range's generation shows it unchanged since the last
 * find. New settings or a changed range cause a new FindAll.
 */
#include "platform/office/writer/word_find.h"

#include "platform/errors.h"
#include "platform/office/uno/uno_convert.h"
#include "platform/office/writer/word_range.h"

namespace office::writer {

namespace {

// An empty argument keeps the stored setting, so a value given to one Execute also holds for later
// calls that leave it out.
bool Flag(const Args& args, size_t i, bool current) {
    const Variant& v = ArgAt(args, i);
    return v.isEmpty() ? current : v.asBool();
}

// An explicit False passes like an omitted argument; only a true value is refused.
void Refuse(const Args& args, size_t i, const char* what) {
    const Variant& v = ArgAt(args, i);
    if (!v.isEmpty() && v.asBool()) {
        throw AutomationError(std::string("Find.Execute: ") + what + " is not supported");
    }
}

}  // namespace

WordFind::WordFind(std::shared_ptr<WordContext> context, std::shared_ptr<WordRange> range)
    : WordObject<WordFind>(std::move(context)), range_(std::move(range)) {}

FindState& WordFind::state() { return range_->findState(); }

bool WordFind::execute(const Args& args) {
    FindState& st = state();
    const Variant& textArg = ArgAt(args, 0);
    if (!textArg.isEmpty()) st.text = Variant::text(VarToStr(textArg));
    st.matchCase = Flag(args, 1, st.matchCase);
    st.wholeWord = Flag(args, 2, st.wholeWord);
    Refuse(args, 3, "a search with wildcards");
    Refuse(args, 4, "a search by sound");
    Refuse(args, 5, "a search for all word forms");
    st.forward = Flag(args, 6, st.forward);
    if (!ArgAt(args, 7).isEmpty()) st.wrap = ArgAt(args, 7).asInt32();
    const Variant& replace = ArgAt(args, 10);
    if (!replace.isEmpty() && replace.asInt32() != 0) {
        throw AutomationError("Find.Execute: replacing is not supported");
    }
    if (!st.forward) throw AutomationError("Find.Execute: a backward search is not supported");

    const rtl::OUString wanted = uno::FromGbk(st.text.asText());
    // Only what shapes the hit list is compared. Wrap is left out because it matters only when
    // choosing the next hit, so changing it needs no new search.
    const bool same = st.searched && wanted == st.lastText && st.matchCase == st.lastCase &&
                      st.wholeWord == st.lastWhole;
    // The range is still the text this search found: go on after it.
    const bool continuing = st.searched && st.found && range_->generation() == st.generation;

    size_t next = 0;
    if (continuing && same) {
        next = st.hit + 1;
    } else {
        // When continuing, the first search's scope is kept: the range has been narrowed to the
        // hit and no longer shows where the search began.
        if (!continuing) st.scope = range_->scope();
        SearchOptions options;
        options.what = DecodeFindText(wanted);
        options.matchCase = st.matchCase;
        options.wholeWord = st.wholeWord;
        st.hits = FindAll(*context(), st.scope, options);
        st.lastText = wanted;
        st.lastCase = st.matchCase;
        st.lastWhole = st.wholeWord;
        st.searched = true;
        if (continuing) {
            // Another text after a find: from the end of the text found on.
            const Reference<css::text::XTextRange> from = range_->end();
            while (next < st.hits.size()) {
                const Reference<css::text::XTextRange>& h = st.hits[next].range;
                const int order = st.scope.kind == SearchScope::Kind::MainStory
                                      ? CompareInMainStory(*context(), h, from)
                                      : CompareStarts(st.scope.text, h, from);
                // Skips hits that start before the end of the text last found; one starting
                // exactly there compares as 0 and is taken.
                if (order >= 0) break;
                ++next;
            }
        }
    }
    // wdFindContinue goes round to the beginning once.
    if (next >= st.hits.size() && st.wrap == 1 && !st.hits.empty() && continuing) next = 0;
    st.found = next < st.hits.size();
    if (st.found) {
        st.hit = next;
        range_->narrowTo(st.hits[next].range, st.hits[next].text);
        // Read after narrowTo, so that the next call compares with the range as this search left
        // it; a different generation then means the range was changed elsewhere.
        st.generation = range_->generation();
    }
    return st.found;
}

const MemberTable<WordFind>& WordFind::members() {
    using F = WordFind;
    static const MemberTable<F> table =
        MemberTable<F>()
            .method("Execute", [](F& f, const Args& a) { return Variant::boolean(f.execute(a)); })
            .property("Found", [](F& f, const Args&) { return Variant::boolean(f.state().found); })
            .property(
                "Text", [](F& f, const Args&) { return f.state().text; },
                [](F& f, const Variant& v, const Args&) {
                    f.state().text = Variant::text(VarToStr(v));
                })
            .property(
                "MatchCase",
                [](F& f, const Args&) { return Variant::boolean(f.state().matchCase); },
                [](F& f, const Variant& v, const Args&) { f.state().matchCase = v.asBool(); })
            .property(
                "MatchWholeWord",
                [](F& f, const Args&) { return Variant::boolean(f.state().wholeWord); },
                [](F& f, const Variant& v, const Args&) { f.state().wholeWord = v.asBool(); })
            .property(
                "Forward", [](F& f, const Args&) { return Variant::boolean(f.state().forward); },
                [](F& f, const Variant& v, const Args&) { f.state().forward = v.asBool(); })
            .property(
                "Wrap", [](F& f, const Args&) { return Variant::int32(f.state().wrap); },
                [](F& f, const Variant& v, const Args&) { f.state().wrap = v.asInt32(); })
            .method("ClearFormatting", [](F&, const Args&) { return Variant(); });
    return table;
}

}  // namespace office::writer
