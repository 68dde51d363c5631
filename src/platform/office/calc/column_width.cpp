#include "platform/office/calc/column_width.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

namespace office::calc {

namespace {

// Rounded to two decimals the way Excel shows widths.
double Hundredths(double v) { return std::floor(v * 100.0 + 0.5) / 100.0; }

std::string Folded(const std::string& name) {
    std::string f;
    for (char c : name) {
        if (c == ' ') continue;
        f += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return f;
}

}  // namespace

std::int32_t XlsColumnUnits(std::int32_t twips, std::int32_t digitTwips) {
    if (digitTwips <= 0) return 0;
    const double units = (twips + 0.5) * 256.0 / digitTwips;
    return static_cast<std::int32_t>(std::clamp(units, 0.0, 65535.0));
}

std::int32_t CalcColumnTwips(std::int32_t units, std::int32_t digitTwips) {
    const double twips = units / 256.0 * digitTwips - 0.5;
    return static_cast<std::int32_t>(std::clamp(twips, 0.0, 65535.0));
}

double XlsDefaultWidthPadding(std::int32_t fontTwips) {
    return 40960.0 / std::max<std::int32_t>(fontTwips - 15, 60) + 50.0;
}

std::int32_t XlsDefaultColumnChars(std::int32_t twips, std::int32_t digitTwips,
                                   std::int32_t fontTwips) {
    const double units = XlsColumnUnits(twips, digitTwips);
    return static_cast<std::int32_t>(
        std::lround((units - XlsDefaultWidthPadding(fontTwips)) / 256.0));
}

double ExcelColumnWidth(std::int32_t units, std::int32_t mdw) {
    if (mdw <= 0) return 0;
    const std::int32_t px =
        static_cast<std::int32_t>((units + 128 / mdw) / 256.0 * mdw);  // whole pixels
    if (px <= 0) return 0;
    // Narrower than one character with its padding: a share of that.
    if (px < mdw + 5) return Hundredths(static_cast<double>(px) / (mdw + 5));
    return Hundredths(static_cast<double>(px - 5) / mdw);
}

double ExcelStandardWidth(std::int32_t chars, std::int32_t mdw) {
    if (mdw <= 0) return 0;
    // The padded width rounded up to whole 8-pixel steps.
    std::int32_t px = chars * mdw + 5;
    px = (px + 7) / 8 * 8;
    return Hundredths(static_cast<double>(px - 5) / mdw);
}

std::int32_t ExcelDigitWidth(const std::string& fontName, double points) {
    if (points <= 0) return 0;
    const std::string f = Folded(fontName);
    // The em in whole pixels at 96 dpi, as Windows sizes screen fonts.
    const std::int32_t em = static_cast<std::int32_t>(std::lround(points * 96.0 / 72.0));
    // Chinese Office fonts: digits are half an em wide.
    static const std::string_view halfWidth[] = {
        "宋体",     "simsun",          "新宋体", "nsimsun",      "黑体", "simhei",
        "楷体",     "楷体_gb2312",     "kaiti",  "kaiti_gb2312", "仿宋", "仿宋_gb2312",
        "fangsong", "fangsong_gb2312", "隶书",   "lisu",         "幼圆", "youyuan"};
    for (std::string_view h : halfWidth) {
        if (f == h) return (em + 1) / 2;
    }
    // Latin fonts: the digit advance as a share of the em. Calibri's share is
    // set below its outline width so that 11 points give the 7 pixels of its
    // hinted screen digits, Excel's figure for that font.
    struct Share {
        std::string_view name;
        double digit;
    };
    static const Share shares[] = {{"arial", 0.556},   {"timesnewroman", 0.5},  {"calibri", 0.48},
                                   {"tahoma", 0.546},  {"verdana", 0.636},      {"couriernew", 0.6},
                                   {"微软雅黑", 0.55}, {"microsoftyahei", 0.55}};
    for (const Share& s : shares) {
        if (f == s.name) return static_cast<std::int32_t>(std::lround(em * s.digit));
    }
    return 0;
}

}  // namespace office::calc
