#pragma once
// The readers of the PowerPoint grader: each one reads, through the
// automation object of the graded presentation, the property that a rule type
// names on the slide or shape that the rule's Target names, and gives its
// value text (ppt_value_text.h). Any error (a Target item that is not an
// integer, a slide or shape number of 0 or less, a member the application
// refuses) is raised to the caller, which then leaves the rule as it was.
//
// A missing slide or shape, and a shape without a text frame, are no errors:
// they give fixed texts that a rule may expect like any value:
//
//   reader          no such shape        hasTextFrame is not -1
//   ReadShapeFont   "无该索引形状!"       "该形状无文本框!"
//   ReadParagraph   "无该索引形状!"       "该形状无文本框!"
//   ReadTextFrame   "无该索引形状!"       "该形状无文本框!"
//   ReadAnimation   "无该索引形状"        (not tested)
//   ReadAction      "无该索引形状"        (not tested)
//   ReadShapeFill   "无该索引的形状!"     (not tested)
//   ReadSlide       "无该索引幻灯片" for a slide number beyond the last slide
//
// ReadShapeFill gives "Null" when the fill is not of the kind a code needs,
// and "null" when a gradient's colour kind does not fit codes 103 to 105.
// All fixed texts are GBK; their "!" is the one-byte one.

#include <cstdint>
#include <string>

#include "platform/office/variant.h"

namespace ppt {

// 10 template name, 11 layout, 12 slide count (Target not used), 13 to 18 the
// slide's transition (entry effect, speed, advance on click, advance time
// when advancing on time, sound name when there is a sound, loop sound),
// 19 background texture name when the background is textured, 20 nothing.
// Target is the slide number.
std::string ReadSlide(const office::Variant& presentation, std::int32_t ruleType,
                      const std::string& target);

// 30 to 41: NameFarEast, NameAscii, size, color, bold, italic, underline,
// shadow, emboss, superscript, subscript, BaselineOffset of the shape's text.
std::string ReadShapeFont(const office::Variant& presentation, std::int32_t ruleType,
                          const std::string& target);

// 42 alignment, 43 baseline alignment, 44 to 46 spacing before, after and
// within each followed directly by its line rule ("6-1"), 47 text
// orientation, 48 to 52 bullet character, numbering style, start value,
// colour and relative size (each only for the bullet kind it belongs to),
// 53 nothing.
std::string ReadParagraph(const office::Variant& presentation, std::int32_t ruleType,
                          const std::string& target);

// 60 to 70 of the shape's animation settings; every code gives the empty text
// when the shape is not animated.
std::string ReadAnimation(const office::Variant& presentation, std::int32_t ruleType,
                          const std::string& target);

// 75 to 79 of the shape's mouse-click action, 80 to 82 of its mouse-over
// action.
std::string ReadAction(const office::Variant& presentation, std::int32_t ruleType,
                       const std::string& target);

// 90 the text with every CR LF pair removed (a lone CR or LF stays),
// 91 orientation, 92 horizontal anchor followed directly by vertical anchor,
// 93 to 96 margins top, bottom, left, right, 97 word wrap.
std::string ReadTextFrame(const office::Variant& presentation, std::int32_t ruleType,
                          const std::string& target);

// 100 to 112 of the shape's fill; 106 reads nothing.
std::string ReadShapeFill(const office::Variant& presentation, std::int32_t ruleType,
                          const std::string& target);

// The text with every CR LF pair removed in one pass from the left.
std::string RemoveCrLfPairs(const std::string& text);

}  // namespace ppt
