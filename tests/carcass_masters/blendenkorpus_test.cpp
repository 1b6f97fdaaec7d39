// The panel carcass evaluated by the host: the top-plate rows of its own width, the back view of a 356 deep front,
// the one-pass finish memory, the low panel polygon, the front-planning check drawn on the carcass, the label and
// the outline, and its feet, plinth and bridge runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "tests/support/Scene.h"

namespace carcass_masters_test {
namespace {

using namespace atrivo::test;

// Has to equal the id of option 500 in kKatalog; k506 likewise that of option 506. The tests write
// and read the options by these ids.
constexpr QvLong kFinishKey = 7950500;
constexpr QvLong k506 = 7950506;

// A null range accepts every size. The two BRIDGE rows meet between 2499 and 2500, so the length
// of a run picks its article: 2520 gives BR-2520, a single carcass of 630 gives BR-KURZ. Row names
// and values differ throughout, which lets a test tell from an article which row was read.
constexpr const char* kKatalog = R"({
  "manufacturer": "zelvaro",
  "options": { "BLK": { "500": { "id": 7950500 }, "506": { "id": 7950506 }, "507": { "id": 7950507 },
                        "508": { "id": 7950508 } } },
  "switchConstants": { "CTP_ZELVARO_RAUMTEILER_AUSF_S": [ { "keys": ["GLOBAL", "2"], "value": "RT_mit" } ] },
  "texts": { "zelvaro-global": { "FEHLER_FRONTEN": "Fronten füllen den Korpus nicht", "SOCKEL_HINWEIS": "mit Sockel" } },
  "rangeTables": { "BLK-aufpreise": [
    { "row": "Sockel", "ranges": [null, null], "value": "SO-1" },
    { "row": "fuesse", "ranges": [null, null], "value": "FU-1" },
    { "row": "AP_Fuesse", "ranges": [null, null], "value": "AP-FU" },
    { "row": "verbindungsfuss_R", "ranges": [null, null], "value": "VF-R" },
    { "row": "verbindungsfuss_L", "ranges": [null, null], "value": "VF-L" },
    { "row": "verbindungsfuss_LR", "ranges": [null, null], "value": "VF-LR" },
    { "row": "edgefuss", "ranges": [null, null], "value": "ED-1" },
    { "row": "AP_Edge", "ranges": [null, null], "value": "AP-ED" },
    { "row": "BRIDGE", "ranges": [[2500, 2600], null], "value": "BR-2520" },
    { "row": "BRIDGE", "ranges": [[0, 2499], null], "value": "BR-KURZ" } ] }
})";

// Loads the plain catalogue. The two fixtures derived from it extend a parsed copy of that
// catalogue and call SceneTest::SetUp directly, so a step added to SetUp here does not reach them.
class BlendenkorpusTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        LoadCatalogue(kKatalog);
    }

    // The default height of 19 matters: there the carcass stands on its plinth, while at 19.5 it
    // already counts as hanging. Tests about hangers, feet and bridges therefore pass their own
    // height.
    static CPO_QV* Korpus(QvPoint3 dim = {630, 400, 720}, QvPoint3 at = {0, 0, 19}) {
        return Place(klasse::BLENDENKORPUS).Dim(dim).At(at).Body().Maker("zelvaro").Program("BLK");
    }

    static bool HatPolygon(const CPO_QV* obj, QvLong id) {
        const auto polys = Host().ContactPolygons(obj);
        return std::any_of(polys.begin(), polys.end(), [id](const auto& p) { return p.first == id; });
    }
};

// Column 0 holds the width as text and column 1 a mark that tells afterwards which rows survived.
// For a carcass 630 wide, 630 and 630.0005 stay while 630.002 goes, so widths are compared with a
// small tolerance and not as text. The remaining rows keep their order.
TEST_F(BlendenkorpusTest, OnlyTheTopPlateRowsOfItsOwnWidthStay) {
    CPO_QV* korpus = Korpus();
    for (const char* name : {"DPL", "DPL_KB"}) {
        CQxStringDataTable* tabelle = Table(korpus, name);
        for (const char* breite : {"600", "630", "900", "630.0005", "630.002"}) {
            // The row count serves as the index of the next free row. It is read once, before the
            // first write, so that both cells land in the same row.
            const QvLong row = tabelle->GetRowCount();
            tabelle->SetString(0, row, breite);
            tabelle->SetString(1, row, std::string("x") + breite);
        }
    }
    Host().RunEvent(korpus);
    for (const char* name : {"DPL", "DPL_KB"}) {
        SCOPED_TRACE(name);
        CQxStringDataTable* tabelle = Table(korpus, name);
        ASSERT_EQ(tabelle->GetRowCount(), 2);
        EXPECT_EQ(tabelle->GetString(1, 0, ""), "x630");
        EXPECT_EQ(tabelle->GetString(1, 1, ""), "x630.0005");
    }
    CPO_QV* ohne = Korpus({630, 400, 720}, {2000, 0, 19});
    Host().RunEvent(ohne);
    EXPECT_FALSE(HasTable(ohne, "DPL") || HasTable(ohne, "DPL_KB")) << "a missing table is not made";
}

