/*
 * Turns the bytes of a .xls file into an XlsFile. ReadXls loads the whole file, WorkbookStream
 * joins the scattered sectors of the Workbook stream into one string, and a single pass over that
 * string decodes the records. The workbook-wide records come first and include the sheet names
 * with their stream offsets, which later tell the pass whose cells it is reading. The XlsFile
 * lookups then go from a cell to its XF index and on to a font or format, so a sheet must be used
 * with the XlsFile it came from.
 */
#include "xls_file.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// Builds the value from little-endian bytes: D0 CF 11 E0 becomes 0xE011CFD0. The casts to uint8_t
// keep bytes above 0x7F from being sign-extended, and the top byte is widened before its shift so
// that it cannot reach a sign bit.
std::uint32_t U32(const std::string& b, size_t at) {
    if (at + 4 > b.size()) throw std::runtime_error("xls: truncated");
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
           static_cast<std::uint8_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

std::uint16_t U16(const std::string& b, size_t at) {
    if (at + 2 > b.size()) throw std::runtime_error("xls: truncated");
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) |
                                      static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// Callers pass at most 16 bits, so three bytes are the longest form: U+8868 becomes E8 A1 A8.
void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// BIFF8 characters after the option byte: 8-bit (Latin-1) or UTF-16.
std::string Chars(const std::string& b, size_t at, size_t count, bool wide) {
    // The count is in characters, so wide text takes twice as many bytes. Reading past the end
    // raises.
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        AppendUtf8(out, wide ? U16(b, at + 2 * i) : static_cast<std::uint8_t>(b.at(at + i)));
    }
    return out;
}

// The Workbook stream of a compound file.
std::string WorkbookStream(const std::string& f) {
    if (f.size() < 512 || U32(f, 0) != 0xE011CFD0u)
        throw std::runtime_error("xls: no compound file");
    // Sizes are stored as exponents: 9 means 512 bytes, 6 means 64.
    const size_t sector = size_t(1) << U16(f, 0x1E);
    const size_t miniSector = size_t(1) << U16(f, 0x20);
    const std::uint32_t fatSectors = U32(f, 0x2C), firstDir = U32(f, 0x30);
    const std::uint32_t cutoff = U32(f, 0x38), firstMiniFat = U32(f, 0x3C);
    std::uint32_t difat = U32(f, 0x44);
    // Sector 0 follows the header, which fills one sector, hence the plus one: with 512-byte
    // sectors, sector 2 starts at 1536.
    auto at = [&](std::uint32_t s) { return (static_cast<size_t>(s) + 1) * sector; };

    std::vector<std::uint32_t> fatList;
    for (int i = 0; i < 109 && fatList.size() < fatSectors; ++i)
        fatList.push_back(U32(f, 0x4C + 4 * i));
    // The header has room for 109 FAT sector numbers; more are in linked sectors. The last four
    // bytes of each are the link, so 512 bytes hold 127 numbers.
    while (fatList.size() < fatSectors && difat < 0xFFFFFFFA) {
        for (size_t i = 0; i + 1 < sector / 4 && fatList.size() < fatSectors; ++i) {
            fatList.push_back(U32(f, at(difat) + 4 * i));
        }
        difat = U32(f, at(difat) + sector - 4);
    }
    // The FAT sectors are joined in list order, because fat[s] must be the sector that follows
    // sector s.
    std::vector<std::uint32_t> fat;
    for (std::uint32_t s : fatList) {
        for (size_t i = 0; i < sector / 4; ++i) fat.push_back(U32(f, at(s) + 4 * i));
    }
    auto chain = [&](std::uint32_t start) {
        std::string data;
        // The size test ends a chain that loops back on itself.
        for (std::uint32_t s = start; s < 0xFFFFFFFA && data.size() < f.size(); s = fat.at(s)) {
            data.append(f, at(s), sector);
        }
        return data;
    };
    const std::string dir = chain(firstDir);
    std::string root;
    for (size_t e = 0; e + 128 <= dir.size(); e += 128) {
        // The stored length is in bytes and counts the closing null: 18 for Workbook, giving 18 /
        // 2 - 1 = 8 characters.
        const std::string name = Chars(dir, e, U16(dir, e + 0x40) / 2 - 1, true);
        const std::uint32_t start = U32(dir, e + 0x74), size = U32(dir, e + 0x78);
        // The root entry's chain is the mini stream. It comes first in the directory, so root is
        // filled before a small Workbook stream needs it.
        if (dir[e + 0x42] == 5) root = chain(start);
        if (name != "Workbook" && name != "Book") continue;
        if (size >= cutoff) return chain(start).substr(0, size);
        // A small stream lives in the mini stream.
        const std::string miniFatData = chain(firstMiniFat);
        std::string data;
        // Mini sectors are counted from the start of root with no header to skip: number 3 of 64
        // bytes starts at 192.
        for (std::uint32_t s = start; s < 0xFFFFFFFA && data.size() < size;
             s = U32(miniFatData, 4 * s)) {
            data.append(root, s * miniSector, miniSector);
        }
        return data.substr(0, size);
    }
    throw std::runtime_error("xls: no Workbook stream");
}

}  // namespace

