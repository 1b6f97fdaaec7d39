// Program tables, assembly records and the fittings of front infills.
#include <gtest/gtest.h>

#include "host/ObjKitDll.h"
#include "support/StandInFixture.h"

namespace atrivo::test {
namespace {

// Loads a small catalogue and reads it back through the host's lookups, first the tables, then the
// assembly values of a model. The fixture's object carries the strings that lead to the model
// record, and a value set for that object in the plan takes precedence over the record. The
// catalogue mixes texts, whole numbers, a fraction and an empty row on purpose, since the lookups
// must convert or keep each of them. The last test uses no catalogue data, only the nesting of
// boxes.
constexpr const char* kCatalogue = R"({
  "manufacturer": "zelvaro",
  "tables": { "BLK_BOHRUNG_HE": [ ["525", "3", "Tuere"], [], ["525", "", "", "", "O", "", 35.5] ],
              "grid": [ ["RASTER_Z", "105"] ] },
  "models": { "BLK": { "K63": { "assembly": { "7900632": "L", "7900636": 2, "FN_ZELVARO_INIT_DZ_D": 735.0 } } } }
})";

class ProgramTablesTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        LoadCatalogue(kCatalogue);
        obj = PlaceBox({});
        // These three strings select the record: manufacturer, then program BLK, then model K63.
        // Without them the assembly reads would only return their defaults.
        obj->AddString(10499, "zelvaro");
        obj->AddString(10500, "BLK");
        obj->AddString(10501, "K63");
    }
    CPO_QV* obj = nullptr;
};

TEST_F(ProgramTablesTest, ProgramTablesAreFoundByProgramAndSuffixOrByNameWithoutRegardToCase) {
    // The program and the suffix are joined to the table name: "blk" and "_bohrung_he" find
    // BLK_BOHRUNG_HE.
    CQxStringDataTable* he = CQvInfoCenter::ProgTableGet("blk", "ZELVARO", "_bohrung_he", "caller", 12);
    ASSERT_NE(he, nullptr);
    EXPECT_EQ(he->size(), 3);
    EXPECT_EQ(he->GetRow(0).GetAt(2), "Tuere");
    EXPECT_EQ(he->GetRow(1).size(), 0) << "an empty row keeps its length";
    EXPECT_EQ(he->GetRow(2).GetAt(6), "35.5") << "numbers are cells of text";
    // The row has seven cells, so index 6 is the last; reading past it gives an empty text, not an
    // error.
    EXPECT_EQ(he->GetRow(2).GetAt(40), "");
    EXPECT_EQ(he->GetRow(7).GetAt(0), "") << "a row beyond the end reads empty";
    EXPECT_EQ(CQvInfoCenter::ProgTableGet("BLK", "zelvaro", "_BOHRUNG_HE", "other", 1), he) << "one table object";
    // This overload takes the whole table name instead of a program and a suffix.
    ASSERT_NE(CQvInfoCenter::ProgTableGet("GRID", "zelvaro", 255, "", -1, false, ""), nullptr);

    // An unknown suffix, manufacturer or name gives null, so callers must test the pointer before
    // using it.
    EXPECT_EQ(CQvInfoCenter::ProgTableGet("BLK", "zelvaro", "_BOHRUNG_BE", "", 0), nullptr);
    EXPECT_EQ(CQvInfoCenter::ProgTableGet("BLK", "nobody", "_BOHRUNG_HE", "", 0), nullptr);
    EXPECT_EQ(CQvInfoCenter::ProgTableGet("grid2", "zelvaro", 255, "", -1, false, ""), nullptr);
}

TEST_F(ProgramTablesTest, AssemblyDataComesFromThePlanFirstThenFromTheModelConvertedToTheDefaultsType) {
    EXPECT_EQ(CQvInfoCenter::BgApDataTableGetInfoValue(obj, 7900632, "", 0), "L");
    // The type of the default decides the type of the result: the stored 2 is read as a number
    // here and as the text "2" below. The id may be given as a number or as text.
    EXPECT_EQ(CQvInfoCenter::BgApDataTableGetInfoValue(obj, 7900636, QvLong{-1}, 0), 2);
    EXPECT_EQ(CQvInfoCenter::BgApDataTableGetInfoValue(obj, "7900636", "", 0), "2");
    EXPECT_DOUBLE_EQ(CQvInfoCenter::BgApDataTableGetInfoValue(obj, "FN_ZELVARO_INIT_DZ_D", 0.0, 0), 735.0);
    // An id the record lacks returns the default unchanged, whichever form the id has.
    EXPECT_EQ(CQvInfoCenter::BgApDataTableGetInfoValue(obj, 7900831, "none", 0), "none");
    EXPECT_EQ(CQvInfoCenter::BgApDataTableGetInfoValue(obj, "7900831", QvLong{-1}, 0), -1);

    Host().SetAssemblyValue(obj, "7900632", std::string("R"));
    EXPECT_EQ(CQvInfoCenter::BgApDataTableGetInfoValue(obj, 7900632, "", 0), "R");
    EXPECT_EQ(CQvInfoCenter::BgApDataTableGetInfoValue(obj, 7900636, QvLong{-1}, 0), 2) << "the rest stays";
    // A null object is allowed and reads as one without a record.
    EXPECT_EQ(CQvInfoCenter::BgApDataTableGetInfoValue(nullptr, 7900636, QvLong{-1}, 0), -1);
}

TEST_F(ProgramTablesTest, AnInfillsFittingIsItsNearestFittingAncestorAndTheMasterInsertLiesDirectlyInIt) {
    // The nesting is carcass, fitting, insert, infill, with the loose infill directly in the
    // carcass. All boxes have the same class.
    CPO_QV* carcass = PlaceBox({30000, {630, 497, 1260}});
    CPO_QV* fitting = PlaceBox({30000, {630, 497, 1260}, {}, {}, carcass});
    // This key alone marks the fitting; in class and size it equals the carcass.
    fitting->AddKey(100030);
    CPO_QV* insert = PlaceBox({30000, {630, 497, 630}, {0, 0, 630}, {}, fitting});
    CPO_QV* infill = PlaceBox({30000, {630, 20, 630}, {}, {}, insert});
    CPO_QV* loose = PlaceBox({30000, {630, 20, 630}, {}, {}, carcass});

    EXPECT_EQ(ClTools::GetFittingPointer(infill), fitting);
    EXPECT_EQ(ClTools::GetFittingMasterInsertPointer(infill), insert);
    // The search starts above the insert, but the master insert of an insert lying directly in the
    // fitting is that insert itself.
    EXPECT_EQ(ClTools::GetFittingPointer(insert), fitting);
    EXPECT_EQ(ClTools::GetFittingMasterInsertPointer(insert), insert);
    EXPECT_EQ(ClTools::GetFittingPointer(loose), carcass) << "outside a fitting: the parent";
    EXPECT_EQ(ClTools::GetFittingMasterInsertPointer(loose), loose) << "outside a fitting: the infill itself";
}

}  // namespace
}  // namespace atrivo::test