// The model matters only at depth 356: there A002 keeps the back view, while A003, the shorter A02
// and an empty model lose it. At 400 even BK-1 keeps it.
TEST_F(BlendenkorpusTest, A356DeepFrontKeepsItsBackViewOnlyForTheA002Models) {
    const struct {
        const char* tiefe;
        const char* modell;
        bool behaelt;
    } cases[] = {
        {"356", "BK-630-A002", true}, {"356", "BK-630-A003", false}, {"356", "A02", false},
        {"356", "", false},           {"400", "BK-1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tiefe) + " " + c.modell);
        CPO_QV* korpus = Korpus();
        korpus->F_SS(FN_ZELVARO_ELEMENTTIEFE_S, c.tiefe);
        korpus->AddString(HOST_ID_ARTICLE, c.modell, true);
        Host().RunEvent(korpus);
        EXPECT_EQ(korpus->IfIsKey(PID_PRINT_BACK_VIEW), c.behaelt);
        // Each row builds its carcass at the same default place, so this one is removed before the
        // next is built.
        Host().DeleteObject(korpus);
    }
}

// The flag compares a pass with the one before it, so each change is followed by a second run that
// has to read 0. The scene carries the inherited finish and the carcass its own; the order of the
// runs is part of the test and cannot be rearranged.
TEST_F(BlendenkorpusTest, TheFinishMemoryFlagLastsOnePass) {
    CPO_QV* korpus = Korpus();
    const auto flag = [&] { return korpus->GetLongLocal(PID_FINISH_INHERITED_CHANGED, 0); };
    Scene()->AddString(kFinishKey, "WEISS", true);
    Host().RunEvent(korpus);
    EXPECT_EQ(flag(), 1) << "newly inherited";
    Host().RunEvent(korpus);
    EXPECT_EQ(flag(), 0);
    Scene()->AddString(kFinishKey, "EICHE", true);
    Host().RunEvent(korpus);
    EXPECT_EQ(flag(), 1) << "changed by inheritance";
    Host().RunEvent(korpus);
    EXPECT_EQ(flag(), 0);
    korpus->AddString(kFinishKey, "ROT", true);
    // Not checked: this run only lets the carcass take note of its own ROT, so that the next one
    // shows the effect of the scene's change alone.
    Host().RunEvent(korpus);
    Scene()->AddString(kFinishKey, "SCHWARZ", true);
    Host().RunEvent(korpus);
    EXPECT_EQ(flag(), 0) << "an own finish never takes the flag from inheritance";
    // Without its own ROT the carcass falls back to the scene's SCHWARZ, which counts as a change
    // by inheritance although the scene has not changed since the last run.
    korpus->DelString(kFinishKey);
    Host().RunEvent(korpus);
    EXPECT_EQ(flag(), 1) << "the own finish was dropped";
    Host().RunEvent(korpus);
    EXPECT_EQ(flag(), 0);
}

// The two carcasses differ by 0.002 around the height limit of 1260: the lower one gets the low
// panel and room divider polygons, the higher one does not. The feet and lowboard polygons appear
// on the higher one all the same, each with a key of its id on the carcass.
TEST_F(BlendenkorpusTest, BodyPolygonsLabelAndOutline) {
    CPO_QV* niedrig = Korpus({630, 497, 1260});
    niedrig->F_SS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "Korpus_Fronten_fest_126_052");
    CPO_QV* hoch = Korpus({630, 400, 1260.002}, {2000, 0, 19});
    Host().Recalculate();
    EXPECT_TRUE(HatPolygon(niedrig, PID_LOW_PANEL_POLY));
    EXPECT_TRUE(HatPolygon(niedrig, PID_ROOM_DIVIDER_POLY));
    EXPECT_FALSE(HatPolygon(hoch, PID_LOW_PANEL_POLY));
    EXPECT_FALSE(HatPolygon(hoch, PID_ROOM_DIVIDER_POLY));
    for (const QvLong id : {PID_FEET_POLY, PID_LOWBOARD_POLY_833, PID_LOWBOARD_POLY_804, PID_LOWBOARD_POLY_892}) {
        EXPECT_TRUE(HatPolygon(hoch, id) && hoch->IfIsKey(id)) << id;
    }
    // The label repeats the construction type. The second carcass has none, and its label is there
    // but empty: a missing string would read "-".
    EXPECT_EQ(Host().ChildInSlot(niedrig, 10, 0)->GetStringLocal(HOST_ID_LABEL, "-"), "Korpus_Fronten_fest_126_052");
    EXPECT_EQ(Host().ChildInSlot(hoch, 10, 0)->GetStringLocal(HOST_ID_LABEL, "-"), "");
    CPolyline* umriss = &niedrig->GetPolyline();
    // The outline is just two opposite corners. The second lies 28 beyond the depth, at y 497 + 28
    // = 525.
    ASSERT_EQ(umriss->GetVertexCount(), 2);
    EXPECT_EQ(umriss->GetVertex(0), QvPoint3(0, 0, 0));
    EXPECT_EQ(umriss->GetVertex(1), QvPoint3(630, 497 + 28, 1260));
    for (const CPO_QV* obj : {niedrig, hoch}) {
        EXPECT_EQ(obj->GetLongLocal(13271, 0), 1);
        EXPECT_DOUBLE_EQ(obj->GetDoubleLocal(10754, 0.0), 0.9);
    }
}

// Height and construction type both have to allow the polygon. 1260.0005 still counts as 1260 and
// 1260.002 does not; an Embrix carcass gets none even at 720, while a Fyron of the same height
// does.
TEST_F(BlendenkorpusTest, TheLowPanelPolygonReachesUpTo1260AndNeverOnAnEmbrixCarcass) {
    const struct {
        double hoehe;
        const char* konstruktion;
        bool polygon;
    } cases[] = {
        {1260, "", true}, {1260.0005, "", true}, {1260.002, "", false}, {1260, "Embrix_klein", false},
        {720, "Embrix_gross", false}, {720, "Fyron_Small", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hoehe) + " " + c.konstruktion);
        CPO_QV* korpus = Korpus({630, 400, c.hoehe});
        korpus->F_SS(FN_QV_PLANTYPE_CONSTR_TYPE_S, c.konstruktion);
        Host().RunEvent(korpus);
        EXPECT_EQ(HatPolygon(korpus, PID_LOW_PANEL_POLY), c.polygon);
        Host().DeleteObject(korpus);
    }
}

// The hinge-side rule runs on a door carcass of any width and on any other carcass up to 630 wide; it remembers
// the side it hands over.
TEST_F(BlendenkorpusTest, TheHingeSideRuleRunsOnADoorCarcassOrUpTo630Wide) {
    // Width 631 appears with and without the door feature, so that only the door explains the
    // difference. The limit has no tolerance: 630.0005 is already too wide, unlike the widths in
    // the top-plate tables.
    const struct {
        double breite;
        bool drehtuer;
        bool regel;
    } cases[] = {{630, false, true}, {630.0005, false, false}, {631, false, false}, {631, true, true},
                 {1575, true, true}, {315, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.breite) + (c.drehtuer ? " door" : ""));
        CPO_QV* korpus = Korpus({c.breite, 400, 720});
        if (c.drehtuer) korpus->F_SL(FN_ZELVARO_DREHTUERKORPUS_L, 1);
        Host().RunEvent(korpus);
        // A carcass the rule leaves alone has no side stored at all, so the default "-" comes
        // back.
        EXPECT_EQ(korpus->GetStringLocal(PID_HINGE_SIDE, "-"), c.regel ? "L" : "-");
        Host().DeleteObject(korpus);
    }
}

TEST_F(BlendenkorpusTest, PlaceholdersUnderTheCarcassAreSetTo256) {
    CPO_QV* korpus = Korpus();
    CPO_QV* direkt = Part(HOST_KIND_PLACEHOLDER, korpus);
    // Lies one level deeper, under another part, to show that the search does not end at the
    // direct children.
    CPO_QV* tiefer = Part(HOST_KIND_PLACEHOLDER, Part(kHostPart, korpus));
    CPO_QV* fremd = Part(HOST_KIND_PLACEHOLDER, Korpus({630, 400, 720}, {2000, 0, 19}));
    // Only this carcass runs. A Recalculate would run the other one too and set its placeholder,
    // and the last check would fail.
    Host().RunEvent(korpus);
    EXPECT_EQ(direkt->GetLongLocal(HOST_ID_PLACEHOLDER_MODE, 0), 256);
    EXPECT_EQ(tiefer->GetLongLocal(HOST_ID_PLACEHOLDER_MODE, 0), 256);
    EXPECT_EQ(fremd->GetLongLocal(HOST_ID_PLACEHOLDER_MODE, 0), 0) << "under another carcass not yet run";
}

