/*
 * Converts between runs of coloured or underlined GBK text and RTF, in both directions. WriteRtf
 * gathers the colours first, because the colour table precedes the text, then emits a control word
 * where a run's look differs from the one in force. Reader walks the bytes once: braces save and
 * restore a GroupState, control words change it, and its destination decides whether a character
 * is text, table data or dropped. Text bytes wait in a buffer until their code page or format
 * changes or other text must follow; they are then converted to GBK and appended as runs.
 */
#include "platform/text/rtf.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <string>
#include <unordered_set>

#include "platform/errors.h"
#include "platform/text/gbk.h"

namespace text {
namespace {

constexpr int kGbkCodePage = 936;

// ---------------------------------------------------------------- writing

void AppendHex(std::string& out, unsigned char b) {
    // High four bits first: 0xC4 becomes \'c4.
    static constexpr char digits[] = "0123456789abcdef";
    out += "\\'";
    out += digits[b >> 4];
    out += digits[b & 15];
}

// Text bytes as RTF: specials escaped, everything outside printable ASCII as
// \'hh. A two-byte character is written as two \'hh even when its second byte
// is ASCII, so that a trail byte of "\" or "{" never reads as syntax.
void AppendEscaped(std::string& out, std::string_view s, bool& needDelimiter) {
    // A control word ends at the first character that cannot belong to it, and one space there is
    // swallowed as its end. Plain text after a word therefore needs a space: a tab between a and b
    // is written a\tab b. Escapes start with a backslash, which ends the word by itself, so they
    // just clear the flag.
    auto delimit = [&] {
        if (needDelimiter) out += ' ';
        needDelimiter = false;
    };
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (GbkCharLength(s, i) == 2) {
            AppendHex(out, c);
            AppendHex(out, static_cast<unsigned char>(s[i + 1]));
            i += 2;
            needDelimiter = false;
            continue;
        }
        switch (c) {
            case '\\':
            case '{':
            case '}':
                out += '\\';
                out += static_cast<char>(c);
                needDelimiter = false;
                break;
            case '\r':
                // The CR of a CR LF pair is dropped and its LF writes the \par, so a pair makes
                // one paragraph, as a lone CR or LF does.
                if (i + 1 < s.size() && s[i + 1] == '\n') break;
                [[fallthrough]];
            case '\n':
                // The raw line break ends the control word and is not text to a reader, so no
                // space has to follow.
                out += "\\par\r\n";
                needDelimiter = false;
                break;
            case '\t':
                out += "\\tab";
                needDelimiter = true;
                break;
            default:
                // Reached by single bytes only, such as 0x80 or a lead byte without a valid trail,
                // and by control characters.
                if (c >= 0x80 || c < 0x20) {
                    AppendHex(out, c);
                    needDelimiter = false;
                } else {
                    delimit();
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
}

// ---------------------------------------------------------------- reading

// Code page of a font's \fcharset; 0 for the charsets that defer to the
// document's code page (default, symbol) and for unknown ones.
int CodePageOfCharset(int charset) {
    switch (charset) {
        case 0:
            return 1252;
        case 77:
            return 10000;
        case 128:
            return 932;
        case 129:
            return 949;
        case 130:
            return 1361;
        case 134:
            return 936;
        case 136:
            return 950;
        case 161:
            return 1253;
        case 162:
            return 1254;
        case 163:
            return 1258;
        case 177:
            return 1255;
        case 178:
            return 1256;
        case 186:
            return 1257;
        case 204:
            return 1251;
        case 222:
            return 874;
        case 238:
            return 1250;
        case 255:
            return 437;
        default:
            return 0;
    }
}

bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Bytes of a Windows code page as GBK. A byte sequence the code page does not
// map becomes "?" per byte.
std::string CodePageToGbk(std::string_view bytes, int codePage) {
    // GBK bytes pass through unchanged, even malformed ones. ASCII needs no converter either, so
    // an unknown code page raises an error only once non-ASCII text uses it.
    if (codePage == kGbkCodePage || IsAscii(bytes)) return std::string(bytes);
    std::string name = codePage == 10000 ? "MACINTOSH" : "CP" + std::to_string(codePage);
    iconv_t cd = iconv_open("UTF-8", name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw ConversionError("the rich text is in code page " + std::to_string(codePage) +
                              ", which cannot be converted");
    std::string utf8;
    const char* in = bytes.data();
    size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char buf[1024];
        char* outPtr = buf;
        size_t outLeft = sizeof buf;
        // iconv advances in and inLeft past what it converted. A full buffer (E2BIG) is no error
        // here; the loop simply goes round again with an empty one.
        size_t r = iconv(cd, const_cast<char**>(&in), &inLeft, &outPtr, &outLeft);
        utf8.append(buf, static_cast<size_t>(outPtr - buf));
        // At an invalid or cut-off sequence the converter is reset, one byte is replaced and the
        // next byte is tried, so the loop moves forward even on bad input.
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            utf8 += '?';
            ++in;
            --inLeft;
        }
    }
    iconv_close(cd);
    // The detour over UTF-8 leaves characters that GBK lacks to Utf8ToGbk, which makes each a "?".
    return Utf8ToGbk(utf8);
}

// Example: U+2014 takes the three-byte branch and gives E2 80 94. Surrogates are paired or
// replaced by unicode() before they get here.
std::string CodePointToUtf8(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

bool IsUnderlineWord(std::string_view w) {
    // The words that turn underlining on. Their differing line styles are lost, since a run just
    // knows underlined or not.
    static const std::unordered_set<std::string_view> words = {
        "ul",         "uld",       "uldash",     "uldashd", "uldashdd", "uldb",
        "ulhwave",    "ulldash",   "ulth",       "ulthd",   "ulthdash", "ulthdashd",
        "ulthdashdd", "ulthldash", "ululdbwave", "ulw",     "ulwave"};
    return words.count(w) > 0;
}

// Destinations whose content is not document text.
bool IsSkippedDestination(std::string_view w) {
    // Compared as whole words and with regard to case. The skip lasts until the group holding the
    // word closes, nested groups included, because they inherit the destination.
    static const std::unordered_set<std::string_view> words = {"stylesheet",
                                                               "info",
                                                               "pict",
                                                               "object",
                                                               "header",
                                                               "headerl",
                                                               "headerr",
                                                               "headerf",
                                                               "footer",
                                                               "footerl",
                                                               "footerr",
                                                               "footerf",
                                                               "footnote",
                                                               "fldinst",
                                                               "pntext",
                                                               "pntxta",
                                                               "pntxtb",
                                                               "themedata",
                                                               "colorschememapping",
                                                               "latentstyles",
                                                               "datastore",
                                                               "listtable",
                                                               "listoverridetable",
                                                               "rsidtbl",
                                                               "xmlnstbl",
                                                               "revtbl",
                                                               "filetbl",
                                                               "generator",
                                                               "bkmkstart",
                                                               "bkmkend",
                                                               "shp",
                                                               "shpinst",
                                                               "shprslt",
                                                               "nonshppict",
                                                               "userprops",
                                                               "docvar",
                                                               "template",
                                                               "xe",
                                                               "tc",
                                                               "atnid",
                                                               "atnauthor",
                                                               "annotation",
                                                               "author",
                                                               "operator",
                                                               "title",
                                                               "subject",
                                                               "keywords",
                                                               "doccomm",
                                                               "company",
                                                               "creatim",
                                                               "revtim",
                                                               "printim",
                                                               "buptim",
                                                               "hlinkbase",
                                                               "mmathPr",
                                                               "passwordhash"};
    return words.count(w) > 0;
}

// Where the characters of the current group go: into the runs, nowhere, or into one of the two
// tables.
enum class Dest { Text, Skip, FontTable, ColorTable };

// cf stays an index into the colour table and is resolved when text is appended; 0 stands for no
// colour.
struct Format {
    int cf = 0;
    bool ul = false;
    bool operator==(const Format&) const = default;
};

struct GroupState {
    Dest dest = Dest::Text;
    Format format;
    int uc = 1;     // fallback characters after \uN
    int font = -1;  // -1: the default font
};

// Reads one document, once: read() moves the runs out at the end. It holds just a view of the
// data, which must outlive it.
class Reader {
public:
    explicit Reader(std::string_view data) : d_(data) {}

    std::vector<RtfRun> read() {
        if (!IsRtf(d_))
            throw ConversionError(
                "the text is not in rich text format (it does not begin with {\\rtf)");
        while (pos_ < d_.size()) {
            char c = d_[pos_];
            if (c == '{') {
                ++pos_;
                skipFallback_ = 0;
                // The new group starts as a copy of the current state, and st_ goes on as the
                // inner one.
                stack_.push_back(st_);
            } else if (c == '}') {
                ++pos_;
                skipFallback_ = 0;
                if (st_.dest == Dest::FontTable) fontEntry_ = -1;
                if (stack_.empty()) break;  // a stray closing brace ends the document
                st_ = stack_.back();
                stack_.pop_back();
                // The first brace pushed the initial state, so an empty stack means the document
                // is complete and whatever follows is ignored. Data that ends without this brace
                // keeps the text read so far.
                if (stack_.empty()) break;  // the document's own closing brace
            } else if (c == '\\') {
                control();
            } else if (c == '\r' || c == '\n') {
                // Raw line breaks just lay out the RTF source; paragraphs come from control words.
                ++pos_;
            } else {
                ++pos_;
                character(static_cast<unsigned char>(c));
            }
        }
        // Pending bytes are older than a waiting high surrogate, so they must be written first.
        flushBytes();
        dropHighSurrogate();
        // The last \par closes its paragraph and opens no new line, so its newline goes: a\par
        // b\par reads as "a", newline, "b". A run left empty by this goes too.
        if (lastWasPar_ && !runs_.empty()) {
            runs_.back().text.pop_back();
            if (runs_.back().text.empty()) runs_.pop_back();
        }
        return std::move(runs_);
    }

private:
    // A literal character of the document (not syntax).
    void character(unsigned char c) {
        switch (st_.dest) {
            case Dest::Skip:
                return;
            case Dest::FontTable:
                // The semicolon ends a font entry; the font's name itself is not kept.
                if (c == ';') fontEntry_ = -1;
                return;
            case Dest::ColorTable:
                if (c == ';') {
                    // Each semicolon closes one entry, so positions match the \cf numbers. In
                    // {\colortbl ;\red255\green0\blue0;} entry 0 is empty and means no colour, and
                    // entry 1 is red.
                    colors_.push_back(colorSet_ ? std::optional<RtfColor>(color_) : std::nullopt);
                    color_ = {};
                    colorSet_ = false;
                }
                return;
            case Dest::Text:
                if (consumeFallback()) return;
                emitByte(c);
                return;
        }
    }

    bool consumeFallback() {
        if (skipFallback_ == 0) return false;
        --skipFallback_;
        return true;
    }

    void control() {
        ++pos_;  // the backslash
        if (pos_ >= d_.size()) return;
        char c = d_[pos_];
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            size_t start = pos_;
            // A control word has at most 32 letters; longer runs of letters are cut there.
            while (pos_ < d_.size() && pos_ - start < 32 &&
                   ((d_[pos_] >= 'a' && d_[pos_] <= 'z') || (d_[pos_] >= 'A' && d_[pos_] <= 'Z')))
                ++pos_;
            std::string_view word = d_.substr(start, pos_ - start);
            bool hasParam = false;
            bool negative = false;
            long long param = 0;
            // A minus sign belongs to the word only when a digit follows; otherwise it stays in
            // the text.
            if (pos_ < d_.size() && d_[pos_] == '-' && pos_ + 1 < d_.size() &&
                d_[pos_ + 1] >= '0' && d_[pos_ + 1] <= '9') {
                negative = true;
                ++pos_;
            }
            int digits = 0;
            while (pos_ < d_.size() && d_[pos_] >= '0' && d_[pos_] <= '9') {
                // Digits after the tenth are read past but not added, so the sum stays far below
                // the limit of long long.
                if (digits < 10) param = param * 10 + (d_[pos_] - '0');
                ++digits;
                ++pos_;
                hasParam = true;
            }
            if (negative) param = -param;
            // Exactly one space belongs to the word; a second one is text.
            if (pos_ < d_.size() && d_[pos_] == ' ') ++pos_;
            controlWord(
                word, hasParam,
                static_cast<int>(std::clamp<long long>(param, -2147483647LL, 2147483647LL)));
            return;
        }
        ++pos_;
        switch (c) {
            case '\'': {
                // Missing digits at the end of the data give -1, like wrong ones.
                int hi = pos_ < d_.size() ? HexValue(d_[pos_]) : -1;
                int lo = pos_ + 1 < d_.size() ? HexValue(d_[pos_ + 1]) : -1;
                if (hi < 0 || lo < 0)
                    throw ConversionError("malformed rich text: \\' at byte " +
                                          std::to_string(pos_ - 2) +
                                          " is not followed by two hexadecimal digits");
                pos_ += 2;
                // The destination is tested first, so escapes in tables or skipped groups do not
                // use up fallback. The byte for \'b0 is 11 * 16 + 0 = 176.
                if (st_.dest == Dest::Text && !consumeFallback())
                    emitByte(static_cast<unsigned char>(hi * 16 + lo));
                return;
            }
            case '*':
                // Remembered until the next control word, which names the destination.
                ignorableNext_ = true;
                return;
            case '\\':
            case '{':
            case '}':
                // An escaped brace or backslash is ordinary content, so it takes the same way as a
                // literal character and no group opens or closes.
                character(static_cast<unsigned char>(c));
                return;
            case '~':
                symbol(" ");
                return;
            case '_':
                symbol("-");
                return;
            case '\r':
            case '\n':
                // A backslash before a line break acts as \par. With CR LF the CR is taken here
                // and the main loop passes over the LF.
                if (st_.dest == Dest::Text && !consumeFallback()) paragraph(true);
                return;
            default:  // \- optional hyphen, \: index entry, \| formula: nothing to show
                symbol("");
                return;
        }
    }

    static int HexValue(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Adds a fixed piece of text for a control symbol. An empty piece adds nothing, yet still
    // counts as one fallback item.
    void symbol(std::string_view gbk) {
        if (st_.dest != Dest::Text || consumeFallback()) return;
        append(gbk);
    }

    void controlWord(std::string_view w, bool hasParam, int param) {
        if (w == "bin") {
            // Binary data: skipped wherever it stands.
            size_t n = hasParam && param > 0 ? static_cast<size_t>(param) : 0;
            // The delimiting space is already gone, so pos_ is at the first data byte. Comparing
            // with what is left avoids an overflow in pos_ + n.
            if (n > d_.size() - pos_)
                throw ConversionError("malformed rich text: \\bin runs past the end");
            pos_ += n;
            return;
        }
        // RTF lets a reader drop a group marked \* whose word it does not know. Here all are
        // dropped but the two tables and the field result, which are handled below.
        if (ignorableNext_) {
            ignorableNext_ = false;
            if (w != "fonttbl" && w != "colortbl" && w != "fldrslt") {
                st_.dest = Dest::Skip;
                return;
            }
        }
        // Stands before the destination words, so that a table or field result nested in a skipped
        // group cannot bring text back.
        if (st_.dest == Dest::Skip) return;
        if (w == "fonttbl") {
            st_.dest = Dest::FontTable;
            return;
        }
        if (w == "colortbl") {
            st_.dest = Dest::ColorTable;
            colors_.clear();
            return;
        }
        if (IsSkippedDestination(w)) {
            st_.dest = Dest::Skip;
            return;
        }
        if (w == "fldrslt") {
            // A field holds its instruction and its result: the instruction is skipped as
            // \fldinst, and the result is read as normal text.
            st_.dest = Dest::Text;
            return;
        }
        // Document-level words, valid anywhere.
        if (w == "ansi")
            ansiCodePage_ = 1252;
        else if (w == "mac")
            ansiCodePage_ = 10000;
        else if (w == "pc")
            ansiCodePage_ = 437;
        else if (w == "pca")
            ansiCodePage_ = 850;
        else if (w == "ansicpg" && hasParam)
            ansiCodePage_ = param;
        else if (w == "deff" && hasParam)
            defaultFont_ = param;

        switch (st_.dest) {
            case Dest::Skip:
                return;
            case Dest::FontTable:
                // In {\f1\fcharset238 Name;} the \f1 selects the entry and \fcharset then files
                // 238 under 1, so the font number has to come first.
                if (w == "f" && hasParam)
                    fontEntry_ = param;
                else if (w == "fcharset" && hasParam && fontEntry_ >= 0)
                    fontCharset_[fontEntry_] = param;
                return;
            case Dest::ColorTable: {
                int v = std::clamp(hasParam ? param : 0, 0, 255);
                if (w == "red")
                    color_.red = static_cast<std::uint8_t>(v);
                else if (w == "green")
                    color_.green = static_cast<std::uint8_t>(v);
                else if (w == "blue")
                    color_.blue = static_cast<std::uint8_t>(v);
                else
                    return;
                // Even one component, or a zero, makes the entry a real colour: \red0\green0\blue0
                // is black, not the empty entry.
                colorSet_ = true;
                return;
            }
            case Dest::Text:
                textWord(w, hasParam, param);
                return;
        }
    }

    void textWord(std::string_view w, bool hasParam, int param) {
        if (w == "u") {
            if (!hasParam) return;
            // The parameter is a signed 16-bit number, so units from 0x8000 on come as negatives:
            // -10179 + 65536 = 55357, which is 0xD83D.
            int code = param < 0 ? param + 65536 : param;
            unicode(static_cast<char32_t>(code));
            skipFallback_ = st_.uc;
            return;
        }
        // While fallback is due, a word counts as one item of it and has no other effect.
        if (consumeFallback()) return;
        if (w == "par") {
            paragraph(true);
        } else if (w == "line" || w == "row" || w == "sect" || w == "page") {
            // These break the line too, but are not a closing \par, so their newline is kept at
            // the end of the document.
            paragraph(false);
        } else if (w == "tab" || w == "cell" || w == "nestcell") {
            append("\t");
        } else if (w == "cf") {
            st_.format.cf = hasParam ? param : 0;
        } else if (w == "ulnone") {
            st_.format.ul = false;
        } else if (IsUnderlineWord(w)) {
            st_.format.ul = !hasParam || param != 0;
        } else if (w == "plain") {
            st_.format = {};
            st_.font = -1;
        } else if (w == "f") {
            st_.font = hasParam ? param : -1;
        } else if (w == "uc") {
            // Kept at 0 or more, because consumeFallback() counts down and stops at exactly 0.
            st_.uc = std::max(0, hasParam ? param : 1);
        } else if (w == "emdash") {
            unicode(0x2014);
        } else if (w == "endash") {
            unicode(0x2013);
        } else if (w == "bullet") {
            unicode(0x2022);
        } else if (w == "lquote") {
            unicode(0x2018);
        } else if (w == "rquote") {
            unicode(0x2019);
        } else if (w == "ldblquote") {
            unicode(0x201C);
        } else if (w == "rdblquote") {
            unicode(0x201D);
        } else if (w == "emspace" || w == "enspace" || w == "qmspace") {
            append(" ");
        }
    }

    int currentCodePage() const {
        // The group's font wins over the \deff font. With charset 238 filed for it, the result is
        // 1250; a font without an entry, or a charset that maps to 0, leaves the choice to the
        // document's code page.
        int font = st_.font >= 0 ? st_.font : defaultFont_;
        auto it = fontCharset_.find(font);
        if (it != fontCharset_.end()) {
            int cp = CodePageOfCharset(it->second);
            if (cp != 0) return cp;
        }
        return ansiCodePage_;
    }

    void emitByte(unsigned char b) {
        // A byte of text cannot complete a surrogate pair, so a waiting high half is settled
        // before the byte is stored.
        dropHighSurrogate();
        int cp = currentCodePage();
        // Bytes are collected because a two-byte character arrives as two separate escapes, which
        // convert correctly only together. A change of code page or format ends the collection, as
        // one buffer has just one of each.
        if (!pending_.empty() && (cp != pendingCodePage_ || !(st_.format == pendingFormat_)))
            flushBytes();
        pendingCodePage_ = cp;
        pendingFormat_ = st_.format;
        pending_ += static_cast<char>(b);
        lastWasPar_ = false;
    }

    void flushBytes() {
        if (pending_.empty()) return;
        // Uses the code page and format noted when the bytes came in, since the group state may
        // have changed since then.
        std::string gbk = CodePageToGbk(pending_, pendingCodePage_);
        pending_.clear();
        appendFormatted(gbk, pendingFormat_);
    }

    void unicode(char32_t cp) {
        // A high half waits for the next unit; an earlier one still waiting becomes its "?" first.
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            dropHighSurrogate();
            high_ = cp;
            return;
        }
        if (cp >= 0xDC00 && cp <= 0xDFFF) {
            if (high_ == 0) {
                append("?");
                return;
            }
            // For 0xD83D and 0xDE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            cp = 0x10000 + ((high_ - 0xD800) << 10) + (cp - 0xDC00);
            high_ = 0;
        }
        append(Utf8ToGbk(CodePointToUtf8(cp)));
    }

    // A high surrogate not followed by its low half stands for one "?".
    void dropHighSurrogate() {
        if (high_ == 0) return;
        high_ = 0;
        // The bytes still pending stood before the surrogate, so they go out ahead of its "?".
        flushBytes();
        appendFormatted("?", st_.format);
    }

    void paragraph(bool isPar) {
        append("\n");
        // Set after append(), which clears it.
        lastWasPar_ = isPar;
    }

    void append(std::string_view gbk) {
        // Keeps document order: buffered bytes first, then an unpaired surrogate, then the new
        // text.
        flushBytes();
        dropHighSurrogate();
        appendFormatted(gbk, st_.format);
        lastWasPar_ = false;
    }

    void appendFormatted(std::string_view gbk, const Format& f) {
        if (gbk.empty()) return;
        std::optional<RtfColor> color;
        // The number is looked up at this moment, so the table must precede the text. \cf0 and
        // numbers beyond the table give no colour.
        if (f.cf > 0 && static_cast<size_t>(f.cf) < colors_.size()) color = colors_[f.cf];
        // Compares the resolved look, not the \cf number, so two table entries of the same colour
        // still share a run.
        if (!runs_.empty() && runs_.back().color == color && runs_.back().underline == f.ul) {
            runs_.back().text += gbk;
        } else {
            runs_.push_back(RtfRun{std::string(gbk), color, f.ul});
        }
    }

    std::string_view d_;
    size_t pos_ = 0;
    std::vector<GroupState> stack_;
    GroupState st_;
    int ansiCodePage_ = 1252;
    int defaultFont_ = 0;
    std::map<int, int> fontCharset_;
    int fontEntry_ = -1;
    std::vector<std::optional<RtfColor>> colors_;
    RtfColor color_;
    bool colorSet_ = false;
    int skipFallback_ = 0;
    bool ignorableNext_ = false;
    // Text bytes not yet converted, in pendingCodePage_ and with pendingFormat_.
    std::string pending_;
    int pendingCodePage_ = 0;
    Format pendingFormat_;
    // A high surrogate waiting for its low half; 0 when there is none.
    char32_t high_ = 0;
    bool lastWasPar_ = false;
    std::vector<RtfRun> runs_;
};

}  // namespace

std::string WriteRtf(const std::vector<RtfRun>& runs, const RtfWriteOptions& options) {
    std::vector<RtfColor> colors;
    // Gives the \cf number of a colour and adds the colour when it is new. Numbers start at 1,
    // since 0 is the empty first entry: red, blue, red gives 1, 2, 1.
    auto colorIndex = [&](const std::optional<RtfColor>& c) -> int {
        if (!c) return 0;
        auto it = std::find(colors.begin(), colors.end(), *c);
        if (it != colors.end()) return static_cast<int>(it - colors.begin()) + 1;
        colors.push_back(*c);
        return static_cast<int>(colors.size());
    };
    // Registers the colours before the header is built. The later calls then find each one
    // present, so none can be missing from the table already written. Empty runs are left out here
    // as below.
    for (const RtfRun& r : runs)
        if (!r.text.empty()) colorIndex(r.color);

    std::string font = options.fontNameGbk.empty() ? Utf8ToGbk("宋体") : options.fontNameGbk;
    // A semicolon would end the font entry early. It can be removed bytewise because 0x3B lies
    // below the range of GBK trail bytes, so no character is split.
    font.erase(std::remove(font.begin(), font.end(), ';'), font.end());

    // Code page 936 for the document and charset 134 for the font agree, so Reader takes the bytes
    // back as GBK without conversion.
    std::string out =
        "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052"
        "{\\fonttbl{\\f0\\fnil\\fcharset134 ";
    bool needDelimiter = false;
    AppendEscaped(out, font, needDelimiter);
    out += ";}}\r\n{\\colortbl ;";
    for (const RtfColor& c : colors)
        out += "\\red" + std::to_string(c.red) + "\\green" + std::to_string(c.green) + "\\blue" +
               std::to_string(c.blue) + ";";
    out += "}\r\n\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs" + std::to_string(options.fontHalfPoints);
    // The header ends in the \fs word and its number, so plain text that follows needs the space.
    needDelimiter = true;

    int cf = 0;
    bool ul = false;
    for (const RtfRun& r : runs) {
        if (r.text.empty()) continue;
        int idx = colorIndex(r.color);
        // Only changes are written, starting from no colour and no underline, which is the state
        // after the header.
        if (idx != cf) {
            out += "\\cf" + std::to_string(idx);
            cf = idx;
            needDelimiter = true;
        }
        if (r.underline != ul) {
            out += r.underline ? "\\ul" : "\\ulnone";
            ul = r.underline;
            needDelimiter = true;
        }
        AppendEscaped(out, r.text, needDelimiter);
    }
    // Closes the last paragraph. Reader removes exactly this newline again, so text ending in a
    // line break keeps its own.
    out += "\\par\r\n}\r\n";
    return out;
}

// Data shorter than five bytes simply compares unequal. Leading blanks are not skipped, so the
// brace must be the very first byte.
bool IsRtf(std::string_view data) { return data.substr(0, 5) == "{\\rtf"; }

std::vector<RtfRun> ReadRtf(std::string_view data) { return Reader(data).read(); }

// Joins the runs without separators, as line breaks are already part of their text; the result is
// GBK.
std::string RtfPlainText(const std::vector<RtfRun>& runs) {
    std::string s;
    for (const RtfRun& r : runs) s += r.text;
    return s;
}

}  // namespace text
