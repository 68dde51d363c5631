/*
 * Reads a Writer text table as Word's rows, columns and borders. Cell names are parsed into a
 * grid, which tells whether all rows have the same cells; column widths require such a regular
 * table, while borders can be gathered from uneven rows too. The row, column and border objects
 * share ownership of the table and call back into it when a member is read. Grid, widths and
 * borders are not cached, so each answer reflects the table at that moment.
 */
#include "platform/office/writer/word_table.h"

#include <algorithm>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/TableColumnSeparator.hpp>
#include <map>

#include "platform/errors.h"
#include "platform/office/writer/uno_props.h"
#include "platform/office/writer/word_range.h"
#include "platform/office/writer/word_units.h"

using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::writer {

namespace {

// "B12" gives column 2, row 12; a split cell ("B12.1.1") is marked.
struct CellName {
    int column = 0;
    int row = 0;
    bool split = false;
};

// Column letters are digits of a base-52 number without a zero: A to Z are 1 to 26, a to z are 27
// to 52, and AA follows as 1 * 52 + 1 = 53. The row is the decimal number after them.
CellName ParseCell(const rtl::OUString& name) {
    CellName c;
    sal_Int32 i = 0;
    while (i < name.getLength() &&
           ((name[i] >= 'A' && name[i] <= 'Z') || (name[i] >= 'a' && name[i] <= 'z'))) {
        c.column = c.column * 52 + (name[i] >= 'a' ? name[i] - 'a' + 26 : name[i] - 'A') + 1;
        ++i;
    }
    while (i < name.getLength() && name[i] >= '0' && name[i] <= '9')
        c.row = c.row * 10 + (name[i++] - '0');
    // Anything left after the row number marks a split cell. Its suffix is not parsed, so all
    // pieces of one split cell carry the same column and row.
    c.split = i < name.getLength();
    return c;
}

// If the value holds no separators, the extraction leaves the sequence empty, which the callers
// read as a single column.
css::uno::Sequence<css::text::TableColumnSeparator> Separators(const Any& v) {
    css::uno::Sequence<css::text::TableColumnSeparator> s;
    v >>= s;
    return s;
}

// Equal means the same number of separators at the same positions; their other fields are not
// compared.
bool SameSeparators(const css::uno::Sequence<css::text::TableColumnSeparator>& a,
                    const css::uno::Sequence<css::text::TableColumnSeparator>& b) {
    if (a.getLength() != b.getLength()) return false;
    for (sal_Int32 i = 0; i < a.getLength(); ++i) {
        if (a[i].Position != b[i].Position) return false;
    }
    return true;
}

// The member order matters: borders() fills this by position from a property list in the order
// top, left, bottom, right.
struct CellLines {
    BorderLine top, left, bottom, right;
};

}  // namespace

// The longest row decides, so an uneven table counts its widest row, and a table without rows
// gives 0.
size_t TableGrid::columns() const {
    size_t n = 0;
    for (const auto& r : rows) n = std::max(n, r.size());
    return n;
}

TableGrid GridOf(const Reference<css::text::XTextTable>& table) {
    TableGrid grid;
    // The map orders the rows by number and the sort below orders the cells by column, so the grid
    // does not rely on the order in which Writer lists the names.
    std::map<int, std::vector<std::pair<int, rtl::OUString>>> byRow;
    for (const rtl::OUString& name : table->getCellNames()) {
        const CellName c = ParseCell(name);
        if (c.split) grid.regular = false;
        byRow[c.row].push_back({c.column, name});
    }
    for (auto& [row, cells] : byRow) {
        // Pieces of a split cell compare equal here and keep the order in which they were listed.
        std::stable_sort(cells.begin(), cells.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<rtl::OUString> names;
        for (const auto& c : cells) names.push_back(c.second);
        grid.rows.push_back(std::move(names));
    }
    // Rows of different length make the grid irregular even without split cells: with A1, B1, C1
    // and A2, B2 the grid has 3 columns but its second row only 2.
    for (const auto& r : grid.rows) {
        if (r.size() != grid.columns()) grid.regular = false;
    }
    return grid;
}

WordTable::WordTable(std::shared_ptr<WordContext> context, Reference<css::text::XTextTable> table)
    : WordObject<WordTable>(std::move(context)), table_(std::move(table)) {}

// Gives the widths in points from left to right, or throws when the rows do not share one set of
// column edges. Equal cell counts are not enough, because two rows of three cells may still be
// divided at different places, so the edges are compared as well.
std::vector<float> WordTable::columnWidths() {
    const TableGrid grid = GridOf(table_);
    if (!grid.regular)
        throw AutomationError("the table's rows have different cells: no column has one width");
    const std::vector<Any> v =
        GetValues(table_, {"Width", "TableColumnRelativeSum", "TableColumnSeparators"});
    const double width = AsInt(v[0], "the table width");
    const double sum = AsInt(v[1], "the relative column sum");
    const auto separators = Separators(v[2]);
    // Every row must have the table's column edges.
    Reference<css::container::XIndexAccess> rows(table_->getRows(), UNO_QUERY_THROW);
    for (sal_Int32 r = 0; r < rows->getCount(); ++r) {
        Reference<css::beans::XPropertySet> row(rows->getByIndex(r), UNO_QUERY_THROW);
        if (!SameSeparators(Separators(row->getPropertyValue("TableColumnSeparators")),
                            separators)) {
            throw AutomationError(
                "the table's rows have different column edges: no column has one width");
        }
    }
    // Must come before the loop, which divides by the sum.
    if (sum <= 0) throw AutomationError("the table has no column widths");
    std::vector<float> widths;
    double previous = 0;
    // Runs one step past the last separator, since n separators divide n + 1 columns and the last
    // column ends at the sum. With a sum of 10000, a width of 16000 and separators at 2500 and
    // 6000, the columns are 4000, 5600 and 6400 wide before conversion to points.
    for (sal_Int32 i = 0; i <= separators.getLength(); ++i) {
        const double edge = i < separators.getLength() ? separators[i].Position : sum;
        widths.push_back(TwipPoints((edge - previous) * width / sum));
        previous = edge;
    }
    return widths;
}

// Sorts the lines of all cells into those on the table's rim and those between cells. An edge
// shared by two paired cells gives one entry, and absent lines are kept as entries so that a
// partly bordered table can be told from a fully bordered one.
BorderSet WordTable::borders() {
    const TableGrid grid = GridOf(table_);
    std::vector<std::vector<CellLines>> lines;
    for (const auto& row : grid.rows) {
        std::vector<CellLines> out;
        for (const rtl::OUString& name : row) {
            Reference<css::uno::XInterface> cell(table_->getCellByName(name), UNO_QUERY_THROW);
            const std::vector<Any> v =
                GetValues(cell, {"TopBorder", "LeftBorder", "BottomBorder", "RightBorder"});
            out.push_back(
                {ToBorderLine(v[0]), ToBorderLine(v[1]), ToBorderLine(v[2]), ToBorderLine(v[3])});
        }
        lines.push_back(std::move(out));
    }
    BorderSet set;
    // The calls to front() and back() below need at least one row.
    if (lines.empty()) return set;
    // Neighbouring cells can each hold the line of their common edge. The left or upper cell's
    // line wins if present; otherwise the other cell's is taken, even if it is absent too.
    auto either = [](const BorderLine& a, const BorderLine& b) { return a.present() ? a : b; };
    for (const CellLines& c : lines.front()) set.outside.push_back(c.top);
    for (const CellLines& c : lines.back()) set.outside.push_back(c.bottom);
    for (const auto& row : lines) {
        if (row.empty()) continue;
        set.outside.push_back(row.front().left);
        set.outside.push_back(row.back().right);
        // Written as i + 1 < size so that the last cell, which has no right neighbour, is left
        // out. Its right line was already counted as outside.
        for (size_t i = 0; i + 1 < row.size(); ++i)
            set.inside.push_back(either(row[i].right, row[i + 1].left));
    }
    for (size_t r = 0; r + 1 < lines.size(); ++r) {
        const auto& upper = lines[r];
        const auto& lower = lines[r + 1];
        // Rows with equally many cells are paired by position, the first with the first and so on;
        // their edges are not compared here.
        if (upper.size() == lower.size()) {
            for (size_t i = 0; i < upper.size(); ++i)
                set.inside.push_back(either(upper[i].bottom, lower[i].top));
            continue;
        }
        // Rows that do not line up: every line on either side of the edge.
        bool any = false;
        for (const CellLines& c : upper) {
            if (c.bottom.present()) set.inside.push_back(c.bottom), any = true;
        }
        for (const CellLines& c : lower) {
            if (c.top.present()) set.inside.push_back(c.top), any = true;
        }
        // An edge without any line still adds one absent line, or it would vanish from the set and
        // the inside could seem fully bordered.
        if (!any) set.inside.push_back(BorderLine{});
    }
    return set;
}

const MemberTable<WordTable>& WordTable::members() {
    using T = WordTable;
    static const MemberTable<T> table =
        MemberTable<T>()
            .property("Rows",
                      [](T& t, const Args&) {
                          return Variant::object(
                              std::make_shared<WordTableRows>(t.context(), t.shared_from_this()));
                      })
            .property("Columns",
                      [](T& t, const Args&) {
                          return Variant::object(std::make_shared<WordTableColumns>(
                              t.context(), t.shared_from_this()));
                      })
            .property("Borders", [](T& t, const Args&) {
                // The function holds a shared pointer, so the table outlives the script's own
                // reference to it, and the borders are read when the function is called, not here.
                // As for Rows and Columns, the table must itself be owned by a shared_ptr for
                // shared_from_this to work.
                auto self = t.shared_from_this();
                return Variant::object(
                    std::make_shared<WordBorders>(t.context(), [self] { return self->borders(); }));
            });
    return table;
}

WordTableRows::WordTableRows(std::shared_ptr<WordContext> context, std::shared_ptr<WordTable> table)
    : WordObject<WordTableRows>(std::move(context)), table_(std::move(table)) {}

const MemberTable<WordTableRows>& WordTableRows::members() {
    using R = WordTableRows;
    static const MemberTable<R> table = MemberTable<R>().property("Count", [](R& r, const Args&) {
        // Taken from Writer's own row collection, while the column count comes from the parsed
        // grid.
        return Variant::int32(r.table_->textTable()->getRows()->getCount());
    });
    return table;
}

WordTableColumns::WordTableColumns(std::shared_ptr<WordContext> context,
                                   std::shared_ptr<WordTable> table)
    : WordObject<WordTableColumns>(std::move(context)), table_(std::move(table)) {}

const MemberTable<WordTableColumns>& WordTableColumns::members() {
    using C = WordTableColumns;
    static const MemberTable<C> table =
        MemberTable<C>()
            .property("Count",
                      [](C& c, const Args&) {
                          return Variant::int32(
                              static_cast<std::int32_t>(GridOf(c.table_->textTable()).columns()));
                      })
            .property("Item",
                      [](C& c, const Args& a) {
                          const std::int32_t i = RequiredArg(a, 0, "Item").asInt32();
                          // The limit is the widest row, so a column of an uneven table can be
                          // obtained although reading its width then throws.
                          const size_t n = GridOf(c.table_->textTable()).columns();
                          if (i < 1 || static_cast<size_t>(i) > n) {
                              throw AutomationError(
                                  "Columns.Item(" + std::to_string(i) +
                                  "): the requested member of the collection does not exist");
                          }
                          return Variant::object(std::make_shared<WordTableColumn>(
                              c.context(), c.table_, static_cast<size_t>(i - 1)));
                      })
            .defaultMember("Item");
    return table;
}

WordTableColumn::WordTableColumn(std::shared_ptr<WordContext> context,
                                 std::shared_ptr<WordTable> table, size_t index)
    : WordObject<WordTableColumn>(std::move(context)), table_(std::move(table)), index_(index) {}

const MemberTable<WordTableColumn>& WordTableColumn::members() {
    using C = WordTableColumn;
    // Both width members share this function. It computes all widths and picks one, so any
    // unevenness in the table fails every column, not just the uneven ones.
    auto width = [](C& c, const Args&) {
        const std::vector<float> widths = c.table_->columnWidths();
        // The index was valid when the column object was made, but the table may have lost columns
        // since then.
        if (c.index_ >= widths.size()) throw AutomationError("the table has no such column");
        return Variant::single(widths[c.index_]);
    };
    static const MemberTable<C> table =
        MemberTable<C>().property("PreferredWidth", width).property("Width", width);
    return table;
}

}  // namespace office::writer