// Each side panel moves its own edge outwards by 6: with L the outline starts at -6, with R it
// ends at 630 + 6 = 636. A side without a panel stays at the body's edge.
TEST_F(BlendenkorpusTest, SidePanelsWidenTheOutline) {
    const struct {
        std::vector<std::string> seiten;
        double links;
        double rechts;
    } cases[] = {{{"L", "R"}, -6, 636}, {{"L"}, -6, 630}, {{"R"}, 0, 636}, {{}, 0, 630}};
    for (const auto& c : cases) {
        CPO_QV* korpus = Korpus();
        for (const std::string& seite : c.seiten) Part(klasse::SEITENBLENDE, korpus)->AddString(PID_SIDE_PANEL_SIDE, seite, true);
        Host().RunEvent(korpus);
        CPolyline* umriss = &korpus->GetPolyline();
        ASSERT_EQ(umriss->GetVertexCount(), 2);
        EXPECT_DOUBLE_EQ(umriss->GetVertex(0).x, c.links);
        EXPECT_DOUBLE_EQ(umriss->GetVertex(1).x, c.rechts);
        Host().DeleteObject(korpus);
    }
}

// The carcass has no fronts at all, so they cannot fill it. The whole list of drawn texts is
// compared, so the message has to appear exactly once and alone, worded as in the catalogue. The
// scene remembers that it was shown; the default of -1 would reveal a flag never written.
TEST_F(BlendenkorpusTest, AFrontPlanningCarcassWhoseFrontsDoNotFillItShowsTheError) {
    CPO_QV* korpus = Korpus();
    korpus->F_SS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "Korpus_Fronten_planbar");
    Host().RunEvent(korpus);
    EXPECT_EQ(Host().DrawnTexts(korpus), std::vector<std::string>{"Fronten füllen den Korpus nicht"});
    EXPECT_EQ(Scene()->GetLongLocal(PID_SCENE_REDBOX_SHOWN, -1), 1);

    // Just as empty, but without the planning construction type, so nothing is checked or drawn.
    CPO_QV* fest = Korpus({630, 400, 720}, {2000, 0, 19});
    Host().RunEvent(fest);
    EXPECT_TRUE(Host().DrawnTexts(fest).empty());
}

// The sound part sits in another carcass, which is never run here, so its side can only come from
// the pass of the planning carcass. That pass writes the side twice, as a property and as a
// feature.
TEST_F(BlendenkorpusTest, AFrontPlanningCarcassGivesEverySplitSoundPartOfTheSceneItsSideOnce) {
    CPO_QV* anderer = Korpus({630, 400, 720}, {2000, 0, 19});
    CPO_QV* teil = Part(klasse::SOUNDSYSTEM, anderer);
    teil->AddString(HOST_ID_ARTICLE_CODE, "SS-210-QOA3", true);
    teil->AddString(HOST_ID_SPLIT_SIDE, "L", true);
    CPO_QV* korpus = Korpus();
    korpus->F_SS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "Korpus_Fronten_planbar");
    Host().RunEvent(korpus);
    EXPECT_EQ(teil->GetStringLocal(PID_SOUND_SIDE, "-"), "L");
    EXPECT_EQ(teil->F_GS(FN_ZELVARO_QOA2_VARIANTE_SUFFIX_S, "-"), "L");
    // The part now says R, but the side is written only where none is stored yet, so a further
    // pass keeps L.
    teil->AddString(HOST_ID_SPLIT_SIDE, "R", true);
    Host().RunEvent(korpus);
    EXPECT_EQ(teil->GetStringLocal(PID_SOUND_SIDE, "-"), "L") << "a side once set stays";
}

// ----- Feet and plinth ----------------------------------------------------------------------------------------------

TEST_F(BlendenkorpusTest, TheFootTableDecidesWhetherTheCarcassStandsOnItsFeet) {
    // With option 0 the carcass has no foot option and stands on its plinth if it is low enough:
    // 19 does, 19.5 does not and gets neither child nor surcharge. With option 758 it is lifted
    // from 0 to 76; the edge feet leave it at 130. Aluminium brings hint 90 only with the edge
    // feet.
    const struct {
        const char* name;
        QvLong option;
        const char* ausfuehrung;
        double z;
        const char* kind;       // label of the feet child, null when none
        const char* aufpreis;   // article of the feet or plinth surcharge, null when none
        bool hinweis90;
        double zDanach;
    } cases[] = {
        {"plinth at 19", 0, "", 19, "SOCKEL", "SO-1", false, 19},
        {"plinth at 19.5 hangs", 0, "", 19.5, nullptr, nullptr, false, 19.5},
        {"plinth in aluminium", 0, "AM_ALU", 19, "SOCKEL", "SO-1", false, 19},
        {"feet", PID_PLINTH_OPTION_758, "AM_ALU", 0, "FU-1", "AP-FU", false, 76},
        {"edge feet in aluminium", PID_PLINTH_OPTION_834, "AM_ALU", 130, "ED-1", "AP-ED", true, 130},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* korpus = Korpus({630, 400, 720}, {0, 0, c.z});
        if (c.option != 0) korpus->AddLong(c.option, 1, true);
        // Written on every row, empty ones included, because the scene outlives the carcass and
        // the value of the row before would otherwise be inherited.
        Scene()->AddString(k506, c.ausfuehrung, true);
        Host().RunEvent(korpus);
        const CPO_QV* kind = Host().ChildInSlot(korpus, 20, 0);
        if (c.kind == nullptr) {
            EXPECT_EQ(kind, nullptr);
        } else {
            ASSERT_NE(kind, nullptr);
            EXPECT_EQ(kind->GetStringLocal(HOST_ID_LABEL, "-"), c.kind);
        }
        // The surcharge has two places: 102/12132 for the plinth, 500199/187945 for feet of either
        // kind.
        const CPO_QV* position = c.option == 0 ? Host().ChildInSlot(korpus, 102, 12132)
                                               : Host().ChildInSlot(korpus, 500199, 187945);
        if (c.aufpreis == nullptr) {
            EXPECT_EQ(position, nullptr);
        } else {
            ASSERT_NE(position, nullptr);
            EXPECT_EQ(position->GetStringLocalTemp(2000, "-"), c.aufpreis);
        }
        EXPECT_EQ(Hat(HintsOf(korpus), "90"), c.hinweis90);
        EXPECT_DOUBLE_EQ(korpus->GetP1w().z, c.zDanach);
        // The finish was set on the scene only; reading it locally shows that the carcass now
        // holds it as its own.
        EXPECT_EQ(korpus->GetStringLocal(k506, "-"), c.ausfuehrung);
        Host().DeleteObject(korpus);
    }
}

