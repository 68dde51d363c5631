#pragma once
// One table of Word's Tables.
//
// Members: Rows (Count), Columns (Count, Item(i) with PreferredWidth and
// Width), Borders.
//
// Writer has no preferred widths: a column's PreferredWidth is its width.
// Like Word, which refuses column widths of a table whose rows are not
// alike, a column's width raises AutomationError when the rows have
// different cells or column edges. The column count is that of the row
// with the most cells.

#include <com/sun/star/text/XTextTable.hpp>
#include <memory>
#include <vector>

#include "platform/office/writer/word_borders.h"
#include "platform/office/writer/word_object.h"

namespace office::writer {

// A table's cells by row, from its cell names ("A1", "B1", "A2", ...).
struct TableGrid {
    std::vector<std::vector<rtl::OUString>> rows;
    bool regular = true;  // every row has the same cells, none split
    size_t columns() const;
};
TableGrid GridOf(const Reference<css::text::XTextTable>& table);

class WordTable : public WordObject<WordTable>, public std::enable_shared_from_this<WordTable> {
public:
    WordTable(std::shared_ptr<WordContext> context, Reference<css::text::XTextTable> table);

    static const MemberTable<WordTable>& members();
    std::string typeName() const override { return "Table"; }

    const Reference<css::text::XTextTable>& textTable() const { return table_; }
    // The widths of the columns in points; AutomationError for tables whose
    // rows differ.
    std::vector<float> columnWidths();
    BorderSet borders();

private:
    Reference<css::text::XTextTable> table_;
};

class WordTableRows : public WordObject<WordTableRows> {
public:
    WordTableRows(std::shared_ptr<WordContext> context, std::shared_ptr<WordTable> table);
    static const MemberTable<WordTableRows>& members();
    std::string typeName() const override { return "Rows"; }

private:
    std::shared_ptr<WordTable> table_;
};

class WordTableColumns : public WordObject<WordTableColumns> {
public:
    WordTableColumns(std::shared_ptr<WordContext> context, std::shared_ptr<WordTable> table);
    static const MemberTable<WordTableColumns>& members();
    std::string typeName() const override { return "Columns"; }

private:
    std::shared_ptr<WordTable> table_;
};

class WordTableColumn : public WordObject<WordTableColumn> {
public:
    WordTableColumn(std::shared_ptr<WordContext> context, std::shared_ptr<WordTable> table,
                    size_t index);
    static const MemberTable<WordTableColumn>& members();
    std::string typeName() const override { return "Column"; }

private:
    std::shared_ptr<WordTable> table_;
    size_t index_;
};

}  // namespace office::writer
