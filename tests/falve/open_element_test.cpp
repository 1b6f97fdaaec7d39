// The FALVE open element's run: the side-panel hints, the room divider, two open elements side by side, veneer
// direction and veneer surcharge, and the LED of the open carcass. Its outline is tested with the sideboard's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "host/QvMcDLL.h"
#include "tests/support/Scene.h"

namespace {

using namespace atrivo::test;

// Places open elements, evaluates them and compares their hints, stored values and child slots
// with what this catalogue should produce. Offen builds an element with article, colour and body
// box; Run evaluates that one element, while Host().Recalculate() is used where neighbours or
// surcharge positions matter. The colour WEISS leads to HOLZ, and HOLZ to the thicknesses and
// offsets. The two surcharge articles are priced under group 3 for the veneer and group 1 for the
// LED.
constexpr const char* kKatalog = R"({
  "manufacturer": "zelvaro",
  "options": { "FALV": { "510": { "id": 7960510 }, "533": { "id": 7960533 }, "608": { "id": 7960608 },
                         "613": { "id": 7960613 }, "614": { "id": 7960614 },
                         "616": { "id": 7960616 } } },
  "families": { "FALV": { "7960614": { "WEISS": "HOLZ" }, "7960613": { "WEISS": "HOLZ" },
                          "7960616": { "WEISS": "HOLZ" } } },
  "priceGroups": { "FALV": { "FU_EICHE_Q": 3 } },
  "switchConstants": {
    "CTP_ZELVARO_SCHALTERKONSTANTE_D": [ { "keys": ["HOLZ", "MATSTAERKE"], "value": 19.0 },
                                         { "keys": ["HOLZ", "MATSTAERKE_RT"], "value": 8.0 },
                                         { "keys": ["HOLZ", "RAUMTEILER"], "value": 12.0 },
                                         { "keys": ["SYSTEM", "MIN_DY_RAUMTEILER"], "value": 350.0 },
                                         { "keys": ["SYSTEM", "MAX_DZ_RAUMTEILER"], "value": 1200.0 } ]
  },
  "rangeTables": { "FALV-aufpreise": [ { "row": "AUFPREIS_FURNIER_OFFEN", "ranges": [null, null, null], "value": "FU-OF" },
                                       { "row": "LED_OFFEN", "ranges": [null, null, null], "value": "LED-OF" } ] },
  "articles": { "FALV": { "FU-OF": { "prices": { "3": 80.0 } }, "LED-OF": { "prices": { "1": 40.0 } } } },
  "texts": { "redbox": { "91": "Seitenblende am Ende" },
             "zelvaro-global": { "txtInnenbeleuchtung": "Innenbeleuchtung", "txt_JA": "ja" } }
})";

constexpr QvLong k533 = 7960533;
constexpr QvLong k608 = 7960608;
constexpr QvLong k614 = 7960614;

class FalveOffenTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogue(kKatalog);
    }

    // Body gives the element its box at once, so a neighbour can be found before the first
    // evaluation. One test leaves it out on purpose.
    static CPO_QV* Offen(QvPoint3 pos = {}, QvPoint3 dim = {600, 400, 700}) {
        CPO_QV* o = Place(klasse::FALVE_PO_OFFENES_ELEMENT).Dim(dim).At(pos).Body().Program("FALV");
        o->AddString(HOST_ID_ARTICLE, "FO06070001");
        o->AddString(k614, "WEISS");
        return o;
    }
    static void Run(CPO_QV* obj) { Host().Dispatch(obj); }
    static long Count(const std::vector<std::string>& v, const std::string& s) {
        return static_cast<long>(std::count(v.begin(), v.end(), s));
    }
};

TEST_F(FalveOffenTest, SidePanelsOnBothSidesAreHintedExceptWhileBeingDropped) {
    CPO_QV* o = Offen();
    // The limits have to admit 800, the height the element takes over in the drop below.
    SetHeightLimits(o, 300.0, 2000.0);
    Run(o);
    // The hint depends on panels on both sides, so the test stops here if that starting point is
    // missing.
    ASSERT_EQ(o->GetStringLocal(k533, ""), "LR");
    EXPECT_EQ(Count(HintsOf(o), "89"), 1);

    // Dropped onto a higher open element, it takes that height and is evaluated once more inside the drop.
    CPO_QV* hoeher = Offen({3000, 0, 0}, {600, 400, 800});
    // The count proves that an evaluation took place in the drop. Without it, a missing hint could
    // not be told from a run that never happened.
    const QvLong vorher = Runs(o);
    Host().Drop(o, hoeher, kDropRechts, {600, 0, 0});
    ASSERT_GT(Runs(o), vorher) << "the drop evaluates the element";
    EXPECT_EQ(Count(HintsOf(o), "89"), 0);
}

