#pragma once
// The exam's seven sections and how a question number names one. The first
// letter of st_no decides the section; the section number orders the score
// records and the grading at hand-in.

#include <string_view>

namespace sections {

// Section letters in section-number order: A single choice (0), X multiple
// choice (1), C typing (2), D Windows (3), E Word (4), F Excel (5),
// G PowerPoint (6).
inline constexpr std::string_view kLetters = "AXCDEFG";
inline constexpr int kCount = 7;

// Section number of a question number from its first letter (exact, upper
// case); -1 when the text is empty or the letter names no section.
inline int OfQuestionNo(std::string_view stNo) {
    if (stNo.empty()) return -1;
    auto pos = kLetters.find(stNo.front());
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

// Column of 考生信息 holding the section's score record (ASCII names, so the
// same bytes in GBK and UTF-8); empty for a number outside 0 to 6.
inline std::string_view ScoreColumn(int section) {
    static constexpr std::string_view columns[kCount] = {"xz1_fs",  "pd_fs",    "dz_fs", "win_fs",
                                                         "word_fs", "excel_fs", "ppt_fs"};
    return section >= 0 && section < kCount ? columns[section] : std::string_view{};
}

}  // namespace sections
