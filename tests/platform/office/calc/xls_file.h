#pragma once
// A reader of the few BIFF8 records the tests compare the Calc model with:
// what a .xls file itself says (and so what Excel reads from it) about column
// widths, row heights, fonts and number formats. It opens the compound file,
// finds the Workbook stream and walks its records; nothing else.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct XlsFont {
    int heightTwips = 0;
    int weight = 400;
    bool italic = false;
    std::string name;  // UTF-8
};

struct XlsSheet {
    std::string name;                     // UTF-8
    std::optional<int> defColWidth;       // DEFCOLWIDTH, characters
    std::optional<int> standardWidth;     // STANDARDWIDTH, 1/256 character
    std::optional<int> defaultRowHeight;  // DEFAULTROWHEIGHT, twips
    // COLINFO: first column -> (last column, width in 1/256 character).
    std::map<int, std::pair<int, int>> columns;
    std::map<int, int> rowHeights;              // ROW: row -> twips
    std::map<std::pair<int, int>, int> cellXf;  // (row, column) -> XF index
};

struct XlsFile {
    std::vector<XlsFont> fonts;            // in record order; index 4 is skipped by BIFF
    std::map<int, std::string> formats;    // FORMAT: number -> code (UTF-8)
    std::vector<std::pair<int, int>> xfs;  // XF: (font index, format number)
    std::vector<XlsSheet> sheets;

    const XlsSheet& sheet(const std::string& name) const;
    // The width in 1/256 character that a column has in the file.
    int columnUnits(const XlsSheet& s, int column) const;
    // The font of the cell (BIFF skips font index 4).
    const XlsFont& cellFont(const XlsSheet& s, int row, int column) const;
    // The number format code of the cell: a FORMAT record's code, or the
    // number of a built-in format as "builtin:<n>".
    std::string cellFormat(const XlsSheet& s, int row, int column) const;
};

// Raises std::runtime_error when the file is no BIFF8 compound file.
XlsFile ReadXls(const std::filesystem::path& file);
