// The small VESKA classes: the open wall unit's surcharges of its inner back wall and its height, the rack on the
// floor with its special colour, and the connecting-foot property by set-up type, side panel and right neighbour.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace pipeline_test {

using namespace atrivo::test;
using nlohmann::json;

namespace {

// These ids have to match the option ids in Katalog(); an id changed on one side alone would leave
// the cases setting an option the catalogue does not define.
constexpr QvLong kK504 = 20504;
constexpr QvLong kMarke = 7900739;
constexpr QvLong kBasistyp = 7900609;

// A colour reaches its percentage in two steps: the family table of option 500 or 509 gives a
// family, and the special-colour switch gives the percent for it. ROT becomes SONDER_A and so 10
// percent, while WEISS is left out on purpose and has no family. NCS X is listed twice: directly
// as SONDER_B with 50 percent, and through its picker palette as NCS_PAL with 20, so the expected
// price shows which route was taken.
json Katalog() {
    return json::parse(R"({
  "manufacturer": "zelvaro",
  "options": { "VESKA": { "500": { "id": 20500 }, "504": { "id": 20504 }, "509": { "id": 20509 },
                          "510": { "id": 20510 }, "545": { "id": 20545 }, "547": { "id": 20547 } },
               "TARVO": { "504": { "id": 20504 } } },
  "families": { "VESKA": { "20500": { "ROT": "SONDER_A", "NULL": "NULL" },
                           "20509": { "ROT": "SONDER_A", "SATIN": "SATIN_F", "[QV_AUSF_NCS]MATT": "NCS_PAL",
                                      "NCS X": "SONDER_B" } } },
  "switchConstants": {
    "CTP_ZELVARO_AUFPREIS_SONDERFARBE_D": [ { "keys": ["SONDER_A", ""], "value": 10 },
                                            { "keys": ["SONDER_B", ""], "value": 50 },
                                            { "keys": ["NCS_PAL", ""], "value": 20 },
                                            { "keys": ["NULL", ""], "value": 0 } ],
    "CTP_ZELVARO_AUFPREIS_SAT_RELEVANT_L": [ { "keys": ["SATIN_F", ""], "value": 1 } ] },
  "colourPicker": { "NCS X": { "type": "NCS", "properties": ["[QV_AUSF_NCS]MATT", "S1050-Y90R", "MATT"] } },
  "articles": { "VESKA": { "RG-1": { "prices": { "1": 359 } }, "WU-1": { "prices": { "1": 399 } },
                           "SAT-1": { "prices": { "1": 45 } } } },
  "texts": { "zelvaro-global": { "txt_AP_Sonderfarbe_Gestell": "Sonderfarbe Gestell",
                                 "txt_AP_Sonderfarbe_Innenrueckwand": "Sonderfarbe Rueckwand",
                                 "txt_Aufpreis": "Satiniert" } }
})");
}

constexpr QvLong kK500 = 20500;
constexpr QvLong kK509 = 20509;
constexpr QvLong kK545 = 20545;
constexpr QvLong kK547 = 20547;

// Gives each test the VESKA catalogue and builders for the objects under test. The builders only
// place an object; a test adds its options and features afterwards and then calls Lauf, because
// the evaluation has to find them already set.
class VeskaMastersTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    // The width of 1200 matters to callers: a second body placed at x 1200 stands flush against
    // the right side of one at the origin.
    static CPO_QV* Korpus(const std::string& program, QvPoint3 pos = {}) {
        return Place(klasse::KORPUS).Dim({1200, 450, 450}).At(pos).Body().Program(program);
    }
    static void Lauf(CPO_QV* obj) { Host().Dispatch(obj); }

    // WU-1 costs 399 in the catalogue, the base on which the percentages of the back wall are
    // taken. A holder makes the unit a child of a combination; without one it hangs free.
    static CPO_QV* Haengeelement(CPO_QV* halter = nullptr) {
        return Place(klasse::VESKA_HAENGEELEMENT_OFFEN, halter)
            .Dim({600, 350, 400})
            .Body()
            .Program("VESKA")
            .String(HOST_ID_ARTICLE, "WU-1");
    }
    // RG-1 costs 359, so a surcharge of 10 percent comes to 35.90.
    static CPO_QV* Gestell() {
        return Place(klasse::VESKA_PO_GESTELL).Dim({1200, 400, 150}).Body().Program("VESKA").String(HOST_ID_ARTICLE,
                                                                                                 "RG-1");
    }
    // Returns -1 both for a missing position and for one without a price, which lets the tables
    // write "no position" as a plain number. A real price of 0 stays distinguishable from either.
    static double Preis(const CPO_QV* position) {
        return position != nullptr ? position->GetDoubleLocal(HOST_ID_SURCHARGE_PRICE, -1.0) : -1.0;
    }
};

