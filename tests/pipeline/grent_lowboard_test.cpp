// The GRENT lowboard's pass: the element below (stacking hint by program, the lift while the host drops the element
// in), the side-panel set, the decor front kept by the carcass or the decor raster, and the wall fitting without a
// plinth height of its own.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/pipeline/Stapelfall.h"
#include "tests/support/Scene.h"

namespace pipeline_test {

using namespace atrivo::test;
using nlohmann::json;

namespace {

// Both keys repeat ids from Katalog below, where option 501 maps to 23501 and 533 to 23533. A
// changed id has to be changed in both places, or the checks read a key the pass does not write.
constexpr QvLong kK501 = 23501;
constexpr QvLong kK533 = 23533;

// The three programs share the same ids, so one key constant serves whichever program a case runs
// with. The 19 is the side panel thickness that the sales width and outline cases are worked out
// from.
json Katalog() {
    return json::parse(R"({
  "manufacturer": "zelvaro",
  "options": {
    "GRENT": { "500": { "id": 23500 }, "501": { "id": 23501 }, "504": { "id": 23504 }, "533": { "id": 23533 } },
    "PRAV": { "500": { "id": 23500 }, "501": { "id": 23501 }, "504": { "id": 23504 }, "533": { "id": 23533 } },
    "LUMB": { "500": { "id": 23500 }, "501": { "id": 23501 }, "504": { "id": 23504 }, "533": { "id": 23533 } } },
  "switchConstants": { "CTP_ZELVARO_SEITENBLENDE_DX_D": [ { "keys": ["SYSTEM", ""], "value": 19 } ] }
})");
}

class GrentLowboardTest : public StapelTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    // The size fixes the positions used in the tests: a step of 1200 in x puts a neighbour flush
    // beside the element, and z = 450 sets it on top of another lowboard.
    static CPO_QV* Lowboard(QvPoint3 pos = {}, const std::string& programm = "GRENT") {
        return Place(klasse::GRENT_LOWBOARD).Dim({1200, 400, 450}).At(pos).Body().Program(programm).Maker("zelvaro");
    }
    static void Lauf(CPO_QV* e) { Host().Dispatch(e); }
};

TEST_F(GrentLowboardTest, TheElementBelowGivesTheStackingHintAndOneLiftWhileDroppedIn) {
    // The number closing each row is the lift in z. GRENT on GRENT gets 10 while dropped in and 0
    // in a stored plan, and a LUMBRA lowboard below lifts it too. TARVO elements below do not, nor
    // does PRAV on PRAV, even though it is dropped in.
    const Stapelfall faelle[] = {
        {"GRENT on GRENT, stored plan", "GRENT", klasse::GRENT_LOWBOARD, "GRENT", false, false, 0.0},
        {"GRENT on GRENT, dropped in: one lift for two below", "GRENT", klasse::GRENT_LOWBOARD, "GRENT", true, false,
         10.0},
        {"GRENT on a LUMBRA lowboard, dropped in", "GRENT", klasse::LUMBRA_LOWBOARD, "LUMB", true, false, 10.0},
        {"GRENT on a TARVO wall unit", "GRENT", klasse::TARVO_HAENGEELEMENT, "TARVO", true, false, 0.0},
        {"GRENT on a TARVO rack", "GRENT", klasse::TARVO_PO_GESTELL, "TARVO", true, false, 0.0},
        {"PRAV on PRAV, dropped in", "PRAV", klasse::GRENT_LOWBOARD, "PRAV", true, true, 0.0},
        {"LUMB on LUMB, stored plan", "LUMB", klasse::LUMBRA_LOWBOARD, "LUMB", false, true, 0.0},
        {"LUMB on LUM1", "LUMB", klasse::LUMBRA_LOWBOARD, "LUM1", false, false, 0.0},
    };
    for (const Stapelfall& f : faelle) {
        // Each case needs an empty scene, otherwise an element left from the case before would
        // still stand below.
        Host().ResetScene();
        CPO_QV* e = Lowboard({0, 0, 450}, f.eigen);
        PruefeStapelung(f, e);
    }
}

TEST_F(GrentLowboardTest, TheDropInStateNeedsBothHostValues) {
    struct Fall {
        double wert;
        QvLong zustand;
        double hub;
    };
    // One row lifts: the double at 1.0 together with the long at 1. The long at -1 gives no lift,
    // so a value that is merely not zero is not enough.
    const Fall faelle[] = {{1.0, 1, 10.0}, {0.0, 1, 0.0}, {1.0, 0, 0.0}, {1.0, -1, 0.0}};
    for (const Fall& f : faelle) {
        Host().ResetScene();
        CPO_QV* e = Lowboard({0, 0, 450});
        Place(klasse::GRENT_LOWBOARD).Dim({1200, 400, 450}).Body().Program("GRENT");
        GetVarGlobalTemp()->SetDouble(HOST_VAR_DROP_IN_DOUBLE, f.wert);
        GetVarGlobalTemp()->SetLong(HOST_VAR_DROP_IN_LONG, f.zustand);
        // The height is taken before the pass because the lift is checked as a difference, 460 -
        // 450 = 10 in the first row.
        const double z = e->GetP1w().z;
        Lauf(e);
        EXPECT_NEAR(e->GetP1w().z - z, f.hub, 0.001) << f.wert << " " << f.zustand;
        // The two values lie in the host's global store, not on the element. The check above is an
        // EXPECT, so this line is reached even after a mismatch and the values do not carry over.
        GetVarGlobalTemp()->Clear();
    }
}

