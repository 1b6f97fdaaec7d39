// The FALVE sideboard's run: hole rows of display cabinets, the outline widened by its side panels (with the open
// element's beside it, and along a row of sideboards that find each other by their body boxes), cable-cut and
// fitting-shelf codes, the drawer area of a room-divider row and the drawer-depth hint.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace {

using namespace atrivo::test;

// The expected figures in the tests come from these entries, so a changed value here needs its
// cases changed too. For example, EICHE is in price group 3 and SB-A costs 40 there, which gives
// "Eiche (40,-)". The limits work the same way: 1000 high for a display cabinet, 350 deep and 1200
// high for a room divider, 380 deep for drawers.
constexpr const char* kKatalog = R"({
  "manufacturer": "zelvaro",
  "options": { "FALV": { "500": { "id": 7960500 }, "506": { "id": 7960506 }, "510": { "id": 7960510 },
                         "533": { "id": 7960533 }, "536": { "id": 7960536 }, "550": { "id": 7960550 },
                         "611": { "id": 7960611 }, "612": { "id": 7960612 }, "613": { "id": 7960613 }, "614": { "id": 7960614 }, "616": { "id": 7960616 },
                         "657": { "id": 7960657 }, "658": { "id": 7960658 } } },
  "families": { "FALV": { "7960613": { "WEISS": "HOLZ" }, "7960614": { "WEISS": "HOLZ", "EICHE": "FURNIER" },
                         "7960616": { "WEISS": "HOLZ" } } },
  "priceGroups": { "FALV": { "EICHE": 3 } },
  "switchConstants": {
    "CTP_ZELVARO_SCHALTERKONSTANTE_D": [ { "keys": ["VITRINE_MIN_DZ", ""], "value": 1000.0 },
                                         { "keys": ["SYSTEM", "MIN_DY_RAUMTEILER"], "value": 350.0 },
                                         { "keys": ["SYSTEM", "MAX_DZ_RAUMTEILER"], "value": 1200.0 },
                                         { "keys": ["HOLZ", "MATSTAERKE"], "value": 19.0 },
                                         { "keys": ["FURNIER", "MATSTAERKE"], "value": 19.0 },
                                         { "keys": ["VITRINE_HOLZBODEN_OFFSET", "FQ2-VT1L"], "value": 35.0 } ],
    "CTP_ZELVARO_SCHUBLADEN_FLEXIBEL_DY_D": [ { "keys": ["SYSTEM", "MIN_DY"], "value": 380.0 } ]
  },
  "rangeTables": { "FALV-aufpreise": [ { "row": "AUFPREIS_CA_DP", "ranges": [null, null, null], "value": "CA-DP" },
                                       { "row": "CABLECUT_000", "ranges": [null, null, null], "value": "CC-0" },
                                       { "row": "CABLECUT_100", "ranges": [null, null, null], "value": "CC-1" },
                                       { "row": "FB-GRAFIK", "ranges": [null, null, null], "value": "FB" },
                                       { "row": "SEITENBLENDE_AUSF_AUFPREIS", "ranges": [null, null, null],
                                         "value": "SB-A" } ] },
  "articles": { "FALV": { "CA-DP": { "prices": { "1": 25.0 } }, "FB": { "prices": { "1": 10.0 } },
                          "SB-A": { "prices": { "3": 40.0 } } } },
  "tables": { "FALV-fitting-boeden": { "keyColumns": 1, "rows": [ ["001", "2"] ] },
              "FALV-kabeldurchlass_vitrine": [ ["", "1", "1", "", "DL-1"], ["", "1", "1x", "", "DL-X"],
                                               ["", "2", "1", "", "DL-2"], ["", "3", "1", "", "DL-3"] ] },
  "texts": { "zelvaro-global": { "txt_inklfachboden": "inkl. Fachboeden" },
             "finish": { "7960536#CC-0": "Buerstendurchlass", "7960550#CC-1": "LED-Durchlass",
                         "7960614#EICHE": "Eiche", "7960614#WEISS": "Weiss" } }
})";

// In the constants with a three-digit name, the digits are the key under the catalogue's FALV
// options and the value is the id listed there. The tests read and write these ids directly, so
// both places must stay in step.
constexpr QvLong k510 = 7960510;
constexpr QvLong k533 = 7960533;
constexpr QvLong k536 = 7960536;
constexpr QvLong k613 = 7960613;
constexpr QvLong k550 = 7960550;
constexpr QvLong k614 = 7960614;
constexpr QvLong k657 = 7960657;
constexpr QvLong k658 = 7960658;
// Used in two ways: as a key that a run may remove, and as a long whose value 1 switches the hole
// rows from grouped to continuous.
constexpr QvLong kLochreihe = 7900929;
// Holds what the side panels add to the width over both ends together, for example 1240 - 1200 =
// 40.
constexpr QvLong kSeitenzugabe = 10560;

