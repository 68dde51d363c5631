/*
 * Answers questions about a section's text columns from a ColumnLayout read beforehand; nothing
 * here goes back to Writer. The collection and the single columns it hands out share one const
 * layout through a shared_ptr, so a column stays valid after its collection is gone. The layout
 * does the arithmetic, in twips for evenly spaced columns and in 1/100 mm for the others.
 */
#include "platform/office/writer/word_text_columns.h"

#include "platform/errors.h"
#include "platform/office/writer/word_units.h"

namespace office::writer {

// The gap is the right margin of the first column plus the left margin of the second, added before
// rounding so that only one rounding takes place. Margins of 635 and 635 give 1270, which is 720
// twips or 36 points.
float ColumnLayout::spacing() const {
    if (count() < 2) throw AutomationError("a single column has no spacing");
    return static_cast<float>(Twips(columns[0].right + columns[1].left) / 20.0);
}

float ColumnLayout::width(size_t i) const {
    const std::int32_t n = count();
    if (i >= static_cast<size_t>(n))
        throw AutomationError("there is no column " + std::to_string(i + 1));
    // A single column may have an empty columns vector, so this must return before anything below
    // indexes it.
    if (n < 2) return static_cast<float>(textWidthTwips / 20.0);
    if (automatic) {
        const double spacingTwips = Twips(columns[0].right + columns[1].left);
        // The n columns share what the n - 1 gaps leave. With 9000 twips of text, two columns and
        // a 720 twip gap, this is 8280 / 2 / 20 = 207 points. The gap is a double, so the division
        // keeps fractions of a twip.
        return static_cast<float>((textWidthTwips - (n - 1) * spacingTwips) / n / 20.0);
    }
    if (reference <= 0) throw AutomationError("the columns have no widths");
    const ColumnLayout::Column& c = columns[i];
    // A relative width covers the column's own margins, so they come off after scaling. Width
    // 30000 of reference 60000 on a text width of 16000 gives 8000; less margins of 0 and 635 that
    // is 7365, or 208.75 points.
    return TwipPoints(static_cast<double>(c.width) * textWidth / reference - c.left - c.right);
}

float ColumnLayout::spaceAfter(size_t i) const {
    const std::int32_t n = count();
    if (i >= static_cast<size_t>(n))
        throw AutomationError("there is no column " + std::to_string(i + 1));
    // The last column has nothing after it. This also catches a single column, for which spacing()
    // would throw.
    if (i + 1 == static_cast<size_t>(n)) return 0.0f;
    if (automatic) return spacing();
    return TwipPoints(columns[i].right + columns[i + 1].left);
}

WordTextColumns::WordTextColumns(std::shared_ptr<WordContext> context,
                                 std::shared_ptr<const ColumnLayout> layout)
    : WordObject<WordTextColumns>(std::move(context)), layout_(std::move(layout)) {}

const MemberTable<WordTextColumns>& WordTextColumns::members() {
    using T = WordTextColumns;
    static const MemberTable<T> table =
        MemberTable<T>()
            .property("Count", [](T& t, const Args&) { return Variant::int32(t.layout().count()); })
            .property("EvenlySpaced",
                      [](T& t, const Args&) {
                          return Variant::int32(t.layout().evenlySpaced() ? -1 : 0);
                      })
            .property(
                "LineBetween",
                [](T& t, const Args&) { return Variant::int32(t.layout().separator ? -1 : 0); })
            .property("Spacing",
                      [](T& t, const Args&) { return Variant::single(t.layout().spacing()); })
            .property("Width",
                      [](T& t, const Args&) {
                          // Columns of different widths have no one width.
                          if (!t.layout().evenlySpaced())
                              return Variant::single(static_cast<float>(kUndefined));
                          // Column 0 stands for all of them here; for a single column this is the
                          // whole text width.
                          return Variant::single(t.layout().width(0));
                      })
            .property("Item",
                      [](T& t, const Args& a) {
                          const std::int32_t i = RequiredArg(a, 0, "Item").asInt32();
                          if (i < 1 || i > t.layout().count()) {
                              throw AutomationError(
                                  "TextColumns.Item(" + std::to_string(i) +
                                  "): the requested member of the collection does not exist");
                          }
                          // The column gets the layout pointer and an index from 0, already
                          // checked against the count above.
                          return Variant::object(std::make_shared<WordTextColumn>(
                              t.context(), t.layoutPtr(), static_cast<size_t>(i - 1)));
                      })
            .defaultMember("Item");
    return table;
}

WordTextColumn::WordTextColumn(std::shared_ptr<WordContext> context,
                               std::shared_ptr<const ColumnLayout> layout, size_t index)
    : WordObject<WordTextColumn>(std::move(context)), layout_(std::move(layout)), index_(index) {}

const MemberTable<WordTextColumn>& WordTextColumn::members() {
    using T = WordTextColumn;
    static const MemberTable<T> table =
        MemberTable<T>()
            .property("Width",
                      [](T& t, const Args&) { return Variant::single(t.layout_->width(t.index_)); })
            .property("SpaceAfter", [](T& t, const Args&) {
                return Variant::single(t.layout_->spaceAfter(t.index_));
            });
    return table;
}

}  // namespace office::writer