TEST_F(VeskaMastersTest, WallUnitPricesSatinAndSpecialColourOfItsInnerBackWall) {
    struct Fall {
        const char* name;
        const char* farbe;        // option 509
        const char* satinArtikel;  // FN_ZELVARO_SATINIERT_AUFPREIS_ARTNR_S
        const char* text547;
        bool satin;
        double sonderfarbe;  // price of the special-colour position, -1 for none
        std::vector<std::string> texte;
    };
    // Prices follow from 399 for WU-1: 10 percent is 39.90, and 20 percent for the palette of NCS
    // X is 79.80, where its direct family would have given 50 percent. Satin needs both the satin
    // family and an article; the ROT row carries SAT-1 as well and still gets no satin position.
    const Fall faelle[] = {
        {"satin with its article", "SATIN", "SAT-1", "Satiniert (45,-)", true, -1.0, {}},
        {"satin family without article", "SATIN", "", "", false, -1.0, {}},
        {"special colour", "ROT", "SAT-1", "", false, 39.9, {"Sonderfarbe Rueckwand - 10%: 39.90"}},
        {"picker colour by its palette", "NCS X", "", "", false, 79.8, {"Sonderfarbe Rueckwand - 20%: 79.80"}},
        {"colour without family", "WEISS", "SAT-1", "", false, -1.0, {}},
    };
    for (const Fall& f : faelle) {
        Host().ResetScene();
        CPO_QV* e = Haengeelement();
        e->AddString(kK509, f.farbe, true);
        e->F_SS(FN_ZELVARO_SATINIERT_AUFPREIS_ARTNR_S, f.satinArtikel);
        Lauf(e);
        // The fallback differs from the expected empty text, so the rows without satin require
        // option 547 to be present and empty, not merely absent.
        EXPECT_EQ(e->GetStringLocal(kK547, "(none)"), f.text547) << f.name;
        const CPO_QV* satin = ChildInSlot(e, 102, 114355);
        // A mismatch here leaves the whole test function, so the later rows are not run; the null
        // check below then only separates the satin row from the others.
        ASSERT_EQ(satin != nullptr, f.satin) << f.name;
        if (satin != nullptr) {
            EXPECT_EQ(satin->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "SAT-1") << f.name;
        }
        const CPO_QV* sonder = ChildInSlot(e, 102, 1213452);
        EXPECT_DOUBLE_EQ(Preis(sonder), f.sonderfarbe) << f.name;
        if (sonder != nullptr) {
            EXPECT_EQ(sonder->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "AP_RUECKWAND") << f.name;
        }
        EXPECT_EQ(ErpTexts(e), f.texte) << f.name;
        EXPECT_EQ(e->GetStringLocal(HOST_ID_OWN_GUID, ""), e->GetGUID()) << f.name;
    }
}

// The minimum works as a lower bound, not as a fixed height: a unit below 1200 is lifted to it,
// and one at 1500 keeps its place. Inside a combination the same minimum has no effect, and the
// unit stays at 0.
TEST_F(VeskaMastersTest, WallUnitRisesToItsMinimumHeightUnlessACombinationHoldsIt) {
    CPO_QV* frei = Haengeelement();
    frei->F_SD(FN_ZELVARO_MINDESTHOEHE_PO_D, 1200.0);
    Lauf(frei);
    EXPECT_DOUBLE_EQ(frei->GetP1w()[2], 1200.0);
    frei->SetPosZ(1500.0);
    Lauf(frei);
    EXPECT_DOUBLE_EQ(frei->GetP1w()[2], 1500.0) << "a unit hanging higher stays";

    CPO_QV* kombination = Place(30012).Dim({600, 350, 400});
    CPO_QV* drin = Haengeelement(kombination);
    drin->F_SD(FN_ZELVARO_MINDESTHOEHE_PO_D, 1200.0);
    Lauf(drin);
    EXPECT_DOUBLE_EQ(drin->GetP1w()[2], 0.0);
}

