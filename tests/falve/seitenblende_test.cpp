// The FALVE side panel and room-divider back: the side a panel covers, the continuous panel over a stack (its
// height, the length hint, the marks on the covered elements and where the upward walk ends), its surcharges, the
// scene colour taking over, and the back that exists only on a room divider.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/CQvLevelOneCore.h"
#include "tests/support/Scene.h"
#include "tests/support/TestObjects.h"

namespace {

using namespace atrivo::test;

// Runs carcasses with side panels, alone or stacked, and checks what a panel draws, stores, hints
// and bills. Korpus, Blende and Stapel build the plan, and Run evaluates a carcass together with
// its parts. A continuous panel walks up the Nachbarn_oben rows, adds up the heights and marks the
// elements it covers, so the later tests depend on the rows Darauf writes. The catalogue gives
// HOLZ no length for FQ2 and FURNIER 1800, and it changes the execution article above a height of
// 650.
constexpr const char* kKatalog = R"({
  "manufacturer": "zelvaro",
  "options": { "FALV": { "510": { "id": 7960510 }, "613": { "id": 7960613 }, "614": { "id": 7960614 },
                         "615": { "id": 7960615 }, "616": { "id": 7960616 }, "651": { "id": 7960651 } } },
  "families": { "FALV": { "7960614": { "WEISS": "HOLZ", "EICHE": "FURNIER" } } },
  "priceGroups": { "FALV": { "EICHE": 3 } },
  "switchConstants": {
    "CTP_ZELVARO_SCHALTERKONSTANTE_D": [ { "keys": ["HOLZ", "MATSTAERKE"], "value": 19.0 },
                                         { "keys": ["FURNIER", "MATSTAERKE"], "value": 22.0 },
                                         { "keys": ["FURNIER", "FQ2"], "value": 1800.0 } ]
  },
  "rangeTables": { "FALV-aufpreise": [
    { "row": "SEITENBLENDE", "ranges": [null, null, null], "value": "SB-DG" },
    { "row": "SEITENBLENDE_AUSF_AUFPREIS", "ranges": [null, null, [0, 650]], "value": "SB-A6" },
    { "row": "SEITENBLENDE_AUSF_AUFPREIS", "ranges": [null, null, [650.001, 2000]], "value": "SB-A7" },
    { "row": "RAUMTEILER", "ranges": [[0, 1300], null, [0, 800]], "value": "RT-12" } ] },
  "articles": { "FALV": { "SB-A6": { "prices": { "3": 40.0 } }, "SB-A7": { "prices": { "3": 50.0 } },
                          "SB-DG": { "propertyKeys": [7969001] } } },
  "texts": { "finish-groups": { "7960510": "Seitenblende" }, "finish": { "7960614#EICHE": "Eiche" } }
})";

constexpr QvLong k614 = 7960614;
constexpr QvLong k616 = 7960616;
constexpr QvLong k651 = 7960651;
// Both numbers together address the child slot of the hint that the continuous panel is too long.
constexpr QvLong kZuLangSlot[] = {987, 4321};

class FalveBlendeTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogue(kKatalog);
    }

    // A FALVE carcass whose own evaluation only counts its runs and runs its parts, at the stacking position.
    static ScriptedMaster* Korpus(double dz, double z = 0.0, const std::string& stapel = "U") {
        auto* k = Place(std::make_unique<ScriptedMaster>(), {.dim = {1200, 400, dz}, .pos = {0, 0, z}});
        Element(k).Program("FALV").Feature(FN_QV_PLANTYPE_CONSTR_TYPE_S, "FQ2");
        k->AddString(HOST_ID_ARTICLE, "FS12070001");
        // An empty stapel leaves the stacking value unset, for carcasses that stand alone; "U" is
        // the lower element and "O" one stacked on it.
        if (!stapel.empty()) k->AddString(k651, stapel);
        return k;
    }
    // A side panel of the carcass's height at x, with its article code.
    static CPO_QV* Blende(CPO_QV* korpus, double x = 0.0) {
        CPO_QV* b = Place(klasse::FALVE_SEITENBLENDE, korpus).Dim({19, 400, korpus->GetDimZ()}).At({x, 0, 0});
        b->AddString(HOST_ID_PART_ARTICLE_CODE, "SB-GRAFIK");
        return b;
    }
    static void Darauf(CPO_QV* unten, CPO_QV* oben) {
        // The row gives the contact area in x and y, here the full 1200 by 400 of the carcass.
        WriteRow(unten, "Nachbarn_oben", oben->GetGUID(), {0, 1200, 0, 400});
    }
    // Elements of those heights stacked on the carcass, each on the one before.
    static std::vector<CPO_QV*> Stapel(CPO_QV* korpus, const std::vector<double>& hoehen) {
        std::vector<CPO_QV*> oben;
        CPO_QV* unten = korpus;
        // Starts at the height of the lowest carcass, which has to stand on the floor. For 600 and
        // {700, 700} the elements begin at 600 and 1300.
        double z = korpus->GetDimZ();
        for (double h : hoehen) {
            CPO_QV* e = Korpus(h, z, "O");
            // The panel is the element's first child. A later test fetches it with GetChild(0), so
            // nothing may be added before it.
            Blende(e);
            Darauf(unten, e);
            oben.push_back(e);
            unten = e;
            z += h;
        }
        return oben;
    }
    static void Run(CPO_QV* obj) { Host().RunEvent(obj); }
    static std::string Text(const CPO_QV* obj, QvLong id) { return obj ? obj->GetStringLocal(id, "(none)") : "(no object)"; }
    static std::string Artikel(const CPO_QV* position) {
        return position ? position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "(none)") : "(no position)";
    }
};

TEST_F(FalveBlendeTest, APanelCoversTheSideItsCornerLiesOnAndIsDrawnUnlessThatSideHasASuffix) {
    struct Fall {
        double x;
        const std::string* suffix;  // the side whose panel the carcass's rules replaced
        bool gezeichnet;
    };
    // The carcass is 1200 wide, so the centre is at 600 and still counts as left. There a suffix
    // for the right side does not matter, while one for the left keeps the panel from being drawn.
    // 1181 is the right edge less the 19 mm panel.
    const Fall faelle[] = {
        {600.0, &FN_ZELVARO_SEITENBLENDE_R_SUFFIX_S, true},   // exactly on the centre: left
        {600.0, &FN_ZELVARO_SEITENBLENDE_L_SUFFIX_S, false},
        {600.5, &FN_ZELVARO_SEITENBLENDE_R_SUFFIX_S, false},  // beyond the centre: right
        {1181.0, &FN_ZELVARO_SEITENBLENDE_L_SUFFIX_S, true},
        {0.0, nullptr, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "x " << f.x);
        ScriptedMaster* k = Korpus(700, 0, "");
        CPO_QV* b = Blende(k, f.x);
        // A pointer is used so that a case can set no suffix at all, which differs from setting an
        // empty one.
        if (f.suffix != nullptr) b->F_SS(*f.suffix, "_OHNE");
        Run(k);
        EXPECT_EQ(ChildInSlot(b, 100, 0) != nullptr, f.gezeichnet);
        // The colour is offered just when the panel is drawn, so key and drawing have to change
        // together.
        EXPECT_EQ(b->IfIsKey(k614), f.gezeichnet);
        Host().DeleteObject(k);
    }
}

