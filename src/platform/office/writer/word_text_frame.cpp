/*
 * Gives the text, inner margins and text direction of a box that may be either a Writer text frame
 * or a drawing shape. The two kinds expose their text through different interfaces and name their
 * properties differently, so text(), margin() and orientation() each branch on info_.drawing. The
 * member table only forwards to these three.
 */
#include "platform/office/writer/word_text_frame.h"

#include <com/sun/star/text/XTextFrame.hpp>

#include "platform/errors.h"
#include "platform/office/writer/uno_props.h"
#include "platform/office/writer/word_range.h"
#include "platform/office/writer/word_units.h"

using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::writer {

WordTextFrame::WordTextFrame(std::shared_ptr<WordContext> context, ShapeInfo info)
    : WordObject<WordTextFrame>(std::move(context)), info_(std::move(info)) {}

// A Writer frame hands out its text through XTextFrame, while a drawing shape is itself the XText.
// UNO_QUERY_THROW raises an exception if the object lacks the interface, so the result is not a
// null reference from a failed query.
Reference<css::text::XText> WordTextFrame::text() const {
    if (!info_.drawing) {
        Reference<css::text::XTextFrame> frame(info_.object, UNO_QUERY_THROW);
        return frame->getText();
    }
    return Reference<css::text::XText>(info_.object, UNO_QUERY_THROW);
}

Variant WordTextFrame::margin(int side) {
    // Both name tables must keep the order top, left, bottom, right, since side indexes either of
    // them. It is not range-checked; the member table passes 0 to 3.
    static const char* const kFrame[] = {"TopBorderDistance", "LeftBorderDistance",
                                         "BottomBorderDistance", "RightBorderDistance"};
    static const char* const kDrawing[] = {"TextUpperDistance", "TextLeftDistance",
                                           "TextLowerDistance", "TextRightDistance"};
    const char* name = info_.drawing ? kDrawing[side] : kFrame[side];
    return Variant::single(EmuPoints(AsInt(GetValue(info_.object, name), name)));
}

Variant WordTextFrame::orientation() {
    if (!info_.drawing) {
        switch (AsInt(GetValue(info_.object, "WritingMode"), "WritingMode")) {
            case 2:
                return Variant::int32(4);  // TB_RL
            case 3:
                return Variant::int32(5);  // TB_LR
            case 5:
                return Variant::int32(2);  // BT_LR
            default:
                return Variant::int32(1);
        }
    }
    // Either property may be absent on a shape; the values then default to no rotation and
    // horizontal text.
    const std::vector<Any> v = GetValues(info_.object, {"RotateAngle", "TextWritingMode"});
    const std::int32_t angle = v[0].hasValue() ? AsInt(v[0], "RotateAngle") : 0;
    const bool topToBottom = v[1].hasValue() && AsInt(v[1], "TextWritingMode") == 2;
    // Only text boxes report their rotation as a text direction; a turned AutoShape falls through
    // to the last line. The angle is in 1/100 degree and must match exactly. A text box at 9000
    // gives 6 with top-to-bottom text and 2 without, and at 27000 it gives 5 in both cases.
    if (info_.kind == ShapeKind::TextBox && angle == 9000)
        return Variant::int32(topToBottom ? 6 : 2);
    if (info_.kind == ShapeKind::TextBox && angle == 27000) return Variant::int32(5);
    return Variant::int32(topToBottom ? 4 : 1);
}

const MemberTable<WordTextFrame>& WordTextFrame::members() {
    using T = WordTextFrame;
    static const MemberTable<T> table =
        MemberTable<T>()
            .property("HasText",
                      [](T& t, const Args&) {
                          // The test is on the plain string, so a box holding just a space has
                          // text.
                          return Variant::int32(t.text()->getString().isEmpty() ? 0 : -1);
                      })
            .property("MarginTop", [](T& t, const Args&) { return t.margin(0); })
            .property("MarginLeft", [](T& t, const Args&) { return t.margin(1); })
            .property("MarginBottom", [](T& t, const Args&) { return t.margin(2); })
            .property("MarginRight", [](T& t, const Args&) { return t.margin(3); })
            .property("Orientation", [](T& t, const Args&) { return t.orientation(); })
            .property("TextRange", [](T& t, const Args&) {
                return Variant::object(WordRange::Story(t.context(), t.text(), false, false));
            });
    return table;
}

}  // namespace office::writer
