#pragma once
// How the typing window compares the typed text with the source, position by
// position, to colour what was typed. Positions are GBK byte positions.

#include <cstddef>
#include <string_view>
#include <vector>

namespace typing {

// A stretch of typed positions that gets one colour.
struct ColorSpan {
    std::size_t pos = 0;
    std::size_t len = 0;
    bool correct = false;  // blue when true, red otherwise
    bool operator==(const ColorSpan&) const = default;
};

struct Comparison {
    std::vector<ColorSpan> spans;  // in order, adjacent spans of one verdict joined
    std::size_t end = 0;           // the position the comparison reached (>= to)
};

// Compares the typed text with the source from position `from` while the
// position is below `to`. A typed byte below 0xA0 is one position and matches
// when the source has the same byte there; a byte of 0xA0 or more starts a
// two-position character that matches only when the source has the same two
// bytes at the same positions. A source that ends earlier matches nothing.
// Joining spans changes nothing of the outcome: colouring the spans in order
// gives every position the colour of the last comparison that covered it.
Comparison CompareTyped(std::string_view typed, std::string_view source, std::size_t from,
                        std::size_t to);

}  // namespace typing
