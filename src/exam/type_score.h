#pragma once
// The typing test's score, its record and its clock texts: everything of the
// typing window that needs no widget. Texts are GBK bytes.

#include <string>
#include <string_view>

namespace typing {

// Typing time of a first visit, in seconds.
inline constexpr int kTypingSeconds = 900;

// The number of byte positions at which the typed text has the same byte as
// the source; positions past the end of the source are no matches.
int CountMatches(std::string_view typed, std::string_view source);

// matches / (length of the source) * 10, rounded to the nearest integer with
// halves going to the even neighbour (computed exactly in integers). An empty
// source scores 0. The result lies between 0 and 10.
int TypingScore(std::string_view typed, std::string_view source);

// The typing section's score record: st_no, ",1,type,", the score, ",,-1,".
std::string TypingScoreRecord(std::string_view stNo, int score);

// The typing seconds stored in st_da: an empty text means a first visit
// (kTypingSeconds); anything else must be a decimal integer (blanks before it
// allowed), else ConversionError.
int StoredTypingSeconds(std::string_view stDa);

// "还剩 MM 分 SS 秒" with seconds / 60 and seconds % 60, each at least two
// digits (a negative remainder shows as "-01").
std::string CountdownText(int seconds);

}  // namespace typing