TEST_F(FalveOffenTest, OneSidePanelAtTheEndOfARowIsHintedOrDrawnInTheViewer) {
    struct Fall {
        const char* name;
        bool nachbarLinks, nachbarRechts, fq1, viewer;
        long hinweise;
        QvLong gezeichnet;
    };
    // The panel stands on the side without a neighbour. One panel at the end of a row gives hint
    // 91, the viewer draws it instead of hinting, and FQ1 does neither. Panels on both sides are
    // not a case for 91 either.
    const Fall faelle[] = {
        {"panel left, first of its row", false, true, false, false, 1, 0},
        {"panel right, last of its row", true, false, false, false, 1, 0},
        {"panel left in the viewer", false, true, false, true, 0, 1},
        {"panel left on FQ1", false, true, true, false, 0, 0},
        {"panels on both sides", false, false, false, false, 0, 0},
    };
    double x = 1000.0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Viewer(f.viewer);
        CPO_QV* o = Offen({x, 0, 0});
        // The boxes are 600 wide and sit flush with the element on the left or right.
        if (f.nachbarLinks) Box({600, 400, 700}, {x - 600, 0, 0});
        if (f.nachbarRechts) Box({600, 400, 700}, {x + 600, 0, 0});
        // The next case starts 4000 further on, out of reach of this case's boxes.
        x += 4000.0;
        if (f.fq1) o->F_SS("FN_QV_PLANTYPE_CONSTR_TYPE_S", "FQ1");
        Run(o);
        EXPECT_EQ(Count(HintsOf(o), "91"), f.hinweise);
        // The fallback is -1, so an expected 0 means that the run wrote the 0 itself.
        EXPECT_EQ(Scene()->GetLongLocal(PID_SCENE_REDBOX_SHOWN, -1), f.gezeichnet);
        // The viewer setting outlives the loop pass, so it is switched off again for the next
        // case.
        Viewer(false);
    }
}

TEST_F(FalveOffenTest, ARoomDividerTakesItsBackAndOffsetForEveryNonZeroFlag) {
    struct Fall {
        QvLong flag;
        double tiefe;
        bool raumteiler, hinweis;
    };
    // The flag 5 shows that the value is not compared with 1. The last case is 300 deep, below the
    // minimum of 350: it is hinted but still treated as a room divider.
    const Fall faelle[] = {{0, 400.0, false, false}, {1, 400.0, true, false}, {5, 400.0, true, false},
                           {1, 300.0, true, true}};
    double x = 0.0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.flag) + " " + std::to_string(f.tiefe));
        CPO_QV* o = Offen({x, 0, 0}, {600, f.tiefe, 700});
        x += 3000.0;
        o->AddLong(PID_ROOM_DIVIDER, f.flag);
        o->AddString(7960616, "WEISS");
        // A stale value is planted first. Without the flag the run has to delete it, and with the
        // flag it has to replace it with the 8.0 of MATSTAERKE_RT.
        o->F_SD("FN_ZELVARO_RAUMTEILER_MATERIALSTAERKE_D", 99.0);
        Run(o);
        EXPECT_DOUBLE_EQ(o->F_GD("FN_ZELVARO_RAUMTEILER_MATERIALSTAERKE_D", -1.0), f.raumteiler ? 8.0 : -1.0);
        // The offset 12.0 is the HOLZ value for RAUMTEILER, found through the back's colour in
        // 7960616.
        EXPECT_DOUBLE_EQ(o->F_GD("FN_ZELVARO_KORPUS_OFFSET_DY_D", -1.0), f.raumteiler ? 12.0 : -1.0);
        EXPECT_EQ(Count(HintsOf(o), "85"), f.hinweis ? 1 : 0);
    }
}

TEST_F(FalveOffenTest, TwoOpenElementsSideBySideAreEachHinted) {
    CPO_QV* links = Offen();
    CPO_QV* rechts = Offen({600, 0, 0});
    // The third element stands 1800 mm from the nearest one and shows that being an open element
    // is not enough for the hint.
    CPO_QV* allein = Offen({3000, 0, 0});
    Host().Recalculate();
    Host().Recalculate();
    EXPECT_EQ(Count(HintsOf(links), "83"), 1);
    EXPECT_EQ(Count(HintsOf(rechts), "83"), 1);
    EXPECT_EQ(Count(HintsOf(allein), "83"), 0);
}