TEST_F(FalveBlendeTest, AContinuousPanelRunsOverTheStackAndIsHintedBeyondItsLength) {
    struct Fall {
        std::vector<double> oben;
        const char* farbe;
        double hoehe;
        bool hinweis;
    };
    // The heights include the 600 of the carcass. 600 + 700 + 700 = 2000 fits and a third 700
    // makes 2700. For EICHE 600 + 600 + 600 = 1800 is just allowed, and 1 mm more brings the hint.
    const Fall faelle[] = {
        {{700, 700}, "WEISS", 2000.0, false},
        {{700, 700, 700}, "WEISS", 2700.0, true},  // beyond the default 2500
        {{600, 600}, "EICHE", 1800.0, false},      // exactly the family's length
        {{600, 601}, "EICHE", 1801.0, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.farbe << " " << f.hoehe);
        ScriptedMaster* k = Korpus(600);
        // The colour is set on the carcass, not on the panel, and from there it decides family,
        // thickness and permitted length.
        k->AddString(k614, f.farbe);
        CPO_QV* b = Blende(k);
        b->AddLong(PID_CONTINUOUS_PANEL, 1);
        const std::vector<CPO_QV*> oben = Stapel(k, f.oben);
        Run(k);

        EXPECT_DOUBLE_EQ(b->GetDoubleLocal(PID_CONTINUOUS_PANEL_HEIGHT, 0.0), f.hoehe);
        ExpectShape(ShapeOf(ChildInSlot(b, 100, 0)), {{19, 400, f.hoehe}, {0, 0, 0}}, "panel drawing");
        EXPECT_EQ(Text(ChildInSlot(b, 100, 0), HOST_ID_LABEL), "SB-GRAFIK");
        EXPECT_EQ(Text(ChildInSlot(b, kZuLangSlot[0], kZuLangSlot[1]), HOST_ID_HINT_CODE),
                  f.hinweis ? "107" : "(no object)");
        const double staerke = std::string(f.farbe) == "EICHE" ? 22.0 : 19.0;
        for (CPO_QV* e : oben) {
            // Each covered element gets mark, colour and thickness from the panel below, as its
            // own panel no longer decides them.
            EXPECT_EQ(e->GetLongLocal(PID_CONTINUOUS_PANEL_SET, 0), 1);
            EXPECT_EQ(e->GetStringLocal(k614, ""), f.farbe);
            EXPECT_DOUBLE_EQ(e->F_GD(FN_ZELVARO_BLENDE_MATERIALSTAERKE_D, 0.0), staerke);
        }
        // The carcass carries the panel's colour and mark; the panel's own colour is gone.
        EXPECT_EQ(k->GetStringLocal(k614, ""), f.farbe);
        EXPECT_FALSE(b->ExistsStringLocal(k614));
        EXPECT_EQ(k->GetLongLocal(PID_CONTINUOUS_PANEL, 0), 1);
        // The stacked elements are objects of their own and not parts of the carcass, so they are
        // deleted one by one.
        Host().DeleteObject(k);
        for (CPO_QV* e : oben) Host().DeleteObject(e);
    }
}

TEST_F(FalveBlendeTest, AContinuousPanelSpansTheSideboardsStackedOnItsCarcassAsTheyFindEachOther) {
    struct Fall {
        std::vector<double> oben;
        double hoehe;
        bool hinweis;
    };
    const Fall faelle[] = {{{700, 700}, 2000.0, false}, {{700, 700, 700}, 2700.0, true}};
    double x = 0.0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.hoehe);
        // Sideboards as a plan places them: no contact rows and no body box until their own evaluation.
        const auto sideboard = [x](double dz, double z, const char* stapel) {
            CPO_QV* e = Place(klasse::FALVE_PO_SIDEBOARD).Dim({1200, 400, dz}).At({x, 0, z}).Program("FALV");
            Element(e).Feature(FN_QV_PLANTYPE_CONSTR_TYPE_S, "FQ2");
            e->AddString(HOST_ID_ARTICLE, "FS12070001");
            e->AddString(k614, "WEISS");
            e->AddString(k651, stapel);
            return e;
        };
        // Only the lowest panel gets the continuous mark; those on the upper sideboards have to be
        // covered by it.
        CPO_QV* b = Blende(sideboard(600, 0, "U"));
        b->AddLong(PID_CONTINUOUS_PANEL, 1);
        std::vector<CPO_QV*> oben;
        double z = 600.0;
        for (double h : f.oben) {
            oben.push_back(sideboard(h, z, "O"));
            Blende(oben.back());
            z += h;
        }
        x += 5000.0;
        // The walk reaches one element further with each evaluation; later ones must keep the whole height, though
        // the panel's own box then reaches past the faces of the elements it covers.
        for (int i = 0; i < 5; ++i) Host().Recalculate();

        EXPECT_DOUBLE_EQ(b->GetDoubleLocal(PID_CONTINUOUS_PANEL_HEIGHT, 0.0), f.hoehe);
        EXPECT_EQ(Text(ChildInSlot(b, kZuLangSlot[0], kZuLangSlot[1]), HOST_ID_HINT_CODE),
                  f.hinweis ? "107" : "(no object)");
        for (CPO_QV* e : oben) {
            EXPECT_EQ(e->GetLongLocal(PID_CONTINUOUS_PANEL_SET, 0), 1);
            EXPECT_DOUBLE_EQ(e->F_GD(FN_ZELVARO_BLENDE_MATERIALSTAERKE_D, 0.0), 19.0);
        }
    }
}

