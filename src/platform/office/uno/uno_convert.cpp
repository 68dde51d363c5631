/*
 * Translates values in both directions between UNO and the automation layer. Text passes through
 * UTF-8 as the middle form, with GBK on the automation side and UTF-16 on the office side. FromAny
 * and ToAny each switch on the type tag and raise AutomationError for what has no counterpart; a
 * round trip may widen the type, so a short comes back as a long. Of the path functions, FileUrl
 * throws on failure while NativePath answers with an empty path.
 */
#include "platform/office/uno/uno_convert.h"

#include <limits>
#include <osl/file.hxx>

#include "platform/errors.h"
#include "platform/text/gbk.h"

namespace office::uno {

std::string ToUtf8(const rtl::OUString& s) {
    // The explicit length on the next line keeps a text with an embedded zero character whole.
    rtl::OString o = rtl::OUStringToOString(s, RTL_TEXTENCODING_UTF8);
    return std::string(o.getStr(), static_cast<size_t>(o.getLength()));
}

rtl::OUString FromUtf8(std::string_view utf8) {
    // The length bounds the read, so the view needs no terminating zero, but it must fit
    // sal_Int32.
    return rtl::OUString(utf8.data(), static_cast<sal_Int32>(utf8.size()), RTL_TEXTENCODING_UTF8);
}

std::string ToGbk(const rtl::OUString& s) { return text::Utf8ToGbk(ToUtf8(s)); }

rtl::OUString FromGbk(std::string_view gbk) { return FromUtf8(text::GbkToUtf8(gbk)); }

rtl::OUString FileUrl(const std::filesystem::path& path) {
    // Dots are removed by text alone, without following links: "a/../b.docx" with /w as the
    // current directory becomes /w/b.docx.
    std::filesystem::path abs = std::filesystem::absolute(path).lexically_normal();
    rtl::OUString url;
    if (osl::FileBase::getFileURLFromSystemPath(FromUtf8(abs.string()), url) !=
        osl::FileBase::E_None) {
        throw AutomationError("the path " + abs.string() + " cannot be given to the office");
    }
    return url;
}

std::filesystem::path NativePath(const rtl::OUString& url) {
    // An empty URL fails this test too, so callers must be ready for an empty path.
    if (!url.startsWithIgnoreAsciiCase("file:")) return {};
    rtl::OUString sys;
    if (osl::FileBase::getSystemPathFromFileURL(url, sys) != osl::FileBase::E_None) return {};
    return std::filesystem::path(ToUtf8(sys));
}

// getValue() is an untyped pointer to storage of exactly the tagged type, so each cast must match
// its case label.
Variant FromAny(const css::uno::Any& value) {
    switch (value.getValueTypeClass()) {
        case css::uno::TypeClass_VOID:
            return Variant();
        case css::uno::TypeClass_BOOLEAN:
            return Variant::boolean(*static_cast<const sal_Bool*>(value.getValue()));
        case css::uno::TypeClass_BYTE:
            // sal_Int8 is signed, so the byte 0xFF arrives as -1.
            return Variant::int32(*static_cast<const sal_Int8*>(value.getValue()));
        case css::uno::TypeClass_SHORT:
            return Variant::int32(*static_cast<const sal_Int16*>(value.getValue()));
        case css::uno::TypeClass_UNSIGNED_SHORT:
            return Variant::int32(*static_cast<const sal_uInt16*>(value.getValue()));
        case css::uno::TypeClass_LONG:
            return Variant::int32(*static_cast<const sal_Int32*>(value.getValue()));
        case css::uno::TypeClass_UNSIGNED_LONG: {
            sal_uInt32 v = *static_cast<const sal_uInt32*>(value.getValue());
            // The Variant's only integer is signed 32-bit, so 2147483648 and above become a
            // Double, which holds them exactly.
            if (v <= static_cast<sal_uInt32>(std::numeric_limits<std::int32_t>::max()))
                return Variant::int32(static_cast<std::int32_t>(v));
            return Variant::real(v);
        }
        case css::uno::TypeClass_HYPER: {
            sal_Int64 v = *static_cast<const sal_Int64*>(value.getValue());
            if (v >= std::numeric_limits<std::int32_t>::min() &&
                v <= std::numeric_limits<std::int32_t>::max())
                return Variant::int32(static_cast<std::int32_t>(v));
            // Above 2^53 a double cannot hold every integer: 9007199254740993 becomes
            // 9007199254740992.
            return Variant::real(static_cast<double>(v));
        }
        case css::uno::TypeClass_FLOAT:
            return Variant::single(*static_cast<const float*>(value.getValue()));
        case css::uno::TypeClass_DOUBLE:
            return Variant::real(*static_cast<const double*>(value.getValue()));
        case css::uno::TypeClass_STRING:
            return Variant::text(ToGbk(*static_cast<const rtl::OUString*>(value.getValue())));
        case css::uno::TypeClass_ENUM:
            return Variant::int32(*static_cast<const sal_Int32*>(value.getValue()));
        default:
            break;
    }
    throw AutomationError("a value of the UNO type " + ToUtf8(value.getValueTypeName()) +
                          " has no automation form");
}

css::uno::Any ToAny(const Variant& value) {
    switch (value.kind()) {
        case Variant::Kind::Empty:
        case Variant::Kind::Null:
            return css::uno::Any();
        case Variant::Kind::Boolean:
            return css::uno::Any(value.asBool());
        case Variant::Kind::Int32:
            return css::uno::Any(static_cast<sal_Int32>(value.asInt32()));
        case Variant::Kind::Single:
            // The Single was widened exactly, so narrowing gives the original back; the cast makes
            // the Any carry a float instead of a double.
            return css::uno::Any(static_cast<float>(value.asDouble()));
        case Variant::Kind::Double:
            return css::uno::Any(value.asDouble());
        case Variant::Kind::Text:
            return css::uno::Any(FromGbk(value.asText()));
        case Variant::Kind::Object:
            break;
    }
    throw AutomationError("an object cannot be handed to the office as a value");
}

css::uno::Sequence<css::beans::PropertyValue> Properties(
    std::initializer_list<std::pair<const char*, css::uno::Any>> items) {
    css::uno::Sequence<css::beans::PropertyValue> seq(static_cast<sal_Int32>(items.size()));
    // Gives a writable pointer into the sequence, which stays valid through the loop because the
    // size is already final.
    css::beans::PropertyValue* out = seq.getArray();
    for (const auto& [name, value] : items) {
        // The name must be zero-terminated ASCII, since no length is passed.
        out->Name = rtl::OUString::createFromAscii(name);
        out->Value = value;
        ++out;
    }
    return seq;
}

}  // namespace office::uno
