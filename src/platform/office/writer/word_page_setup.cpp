/*
 * Gives Word's page setup from a Writer page style and, for columns only, an optional text
 * section. Most members read the style on each access and turn 1/100 mm into points through
 * TwipPoints. OfRange finds the section for a range; Layout then gathers widths and columns into a
 * record that is handed to WordTextColumns. Vertical margins need care, because Writer counts the
 * header and footer areas apart from the page margins and Word does not.
 */
#include "platform/office/writer/word_page_setup.h"

#include <com/sun/star/text/TextColumn.hpp>
#include <com/sun/star/text/XTextColumns.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextSection.hpp>

#include "platform/errors.h"
#include "platform/office/writer/uno_props.h"
#include "platform/office/writer/word_codes.h"
#include "platform/office/writer/word_range.h"
#include "platform/office/writer/word_text_columns.h"
#include "platform/office/writer/word_units.h"

using css::uno::UNO_QUERY;

namespace office::writer {

namespace {

using P = WordPageSetup;

// A value that is not a columns object, an empty one included, counts as 0, so callers need only
// test for more than one.
std::int32_t ColumnCount(const Any& columns) {
    Reference<css::text::XTextColumns> c(columns, UNO_QUERY);
    return c.is() ? c->getColumnCount() : 0;
}

std::shared_ptr<ColumnLayout> Layout(P& p) {
    const std::vector<Any> page =
        GetValues(p.pageStyle(), {"Width", "LeftMargin", "RightMargin", "TextColumns"});
    Any columns = page[3];
    // A section replaces only the columns; the text width below is still that of the page style.
    if (p.section().is()) columns = p.section()->getPropertyValue("TextColumns");
    auto layout = std::make_shared<ColumnLayout>();
    const std::int32_t width = AsInt(page[0], "the page width");
    const std::int32_t left = AsInt(page[1], "the left margin");
    const std::int32_t right = AsInt(page[2], "the right margin");
    // Page width 21590 with margins of 3175 each leaves 15240, and in twips 12240 - 1800 - 1800 =
    // 8640.
    layout->textWidth = width - left - right;
    // Each length is converted before subtracting, so this width agrees with the page width and
    // margins as converted one by one, which converting the difference might not.
    layout->textWidthTwips = Twips(width) - Twips(left) - Twips(right);
    Reference<css::text::XTextColumns> c(columns, UNO_QUERY);
    // For a single column the list stays empty and the other column fields keep their initial
    // values; only real multi-column text is described.
    if (c.is() && c->getColumnCount() > 1) {
        Reference<css::beans::XPropertySet> props(c, UNO_QUERY);
        // These two settings are properties, not methods of XTextColumns, so they need the second
        // interface and keep their initial values without it.
        if (props.is())
            layout->automatic = AsBool(props->getPropertyValue("IsAutomatic"), "IsAutomatic");
        if (props.is())
            layout->separator =
                AsBool(props->getPropertyValue("SeparatorLineIsOn"), "the separator");
        // The column widths are shares of this value, not lengths, and mean nothing without it:
        // with a reference of 65535, a Width of 21845 is a third.
        layout->reference = c->getReferenceValue();
        for (const css::text::TextColumn& col : c->getColumns()) {
            layout->columns.push_back({col.Width, col.LeftMargin, col.RightMargin});
        }
    }
    return layout;
}

// Word measures from the paper edge to the body text, Writer only to the header or footer when one
// is on, so its height is added. A TopMargin of 1250 and a HeaderHeight of 1290 give 2540, which
// is 72 points; with the header off the result is the 1250 alone.
Variant Margin(P& p, const char* margin, const char* on, const char* height) {
    const std::vector<Any> v = GetValues(p.pageStyle(), {margin, on, height});
    double total = AsInt(v[0], margin);
    if (AsBool(v[1], on)) total += AsInt(v[2], height);
    return Variant::single(TwipPoints(total));
}

Variant Length(P& p, const char* name) {
    return Variant::single(TwipPoints(AsInt(GetValue(p.pageStyle(), name), name)));
}

}  // namespace

WordPageSetup::WordPageSetup(std::shared_ptr<WordContext> context,
                             Reference<css::beans::XPropertySet> pageStyle,
                             Reference<css::beans::XPropertySet> section)
    : WordObject<WordPageSetup>(std::move(context)),
      style_(std::move(pageStyle)),
      section_(std::move(section)) {}

std::shared_ptr<WordPageSetup> WordPageSetup::OfRange(std::shared_ptr<WordContext> context,
                                                      const WordRange& range) {
    Reference<css::beans::XPropertySet> style = range.pageStyle();
    // Stays null for a range that is not a Span, and for one in no section with several columns;
    // Layout then uses the page style's columns.
    Reference<css::beans::XPropertySet> section;
    if (range.kind() == WordRange::Kind::Span) {
        // The innermost text section with columns of its own.
        Reference<css::text::XTextCursor> start =
            range.text()->createTextCursorByRange(range.cursor()->getStart());
        // The start of the range alone decides, even if the range runs on into another section.
        // Outside any section the reference is null and the loop does not run.
        Reference<css::text::XTextSection> s(GetValue(start, "TextSection"), UNO_QUERY);
        // Goes outward from the innermost section: a one-column section inside a two-column one is
        // passed over and the outer one chosen. The limit bounds the walk at 32 levels, after
        // which the page style's columns apply.
        for (int depth = 0; depth < 32 && s.is(); ++depth) {
            Reference<css::beans::XPropertySet> props(s, UNO_QUERY);
            if (props.is() && ColumnCount(props->getPropertyValue("TextColumns")) > 1) {
                section = props;
                break;
            }
            s = s->getParentSection();
        }
    }
    return std::make_shared<WordPageSetup>(std::move(context), std::move(style),
                                           std::move(section));
}

const MemberTable<WordPageSetup>& WordPageSetup::members() {
    static const MemberTable<P> table =
        MemberTable<P>()
            .property("PaperSize",
                      [](P& p, const Args&) {
                          const std::vector<Any> v = GetValues(p.pageStyle(), {"Width", "Height"});
                          return Variant::int32(PaperSizeCode(AsInt(v[0], "the page width"),
                                                              AsInt(v[1], "the page height")));
                      })
            .property("TopMargin",
                      [](P& p, const Args&) {
                          return Margin(p, "TopMargin", "HeaderIsOn", "HeaderHeight");
                      })
            .property("BottomMargin",
                      [](P& p, const Args&) {
                          return Margin(p, "BottomMargin", "FooterIsOn", "FooterHeight");
                      })
            .property("LeftMargin", [](P& p, const Args&) { return Length(p, "LeftMargin"); })
            .property("RightMargin", [](P& p, const Args&) { return Length(p, "RightMargin"); })
            .property("PageWidth", [](P& p, const Args&) { return Length(p, "Width"); })
            .property("PageHeight", [](P& p, const Args&) { return Length(p, "Height"); })
            .property(
                "Orientation",
                [](P& p, const Args&) {
                    // wdOrientPortrait 0, wdOrientLandscape 1.
                    return Variant::int32(
                        AsBool(GetValue(p.pageStyle(), "IsLandscape"), "IsLandscape") ? 1 : 0);
                })
            .property("HeaderDistance",
                      [](P& p, const Args&) {
                          // With a header on, Writer's own top margin is the distance from the
                          // paper edge to the header, so it is given without the height that
                          // Margin adds: 1250 in the example there. With the header off the same
                          // property reaches to the body text and is no header distance, hence the
                          // error.
                          const std::vector<Any> v =
                              GetValues(p.pageStyle(), {"HeaderIsOn", "TopMargin"});
                          if (!AsBool(v[0], "HeaderIsOn"))
                              throw AutomationError("the page has no header");
                          return Variant::single(TwipPoints(AsInt(v[1], "the top margin")));
                      })
            .property("FooterDistance",
                      [](P& p, const Args&) {
                          // The same holds at the foot of the page, with the bottom margin as the
                          // distance to the footer.
                          const std::vector<Any> v =
                              GetValues(p.pageStyle(), {"FooterIsOn", "BottomMargin"});
                          if (!AsBool(v[0], "FooterIsOn"))
                              throw AutomationError("the page has no footer");
                          return Variant::single(TwipPoints(AsInt(v[1], "the bottom margin")));
                      })
            .property(
                "DifferentFirstPageHeaderFooter",
                [](P& p, const Args&) {
                    // The sense is reversed: Writer says whether the first page shares, Word
                    // whether it differs, so shared gives 0 and not shared gives Word's true, -1.
                    return Variant::int32(
                        AsBool(GetValue(p.pageStyle(), "FirstIsShared"), "FirstIsShared") ? 0 : -1);
                })
            .property("OddAndEvenPagesHeaderFooter",
                      [](P& p, const Args&) {
                          // Reversed in the same way, and taken from the header's flag alone.
                          return Variant::int32(
                              AsBool(GetValue(p.pageStyle(), "HeaderIsShared"), "HeaderIsShared")
                                  ? 0
                                  : -1);
                      })
            .property("TextColumns", [](P& p, const Args&) {
                // Layout runs on each access, so the object gets a snapshot of the columns as they
                // are at that moment.
                return Variant::object(std::make_shared<WordTextColumns>(p.context(), Layout(p)));
            });
    return table;
}

}  // namespace office::writer
