/*
 * Describes the text frame of a shape in PowerPoint's terms: anchors, margins, orientation and
 * wrapping. The layout properties are fetched from the shape together on first need and kept in
 * value(), while HasText asks the shape each time and TextRange passes it on to a new object. The
 * writing direction affects more than Orientation, since both anchors depend on it.
 */
#include "platform/office/impress/text_frame.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/drawing/TextHorizontalAdjust.hpp>
#include <com/sun/star/drawing/TextVerticalAdjust.hpp>
#include <com/sun/star/text/WritingMode.hpp>
#include <com/sun/star/text/XTextRange.hpp>

#include "platform/office/impress/ppt_codes.h"
#include "platform/office/impress/text_range.h"
#include "platform/office/impress/uno_values.h"

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::impress {

namespace {

// Positions in the list of FrameNames. Adding or moving a property means changing both in step, or
// handlers will read a neighbour's value.
enum : std::size_t { kWritingMode, kHorizontal, kVertical, kUpper, kLower, kLeft, kRight, kWrap };

const Names& FrameNames() {
    static const Names names =
        MakeNames({"TextWritingMode", "TextHorizontalAdjust", "TextVerticalAdjust", "TextUpperDistance",
                   "TextLowerDistance", "TextLeftDistance", "TextRightDistance", "TextWordWrap"});
    return names;
}

bool Vertical(TextFrame& f) { return AnyInt(f.value(kWritingMode)) == css::text::WritingMode_TB_RL; }

// The anchor across the lines (PowerPoint's vertical anchor) and along them.
// In vertical writing the lines run top to bottom and follow each other from
// the right, so the roles of LibreOffice's two adjustments swap.
std::int32_t VerticalAnchor(TextFrame& f) {
    // In vertical writing the first line stands at the right, so LEFT is the side where the lines
    // end and gives 4, as BOTTOM does in horizontal writing. RIGHT and BLOCK fall to the default
    // of 1.
    if (Vertical(f)) {
        switch (AnyInt(f.value(kHorizontal))) {
            case css::drawing::TextHorizontalAdjust_CENTER: return 3;
            case css::drawing::TextHorizontalAdjust_LEFT: return 4;
            default: return 1;
        }
    }
    // TOP and BLOCK both end in the default, as does a value that matches no case.
    switch (AnyInt(f.value(kVertical))) {
        case css::drawing::TextVerticalAdjust_CENTER: return 3;
        case css::drawing::TextVerticalAdjust_BOTTOM: return 4;
        default: return 1;
    }
}

std::int32_t HorizontalAnchor(TextFrame& f) {
    // The answer is just centred (2) or not (1), so left and right can't be told apart here.
    // Vertical writing takes it from the vertical adjustment, along which its lines run.
    if (Vertical(f))
        return AnyInt(f.value(kVertical)) == css::drawing::TextVerticalAdjust_CENTER ? 2 : 1;
    return AnyInt(f.value(kHorizontal)) == css::drawing::TextHorizontalAdjust_CENTER ? 2 : 1;
}

}  // namespace

TextFrame::TextFrame(std::shared_ptr<uno::OfficeConnection> connection, Reference<css::drawing::XShape> shape)
    : UnoDispatch<TextFrame>(std::move(connection)), shape_(std::move(shape)) {}

const css::uno::Any& TextFrame::value(std::size_t i) {
    // The vector is filled once and never refreshed. A frame object that is kept goes on reporting
    // the old margins and anchors after the shape changes; reading Shape.TextFrame again gives a
    // fresh one.
    if (values_.empty())
        values_ = ReadValues(Reference<css::beans::XPropertySet>(shape_, UNO_QUERY_THROW), FrameNames());
    return values_.at(i);
}

const MemberTable<TextFrame>& TextFrame::members() {
    using F = TextFrame;
    static const auto table = [] {
        MemberTable<F> t;
        t.property("TextRange", [](F& f, const Args&) {
            return Variant::object(std::make_shared<TextRange>(f.connectionPtr(), f.shape()));
        });
        t.property("HasText", [](F& f, const Args&) {
            // A shape without the text interface counts as having no text and raises no error.
            Reference<css::text::XTextRange> text(f.shape(), UNO_QUERY);
            return Variant::int32(TriState(text.is() && !text->getString().isEmpty()));
        });
        t.property("Orientation", [](F& f, const Args&) {
            // LibreOffice's vertical writing keeps East Asian characters
            // upright, and its .ppt export writes it as that text flow.
            return Variant::int32(Vertical(f) ? 4 : 1);
        });
        t.property("HorizontalAnchor", [](F& f, const Args&) { return Variant::int32(HorizontalAnchor(f)); });
        t.property("VerticalAnchor", [](F& f, const Args&) { return Variant::int32(VerticalAnchor(f)); });
        // UNO measures these distances in hundredths of a millimetre, and InsetPoints turns them
        // into points. The other three margins work the same way.
        t.property("MarginTop", [](F& f, const Args&) {
            return Variant::single(InsetPoints(AnyInt(f.value(kUpper))));
        });
        t.property("MarginBottom", [](F& f, const Args&) {
            return Variant::single(InsetPoints(AnyInt(f.value(kLower))));
        });
        t.property("MarginLeft", [](F& f, const Args&) {
            return Variant::single(InsetPoints(AnyInt(f.value(kLeft))));
        });
        t.property("MarginRight", [](F& f, const Args&) {
            return Variant::single(InsetPoints(AnyInt(f.value(kRight))));
        });
        t.property("WordWrap", [](F& f, const Args&) {
            // Wrapping counts as on when the property can't be read.
            return Variant::int32(TriState(AnyBool(f.value(kWrap), true)));
        });
        return t;
    }();
    return table;
}

}  // namespace office::impress
