/*
 * Collects the frames of a header or footer that hold a page-number field and offers them as a
 * collection. frames() goes through the text's elements and the frames anchored in them, with
 * HoldsPageNumber as the filter, and keeps the list for the life of the object. The restart number
 * does not come from that text at all but from the start of the document body, so it is the same
 * for every header and footer.
 */
#include "platform/office/writer/word_page_numbers.h"

#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextFrame.hpp>

#include "platform/errors.h"
#include "platform/office/writer/story_text.h"
#include "platform/office/writer/uno_props.h"
#include "platform/office/writer/word_codes.h"

using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::writer {

namespace {

bool HoldsPageNumber(const WordContext& context, const Reference<css::text::XText>& text) {
    for (const Reference<css::text::XTextContent>& p : context.elements(text)) {
        Reference<css::container::XEnumerationAccess> portions(p, UNO_QUERY);
        // An element that cannot enumerate portions, as a text table cannot, is passed over, so a
        // number inside it does not count.
        if (!portions.is()) continue;
        Reference<css::container::XEnumeration> e = portions->createEnumeration();
        while (e->hasMoreElements()) {
            Reference<css::uno::XInterface> portion(e->nextElement(), UNO_QUERY);
            // TextField is asked of ordinary text portions too, so v[1] is used only after the
            // type has shown the portion to be a field.
            const std::vector<Any> v = GetValues(portion, {"TextPortionType", "TextField"});
            if (AsString(v[0], "the portion type") != "TextField") continue;
            Reference<css::uno::XInterface> field(v[1], UNO_QUERY);
            // Other fields, such as a date or the page count, do not match, and the search goes
            // on.
            if (Supports(field, "com.sun.star.text.textfield.PageNumber")) return true;
        }
    }
    return false;
}

}  // namespace

WordPageNumbers::WordPageNumbers(std::shared_ptr<WordContext> context,
                                 Reference<css::text::XText> text)
    : WordObject<WordPageNumbers>(std::move(context)), text_(std::move(text)) {}

const std::vector<Reference<css::text::XTextContent>>& WordPageNumbers::frames() {
    // The optional tells "not searched yet" from "searched and found none", so an empty result is
    // not searched again. Count and Item thus agree on one list, and frames added later appear
    // only in a new PageNumbers object.
    if (!frames_) {
        std::vector<Reference<css::text::XTextContent>> list;
        // Without a header or footer the list is simply empty: Count is 0 and any Item raises the
        // error.
        if (text_.is()) {
            for (const Reference<css::text::XTextContent>& p : context()->elements(text_)) {
                for (const Reference<css::text::XTextContent>& frame : FramesAnchoredIn(p)) {
                    Reference<css::text::XTextFrame> f(frame, UNO_QUERY);
                    if (f.is() && HoldsPageNumber(*context(), f->getText())) list.push_back(frame);
                }
            }
        }
        // Stored only when complete, so an exception during the walk leaves frames_ unset and the
        // next call starts over.
        frames_ = std::move(list);
    }
    return *frames_;
}

std::optional<std::int32_t> WordPageNumbers::restart() {
    Reference<css::text::XTextCursor> start = context()->body()->createTextCursor();
    start->gotoStart(false);
    const Any offset = GetValue(start, "PageNumberOffset");
    // No value means no restart, while an offset of 0 is still a value. StartingNumber gives 0 in
    // both cases; only RestartNumberingAtSection tells them apart.
    if (!offset.hasValue()) return std::nullopt;
    return AsInt(offset, "the page number offset");
}

const MemberTable<WordPageNumbers>& WordPageNumbers::members() {
    using N = WordPageNumbers;
    static const MemberTable<N> table =
        MemberTable<N>()
            .property("Count",
                      [](N& n, const Args&) {
                          return Variant::int32(static_cast<std::int32_t>(n.frames().size()));
                      })
            .property("Item",
                      [](N& n, const Args& a) {
                          const std::int32_t i = RequiredArg(a, 0, "Item").asInt32();
                          const auto& list = n.frames();
                          // The test for i < 1 is essential: 0 would pass the size test and then
                          // index the list at -1.
                          if (i < 1 || static_cast<size_t>(i) > list.size()) {
                              throw AutomationError(
                                  "PageNumbers.Item(" + std::to_string(i) +
                                  "): the requested member of the collection does not exist");
                          }
                          // The item takes its own reference to the frame and does not need the
                          // collection to stay alive.
                          return Variant::object(std::make_shared<WordPageNumber>(
                              n.context(), list[static_cast<size_t>(i - 1)]));
                      })
            .defaultMember("Item")
            .property("StartingNumber",
                      [](N& n, const Args&) { return Variant::int32(n.restart().value_or(0)); })
            .property("RestartNumberingAtSection",
                      [](N& n, const Args&) { return Variant::boolean(n.restart().has_value()); });
    return table;
}

WordPageNumber::WordPageNumber(std::shared_ptr<WordContext> context,
                               Reference<css::text::XTextContent> frame)
    : WordObject<WordPageNumber>(std::move(context)), frame_(std::move(frame)) {}

const MemberTable<WordPageNumber>& WordPageNumber::members() {
    using N = WordPageNumber;
    static const MemberTable<N> table =
        MemberTable<N>().property("Alignment", [](N& n, const Args&) {
            // Alignment is where the frame itself sits across the page, not how the paragraph
            // inside it is aligned.
            return Variant::int32(
                PageNumberAlignmentCode(AsInt(GetValue(n.frame_, "HoriOrient"), "the alignment")));
        });
    return table;
}

}  // namespace office::writer
