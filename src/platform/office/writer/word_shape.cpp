/*
 * Presents one Writer object as a Word shape. Position, size and rotation all come from box(),
 * which reads Writer's properties and converts them to Word's box; the members then turn the
 * result into points or Word codes. The remaining members hand the shape's info to helper objects,
 * some after checking that the kind of shape supports them. The box is worked out again at each
 * access, while the kind stays as it was when the object was made.
 */
#include "platform/office/writer/word_shape.h"

#include <cmath>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/text/XParagraphCursor.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextCursor.hpp>

#include "platform/errors.h"
#include "platform/office/uno/uno_convert.h"
#include "platform/office/writer/uno_props.h"
#include "platform/office/writer/word_borders.h"
#include "platform/office/writer/word_codes.h"
#include "platform/office/writer/word_fill_format.h"
#include "platform/office/writer/word_line_format.h"
#include "platform/office/writer/word_picture_format.h"
#include "platform/office/writer/word_range.h"
#include "platform/office/writer/word_text_effect.h"
#include "platform/office/writer/word_text_frame.h"
#include "platform/office/writer/word_units.h"
#include "platform/office/writer/word_wrap_format.h"

using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::writer {

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

WordShape::WordShape(std::shared_ptr<WordContext> context, ShapeInfo info)
    : WordObject<WordShape>(std::move(context)), info_(std::move(info)) {}

// Reads the orientation properties that drawings and Writer's frames share, then splits: drawings
// take their size from XShape and may be rotated, other objects take it from the Width and Height
// properties. Work is in doubles so that halves of a unit survive until the conversion to points.
WordShape::Box WordShape::box() {
    Box b;
    const Reference<css::uno::XInterface>& s = info_.object;
    const std::vector<Any> v =
        GetValues(s, {"HoriOrient", "HoriOrientPosition", "HoriOrientRelation", "VertOrient",
                      "VertOrientPosition", "VertOrientRelation"});
    b.horiOrient = AsInt(v[0], "HoriOrient");
    b.left = AsInt(v[1], "HoriOrientPosition");
    b.horiRelation = AsInt(v[2], "HoriOrientRelation");
    b.vertOrient = AsInt(v[3], "VertOrient");
    b.top = AsInt(v[4], "VertOrientPosition");
    b.vertRelation = AsInt(v[5], "VertOrientRelation");
    if (info_.drawing) {
        Reference<css::drawing::XShape> shape(s, UNO_QUERY_THROW);
        const css::awt::Size size = shape->getSize();
        b.width = size.Width;
        b.height = size.Height;
        sal_Int32 angle = 0;
        // Writer counts hundredths of a degree anticlockwise, Word degrees clockwise, so the angle
        // is taken from a full turn: 9000 becomes 27000, or 270 degrees. The outer remainder turns
        // 36000 back into 0 for an unrotated shape, and a negative angle also ends within 0 to
        // 360. Lines keep rotation 0, and so does an object without the property.
        if (info_.kind != ShapeKind::Line && (OptionalValue(s, "RotateAngle") >>= angle)) {
            b.rotation = ((36000 - angle % 36000) % 36000) / 100.0;
        }
        if (b.rotation != 0) {
            // Writer places the rotated bounding box; Word the unrotated box
            // with the same centre.
            const double t = b.rotation * kPi / 180.0;
            // Absolute values make one formula serve all four quadrants, since the bounding box is
            // equally large for an angle and its mirror image.
            const double c = std::fabs(std::cos(t));
            const double sn = std::fabs(std::sin(t));
            // The bounding box is width * c + height * sn wide, and half its excess over the plain
            // width is the shift. For a 2000 by 1000 shape turned by 90 degrees it is 1000 wide
            // and 2000 high, so left moves by -500 and top by +500. Width and height themselves
            // stay unrotated.
            b.left += (b.width * c + b.height * sn - b.width) / 2.0;
            b.top += (b.width * sn + b.height * c - b.height) / 2.0;
        }
        // Drawings are finished here; the border and picture corrections below apply to Writer's
        // own frames and graphics.
        return b;
    }
    const std::vector<Any> f = GetValues(s, {"Width", "Height"});
    b.width = AsInt(f[0], "Width");
    b.height = AsInt(f[1], "Height");
    if (info_.kind == ShapeKind::TextFrame) {
        const std::vector<Any> lines =
            GetValues(s, {"LeftBorder", "RightBorder", "TopBorder", "BottomBorder"});
        // A border that is not present counts as zero wide, whatever width it carries, so a frame
        // without borders keeps its box.
        auto w = [&](int i) {
            const BorderLine l = ToBorderLine(lines[i]);
            return l.present() ? l.width : 0;
        };
        // Each edge moves inwards by half of its own border. With a left border of 100 and a right
        // one of 60, left grows by 50 and a width of 5000 shrinks by 80 to 4920.
        b.left += w(0) / 2.0;
        b.top += w(2) / 2.0;
        b.width -= (w(0) + w(1)) / 2.0;
        b.height -= (w(2) + w(3)) / 2.0;
    }
    sal_Int32 r = 0;
    // Picture rotation is in tenths of a degree, not hundredths as for drawings: 900 becomes 2700,
    // which is 270 degrees clockwise. If the property is missing, the rotation stays 0.
    if (info_.kind == ShapeKind::Picture && (OptionalValue(s, "GraphicRotation") >>= r)) {
        b.rotation = ((3600 - r % 3600) % 3600) / 10.0;
    }
    return b;
}

const MemberTable<WordShape>& WordShape::members() {
    using S = WordShape;
    static const MemberTable<S> table =
        MemberTable<S>()
            .property(
                "Type",
                [](S& s, const Args&) { return Variant::int32(ShapeTypeCode(s.info().kind)); })
            .property("Name",
                      [](S& s, const Args&) {
                          return Variant::text(
                              uno::ToGbk(AsString(GetValue(s.info().object, "Name"), "the name")));
                      })
            .property(
                "TextFrame",
                [](S& s, const Args&) {
                    // Checked before the wrapper is made, so a caller gets the error at TextFrame
                    // itself and not at a later member.
                    if (!HasTextFrame(s.info().kind)) {
                        throw AutomationError("this kind of shape does not support attached text");
                    }
                    return Variant::object(std::make_shared<WordTextFrame>(s.context(), s.info()));
                })
            .property("Anchor",
                      [](S& s, const Args&) {
                          Reference<css::text::XTextContent> content(s.info().object,
                                                                     UNO_QUERY_THROW);
                          Reference<css::text::XTextRange> anchor = content->getAnchor();
                          if (!anchor.is())
                              throw AutomationError("the shape has no anchor in the text");
                          // The cursor starts collapsed at the beginning of the anchor, and moving
                          // it with false keeps it collapsed. The result is therefore an empty
                          // range at the start of the anchor's paragraph, without the paragraph
                          // mark, even if the anchor lies in mid-paragraph.
                          Reference<css::text::XTextCursor> c =
                              anchor->getText()->createTextCursorByRange(anchor->getStart());
                          Reference<css::text::XParagraphCursor>(c, UNO_QUERY_THROW)
                              ->gotoStartOfParagraph(false);
                          return Variant::object(
                              WordRange::Span(s.context(), Up<css::text::XTextRange>(c), false));
                      })
            .property("LockAnchor", [](S&, const Args&) { return Variant::int32(0); })
            .property("LockAspectRatio",
                      [](S& s, const Args&) {
                          // Automation's True is -1, not 1.
                          return Variant::int32(s.info().kind == ShapeKind::Picture ? -1 : 0);
                      })
            .property("RelativeHorizontalPosition",
                      [](S& s, const Args&) {
                          const auto code = RelativeHorizontalCode(s.box().horiRelation);
                          if (!code)
                              throw AutomationError(
                                  "the shape's horizontal position has no Word relation");
                          return Variant::int32(*code);
                      })
            .property(
                "RelativeVerticalPosition",
                [](S& s, const Args&) {
                    const auto code = RelativeVerticalCode(s.box().vertRelation);
                    if (!code)
                        throw AutomationError("the shape's vertical position has no Word relation");
                    return Variant::int32(*code);
                })
            .property("Top",
                      [](S& s, const Args&) {
                          const Box b = s.box();
                          // A shape aligned by rule rather than by distance reports Word's code
                          // for that alignment in place of a coordinate. The code is returned as a
                          // single, so callers see the same type in both cases; the distance in
                          // the box is then ignored.
                          if (const auto code = VerticalPositionCode(b.vertOrient)) {
                              return Variant::single(static_cast<float>(*code));
                          }
                          return Variant::single(TwipPoints(b.top));
                      })
            .property("Left",
                      [](S& s, const Args&) {
                          const Box b = s.box();
                          // Follows the same rule as Top, with the horizontal orientation: an
                          // alignment code wins over the measured distance.
                          if (const auto code = HorizontalPositionCode(b.horiOrient)) {
                              return Variant::single(static_cast<float>(*code));
                          }
                          return Variant::single(TwipPoints(b.left));
                      })
            .property("Height",
                      [](S& s, const Args&) { return Variant::single(TwipPoints(s.box().height)); })
            .property("Width",
                      [](S& s, const Args&) { return Variant::single(TwipPoints(s.box().width)); })
            .property("Rotation",
                      [](S& s, const Args&) {
                          return Variant::single(static_cast<float>(s.box().rotation));
                      })
            .property(
                "WrapFormat",
                [](S& s, const Args&) {
                    return Variant::object(std::make_shared<WordWrapFormat>(s.context(), s.info()));
                })
            .property("PictureFormat",
                      [](S& s, const Args&) {
                          // A picture format makes sense for this kind alone; other shapes raise
                          // an error here, whereas Fill and Line below accept any kind.
                          if (s.info().kind != ShapeKind::Picture)
                              throw AutomationError("the shape is no picture");
                          return Variant::object(
                              std::make_shared<WordPictureFormat>(s.context(), s.info()));
                      })
            .property(
                "Fill",
                [](S& s, const Args&) {
                    return Variant::object(std::make_shared<WordFillFormat>(s.context(), s.info()));
                })
            .property(
                "Line",
                [](S& s, const Args&) {
                    return Variant::object(std::make_shared<WordLineFormat>(s.context(), s.info()));
                })
            .property("TextEffect", [](S& s, const Args&) {
                if (s.info().kind != ShapeKind::WordArt)
                    throw AutomationError("the shape is no WordArt");
                return Variant::object(std::make_shared<WordTextEffect>(s.context(), s.info()));
            });
    return table;
}

}  // namespace office::writer
