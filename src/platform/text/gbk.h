#pragma once
// Conversions between the exam's 8-bit texts (code page 936, GBK) and UTF-8 /
// QString, and the byte-position helpers of the typing window.
//
// Characters that GBK cannot hold become "?" on the way in; bytes that are not
// valid GBK become U+FFFD on the way out.

#include <QString>
#include <string>
#include <string_view>

namespace text {

std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);
QString GbkToQString(std::string_view gbk);
std::string QStringToGbk(const QString& s);

// A byte of 0xA0 or more starts a two-byte character.
inline bool IsLeadByte(unsigned char b) { return b >= 0xA0; }

}  // namespace text
