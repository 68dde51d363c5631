#pragma once
// Word's TextColumns of a section, from Writer's TextColumns (relative
// column widths with a margin on each side) and the width of the page's
// text area. Widths and spacings are points snapped to twips; evenly spaced
// columns are computed as Word does, (text width - spacings) / count.
//
// Members: Count, EvenlySpaced, Spacing, Width, LineBetween, Item(i) (also
// the default member) giving a TextColumn with Width and SpaceAfter.

#include <memory>
#include <vector>

#include "platform/office/writer/word_object.h"

namespace office::writer {

// The columns, read once (lengths in 1/100 mm).
struct ColumnLayout {
    struct Column {
        std::int32_t width = 0;  // relative
        std::int32_t left = 0;
        std::int32_t right = 0;
    };
    std::vector<Column> columns;  // empty: one column
    bool automatic = true;
    bool separator = false;
    std::int32_t reference = 0;  // the sum the relative widths refer to
    std::int32_t textWidth = 0;  // page width less the left and right margin
    std::int32_t textWidthTwips = 0;

    std::int32_t count() const {
        return columns.size() < 2 ? 1 : static_cast<std::int32_t>(columns.size());
    }
    bool evenlySpaced() const { return count() < 2 || automatic; }
    // Points; index from 0.
    float width(size_t i) const;
    float spaceAfter(size_t i) const;
    // The spacing of evenly spaced columns.
    float spacing() const;
};

class WordTextColumns : public WordObject<WordTextColumns> {
public:
    WordTextColumns(std::shared_ptr<WordContext> context,
                    std::shared_ptr<const ColumnLayout> layout);

    static const MemberTable<WordTextColumns>& members();
    std::string typeName() const override { return "TextColumns"; }

    const ColumnLayout& layout() const { return *layout_; }
    const std::shared_ptr<const ColumnLayout>& layoutPtr() const { return layout_; }

private:
    std::shared_ptr<const ColumnLayout> layout_;
};

class WordTextColumn : public WordObject<WordTextColumn> {
public:
    WordTextColumn(std::shared_ptr<WordContext> context, std::shared_ptr<const ColumnLayout> layout,
                   size_t index);

    static const MemberTable<WordTextColumn>& members();
    std::string typeName() const override { return "TextColumn"; }

private:
    std::shared_ptr<const ColumnLayout> layout_;
    size_t index_;
};

}  // namespace office::writer
