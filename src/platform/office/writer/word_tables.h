#pragma once
// Word's Tables of the document: the top-level tables of the main story in
// document order (Writer's own table list also holds nested tables and those
// of headers and frames).
//
// Members: Count, Item(i) (also the default member).

#include <com/sun/star/text/XTextTable.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordTables : public WordObject<WordTables> {
public:
    explicit WordTables(std::shared_ptr<WordContext> context);

    static const MemberTable<WordTables>& members();
    std::string typeName() const override { return "Tables"; }

    const std::vector<Reference<css::text::XTextTable>>& tables();

private:
};

}  // namespace office::writer
