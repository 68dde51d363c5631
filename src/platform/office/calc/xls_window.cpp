#include "platform/office/calc/xls_window.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace office::calc {

namespace {

constexpr std::uint32_t kEndOfChain = 0xFFFFFFFA;  // this and above: no sector

bool U16(const std::string& b, size_t at, std::uint32_t& v) {
    if (at + 2 > b.size()) return false;
    v = static_cast<std::uint8_t>(b[at]) |
        static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 1])) << 8;
    return true;
}

bool U32(const std::string& b, size_t at, std::uint32_t& v) {
    std::uint32_t lo = 0, hi = 0;
    if (!U16(b, at, lo) || !U16(b, at + 2, hi)) return false;
    v = lo | hi << 16;
    return true;
}

// The compound file's sectors of one chain, joined; nothing for a broken
// chain (out of range, or looping).
std::optional<std::string> Chain(const std::string& f, const std::vector<std::uint32_t>& fat,
                                 std::uint32_t start, size_t sector) {
    std::string data;
    size_t steps = 0;
    for (std::uint32_t s = start; s < kEndOfChain; s = fat[s]) {
        const size_t at = (static_cast<size_t>(s) + 1) * sector;
        if (s >= fat.size() || at + sector > f.size() || ++steps > fat.size()) return std::nullopt;
        data.append(f, at, sector);
    }
    return data;
}

std::optional<std::string> WorkbookStream(const std::string& f) {
    std::uint32_t magic = 0, shift = 0, fatCount = 0, firstDir = 0, cutoff = 0;
    if (!U32(f, 0, magic) || magic != 0xE011CFD0u || !U16(f, 0x1E, shift) || shift < 7 ||
        shift > 16 || !U32(f, 0x2C, fatCount) || !U32(f, 0x30, firstDir) || !U32(f, 0x38, cutoff))
        return std::nullopt;
    const size_t sector = size_t(1) << shift;
    // The FAT sectors listed in the header (the first 109 are enough for
    // files up to about 7 MB, far beyond an exam workbook).
    std::vector<std::uint32_t> fat;
    for (std::uint32_t i = 0; i < fatCount && i < 109; ++i) {
        std::uint32_t s = 0;
        if (!U32(f, 0x4C + 4 * i, s)) return std::nullopt;
        const size_t at = (static_cast<size_t>(s) + 1) * sector;
        if (at + sector > f.size()) return std::nullopt;
        for (size_t k = 0; k < sector / 4; ++k) {
            std::uint32_t next = 0;
            U32(f, at + 4 * k, next);
            fat.push_back(next);
        }
    }
    std::optional<std::string> dir = Chain(f, fat, firstDir, sector);
    if (!dir) return std::nullopt;
    for (size_t e = 0; e + 128 <= dir->size(); e += 128) {
        // "Workbook" (or "Book" of older files) in UTF-16.
        std::uint32_t nameBytes = 0, start = 0, size = 0;
        U16(*dir, e + 0x40, nameBytes);
        std::string name;
        for (size_t i = 0; i + 2 < nameBytes && i < 64; i += 2) name += (*dir)[e + i];
        if (name != "Workbook" && name != "Book") continue;
        U32(*dir, e + 0x74, start);
        U32(*dir, e + 0x78, size);
        // A workbook stream is never small enough for the mini stream.
        if (size < cutoff) return std::nullopt;
        std::optional<std::string> data = Chain(f, fat, start, sector);
        if (!data || data->size() < size) return std::nullopt;
        data->resize(size);
        return data;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::int32_t> XlsSelectedSheetOf(const std::string& bytes) {
    std::optional<std::string> w = WorkbookStream(bytes);
    if (!w) return std::nullopt;
    // WINDOW1 (0x003D) belongs to the workbook globals, before the first
    // sheet's records: itabCur at offset 10 of its data.
    for (size_t p = 0; p + 4 <= w->size();) {
        std::uint32_t type = 0, length = 0;
        U16(*w, p, type);
        U16(*w, p + 2, length);
        if (type == 0x003D) {
            std::uint32_t tab = 0;
            if (length < 12 || !U16(*w, p + 4 + 10, tab)) return std::nullopt;
            return static_cast<std::int32_t>(tab);
        }
        if (type == 0x0085) break;  // BOUNDSHEET: past the window records
        p += 4 + length;
    }
    return std::nullopt;
}

std::optional<std::int32_t> XlsSelectedSheet(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return XlsSelectedSheetOf(bytes);
}

}  // namespace office::calc
