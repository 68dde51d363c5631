#pragma once
// The contents of the grade detail grid: one row per graded rule line with its
// number, description, verdict and points earned, and the points earned in all.
// Texts are GBK bytes.

#include <cstdint>
#include <string>
#include <vector>

struct GradeDetailRow {
    std::string number;       // "1、", "2、", ... by position in the list
    std::string description;  // the line's Description
    std::string result;       // "正确" for a passed line, "错" otherwise
    std::string points;       // "+1.5分" for a passed line, empty otherwise
    bool passed = false;
};

struct GradeDetail {
    std::vector<std::string> header;  // "编号", "试题内容", "结果", "得分"
    std::vector<GradeDetailRow> rows;
    std::int64_t sumTenths = 0;  // Points of the passed lines
    std::string sumText;         // "1.5分"
};

// Parses every line with `separator` (StrToGradeInfo) and builds the rows in
// order. A line that does not parse raises its ConversionError; nothing is
// built then.
GradeDetail BuildGradeDetail(const std::vector<std::string>& lines, char separator);

// The verdict texts of column 2, as the grid compares them when drawing.
const std::string& PassedText();  // "正确"
const std::string& FailedText();  // "错"
