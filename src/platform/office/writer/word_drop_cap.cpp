/*
 * Reads a paragraph's drop cap afresh from Writer on each member access and keeps nothing but the
 * paragraph. format() fetches the raw settings, and required() adds the check that a drop cap
 * exists. Position goes through format() so that it can answer for a paragraph without one, while
 * the other members go through required() and raise.
 */
#include "platform/office/writer/word_drop_cap.h"

#include <com/sun/star/style/DropCapFormat.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextRange.hpp>

#include "platform/errors.h"
#include "platform/office/uno/uno_convert.h"
#include "platform/office/writer/script_kind.h"
#include "platform/office/writer/uno_props.h"
#include "platform/office/writer/word_units.h"

using css::uno::UNO_QUERY_THROW;

namespace office::writer {

WordDropCap::WordDropCap(std::shared_ptr<WordContext> context,
                         Reference<css::text::XTextContent> paragraph)
    : WordObject<WordDropCap>(std::move(context)), paragraph_(std::move(paragraph)) {}

WordDropCap::Format WordDropCap::format() {
    const std::vector<Any> v = GetValues(paragraph_, {"DropCapFormat", "DropCapCharStyleName"});
    const auto f = AsStruct<css::style::DropCapFormat>(v[0], "the drop cap format");
    Format out;
    out.lines = f.Lines;
    out.count = f.Count;
    out.distance = f.Distance;
    // The style name can be void; out.style then stays empty, which fontName() takes as no
    // character style.
    if (v[1].hasValue()) out.style = AsString(v[1], "the drop cap style");
    return out;
}

WordDropCap::Format WordDropCap::required() {
    Format f = format();
    // Either zero means there is no drop cap, the same test as in position(): 3 lines with a count
    // of 0 is none.
    if (f.lines == 0 || f.count == 0) throw AutomationError("the paragraph has no drop cap");
    return f;
}

Variant WordDropCap::position() {
    const Format f = format();
    return Variant::int32(f.lines == 0 || f.count == 0 ? 0 : 1);
}

Variant WordDropCap::fontName() {
    const Format f = required();
    // The dropped letters, to tell a Chinese letter (East Asian font) from a
    // Latin one.
    Reference<css::text::XTextRange> p(paragraph_, UNO_QUERY_THROW);
    Reference<css::text::XTextCursor> c = p->getText()->createTextCursorByRange(p->getStart());
    // Selects the dropped letters from the paragraph's start: a count of 2 covers the first two
    // characters. The cast is for goRight, which takes a 16-bit count.
    c->goRight(static_cast<sal_Int16>(f.count), true);
    const bool eastAsian = ScriptOf(c->getString()) == Script::EastAsian;
    const char* property = eastAsian ? "CharFontNameAsian" : "CharFontName";
    Reference<css::beans::XPropertySet> style;
    // The drop cap's character style decides the font. When none is named, or the named one is not
    // found, the font set on the selected letters themselves is used.
    if (!f.style.isEmpty()) style = context()->characterStyle(f.style);
    const Any name = style.is() ? style->getPropertyValue(rtl::OUString::createFromAscii(property))
                                : GetValue(c, property);
    return Variant::text(uno::ToGbk(AsString(name, "the drop cap font")));
}

Variant WordDropCap::lines() { return Variant::int32(required().lines); }

Variant WordDropCap::distance() { return Variant::single(TwipPoints(required().distance)); }

const MemberTable<WordDropCap>& WordDropCap::members() {
    using D = WordDropCap;
    static const MemberTable<D> table = MemberTable<D>()
                                            .property("Position", Getter(&D::position))
                                            .property("FontName", Getter(&D::fontName))
                                            .property("LinesToDrop", Getter(&D::lines))
                                            .property("DistanceFromText", Getter(&D::distance));
    return table;
}

}  // namespace office::writer
