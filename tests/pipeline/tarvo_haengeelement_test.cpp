// The TARVO wall unit's pass: its top plate by the switch and the height limit, the pricing of the pieces it owns,
// the equipment texts of its group and the billed shelf inserts.
#include <gtest/gtest.h>

#include <algorithm>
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

// Builds the fixture catalogue. Without mitGrenze the height-limit constant is missing as a key,
// not zero, so a test can tell "no limit" from "limit 0". The prices come back in the expected
// texts: AP-SUB gives the 80,- of the subwoofer line and two EB-1 at 25 give the 50,- of the shelf
// line.
json Katalog(bool mitGrenze = true) {
    json k = json::parse(R"({
  "manufacturer": "zelvaro",
  "options": { "TARVO": { "500": { "id": 20500 }, "501": { "id": 20501, "default": "EICHE" },
                          "502": { "id": 20502 }, "520": { "id": 20520 } } },
  "texts": { "zelvaro-global": {
    "txt_DECKPLATTE_MONTIERT": "Deckplatte montiert", "txt_JA": "ja", "txt_NEIN": "nein",
    "SubwooferInfo": "Subwoofer", "txt_inklfachboden": "inkl. Fachboden" } },
  "rangeTables": { "TARVO-aufpreise": [ { "row": "Subwoofer", "ranges": [null, null], "value": "AP-SUB" } ] },
  "articles": { "TARVO": { "AP-SUB": { "prices": { "1": 80 } }, "DPL-60": { "prices": { "1": 200 } },
                           "EB-1": { "prices": { "1": 25 } } } },
  "switchConstants": {
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [ { "keys": ["EINLEGEBOEDEN_KORPUS_VERRECHNUNG", ""], "value": 1 } ] }
})");
    if (mitGrenze) {
        k["switchConstants"]["CTP_ZELVARO_TARVO_MAXHOEHE_DP_AUTOMATIK_D"] =
            json::array({{{"keys", {"SYSTEM", ""}}, {"value", 1000}}});
    }
    return k;
}

// Compares whole strings, so amounts, brackets and even double spaces in an expected text have to
// match exactly.
bool Enthaelt(const std::vector<std::string>& texte, const std::string& text) {
    return std::find(texte.begin(), texte.end(), text) != texte.end();
}

class TarvoHaengeelementTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    // A 600 wide, 300 high wall unit with a decor front whose top lies at the height.
    static CPO_QV* Haengeelement(double oberkante = 1500.0, QvPoint3 ort = {}, CPO_QV* gruppe = nullptr) {
        // The height is fixed at 300 and subtracted from oberkante to get the origin: a top at
        // 1500 puts the element at z 1200. Changing the height in Dim means changing the
        // subtraction too.
        CPO_QV* e = Place(klasse::TARVO_HAENGEELEMENT, gruppe)
                        .Dim({600, 350, 300})
                        .At({ort.x, ort.y, oberkante - 300.0})
                        .Body()
                        .Program("TARVO");
        // The pass needs this feature for both the switch and the plate; a test without a decor
        // front sets it back to 0.
        e->F_SL(FN_ZELVARO_KORPUS_MIT_DEKORFRONT_L, 1);
        return e;
    }

    static void Lauf(CPO_QV* e) { Host().Dispatch(e); }

    // The default -1.0 keeps a feature that was not written apart from a written 0.0, and both
    // count as no plate here.
    static bool MitPlatte(const CPO_QV* e) { return e->F_GD(FN_ZELVARO_DECKPLATTE_DZ_D, -1.0) == 12.0; }

    // A top-plate piece of a generated line running under the owners.
    static CPO_QV* Stueck(const std::vector<CPO_QV*>& owners, QvPoint3 dim, QvPoint3 pos) {
        // The piece is a child of the line and the line sits in the host's container, so neither
        // hangs under an element. The link to the elements is the owner GUID, written both on the
        // line and on the piece.
        CPO_QV* linie = Place(kHostPart, Host().GeneratedPartsContainer());
        CPO_QV* stueck = Place(klasse::TARVO_CL_DECKPLATTE, linie).Dim(dim).At(pos).String(10501, "DPL-60");
        for (CPO_QV* owner : owners) {
            WriteRow(linie, "QV_GENLINEOWNER", owner->GetGUID(), {});
            WriteRow(stueck, "QV_GENLINE_PART_OWNER", owner->GetGUID(), {});
        }
        return stueck;
    }
};

// ----- Top plate -----------------------------------------------------------------------------------------------------

struct PlattenFall {
    const char* name;
    double oberkante;
    QvLong schalter;  // -1: not set
    bool nichtSetzen;
    bool platte;
};

