#include "platform/text/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>
#include <string>

#include "platform/errors.h"

namespace text {
namespace {

// glibc names the Windows code page "CP936"; it is an alias of its GBK module, which
// (like Windows) maps the single byte 0x80 to the euro sign. The Windows name is used
// so that the intent is plain to a reader.
constexpr const char* kCodePage = "CP936";

// One converter per call: iconv handles keep state and are not safe to share
// between threads, and glibc caches the loaded module, so opening is cheap.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw ConversionError(std::string("the C library has no converter from ") + from +
                                  " to " + to);
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much of [*in, *in + *inLeft) as it can, appending to out.
    // Returns 0 when everything was converted, else the errno that stopped it
    // (EILSEQ or EINVAL), with *in pointing at the offending input.
    int run(const char** in, size_t* inLeft, std::string& out) {
        while (*inLeft > 0) {
            char buf[4096];
            char* outPtr = buf;
            size_t outLeft = sizeof buf;
            size_t r = iconv(cd_, const_cast<char**>(in), inLeft, &outPtr, &outLeft);
            out.append(buf, static_cast<size_t>(outPtr - buf));
            if (r != static_cast<size_t>(-1)) continue;
            if (errno == E2BIG) continue;
            int err = errno;
            // Clear any shift state before the caller resumes after the bad input.
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            return err;
        }
        return 0;
    }

private:
    iconv_t cd_;
};

// Length of a well-formed UTF-8 sequence at s (overlong forms, surrogates and
// values above U+10FFFF are not well formed), or 0.
size_t Utf8SequenceLength(const unsigned char* s, size_t n) {
    unsigned char c = s[0];
    if (c < 0x80) return 1;
    size_t len;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (n < len) return 0;
    if (s[1] < lo || s[1] > hi) return 0;
    for (size_t i = 2; i < len; ++i) {
        if (s[i] < 0x80 || s[i] > 0xBF) return 0;
    }
    return len;
}

const char kReplacementUtf8[] = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

bool IsGbkPair(unsigned char lead, unsigned char trail) {
    return lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
}

size_t GbkCharLength(std::string_view gbk, size_t pos) {
    if (pos >= gbk.size()) return 0;
    if (pos + 1 < gbk.size() &&
        IsGbkPair(static_cast<unsigned char>(gbk[pos]), static_cast<unsigned char>(gbk[pos + 1]))) {
        return 2;
    }
    return 1;
}

std::string GbkToUtf8(std::string_view gbk) {
    std::string out;
    out.reserve(gbk.size() * 3 / 2);
    Converter conv("UTF-8", kCodePage);
    const char* in = gbk.data();
    size_t left = gbk.size();
    while (left > 0) {
        if (conv.run(&in, &left, out) == 0) break;
        // A byte that starts no character, or a well-formed pair that the code page
        // leaves unassigned: one replacement character for the bytes of that one
        // position, so that character counts stay aligned with GBK positions.
        size_t skip = GbkCharLength(std::string_view(in, left), 0);
        out += kReplacementUtf8;
        in += skip;
        left -= skip;
    }
    return out;
}

std::string Utf8ToGbk(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    Converter conv(kCodePage, "UTF-8");
    const char* in = utf8.data();
    size_t left = utf8.size();
    while (left > 0) {
        if (conv.run(&in, &left, out) == 0) break;
        // A character GBK cannot hold becomes one "?", as the Windows conversion
        // does; a malformed UTF-8 byte also becomes "?" (one per byte).
        size_t skip = Utf8SequenceLength(reinterpret_cast<const unsigned char*>(in), left);
        if (skip == 0) skip = 1;
        out += '?';
        in += skip;
        left -= skip;
    }
    return out;
}

QString GbkToQString(std::string_view gbk) { return QString::fromStdString(GbkToUtf8(gbk)); }

std::string QStringToGbk(const QString& s) {
    // toUtf8() turns a lone surrogate into U+FFFD, which then becomes "?".
    QByteArray utf8 = s.toUtf8();
    return Utf8ToGbk(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

}  // namespace text
