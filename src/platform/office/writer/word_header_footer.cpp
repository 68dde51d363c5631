/*
 * Finds the Writer text behind a Word header or footer. The collection holds a page style and a
 * header-or-footer flag, and its Item makes a new object from those two and an index from 1 to 3.
 * text() turns the three into one of six page style properties, or into null when the page has no
 * such text of its own. Range and PageNumbers call it on every access, and both accept null: Range
 * gives an empty story, PageNumbers a collection without items.
 */
#include "platform/office/writer/word_header_footer.h"

#include "platform/errors.h"
#include "platform/office/writer/uno_props.h"
#include "platform/office/writer/word_page_numbers.h"
#include "platform/office/writer/word_range.h"

using css::uno::UNO_QUERY;

namespace office::writer {

WordHeadersFooters::WordHeadersFooters(std::shared_ptr<WordContext> context,
                                       Reference<css::beans::XPropertySet> pageStyle, bool header)
    : WordObject<WordHeadersFooters>(std::move(context)),
      style_(std::move(pageStyle)),
      header_(header) {}

const MemberTable<WordHeadersFooters>& WordHeadersFooters::members() {
    using H = WordHeadersFooters;
    // Count is a fixed 3 because all three items exist whatever the page style has; a missing
    // header shows only once an item's text is read.
    static const MemberTable<H> table =
        MemberTable<H>()
            .property("Count", [](H&, const Args&) { return Variant::int32(3); })
            .property("Item",
                      [](H& h, const Args& a) {
                          const std::int32_t i = RequiredArg(a, 0, "Item").asInt32();
                          // This check is what keeps index_ - 1 within the table in text(), which
                          // does not test the index again.
                          if (i < 1 || i > 3) {
                              throw AutomationError(
                                  "HeadersFooters.Item(" + std::to_string(i) +
                                  "): the requested member of the collection does not exist");
                          }
                          return Variant::object(std::make_shared<WordHeaderFooter>(
                              h.context(), h.style_, h.header_, i));
                      })
            .defaultMember("Item");
    return table;
}

WordHeaderFooter::WordHeaderFooter(std::shared_ptr<WordContext> context,
                                   Reference<css::beans::XPropertySet> pageStyle, bool header,
                                   std::int32_t index)
    : WordObject<WordHeaderFooter>(std::move(context)),
      style_(std::move(pageStyle)),
      header_(header),
      index_(index) {}

Reference<css::text::XText> WordHeaderFooter::text() const {
    // The row is the flag used as 0 or 1, the column the index less one: a header with index 3
    // takes kTexts[1][2], HeaderTextLeft.
    static const char* const kTexts[2][3] = {{"FooterText", "FooterTextFirst", "FooterTextLeft"},
                                             {"HeaderText", "HeaderTextFirst", "HeaderTextLeft"}};
    const std::vector<Any> v = GetValues(
        style_, {header_ ? "HeaderIsOn" : "FooterIsOn", "FirstIsShared",
                 header_ ? "HeaderIsShared" : "FooterIsShared", kTexts[header_][index_ - 1]});
    // This one switch decides for all three items, so it is tested before the sharing flags, which
    // matter only when there is a header or footer at all.
    if (!AsBool(v[0], "whether the page has a header or footer")) return nullptr;
    // Where the page shares the first page's or even pages' header, Writer
    // keeps the primary one's text there; Word's own is empty.
    if (index_ == 2 && AsBool(v[1], "FirstIsShared")) return nullptr;
    // Headers and footers each have their own left-right flag, chosen above, while FirstIsShared
    // covers both.
    if (index_ == 3 && AsBool(v[2], "whether left and right pages share it")) return nullptr;
    return Reference<css::text::XText>(v[3], UNO_QUERY);
}

const MemberTable<WordHeaderFooter>& WordHeaderFooter::members() {
    using H = WordHeaderFooter;
    static const MemberTable<H> table =
        MemberTable<H>()
            .property("Range",
                      [](H& h, const Args&) {
                          // Held in a local so that the null test and the story use the same
                          // reference; a second call would read the page style again.
                          Reference<css::text::XText> t = h.text();
                          if (!t.is())
                              return Variant::object(WordRange::EmptyStory(
                                  h.context(), h.header_ ? "Header" : "Footer"));
                          return Variant::object(WordRange::Story(h.context(), t, true, true));
                      })
            .property("PageNumbers",
                      [](H& h, const Args&) {
                          return Variant::object(
                              std::make_shared<WordPageNumbers>(h.context(), h.text()));
                      })
            .property("IsHeader", [](H& h, const Args&) { return Variant::boolean(h.header_); })
            .property("Index", [](H& h, const Args&) { return Variant::int32(h.index_); });
    return table;
}

}  // namespace office::writer