// Places FALVE masters and fills the tables and values that their evaluation reads. The helpers
// are static and keep nothing in the fixture, so the state of a test lives in the host's scene.
class FalveSideboardTest : public MakerSceneTest {
protected:
    // The catalogue is loaded once per test. A test that calls Host().Reset() loads it again
    // itself, while those that call Host().ResetScene() go on using this one.
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogue(kKatalog);
    }

    // A FALVE master of the class with its white side-panel colour, as a plan places it: its body box is the one
    // its own evaluation lays.
    static CPO_QV* Geplant(QvLong klasse, QvPoint3 dim, QvPoint3 pos) {
        // The article code ends in 001. The shelf test relies on that ending for the catalogue row
        // with two included shelves, and the cable-passage test for the rows of model 1.
        CPO_QV* s = Place(klasse).Dim(dim).At(pos).Program("FALV");
        s->AddString(HOST_ID_ARTICLE, "FS12070001");
        s->AddString(k614, "WEISS");
        return s;
    }
    // The same with a body box from the start.
    static CPO_QV* Master(QvLong klasse, QvPoint3 dim, QvPoint3 pos) {
        CPO_QV* s = Geplant(klasse, dim, pos);
        Element(s).Body();
        return s;
    }
    static CPO_QV* Sideboard(QvPoint3 dim = {1200, 400, 700}, QvPoint3 pos = {}) {
        return Master(klasse::FALVE_PO_SIDEBOARD, dim, pos);
    }
    // Appends one front, so the order of the calls decides the front numbers: the first call on an
    // empty table writes row 0 with number 1. The FQ2- prefix makes the name under which the
    // catalogue lists a front, such as FQ2-VT1L with its offset of 35.
    static void Front(CPO_QV* s, const std::string& code) {
        CQxStringDataTable* t = Table(s, "FrontbildData");
        // Read once before the first Set, so that the four cells land in the same new row even
        // though writing to that row makes the table longer.
        const QvLong r = t->GetRowCount();
        t->Set(0, r, r + 1);
        t->Set(1, r, code);
        t->Set(2, r, "FQ2-" + code);
        t->Set(3, r, r + 1);
    }
    // One dispatch can count as more than one run, because an element may ask for another pass.
    // Tests that need the parts to charge themselves in the same cycle use Host().RunEvent
    // instead.
    static void Run(CPO_QV* obj) { Host().Dispatch(obj); }
    static bool Has(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
};

// The two elements stand on either side of the catalogue's VITRINE_MIN_DZ of 1000. The first is
// only 0.002 below it, so a comparison with a coarser tolerance would already treat it as a
// display cabinet and clear its values.
TEST_F(FalveSideboardTest, HoleRowsOfADisplayCabinet) {
    // Just below the display-cabinet height nothing of the hole rows is touched.
    CPO_QV* niedrig = Sideboard({1200, 400, 999.998});
    niedrig->AddKey(kLochreihe);
    niedrig->AddString(k658, "LOCHREIHE_GRUPPIERT");
    Run(niedrig);
    EXPECT_TRUE(niedrig->IfIsKey(kLochreihe));
    EXPECT_EQ(niedrig->GetStringLocal(k658, ""), "LOCHREIHE_GRUPPIERT");

    // A display cabinet without a glass front loses the hole-row option and key.
    CPO_QV* ohneGlas = Sideboard({1200, 400, 1200}, {3000, 0, 0});
    // At 1200 the height qualifies, so the plain door DTL alone decides that the hole rows go.
    // With VT1L at the same height they are kept, as the next test shows.
    Front(ohneGlas, "DTL");
    ohneGlas->AddKey(kLochreihe);
    // The option is set both as a key and as a text, since the run has to clear the two forms
    // separately.
    ohneGlas->AddKey(k658);
    ohneGlas->AddString(k658, "LOCHREIHE_GRUPPIERT");
    Run(ohneGlas);
    EXPECT_FALSE(ohneGlas->IfIsKey(kLochreihe));
    EXPECT_FALSE(ohneGlas->IfIsKey(k658));
    EXPECT_FALSE(ohneGlas->ExistsStringLocal(k658));
}