// A carcass on aluminium feet beside one standing alike shares a connecting foot: the article names the sides.
TEST_F(BlendenkorpusTest, AConnectingFootNamesTheSidesItConnects) {
    const struct {
        bool links;
        bool rechts;
        const char* artikel;
    } cases[] = {{false, false, "FU-1"}, {false, true, "VF-R"}, {true, false, "VF-L"}, {true, true, "VF-LR"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.links ? "left " : "") + (c.rechts ? "right" : ""));
        // The neighbours are not deleted one by one, so the whole scene is cleared for each
        // combination.
        Host().ResetScene();
        CPO_QV* korpus = Korpus({630, 400, 720}, {630, 0, 76});
        korpus->AddLong(PID_PLINTH_OPTION_758, 1, true);
        // The neighbours touch the carcass (0 + 630 = 630 and 630 + 630 = 1260) and have the same
        // option and height. The carcass learns of them through the GUIDs in its own neighbour
        // tables, so a carcass merely placed there without a row would not stand for a neighbour
        // in this test.
        const auto nachbar = [&](double x, const char* tabelle) {
            CPO_QV* n = Korpus({630, 400, 720}, {x, 0, 76});
            n->AddLong(PID_PLINTH_OPTION_758, 1, true);
            WriteRow(korpus, tabelle, n->GetGUID(), {0, 0, 0, 0}, "0");
        };
        if (c.links) nachbar(0, "Nachbarn_links");
        if (c.rechts) nachbar(1260, "Nachbarn_rechts");
        Host().RunEvent(korpus);
        const CPO_QV* kind = Host().ChildInSlot(korpus, 20, 0);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->GetStringLocal(HOST_ID_LABEL, "-"), c.artikel);
        // Only the article of the foot changes with the neighbours; the surcharge for the feet
        // stays the same in all four cases.
        EXPECT_EQ(Host().ChildInSlot(korpus, 500199, 187945)->GetStringLocalTemp(2000, "-"), "AP-FU");
    }
}

// The run is as long as its carcasses together, 630 + 630 + 1260 = 2520, which falls into the row
// from 2500 to 2600. As high as the carcasses stand above the floor, 185, it is booked on a, the
// only one without a left neighbour.
TEST_F(BlendenkorpusTest, ABridgeRunIsPricedOnItsStartElementOnly) {
    CPO_QV* a = Korpus({630, 400, 720}, {0, 0, 185});
    CPO_QV* b = Korpus({630, 400, 720}, {630, 0, 185});
    CPO_QV* c = Korpus({1260, 400, 720}, {1260, 0, 185});
    for (CPO_QV* k : {a, b, c}) k->AddLong(PID_PLINTH_OPTION_803, 1, true);
    WriteRow(a, "Nachbarn_rechts", b->GetGUID(), {0, 0, 0, 0}, "0");
    WriteRow(b, "Nachbarn_links", a->GetGUID(), {0, 0, 0, 0}, "0");
    WriteRow(b, "Nachbarn_rechts", c->GetGUID(), {0, 0, 0, 0}, "0");
    WriteRow(c, "Nachbarn_links", b->GetGUID(), {0, 0, 0, 0}, "0");
    WriteRow(c, "Nachbarn_rechts", a->GetGUID(), {0, 0, 0, 0}, "0");  // a loop back to the start ends the walk
    // The whole scene runs, so b and c get the chance to book a run of their own, which they must
    // not take.
    Host().Recalculate();
    const CPO_QV* lauf = Host().ChildInSlot(a, 694, 143);
    ASSERT_NE(lauf, nullptr);
    EXPECT_EQ(lauf->GetStringLocalTemp(2000, "-"), "BR-2520");
    EXPECT_DOUBLE_EQ(lauf->GetDimX(), 2520);
    EXPECT_DOUBLE_EQ(lauf->GetDimZ(), 185);
    EXPECT_TRUE(lauf->IfIsKey(PID_FOOT_FRAME));
    EXPECT_EQ(Host().ChildInSlot(a, 20, 0)->GetStringLocal(HOST_ID_LABEL, "-"), "BR-2520");
    // The later carcasses are covered by the run of a: they book nothing, and the lack of an
    // article of their own is no reason for hint 75.
    for (const CPO_QV* k : {b, c}) {
        EXPECT_EQ(Host().ChildInSlot(k, 694, 143), nullptr);
        EXPECT_FALSE(Hat(HintsOf(k), "75"));
    }
}

// The neighbour has the option, the height and the touching edge, but it is a KORPUS. The run
// therefore starts at the second carcass and counts only its own 630, which falls into the BRIDGE
// row up to 2499.
TEST_F(BlendenkorpusTest, ARunStartsAtANeighbourOfAnotherClassEvenWhenItCarriesTheOption) {
    CPO_QV* fremd = Place(klasse::KORPUS).Dim({630, 400, 720}).At({0, 0, 185}).Body();
    fremd->AddLong(PID_PLINTH_OPTION_803, 1, true);
    CPO_QV* korpus = Korpus({630, 400, 720}, {630, 0, 185});
    korpus->AddLong(PID_PLINTH_OPTION_803, 1, true);
    WriteRow(korpus, "Nachbarn_links", fremd->GetGUID(), {0, 0, 0, 0}, "0");
    Host().RunEvent(korpus);
    const CPO_QV* lauf = Host().ChildInSlot(korpus, 694, 143);
    ASSERT_NE(lauf, nullptr);
    EXPECT_EQ(lauf->GetStringLocalTemp(2000, "-"), "BR-KURZ");

    // A width of 100 would fit the BRIDGE row for short runs, yet this option finds no article and
    // shows hint 75 instead.
    CPO_QV* allein = Korpus({100, 400, 720}, {3000, 0, 160});
    allein->AddLong(PID_PLINTH_OPTION_893, 1, true);
    Host().RunEvent(allein);
    EXPECT_TRUE(Hat(HintsOf(allein), "75")) << "a blade run without an article";
}

// Both carcasses have the same option and start at 0. The free one rises to 76, while the one in a
// combination keeps its height.
TEST_F(BlendenkorpusTest, ACarcassOnItsFeetIsLiftedButNotInsideACombination) {
    CPO_QV* frei = Korpus({630, 400, 720}, {0, 0, 0});
    frei->AddLong(PID_PLINTH_OPTION_758, 1, true);
    Host().RunEvent(frei);
    EXPECT_DOUBLE_EQ(frei->GetP1w().z, 76);

    CPO_QV* kombi = Host().CreateObject(HOST_CLASS_COMBINATION_MASTER);
    // Spelled out because the Korpus helper takes no parent.
    CPO_QV* drin = Place(klasse::BLENDENKORPUS, kombi).Dim({630, 400, 720}).At({0, 0, 0}).Body().Maker("zelvaro").Program("BLK");
    drin->AddLong(PID_PLINTH_OPTION_758, 1, true);
    Host().RunEvent(drin);
    EXPECT_DOUBLE_EQ(drin->GetP1w().z, 0);
}

// ----- Equipment ------------------------------------------------------------------------------------------------

