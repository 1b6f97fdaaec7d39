// ERP values of an element: values mapped for the ERP system, ERP variables by the attribute table, the ERP group
// id, and the position number under which the element stands in the order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "tests/support/Scene.h"

namespace commerce_test {

using namespace atrivo::test;
namespace {

// The mapping table pairs a value with its ERP value. An attribute row holds group, attribute,
// variable and mapping mode in this order. The table names start with "P-", matching the program P
// that SetUp() gives the element; an element of another program finds no mapping table here.
constexpr const char* kCatalogue = R"({
  "manufacturer": "zelvaro",
  "tables": {
    "P-ERP-VALUE-MAPPING": [ ["ROT", "R01"], ["ROT", "R02"], ["LEER", ""] ],
    "P-ERP-ATTRIBUTES": [ ["", "FARBE", "VAR_OHNE_GRUPPE", "0"],
                          ["G1", "FARBE", "VAR_FARBE", "1"],
                          ["G1", "FARBE", "VAR_ZWEITE", "0"],
                          ["G1", "TEXT", "VAR_TEXT", ""],
                          ["G1", "LENIENT", "VAR_LENIENT", "2"] ],
    "P-ERP-GROUP-ID": { "keyColumns": 1, "rows": [ ["KORPUS", "GRP7"] ] }
  }
})";

// Table 400 belongs to the element's own numbered tables, table 20002 to the global container
// shared by all elements.
constexpr QvLong kErpVariablen = 400;
constexpr QvLong kPositionstabelle = 20002;

class ErpWerteTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        LoadCatalogue(kCatalogue);
        korpus = Place(klasse::KORPUS).Dim({600, 400, 500}).Maker("zelvaro").Program("P");
    }

    // The element's ERP variables as name=value, in the order written.
    std::vector<std::string> Variablen() const {
        std::vector<std::string> out;
        if (const CQxStringDataTable* t = korpus->GetTableContainerNumbered()->GetTable(kErpVariablen)) {
            for (QvLong r = 0; r < t->GetRowCount(); ++r) out.push_back(t->GetString(0, r, "") + "=" + t->GetString(1, r, ""));
        }
        return out;
    }

    static CQxStringDataTable* Sammeltabelle(QvLong n) {
        return CQvInfoCenter::GetErpCollectTableContainer()->GetOrCreateTable(n);
    }
    // Table 0 lists the collect tables: one row per table.
    static void Sammeltabellen(QvLong count) {
        // Row r of the index describes collect table r + 1, because table 0 is the index itself.
        // Row 2 therefore names PROG3, whose lines stand in table 3.
        CQxStringDataTable* index = Sammeltabelle(0);
        for (QvLong r = 0; r < count; ++r) {
            index->Set(0, r, "zelvaro");
            index->Set(2, r, "PROG" + std::to_string(r + 1));
        }
    }
    static void Sammelzeile(QvLong table, const std::string& nummer, const std::string& guid) {
        CQxStringDataTable* t = Sammeltabelle(table);
        // The row count is taken once, before the first Set(), so that number and GUID land in the
        // same new row.
        const QvLong r = t->GetRowCount();
        t->Set(0, r, nummer);
        t->Set(1, r, guid);
    }

    CPO_QV* korpus = nullptr;
};

TEST_F(ErpWerteTest, MappingByModeAndFirstRowExactly) {
    // Modes of 0 and below return the value as it is. Mode 1 is strict and gives nothing without a
    // row; 2 and 7 give the value itself instead. A row that is found counts in either mode, so
    // LEER becomes empty even in mode 2 and does not fall back to "LEER".
    const struct {
        const char* value;
        QvLong mode;
        const char* mapped;
    } cases[] = {
        {"ROT", 0, "ROT"},   {"ROT", -3, "ROT"},  // no mapping at all, the row notwithstanding
        {"ROT", 1, "R01"},   {"ROT", 2, "R01"},   // of two rows the first wins
        {"BLAU", 1, ""},     {"BLAU", 2, "BLAU"}, {"BLAU", 7, "BLAU"},
        {"rot", 1, ""},      {"rot", 2, "rot"},   // a value differing in case has no row
        {"LEER", 1, ""},     {"LEER", 2, ""},     // a row may map to nothing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Util().DoERPMappingCheck(korpus, c.value, c.mode), c.mapped) << c.value << " mode " << c.mode;
    }
    // A program without a mapping table behaves like a table without a matching row.
    CPO_QV* fremd = Place(klasse::KORPUS).Dim({600, 400, 500}).Maker("zelvaro").Program("OHNE");
    EXPECT_EQ(Util().DoERPMappingCheck(fremd, "ROT", 1), "") << "no table: strict mapping gives nothing";
    EXPECT_EQ(Util().DoERPMappingCheck(fremd, "ROT", 2), "ROT");
}