// The side panels go where no neighbour stands beside the element; each widens the sales width and the outline by
// the panel thickness.
TEST_F(GrentLowboardTest, SidePanelsWidenTheSalesWidthAndTheOutline) {
    struct Fall {
        bool linkerNachbar, rechterNachbar;
        const char* seiten;
        double verkauf;        // 10572
        double blende;         // 10560
        double links, rechts;  // outline in x
    };
    // With 19 per panel, two free sides give 1200 + 2 * 19 = 1238 and an outline from -19 to 1219.
    // A neighbour on the right leaves the left panel alone, 1219 wide from -19 to 1200. Between
    // two neighbours the code is M and the width stays 1200.
    const Fall faelle[] = {
        {false, false, "LR", 1238, 38, -19, 1219},
        {false, true, "L", 1219, 19, -19, 1200},
        {true, false, "R", 1219, 19, 0, 1219},
        {true, true, "M", 1200, 0, 0, 1200},
    };
    for (const Fall& f : faelle) {
        Host().ResetScene();
        // The element stands in the middle position, so neighbours at 0 and 2400 touch its left
        // and right edges.
        CPO_QV* e = Lowboard({1200, 0, 0});
        if (f.linkerNachbar) Lowboard({0, 0, 0});
        if (f.rechterNachbar) Lowboard({2400, 0, 0});
        // A stale 77 is stored first. In the case without panels this proves that the pass writes
        // 0 over an old value.
        e->AddDouble(HOST_ID_SIDE_PANEL_WIDTH, 77, true);
        Lauf(e);
        ASSERT_EQ(e->GetStringGlobal(kK533, "?"), f.seiten);
        EXPECT_DOUBLE_EQ(e->GetDoubleLocal(HOST_ID_SALES_WIDTH, 0), f.verkauf) << f.seiten;
        EXPECT_DOUBLE_EQ(e->GetDoubleLocal(HOST_ID_SIDE_PANEL_WIDTH, 0), f.blende) << f.seiten;
        // The fallback -1 tells a written 0 from a value that is absent.
        EXPECT_EQ(e->GetLongLocal(HOST_ID_SIDE_PANEL_10761, -1), 0) << f.seiten;
        // The outline is two opposite corners in the element's own coordinates: it starts at -19
        // or 0 although the element stands at x = 1200.
        CPolyline& umriss = e->GetPolyline();
        ASSERT_EQ(umriss.GetVertexCount(), 2);
        EXPECT_EQ(umriss.GetVertex(0), QvPoint3(f.links, 0, 0)) << f.seiten;
        EXPECT_EQ(umriss.GetVertex(1), QvPoint3(f.rechts, 400, 450)) << f.seiten;
    }
}

TEST_F(GrentLowboardTest, TheDecorFrontIsKeptByTheCarcassOrTheDecorRaster) {
    struct Fall {
        const char* name;
        QvLong dekorKorpus;
        const char* front;  // 10580
        QvLong stoffStandard;
        double raster;      // 10506
        bool behalten;
    };
    // Two independent reasons keep the decor front. A raster of 2000 does so with a small
    // tolerance, so 2000.0005 passes and 1999 fails. A decor carcass does so unless the front is
    // fabric, by code FF or by the standard flag, and then a raster of 2000 still rescues it.
    const Fall faelle[] = {
        {"no decor carcass, raster 2000", 0, "", 0, 2000.0, true},
        {"no decor carcass, raster 2000.0005", 0, "", 0, 2000.0005, true},
        {"no decor carcass, raster 1999", 0, "", 0, 1999.0, false},
        {"no decor carcass, no raster", 0, "", 0, 0.0, false},
        {"decor carcass", 1, "HG", 0, 0.0, true},
        {"decor carcass, fabric front", 1, "FF", 0, 0.0, false},
        {"decor carcass, fabric by standard", 1, "HG", 1, 0.0, false},
        {"decor carcass, fabric front, raster 2000", 1, "FF", 0, 2000.0, true},
    };
    for (const Fall& f : faelle) {
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        e->F_SL(FN_ZELVARO_KORPUS_MIT_DEKORFRONT_L, f.dekorKorpus);
        e->F_SL(FN_STOFFFRONT_STANDARD_RELEVANT_L, f.stoffStandard);
        e->AddString(HOST_ID_FRONT_CODE, f.front, true);
        if (f.raster != 0.0) e->AddDouble(HOST_ID_RASTER_WIDTH, f.raster, true);
        // The key is set before the pass, so the check shows whether the pass takes it away, not
        // whether it creates it.
        e->AddKey(kK501);
        Lauf(e);
        EXPECT_EQ(e->IfIsKey(kK501), f.behalten) << f.name;
    }
}

// The element writes its wall fitting and the two master longs, but no plinth height of its own; its label child
// covers it at its origin, named by its model.
TEST_F(GrentLowboardTest, WallFittingLongsWithoutPlinthHeightAndTheLabel) {
    CPO_QV* e = Lowboard();
    e->AddString(HOST_ID_ARTICLE, "GR-120", true);
    Lauf(e);
    EXPECT_EQ(e->GetLongLocal(HOST_ID_MASTER_13270, 0), 1);
    EXPECT_EQ(e->GetLongLocal(HOST_ID_MASTER_13271, 0), 1);
    EXPECT_FALSE(e->FeatureExistsFeatureLocal(FN_ZELVARO_SOCKEL_DZ_D));
    EXPECT_EQ(e->GetStringLocal(HOST_ID_OWN_GUID, ""), e->GetGUID());
    const CPO_QV* label = ChildInSlot(e, 10, 0);
    // Stops here when the child is absent, since the lines below dereference it.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetStringLocal(HOST_ID_LABEL, ""), "GR-120");
    EXPECT_DOUBLE_EQ(label->GetDimX(), 1200);
    EXPECT_DOUBLE_EQ(label->GetPosZ(), 0);
}

}  // namespace

}  // namespace pipeline_test
