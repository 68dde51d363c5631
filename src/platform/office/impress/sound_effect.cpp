/*
 * Turns the URL of a sound into a small object with a type and a display name. SoundValue cuts out
 * the file name, undoes the percent escapes and converts the result to GBK. An empty name is the
 * one sign of no sound, and Type is derived from it.
 */
#include "platform/office/impress/sound_effect.h"

#include <memory>

#include "platform/office/impress/ppt_codes.h"
#include "platform/text/gbk.h"

namespace office::impress {

const MemberTable<SoundEffect>& SoundEffect::members() {
    static const auto table = [] {
        MemberTable<SoundEffect> t;
        t.property("Type", [](SoundEffect& s, const Args&) {
            return Variant::int32(s.name().empty() ? 0 : 2);
        });
        t.property("Name", [](SoundEffect& s, const Args&) { return Variant::text(s.name()); });
        return t;
    }();
    return table;
}

Variant SoundValue(const std::string& url) {
    std::string name = FileNameOfUrl(url);
    // URLs escape their non-ASCII bytes; a sound's name is shown decoded.
    std::string decoded;
    for (std::size_t i = 0; i < name.size(); ++i) {
        auto hex = [](char c) {
            return c >= '0' && c <= '9' ? c - '0'
                   : c >= 'a' && c <= 'f' ? c - 'a' + 10
                   : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                          : -1;
        };
        // A percent sign without two hex digits after it is kept as it stands. In "a%20b" the sign
        // is at 1 and 3 is below the size of 5, so 2 * 16 + 0 = 32 adds a space, and i skips both
        // digits.
        if (name[i] == '%' && i + 2 < name.size() && hex(name[i + 1]) >= 0 && hex(name[i + 2]) >= 0) {
            decoded += static_cast<char>(hex(name[i + 1]) * 16 + hex(name[i + 2]));
            i += 2;
        } else {
            decoded += name[i];
        }
    }
    // The conversion waits for the whole name, because a character may span several escapes:
    // %E5%A3%B0 is a single one in UTF-8.
    return Variant::object(std::make_shared<SoundEffect>(text::Utf8ToGbk(decoded)));
}

}  // namespace office::impress
