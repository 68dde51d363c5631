/*
 * Serves the count of a document's tables and lookup by number, both over the list that tables()
 * takes from the shared context, so a count and an index always refer to the same order. Item
 * wraps the chosen table in a new WordTable on each request, so asking twice for one number gives
 * two separate objects over the same Writer table.
 */
#include "platform/office/writer/word_tables.h"

#include "platform/errors.h"
#include "platform/office/writer/word_table.h"

using css::uno::UNO_QUERY;

namespace office::writer {

WordTables::WordTables(std::shared_ptr<WordContext> context)
    : WordObject<WordTables>(std::move(context)) {}

const std::vector<Reference<css::text::XTextTable>>& WordTables::tables() {
    return context()->bodyTables();
}

const MemberTable<WordTables>& WordTables::members() {
    using T = WordTables;
    static const MemberTable<T> table =
        MemberTable<T>()
            .property("Count",
                      [](T& t, const Args&) {
                          return Variant::int32(static_cast<std::int32_t>(t.tables().size()));
                      })
            .property("Item",
                      [](T& t, const Args& a) {
                          const std::int32_t i = RequiredArg(a, 0, "Item").asInt32();
                          const auto& list = t.tables();
                          // The test for i < 1 must come first: a negative i cast to size_t would
                          // become a huge number. With three tables 1 to 3 are accepted, and 3
                          // reads list[2].
                          if (i < 1 || static_cast<size_t>(i) > list.size()) {
                              throw AutomationError(
                                  "Tables.Item(" + std::to_string(i) +
                                  "): the requested member of the collection does not exist");
                          }
                          return Variant::object(std::make_shared<WordTable>(
                              t.context(), list[static_cast<size_t>(i - 1)]));
                      })
            .defaultMember("Item");
    return table;
}

}  // namespace office::writer
