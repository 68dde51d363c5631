#pragma once
// Word's Borders of a paragraph or a table, from the lines Writer has on
// each edge. A table edge is made of the cells' lines; Writer keeps an inner
// line on one of the two cells beside it only, so each inner edge takes the
// line of whichever side has one.
//
// Members: Enable, OutsideLineStyle, OutsideLineWidth, OutsideColorIndex,
// InsideLineStyle, InsideLineWidth, InsideColorIndex, and for paragraphs
// DistanceFromTop/Left/Bottom/Right (whole points). A value that differs
// between the edges it covers is wdUndefined; without any line the line
// style, width and colour are 0.

#include <array>
#include <com/sun/star/uno/Any.hxx>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/office/writer/word_codes.h"
#include "platform/office/writer/word_object.h"

namespace office::writer {

struct BorderSet {
    std::vector<BorderLine> outside;  // every segment of the four outer edges
    std::vector<BorderLine> inside;   // every segment of the inner edges
    // Paragraphs: the distances of the text from the top, left, bottom and
    // right line (1/100 mm).
    std::optional<std::array<std::int32_t, 4>> distances;
};

// A Writer table::BorderLine2 (void gives no line).
BorderLine ToBorderLine(const css::uno::Any& borderLine2);

class WordBorders : public WordObject<WordBorders> {
public:
    using Source = std::function<BorderSet()>;
    WordBorders(std::shared_ptr<WordContext> context, Source source);

    static const MemberTable<WordBorders>& members();
    std::string typeName() const override { return "Borders"; }

    const BorderSet& set();

private:
    Source source_;
    std::optional<BorderSet> set_;
};

// The Borders values over a list of segments (exposed for tests).
std::int32_t EnableOf(const BorderSet& set);
std::int32_t StyleOf(const std::vector<BorderLine>& segments);
std::int32_t WidthOf(const std::vector<BorderLine>& segments);
std::int32_t ColorOf(const std::vector<BorderLine>& segments);

}  // namespace office::writer