class BlendenkorpusAusstattungTest : public BlendenkorpusTest {
protected:
    // Calls SceneTest::SetUp and not that of the direct base, so that the catalogue is loaded
    // once, already with the hanger rows.
    void SetUp() override {
        SceneTest::SetUp();
        nlohmann::json katalog = nlohmann::json::parse(kKatalog);
        auto& zeilen = katalog["rangeTables"]["BLK-aufpreise"];
        // Each size gives one row for the plain hanger and one for the _KK kind. The ranges run
        // from a value to the same value, so a row is found only by exactly these numbers: a
        // carcass 900 wide gets an article only if it first turns its size into one of the
        // catalogue's.
        for (const auto& [x, y, z] : std::vector<std::array<int, 3>>{
                 {315, 356, 1890}, {315, 356, 1260}, {630, 356, 420}, {1575, 356, 1260}, {1575, 497, 720},
                 {630, 497, 720}, {1575, 497, 420}}) {
            const std::string name = std::to_string(x) + "/" + std::to_string(y) + "/" + std::to_string(z);
            for (const char* zeile : {"WANDHAENGER", "WANDHAENGER_KK"}) {
                zeilen.push_back({{"row", zeile},
                                  {"ranges", {{x, x}, {y, y}, {z, z}}},
                                  {"value", std::string(zeile) + " " + name}});
            }
        }
        LoadCatalogueJson(katalog);
    }

    // "-" means that no hanger was booked, an empty string that a position exists without an
    // article.
    static std::string Wandhaenger(const CPO_QV* korpus) {
        const CPO_QV* position = Host().ChildInSlot(korpus, 102, 12134);
        return position == nullptr ? "-" : position->GetStringLocalTemp(2000, "");
    }
};

// Sizes between the catalogue's go up: height 1300 becomes 1890, width 900 becomes 1575, and 631
// is already past 630 while 630.0005 is not. The Fyron types do not follow this: 800 x 400 x 800
// is looked up as 1575/497/420. A selected cable duct switches to the _KK row.
TEST_F(BlendenkorpusAusstattungTest, AWallHungCarcassLooksUpItsHangerByTheCataloguesSizes) {
    const struct {
        QvPoint3 dim;
        const char* konstruktion;
        QvLong kabelkanal;
        const char* erwartet;
    } cases[] = {
        {{315, 356, 1300}, "", 0, "WANDHAENGER 315/356/1890"},
        {{315, 356, 1260}, "", 0, "WANDHAENGER 315/356/1260"},
        {{630, 356, 420}, "", 0, "WANDHAENGER 630/356/420"},
        {{900, 356, 500}, "", 0, "WANDHAENGER 1575/356/1260"},
        {{631, 497, 720}, "", 0, "WANDHAENGER 1575/497/720"},
        {{630.0005, 497, 720}, "", 0, "WANDHAENGER 630/497/720"},
        {{800, 400, 800}, "Fyron_Small", 0, "WANDHAENGER 1575/497/420"},
        {{800, 400, 800}, "Fyron_Big", 1, "WANDHAENGER_KK 1575/497/420"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.erwartet);
        // At 600 above the floor, without a foot option, the carcass hangs on the wall, which is
        // what calls for a hanger.
        CPO_QV* korpus = Korpus(c.dim, {0, 0, 600});
        korpus->F_SS(FN_QV_PLANTYPE_CONSTR_TYPE_S, c.konstruktion);
        korpus->AddLong(PID_CABLE_DUCT_SELECTED, c.kabelkanal, true);
        Host().RunEvent(korpus);
        EXPECT_EQ(Wandhaenger(korpus), c.erwartet);
        EXPECT_EQ(korpus->GetLongLocal(PID_WALL_HANGER_668, 0), 1);
        Host().DeleteObject(korpus);
    }
}

// Two separate reasons against a hanger. The first carcass hangs at 600 but has divider 2, for
// which the catalogue names an execution that ends up in option 508. The second stands at 19.
TEST_F(BlendenkorpusAusstattungTest, ARoomDividerWithItsOwnExecutionOrACarcassOnItsFeetTakesNoHanger) {
    CPO_QV* mitRaumteiler = Korpus({630, 356, 420}, {0, 0, 600});
    mitRaumteiler->AddLong(PID_ROOM_DIVIDER, 2, true);  // the catalogue's execution "RT_mit"
    CPO_QV* aufFuessen = Korpus({630, 356, 420}, {2000, 0, 19});
    // Set beforehand to show that the pass takes back a hanger flag already there and does not
    // merely refrain from setting one.
    aufFuessen->AddLong(PID_WALL_HANGER_668, 1, true);
    Host().Recalculate();
    EXPECT_EQ(mitRaumteiler->GetStringLocal(7950508, "-"), "RT_mit");
    for (const CPO_QV* korpus : {mitRaumteiler, aufFuessen}) {
        EXPECT_EQ(Wandhaenger(korpus), "-");
        EXPECT_EQ(korpus->GetLongLocal(PID_WALL_HANGER_668, 0), 0);
    }
}

TEST_F(BlendenkorpusAusstattungTest, ARoomDividerMayReach1279High) {
    const struct {
        double oben;
        bool hinweis24;
    } cases[] = {{1279, false}, {1279.5, true}};
    for (const auto& c : cases) {
        // The limit applies to the upper edge, not to the body: the carcass starts at 600, so a
        // body 679 high reaches 1279 and is accepted, and one 679.5 high is not.
        CPO_QV* korpus = Korpus({630, 400, c.oben - 600}, {0, 0, 600});
        korpus->AddLong(PID_ROOM_DIVIDER, 1, true);
        Host().RunEvent(korpus);
        const auto hinweise = HintsOf(korpus);
        EXPECT_EQ(Hat(hinweise, "24"), c.hinweis24) << c.oben;
        if (c.hinweis24) {
            // Hints 24 and 25 must not appear together: the first takes the place of the second.
            EXPECT_FALSE(Hat(hinweise, "25"));
        }
        Host().DeleteObject(korpus);
    }
}

TEST_F(BlendenkorpusAusstattungTest, AFyronCarcassLosesItsCableDuctTagOnEveryPass) {
    CPO_QV* korpus = Korpus();
    korpus->F_SS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "Fyron_Middle");
    for (int pass = 0; pass < 2; ++pass) {
        // The tag is put back before each run; with a single pass, a removal done only the first
        // time would go unnoticed.
        korpus->AddKey(PID_CABLE_DUCT);
        Host().RunEvent(korpus);
        EXPECT_FALSE(korpus->IfIsKey(PID_CABLE_DUCT)) << pass;
    }
}

// ----- Order positions ----------------------------------------------------------------------------------------------

