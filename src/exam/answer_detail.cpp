/*
 * Turns graded rule lines into the header, rows and total of the grade detail grid. A line is
 * parsed once, and its verdict text, its points text and its share of the total all follow from
 * that result.
 */
#include "exam/answer_detail.h"

#include "exam/answer_text.h"
#include "grading/grade_info.h"
#include "platform/text/gbk.h"

const std::string& PassedText() {
    static const std::string text = text::Utf8ToGbk("正确");
    return text;
}

const std::string& FailedText() {
    static const std::string text = text::Utf8ToGbk("错");
    return text;
}

GradeDetail BuildGradeDetail(const std::vector<std::string>& lines, char separator) {
    static const std::string kComma = text::Utf8ToGbk("、");
    static const std::string kPointUnit = text::Utf8ToGbk("分");

    GradeDetail detail;
    for (const char* h : {"编号", "试题内容", "结果", "得分"})
        detail.header.push_back(text::Utf8ToGbk(h));
    detail.rows.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const TGradeInfo info = StrToGradeInfo(lines[i], separator);
        GradeDetailRow row;
        row.number = std::to_string(i + 1) + kComma;
        row.description = info.Description;
        row.passed = info.Result == kPassed;
        if (row.passed) {
            row.result = PassedText();
            row.points = "+" + FormatTenths(info.Points) + kPointUnit;
            // The total is kept in tenths and formatted once after the loop, so the rounding in
            // the row texts does not reach it: passed lines of 15 and 5 add up to 20, shown as
            // "2.0分".
            detail.sumTenths += info.Points;
        } else {
            row.result = FailedText();
        }
        detail.rows.push_back(std::move(row));
    }
    detail.sumText = FormatTenths(detail.sumTenths) + kPointUnit;
    return detail;
}
