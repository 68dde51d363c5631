/*
 * Turns the numbering properties of a shape's paragraphs into one bullet description each, then
 * reduces those to a single answer per member. The first member read calls bullets(), which reads
 * the paragraphs, converts each with BulletOf and keeps the list, so later changes to the shape
 * are not seen. Uniform and LongOf then compare the kept bullets and give the mixed value once two
 * differ.
 */
#include "platform/office/impress/bullet_format.h"

#include <optional>

#include <com/sun/star/awt/FontDescriptor.hpp>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/text/XText.hpp>

#include "platform/office/impress/bullet_font.h"
#include "platform/office/impress/ppt_codes.h"
#include "platform/office/impress/text_runs.h"
#include "platform/office/uno/uno_convert.h"

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY;

namespace office::impress {

namespace {

// Positions in TextPiece::values. They must stay in step with the names in BulletNames, since a
// value is found by position alone.
enum : std::size_t { kIsNumber, kLevel, kRules, kCharColor };

const Names& BulletNames() {
    static const Names names = MakeNames({"NumberingIsNumber", "NumberingLevel", "NumberingRules", "CharColor"});
    return names;
}

ParagraphBullet BulletOf(const TextPiece& p) {
    ParagraphBullet b;
    b.color = AnyInt(p.values.at(kCharColor), -1);
    sal_Int16 level = 0;
    // The extraction fails on an empty value, so a paragraph without a level counts as outside a
    // list. It then keeps the defaults of ParagraphBullet, apart from the text colour stored
    // above.
    const bool inList = AnyBool(p.values.at(kIsNumber), true) && (p.values.at(kLevel) >>= level) && level >= 0;
    Reference<css::container::XIndexAccess> rules(p.values.at(kRules), UNO_QUERY);
    // The level is checked against the count because getByIndex throws for an index out of range.
    if (!inList || !rules.is() || level >= rules->getCount()) return b;

    css::uno::Sequence<css::beans::PropertyValue> props;
    rules->getByIndex(level) >>= props;
    std::int32_t numberingType = 5;
    rtl::OUString prefix, suffix, bulletChar;
    for (const css::beans::PropertyValue& v : props) {
        if (v.Name == "NumberingType") numberingType = AnyInt(v.Value, numberingType);
        else if (v.Name == "Prefix") prefix = AnyString(v.Value);
        else if (v.Name == "Suffix") suffix = AnyString(v.Value);
        else if (v.Name == "BulletChar") bulletChar = AnyString(v.Value);
        else if (v.Name == "StartWith") b.start = AnyInt(v.Value, 1);
        else if (v.Name == "BulletRelSize") b.relativeSize = AnyInt(v.Value, 100);
        else if (v.Name == "BulletColor") {
            const std::int32_t c = AnyInt(v.Value, -1);
            // With -1 the bullet has no colour of its own and the text colour stored at the start
            // stays, which is why that one is set before the rules are read.
            if (c != -1) b.color = c;
        } else if (v.Name == "BulletFont") {
            css::awt::FontDescriptor font;
            if (v.Value >>= font) b.fontName = uno::ToGbk(font.Name);
        }
    }
    b.type = BulletType(true, numberingType);
    if (b.type == 1 && !bulletChar.isEmpty()) {
        sal_Int32 i = 0;
        // Reads a whole code point, not a UTF-16 unit: a bullet stored as the pair D83D DE00 gives
        // 0x1F600. The check for an empty string keeps the read inside the text.
        b.character = static_cast<std::int32_t>(bulletChar.iterateCodePoints(&i));
    }
    // Waits until the loop is over, because the style depends on type, prefix and suffix together
    // and these may come in any order. Other bullet types keep the default of -2.
    if (b.type == 2) b.style = NumberedBulletStyle(numberingType, uno::ToUtf8(prefix), uno::ToUtf8(suffix));
    return b;
}

template <class T, class Get>
std::optional<T> Uniform(const std::vector<ParagraphBullet>& bullets, Get get) {
    // Stays empty for an empty list too, which callers could not tell from a mixed one. Sizes of
    // 100, 100 and 75 end the loop at the third.
    std::optional<T> result;
    for (const ParagraphBullet& b : bullets) {
        T v = get(b);
        if (!result) {
            result = v;
        } else if (!(*result == v)) {
            return std::nullopt;
        }
    }
    return result;
}

Variant LongOf(const std::vector<ParagraphBullet>& bullets, std::int32_t (*get)(const ParagraphBullet&)) {
    std::optional<std::int32_t> v = Uniform<std::int32_t>(bullets, get);
    return Variant::int32(v ? *v : kMixed);
}

}  // namespace

BulletFormat::BulletFormat(std::shared_ptr<uno::OfficeConnection> connection, Reference<css::drawing::XShape> shape)
    : UnoDispatch<BulletFormat>(std::move(connection)), shape_(std::move(shape)) {}

const std::vector<ParagraphBullet>& BulletFormat::bullets() {
    if (!read_) {
        for (const TextPiece& p : ReadParagraphs(Reference<css::text::XText>(shape_, UNO_QUERY), BulletNames()))
            bullets_.push_back(BulletOf(p));
        // The default entry has type 0, so Visible reads as false; an empty list would make the
        // members read as mixed.
        if (bullets_.empty()) bullets_.emplace_back();  // no text: no bullet
        read_ = true;
    }
    return bullets_;
}

const MemberTable<BulletFormat>& BulletFormat::members() {
    using B = BulletFormat;
    static const auto table = [] {
        MemberTable<B> t;
        t.property("Type", [](B& f, const Args&) {
            return LongOf(f.bullets(), [](const ParagraphBullet& b) { return b.type; });
        });
        t.property("Visible", [](B& f, const Args&) {
            return LongOf(f.bullets(), [](const ParagraphBullet& b) { return TriState(b.type != 0); });
        });
        t.property("Character", [](B& f, const Args&) {
            return LongOf(f.bullets(), [](const ParagraphBullet& b) { return b.character; });
        });
        t.property("Style", [](B& f, const Args&) {
            return LongOf(f.bullets(), [](const ParagraphBullet& b) { return b.style; });
        });
        t.property("StartValue", [](B& f, const Args&) {
            return LongOf(f.bullets(), [](const ParagraphBullet& b) { return b.start; });
        });
        t.property("RelativeSize", [](B& f, const Args&) {
            std::optional<std::int32_t> v =
                Uniform<std::int32_t>(f.bullets(), [](const ParagraphBullet& b) { return b.relativeSize; });
            // Percent becomes a fraction, 75 giving 0.75, while the mixed value goes out undivided
            // as -2.
            return Variant::single(v ? static_cast<float>(*v / 100.0) : static_cast<float>(kMixed));
        });
        t.property("Font", [](B& f, const Args&) {
            std::optional<std::int32_t> color =
                Uniform<std::int32_t>(f.bullets(), [](const ParagraphBullet& b) { return b.color; });
            std::optional<std::string> name =
                Uniform<std::string>(f.bullets(), [](const ParagraphBullet& b) { return b.fontName; });
            // The mixed number must not pass through MsColor, which would rearrange it as if it
            // were a colour.
            return Variant::object(std::make_shared<BulletFont>(color ? MsColor(*color) : kMixed,
                                                                name ? *name : std::string()));
        });
        return t;
    }();
    return table;
}

}  // namespace office::impress