TEST_F(FalveSideboardTest, ChangingTheHoleRowsReloadsTheFittingsAndRunsOnceMore) {
    CPO_QV* s = Sideboard({1200, 400, 1200});
    Front(s, "VT1L");
    CPO_QV* beschlag = KeyedPart(s, HOST_KEY_FITTING);
    Run(s);
    // With no hole-row value set, the first run settles on grouped rows. Filling in this initial
    // text does not count as a change, so the fitting is not told to reload.
    EXPECT_EQ(s->GetStringLocal(k658, ""), "LOCHREIHE_GRUPPIERT");
    EXPECT_EQ(s->F_GS("FN_ZELVARO_RASTER_SUFFIX_S", ""), "_gruppiert");
    EXPECT_EQ(beschlag->GetLongLocal(HOST_ID_RELOAD_DEFAULT_FITTINGS, 0), 0);

    s->AddLong(kLochreihe, 1);
    // Taken after the first run, so the differences below count only the passes caused by the
    // change.
    const QvLong vorher = Runs(s);
    Run(s);
    EXPECT_EQ(Runs(s), vorher + 2);  // the pass and one more
    EXPECT_EQ(s->GetStringLocal(k658, ""), "LOCHREIHE_DURCHGEHEND");
    EXPECT_EQ(s->F_GS("FN_ZELVARO_RASTER_SUFFIX_S", ""), "_durchgehend");
    EXPECT_EQ(beschlag->GetLongLocal(HOST_ID_RELOAD_DEFAULT_FITTINGS, 0), 1);

    // The value is still 1 and the text already matches it, so this run adds a single pass. If the
    // extra pass were requested whenever the value is set, the count would rise by two again.
    Run(s);
    EXPECT_EQ(Runs(s), vorher + 3);  // the next pass sees no change
}

TEST_F(FalveSideboardTest, OutlineAndSalesWidthOfBothMastersFollowTheSidePanels) {
    struct Fall {
        QvLong klasse;
        const char* seiten;  // as the neighbours leave the ends uncovered
        bool nachbarLinks, nachbarRechts, fq1;
        // The last three are outline coordinates relative to the element, without its position in
        // the plan. The figures of a case must agree: with panels on both ends of a sideboard,
        // 1220 - (-20) = 1240 = 1200 + 40.
        double verkaufsbreite, zugabe, links, rechts, oben;
    };
    // A 19 mm panel widens a sideboard by 20 mm on each panelled side, an open element by 20.5 mm.
    constexpr QvLong kSb = klasse::FALVE_PO_SIDEBOARD;
    constexpr QvLong kOe = klasse::FALVE_PO_OFFENES_ELEMENT;
    const Fall faelle[] = {
        {kSb, "LR", false, false, false, 1240.0, 40.0, -20.0, 1220.0, 700.0},
        {kSb, "L", false, true, false, 1220.0, 20.0, -20.0, 1200.0, 700.0},
        {kSb, "R", true, false, false, 1220.0, 20.0, 0.0, 1220.0, 700.0},
        {kSb, "M", true, true, false, 1200.0, 0.0, 0.0, 1200.0, 700.0},
        {kSb, "LR", false, false, true, 1240.0, 40.0, -20.0, 1220.0, 725.0},  // FQ1: the top plate raises it
        {kOe, "LR", false, false, false, 1241.0, 41.0, -20.5, 1220.5, 700.0},
        {kOe, "L", false, true, false, 1220.5, 20.5, -20.5, 1200.0, 700.0},
        {kOe, "R", true, false, false, 1220.5, 20.5, 0.0, 1220.5, 700.0},
        {kOe, "M", true, true, false, 1200.0, 0.0, 0.0, 1200.0, 700.0},
    };
    // The cases share one scene without a reset, so they are laid out along x.
    double x = 1000.0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.klasse == kSb ? "sideboard " : "open element ") + f.seiten + (f.fq1 ? " FQ1" : ""));
        CPO_QV* s = Master(f.klasse, {1200, 400, 700}, {x, 0, 0});
        // The boxes touch the element exactly, since x - 600 + 600 = x. A neighbour on the left
        // covers that end and leaves the panel on the right, hence "R".
        if (f.nachbarLinks) Box({600, 400, 700}, {x - 600, 0, 0});
        if (f.nachbarRechts) Box({600, 400, 700}, {x + 1200, 0, 0});
        // A case with both neighbours reaches from x - 600 to x + 1800 and the next one starts at
        // x + 3400 at the earliest. The gap of 1600 keeps the cases from becoming each other's
        // neighbours.
        x += 4000.0;
        if (f.fq1) {
            s->F_SS("FN_QV_PLANTYPE_CONSTR_TYPE_S", "FQ1");
            // The row is stored in the scene under the element's GUID. Its 25 raises the top of
            // the outline from 700 to 725 and leaves the widths as they are.
            WriteRow(Scene(), "ZelvaroGenlineMaxLengths", s->GetGUID(), {25.0}, "3000");  // a 25 mm top plate
            // An FQ1 element takes its panel colour from 613 instead of 614, so the WEISS given at
            // placing would not serve it.
            s->AddString(k613, "WEISS");
        }
        Run(s);
        // Stops the test here if the sides are wrong, because the widths and coordinates below
        // follow from them.
        ASSERT_EQ(s->GetStringLocal(k533, ""), f.seiten);
        EXPECT_DOUBLE_EQ(s->GetDoubleLocal(HOST_ID_SALES_WIDTH, -1.0), f.verkaufsbreite);
        EXPECT_DOUBLE_EQ(s->GetDoubleLocal(kSeitenzugabe, -1.0), f.zugabe);
        const CPolyline& umriss = s->GetPolyline();
        ASSERT_EQ(umriss.GetVertexCount(), 2);
        EXPECT_DOUBLE_EQ(umriss.GetVertex(0).x, f.links);
        EXPECT_DOUBLE_EQ(umriss.GetVertex(1).x, f.rechts);
        EXPECT_DOUBLE_EQ(umriss.GetVertex(1).z, f.oben);
        // "M" means that both ends are covered. No side is panelled then, and the colour text and
        // the keys of the panel options have to be gone.
        const bool blende = std::string(f.seiten) != "M";
        EXPECT_EQ(s->IfIsKey(k510), blende);
        EXPECT_EQ(s->ExistsStringLocal(k510), blende);
        EXPECT_EQ(s->IfIsKey(f.fq1 ? k613 : k614), blende);
        if (f.klasse == kSb) {
            EXPECT_EQ(s->GetStringLocal(k657, "(none)"), f.seiten);
        }
    }
}