TEST_F(FalveBlendeTest, TheUpwardWalkEndsAtAMissingObjectACycleTenElementsOrABranch) {
    struct Fall {
        const char* wie;
        int elemente;       // 700 mm elements stacked above
        const char* ende;   // what the last one names above it
        double hoehe;
    };
    // The first three cases all stop at 600 + 2 * 700 = 2000. A missing object and a way back to
    // the carcass add nothing, and with two elements on top neither is chosen. The last case shows
    // the upper limit of ten elements: 600 + 7000 = 7600.
    const Fall faelle[] = {
        {"unresolved GUID above the second", 2, "fehlt", 2000.0},
        {"the second names the carcass", 2, "zyklus", 2000.0},
        {"the second stands under two", 2, "zwei", 2000.0},
        {"twelve stacked, ten covered", 12, "", 600.0 + 10 * 700.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        ScriptedMaster* k = Korpus(600);
        CPO_QV* b = Blende(k);
        b->AddLong(PID_CONTINUOUS_PANEL, 1);
        // Parentheses are needed: they make that many elements of 700, while braces would list the
        // two numbers as heights.
        const std::vector<CPO_QV*> oben = Stapel(k, std::vector<double>(f.elemente, 700.0));
        const std::string ende = f.ende;
        std::vector<CPO_QV*> weitere;
        if (ende == "fehlt") WriteRow(oben.back(), "Nachbarn_oben", "{00000000-0000-0000-0000-00000000FFFF}", {});
        if (ende == "zyklus") Darauf(oben.back(), k);
        if (ende == "zwei") {
            // Both stand at 2000, the top of the stack, and on the same area, so nothing favours
            // one of them.
            weitere = {Korpus(700, 2000, "O"), Korpus(700, 2000, "O")};
            for (CPO_QV* e : weitere) Darauf(oben.back(), e);
        }
        Run(k);
        EXPECT_DOUBLE_EQ(b->GetDoubleLocal(PID_CONTINUOUS_PANEL_HEIGHT, 0.0), f.hoehe);
        for (std::size_t i = 0; i < oben.size(); ++i) {
            EXPECT_EQ(oben[i]->GetLongLocal(PID_CONTINUOUS_PANEL_SET, 0), i < 10 ? 1 : 0) << "element " << i;
        }
        // The carcass is where the walk starts and must not be marked as covered, not even when
        // the cycle leads back to it.
        EXPECT_EQ(k->GetLongLocal(PID_CONTINUOUS_PANEL_SET, 0), 0);
        for (CPO_QV* e : weitere) EXPECT_EQ(e->GetLongLocal(PID_CONTINUOUS_PANEL_SET, 0), 0);
        for (CPO_QV* e : oben) Host().DeleteObject(e);
        for (CPO_QV* e : weitere) Host().DeleteObject(e);
        Host().DeleteObject(k);
    }
}

TEST_F(FalveBlendeTest, WithoutTheContinuousMarkTheCoveredElementsShowTheirOwnPanelsAgain) {
    ScriptedMaster* k = Korpus(600);
    CPO_QV* b = Blende(k);
    // A second panel on the right side, 1200 - 19 = 1181, shows how the mark passes between two
    // panels of one carcass.
    CPO_QV* rechts = Blende(k, 1181);
    b->AddLong(PID_CONTINUOUS_PANEL, 1);
    const std::vector<CPO_QV*> oben = Stapel(k, {700, 700});
    Run(k);
    ASSERT_EQ(oben[0]->GetLongLocal(PID_CONTINUOUS_PANEL_SET, 0), 1);
    // The other panel of the element follows the mark; the covered elements' panels draw nothing of their own.
    EXPECT_EQ(rechts->GetLongLocal(PID_CONTINUOUS_PANEL, 0), 1);
    // Running the carcass does not run the elements above it, so the covered element is evaluated
    // on its own before its panel is checked.
    Run(oben[0]);
    EXPECT_EQ(ChildInSlot(oben[0]->GetChild(0), 100, 0), nullptr);

    // Carcass and right panel still hold 1 at this point. The change on this panel has to win over
    // them, or the old mark would come straight back.
    b->AddLong(PID_CONTINUOUS_PANEL, 0);
    Run(k);
    for (CPO_QV* e : oben) EXPECT_FALSE(e->ExistsLongLocal(PID_CONTINUOUS_PANEL_SET));
    // Without the mark the height falls back to that of the carcass alone.
    EXPECT_DOUBLE_EQ(b->GetDoubleLocal(PID_CONTINUOUS_PANEL_HEIGHT, 0.0), 600.0);
    EXPECT_EQ(rechts->GetLongLocal(PID_CONTINUOUS_PANEL, 0), 0);
    EXPECT_EQ(k->GetLongLocal(PID_CONTINUOUS_PANEL, 0), 0);
    Run(oben[0]);
    EXPECT_NE(ChildInSlot(oben[0]->GetChild(0), 100, 0), nullptr);
}

TEST_F(FalveBlendeTest, AContinuousPanelIsPricedWithTheExecutionOfEveryCoveredElement) {
    ScriptedMaster* k = Korpus(600);
    k->AddString(k614, "EICHE");
    CPO_QV* b = Blende(k);
    b->AddLong(PID_CONTINUOUS_PANEL, 1);
    // Carcass and stack add up to 600 + 700 + 500 = 1800, which is the length the panel's own
    // position has to carry.
    const std::vector<CPO_QV*> oben = Stapel(k, {700, 500});
    Run(k);

    CPO_QV* q = ChildInSlot(b, 655, 10);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(Artikel(q), "SB-DG");
    EXPECT_DOUBLE_EQ(q->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_3, 0.0), 1800.0);
    EXPECT_TRUE(q->IfIsKey(PID_CONTINUOUS_PANEL));
    EXPECT_TRUE(q->IfIsKey(7969001)) << "the keys its article brings";
    EXPECT_EQ(Text(q, PID_FALVE_SIDE_PANEL_TEXT), "EICHE");
    // One execution surcharge per covered element, by the height of that element's panel: 603, 703 and 503.
    const std::vector<std::pair<CPO_QV*, const char*>> bedeckt = {{k, "SB-A6"}, {oben[0], "SB-A7"}, {oben[1], "SB-A6"}};
    for (const auto& [element, artikel] : bedeckt) {
        // The slot comes from the element's GUID, so every covered element has a position of its
        // own that later runs can find again. The sum has to be formed exactly as the panel forms
        // it.
        CPO_QV* p = ChildInSlot(b, 12, static_cast<QvLong>(QVCRC32(element->GetGUID()) + 55u));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Artikel(p), artikel);
        // These positions belong to the panel's position q and not to the carcass, which is how
        // their prices end up in its text.
        EXPECT_EQ(Text(p, HOST_ID_OWNER_GUID), q->GetGUID());
        EXPECT_EQ(p->GetLongLocal(HOST_ID_PRICE_GROUP, 0), 3);
    }
    // The sum of the three surcharges in price group 3: 40 + 50 + 40 = 130. SB-DG itself has no
    // price in the catalogue.
    EXPECT_EQ(ErpTexts(q), (std::vector<std::string>{"Seitenblende: Eiche (130,-)"}));
    // This slot is for the single panel's surcharge. It stays empty here, or the execution would
    // be billed twice.
    EXPECT_EQ(ChildInSlot(b, 18, 11), nullptr);
}

