/*
 * Answers the RGB member by calling the function given to the constructor on each read, so no
 * colour is cached here and the function's error surfaces on that read, not at construction.
 */
#include "platform/office/writer/word_color_format.h"

namespace office::writer {

WordColorFormat::WordColorFormat(std::shared_ptr<WordContext> context,
                                 std::function<std::int32_t()> rgb)
    : WordObject<WordColorFormat>(std::move(context)), rgb_(std::move(rgb)) {}

const MemberTable<WordColorFormat>& WordColorFormat::members() {
    using C = WordColorFormat;
    static const MemberTable<C> table = MemberTable<C>().property(
        "RGB", [](C& c, const Args&) { return Variant::int32(c.rgb_()); });
    return table;
}

}  // namespace office::writer