// The elements are placed without body boxes, unlike in the test before, so the neighbours can be
// found only through what the evaluation itself lays.
TEST_F(FalveSideboardTest, ARowOfSideboardsFindsItsNeighboursAndPanelsOnlyItsEnds) {
    CPO_QV* links = Geplant(klasse::FALVE_PO_SIDEBOARD, {600, 400, 700}, {0, 0, 0});
    CPO_QV* mitte = Geplant(klasse::FALVE_PO_SIDEBOARD, {600, 400, 700}, {600, 0, 0});
    CPO_QV* rechts = Geplant(klasse::FALVE_PO_SIDEBOARD, {600, 400, 700}, {1200, 0, 0});
    Host().Recalculate();
    // An element evaluated before its neighbour may not find that neighbour's box in the first
    // pass. By the second pass the boxes are there and the sides can settle.
    Host().Recalculate();
    struct Erwartung {
        CPO_QV* element;
        const char* name;
        const char* seiten;
        double verkaufsbreite, zugabe;
    };
    const Erwartung erwartungen[] = {
        {links, "left end", "L", 620.0, 20.0},
        {mitte, "middle", "M", 600.0, 0.0},
        {rechts, "right end", "R", 620.0, 20.0},
    };
    for (const Erwartung& e : erwartungen) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.element->GetStringLocal(k533, ""), e.seiten);
        EXPECT_DOUBLE_EQ(e.element->GetDoubleLocal(HOST_ID_SALES_WIDTH, -1.0), e.verkaufsbreite);
        EXPECT_DOUBLE_EQ(e.element->GetDoubleLocal(kSeitenzugabe, -1.0), e.zugabe);
        const bool blende = e.element != mitte;
        EXPECT_EQ(e.element->ExistsStringLocal(k510), blende) << "the side-panel colour text";
        EXPECT_EQ(e.element->IfIsKey(k614), blende);
        for (const char* code : {"87", "88", "106"}) EXPECT_FALSE(Has(HintsOf(e.element), code)) << code;
    }
    // Exactly one neighbour on each side: the middle element touches the other two at 600 and
    // 1200.
    EXPECT_EQ(Table(mitte, Nachbarn_links)->GetRowCount(), 1);
    EXPECT_EQ(Table(mitte, Nachbarn_rechts)->GetRowCount(), 1);
}

TEST_F(FalveSideboardTest, AContinuousSidePanelTakesTheColourTextAndTheSidesCopy) {
    CPO_QV* s = Sideboard();
    s->AddString(k533, "LR");
    Run(s);
    // Both texts must exist after the first run, otherwise their absence after the second would
    // prove nothing.
    ASSERT_TRUE(s->ExistsStringLocal(k510));
    ASSERT_TRUE(s->ExistsStringLocal(k657));
    s->AddLong(PID_CONTINUOUS_PANEL_SET, 1);
    Run(s);
    EXPECT_FALSE(s->ExistsStringLocal(k510));
    EXPECT_FALSE(s->ExistsStringLocal(k657));
}

