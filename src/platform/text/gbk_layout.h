#pragma once
// Where each character of a text sits, both as a GBK byte position and as a
// QString index, so that windows can work in byte positions (as the exam's texts
// are counted) while Qt edits count UTF-16 units.
//
// Every character has one byte position (its first byte) and one QString index
// (its first UTF-16 unit). A GBK character is one or two bytes; a QString
// character is one unit, or two for a surrogate pair (which GBK holds as one "?").

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace text {

class GbkLayout {
public:
    GbkLayout() = default;

    // From the text shown in an edit; bytes() is then QStringToGbk(s).
    static GbkLayout fromQString(const QString& s);
    // From exam bytes; qstring() is then GbkToQString(gbk) and bytes() keeps the
    // bytes as given (an invalid byte stays itself, shown as U+FFFD).
    static GbkLayout fromGbk(std::string_view gbk);

    const QString& qstring() const { return qstring_; }
    const std::string& bytes() const { return bytes_; }
    size_t byteCount() const { return bytes_.size(); }
    qsizetype length() const { return qstring_.size(); }

    // Byte position of the character at QString index `index`; the byte count
    // for index == length(). An index inside a surrogate pair gives the pair's
    // position. Indices outside 0..length() are clamped to it.
    size_t bytePos(qsizetype index) const;

    // QString index of the character that holds byte position `pos`; length()
    // for pos >= byteCount(). A position on the second byte of a two-byte
    // character gives that character's index.
    qsizetype index(size_t pos) const;

    // The QString range [first, second) covering every character that has a byte
    // in [pos, pos + len): a range that starts or ends inside a two-byte
    // character takes in the whole character. Clamped to the text; len 0 gives
    // an empty range at index(pos).
    std::pair<qsizetype, qsizetype> indexRange(size_t pos, size_t len) const;

    // True when byte position pos is the first byte of a character (or the end).
    bool isCharStart(size_t pos) const;

private:
    QString qstring_;
    std::string bytes_;
    // byteOfUnit_[i]: byte position of the character holding UTF-16 unit i; one
    // more entry for the end. unitOfByte_[b]: QString index of the character
    // holding byte b; one more entry for the end.
    std::vector<size_t> byteOfUnit_{0};
    std::vector<qsizetype> unitOfByte_{0};
};

}  // namespace text