TEST_F(FalveBlendeTest, ASinglePanelCarriesItsExecutionSurchargeOutsidePriceGroupOne) {
    // WEISS has no entry under priceGroups and brings no surcharge. EICHE is in group 3, and at a
    // height of 700 it falls into the upper range, SB-A7.
    for (const char* farbe : {"WEISS", "EICHE"}) {
        SCOPED_TRACE(farbe);
        ScriptedMaster* k = Korpus(700, 0, "");
        k->AddString(k614, farbe);
        CPO_QV* b = Blende(k);
        Run(k);
        CPO_QV* p = ChildInSlot(b, 18, 11);
        if (std::string(farbe) == "WEISS") {
            EXPECT_EQ(p, nullptr);
            continue;
        }
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Artikel(p), "SB-A7");
        // For a single panel the owner is the carcass, as there is no panel position in slot (655,
        // 10) to belong to.
        EXPECT_EQ(Text(p, HOST_ID_OWNER_GUID), k->GetGUID());
        EXPECT_EQ(p->GetLongLocal(HOST_ID_PRICE_GROUP, 0), 3);
        EXPECT_EQ(ChildInSlot(b, 655, 10), nullptr);
    }
}

TEST_F(FalveBlendeTest, AChangedSceneColourTakesOverAndRunsTheCarcassOnce) {
    // Scene and carcass start with the same colour, so the first run has nothing to take over and
    // counts once.
    Scene()->AddString(k614, "WEISS");
    ScriptedMaster* k = Korpus(700, 0, "");
    k->AddString(k614, "WEISS");
    CPO_QV* b = Blende(k);
    Run(k);
    EXPECT_EQ(k->runs, 1);
    k->AddString(k614, "EICHE");  // the planner's own choice on the carcass stays while the scene keeps its colour
    // The scene's colour is compared with the one last taken over and not with the carcass.
    // Otherwise this run would replace EICHE with WEISS.
    Run(k);
    EXPECT_EQ(k->runs, 2);
    EXPECT_EQ(k->GetStringLocal(k614, ""), "EICHE");

    Scene()->AddString(k614, "WEISS2");
    Run(k);
    // Two runs came before. This pass makes three, and the takeover runs the carcass once more, so
    // the new colour reaches all its parts.
    EXPECT_EQ(k->runs, 4);  // the pass and once more
    EXPECT_EQ(k->GetStringLocal(k614, ""), "WEISS2");
    EXPECT_EQ(k->GetStringLocal(PID_PANEL_VARIANT_TEXT, ""), "WEISS2");
    Run(k);
    // Just one more: the scene's new colour is now known and must not set off another repeat.
    EXPECT_EQ(k->runs, 5);
    (void)b;
}