// The rack starts at z 300 in each row, so the expected 0 can only come from its evaluation. NULL
// has a family with 0 percent and WEISS has no family; both end without a position, not with one
// priced at 0.
TEST_F(VeskaMastersTest, RackStandsOnTheFloorAndPricesItsSpecialColour) {
    struct Fall {
        const char* farbe;
        double preis;  // -1 for no position
        std::vector<std::string> texte;
    };
    const Fall faelle[] = {
        {"ROT", 35.9, {"Sonderfarbe Gestell - 10%: 35.90"}},
        {"NULL", -1.0, {}},
        {"WEISS", -1.0, {}},
    };
    for (const Fall& f : faelle) {
        Host().ResetScene();
        CPO_QV* g = Gestell();
        g->AddString(kK500, f.farbe, true);
        g->SetPosZ(300.0);
        Lauf(g);
        EXPECT_DOUBLE_EQ(g->GetP1w()[2], 0.0) << f.farbe;
        // The colour is carried from option 500 to option 545 whether or not it costs extra, so
        // NULL and WEISS are expected there too.
        EXPECT_EQ(g->GetStringLocal(kK545, ""), f.farbe);
        const CPO_QV* sonder = ChildInSlot(g, 102, 1213453);
        EXPECT_DOUBLE_EQ(Preis(sonder), f.preis) << f.farbe;
        if (sonder != nullptr) {
            EXPECT_EQ(sonder->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "AP_SONDERFARBE");
            EXPECT_EQ(sonder->GetStringLocal(11580, ""), g->GetGUID());
        }
        EXPECT_EQ(ErpTexts(g), f.texte) << f.farbe;
    }
}

TEST_F(VeskaMastersTest, ConnectingFootIsMarkedWhileItsCauseHolds) {
    struct Fall {
        const char* name;
        const char* programm;
        const char* aufstellung;  // option 504 on the element
        const char* basistyp;     // the element's 7900609
        const char* montage;      // the element's 7900880
        bool seitenblende;
        bool nachbar;
        bool markiert;
    };
    // Two kinds of cause are covered. Feet and stick need the right side panel and ignore a
    // neighbour; foot rail and edge foot need the neighbour and ignore the panel. Castors give no
    // mark even with both present. The mounting base type counts for TARVO but not for VESKA, and
    // the spelling must match exactly, so a capital F in the foot rail is not recognised.
    const Fall faelle[] = {
        {"feet and right side panel, alone", "VESKA", "fuesse", "", "", true, false, true},
        {"feet without side panel", "VESKA", "fuesse", "", "", false, true, false},
        {"stick base type and side panel", "VESKA", "", "stick", "", true, false, true},
        {"feet base type and side panel", "VESKA", "", "fuesse", "", true, false, true},
        {"foot rail, neighbour", "VESKA", "fussschiene", "", "", false, true, true},
        {"foot rail, alone", "VESKA", "fussschiene", "", "", true, false, false},
        {"edge foot, neighbour", "VESKA", "edgefuss", "", "", false, true, true},
        {"edge foot base type, neighbour", "VESKA", "", "edgefuss", "", false, true, true},
        {"TARVO mounted on feet, neighbour", "TARVO", "", "", "fuesse", false, true, true},
        {"VESKA mounted on feet, neighbour", "VESKA", "", "", "fuesse", false, true, false},
        {"castors, side panel and neighbour", "VESKA", "rollen", "rollen", "", true, true, false},
        {"set-up compared as written", "VESKA", "Fussschiene", "", "", false, true, false},
    };
    for (const Fall& f : faelle) {
        Host().ResetScene();
        CPO_QV* e = Korpus(f.programm);
        e->AddString(kK504, f.aufstellung, true);
        e->AddString(kBasistyp, f.basistyp, true);
        e->AddString(PID_MOUNTING_BASE_TYPE, f.montage, true);
        CPO_QV* nachbar = nullptr;
        if (f.nachbar) {
            // Starts at x 1200, exactly where the first body ends, so the two touch without a gap.
            nachbar = Korpus(f.programm, {1200, 0, 0});
            Neighbours(e);
        }
        // Being 100 wide at x 1150, the foot reaches to 1250 and so straddles the joint at 1200.
        CPO_QV* fuss = Make(klasse::VESKA_EIGENSCH_VERBINDUNGSFUSS, {100, 422, 450}, {1150, 0, 0}, e);
        // The suffix is set on the foot itself and not on the element; rows without a panel leave
        // the feature unset.
        if (f.seitenblende) fuss->F_SS(FN_ZELVARO_SEITENBLENDE_R_SUFFIX_S, "_R");
        Lauf(fuss);
        EXPECT_EQ(fuss->GetLongLocal(kMarke, 0), f.markiert ? 1 : 0) << f.name;
        // Rows without a mark stop here, since there is nothing to withdraw.
        if (!f.markiert) continue;
        // The cause removed: the side panel, the neighbour (its deletion begun), or both.
        fuss->F_SS(FN_ZELVARO_SEITENBLENDE_R_SUFFIX_S, "");
        // The neighbour is only flagged and stays in the scene, so the foot has to disregard it by
        // the flag rather than by its absence.
        if (nachbar != nullptr) nachbar->AddLong(PID_BEING_DELETED, 1, true);
        Lauf(fuss);
        // Stricter than the check above, which would accept 0: the long has to be deleted, not
        // reset.
        EXPECT_FALSE(fuss->ExistsLongLocal(kMarke)) << f.name << ": the mark goes with its cause";
    }
}

}  // namespace

}  // namespace pipeline_test