// The code has one number for each of the positions 1 to 6, joined by dashes, while the total
// counts the shelves at other positions as well. Two shelves at 1 and one at 3 give 2-0-1-0-0-0
// and 3x. A number may have two digits, as 12 shows.
TEST_F(FalveSideboardTest, FittingShelfCode) {
    struct Fall {
        std::vector<std::pair<QvLong, int>> faecher;  // compartment position, shelves
        const char* code;
        // The leading space belongs to the check: without it, "2x" would also be found inside
        // "12x".
        const char* summe;
    };
    const Fall faelle[] = {
        {{{1, 2}, {3, 1}}, "2-0-1-0-0-0", " 3x"},
        {{{1, 2}, {7, 1}}, "2-0-0-0-0-0", " 3x"},  // position 7 counts in the total only
        {{{1, 12}}, "12-0-0-0-0-0", " 12x"},
    };
    double x = 0.0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        CPO_QV* s = Sideboard({1200, 400, 700}, {x, 0, 0});
        x += 3000.0;
        for (const auto& [fach, anzahl] : f.faecher) {
            CPO_QV* beschlag = KeyedPart(s, HOST_KEY_FITTING);
            Host().SetAssemblyValue(beschlag, "7900879", fach);
            for (int i = 0; i < anzahl; ++i) {
                CPO_QV* boden = KeyedPart(beschlag, klasse::FALVE_FI_FACHBODEN);
                // The surcharge position is attached by hand here. In the price test below it
                // comes from the shelf's own run.
                KeyedPart(boden, HOST_KIND_SURCHARGE_POSITION)->AddStringTemp(HOST_ID_SURCHARGE_ARTICLE, "FB");
            }
        }
        Run(s);
        EXPECT_EQ(s->GetStringLocal(PID_ERP_NOTE_844, ""), f.code);
        const std::vector<std::string> texte = ErpTexts(s);
        // Guards the calls to back(), which must not be made on an empty vector. The shelf text is
        // expected as the last of the ERP texts.
        ASSERT_FALSE(texte.empty());
        EXPECT_NE(texte.back().find(f.summe), std::string::npos) << texte.back();
        EXPECT_NE(texte.back().find(std::string("| ") + f.code), std::string::npos) << texte.back();
    }
}

// The shelves and side panels charge themselves in their own runs, after the master's; the texts the master writes
// of them name what they charge in the same host cycle.
TEST_F(FalveSideboardTest, TheFittingShelfTextNamesThePriceOfTheShelvesChargedInTheSameCycle) {
    struct Fall {
        int boeden;  // the model includes two
        const char* text;
    };
    // Only the shelves beyond the two included ones are charged, at 10 each from article FB: four
    // shelves give (4 - 2) * 10 = 20, and two give the text 0,-.
    const Fall faelle[] = {
        {2, "inkl. Fachboeden 2x (0,-) | 2-0-0-0-0-0"},
        {3, "inkl. Fachboeden 3x (10,-) | 3-0-0-0-0-0"},
        {4, "inkl. Fachboeden 4x (20,-) | 4-0-0-0-0-0"},
    };
    double x = 0.0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.boeden);
        CPO_QV* s = Sideboard({1200, 400, 700}, {x, 0, 0});
        x += 3000.0;
        CPO_QV* beschlag = KeyedPart(s, HOST_KEY_FITTING);
        Host().SetAssemblyValue(beschlag, "7900879", QvLong{1});
        std::vector<CPO_QV*> boeden;
        for (int i = 0; i < f.boeden; ++i) {
            boeden.push_back(Place(klasse::FALVE_FI_FACHBODEN, beschlag).Dim({1160, 350, 19}));
            // This label is the catalogue row that leads to article FB. It ties the shelf to its
            // price of 10.
            boeden.back()->AddString(HOST_ID_LABEL, "FB-GRAFIK");
        }
        // A plain Run of the master would not serve here, because the price in its text depends on
        // the shelves' own runs, which follow the master's within the cycle.
        Host().RunEvent(s);
        // The shelves at index 0 and 1 are the included ones and get no surcharge child. With
        // three shelves, only index 2 has one.
        for (int i = 0; i < f.boeden; ++i) EXPECT_EQ(ChildInSlot(boeden[i], 1, 0) != nullptr, i >= 2) << "shelf " << i;
        const std::vector<std::string> texte = ErpTexts(s);
        ASSERT_FALSE(texte.empty());
        EXPECT_EQ(texte.back(), f.text);
    }
}

