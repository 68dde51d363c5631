/*
 * Collects the floating objects of the main story from the document's draw page, sorts them from
 * back to front and serves them by one-based index. The collection is built at the first request
 * and then kept, so Count and Item work on the same list. Each Item call makes a new shape object
 * from a copy of the stored info.
 */
#include "platform/office/writer/word_shapes.h"

#include <algorithm>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/drawing/XDrawPageSupplier.hpp>
#include <com/sun/star/text/TextContentAnchorType.hpp>
#include <com/sun/star/text/XTextContent.hpp>

#include "platform/errors.h"
#include "platform/office/writer/uno_props.h"
#include "platform/office/writer/word_shape.h"

using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::writer {

WordShapes::WordShapes(std::shared_ptr<WordContext> context)
    : WordObject<WordShapes>(std::move(context)) {}

// Fills the list once and afterwards returns the stored one. Shapes added, removed or reordered
// later are not noticed by this object; a new WordShapes is needed to see them.
const std::vector<ShapeInfo>& WordShapes::shapes() {
    if (shapes_) return *shapes_;
    Reference<css::drawing::XDrawPageSupplier> supplier(context()->document(), UNO_QUERY_THROW);
    // Marked deprecated in the SDK for drawings with several pages; a text
    // document has exactly this one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Reference<css::container::XIndexAccess> page(supplier->getDrawPage(), UNO_QUERY_THROW);
#pragma GCC diagnostic pop
    std::vector<std::pair<std::int32_t, ShapeInfo>> found;
    const sal_Int32 n = page->getCount();
    for (sal_Int32 i = 0; i < n; ++i) {
        Reference<css::uno::XInterface> object(page->getByIndex(i), UNO_QUERY);
        if (!object.is()) continue;
        const std::vector<Any> v = GetValues(object, {"AnchorType", "ZOrder"});
        const auto anchorType =
            static_cast<css::text::TextContentAnchorType>(AsInt(v[0], "the anchor type"));
        // Inline objects are not shapes, and objects in text boxes belong
        // to the text box's story.
        if (anchorType == css::text::TextContentAnchorType_AS_CHARACTER ||
            anchorType == css::text::TextContentAnchorType_AT_FRAME) {
            continue;
        }
        Reference<css::text::XTextContent> content(object, UNO_QUERY);
        Reference<css::text::XTextRange> anchor = content.is() ? content->getAnchor() : nullptr;
        // An object that reports no anchor is kept; one whose anchor lies outside the main story,
        // such as in a header, is dropped.
        if (anchor.is() && !context()->inMainStory(anchor)) continue;
        found.push_back({AsInt(v[1], "the z-order"), ClassifyShape(object)});
    }
    // Compares z-order alone, and the stable sort leaves objects with equal values in draw page
    // order, so their indexes do not depend on the sorting algorithm.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ShapeInfo> list;
    for (auto& f : found) list.push_back(std::move(f.second));
    // Stored only once complete: if reading an object throws, the member stays empty and the next
    // call starts afresh instead of serving half a list.
    shapes_ = std::move(list);
    return *shapes_;
}

const MemberTable<WordShapes>& WordShapes::members() {
    using S = WordShapes;
    static const MemberTable<S> table =
        MemberTable<S>()
            .property("Count",
                      [](S& s, const Args&) {
                          return Variant::int32(static_cast<std::int32_t>(s.shapes().size()));
                      })
            .property("Item",
                      [](S& s, const Args& a) {
                          const std::int32_t i = RequiredArg(a, 0, "Item").asInt32();
                          const auto& list = s.shapes();
                          // The test for values below 1 comes first because a negative index cast
                          // to size_t would become a huge number. With three shapes, 1 to 3 are
                          // accepted and map to 0 to 2.
                          if (i < 1 || static_cast<size_t>(i) > list.size()) {
                              throw AutomationError(
                                  "Shapes.Item(" + std::to_string(i) +
                                  "): the requested member of the collection does not exist");
                          }
                          return Variant::object(std::make_shared<WordShape>(
                              s.context(), list[static_cast<size_t>(i - 1)]));
                      })
            .defaultMember("Item");
    return table;
}

}  // namespace office::writer
