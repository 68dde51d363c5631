#pragma once
// Conversions between the exam's 8-bit texts (code page 936, GBK) and UTF-8 /
// QString, and the byte-position helpers of the typing window.
//
// Characters that GBK cannot hold become "?" on the way in (one "?" per
// character; a malformed UTF-8 byte also becomes one "?"). On the way out, a
// byte that starts no character, or a well-formed pair that the code page leaves
// unassigned, becomes one U+FFFD, so that every GBK character (one or two bytes)
// gives exactly one QChar. The single byte 0x80 is the euro sign, as on Windows.

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

namespace text {

std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);
QString GbkToQString(std::string_view gbk);
std::string QStringToGbk(const QString& s);

// The typing window's rule: a byte of 0xA0 or more starts a two-byte character.
// (The code page itself also has pairs with leads 0x81..0x9F; GbkCharLength
// follows the code page, this follows the window's comparison rule.)
inline bool IsLeadByte(unsigned char b) { return b >= 0xA0; }

// True when the two bytes form one double-byte character of the code page's
// structure: lead 0x81..0xFE, trail 0x40..0xFE except 0x7F.
bool IsGbkPair(unsigned char lead, unsigned char trail);

// Number of bytes (1 or 2) of the character that starts at byte pos of a GBK
// text, by the code page's structure; 0 when pos is at or past the end.
size_t GbkCharLength(std::string_view gbk, size_t pos);

}  // namespace text
