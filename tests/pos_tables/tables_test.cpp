// The tables range: the table's minimum height (lifted once, never lowered, not inside a pre-configured
// combination, not for a minimum that is no number), its label, carcass height and host values on every pass, its
// position number from the collected order, and the ceramic inlay's label, position and order text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/pos_tables/PosTablesScene.h"
#include "tests/support/ClassIds.h"
#include "tests/support/Scene.h"

namespace pos_tables_test {

using namespace atrivo::test;

namespace {

constexpr QvLong kLabel = 1000;
constexpr QvLong kCombinationMaster = 30012;

class TablesTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    static CPO_QV* Tisch(double z, CPO_QV* parent = nullptr) {
        return Place(klasse::TABLES_TISCH, parent).Dim({1200, 700, 40}).At({0, 0, z}).Program(kTabl)
            .String(HOST_ID_ARTICLE, "TI-1");
    }
    static CPO_QV* Einlage(CPO_QV* tisch, QvLong gewaehlt) {
        CPO_QV* e = Place(klasse::TABLES_KERAMIKEINLAGE, tisch).Dim({500, 300, 10}).At({100, 100, 30})
                        .Long(PID_CERAMIC_INSERT, gewaehlt);
        e->F_SS(FN_ZELVARO_KERAMIKEINLAGE_ARTNR_S, "KE-1");
        return e;
    }
    static double Z(const CPO_QV* obj) { return PoseOf(obj).p1w.z; }
};

// The minimum height lifts a table standing below it to it, strictly and without tolerance.
TEST_F(TablesTest, ATableBelowItsMinimumHeightIsLiftedToIt) {
    struct Case {
        const char* name;
        double z;
        nlohmann::json minimum;  // null: no such feature
        bool inKombination;
        double expected;
    };
    const Case cases[] = {
        {"no minimum", 0.0, nullptr, false, 0.0},
        {"minimum 0", 0.0, 0.0, false, 0.0},
        {"below it", 300.0, 700.0, false, 700.0},
        {"just below it", 699.999, 700.0, false, 700.0},
        {"exactly at it", 700.0, 700.0, false, 700.0},
        {"above it", 800.0, 700.0, false, 800.0},
        {"inside a pre-configured combination", 300.0, 700.0, true, 300.0},
        {"a text that is no number", 300.0, "hoch", false, 300.0},
        {"a number followed by text", 300.0, "700 mm", false, 300.0},
        {"a number written as text", 300.0, "700", false, 700.0},
    };
    for (const Case& c : cases) {
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* kombination = c.inKombination ? Place(kCombinationMaster).Dim({1200, 700, 40}).Get() : nullptr;
        CPO_QV* tisch = Tisch(c.z, kombination);
        if (c.minimum.is_number()) tisch->F_SD(FN_ZELVARO_MINDESTHOEHE_PO_D, c.minimum.get<double>());
        if (c.minimum.is_string()) tisch->F_SS(FN_ZELVARO_MINDESTHOEHE_PO_D, c.minimum.get<std::string>());
        Host().RunEvent(tisch);
        EXPECT_EQ(Z(tisch), c.expected) << c.name;
    }
}

// Lifted once, the table stays where it is when its minimum is lowered afterwards.
TEST_F(TablesTest, ALiftedTableIsNeverLowered) {
    CPO_QV* tisch = Tisch(300.0);
    tisch->F_SD(FN_ZELVARO_MINDESTHOEHE_PO_D, 700.0);
    Host().RunEvent(tisch);
    ASSERT_EQ(Z(tisch), 700.0);
    tisch->F_SD(FN_ZELVARO_MINDESTHOEHE_PO_D, 500.0);
    Host().RunEvent(tisch);
    Host().RunEvent(tisch);
    EXPECT_EQ(Z(tisch), 700.0);
}

// Without any colour data the table still writes its label, carcass height, GUID and the host's two longs.
TEST_F(TablesTest, LabelCarcassHeightAndHostValuesAreWrittenWhateverTheColours) {
    CPO_QV* tisch = Tisch(0.0);
    Host().RunEvent(tisch);
    const CPO_QV* label = ChildInSlot(tisch, 10, 0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetStringLocal(kLabel, ""), "TI-1");
    EXPECT_EQ(tisch->F_GD(FN_ZELVARO_KORPUSHOEHE_DZ_D, 0.0), 40.0);
    EXPECT_EQ(tisch->GetStringLocal(HOST_ID_OWN_GUID, ""), tisch->GetGUID());
    EXPECT_EQ(tisch->GetLongLocal(HOST_ID_MASTER_13270, 0), 1);
    EXPECT_EQ(tisch->GetLongLocal(HOST_ID_MASTER_13271, 0), 1);
    tisch->F_SS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "COUCHTISCH");
    tisch->SetDim(1200, 700, 450);
    Host().RunEvent(tisch);
    EXPECT_EQ(label->GetStringLocal(kLabel, ""), "COUCHTISCH");
    EXPECT_EQ(tisch->F_GD(FN_ZELVARO_KORPUSHOEHE_DZ_D, 0.0), 450.0);
}

// An ordinary evaluation reads the number from the latest collection: none before it, the table's after collection,
// recalculation and collection.
TEST_F(TablesTest, TheTableCarriesItsPositionNumberAfterTheOrderSettled) {
    Tisch(0.0, nullptr);
    CPO_QV* tisch = Tisch(0.0);
    Host().Recalculate();
    EXPECT_EQ(OwnText(tisch, FN_ZELVARO_POSITION_HAUPTOBJEKT_S), "(none)");
    Host().SettleOrder();
    EXPECT_EQ(OwnText(tisch, FN_ZELVARO_POSITION_HAUPTOBJEKT_S), "2");
}

// A chosen inlay books its article at slot (92, 0) for the topmost object, without size, with its order text; one
// not chosen lays only its contact box.
TEST_F(TablesTest, AChosenCeramicInlayIsBookedForTheTableWithItsOrderText) {
    CPO_QV* tisch = Tisch(0.0);
    CPO_QV* gewaehlt = Einlage(tisch, 1);
    CPO_QV* nicht = Einlage(tisch, 0);
    Host().RunEvent(tisch);

    const CPO_QV* label = ChildInSlot(gewaehlt, 1, 0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetStringLocal(kLabel, ""), "KE-1");
    const CPO_QV* position = ChildInSlot(gewaehlt, 92, 0);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "KE-1");
    EXPECT_EQ(position->GetLongLocalTemp(HOST_ID_SURCHARGE_QUANTITY, 0), 1);
    EXPECT_EQ(position->GetLongLocalTemp(HOST_ID_SURCHARGE_FLAG, -1), 0);
    EXPECT_EQ(position->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_1, -1.0), 0.0);
    EXPECT_EQ(position->GetStringLocal(HOST_ID_OWNER_GUID, ""), tisch->GetGUID());
    EXPECT_EQ(ErpTexts(gewaehlt), std::vector<std::string>{"Keramikeinlage, Platte geschliffen"});

    EXPECT_EQ(nicht->GetChildCount(), 0);
    EXPECT_TRUE(ErpTexts(nicht).empty());
    for (const CPO_QV* e : {gewaehlt, nicht}) {
        bool box = false;
        for (const auto& [id, aufruf] : Host().ContactPolygons(e)) box = box || id == klasse::TABLES_KERAMIKEINLAGE;
        EXPECT_TRUE(box);
    }
}

}  // namespace

}  // namespace pos_tables_test