class BlendenkorpusPositionenTest : public BlendenkorpusTest {
protected:
    // Extends the plain catalogue instead of using it, and like the equipment fixture starts from
    // SceneTest::SetUp. The options added here have the ids the tests read later, such as 7950516
    // for a spine part and 7950537 for the chargers.
    void SetUp() override {
        SceneTest::SetUp();
        nlohmann::json katalog = nlohmann::json::parse(kKatalog);
        katalog["options"]["BLK"]["502"] = {{"id", 7950502}};
        katalog["options"]["BLK"]["505"] = {{"id", 7950505}};
        katalog["options"]["BLK"]["516"] = {{"id", 7950516}};
        katalog["options"]["BLK"]["537"] = {{"id", 7950537}};
        // Both limits are used below: 1260 decides whether a top plate is marked as large, and
        // 1000 is the width under which a carcass may refuse a charger.
        katalog["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_D"] = {
            {{"keys", {"DPL_GRENZWERT_MONTAGE_LARGE", ""}}, {"value", 1260}},
            {{"keys", {"LADRIX_CATV", "ID_DX"}}, {"value", 1000}}};
        // Rules out article RG-630 in FENIX, which gives the spine part its code 94.
        katalog["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_L"] = {
            {{"keys", {"RG-630", "RUECKGRAT_BAUTEIL_FENIX_INVALID"}}, {"value", 1}}};
        katalog["texts"]["zelvaro-global"].update({{"DP_ELEMENTE", "Elemente"},
                                                   {"txt_BEARBEITUNG_DP", "Bearbeitung"},
                                                   {"BEARB_1", "Glasdurchlass"},
                                                   {"txtDeliveryTime_Glass", "Glas: 3 Wochen"}});
        katalog["families"] = {{"BLK", {{"7950500", {{"FENIX", "FX"}}}, {"7950502", {{"LACK", "LA"}}}}}};
        // Only the first of the three key columns names something, the article; the other two
        // accept everything, so RG-630 has price group 7 in each finish.
        katalog["tables"] = {{"BLK-deckplatte-pricegroup", {{"keyColumns", 3}, {"rows", {{"RG-630", "*", "*", "7"}}}}}};
        // Each charger model states its place, L, R or M. LX-OHNE-TV has place L as well, but in
        // addition must not be combined with a TV holder.
        katalog["models"] = {{"BLK", {{"LX-L", {{"assembly", {{"FN_ZELVARO_LADRIX_POSITION_S", "L"}}}}},
                                      {"LX-R", {{"assembly", {{"FN_ZELVARO_LADRIX_POSITION_S", "R"}}}}},
                                      {"LX-M", {{"assembly", {{"FN_ZELVARO_LADRIX_POSITION_S", "M"}}}}},
                                      {"LX-OHNE-TV", {{"assembly", {{"FN_ZELVARO_LADRIX_POSITION_S", "L"},
                                                                    {"FN_ZELVARO_LADRIX_NICHT_MIT_TVHALTER_L", 1}}}}}}}};
        auto& zeilen = katalog["rangeTables"]["BLK-aufpreise"];
        // The width range from 600 to 700 is what separates the two spine parts later: 630 finds
        // RG-630, 1000 finds nothing.
        zeilen.push_back({{"row", "DECKPLATTE"}, {"ranges", {{600, 700}, nullptr}}, {"value", "RG-630"}});
        zeilen.push_back({{"row", "LadrixKit"}, {"ranges", {nullptr, nullptr}}, {"value", "KIT-1"}});
        zeilen.push_back({{"row", "KL-315-L"}, {"ranges", {nullptr, nullptr}}, {"value", "KL-315-LACK"}});
        LoadCatalogueJson(katalog);
    }

    // A generated piece of the class under a line of the generated-parts container, owned by the carcasses; the
    // line and the piece both name the owners.
    static CPO_QV* Stueck(QvLong klasse, QvPoint3 dim, QvPoint3 at, const std::vector<CPO_QV*>& eigner,
                          const std::string& artikel = "") {
        // The line has to lie in the container for generated parts and not under a carcass: a
        // piece may belong to several carcasses, so ownership is written in tables and does not
        // follow from the parent.
        CPO_QV* linie = Place(0, Host().GeneratedPartsContainer());
        CPO_QV* stueck = Place(klasse, linie).Dim(dim).At(at);
        for (CPO_QV* e : eigner) {
            // The current row count is the next free row, so each owner is appended after those
            // before it.
            Table(stueck, "QV_GENLINE_PART_OWNER")->Set(0, Table(stueck, "QV_GENLINE_PART_OWNER")->GetRowCount(), e->GetGUID());
            Table(stueck, "QV_GENLINEOWNER")->Set(0, Table(stueck, "QV_GENLINEOWNER")->GetRowCount(), e->GetGUID());
            Table(linie, "QV_GENLINEOWNER")->Set(0, Table(linie, "QV_GENLINEOWNER")->GetRowCount(), e->GetGUID());
        }
        // Without an article the property stays off; such pieces are the ones that get a hint
        // instead of a position.
        if (!artikel.empty()) stueck->AddString(HOST_ID_ARTICLE, artikel, true);
        return stueck;
    }

    // A missing position gives "-", so a test can compare the article without checking the pointer
    // first.
    static std::string Artikel(const CPO_QV* position) {
        return position == nullptr ? "-" : position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "");
    }
    // A present charger of the model in the carcass.
    static CPO_QV* Lader(CPO_QV* korpus, const std::string& modell) {
        // Program BLK and the model name lead to the model's entry in the catalogue, and with it
        // to the charger's place.
        CPO_QV* lader = Place(klasse::TARVO_EIGENSCH_LADRIX, korpus).Dim({100, 100, 20}).Program("BLK");
        lader->AddString(HOST_ID_ARTICLE, modell, true);
        lader->AddLong(PID_LADRIX_PRESENT, 1, true);
        return lader;
    }
};

