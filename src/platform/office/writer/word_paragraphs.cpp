/*
 * Presents the paragraphs of a range as a collection counted from 1. Last, Count and Item share a
 * list that all() builds on first use and keeps, while First asks the range directly and needs no
 * list. Each paragraph handed out is wrapped in a new WordParagraph.
 */
#include "platform/office/writer/word_paragraphs.h"

#include "platform/errors.h"
#include "platform/office/writer/story_text.h"
#include "platform/office/writer/word_paragraph.h"
#include "platform/office/writer/word_range.h"

namespace office::writer {

WordParagraphs::WordParagraphs(std::shared_ptr<WordContext> context,
                               std::shared_ptr<WordRange> range)
    : WordObject<WordParagraphs>(std::move(context)), range_(std::move(range)) {}

const std::vector<Reference<css::text::XTextContent>>& WordParagraphs::all() {
    // The optional tells a list not yet built from an empty one, so an empty result is kept as
    // well.
    if (!all_) {
        std::vector<Reference<css::text::XTextContent>> list;
        if (range_->kind() == WordRange::Kind::Span) {
            // Whole paragraphs, not the parts of them in the range.
            for (const auto& p : range_->paragraphs()) {
                // The start of each part is enough for ParagraphAt to find the paragraph around
                // it.
                list.push_back(ParagraphAt(
                    Reference<css::text::XTextRange>(p, css::uno::UNO_QUERY_THROW)->getStart()));
            }
        } else {
            list = range_->paragraphs();
        }
        // Stored only when complete: if a lookup above throws, all_ stays unset and the next call
        // starts again.
        all_ = std::move(list);
    }
    return *all_;
}

Variant WordParagraphs::first() {
    return Variant::object(std::make_shared<WordParagraph>(context(), range_->firstParagraph()));
}

Variant WordParagraphs::last() {
    const auto& list = all();
    if (list.empty()) throw AutomationError("the range holds no paragraph");
    return Variant::object(std::make_shared<WordParagraph>(context(), list.back()));
}

Variant WordParagraphs::item(const Args& args) {
    const std::int32_t i = RequiredArg(args, 0, "Item").asInt32();
    const auto& list = all();
    // The test for i below 1 comes first, since a negative number cast to size_t would turn huge.
    // With three paragraphs, Item(3) gives list[2], while Item(0) and Item(4) throw.
    if (i < 1 || static_cast<size_t>(i) > list.size()) {
        throw AutomationError("Paragraphs.Item(" + std::to_string(i) +
                              "): the requested member of the collection does not exist");
    }
    return Variant::object(
        std::make_shared<WordParagraph>(context(), list[static_cast<size_t>(i - 1)]));
}

Variant WordParagraphs::count() { return Variant::int32(static_cast<std::int32_t>(all().size())); }

const MemberTable<WordParagraphs>& WordParagraphs::members() {
    using P = WordParagraphs;
    static const MemberTable<P> table =
        MemberTable<P>()
            .property("First", Getter(&P::first))
            .property("Last", Getter(&P::last))
            .property("Count", Getter(&P::count))
            .property("Item", [](P& p, const Args& a) { return p.item(a); })
            .defaultMember("Item");
    return table;
}

}  // namespace office::writer
