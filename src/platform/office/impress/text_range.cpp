/*
 * Gives access to the whole text of a shape. Text and Length both read the paragraphs from UNO on
 * each call and join them with PowerPointText, so they follow edits and count the same separators.
 * Font and ParagraphFormat are new objects on the same shape.
 */
#include "platform/office/impress/text_range.h"

#include <com/sun/star/text/XText.hpp>

#include "platform/office/impress/font.h"
#include "platform/office/impress/paragraph_format.h"
#include "platform/office/impress/text_runs.h"
#include "platform/office/uno/uno_convert.h"

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace office::impress {

TextRange::TextRange(std::shared_ptr<uno::OfficeConnection> connection, Reference<css::drawing::XShape> shape)
    : UnoDispatch<TextRange>(std::move(connection)), shape_(std::move(shape)) {}

const MemberTable<TextRange>& TextRange::members() {
    using R = TextRange;
    static const auto table = [] {
        MemberTable<R> t;
        t.property("Text", [](R& r, const Args&) {
            // Throws if the shape has no text interface, where TextFrame's HasText would return
            // false.
            Reference<css::text::XText> text(r.shape(), UNO_QUERY_THROW);
            return Variant::text(uno::ToGbk(PowerPointText(ReadParagraphs(text, {}))));
        });
        t.property("Length", [](R& r, const Args&) {
            Reference<css::text::XText> text(r.shape(), UNO_QUERY_THROW);
            // Measured before the conversion to GBK, in UTF-16 units. A Chinese character such as
            // U+58F0 counts as 1 here but takes two bytes in the string that Text returns.
            return Variant::int32(PowerPointText(ReadParagraphs(text, {})).getLength());
        });
        t.property("Font", [](R& r, const Args&) {
            return Variant::object(std::make_shared<Font>(r.connectionPtr(), r.shape()));
        });
        t.property("ParagraphFormat", [](R& r, const Args&) {
            return Variant::object(std::make_shared<ParagraphFormat>(r.connectionPtr(), r.shape()));
        });
        return t;
    }();
    return table;
}

}  // namespace office::impress