TEST_F(FalveSideboardTest, TheSidePanelTextNamesThePriceOfThePanelChargedInTheSameCycle) {
    struct Fall {
        QvLong klasse;
        const char* farbe;
        bool berechnet;
        const char* text;
    };
    // EICHE is in price group 3, for which SB-A lists 40. WEISS has no group entry in the
    // catalogue, so its text stays without a price.
    const Fall faelle[] = {
        {klasse::FALVE_PO_SIDEBOARD, "EICHE", true, "Eiche (40,-)"},
        {klasse::FALVE_PO_SIDEBOARD, "WEISS", false, "Weiss"},  // price group 1: no execution surcharge
        {klasse::FALVE_PO_OFFENES_ELEMENT, "EICHE", true, "Eiche (40,-)"},
    };
    double x = 0.0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.klasse == klasse::FALVE_PO_SIDEBOARD ? "sideboard " : "open element ") + f.farbe);
        CPO_QV* s = Master(f.klasse, {1200, 400, 700}, {x, 0, 0});
        x += 3000.0;
        // Replaces the WEISS given at placing. It has to happen before the event, since both the
        // panel's charge and the master's text depend on the colour.
        s->AddString(k614, f.farbe);
        CPO_QV* blende = Place(klasse::FALVE_SEITENBLENDE, s).Dim({19, 400, 700});
        blende->AddString(HOST_ID_PART_ARTICLE_CODE, "SB-GRAFIK");
        Host().RunEvent(s);
        EXPECT_EQ(ChildInSlot(blende, 18, 11) != nullptr, f.berechnet);
        EXPECT_EQ(s->GetStringLocal(k510, "(none)"), f.text);
    }
}

// The flag code selects the text: 100 leads through CABLECUT_100 and CC-1 to "LED-Durchlass", 000
// through CABLECUT_000 and CC-0 to "Buerstendurchlass". The 25 comes from article CA-DP and
// appears in the brush text only.
TEST_F(FalveSideboardTest, CableCutCodes) {
    CPO_QV* s = Sideboard();
    CPO_QV* led = KeyedPart(s, klasse::FALVE_CABLECUT);
    led->AddLong(PID_LED_CABLE_CUT, 1);
    // Despite its name, this value gives the compartment of an LED cut too. The kind of cut is
    // told by the other value set on the part.
    led->AddLong(PID_BRUSH_CUT, 1);
    CPO_QV* buerste = KeyedPart(s, klasse::FALVE_CABLECUT);
    buerste->AddLong(PID_BRUSH_CUT_DONE, 1);
    buerste->AddLong(PID_BRUSH_CUT, 4);  // no flag, but priced
    Run(s);
    EXPECT_EQ(s->GetStringLocal(7900882, ""), "100");
    EXPECT_EQ(s->GetStringLocal(k550, ""), "LED-Durchlass | 100");
    EXPECT_EQ(s->GetStringLocal(PID_BRUSH_CUT_TEXT, ""), "000");
    EXPECT_EQ(s->GetStringLocal(k536, ""), "Buerstendurchlass | 000 (25,-)");
}

// A cut at compartment 1 to 3 sets its flag; a cut elsewhere counts as present without one.
TEST_F(FalveSideboardTest, EachLedCutCompartmentHasItsFlag) {
    const struct {
        QvLong fach;
        const char* code;
    } faelle[] = {{1, "100"}, {2, "010"}, {3, "001"}, {4, "000"}, {0, "000"}};
    for (const auto& f : faelle) {
        // The sideboards stand at the same place, so the previous one has to go before the next is
        // placed. The catalogue survives this reset.
        Host().ResetScene();
        CPO_QV* s = Sideboard();
        CPO_QV* led = KeyedPart(s, klasse::FALVE_CABLECUT);
        led->AddLong(PID_LED_CABLE_CUT, 1);
        led->AddLong(PID_BRUSH_CUT, f.fach);
        Run(s);
        EXPECT_EQ(s->GetStringLocal(7900882, ""), f.code) << f.fach;
    }
}

TEST_F(FalveSideboardTest, ADeepAndLowEnoughSideboardLaysTheRoomDividerBox) {
    // The catalogue's room divider: at least 350 deep, at most 1200 high.
    const struct {
        double tiefe;
        double hoehe;
        bool box;
    } faelle[] = {{350, 1200, true}, {350, 1201, false}, {349, 700, false}, {400, 700, true}};
    // The first case meets both limits exactly, which shows that they are inclusive. The two
    // failing cases each break just one limit, the height at 1201 and the depth at 349.
    for (const auto& f : faelle) {
        Host().ResetScene();
        CPO_QV* s = Sideboard({1200, f.tiefe, f.hoehe});
        Run(s);
        const auto polys = Host().ContactPolygons(s);
        // An element may have other contact polygons, so the test looks for the room divider's id
        // and not at their number.
        const bool box = std::any_of(polys.begin(), polys.end(), [](const auto& p) { return p.first == PID_ROOM_DIVIDER; });
        EXPECT_EQ(box, f.box) << f.tiefe << " x " << f.hoehe;
    }
}

