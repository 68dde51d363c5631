/*
 * Splits a range into Word's words by walking Writer cursors from the range's start, treating each
 * paragraph mark it passes as a word of its own. words() does the walk, and both members are built
 * on it: item() stops it at the wanted word, count() lets it run on. Nothing is cached, so each
 * access walks again from the start.
 */
#include "platform/office/writer/word_words.h"

#include <com/sun/star/text/XParagraphCursor.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XWordCursor.hpp>

#include "platform/errors.h"
#include "platform/office/writer/story_search.h"
#include "platform/office/writer/uno_props.h"
#include "platform/office/writer/word_range.h"

using css::uno::UNO_QUERY_THROW;

namespace office::writer {

WordWords::WordWords(std::shared_ptr<WordContext> context, std::shared_ptr<WordRange> range)
    : WordObject<WordWords>(std::move(context)), range_(std::move(range)) {}

std::vector<WordWords::Word> WordWords::words(size_t limit) {
    using Cursor = Reference<css::text::XTextCursor>;
    auto range = [](const Cursor& c) { return Up<css::text::XTextRange>(c); };
    std::vector<Word> out;
    const Reference<css::text::XText> text = range_->text();
    const Cursor whole = range_->cursor();
    const bool collapsed = whole->isCollapsed();
    Cursor at = text->createTextCursorByRange(whole->getStart());
    while (out.size() < limit) {
        // Stop at the range's end (a collapsed range has its one word).
        if (!out.empty() && (collapsed || CompareStarts(text, range(at), whole->getEnd()) >= 0))
            break;
        Cursor paragraphEnd = text->createTextCursorByRange(range(at));
        Reference<css::text::XParagraphCursor>(paragraphEnd, UNO_QUERY_THROW)
            ->gotoEndOfParagraph(false);
        Word w;
        if (CompareStarts(text, range(at), range(paragraphEnd)) >= 0) {
            // At the end of a paragraph: its mark.
            w.range = at->getStart();
            w.mark = true;
            out.push_back(w);
            // This is a second interface on the same cursor, so moving next also moves at to the
            // following paragraph. In the last paragraph the move fails and the walk ends with its
            // mark.
            Reference<css::text::XParagraphCursor> next(at, UNO_QUERY_THROW);
            if (!next->gotoNextParagraph(false)) break;
            continue;
        }
        Cursor word = text->createTextCursorByRange(range(at));
        Reference<css::text::XWordCursor> wc(word, UNO_QUERY_THROW);
        // The selection runs to the start of the next word, so blanks after a word belong to it.
        const bool moved = wc->gotoNextWord(true);
        // The word cursor can fail to move or run into the next paragraph. A fresh selection up to
        // the paragraph's end replaces it; as at lies before that end, each round makes progress.
        if (!moved || CompareEnds(text, range(word), range(paragraphEnd)) > 0) {
            // The last word of the paragraph ends at its mark.
            word = text->createTextCursorByRange(range(at));
            word->gotoRange(range(paragraphEnd), true);
        }
        w.range = range(word);
        out.push_back(w);
        at = text->createTextCursorByRange(word->getEnd());
    }
    return out;
}

Variant WordWords::item(const Args& args) {
    const std::int32_t i = RequiredArg(args, 0, "Item").asInt32();
    // Checked before the cast below, which would turn a negative number into a huge limit.
    if (i < 1) throw AutomationError("Words.Item(" + std::to_string(i) + "): no such word");
    const std::vector<Word> list = words(static_cast<size_t>(i));
    if (list.size() < static_cast<size_t>(i)) {
        throw AutomationError("Words.Item(" + std::to_string(i) +
                              "): the requested member of the collection does not exist");
    }
    // The walk was limited to i words, so the last one is the i-th.
    const Word& w = list.back();
    return Variant::object(WordRange::Span(context(), w.range, w.mark));
}

Variant WordWords::count() {
    // The limit bounds the walk, so 100000 is also the highest count returned.
    return Variant::int32(static_cast<std::int32_t>(words(100000).size()));
}

const MemberTable<WordWords>& WordWords::members() {
    using W = WordWords;
    static const MemberTable<W> table =
        MemberTable<W>()
            .property("Item", [](W& w, const Args& a) { return w.item(a); })
            .property("Count", Getter(&W::count))
            .defaultMember("Item");
    return table;
}

}  // namespace office::writer