TEST_F(ErpWerteTest, ErpVariableByTheFirstMatchingAttributeRow) {
    // Two rows fit G1 and FARBE. The first decides: its mode 1 maps ROT to R01 and writes
    // VAR_FARBE, and VAR_ZWEITE stays unwritten.
    EXPECT_TRUE(Util().PutErpVar(korpus, "G1", "FARBE", "ROT", false));
    EXPECT_TRUE(Util().PutErpVar(korpus, "G1", "TEXT", "BLAU", false)) << "an empty mode passes the value";
    // Mode 2 is lenient: GRUEN has no mapping row and is handed over unchanged.
    EXPECT_TRUE(Util().PutErpVar(korpus, "G1", "LENIENT", "GRUEN", false));
    EXPECT_EQ(Variablen(), (std::vector<std::string>{"VAR_FARBE=R01", "VAR_TEXT=BLAU", "VAR_LENIENT=GRUEN"}));

    // A value mapped to nothing writes nothing, and the row still counts as found.
    EXPECT_TRUE(Util().PutErpVar(korpus, "G1", "FARBE", "LEER", false));
    // The return value tells whether an attribute row was found, not whether something was
    // written: strict mapping makes BLAU empty, the call still returns true and the list stays at
    // three entries.
    EXPECT_TRUE(Util().PutErpVar(korpus, "G1", "FARBE", "BLAU", false)) << "strict mapping without a row";
    EXPECT_EQ(Variablen().size(), 3u);

    // An empty group id or value is refused before the table: its row for the empty group is never reached.
    EXPECT_FALSE(Util().PutErpVar(korpus, "", "FARBE", "ROT", false));
    EXPECT_FALSE(Util().PutErpVar(korpus, "G1", "FARBE", "", true));
    EXPECT_FALSE(Util().PutErpVar(korpus, "G2", "FARBE", "ROT", false));
    // Group ids are compared with regard to case, so g1 does not find the rows of G1.
    EXPECT_FALSE(Util().PutErpVar(korpus, "g1", "FARBE", "ROT", false));
    EXPECT_EQ(Variablen().size(), 3u);

    // A second hand-over of a variable replaces its value in place.
    EXPECT_TRUE(Util().PutErpVar(korpus, "G1", "TEXT", "WEISS", false));
    EXPECT_EQ(Variablen()[1], "VAR_TEXT=WEISS");
}

TEST_F(ErpWerteTest, GroupIdFromTheHostsQueryTable) {
    EXPECT_EQ(Util().GetErpGroupID(korpus, "KORPUS"), "GRP7");
    EXPECT_EQ(Util().GetErpGroupID(korpus, "BOARD"), "") << "no default group id";
}

// When the global table knows the number, the function writes it in front of the article text and
// returns an empty string. A caller must not take the empty result for "no number" without looking
// at the article.
TEST_F(ErpWerteTest, PositionNumberFromTheGlobalPositionTablePrefixesTheArticle) {
    const struct {
        const char* nummer;
        const char* unter;
        const char* artikel;  // the article text afterwards
    } cases[] = {
        {"12", "00", "12*ABC"},
        {"12", "3", "12,3*ABC"},
        {"12", "", "12*ABC"},  // an empty sub-position adds no comma
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unter);
        CQxStringDataTable* t = GetVarGlobalTableContainer()->GetOrCreateTable(kPositionstabelle);
        // The table is global and outlives the loop round, so the rows of the former case are
        // cleared first.
        t->Reset();
        // A foreign element stands in row 0, so the lookup has to go by the GUID in column 0;
        // taking the first row would give 7. Column 2 is the number and column 3 the sub-position,
        // where "00" counts as none.
        t->Set(0, 0, "{ANDERE}");
        t->Set(2, 0, "7");
        t->Set(0, 1, korpus->GetGUID());
        t->Set(2, 1, c.nummer);
        t->Set(3, 1, c.unter);
        std::string artikel = "ABC";
        EXPECT_EQ(Util().PositionsnummerDerArtikelnummer(korpus->GetGUID(), artikel, "zelvaro", "P"), "");
        EXPECT_EQ(artikel, c.artikel);
    }
}

