// The VESKA lowboard's pass: flexible depth and depth hints, subwoofer openings and chargers of the group, the
// neighbours' sizes, the shelf material, the grip strip's colour surcharge and the DORSK element.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "tests/support/Scene.h"

namespace pipeline_test {

using namespace atrivo::test;
using nlohmann::json;

namespace {

// These ids repeat the option ids in Katalog() and have to change together with them.
constexpr QvLong kK538 = 20538;
constexpr QvLong kK537 = 20537;
constexpr QvLong kK592 = 20592;

// The parameter is the value of the switch that waives the grip strip surcharge for the colour
// NCS-ROT. NCS-ROT is also the default of option 592, so a new element pays the surcharge with "0"
// and does not with "1".
json Katalog(const std::string& griffleisteOhneAufpreis = "0") {
    json k = json::parse(R"({
  "manufacturer": "zelvaro",
  "options": { "VESKA": { "500": { "id": 20500 }, "504": { "id": 20504 }, "533": { "id": 20533 },
                          "537": { "id": 20537 }, "538": { "id": 20538 }, "591": { "id": 20591, "default": "ANTHRAZIT" },
                          "592": { "id": 20592, "default": "NCS-ROT" } } },
  "texts": { "zelvaro-global": { "txt_JA": "ja", "txtOberflaeche": "Oberflaeche" } },
  "rangeTables": { "VESKA-aufpreise": [
    { "row": "Subwoofer", "ranges": [null, null], "value": "AP-SUB" },
    { "row": "GRIFFLEISTE_WUNSCHFARBE", "ranges": [null, null], "value": "AP-GRIFF" },
    { "row": "TVHALTER_WUNSCHFARBE", "ranges": [null, null], "value": "AP-TVF" } ] },
  "models": { "VESKA": { "LX-L": { "assembly": { "FN_ZELVARO_LADRIX_POSITION_S": "L" } },
                         "LX-R": { "assembly": { "FN_ZELVARO_LADRIX_POSITION_S": "R" } },
                         "LX-M": { "assembly": { "FN_ZELVARO_LADRIX_POSITION_S": "M" } },
                         "SW": { "assembly": { "7900692": "SW-1" } } } },
  "articles": { "VESKA": { "AP-SUB": { "prices": { "1": 80 } }, "AP-GRIFF": { "prices": { "1": 40 } } } },
  "switchConstants": {
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [ { "keys": ["TIEFENKUERZUNG_BEGRENZEN_SL", "VQ189"], "value": 1 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_D": [ { "keys": ["TIEFENKUERZUNG_SL_DY_MIN", "VQ189"], "value": 400 } ],
    "CTP_ZELVARO_SCHUBLADEN_FLEXIBEL_DY_D": [ { "keys": ["SYSTEM", ""], "value": 500 } ],
    "CTP_ZELVARO_WHSTW_FLEXIBEL_DY_D": [ { "keys": ["SYSTEM", ""], "value": 480 } ],
    "CTP_ZELVARO_SUBWOOFER_FLEXIBEL_DY_D": [ { "keys": ["SYSTEM", ""], "value": 450 } ] }
})");
    // Added after parsing, because the raw string above cannot take in a parameter.
    k["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_L"].push_back(
        {{"keys", {"NCS-ROT", "GRIFFLEISTE_KEIN_AUFPREIS"}}, {"value", std::stoi(griffleisteOhneAufpreis)}});
    return k;
}

class VeskaLowboardTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    // The initial sizes are set to the size passed in, so a new element counts as unchanged. Tests
    // about a deviation have to alter one of the two afterwards. The model VQ189 is also the key
    // of the depth reduction constants in the catalogue.
    static CPO_QV* Lowboard(QvPoint3 dim = {1890, 450, 420}, QvPoint3 pos = {}) {
        CPO_QV* e = Place(klasse::VESKA_LOWBOARD).Dim(dim).At(pos).Body().Program("VESKA").String(10501, "VQ189");
        e->F_SD(FN_ZELVARO_INIT_DX_D, dim.x);
        e->F_SD(FN_ZELVARO_INIT_DY_D, dim.y);
        e->F_SD(FN_ZELVARO_INIT_DZ_D, dim.z);
        return e;
    }
    // The suffix "SL" on the front is what makes the element count as one with drawers.
    static void Schublade(CPO_QV* e) {
        Place(klasse::VESKA_BG_FRONT, e).Dim({900, 20, 200}).Feature(FN_ZELVARO_FRONTSUFFIX_S, "SL");
    }
    static void Lauf(CPO_QV* e) { Host().Dispatch(e); }
};

TEST_F(VeskaLowboardTest, DepthBoundariesOfTheFlexibleDepthAndItsHints) {
    struct Fall {
        double tiefe;
        double zusatz;
        bool h78;
        const char* stw;
    };
    // Initial depth 450, drawer minimum 400, flexible drawers from 500, WHSTW from 480.
    const Fall faelle[] = {{450, 0.0, false, ""}, {400, 0.0, false, ""}, {399, 0.0, true, ""},
                           {480, 0.0, false, "STW"}, {500, 100.0, false, "STW"}};
    for (const Fall& f : faelle) {
        Host().ResetScene();
        CPO_QV* e = Lowboard({1890, f.tiefe, 420});
        Schublade(e);
        Lauf(e);
        const std::vector<std::string> hints = HintsOf(e);
        EXPECT_DOUBLE_EQ(e->F_GD(FN_ZELVARO_ADDITIONAL_DY_D, -1.0), f.zusatz) << f.tiefe;
        EXPECT_EQ(Hat(hints, "78"), f.h78) << f.tiefe;
        // No holder or cable opening is placed in this scene, so these hints must stay away at
        // every depth in the table.
        EXPECT_FALSE(Hat(hints, "55") || Hat(hints, "56")) << f.tiefe;
        EXPECT_EQ(e->F_GS(FN_ZELVARO_WHSTW_SUFFIX_S, "-"), f.stw) << f.tiefe;
    }
}

// Drawers beside a TV holder or a cable opening need the initial depth: only a shallower element raises "55".
TEST_F(VeskaLowboardTest, ADrawerBesideAHolderNeedsTheInitialDepth) {
    struct Fall {
        double tiefe;
        bool schublade;
        bool hinweis;
    };
    for (const Fall& f : {Fall{450, true, false}, Fall{449, true, true}, Fall{449, false, false}}) {
        Host().ResetScene();
        CPO_QV* e = Lowboard({1890, f.tiefe, 420});
        // Replaces the initial depth that Lowboard() took from the row. Without this line the
        // element of 449 would have 449 as its initial depth too and would not count as shallower.
        e->F_SD(FN_ZELVARO_INIT_DY_D, 450.0);
        e->F_SL(PROGINFO_ZELVARO_INIT_DY_L, 1);  // the planner's depth, not the initial one to apply
        if (f.schublade) Schublade(e);
        Part(klasse::TARVO_EIGENSCH_TVHALTER, e)->AddLong(PID_TV_HOLDER_STATE, 1, true);
        Lauf(e);
        EXPECT_EQ(Hat(HintsOf(e), "55"), f.hinweis) << f.tiefe << (f.schublade ? " with drawer" : "");
    }
}

TEST_F(VeskaLowboardTest, PlaceholdersUnderTheElementAreSetTo256) {
    CPO_QV* e = Lowboard();
    // The placeholder hangs under a part of the element and not directly under it, so the pass has
    // to go deeper than the direct children.
    CPO_QV* platzhalter = Part(HOST_KIND_PLACEHOLDER, Part(kHostPart, e));
    Lauf(e);
    EXPECT_EQ(platzhalter->GetLongLocal(HOST_ID_PLACEHOLDER_MODE, 0), 256);
}

TEST_F(VeskaLowboardTest, SubwooferOpeningsOfTheGroup) {
    struct Fall {
        int oeffnungen;
        double tiefe;
        const char* hinweis;
        const char* text;
    };
    // One opening needs a depth of 450, the subwoofer constant in the catalogue: 449 raises "57"
    // and leaves the text empty. At 450 the text joins SW-1 from the model's assembly data with
    // the price 80 of AP-SUB. A second opening raises "27" and the text is empty again, even
    // though the depth suffices.
    const Fall faelle[] = {{1, 449, "57", ""}, {1, 450, "", "SW-1 (80,-)"}, {2, 450, "27", ""}};
    for (const Fall& f : faelle) {
        Host().ResetScene();
        CPO_QV* e = Lowboard({1890, f.tiefe, 420});
        for (int i = 0; i < f.oeffnungen; ++i) {
            CPO_QV* o = Part(klasse::TARVO_EIGENSCH_SUBWOOFEROEFFNUNG, e);
            o->AddLong(PID_SUBWOOFER_OPENING, 1, true);
            // Program and model are needed on the opening itself, so that its assembly data with
            // the name SW-1 can be found.
            o->AddString(10500, "VESKA", true);
            o->AddString(10501, "SW", true);
        }
        Lauf(e);
        const std::vector<std::string> hints = HintsOf(e);
        EXPECT_EQ(Hat(hints, "57"), std::string(f.hinweis) == "57") << f.oeffnungen << " " << f.tiefe;
        EXPECT_EQ(Hat(hints, "27"), std::string(f.hinweis) == "27") << f.oeffnungen;
        EXPECT_EQ(e->GetStringLocal(kK538, "-"), f.text) << f.oeffnungen << " " << f.tiefe;
    }
}

TEST_F(VeskaLowboardTest, TheChargingKitCountsTheActiveChargers) {
    struct Fall {
        std::vector<std::string> positionen;
        const char* position;
        QvLong menge;  // 0: no kit in the order
    };
    // Chargers created as R, L are named "LR", so the text does not follow the order of creation.
    // Two at the same side are not merged: "LL" with a quantity of 2.
    const std::vector<Fall> faelle = {{{"R", "L"}, "LR", 2}, {{"L", "L"}, "LL", 2}, {{"L", "R", "M"}, "LRM", 3},
                                      {{"M"}, "M", 1},        {{}, "", 0}};
    for (const Fall& f : faelle) {
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        for (const std::string& p : f.positionen) {
            CPO_QV* l = Part(klasse::TARVO_EIGENSCH_LADRIX, e);
            l->AddLong(PID_LADRIX_PRESENT, 1, true);
            l->AddString(10500, "VESKA", true);
            l->AddString(10501, "LX-" + p, true);
        }
        Lauf(e);
        EXPECT_EQ(e->GetStringLocal(kK537, "-"), f.position);
        CPO_QV* kit = ChildInSlot(e, 1232, 127621);
        if (f.menge == 0) {
            // Accepts a missing child as well as one without an article, since neither puts a kit
            // into the order.
            EXPECT_TRUE(kit == nullptr || kit->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "").empty());
            continue;
        }
        ASSERT_NE(kit, nullptr) << f.position;
        EXPECT_EQ(kit->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "ZU1933");
        EXPECT_EQ(kit->GetLongLocalTemp(2010, -1), f.menge) << f.position;
    }
}

TEST_F(VeskaLowboardTest, AChargerTheElementRefusesIsNeitherNamedNorBooked) {
    // The catalogue is extended and loaded again before the element is built. The scene then joins
    // a charger at L with a cable opening, while the added width constant of 5000 exceeds the
    // element's 1890.
    json katalog = Katalog();
    katalog["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_D"].push_back(
        {{"keys", {"LADRIX_CATV", "ID_DX"}}, {"value", 5000}});  // wider than the element
    LoadCatalogueJson(katalog);
    CPO_QV* e = Lowboard();
    CPO_QV* l = Part(klasse::TARVO_EIGENSCH_LADRIX, e);
    l->AddLong(PID_LADRIX_PRESENT, 1, true);
    l->AddString(10500, "VESKA", true);
    l->AddString(10501, "LX-L", true);
    Part(klasse::TARVO_EIGENSCH_TVHALTER, e)->AddLong(PID_TV_HOLDER_STATE, 2, true);  // a cable opening
    Lauf(e);
    // The default "-" shows that the option was written as empty and not left out.
    EXPECT_EQ(e->GetStringLocal(kK537, "-"), "");
    EXPECT_EQ(ChildInSlot(e, 1232, 127621), nullptr);
}

TEST_F(VeskaLowboardTest, ADeeperOrHigherNeighbourOfTheSameClassRaisesTheHint) {
    struct Fall {
        const char* name;
        bool gleicheKlasse;
        QvPoint3 nachbar;
        bool hinweis;
    };
    // The comparison is strict: one unit more in depth (451 against 450) or height (421 against
    // 420) raises "97", and equal sizes do not.
    const Fall faelle[] = {{"deeper, same class", true, {600, 451, 420}, true},
                           {"higher, same class", true, {600, 450, 421}, true},
                           {"equal", true, {600, 450, 420}, false},
                           {"deeper, other class", false, {600, 500, 420}, false}};
    for (const Fall& f : faelle) {
        Host().ResetScene();
        // The element starts at x 600, where the neighbour of width 600 ends, so the two touch.
        CPO_QV* e = Lowboard({1890, 450, 420}, {600, 0, 0});
        if (f.gleicheKlasse) {
            Lowboard(f.nachbar, {0, 0, 0});
        } else {
            // The carcass shares the program VESKA and is 50 deeper, which shows that the class
            // decides and not the program.
            Place(klasse::KORPUS).Dim(f.nachbar).At({0, 0, 0}).Body().Program("VESKA");
        }
        Lauf(e);
        EXPECT_EQ(Hat(HintsOf(e), "97"), f.hinweis) << f.name;
    }
}

TEST_F(VeskaLowboardTest, GlassShelvesOnlyAtTheInitialSize) {
    CPO_QV* e = Lowboard();
    Lauf(e);
    EXPECT_EQ(e->F_GS(FN_ZELVARO_BG_ZUSATZ_FUNKTION_S, ""), "_Glaseinlegeboden");
    // Changes the width alone and leaves the initial width at 1890, so a difference of one is
    // enough to switch from glass to wood. The second pass has to overwrite the value of the
    // first.
    e->SetDimX(1891);
    Lauf(e);
    EXPECT_EQ(e->F_GS(FN_ZELVARO_BG_ZUSATZ_FUNKTION_S, ""), "_Holzeinlegeboden");
}

TEST_F(VeskaLowboardTest, TheGripStripColourIsPricedOnlyWhileItCostsExtra) {
    CPO_QV* e = Lowboard();
    Lauf(e);
    CPO_QV* position = ChildInSlot(e, 872, 156);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "AP-GRIFF");
    // The position refers back to its lowboard through the GUID stored under 11580.
    EXPECT_EQ(position->GetStringLocal(11580, ""), e->GetGUID());
    // Stops the test when there is no text, since back() on an empty vector is undefined.
    ASSERT_FALSE(ErpTexts(e).empty());
    EXPECT_NE(ErpTexts(e).back().find(" (40,-)"), std::string::npos) << ErpTexts(e).back();