TEST_F(FalveOffenTest, TwoOpenElementsAsPlannedFindEachOtherAndPanelOnlyTheirOuterSides) {
    // No body box from the start: each element is found by the box its own evaluation lays.
    CPO_QV* links = Place(klasse::FALVE_PO_OFFENES_ELEMENT).Dim({600, 400, 700}).Program("FALV");
    CPO_QV* rechts = Place(klasse::FALVE_PO_OFFENES_ELEMENT).Dim({600, 400, 700}).At({600, 0, 0}).Program("FALV");
    for (CPO_QV* o : {links, rechts}) {
        o->AddString(HOST_ID_ARTICLE, "FO06070001");
        o->AddString(k614, "WEISS");
    }
    // The first pass lays the boxes, and in the second each element can find the other, whichever
    // of them was evaluated first.
    Host().Recalculate();
    Host().Recalculate();
    for (auto [o, seiten] : {std::pair{links, "L"}, std::pair{rechts, "R"}}) {
        SCOPED_TRACE(seiten);
        EXPECT_EQ(o->GetStringLocal(k533, ""), seiten);
        // One panel widens the element: 600 + 20.5 = 620.5. The 20.5 is the 19 mm of HOLZ plus
        // 1.5.
        EXPECT_DOUBLE_EQ(o->GetDoubleLocal(HOST_ID_SALES_WIDTH, -1.0), 620.5);
        EXPECT_DOUBLE_EQ(o->GetDoubleLocal(HOST_ID_SIDE_PANEL_WIDTH, -1.0), 20.5);
        const std::vector<std::string> hinweise = HintsOf(o);
        EXPECT_EQ(Count(hinweise, "83"), 1) << "beside another open element";
        EXPECT_EQ(Count(hinweise, "91"), 1) << "a panel on one side at the end of the row";
        EXPECT_EQ(Count(hinweise, "89"), 0) << "not panelled on both sides";
    }
}

TEST_F(FalveOffenTest, VeneerDirectionAndTheVeneerSurchargeOfPriceGroupThree) {
    CPO_QV* o = Offen();
    // The ending "_Q" gives the direction, and the same name is listed in price group 3, which
    // brings the surcharge.
    o->AddString(k608, "FU_EICHE_Q");
    Host().Recalculate();
    EXPECT_EQ(o->F_GS("FN_ZELVARO_FURNIER_RICHTUNG_S", ""), "Q");
    ASSERT_NE(ChildInSlot(o, 146, 891), nullptr);
    EXPECT_EQ(ChildInSlot(o, 146, 891)->GetStringLocal(HOST_ID_LABEL, ""), "KorpusOffen_-Q");
    // The label uses the article without its last three characters: FO06070001 becomes FO06070.
    EXPECT_EQ(ChildInSlot(o, 134, 91)->GetStringLocal(HOST_ID_LABEL, ""), "EinteilungOffen_FO06070");
    CPO_QV* aufpreis = ChildInSlot(o, 84, 12);
    ASSERT_NE(aufpreis, nullptr);
    EXPECT_EQ(aufpreis->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "FU-OF");
    EXPECT_EQ(aufpreis->GetLongLocal(HOST_ID_PRICE_GROUP, 0), 3);
    EXPECT_EQ(aufpreis->GetStringLocal(HOST_ID_OWNER_GUID, ""), o->GetGUID());
    EXPECT_TRUE(InOrder(aufpreis));

    // Another veneer: direction "V"; the position stays as the host keeps it but leaves the order.
    o->AddString(k608, "EICHE");
    Host().Recalculate();
    EXPECT_EQ(o->F_GS("FN_ZELVARO_FURNIER_RICHTUNG_S", ""), "V");
    EXPECT_EQ(ChildInSlot(o, 146, 891)->GetStringLocal(HOST_ID_LABEL, ""), "KorpusOffen_-V");
    EXPECT_EQ(ChildInSlot(o, 84, 12), aufpreis);
    EXPECT_FALSE(InOrder(aufpreis));
}

TEST_F(FalveOffenTest, LedOfTheOpenCarcass) {
    CPO_QV* o = Offen();
    o->AddLong(PID_OPEN_ELEMENT, 1);
    Host().Recalculate();
    EXPECT_DOUBLE_EQ(o->GetDoubleLocal(PID_LED_LENGTH, 0.0), 140.0);
    CPO_QV* led = ChildInSlot(o, 82, 14);
    ASSERT_NE(led, nullptr);
    EXPECT_EQ(led->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "LED-OF");
    // The LED changes the carcass drawing, while the direction stays "V" as no veneer is set.
    EXPECT_EQ(ChildInSlot(o, 146, 891)->GetStringLocal(HOST_ID_LABEL, ""), "KorpusOffenLED_-V");
    const std::vector<std::string> texte = ErpTexts(o);
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Innenbeleuchtung: ja (40,-)"), texte.end());

    // With smart light the length is not written; without LED it is deleted.
    o->AddLong(PID_GLIMRA, 1);
    // The length from the first pass is removed by hand, so that finding none afterwards means the
    // run did not write it.
    o->DelDouble(PID_LED_LENGTH);
    Host().Recalculate();
    EXPECT_FALSE(o->ExistsDoubleLocal(PID_LED_LENGTH));
    o->AddLong(PID_GLIMRA, 0);
    Host().Recalculate();
    // Stops if the length has not come back, since the deletion checked next would otherwise prove
    // nothing.
    ASSERT_TRUE(o->ExistsDoubleLocal(PID_LED_LENGTH));
    o->AddLong(PID_OPEN_ELEMENT, 0);
    Host().Recalculate();
    EXPECT_FALSE(o->ExistsDoubleLocal(PID_LED_LENGTH));
    // The position object is still there and may be read; it has just left the order.
    EXPECT_FALSE(InOrder(led));
}

}  // namespace