TEST_F(ErpWerteTest, APlanGivesTheGlobalPositionTable) {
    atrivo::LoadError error;
    // The plan's row fills columns 0 to 3 in order, so 12 lands in the number column and 00 in the
    // sub-position, as when the test above sets them by hand. The GUID has to be the same in the
    // object, the row and the call below.
    ASSERT_TRUE(Host().LoadPlanText(R"({
      "objects": [ { "guid": "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5B01}", "class": 7900114,
                     "strings": { "10499": "zelvaro", "10500": "P", "10501": "ABC" } } ],
      "globalTables": { "20002": [ ["{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5B01}", "", "12", "00"] ] } })",
                                    "plan.json", &error))
        << error.ToString();
    std::string artikel = "ABC";
    EXPECT_EQ(Util().PositionsnummerDerArtikelnummer("{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5B01}", artikel, "zelvaro", "P"),
              "");
    EXPECT_EQ(artikel, "12*ABC");
}

TEST_F(ErpWerteTest, PositionNumberFromTheCollectTables) {
    const std::string guid = korpus->GetGUID();
    Sammeltabellen(5);
    Sammelzeile(2, "4", guid);
    Sammelzeile(5, "9", guid);
    std::string artikel = "ABC";
    // P is not in the index, so the tables are searched as a whole. Tables 2 and 5 hold the
    // element, and the later one gives 9.
    EXPECT_EQ(Util().PositionsnummerDerArtikelnummer(guid, artikel, "zelvaro", "P"), "9")
        << "not in its program's table: the last collect table that holds it";
    EXPECT_EQ(Util().PositionsnummerDerArtikelnummer(guid, artikel, "zelvaro", "PROG3"), "9")
        << "its program's table does not hold it";
    // Now PROG3's own table 3 holds the element, and its 6 goes before the 9 of the later table 5.
    Sammelzeile(3, "6", guid);
    EXPECT_EQ(Util().PositionsnummerDerArtikelnummer(guid, artikel, "zelvaro", "PROG3"), "6")
        << "its program's table wins";
    EXPECT_EQ(artikel, "ABC") << "only the global position table changes the article text";

    // A row of the global position table without a number leaves the collect tables to answer.
    CQxStringDataTable* t = GetVarGlobalTableContainer()->GetOrCreateTable(kPositionstabelle);
    // This row has a GUID and a sub-position but no number in column 2, so it must neither answer
    // nor change the article.
    t->Set(0, 0, guid);
    t->Set(3, 0, "00");
    EXPECT_EQ(Util().PositionsnummerDerArtikelnummer(guid, artikel, "zelvaro", "P"), "9");

    // Table 4 now holds the element without a number, but table 5 comes later and still answers 9.
    Sammelzeile(4, "", guid);
    EXPECT_EQ(Util().PositionsnummerDerArtikelnummer(guid, artikel, "zelvaro", "P"), "9");
    // With its number emptied, table 5 is still the last one that holds the element. The search
    // does not go back to the 6 in table 3 or the 4 in table 2.
    Sammeltabelle(5)->Set(0, 0, "");
    EXPECT_EQ(Util().PositionsnummerDerArtikelnummer(guid, artikel, "zelvaro", "P"), "") << "a found row without number";
    EXPECT_EQ(Util().PositionsnummerDerArtikelnummer("{NIRGENDS}", artikel, "zelvaro", "P"), "");
}

TEST_F(ErpWerteTest, AFailureInsideThePositionNumberGivesNone) {
    // This row alone would turn the article into 12*ABC, so an unchanged ABC below shows that the
    // failure came through and left no half-made text.
    CQxStringDataTable* t = GetVarGlobalTableContainer()->GetOrCreateTable(kPositionstabelle);
    t->Set(0, 0, korpus->GetGUID());
    t->Set(2, 0, "12");
    t->Set(3, 0, "00");
    Host().SetTraceLineThrows("ZelvaroUtil::PositionsnummerDerArtikelnummer", true);
    std::string artikel = "ABC";
    EXPECT_EQ(Util().PositionsnummerDerArtikelnummer(korpus->GetGUID(), artikel, "zelvaro", "P"), "");
    EXPECT_EQ(artikel, "ABC");
    // The trace line is set back to normal at the end. The checks above are EXPECTs, which do not
    // leave the test, so this line is reached even when one of them fails.
    Host().SetTraceLineThrows("ZelvaroUtil::PositionsnummerDerArtikelnummer", false);
}

}  // namespace
}  // namespace commerce_test