TEST_F(TarvoHaengeelementTest, TheSwitchAndTheHeightLimitDecideTheTopPlate) {
    // The catalogue limit is 1000 and counts inclusively: 1000.0 still gets a plate, 1000.1 does
    // not. The switch overrules the height both ways, with 1 giving a plate at 1500 and 0 refusing
    // it at 500. The last row shows that nichtSetzen beats a switch of 1.
    const PlattenFall faelle[] = {
        {"automatic below the limit", 999.9, -1, false, true},
        {"automatic exactly at the limit", 1000.0, -1, false, true},
        {"automatic above the limit", 1000.1, -1, false, false},
        {"always", 1500.0, 1, false, true},
        {"never", 500.0, 0, false, false},
        {"never to be set", 500.0, 1, true, false},
    };
    for (const PlattenFall& f : faelle) {
        Host().ResetScene();
        CPO_QV* e = Haengeelement(f.oberkante);
        // In the automatic cases the property stays unset, so the height alone decides.
        if (f.schalter >= 0) e->AddLong(PID_WALL_UNIT_HANGING, f.schalter);
        if (f.nichtSetzen) e->F_SL(FN_ZELVARO_DECKPLATTE_NICHT_SETZEN_L, 1);
        Lauf(e);
        EXPECT_EQ(MitPlatte(e), f.platte) << f.name;
        // Without a plate the pass has to write 0.0; a missing feature would read as -1.0 and
        // fail.
        EXPECT_DOUBLE_EQ(e->F_GD(FN_ZELVARO_DECKPLATTE_DZ_D, -1.0), f.platte ? 12.0 : 0.0) << f.name;
        // After the pass the switch exists even where the test did not set it, and nichtSetzen
        // removes one that was set before.
        EXPECT_EQ(e->IfIsKey(PID_WALL_UNIT_HANGING), !f.nichtSetzen) << f.name;
    }
}

TEST_F(TarvoHaengeelementTest, AManualOnlyCarcassStoresTheSwitchOffOnceAndThenFollowsIt) {
    CPO_QV* e = Haengeelement(500.0);
    e->F_SL(FN_ZELVARO_DECKPLATTE_NUR_MANUELL_L, 1);
    Lauf(e);
    // The default -1 separates a stored 0 from a property that was not written.
    EXPECT_EQ(e->GetLongLocal(PID_WALL_UNIT_HANGING, -1), 0);
    EXPECT_FALSE(MitPlatte(e));
    // The second pass must leave this 1 alone. If the pass stored the 0 on each run, the user's
    // choice would be lost here.
    e->AddLong(PID_WALL_UNIT_HANGING, 1);
    Lauf(e);
    EXPECT_EQ(e->GetLongLocal(PID_WALL_UNIT_HANGING, -1), 1);
    EXPECT_TRUE(MitPlatte(e));
}

TEST_F(TarvoHaengeelementTest, WithoutADecorFrontThereIsNeitherSwitchBoxNorPlate) {
    // Two ways to have no decor front: the feature is 0, or the feature stays 1 and the front code
    // names "FF".
    for (const bool stoff : {false, true}) {
        Host().ResetScene();
        CPO_QV* e = Haengeelement(500.0);
        if (stoff) {
            e->AddString(HOST_ID_FRONT_CODE, "FF");
        } else {
            e->F_SL(FN_ZELVARO_KORPUS_MIT_DEKORFRONT_L, 0);
        }
        // A switch of 1 and a top at 500 would give a plate on a decor front, so the missing plate
        // below can be put down to the front alone.
        e->AddLong(PID_WALL_UNIT_HANGING, 1);
        Lauf(e);
        EXPECT_FALSE(e->IfIsKey(PID_WALL_UNIT_HANGING)) << stoff;
        EXPECT_FALSE(MitPlatte(e)) << stoff;
        EXPECT_EQ(e->IfIsKey(20501), false) << stoff;
        EXPECT_EQ(e->F_GS(FN_ZELVARO_FRONTSUFFIX_S, ""), stoff ? "_FF" : "") << stoff;
    }
}

TEST_F(TarvoHaengeelementTest, WithoutALimitInTheCatalogueNoAutomaticPlateAboveTheFloor) {
    LoadCatalogueJson(Katalog(false));
    // A top at 300 puts the element at z 0, far below the 1000 of the full catalogue. The plate is
    // missing because the constant is, and the pass raises no hint about it.
    CPO_QV* e = Haengeelement(300.0);
    Lauf(e);
    EXPECT_FALSE(MitPlatte(e));
    EXPECT_TRUE(HintsOf(e).empty());
}

// ----- Pieces --------------------------------------------------------------------------------------------------------

