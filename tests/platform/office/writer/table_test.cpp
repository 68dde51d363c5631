// Tables of the main story, their size, column widths and borders.

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "writer_fixture.h"

using office::Variant;
using writer_test::Path;
using writer_test::Show;
using writer_test::WriterSession;

namespace {

struct Case {
    const char* member;
    const char* expected;
};

void CheckAll(const Variant& from, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        try {
            EXPECT_EQ(Show(Path(from, c.member)), c.expected);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

}  // namespace

TEST(WriterTables, TopLevelTablesWithRowsColumnsAndWidths) {
    const Variant doc = WriterSession::Get().open("tables");
    // The table nested in the first one is not counted.
    CheckAll(doc, {{"Tables.Count", "Long 3"},
                   {"Tables.Item(1).Rows.Count", "Long 2"},
                   {"Tables.Item(1).Columns.Count", "Long 3"},
                   {"Tables.Item(1).Columns.Item(1).PreferredWidth", "Single 75"},
                   {"Tables.Item(1).Columns.Item(2).PreferredWidth", "Single 125"},
                   {"Tables.Item(1).Columns.Item(3).Width", "Single 100"},
                   {"Tables.Item(2).Rows.Count", "Long 3"},
                   {"Tables.Item(2).Columns.Count", "Long 2"},
                   {"Tables.Item(2).Columns.Item(2).PreferredWidth", "Single 108"},
                   // Rows of different cells: the most cells of a row.
                   {"Tables.Item(3).Rows.Count", "Long 2"},
                   {"Tables.Item(3).Columns.Count", "Long 3"}});
    // Columns of rows that differ have no one width, as in Word.
    EXPECT_THROW(Path(doc, "Tables.Item(3).Columns.Item(2).PreferredWidth"), AutomationError);
    EXPECT_THROW(Path(doc, "Tables.Item(4)"), AutomationError);
    EXPECT_THROW(Path(doc, "Tables.Item(0)"), AutomationError);
}

// Outside lines come from the cells at the edges, inside lines from either
// cell next to an inner edge (Writer keeps them on one side only).
TEST(WriterTables, TableBordersFromTheCells) {
    const Variant doc = WriterSession::Get().open("tables");
    CheckAll(doc, {{"Tables.Item(1).Borders.Enable", "Long -1"},
                   {"Tables.Item(1).Borders.OutsideLineStyle", "Long 7"},
                   {"Tables.Item(1).Borders.OutsideLineWidth", "Long 4"},
                   {"Tables.Item(1).Borders.OutsideColorIndex", "Long 2"},
                   {"Tables.Item(1).Borders.InsideLineStyle", "Long 1"},
                   {"Tables.Item(1).Borders.InsideLineWidth", "Long 4"},
                   {"Tables.Item(1).Borders.InsideColorIndex", "Long 6"},
                   {"Tables.Item(2).Borders.Enable", "Long -1"},
                   {"Tables.Item(2).Borders.OutsideLineStyle", "Long 1"},
                   {"Tables.Item(2).Borders.OutsideLineWidth", "Long 12"},
                   {"Tables.Item(2).Borders.OutsideColorIndex", "Long 0"},
                   {"Tables.Item(2).Borders.InsideLineStyle", "Long 1"},
                   {"Tables.Item(2).Borders.InsideLineWidth", "Long 12"},
                   {"Tables.Item(3).Borders.Enable", "Long 0"},
                   {"Tables.Item(3).Borders.OutsideLineStyle", "Long 0"},
                   {"Tables.Item(3).Borders.InsideLineStyle", "Long 0"},
                   {"Tables.Item(3).Borders.InsideColorIndex", "Long 0"}});
}