    // The same element runs again with the surcharge waived. Its position child must survive and
    // the price must disappear from the text.
    LoadCatalogueJson(Katalog("1"));
    Lauf(e);
    EXPECT_EQ(ChildInSlot(e, 872, 156), position) << "the child stays";
    EXPECT_EQ(ErpTexts(e).back().find("(40,-)"), std::string::npos) << ErpTexts(e).back();
}

TEST_F(VeskaLowboardTest, OnlyTheStartElementOfTheGroupPricesTheGripStripColour) {
    CPO_QV* links = Lowboard();
    CPO_QV* rechts = Lowboard({1890, 450, 420}, {1890, 0, 0});
    // Both elements have to be calculated, because the start element is determined within the
    // group. They touch at x 1890, and the left one is expected to carry the price.
    Host().Recalculate();
    const CPO_QV* position = ChildInSlot(links, 872, 156);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "AP-GRIFF");
    const CPO_QV* zweite = ChildInSlot(rechts, 872, 156);
    EXPECT_TRUE(zweite == nullptr || zweite->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "").empty());
    ASSERT_FALSE(ErpTexts(rechts).empty());
    // The right element still has its text, but without the price.
    EXPECT_EQ(ErpTexts(rechts).back().find("(40,-)"), std::string::npos) << ErpTexts(rechts).back();
}

