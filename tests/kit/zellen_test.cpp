// The rule kit's in-place cell read: the same text as the table's own text read with an empty default, for cells
// that are there and for rows and columns that are not, and a table that reads and searches as before.
#include <gtest/gtest.h>

#include <string>

#include "host/CQvLevelOneCore.h"
#include "rules/kit/RuleSupport.h"

namespace kit_test {
namespace {

using zelvaro_rules::ZellenText;

// Two rows of different lengths: the second ends after its first column.
void ZweiZeilen(CQxStringDataTable& table) {
    table.Set(0, 0, std::string("guid-a-0123456789-0123456789"));
    table.Set(1, 0, std::string("links"));
    table.Set(2, 0, std::string(""));
    table.Set(0, 1, std::string("guid-b"));
    table.Rows()[1].m_cells.resize(1);
}

TEST(Zellen, ACellReadInPlaceIsTheTextTheTableGives) {
    CQxStringDataTable table;
    ZweiZeilen(table);
    struct Fall {
        QvLong spalte;
        QvLong zeile;
    };
    const Fall faelle[] = {
        {0, 0}, {1, 0}, {2, 0},  // cells that are there, the last one empty
        {0, 1}, {1, 1},          // a row shorter than the column
        {3, 0}, {-1, 0},         // columns beyond either end
        {0, 2}, {0, -1},         // rows beyond either end
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "column " << f.spalte << ", row " << f.zeile);
        EXPECT_EQ(ZellenText(&table, f.spalte, f.zeile), table.GetString(f.spalte, f.zeile, ""));
    }
    EXPECT_EQ(ZellenText(table.Rows()[1], 0), "guid-b");
    EXPECT_EQ(ZellenText(table.Rows()[1], 1), "");
}

TEST(Zellen, ReadingLeavesTheTableAsItWasForItsSearches) {
    CQxStringDataTable table;
    ZweiZeilen(table);
    EXPECT_EQ(table.FindRow(0, "guid-b"), 1);
    EXPECT_EQ(ZellenText(&table, 0, 5), "");
    EXPECT_EQ(ZellenText(&table, 0, 1), "guid-b");
    EXPECT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(table.FindRow(0, "guid-b"), 1);
    EXPECT_EQ(table.FindRow(0, "guid-a-0123456789-0123456789"), 0);
}

}  // namespace
}  // namespace kit_test