// The four pieces are numbered together: the two with an article take 100 and 101 under 1685, the
// two without take 102 and 103 under 1885. Adding a piece before another therefore shifts the
// numbers of those that follow.
TEST_F(BlendenkorpusPositionenTest, TopPlatePiecesBookTheirArticleOrShowWhyNot) {
    CPO_QV* korpus = Korpus({1260, 497, 720});
    CPO_QV* lang = Stueck(klasse::GENLINE_DPL, {1259.9995, 497, 19}, {0, 0, 739}, {korpus}, "DP-1260");
    Stueck(klasse::GENLINE_DPL, {630, 497, 19}, {0, 0, 739}, {korpus}, "DP-630");
    Stueck(klasse::GENLINE_DPL, {630, 400, 19}, {630, 0, 739}, {korpus});
    Stueck(klasse::GENLINE_DPL, {630, 384, 19}, {0, 0, 739}, {korpus});
    Host().RunEvent(korpus);

    const CPO_QV* erste = Host().ChildInSlot(korpus, 1685, 100);
    const CPO_QV* zweite = Host().ChildInSlot(korpus, 1685, 101);
    EXPECT_EQ(Artikel(erste), "DP-1260");
    EXPECT_EQ(Artikel(zweite), "DP-630");
    ASSERT_NE(erste, nullptr);
    ASSERT_NE(zweite, nullptr);
    EXPECT_DOUBLE_EQ(erste->GetPosX(), 1250);
    EXPECT_DOUBLE_EQ(zweite->GetPosX(), 1250.1) << "positions of a pass lie 0.1 apart";
    EXPECT_DOUBLE_EQ(zweite->GetDimX(), 630);
    EXPECT_EQ(erste->GetStringLocal(PID_GENLINE_HELPER_GUID, ""), lang->GetGUID());
    EXPECT_TRUE(erste->IfIsKey(PID_FRONT_PLATE_PART) && erste->IfIsKey(PID_GENLINE_HELPER));
    EXPECT_TRUE(erste->IfIsKey(PID_TOP_PLATE_LARGE)) << "as long as the limit within 0.001";
    EXPECT_FALSE(zweite->IfIsKey(PID_TOP_PLATE_LARGE));
    EXPECT_EQ(korpus->GetLongLocal(PID_TOP_PLATE_POSITION_SET, 0), 1);

    // Pieces without an article: deeper than 384 in a carcass 497 deep "4", otherwise "15", at the piece's corner.
    const CPO_QV* tief = Host().ChildInSlot(korpus, 1885, 102);
    const CPO_QV* flach = Host().ChildInSlot(korpus, 1885, 103);
    ASSERT_NE(tief, nullptr);
    ASSERT_NE(flach, nullptr);
    // The third piece is 400 deep and thus over 384; the fourth is exactly 384, which is not
    // deeper, and gets the other code.
    EXPECT_EQ(tief->GetStringLocal(HOST_ID_HINT_CODE, ""), "4");
    EXPECT_EQ(flach->GetStringLocal(HOST_ID_HINT_CODE, ""), "15");
    // The marker is placed in the carcass's own frame: the piece lies at z 739 in the world and
    // the carcass at 19, which leaves 720.
    EXPECT_EQ(QvPoint3(tief->GetPosX(), tief->GetPosY(), tief->GetPosZ()), QvPoint3(630, 0, 720));
}

// One plate covers two carcasses, and only the left one is run; its position still names both
// owners, from their position features. These are set by hand because no order has been settled
// here.
TEST_F(BlendenkorpusPositionenTest, APlateNamesItsOwnersAndTheMachiningsThatFallOnIt) {
    CPO_QV* links = Korpus({1260, 497, 720});
    CPO_QV* rechts = Korpus({630, 497, 720}, {1260, 0, 19});
    links->F_SS(FN_ZELVARO_POSITION_HAUPTOBJEKT_S, "1");
    rechts->F_SS(FN_ZELVARO_POSITION_HAUPTOBJEKT_S, "2");
    // The value -99.9 stands for an accessory without a position, so of the two only the one at
    // 250 gets a row and a text.
    for (const double x : {250.0, -99.9}) {
        CPO_QV* zubehoer = KeyedPart(links, PID_ACCESSORY_PROPERTY);
        zubehoer->F_SD(FN_ZELVARO_DURCHLASSPOSITION_X_D, x);
        zubehoer->F_SS(FN_ZELVARO_BEARBEITUNG_ID_S, "BEARB_1");
    }
    Stueck(klasse::GENLINE_DPL, {1890, 497, 19}, {0, 0, 739}, {links, rechts}, "DP-1890");
    Host().RunEvent(links);

    const CPO_QV* position = Host().ChildInSlot(links, 1685, 100);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->GetStringLocal(HOST_ID_POSITION_VERSION_TEXT, ""), "Elemente:1,2");
    ASSERT_TRUE(HasTable(const_cast<CPO_QV*>(position), "CA-TAB"));
    const CQxStringDataTable* tabelle = Table(const_cast<CPO_QV*>(position), "CA-TAB");
    ASSERT_EQ(tabelle->GetRowCount(), 1) << "an accessory without a machining position adds nothing";
    EXPECT_EQ(tabelle->GetString(0, 0, ""), "250");
    EXPECT_EQ(tabelle->GetString(1, 0, ""), "BEARB_1");
    // The first text joins the catalogue's word, the position and the name of the machining; the
    // second is the delivery time for glass.
    EXPECT_EQ(ErpTexts(position), (std::vector<std::string>{"Bearbeitung 250mm (Glasdurchlass)", "Glas: 3 Wochen"}));

    // The second run finds the position and its table already there, so a pass that only added
    // rows would end up with two.
    Host().RunEvent(links);
    EXPECT_EQ(Table(const_cast<CPO_QV*>(position), "CA-TAB")->GetRowCount(), 1) << "rebuilt, not appended";
}

// Both spine parts lie on one rear plate. The part 630 wide finds RG-630 and is booked; the one
// 1000 wide lies outside the range and gets a marker with code 16. Both are numbered 100, so
// unlike the top plates, the markers here do not continue the count of the positions.
TEST_F(BlendenkorpusPositionenTest, SpinePartsOfTheRearPlatesBookTheirArticleAndTheirChargingKits) {
    CPO_QV* korpus = Korpus({1260, 497, 720});
    CPO_QV* platte = Stueck(klasse::CL_DECKPLATTE_HINTEN, {1260, 100, 19}, {0, 397, 739}, {korpus});
    // The piece comes from Stueck without maker and program, so they are added here.
    Element(platte).Maker("zelvaro").Program("BLK");
    CPO_QV* mitArtikel = Place(klasse::CL_RUECKGRAT_BAUTEIL, platte).Dim({630, 100, 19}).At({0, 0, 0});
    mitArtikel->AddString(PID_SPINE_PART_CODE, "WLC-L", true);
    mitArtikel->AddString(7950500, "FENIX", true);
    CPO_QV* ohneArtikel = Place(klasse::CL_RUECKGRAT_BAUTEIL, platte).Dim({1000, 100, 19}).At({630, 0, 0});
    ohneArtikel->AddString(PID_SPINE_PART_CODE, "WLC-R", true);
    Host().RunEvent(korpus);

    const CPO_QV* position = Host().ChildInSlot(korpus, 2500, 100);
    EXPECT_EQ(Artikel(position), "RG-630");
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->GetLongLocal(HOST_ID_PRICE_GROUP, 0), 7);
    EXPECT_EQ(position->GetStringLocal(7950516, ""), "WLC-L");
    EXPECT_EQ(position->GetStringLocal(PID_PANEL_CARCASS_GUID, ""), mitArtikel->GetGUID());
    EXPECT_EQ(position->GetStringLocal(HOST_ID_PART_OWNER_GUID, ""), korpus->GetGUID());
    EXPECT_TRUE(position->IfIsKey(PID_PANEL_CARCASS_TAG));
    // The code is left on the spine part itself, not on its position: the article is booked in
    // spite of it.
    EXPECT_EQ(mitArtikel->F_GS(FN_ZELVARO_REDBOXCODE_L, ""), "94") << "a FENIX spine part the catalogue rules out";

    const CPO_QV* marker = Host().ChildInSlot(korpus, 1785, 100);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetStringLocal(HOST_ID_HINT_CODE, ""), "16");

    // Both spine parts carry a charger, so each books a kit; the counter moves the second kit on by one.
    EXPECT_EQ(Artikel(Host().ChildInSlot(korpus, 20265, 24448)), "KIT-1");
    const CPO_QV* zweiterKit = Host().ChildInSlot(korpus, 20265, 24450);
    EXPECT_EQ(Artikel(zweiterKit), "KIT-1");
    ASSERT_NE(zweiterKit, nullptr);
    EXPECT_DOUBLE_EQ(zweiterKit->GetPosX(), 1251);
}