TEST_F(TarvoHaengeelementTest, APieceIsPricedAtTheRightEdgeAndMountedOnlyWhenItSpansTheElementExactly) {
    struct Fall {
        double breite;
        bool montiert;
    };
    // An excess of 0.05 in width is already enough to make the piece count as not mounted.
    for (const Fall& f : {Fall{600.0, true}, Fall{600.05, false}}) {
        Host().ResetScene();
        CPO_QV* e = Haengeelement(1500.0, {1000, 0, 0});
        Stueck({e}, {f.breite, 350, 12}, {1000, 0, 1500});
        Lauf(e);
        CPO_QV* preis = ChildInSlot(e, 1685, 100);
        ASSERT_NE(preis, nullptr);
        EXPECT_EQ(preis->GetStringLocalTemp(2000, ""), "DPL-60");
        // The position is local to the element, so its x of 1000 does not appear. It is 10 short
        // of the element's width of 600 and stays 590 for the 600.05 piece as well.
        EXPECT_NEAR(preis->GetPosX(), 590.0, 1e-9);
        EXPECT_FALSE(preis->IfIsKey(PID_TOP_PLATE_TAG));
        // Not mounted means the property is left out, not set to a "no" value; the order text
        // still says "nein".
        EXPECT_EQ(preis->GetStringLocal(PID_TOP_PLATE_MOUNTED, "(none)"), f.montiert ? "JA" : "(none)") << f.breite;
        EXPECT_EQ(e->GetStringLocal(PID_TOP_PLATE_MOUNTED, "(none)"), f.montiert ? "JA" : "(none)") << f.breite;
        EXPECT_TRUE(Enthaelt(ErpTexts(e), f.montiert ? "Deckplatte montiert ja" : "Deckplatte montiert nein"));
    }
}

TEST_F(TarvoHaengeelementTest, APieceOverTwoOwnersIsNotMountedOnEither) {
    CPO_QV* links = Haengeelement(1500.0, {0, 0, 0});
    CPO_QV* rechts = Haengeelement(1500.0, {600, 0, 0});
    // The piece has exactly the width and place of the left element and would count as mounted
    // with one owner. The second owner row is what prevents it.
    Stueck({links, rechts}, {600, 350, 12}, {0, 0, 1500});
    Lauf(links);
    Lauf(rechts);
    for (CPO_QV* e : {links, rechts}) {
        CPO_QV* preis = ChildInSlot(e, 1685, 100);
        ASSERT_NE(preis, nullptr);
        EXPECT_FALSE(preis->ExistsStringLocal(PID_TOP_PLATE_MOUNTED));
        EXPECT_TRUE(Enthaelt(ErpTexts(preis), "Deckplatte montiert nein"));
    }
}

// ----- Equipment and shelves -----------------------------------------------------------------------------------------

TEST_F(TarvoHaengeelementTest, ASubwooferOpeningInTheGroupIsBilledOnTheTopObjectTwoAreAHint) {
    for (const int anzahl : {1, 2}) {
        Host().ResetScene();
        CPO_QV* gruppe = Place(klasse::TARVO_LOWBOARD).Dim({1800, 450, 420}).Body().Program("TARVO");
        CPO_QV* e = Haengeelement(1500.0, {}, gruppe);
        for (int i = 0; i < anzahl; ++i) {
            // The opening hangs under the group, beside the wall unit, so the wall unit's pass has
            // to look beyond its own children.
            CPO_QV* oeffnung = Part(klasse::TARVO_EIGENSCH_SUBWOOFEROEFFNUNG, gruppe);
            oeffnung->AddLong(PID_SUBWOOFER_OPENING, 1);
            // The assembly value is stored under the property id written out as a string.
            Host().SetAssemblyValue(oeffnung, std::to_string(PID_SUBWOOFER_MODEL), std::string("SUB-1"));
        }
        Lauf(e);
        if (anzahl == 1) {
            EXPECT_TRUE(HintsOf(e).empty());
            // The test dispatches the wall unit, yet the line is expected on the group and not on
            // the wall unit itself.
            EXPECT_TRUE(Enthaelt(ErpTexts(gruppe), "Subwoofer SUB-1 (80,-)"));
            EXPECT_FALSE(Enthaelt(ErpTexts(e), "Subwoofer SUB-1 (80,-)"));
        } else {
            EXPECT_EQ(HintsOf(e), Hints{"27"});
            EXPECT_FALSE(Enthaelt(ErpTexts(gruppe), "Subwoofer SUB-1 (80,-)"));
        }
    }
}

TEST_F(TarvoHaengeelementTest, ThreeShelvesInTheLeftCompartmentOneUnbilledAreSummedAndPricedTwice) {
    CPO_QV* e = Haengeelement();
    CPO_QV* fach = KeyedPart(e, HOST_KEY_FITTING);
    Host().SetAssemblyValue(fach, FN_ZELVARO_INNENFACH_ID_S, std::string("L"));
    for (int i = 0; i < 3; ++i) {
        CPO_QV* eb = Part(klasse::TARVO_BG_FITTING_INSERT, fach);
        // The first insert gets no article. It still counts towards the 3 in the text but adds
        // nothing to the price, which is 2 x 25 = 50.
        if (i > 0) Place(30010, eb).String(10501, "EB-1");
    }
    Lauf(e);
    EXPECT_EQ(e->GetStringLocal(PID_ERP_NOTE_844, ""), "3L");
    EXPECT_TRUE(Enthaelt(ErpTexts(e), "inkl. Fachboden  3xL (50,-)"));
}

}  // namespace

}  // namespace pipeline_test