XlsFile ReadXls(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty string, which WorkbookStream rejects.
    const std::string f((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string w = WorkbookStream(f);
    XlsFile x;
    std::vector<std::pair<std::uint32_t, std::string>> sheetStarts;
    XlsSheet* sheet = nullptr;
    for (size_t p = 0; p + 4 <= w.size();) {
        const std::uint16_t type = U16(w, p), length = U16(w, p + 2);
        // The body without its four-byte header, so offsets in the cases below count from the
        // body's start.
        const std::string r = w.substr(p + 4, length);
        // Done before the record is decoded, so that the record at a sheet's offset already
        // belongs to that sheet.
        for (size_t i = 0; i < sheetStarts.size(); ++i) {
            if (sheetStarts[i].first == p) {
                x.sheets.push_back({});
                x.sheets.back().name = sheetStarts[i].second;
                sheet = &x.sheets.back();
            }
        }
        switch (type) {
            case 0x0031: {  // FONT
                XlsFont font;
                font.heightTwips = U16(r, 0);
                font.italic = (U16(r, 2) & 2) != 0;
                font.weight = U16(r, 6);
                font.name = Chars(r, 16, static_cast<std::uint8_t>(r.at(14)), r.at(15) & 1);
                x.fonts.push_back(font);
                break;
            }
            case 0x041E:  // FORMAT
                x.formats[U16(r, 0)] = Chars(r, 5, U16(r, 2), r.at(4) & 1);
                break;
            case 0x00E0:  // XF
                // A cell refers to an XF by its position, so each record must be kept in order.
                x.xfs.push_back({U16(r, 0), U16(r, 2)});
                break;
            case 0x0085:  // BOUNDSHEET
                sheetStarts.push_back(
                    {U32(r, 0), Chars(r, 8, static_cast<std::uint8_t>(r.at(6)), r.at(7) & 1)});
                // The sheet pointer aims into this vector; the reserved room keeps later sheets
                // from moving the earlier ones.
                x.sheets.reserve(sheetStarts.size());
                break;
            default:
                break;
        }
        // Before the first sheet starts there is no owner, and these records are passed over.
        if (sheet) {
            switch (type) {
                case 0x0055:
                    sheet->defColWidth = U16(r, 0);
                    break;
                case 0x0099:
                    sheet->standardWidth = U16(r, 0);
                    break;
                case 0x0225:
                    sheet->defaultRowHeight = U16(r, 2);
                    break;
                case 0x007D:
                    sheet->columns[U16(r, 0)] = {U16(r, 2), U16(r, 4)};
                    break;
                case 0x0208:
                    // The top bit is not part of the height: 0x80FF gives 255.
                    sheet->rowHeights[U16(r, 0)] = U16(r, 6) & 0x7FFF;
                    break;
                case 0x0203:  // NUMBER
                case 0x027E:  // RK
                case 0x00FD:  // LABELSST
                case 0x0201:  // BLANK
                case 0x0006:  // FORMULA
                case 0x0205:  // BOOLERR
                    // All six kinds begin with row, column and XF index, so the value behind them
                    // can be ignored.
                    sheet->cellXf[{U16(r, 0), U16(r, 2)}] = U16(r, 4);
                    break;
                case 0x00BD:    // MULRK
                case 0x00BE: {  // MULBLANK
                    const int row = U16(r, 0), first = U16(r, 2);
                    const size_t each = type == 0x00BD ? 6 : 2;
                    // Six bytes are fixed: row, first column and last column. A MULRK body of 24
                    // bytes holds (24 - 6) / 6 = 3 cells.
                    const size_t n = (r.size() - 6) / each;
                    for (size_t i = 0; i < n; ++i) {
                        sheet->cellXf[{row, first + static_cast<int>(i)}] = U16(r, 4 + i * each);
                    }
                    break;
                }
                default:
                    break;
            }
        }
        p += 4 + length;
    }
    return x;
}

const XlsSheet& XlsFile::sheet(const std::string& name) const {
    for (const XlsSheet& s : sheets) {
        if (s.name == name) return s;
    }
    throw std::runtime_error("xls: no sheet " + name);
}

int XlsFile::columnUnits(const XlsSheet& s, int column) const {
    // Both ends count: an entry from 2 to 4 answers for columns 2, 3 and 4.
    for (const auto& [first, info] : s.columns) {
        if (column >= first && column <= info.first) return info.second;
    }
    return -1;  // no COLINFO: the standard width
}

const XlsFont& XlsFile::cellFont(const XlsSheet& s, int row, int column) const {
    // A cell without a record raises std::out_of_range here, and likewise in cellFormat.
    const int xf = s.cellXf.at({row, column});
    int font = xfs.at(xf).first;
    // Index 3 stays fonts[3], while index 5 is fonts[4].
    if (font >= 4) --font;  // BIFF has no font record 4
    return fonts.at(font);
}

std::string XlsFile::cellFormat(const XlsSheet& s, int row, int column) const {
    const int format = xfs.at(s.cellXf.at({row, column})).second;
    auto it = formats.find(format);
    // With no FORMAT record for number 14, the answer is "builtin:14".
    return it != formats.end() ? it->second : "builtin:" + std::to_string(format);
}