// Of the two plate-colour options, an FQ1 element loses 611 and keeps 612, any other element the reverse.
TEST_F(FalveSideboardTest, TheConstructionTypeDecidesWhichPlateColourOptionGoes) {
    constexpr QvLong k611 = 7960611;
    constexpr QvLong k612 = 7960612;
    for (const bool fq1 : {false, true}) {
        Host().ResetScene();
        CPO_QV* s = Sideboard();
        if (fq1) s->F_SS("FN_QV_PLANTYPE_CONSTR_TYPE_S", "FQ1");
        // Both options are set as key and text beforehand, so the run has to pick the right one
        // and clear it in both forms.
        for (const QvLong k : {k611, k612}) {
            s->AddKey(k);
            s->AddString(k, "WEISS");
        }
        Run(s);
        const QvLong weg = fq1 ? k611 : k612;
        const QvLong bleibt = fq1 ? k612 : k611;
        EXPECT_FALSE(s->IfIsKey(weg) || s->ExistsStringLocal(weg)) << "FQ1 " << fq1;
        EXPECT_TRUE(s->IfIsKey(bleibt) && s->ExistsStringLocal(bleibt)) << "FQ1 " << fq1;
    }
}

// The group table is written by hand here, which tests the area sum without the search for
// neighbours. The allowance for 800 + 400 is 280000 and may be reached: 180000 + 100000 lays no
// marker, 180001 + 100000 does.
TEST_F(FalveSideboardTest, DrawerAreaOfARoomDividerRow) {
    for (const double flaeche : {280000.0, 280001.0}) {
        SCOPED_TRACE(flaeche);
        Host().Reset();
        // Host().Reset() also drops the catalogue, so it is loaded again before any element is
        // placed.
        LoadCatalogue(kKatalog);
        CPO_QV* links = Sideboard({800, 400, 700});
        CPO_QV* rechts = Sideboard({400, 400, 700}, {800, 0, 0});
        for (CPO_QV* s : {links, rechts}) {
            s->AddLong(PID_ROOM_DIVIDER, 1);
            // Both elements get the same two rows with the left one first, which makes the left
            // element the start of the group from either side.
            WriteRow(s, "POGroup", links->GetGUID(), {}, "");
            WriteRow(s, "POGroup", rechts->GetGUID(), {}, "");
        }
        KeyedPart(links, klasse::FALVE_FRONT)->AddDouble(7900890, flaeche - 100000.0);
        KeyedPart(rechts, klasse::FALVE_FRONT)->AddDouble(7900890, 100000.0);
        Run(rechts);
        Run(links);
        // The right element runs once more after the left has laid its marker. A pass of an
        // element that is not the start must neither lay a marker of its own nor remove the one at
        // the start.
        Run(rechts);
        const bool marker = flaeche > 280000.0;
        EXPECT_EQ(ChildInSlot(links, 500, 987) != nullptr, marker);
        EXPECT_EQ(ChildInSlot(rechts, 500, 987), nullptr);
        if (marker) {
            EXPECT_EQ(ChildInSlot(links, 500, 987)->GetStringLocal(HOST_ID_HINT_CODE, ""), "92");
        }
    }
}

TEST_F(FalveSideboardTest, ARoomDividerRowIsOneGroupWhoseStartCarriesTheDrawerAreaMarker) {
    struct Fall {
        double links, rechts;  // the drawer area of each element
        bool marker;
    };
    // The row of 800 and 400 allows 280000 together; the left element alone would allow only 186667.
    const Fall faelle[] = {{200000.0, 80000.0, false}, {200000.0, 80001.0, true}};
    // In both cases the left element's 200000 is above the 186667 it would be allowed alone
    // (280000 * 800 / 1200). That 80000 on the right still gives no marker shows that the row is
    // measured as one group.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.rechts);
        Host().Reset();
        LoadCatalogue(kKatalog);
        CPO_QV* links = Geplant(klasse::FALVE_PO_SIDEBOARD, {800, 400, 700}, {});
        CPO_QV* rechts = Geplant(klasse::FALVE_PO_SIDEBOARD, {400, 400, 700}, {800, 0, 0});
        for (CPO_QV* s : {links, rechts}) s->AddLong(PID_ROOM_DIVIDER, 1);
        KeyedPart(links, klasse::FALVE_FRONT)->AddDouble(7900890, f.links);
        KeyedPart(rechts, klasse::FALVE_FRONT)->AddDouble(7900890, f.rechts);
        // The right element stands when the row is evaluated: it has laid its body box.
        Host().RunEvent(rechts);
        Host().Recalculate();
        // Nothing has written this table by hand, so the two rows show that the evaluation itself
        // put the elements into one group.
        EXPECT_EQ(Table(links, "POGroup")->GetRowCount(), 2);
        const CPO_QV* marker = ChildInSlot(links, 500, 987);
        ASSERT_EQ(marker != nullptr, f.marker);
        if (marker != nullptr) {
            EXPECT_EQ(marker->GetStringLocal(HOST_ID_HINT_CODE, ""), "92");
            EXPECT_DOUBLE_EQ(marker->GetDimX(), 1200.0) << "as wide as the group";
        }
        EXPECT_EQ(ChildInSlot(rechts, 500, 987), nullptr) << "only the start of the row";
    }
}

