// The project lowboard and its fronts: animation suffix, chargers and subwoofers, material and side-panel
// thicknesses, the top-plate and side-panel surcharges by price group, the one-time move to the wall, the info text,
// and the fronts' type, finish execution, surcharges and texts on the lowboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "tests/support/ClassIds.h"
#include "tests/support/Scene.h"

namespace project_test {

using namespace atrivo::test;
using nlohmann::json;

namespace {

// Spelled out again as "PROJ" inside the JSON of Katalog(), so the two must change together.
constexpr char kProj[] = "PROJ";
// Turns a short option number into the property id the catalogue gives it: Vi(531) is 7950531.
constexpr QvLong Vi(QvLong n) { return 7950000 + n; }
// String id under which a label child carries its text, such as "PL-1" in slot (10, 100) of the
// lowboard.
constexpr QvLong kLabel = 1000;
const char* const kAnimationSuffix = "FN_ZELVARO_BG_ZUSATZ_FUNKTION_S";
const char* const kSubwooferPositions = "FN_ZELVARO_ERP_SUBWOOFER_POS_S";
const char* const kPanelThickness = "FN_ZELVARO_BLENDE_MATERIALSTAERKE_D";
const char* const kPlateThickness = "FN_ZELVARO_DPL_MATERIALSTAERKE_D";
const char* const kLadrixPosition = "FN_ZELVARO_LADRIX_POSITION_S";

// The program PROJ: a plate finish of price group 3 and one of group 1, a 19 mm panel family, the surcharge rows,
// the article's info text and the maker's texts.
json Katalog() {
    // The entries chain. Finish EICHE at the plate option is of family PLATTE, whose MATSTAERKE is
    // 25. Its price group 3 selects 200 from article DP-1, named by the row DECKPLATTE_AUFPREIS.
    // Article PL-1 leads through INFO_TEXT and INFO_PL to "Projektmöbel". WEISS has no entry under
    // priceGroups, and DP-1 and SB-1 have a price for group 3 only. The ranges of 0 to 5000
    // contain every dimension used here, so size never decides a row.
    json k = json::parse(R"({
  "manufacturer": "zelvaro",
  "switchConstants": {
    "CTP_ZELVARO_SCHALTERKONSTANTE_D": [ { "keys": ["PLATTE", "MATSTAERKE"], "value": 25.0 },
                                         { "keys": ["BLENDE", "MATSTAERKE"], "value": 19.0 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [],
    "CTP_ZELVARO_SCHALTERKONSTANTE_S": [ { "keys": ["PL-1", "INFO_TEXT"], "value": "INFO_PL" },
                                         { "keys": ["FRONTHOLZ", "MATSUFFIX"], "value": "_H" } ]
  },
  "texts": { "zelvaro-global": { "txtLadrix": "Ladestation", "txtCode_LR": "links und rechts",
                                 "txtSubwooferElement": "Subwoofer", "txtCode_S1": "Modell S1" } },
  "infoTexts": { "PROJ": { "INFO_PL": "Projektmöbel" } },
  "priceGroups": { "PROJ": { "EICHE": 3, "FRONTEICHE": 2 } },
  "rangeTables": { "PROJ-aufpreise": [
      { "row": "DECKPLATTE_AUFPREIS", "ranges": [[0, 5000], null, null], "value": "DP-1" },
      { "row": "SEITENBLENDEN_AUFPREIS", "ranges": [[0, 5000], null, null], "value": "SB-1" },
      { "row": "Subwoofer", "ranges": [null, null], "value": "SUB-1" },
      { "row": "FRONT_MITTE_AUFPREIS", "ranges": [[0, 5000], null, null], "value": "FM-1" },
      { "row": "FRONT_LINKS_RECHTS_AUFPREIS", "ranges": [[0, 5000], null, null], "value": "FLR-1" } ] },
  "articles": { "PROJ": { "DP-1": { "prices": { "3": 200 } }, "SB-1": { "prices": { "3": 80 } },
                          "SUB-1": { "prices": { "1": 150 } }, "FLR-1": { "prices": { "2": 60 } },
                          "FM-1": { "prices": { "2": 70 } } } }
})");
    json optionen = json::object();
    // Each number passed to Vi() in the tests is listed here; a test that uses a further option
    // has to add its number.
    for (const int n : {502, 510, 520, 525, 531, 532, 630, 700, 701, 702, 703}) {
        optionen[std::to_string(n)] = {{"id", Vi(n)}};
    }
    k["options"][kProj] = optionen;
    // The family depends on the option as well as on the finish: EICHE is PLATTE at 531 but BLENDE
    // at 532, which gives 25 for the plate and 19 for the panel. Option 502 has no families, so a
    // front finished there finds no material suffix.
    k["families"][kProj] = {{std::to_string(Vi(531)), {{"EICHE", "PLATTE"}, {"WEISS", "PLATTE"}}},
                            {std::to_string(Vi(532)), {{"EICHE", "BLENDE"}}},
                            {std::to_string(Vi(525)), {{"FRONTEICHE", "FRONTHOLZ"}}}};
    return k;
}

class ProjectTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    // Builds the lowboard without running an event, so that a test can still add strings and
    // children before it calls RunEvent.
    static CPO_QV* Lowboard() {
        CPO_QV* e = Place(klasse::PROJECT_PO_LOWBOARD).Dim({2000, 450, 500}).Body().Program(kProj)
                        .String(HOST_ID_ARTICLE, "PL-1");
        e->AddString(Vi(531), "EICHE", true);
        e->AddString(Vi(532), "EICHE", true);
        return e;
    }

    // A front of the lowboard with its function text and the executions it reports under.
    static CPO_QV* Front(CPO_QV* lowboard, const std::string& funktion) {
        CPO_QV* f = Place(klasse::PROJECT_FRONT, lowboard).Dim({500, 20, 400});
        Host().SetAssemblyValue(f, std::to_string(PID_FRONT_BGAP_870), funktion);
        // These four values are short option numbers, not ids. The front's results are expected on
        // the lowboard under the matching ids, for example the function code at Vi(703).
        Host().SetAssemblyValue(f, "FN_ZELVARO_RELEVANTER_FRONT_KEY_L", QvLong{700});
        Host().SetAssemblyValue(f, "FN_ZELVARO_RELEVANTER_FRONT_KEY_ERP_L", QvLong{701});
        Host().SetAssemblyValue(f, "FN_ZELVARO_RELEVANTER_FRONT_FUNKTION_KEY_L", QvLong{702});
        Host().SetAssemblyValue(f, "FN_ZELVARO_RELEVANTER_FRONT_FUNKTION_KEY_ERP_L", QvLong{703});
        return f;
    }
};

TEST_F(ProjectTest, TheAnimationSuffixFollowsTheAnimationAndTheViewer) {
    CPO_QV* e = Lowboard();
    Host().RunEvent(e);
    // The default "(none)" tells an absent value from an empty one: the event must write the
    // suffix as an empty string.
    EXPECT_EQ(e->F_GS(kAnimationSuffix, "(none)"), "");
    Host().AnimationStateChanged(e, 1);
    EXPECT_EQ(e->GetLongLocal(PID_ANIMATED, 0), 1);
    EXPECT_EQ(e->F_GS(kAnimationSuffix, ""), "_animiert");
    Host().AnimationStateChanged(e, 0);
    // Ending the animation must remove the marker, not set it to 0.
    EXPECT_FALSE(e->ExistsLongLocal(PID_ANIMATED));
    EXPECT_EQ(e->F_GS(kAnimationSuffix, "(none)"), "");
    // The viewer alone, with no animation running, must also give the suffix, here after a further
    // event.
    Viewer(true);
    Host().RunEvent(e);
    EXPECT_EQ(e->F_GS(kAnimationSuffix, ""), "_animiert");
    // The checks above are EXPECTs, which do not leave the test, so the viewer is switched back
    // even when one of them fails.
    Viewer(false);
}

// Two present chargers "L" and "R" and one absent; one present subwoofer opening "S1" and one not present.
TEST_F(ProjectTest, PresentChargersAndSubwoofersAreListedWithTheirTexts) {
    CPO_QV* e = Lowboard();
    // The absent charger stands between the present ones, so "LR" shows that it is skipped without
    // a gap and that the order is kept. The joined code then selects the text txtCode_LR.
    for (const auto& [position, praesent] : std::vector<std::pair<std::string, QvLong>>{{"L", 1}, {"X", 0}, {"R", 1}}) {
        CPO_QV* l = Place(klasse::TARVO_EIGENSCH_LADRIX, e).Dim({100, 100, 10}).Long(PID_LADRIX_PRESENT, praesent);
        Host().SetAssemblyValue(l, kLadrixPosition, position);
    }
    for (const auto& [modell, praesent] : std::vector<std::pair<std::string, QvLong>>{{"S1", 1}, {"S2", 0}}) {
        CPO_QV* s = Place(klasse::TARVO_EIGENSCH_SUBWOOFEROEFFNUNG, e).Dim({300, 300, 10})
                        .Long(PID_SUBWOOFER_OPENING, praesent);
        Host().SetAssemblyValue(s, std::to_string(PID_SUBWOOFER_MODEL), modell);
    }
    Host().RunEvent(e);
    EXPECT_EQ(e->GetStringLocal(PID_LADRIX_POSITION_TEXT, ""), "LR");
    EXPECT_EQ(e->F_GS(kSubwooferPositions, ""), "S1");
    const std::vector<std::string> texte = ErpTexts(e);
    EXPECT_TRUE(Hat(texte, "Ladestation links und rechts (LR)"));
    // Composed of txtSubwooferElement, txtCode_S1, the code in brackets and the price 150 of
    // SUB-1.
    EXPECT_TRUE(Hat(texte, "Subwoofer Modell S1 (S1) (150,-)"));
}

TEST_F(ProjectTest, WithoutPresentChargersOrSubwoofersNoTextIsWritten) {
    CPO_QV* e = Lowboard();
    // An earlier value shows that the event deletes the text when no charger is present, rather
    // than just not writing it. The subwoofer positions, in contrast, are kept as an empty string.
    e->AddString(PID_LADRIX_POSITION_TEXT, "ALT", true);
    Place(klasse::TARVO_EIGENSCH_SUBWOOFEROEFFNUNG, e).Dim({300, 300, 10}).Long(PID_SUBWOOFER_OPENING, 0);
    Host().RunEvent(e);
    EXPECT_FALSE(e->ExistsStringLocal(PID_LADRIX_POSITION_TEXT));
    EXPECT_EQ(e->F_GS(kSubwooferPositions, "(none)"), "");
    EXPECT_EQ(ErpTexts(e), (std::vector<std::string>{"Projektmöbel"})) << "the info text alone";
}

TEST_F(ProjectTest, ThicknessesSidePanelWidthsAndTheWallDistance) {
    CPO_QV* e = Lowboard();
    const double y = e->GetPosY();
    Host().RunEvent(e);
    // The second run must change nothing: the wall move stays at 30 and the sales width at 2042,
    // not 2084.
    Host().RunEvent(e);
    EXPECT_EQ(e->F_GD(kPlateThickness, 0.0), 25.0);
    EXPECT_EQ(e->F_GD(kPanelThickness, 0.0), 19.0);
    EXPECT_EQ(e->GetLongLocal(HOST_ID_SIDE_PANEL_10761, -1), 0);
    // 21 on each side, 2 more than the panel's 19. The sales width is therefore 2000 + 42, and the
    // outline runs from -21 to 2000 + 21.
    EXPECT_EQ(e->GetDoubleLocal(HOST_ID_SIDE_PANEL_WIDTH, 0.0), 42.0);
    EXPECT_EQ(e->GetDoubleLocal(HOST_ID_SALES_WIDTH, 0.0), 2042.0);
    EXPECT_EQ(e->GetPolyline().GetVertex(0).x, -21.0);
    EXPECT_EQ(e->GetPolyline().GetVertex(1).x, 2021.0);
    EXPECT_EQ(e->GetPosY(), y - 30.0) << "moved once only";
    EXPECT_EQ(e->GetLongLocal(PID_ONE_TIME_INIT, 0), 1);
    EXPECT_EQ(e->GetDoubleLocal(HOST_ID_WALL_DISTANCE, 0.0), 30.0);
    EXPECT_EQ(e->GetStringLocal(PID_COLOUR_CODE, ""), "EICHE");
    EXPECT_TRUE(e->IfIsKey(Vi(531)));
    EXPECT_TRUE(e->IfIsKey(Vi(532)));
    ASSERT_NE(ChildInSlot(e, 10, 100), nullptr);
    EXPECT_EQ(ChildInSlot(e, 10, 100)->GetStringLocal(kLabel, ""), "PL-1");
}

// Price group 3 books the surcharges with their prices in the print texts; price group 1 books none, the texts
// stay, without price.
TEST_F(ProjectTest, ThePriceGroupDecidesTheSurcharges) {
    for (const char* finish : {"EICHE", "WEISS"}) {
        SCOPED_TRACE(finish);
        // Each finish starts from an emptied scene, so the manufacturer is written again. The
        // catalogue from SetUp is not reloaded and has to outlast the reset.
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* e = Lowboard();
        e->AddString(Vi(531), finish, true);
        e->AddString(Vi(532), finish, true);
        Host().RunEvent(e);
        const bool gruppe3 = std::string(finish) == "EICHE";
        // The colour text comes from the program's own function, so the comparison below tests the
        // price suffix and not the wording of the colour.
        const std::string druck = Util().GetColorCodeText4Print(finish, Vi(531));
        // The 200 is the top plate's price alone; the side panels' 80 does not enter this text.
        EXPECT_EQ(e->GetStringLocal(Vi(630), ""), druck + (gruppe3 ? " (200,-)" : ""));
        EXPECT_TRUE(e->IfIsKey(Vi(630)));
        EXPECT_TRUE(e->IfIsKey(Vi(510)));
        EXPECT_EQ(ChildInSlot(e, 20, 200) != nullptr, gruppe3);
        EXPECT_EQ(ChildInSlot(e, 30, 300) != nullptr, gruppe3);
        if (gruppe3) {
            EXPECT_EQ(ChildInSlot(e, 20, 200)->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "DP-1");
            EXPECT_EQ(ChildInSlot(e, 20, 200)->GetLongLocal(HOST_ID_PRICE_GROUP, 0), 3);
            EXPECT_EQ(ChildInSlot(e, 30, 300)->GetStringLocal(HOST_ID_OWNER_GUID, ""), e->GetGUID());
        }
    }
}

struct Frontfall {
    const char* funktion;
    const char* uebergeben;   // string 7900845 inherited from the lowboard, "" for none
    const char* label;
    // A short option number, passed through Vi() where it is used.
    QvLong ausfuehrung;       // the finish execution
    std::vector<QvLong> keys;  // transfer keys on the front
    bool schublade;           // child (300, 456)
    const char* frontartikel;  // child (18, 11)
    const char* funktionErp;
    bool geometrieMarkiert;   // 10006 on the label
};

TEST_F(ProjectTest, EachFrontBooksAndReportsAsItsFunctionSays) {
    // An inherited text takes precedence over the front's own function in the reported code:
    // "KL#FF" with "FF" reports "FF", while "KL" with none reports itself. The fabric front's
    // label lacks "_H" because its finish is at option 502. "Tablar_oben" is the one case that
    // takes the middle front's article FM-1 and leaves its label without key 10006.
    const std::vector<Frontfall> faelle = {
        {"KL", "", "Front_KL_H", 525, {PID_XFER_FLAP}, false, "FLR-1", "KL", true},
        {"SL", "SL", "Front_SL_H", 525, {PID_XFER_DRAWER}, true, "FLR-1", "SL", true},
        {"KL#FF", "FF", "Front_FF", 502, {PID_XFER_FLAP, PID_XFER_FABRIC_FLAP}, false, "FLR-1", "FF", true},
        {"Tablar_oben", "", "Front_Tablar_oben_H", 525, {PID_XFER_FABRIC_FLAP}, false, "FM-1", "FRONT_TABLARAUSZUG",
         false},
    };
    for (const Frontfall& f : faelle) {
        SCOPED_TRACE(f.funktion);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* e = Lowboard();
        // Set on the lowboard only; the front must have taken it over after its event.
        e->AddString(Vi(520), "TEXTUR", true);
        if (*f.uebergeben != '\0') e->AddString(PID_FRONT_TRANSFER_TEXT, f.uebergeben, true);
        CPO_QV* fr = Front(e, f.funktion);
        fr->AddString(Vi(f.ausfuehrung), "FRONTEICHE", true);
        // The event runs on the front, yet the last checks read the lowboard: reporting to the
        // parent is part of the front's own pass.
        Host().RunEvent(fr);

        const CPO_QV* label = ChildInSlot(fr, 781, 456);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetStringLocal(kLabel, ""), f.label);
        EXPECT_EQ(label->IfIsKey(HOST_KEY_10006), f.geometrieMarkiert);
        EXPECT_TRUE(fr->IfIsKey(Vi(f.ausfuehrung)));
        // The other of the two finish executions must stay unbooked.
        EXPECT_FALSE(fr->IfIsKey(Vi(f.ausfuehrung == 525 ? 502 : 525)));
        for (const QvLong key : {PID_XFER_FLAP, PID_XFER_DRAWER, PID_XFER_FABRIC_FLAP}) {
            // Compares presence with expectation for all three transfer keys, so a key too many
            // fails as well as a missing one.
            EXPECT_EQ(fr->IfIsKey(key), std::find(f.keys.begin(), f.keys.end(), key) != f.keys.end()) << key;
        }
        EXPECT_EQ(fr->GetStringLocal(Vi(520), ""), "TEXTUR");
        EXPECT_EQ(ChildInSlot(fr, 300, 456) != nullptr, f.schublade);
        if (f.schublade) {
            // The drawer position exists with an empty article, since the catalogue has no
            // surcharge row for drawers; "(none)" would mean that the string was never set.
            EXPECT_EQ(ChildInSlot(fr, 300, 456)->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "(none)"), "");
            // The position hangs below the front but names the lowboard as its owner.
            EXPECT_EQ(ChildInSlot(fr, 300, 456)->GetStringLocal(HOST_ID_OWNER_GUID, ""), e->GetGUID());
        }
        const CPO_QV* aufpreis = ChildInSlot(fr, 18, 11);
        EXPECT_EQ(aufpreis != nullptr, *f.frontartikel != '\0');
        if (aufpreis != nullptr) {
            EXPECT_EQ(aufpreis->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), f.frontartikel);
        }
        for (const QvLong key : {Vi(700), Vi(701), Vi(702), Vi(703)}) EXPECT_TRUE(e->IfIsKey(key)) << key;
        EXPECT_EQ(e->GetStringLocal(Vi(703), ""), f.funktionErp);
        EXPECT_EQ(e->GetStringLocal(Vi(701), ""), "FRONTEICHE");
    }
}

}  // namespace

}  // namespace project_test