TEST_F(FalveBlendeTest, TheRoomDividerBackExistsOnlyOnARoomDivider) {
    struct Fall {
        QvLong raumteiler;
        double breite;
        const char* artikel;  // "" made without an article
    };
    // The value 2 counts as a room divider just like 1. A width of 1600 is beyond the 1300 of the
    // only row, so the position is made with an empty article instead of being left out.
    const Fall faelle[] = {{1, 1197, "RT-12"}, {2, 1197, "RT-12"}, {1, 1600, ""}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.raumteiler << " " << f.breite);
        ScriptedMaster* k = Korpus(700, 0, "");
        k->AddLong(PID_ROOM_DIVIDER, f.raumteiler);
        k->AddString(k616, "EICHE");
        // Placed at y = 392 with a depth of 8, the back ends flush with the 400 deep carcass.
        CPO_QV* r = Place(klasse::FALVE_RAUMTEILER, k).Dim({f.breite, 8, 697}).At({0, 392, 0});
        r->AddString(HOST_ID_PART_ARTICLE_CODE, "RT-GRAFIK");
        Run(k);
        EXPECT_TRUE(r->IfIsKey(k616));
        EXPECT_TRUE(k->IfIsKey(k616));
        EXPECT_EQ(k->GetStringLocal(k616, ""), "EICHE");
        EXPECT_EQ(Text(ChildInSlot(r, 1, 0), HOST_ID_LABEL), "RT-GRAFIK");
        CPO_QV* p = ChildInSlot(r, 4, 8);
        ASSERT_NE(p, nullptr);
        // The expected "" is a stored empty article; a value that was never written would show up
        // as "(none)".
        EXPECT_EQ(Artikel(p), f.artikel);
        EXPECT_DOUBLE_EQ(p->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_1, 0.0), f.breite);
        EXPECT_DOUBLE_EQ(p->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_3, 0.0), 697.0);
        EXPECT_EQ(Text(p, HOST_ID_OWNER_GUID), k->GetGUID());
        EXPECT_EQ(p->GetLongLocal(HOST_ID_PRICE_GROUP, 0), 3);

        // The flag gone: the colour key leaves back and carcass, and nothing more is made.
        k->AddLong(PID_ROOM_DIVIDER, 0);
        Run(k);
        EXPECT_FALSE(r->IfIsKey(k616));
        EXPECT_FALSE(k->IfIsKey(k616));
        // The colour value has to go along with the key, or a colour for a back that no longer
        // exists would stay on the carcass.
        EXPECT_FALSE(k->ExistsStringLocal(k616));
        Host().DeleteObject(k);
    }
    // A carcass that never had the flag covers the other way in: the back makes no children at
    // all, while above it only had to withdraw what it had set.
    ScriptedMaster* ohne = Korpus(700, 0, "");
    CPO_QV* r = Place(klasse::FALVE_RAUMTEILER, ohne).Dim({1197, 8, 697});
    Run(ohne);
    EXPECT_EQ(r->GetChildCount(), 0);
}

}  // namespace