TEST_F(FalveSideboardTest, LitDisplayFrontsGetTheCablePassagesTheProgramListsForTheModel) {
    // Front 1 a lit display door, front 2 a display door without light, front 3 a lit plain door.
    const auto sideboard = [](const std::string& modell, double x) {
        // Placed and run in one step, with x chosen by the caller, so that the two models stand
        // apart in the same scene.
        CPO_QV* s = Sideboard({1200, 400, 700}, {x, 0, 0});
        s->AddString(HOST_ID_ARTICLE, modell);
        Front(s, "VT1L");
        Front(s, "VT1R");
        Front(s, "DTL");
        // The number in the name is the front's row number from Front, so the three calls above
        // must keep their order. Front 2 gets no suffix and counts as unlit.
        s->F_SS("FN_ZELVARO_FRONT_1_INNENBELEUCHTUNG_SUFFIX_S", "_LED");
        s->F_SS("FN_ZELVARO_FRONT_3_INNENBELEUCHTUNG_SUFFIX_S", "_LED");
        Run(s);
        return s;
    };
    CPO_QV* s = sideboard("FS12070001", 0.0);
    EXPECT_EQ(s->F_GS("FN_ZELVARO_FRONT_1_FUNKTION_S", ""), "VT");
    // The offset comes from the catalogue entry for FQ2-VT1L, the name that Front writes for the
    // first row.
    EXPECT_DOUBLE_EQ(s->F_GD("FN_ZELVARO_FRONT_1_BODEN_OFFSET_D", -1.0), 35.0);
    EXPECT_EQ(s->F_GS("FN_ZELVARO_FRONT_3_FUNKTION_S", ""), "DT");
    ASSERT_NE(ChildInSlot(s, 9977, 4651), nullptr);
    EXPECT_EQ(ChildInSlot(s, 9977, 4651)->GetStringLocal(HOST_ID_LABEL, ""), "DL-1");  // not the row "1x"
    // The catalogue has passage rows DL-2 and DL-3 for this model as well. Front 2 gets none for
    // want of light and front 3 because its function is DT, not because the table lacks a row.
    EXPECT_EQ(ChildInSlot(s, 9978, 4652), nullptr);
    EXPECT_EQ(ChildInSlot(s, 9979, 4653), nullptr);

    // A model whose last three characters are no number matches no row, and the pass goes on to its end.
    CPO_QV* buchstaben = sideboard("FS1207001A", 3000.0);
    EXPECT_EQ(ChildInSlot(buchstaben, 9977, 4651), nullptr);
    // This value is checked as a sign that the run got past the passages, since a missing passage
    // alone could also mean that it stopped there.
    EXPECT_TRUE(buchstaben->ExistsLongLocal(7900930)) << "the pass ended early";
}

// The depth of 350 is below the catalogue's minimum of 380 for drawers. Two drawer fronts are
// given so that a hint issued per front would show up twice.
TEST_F(FalveSideboardTest, DrawersOnAShallowElementAreHintedOnce) {
    CPO_QV* s = Sideboard({1200, 350, 700});
    Front(s, "SL");
    Front(s, "SL");
    Front(s, "DTL");
    Run(s);
    const std::vector<std::string> hinweise = HintsOf(s);
    // Counted instead of looked up with Has, which would also accept a repeated hint.
    EXPECT_EQ(std::count(hinweise.begin(), hinweise.end(), "84"), 1);
    EXPECT_EQ(s->F_GS("FN_ZELVARO_FRONT_1_FUNKTION_S", ""), "SL");
    EXPECT_EQ(s->F_GS("FN_ZELVARO_FRONT_3_FUNKTION_S", ""), "DT");
}

}  // namespace
