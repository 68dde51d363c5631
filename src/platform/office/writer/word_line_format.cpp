/*
 * Reduces the line of a shape to one Line record, whichever kind of object it is. For a drawing,
 * line() reads the line properties; for a frame or picture it takes the first border side that is
 * present. The members call line() afresh and pick one field, so each access reads the document
 * again and nothing is cached.
 */
#include "platform/office/writer/word_line_format.h"

#include <com/sun/star/drawing/LineDash.hpp>

#include "platform/errors.h"
#include "platform/office/writer/uno_props.h"
#include "platform/office/writer/word_codes.h"
#include "platform/office/writer/word_color_format.h"
#include "platform/office/writer/word_units.h"

namespace office::writer {

namespace {

// MsoLineStyle of a frame border (BorderLineStyle).
std::int32_t FrameLineStyle(std::int32_t s) {
    // The three thin-thick and three thick-thin values differ only in the gap between the lines,
    // which is dropped here. Dotted and dashed borders fall to single, since their pattern is
    // reported as the dash style instead.
    switch (s) {
        case 3:
        case 15:
            return 2;  // double: thin thin
        case 4:
        case 5:
        case 6:
            return 3;  // thin thick
        case 7:
        case 8:
        case 9:
            return 4;  // thick thin
        default:
            return 1;
    }
}

}  // namespace

WordLineFormat::WordLineFormat(std::shared_ptr<WordContext> context, ShapeInfo info)
    : WordObject<WordLineFormat>(std::move(context)), info_(std::move(info)) {}

WordLineFormat::Line WordLineFormat::line() {
    Line l;
    // This branch leaves style at its initial 1.
    if (info_.drawing) {
        const std::vector<Any> v =
            GetValues(info_.object, {"LineStyle", "LineColor", "LineWidth", "LineDash", "LineCap"});
        const std::int32_t style = AsInt(v[0], "the line style");
        // Line style 0 means no line; any other value, solid or dashed, is drawn.
        l.visible = style != 0;
        l.color = l.visible ? AsInt(v[1], "the line colour") & 0xFFFFFF : 0;
        l.width = AsInt(v[2], "the line width");
        // Read whatever the line style is; DashStyleCode gets the style along with the pattern.
        const auto d = AsStruct<css::drawing::LineDash>(v[3], "the line dash");
        LineDash dash{static_cast<std::int32_t>(d.Style),   d.Dots,
                      static_cast<std::int32_t>(d.DotLen),  d.Dashes,
                      static_cast<std::int32_t>(d.DashLen), static_cast<std::int32_t>(d.Distance)};
        // The line cap may come without a value and then counts as 0, the flat cap; the properties
        // above have no such fallback.
        l.dash = DashStyleCode(style, dash, v[4].hasValue() ? AsInt(v[4], "the line cap") : 0);
        return l;
    }
    // A frame or picture: its border, the same on every side when Word drew it.
    const std::vector<Any> v =
        GetValues(info_.object, {"TopBorder", "LeftBorder", "BottomBorder", "RightBorder"});
    // The first side present wins, in the order top, left, bottom, right: a picture with only a
    // bottom border of width 35 is visible with width 35. With no side present the initial values
    // stand: invisible, black, width 0, single.
    for (const Any& side : v) {
        const BorderLine b = ToBorderLine(side);
        if (!b.present()) continue;
        l.visible = true;
        l.color = b.color & 0xFFFFFF;
        l.width = b.width;
        l.style = FrameLineStyle(b.style);
        l.dash = FrameDashStyleCode(b.style);
        break;
    }
    return l;
}

const MemberTable<WordLineFormat>& WordLineFormat::members() {
    using L = WordLineFormat;
    static const MemberTable<L> table =
        MemberTable<L>()
            .property("Visible",
                      [](L& l, const Args&) { return Variant::int32(l.line().visible ? -1 : 0); })
            .property("ForeColor",
                      [](L& l, const Args&) {
                          // The colour is worked out when the function is called, which can be
                          // after this LineFormat is gone. So it captures the context and shape
                          // info by value and builds a temporary WordLineFormat, never holding on
                          // to l.
                          return Variant::object(std::make_shared<WordColorFormat>(
                              l.context(), [context = l.context(), info = l.info_] {
                                  return WordRgb(WordLineFormat(context, info).line().color);
                              }));
                      })
            .property("BackColor",
                      [](L& l, const Args&) {
                          // 16777215 is 0xFFFFFF, the same in either byte order, so it needs no
                          // WordRgb.
                          return Variant::object(std::make_shared<WordColorFormat>(
                              l.context(), [] { return 16777215; }));
                      })
            .property("Style", [](L& l, const Args&) { return Variant::int32(l.line().style); })
            .property("DashStyle", [](L& l, const Args&) { return Variant::int32(l.line().dash); })
            .property("Weight",
                      [](L& l, const Args&) { return Variant::single(TwipPoints(l.line().width)); })
            .property("Pattern", [](L&, const Args&) -> Variant {
                // The lambda only throws, so without the stated return type it would be deduced as
                // void and not fit a property getter.
                throw AutomationError("LibreOffice keeps no pattern of a line");
            });
    return table;
}

}  // namespace office::writer
