// Query tables of the information centre: the first row whose key cells match the search values gives the cell
// the result column names after its keys.
#include <gtest/gtest.h>

#include "host/ObjKitDll.h"
#include "support/StandInFixture.h"

namespace atrivo::test {
namespace {

// Runs query-table look-ups through CQvInfoCenter against a small JSON catalogue held in the test
// itself. The fixture loads the catalogue and then places one object whose string 10500 equals the
// start of the table names, so the queries pass only the rest of a name. One table declares two
// key columns, the other is a bare list of rows.
constexpr const char* kCatalogue = R"({
  "manufacturer": "zelvaro",
  "tables": { "OEMX-aufpreise2": { "keyColumns": 2, "rows": [ ["EDGEFUSS", "AM_SW", "EF-SW", "zweite"],
                                                             ["EDGEFUSS", "*", "EF-ANY"],
                                                             ["", "AM_SW", "LEER"] ] },
              "OEMX-liste": [ ["A", "B"] ] }
})";

class QueryTablesTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        LoadCatalogue(kCatalogue);
        obj = PlaceBox({});
        obj->AddString(10499, "zelvaro");
        obj->AddString(10500, "OEMX");
    }
    std::string Query(const std::string& table, QvLong column, const std::string& k1, const std::string& k2) {
        return CQvInfoCenter::QueryTableGetInfoValue(obj, table, true, true, column, k1, k2);
    }
    CPO_QV* obj = nullptr;
};

TEST_F(QueryTablesTest, FirstRowMatchingTheKeysGivesTheResultColumnAfterThem) {
    struct Case {
        const char* table;
        QvLong column;
        const char* k1;
        const char* k2;
        const char* expected;
    };
    // Columns count from after the two keys: EDGEFUSS/AM_SW with column 0 reads cell 2, EF-SW, and
    // column 1 reads cell 3. The star row catches AM_ALU but has no cell 3, hence the empty text
    // there. An empty key cell matches an empty key and not WH, so it is no wildcard. Column -1
    // does not reach back into the keys. The bare list ignores X and Y and counts from its first
    // cell.
    const Case cases[] = {
        {"-aufpreise2", 0, "EDGEFUSS", "AM_SW", "EF-SW"},
        {"-AUFPREISE2", 1, "EDGEFUSS", "AM_SW", "zweite"},
        {"-aufpreise2", 0, "EDGEFUSS", "AM_ALU", "EF-ANY"},
        {"-aufpreise2", 0, "", "AM_SW", "LEER"},
        {"-aufpreise2", 0, "WH", "AM_SW", ""},
        {"-aufpreise2", 1, "EDGEFUSS", "AM_ALU", ""},
        {"-aufpreise2", -1, "EDGEFUSS", "AM_SW", ""},
        {"-liste", 1, "X", "Y", "B"},
        {"-fehlt", 0, "EDGEFUSS", "AM_SW", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Query(c.table, c.column, c.k1, c.k2), c.expected)
            << c.table << " " << c.column << " " << c.k1 << "/" << c.k2;
    }
    EXPECT_EQ(CQvInfoCenter::QueryTableGetInfoValue(nullptr, "-aufpreise2", true, true, 0, "EDGEFUSS"), "");
}

}  // namespace
}  // namespace atrivo::test
