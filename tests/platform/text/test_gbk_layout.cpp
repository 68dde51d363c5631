#include <gtest/gtest.h>

#include <utility>

#include "platform/text/gbk.h"
#include "platform/text/gbk_layout.h"

namespace {

using Range = std::pair<qsizetype, qsizetype>;

// "a中b😀c": bytes a | D6 D0 | b | ? | c, units a | 中 | b | hi lo | c.
QString Sample() { return QString::fromUtf8("a中b\U0001F600c"); }

TEST(GbkLayout, MapsQStringIndicesToBytePositions) {
    text::GbkLayout l = text::GbkLayout::fromQString(Sample());
    EXPECT_EQ(l.bytes(),
              "a\xD6\xD0"
              "b?c");
    ASSERT_EQ(l.length(), 6);
    const size_t expected[] = {0, 1, 3, 4, 4, 5, 6};  // index 4 is inside the pair
    for (qsizetype i = 0; i <= l.length(); ++i) EXPECT_EQ(l.bytePos(i), expected[i]) << i;
    EXPECT_EQ(l.bytePos(-3), 0u);
    EXPECT_EQ(l.bytePos(99), 6u);
}

TEST(GbkLayout, MapsBytePositionsToQStringIndices) {
    text::GbkLayout l = text::GbkLayout::fromQString(Sample());
    const qsizetype expected[] = {0, 1, 1, 2, 3, 5, 6};  // byte 2 is the second half of 中
    for (size_t b = 0; b <= l.byteCount(); ++b) EXPECT_EQ(l.index(b), expected[b]) << b;
    EXPECT_EQ(l.index(100), 6);
    const bool starts[] = {true, true, false, true, true, true, true};
    for (size_t b = 0; b <= l.byteCount(); ++b) EXPECT_EQ(l.isCharStart(b), starts[b]) << b;
    EXPECT_FALSE(l.isCharStart(7));
}

TEST(GbkLayout, ByteRangesCoverWholeCharacters) {
    text::GbkLayout l = text::GbkLayout::fromQString(Sample());
    struct Case {
        size_t pos, len;
        Range want;
    };
    const Case cases[] = {
        {0, 1, {0, 1}},   // "a"
        {1, 2, {1, 2}},   // 中 exactly
        {1, 1, {1, 2}},   // first half of 中 takes the whole character
        {2, 1, {1, 2}},   // second half too
        {2, 2, {1, 3}},   // second half of 中 and b
        {4, 1, {3, 5}},   // "?" is the whole surrogate pair
        {0, 6, {0, 6}},   // everything
        {3, 0, {2, 2}},   // empty range
        {5, 10, {5, 6}},  // clamped at the end
        {9, 1, {6, 6}},   // past the end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(l.indexRange(c.pos, c.len), c.want) << c.pos << "+" << c.len;
    }
}

TEST(GbkLayout, FromGbkKeepsInvalidBytes) {
    const std::string gbk = "\xFF\xD6\xD0\xA6\xD9z\x81";
    text::GbkLayout l = text::GbkLayout::fromGbk(gbk);
    EXPECT_EQ(l.bytes(), gbk);
    EXPECT_EQ(l.qstring(), QString::fromUtf8("\uFFFD中\uFFFDz\uFFFD"));
    const size_t bytePos[] = {0, 1, 3, 5, 6, 7};
    for (qsizetype i = 0; i <= l.length(); ++i) EXPECT_EQ(l.bytePos(i), bytePos[i]) << i;
    EXPECT_EQ(l.index(4), 2);  // second byte of the unassigned pair
}

TEST(GbkLayout, EmptyText) {
    for (const text::GbkLayout& l : {text::GbkLayout(), text::GbkLayout::fromQString(QString()),
                                     text::GbkLayout::fromGbk("")}) {
        EXPECT_EQ(l.byteCount(), 0u);
        EXPECT_EQ(l.length(), 0);
        EXPECT_EQ(l.bytePos(0), 0u);
        EXPECT_EQ(l.index(0), 0);
        EXPECT_EQ(l.indexRange(0, 2), Range(0, 0));
        EXPECT_TRUE(l.isCharStart(0));
    }
}

// Byte position and index agree both ways at every character start, for a
// text with every kind of character in it.
TEST(GbkLayout, PositionsRoundTripAtEveryCharacter) {
    QString s = QString::fromUtf8("考试 abc€丂\U0001F600한\n中文。");
    s += QChar(0xDC00);  // a lone low surrogate
    text::GbkLayout l = text::GbkLayout::fromQString(s);
    EXPECT_EQ(l.bytes(), text::QStringToGbk(s));
    for (qsizetype i = 0; i <= l.length(); ++i) {
        if (i > 0 && s[i - 1].isHighSurrogate()) continue;
        EXPECT_EQ(l.index(l.bytePos(i)), i) << i;
    }
    text::GbkLayout back = text::GbkLayout::fromGbk(l.bytes());
    EXPECT_EQ(back.byteCount(), l.byteCount());
    for (size_t b = 0; b <= l.byteCount(); ++b) {
        EXPECT_EQ(back.isCharStart(b), l.isCharStart(b)) << b;
    }
}

}  // namespace
