#include "platform/text/gbk_layout.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text/gbk.h"

namespace text {
namespace {

qsizetype UnitsAt(const QString& s, qsizetype i) {
    if (i + 1 < s.size() && s[i].isHighSurrogate() && s[i + 1].isLowSurrogate()) return 2;
    return 1;
}

// Both conversions turn one character into one character (GBK has no
// combining forms and no characters outside the BMP; anything it cannot hold is
// a single "?" or U+FFFD), so the two texts can be walked side by side.
void Align(const QString& s, const std::string& bytes, std::vector<size_t>& byteOfUnit,
           std::vector<qsizetype>& unitOfByte) {
    byteOfUnit.assign(static_cast<size_t>(s.size()) + 1, 0);
    unitOfByte.assign(bytes.size() + 1, 0);
    qsizetype u = 0;
    size_t b = 0;
    while (u < s.size() && b < bytes.size()) {
        qsizetype units = UnitsAt(s, u);
        size_t len = GbkCharLength(bytes, b);
        for (qsizetype k = 0; k < units; ++k) byteOfUnit[static_cast<size_t>(u + k)] = b;
        for (size_t k = 0; k < len; ++k) unitOfByte[b + k] = u;
        u += units;
        b += len;
    }
    if (u != s.size() || b != bytes.size()) {
        throw std::logic_error("GBK text and its QString do not align character by character");
    }
    byteOfUnit.back() = bytes.size();
    unitOfByte.back() = s.size();
}

}  // namespace

GbkLayout GbkLayout::fromQString(const QString& s) {
    GbkLayout l;
    l.qstring_ = s;
    l.bytes_ = QStringToGbk(s);
    Align(l.qstring_, l.bytes_, l.byteOfUnit_, l.unitOfByte_);
    return l;
}

GbkLayout GbkLayout::fromGbk(std::string_view gbk) {
    GbkLayout l;
    l.qstring_ = GbkToQString(gbk);
    l.bytes_ = std::string(gbk);
    Align(l.qstring_, l.bytes_, l.byteOfUnit_, l.unitOfByte_);
    return l;
}

size_t GbkLayout::bytePos(qsizetype index) const {
    index = std::clamp<qsizetype>(index, 0, length());
    return byteOfUnit_[static_cast<size_t>(index)];
}

qsizetype GbkLayout::index(size_t pos) const { return unitOfByte_[std::min(pos, bytes_.size())]; }

std::pair<qsizetype, qsizetype> GbkLayout::indexRange(size_t pos, size_t len) const {
    pos = std::min(pos, bytes_.size());
    len = std::min(len, bytes_.size() - pos);
    qsizetype first = index(pos);
    if (len == 0) return {first, first};
    // The end is just past the character that holds the last byte of the range.
    qsizetype last = index(pos + len - 1);
    return {first, last + UnitsAt(qstring_, last)};
}

bool GbkLayout::isCharStart(size_t pos) const {
    if (pos >= bytes_.size()) return pos == bytes_.size();
    return pos == 0 || unitOfByte_[pos] != unitOfByte_[pos - 1];
}

}  // namespace text
