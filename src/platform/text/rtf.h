#pragma once
// Rich text format for the typing window: a writer for the text it stores
// (text with colours and underline, one font) and a tolerant reader that takes
// that back, and also what a Windows rich-text edit writes (font table, colour
// table, \'hh bytes, \uN with fallback characters, ignorable destinations).
//
// Texts are GBK bytes, as everywhere in the exam code. A paragraph break is one
// '\n' byte in the text, written as \par. The writer ends the document with a
// paragraph mark, as a rich-text edit does; the reader drops that final mark
// again, so that write followed by read gives the same text.
//
// Only colour and underline are kept; every other character or paragraph
// property of a document read is ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text {

struct RtfColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const RtfColor&) const = default;
};

// A stretch of text with one formatting.
struct RtfRun {
    std::string text;               // GBK bytes; '\n' ends a paragraph
    std::optional<RtfColor> color;  // none: the automatic (default text) colour
    bool underline = false;
    bool operator==(const RtfRun&) const = default;
};

struct RtfWriteOptions {
    std::string fontNameGbk;  // empty: 宋体
    int fontHalfPoints = 24;  // 12 points, a 16-pixel font at 96 dpi
};

// The document for `runs`: code page 936, one font, a colour table of the
// colours used (in order of first use). Bytes of 0x80 and above are written as
// \'hh, so the result is plain ASCII; a two-byte GBK character is written as
// two \'hh. A lone '\r' is written as a paragraph break and an '\r' before '\n'
// is dropped (the '\n' is the break).
std::string WriteRtf(const std::vector<RtfRun>& runs, const RtfWriteOptions& options = {});

// True when `data` is rich text (starts with "{\rtf", as a rich-text edit
// decides when it loads a stream).
bool IsRtf(std::string_view data);

// Reads a rich text document into runs: adjacent runs of equal formatting are
// joined and empty ones dropped. \'hh bytes and literal characters are taken in
// the code page of the current font's \fcharset, else of \ansicpg (936 for the
// documents this system writes; 1252 when a document names none); other code
// pages than 936 are converted to GBK, and characters GBK cannot hold become
// "?". \uN characters are converted to GBK the same way, their fallback
// characters (\ucN, default 1) skipped. \par, \line and \row give '\n', \tab and
// \cell '\t'. Destinations marked \* and known non-text destinations (style
// sheet, info, pictures, objects, headers, field instructions ...) are skipped.
// Missing closing braces at the end are tolerated; whatever follows the
// document's closing brace is ignored.
//
// Raises ConversionError when `data` is not rich text, when \' is not followed
// by two hexadecimal digits, when \bin runs past the end, and when the bytes
// are in a code page that cannot be converted.
std::vector<RtfRun> ReadRtf(std::string_view data);

// The text of the runs joined.
std::string RtfPlainText(const std::vector<RtfRun>& runs);

}  // namespace text