// The letters follow the order in which the chargers were placed, so L then R gives LR and the
// reverse gives RL. Two chargers at the same place are both counted, as LL with a quantity of 2.
TEST_F(BlendenkorpusPositionenTest, ChargersCountTheirPlaces) {
    const struct {
        std::vector<const char*> modelle;
        const char* text;
        QvLong anzahl;
    } cases[] = {
        {{"LX-M"}, "WLC-M", 1},
        {{"LX-L", "LX-R"}, "WLC-LR", 2},
        {{"LX-R", "LX-L"}, "WLC-RL", 2},
        {{"LX-L", "LX-L"}, "WLC-LL", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CPO_QV* korpus = Korpus();
        for (const char* modell : c.modelle) Lader(korpus, modell);
        Host().RunEvent(korpus);
        EXPECT_EQ(korpus->GetStringLocal(7950537, "-"), c.text);
        // Skips the four characters of "WLC-", so that "WLC-LR" is compared as "WLC#LR".
        EXPECT_EQ(korpus->F_GS(FN_ZELVARO_ERP_STECKERLEISTE_POS_S, ""), std::string("WLC#") + (c.text + 4));
        const CPO_QV* position = Host().ChildInSlot(korpus, 1232, 127621);
        // This article is in none of the catalogue's tables: it is the same for all chargers, and
        // only the quantity varies.
        EXPECT_EQ(Artikel(position), "ZU1933");
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->GetLongLocalTemp(HOST_ID_SURCHARGE_QUANTITY, -1), c.anzahl);
        Host().DeleteObject(korpus);
    }
}

TEST_F(BlendenkorpusPositionenTest, AChargerTheCarcassRefusesIsNoneOfItsChargers) {
    // Narrower than the 1000 limit and carrying a placed TARVO TV holder: the carcass refuses the charger.
    CPO_QV* korpus = Korpus();
    Lader(korpus, "LX-OHNE-TV");
    // The free holder is there for the last check: beside it, this charger would show hint 70 if
    // the carcass had accepted it, as the next test proves.
    Place(klasse::EIGENSCH_TVHALTER_FREI, korpus).Dim({100, 100, 20}).Long(PID_TV_HOLDER_STATE, 1);
    Place(klasse::TARVO_EIGENSCH_TVHALTER, korpus).Dim({100, 100, 20}).Long(PID_TV_HOLDER_STATE, 1);
    Host().RunEvent(korpus);
    // The two places differ: the option is written but empty, since a missing one would read "-",
    // while the feature is not set at all.
    EXPECT_EQ(korpus->GetStringLocal(7950537, "-"), "");
    EXPECT_EQ(korpus->F_GS(FN_ZELVARO_ERP_STECKERLEISTE_POS_S, "(none)"), "(none)");
    EXPECT_EQ(Host().ChildInSlot(korpus, 1232, 127621), nullptr);
    EXPECT_FALSE(Hat(HintsOf(korpus), "70")) << "a refused charger shares the carcass with no holder";
}

// The hint needs both a charger that excludes holders and a free holder in state 1. These
// carcasses are also only 630 wide, but have no TARVO holder, so the charger is not refused here.
TEST_F(BlendenkorpusPositionenTest, AChargerThatMustNotShareTheCarcassWithAHolderSaysSoOnlyBesideAPlacedOne) {
    const struct {
        const char* name;
        const char* modell;
        QvLong halterZustand;  // of the free TV holder; -1: none
        bool hinweis;
    } cases[] = {
        {"beside a placed free holder", "LX-OHNE-TV", 1, true},
        {"beside a free holder not placed", "LX-OHNE-TV", 0, false},
        {"without a free holder", "LX-OHNE-TV", -1, false},
        {"an ordinary charger beside a placed free holder", "LX-L", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* korpus = Korpus();
        Lader(korpus, c.modell);
        if (c.halterZustand >= 0) {
            Place(klasse::EIGENSCH_TVHALTER_FREI, korpus).Dim({100, 100, 20}).Long(PID_TV_HOLDER_STATE, c.halterZustand);
        }
        Host().RunEvent(korpus);
        EXPECT_EQ(Hat(HintsOf(korpus), "70"), c.hinweis);
        Host().DeleteObject(korpus);
    }
}

// Recalculating alone does not number anything. Only SettleOrder gives the carcass its position,
// and the same number then appears in both features.
TEST_F(BlendenkorpusPositionenTest, ThePositionNumberIsAlsoTheCarcassTheOrderAssignsItsPartsTo) {
    CPO_QV* korpus = Korpus();
    korpus->AddString(HOST_ID_ARTICLE, "BK-630", true);
    Host().Recalculate();
    EXPECT_EQ(korpus->F_GS(FN_ZELVARO_ERP_KORPUS_ZUORDNUNG_S, "(none)"), "(none)") << "nothing collected";
    Host().SettleOrder();
    EXPECT_EQ(korpus->F_GS(FN_ZELVARO_POSITION_HAUPTOBJEKT_S, ""), "1");
    EXPECT_EQ(korpus->F_GS(FN_ZELVARO_ERP_KORPUS_ZUORDNUNG_S, ""), "1");
}

// Both carcasses have the same front finish LACK, so the missing surcharge on the second goes back
// to its Fyron construction type. The sound system is chosen on a part below the carcass and ends
// up as option 505 on the carcass itself.
TEST_F(BlendenkorpusPositionenTest, TheChosenSoundSystemAndTheFrontSurchargeReachTheOrder) {
    CPO_QV* korpus = Korpus();
    korpus->AddString(7950502, "LACK", true);
    Place(klasse::EIGENSCH_SOUNDSYSTEM, korpus).Dim({100, 100, 100}).Feature("FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S", "QOA3");
    CPO_QV* fyron = Korpus({630, 400, 720}, {2000, 0, 19});
    fyron->AddString(7950502, "LACK", true);
    fyron->F_SS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "Fyron_Small");
    Host().Recalculate();
    EXPECT_TRUE(korpus->IfIsKey(7950505));
    EXPECT_EQ(korpus->GetStringLocal(7950505, ""), "QOA3");
    const CPO_QV* front = Host().ChildInSlot(korpus, 102, 12130);
    EXPECT_EQ(Artikel(front), "KL-315-LACK");
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->IfIsKey(PID_FRONT_PLATE_PART));
    EXPECT_EQ(Host().ChildInSlot(fyron, 102, 12130), nullptr) << "a FYRON carcass books no front surcharge";
}

}  // namespace
}  // namespace carcass_masters_test