// The planner picks the special grip-strip colour, then the standard colour again.
TEST_F(VeskaLowboardTest, TheOrderListsTheGripStripColourOnlyWhileItCostsExtra) {
    json katalog = Katalog();
    // Waives the surcharge for WEISS, while NCS-ROT, the default, keeps its switch value of 0 and
    // costs extra.
    katalog["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_L"].push_back(
        {{"keys", {"WEISS", "GRIFFLEISTE_KEIN_AUFPREIS"}}, {"value", 1}});
    LoadCatalogueJson(katalog);
    CPO_QV* e = Lowboard();
    Host().Recalculate();
    Host().SettleOrder();
    EXPECT_TRUE(Hat(Auftragsartikel(), "AP-GRIFF"));
    const CPO_QV* position = ChildInSlot(e, 872, 156);
    ASSERT_NE(position, nullptr);

    e->AddString(kK592, "WEISS", true);
    Host().RunEvent(e);
    // The default equals the expected value, so the article key must be gone from the position; an
    // empty article would fail here.
    EXPECT_EQ(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "(none)"), "(none)");
    // The order has to be settled again before its list is read, as the event has so far changed
    // just the position.
    Host().SettleOrder();
    EXPECT_FALSE(Hat(Auftragsartikel(), "AP-GRIFF"));
    EXPECT_EQ(ChildInSlot(e, 872, 156), position) << "the child stays";
}

TEST_F(VeskaLowboardTest, ADorskElementBooksNoTVHolderColour) {
    // The run without DORSK proves that this scene does book the holder colour. Without it, the
    // missing booking in the second run would say nothing.
    for (const bool dorsk : {false, true}) {
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        e->F_SL(FN_ZELVARO_DORSK_L, dorsk ? 1 : 0);
        CPO_QV* halter = Part(klasse::TARVO_EIGENSCH_TVHALTER, e);
        halter->AddLong(PID_TV_HOLDER_STATE, 1, true);
        Lauf(e);
        CPO_QV* farbe = ChildInSlot(e, 1463, 713);
        // Folds "child present and article filled" into one value, so a leftover child without an
        // article counts as not booked.
        EXPECT_EQ(farbe != nullptr && !farbe->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "").empty(), !dorsk)
            << "DORSK " << dorsk;
        // The suffix is the same in both runs: DORSK drops the colour booking and leaves the
        // holder's suffix alone.
        EXPECT_EQ(e->F_GS(FN_ZELVARO_TVHALTER_KABELDURCHLASS_SUFFIX_S, ""), "_TV_KK");
    }
}

}  // namespace
}  // namespace pipeline_test
