// The VESKA and FALVE top plates and the FALVE cable cut-out: the genline assembly and the new VESKA piece with
// their machining rows and prices, the owner laying its line again, the FALVE piece's thickness, rows, marks and
// price, and the cut-out's lit compartment and top-plate cut.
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

// Ids of the finish options 500, 531, 630 and 611 in the catalogue below; the two must agree,
// since the tests write and read the finishes by id.
constexpr QvLong k500 = 20500;
constexpr QvLong k531 = 20531;
constexpr QvLong k630 = 20630;
constexpr QvLong k611 = 21611;
// A booked position carries its article as a temporary string under this id; an empty string there
// means that the order does not list it.
constexpr QvLong kArtikel = 2000;
constexpr QvLong kPreis = 10793;
constexpr QvLong kPreisgruppe = 10790;

class DeckplattenTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        // VESX and FALX are the counterparts of VESK and FALV: VESX adds a plate id and the global
        // fascia finish, and FALX has no surcharge table. FENIXW and HOLZW belong to families,
        // whose constants give other maximum lengths and, for HOLZ, a thickness; finishes without
        // a family fall back to defaults. DPL is priced for group 1 alone, so a group 2 plate
        // costs 300 + 55, the second part being the DPA surcharge.
        LoadCatalogueJson(json::parse(R"({
  "manufacturer": "zelvaro",
  "options": {
    "VESK": { "500": { "id": 20500 }, "520": { "id": 20520 }, "531": { "id": 20531 }, "630": { "id": 20630 } },
    "VESX": { "500": { "id": 20500 }, "520": { "id": 20520 }, "531": { "id": 20531 }, "630": { "id": 20630 } },
    "FALV": { "520": { "id": 21520 }, "611": { "id": 21611 }, "612": { "id": 21612 } },
    "FALX": { "520": { "id": 21520 }, "611": { "id": 21611 }, "612": { "id": 21612 } } },
  "families": { "VESK": { "20630": { "FENIXW": "FENIX" } }, "FALV": { "21611": { "HOLZW": "HOLZ" } } },
  "priceGroups": { "VESK": { "EICHE": 1, "NUSS": 2, "FENIXW": 2 },
                   "FALV": { "HOLZW": 4, "WEISS": 2 }, "FALX": { "WEISS": 2 } },
  "rangeTables": {
    "VESK-aufpreise": [ { "row": "DECKPLATTE_AUFPREIS", "ranges": [null, null, null], "value": "DPA" },
                        { "row": "Deckplatte", "ranges": [null, null, null], "value": "DPL" } ],
    "VESX-aufpreise": [ { "row": "Deckplatte", "ranges": [null, null, null], "value": "DPL" } ],
    "FALV-aufpreise": [ { "row": "DECKPLATTE_AUFPREIS", "ranges": [null, null, null], "value": "FDA" },
                        { "row": "DECKPLATTE", "ranges": [null, null, null], "value": "FDP" },
                        { "row": "AUFPREIS_CA_DP", "ranges": [null, null, null], "value": "CA-1" } ] },
  "articles": { "VESK": { "DPA": { "prices": { "1": 0, "2": 55 } }, "DPL": { "prices": { "1": 300 } } },
                "FALV": { "FDA": { "prices": { "2": 20, "4": 30 } } } },
  "texts": { "zelvaro-global": { "HINWEISAP_BEARBEITET": "bearbeitet", "HINWEISAP_VL": "v.l.",
                                 "BEARB_1": "TV", "BEARB_2": "Kabel", "BEARB_3": "Ladrix", "BEARB_4": "Buerste",
                                 "BEARB_CA_DP": "Kabelschnitt", "txtDeliveryTime_VESK": "Lieferzeit VESK",
                                 "txtDeliveryTime_VESX": "Lieferzeit VESX" } },
  "switchConstants": {
    "CTP_ZELVARO_SCHALTERKONSTANTE_D": [ { "keys": ["FENIX", "MAX_LENGTH"], "value": 2400 },
                                         { "keys": ["DPL_GRENZWERT_MONTAGE_LARGE", ""], "value": 1500 },
                                         { "keys": ["HOLZ", "MATSTAERKE"], "value": 19 },
                                         { "keys": ["HOLZ", "FQ1"], "value": 2600 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_S": [ { "program": "VESX", "keys": ["SYSTEM", "DECKPLATTE_BG_ID"],
                                           "value": "DP-BG" } ],
    "CTP_ZELVARO_BLENDENAUSFUEHRUNG_GLOBAL_L": [ { "program": "VESX", "keys": ["GLOBAL", ""], "value": 1 } ] },
  "tables": { "FALV-kabeldurchlass_vitrine": [ ["1", "2", "120", ""], ["2", "3", "120", "O"], ["1", "2", "0", ""] ] },
  "models": { "FALV": { "KD1-120": { "assembly": { "7900873": 1 } }, "KD2-120": { "assembly": { "7900873": 2 } },
                        "KD1-ABC": { "assembly": { "7900873": 1 } } } } })"));
    }

    // A carcass the line rests on: a plain master of the program, 600 mm wide, at x.
    static CPO_QV* Korpus(const std::string& program, double x = 0.0) {
        // At 600 mm wide, a second carcass at x = 600 closes the row without a gap, and the two
        // together match the default line width of 1200.
        return Place(kHostPart).Dim({600, 450, 420}).At({x, 0, 0}).Program(program);
    }

    // A part of the class on a line of the program over the carcasses; its owner table names them in order.
    static CPO_QV* Linienteil(QvLong klasse, const std::string& program, const std::vector<CPO_QV*>& owners,
                              double breite = 1200.0, double hoehe = 16.0) {
        // The part hangs under a line in the container of generated parts, not under a carcass, so
        // the owner rows are what ties it to the carcasses. The same rows go to the line and to
        // the part, one per owner.
        CPO_QV* linie = Place(kHostPart, Host().GeneratedPartsContainer()).Program(program);
        CPO_QV* teil = Place(klasse, linie).Dim({breite, 450, hoehe});
        for (const CPO_QV* o : owners) {
            WriteRow(linie, "QV_GENLINEOWNER", o->GetGUID(), {});
            WriteRow(teil, "QV_GENLINEOWNER", o->GetGUID(), {});
        }
        return teil;
    }

    static void Lauf(CPO_QV* e) { Host().RunEvent(e); }

    // An item of equipment below a carcass: a plain part with the class's key at x in the carcass, 50 mm wide.
    static CPO_QV* Geraet(CPO_QV* korpus, QvLong key, double x, QvLong id, QvLong wert) {
        // The recorded positions are centres, so the 50 mm width adds 25 to x. On a VESKA plate
        // inset by 1 mm, an item at 100 is recorded at 100 + 25 - 1 = 124; on a FALVE plate
        // without inset, one at 50 in a carcass at 600 is recorded at 600 + 50 + 25 = 675.
        CPO_QV* g = KeyedPart(korpus, key, {50, 40, 50});
        Element(g).At({x, 100, 0});
        g->AddLong(id, wert, true);
        return g;
    }

    // The rows of the part's "TOP_PROPERTIES": kind, across, depth ("" when unset).
    static std::vector<std::vector<std::string>> Zeilen(CPO_QV* teil) {
        std::vector<std::vector<std::string>> zeilen;
        const CQxStringDataTable* t = Table(teil, "TOP_PROPERTIES");
        for (QvLong r = 0; r < t->GetRowCount(); ++r) {
            zeilen.push_back({t->GetString(0, r, ""), t->GetString(1, r, ""), t->GetString(2, r, "")});
        }
        return zeilen;
    }

    static std::string Beschriftung(const CPO_QV* kind) {
        return kind != nullptr ? kind->GetStringLocal(HOST_ID_LABEL, "") : "(none)";
    }

    // The scene's row of the carcass in "ZelvaroGenlineMaxLengths": maximum length and thickness.
    static std::pair<double, double> MaxLaenge(const CPO_QV* owner) {
        // The table sits on the scene and not on the line; column 0 holds the carcass GUID. A cell
        // that is not filled reads as -1, which no expected length or thickness equals.
        CQxStringDataTable* t = Table(Scene(), "ZelvaroGenlineMaxLengths");
        const QvLong r = t->FindRow(0, owner->GetGUID());
        return {t->GetDouble(1, r, -1), t->GetDouble(2, r, -1)};
    }
};

// ----- The top-plate assembly of an element -------------------------------------------------------------------------

TEST_F(DeckplattenTest, UnderTheGlobalFasciaFinishTheAssemblyKeepsOnlyItsPlateAndItsFinish) {
    for (const bool global : {false, true}) {
        SCOPED_TRACE(global ? "global fascia finish" : "finish per group");
        // The manufacturer is a property of the scene, so it must be written again after the reset
        // and before anything runs; the catalogue loaded in SetUp stays in force across the
        // resets.
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* korpus = Korpus(global ? "VESX" : "VESK");
        CPO_QV* baugruppe = Place(klasse::VESKA_BG_DECKPLATTE, korpus).Dim({600, 450, 16});
        baugruppe->AddString(k500, "EICHE", true);
        baugruppe->AddString(HOST_ID_PART_ARTICLE_CODE, "VDP-60", true);
        Lauf(baugruppe);
        // With the global finish of VESX the per-group finish is taken off the assembly and it
        // gets no contact polygons; the label and the finish text checked below are the same in
        // both cases.
        EXPECT_EQ(baugruppe->IfIsKey(k500), !global);
        EXPECT_EQ(Host().ContactPolygons(baugruppe).empty(), global);
        EXPECT_EQ(Beschriftung(ChildInSlot(baugruppe, 100, 0)), "VDP-60");
        EXPECT_EQ(baugruppe->GetStringLocal(PID_PANEL_VARIANT_TEXT, ""), "EICHE");
    }
}

// ----- The genline assembly -----------------------------------------------------------------------------------------

TEST_F(DeckplattenTest, AGenlineAssemblyOnOneCarcassGivesItsFinishBackAndPricesNothing) {
    struct Fall {
        const char* name;
        const char* program;
        Shape platte;
        const char* beschriftung;
    };
    // Without an id the plate is inset by 1 mm on each side, (1200 - 1198) / 2 = 1, and has a
    // fixed label. With DP-BG it takes the full width from 0, and the id is its label.
    const Fall faelle[] = {
        {"no plate id in the catalogue", "VESK", {{1198, 450, 16}, {1, 0, 0}}, "VQ_Deckplatte"},
        {"the system's plate id", "VESX", {{1200, 450, 16}, {0, 0, 0}}, "DP-BG"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* korpus = Korpus(f.program);
        korpus->AddString(k500, "EICHE", true);
        CPO_QV* baugruppe = Linienteil(klasse::VESKA_BG_GENLINE_DECKPLATTE, f.program, {korpus});
        Lauf(baugruppe);
        EXPECT_EQ(baugruppe->GetStringLocal(k500, ""), "EICHE");
        EXPECT_EQ(baugruppe->GetStringLocal(k531, ""), "EICHE");
        EXPECT_EQ(korpus->GetStringLocal(k531, ""), "EICHE") << "the finish goes back to the single carcass";
        // Slot 100/0 holds the price position of the whole plate, which this assembly books only
        // when it spans a second carcass.
        EXPECT_EQ(ChildInSlot(baugruppe, 100, 0), nullptr);
        ExpectShape(ShapeOf(ChildInSlot(baugruppe, 10, 0)), f.platte, "plate");
        EXPECT_EQ(Beschriftung(ChildInSlot(baugruppe, 10, 0)), f.beschriftung);
    }
}

TEST_F(DeckplattenTest, AGenlineAssemblyOverTwoCarcassesRecordsTheirEquipmentAndPricesItself) {
    CPO_QV* a = Korpus("VESK");
    CPO_QV* b = Korpus("VESK", 600);
    a->AddString(k500, "EICHE", true);
    // Listed first but machined after the holder; a charger without presence and an idle holder count for nothing.
    Geraet(a, 7900153, 300, PID_LADRIX_PRESENT, 1);
    Geraet(a, 7900154, 100, PID_TV_HOLDER_STATE, 1);
    Geraet(a, 7900153, 400, PID_LADRIX_PRESENT, 0);
    Geraet(b, 7900154, 200, PID_TV_HOLDER_STATE, 0);
    Geraet(b, 7900154, 0, PID_TV_HOLDER_STATE, 2);
    CPO_QV* baugruppe = Linienteil(klasse::VESKA_BG_GENLINE_DECKPLATTE, "VESK", {a, b});
    Lauf(baugruppe);

    // Rows go carcass by carcass in owner order, and the holder comes before the charger within a
    // carcass. The kind is the holder's state, 1 or 2, and 3 for the charger. With the 1 mm inset,
    // 100 + 25 - 1 = 124 and 300 + 25 - 1 = 324; in the carcass at 600, 600 + 0 + 25 - 1 = 624.
    EXPECT_EQ(Zeilen(baugruppe), (std::vector<std::vector<std::string>>{
                                     {"1", "124", "120"}, {"3", "324", "120"}, {"2", "624", "120"}}));
    CPO_QV* position = ChildInSlot(baugruppe, 100, 0);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->GetStringLocalTemp(kArtikel, ""), "DPL");
    EXPECT_DOUBLE_EQ(position->GetDimX(), 1198.0);
    // The delivery time comes first, then one text per recorded row in the same order, with the
    // kind picking the catalogue text: kind 3 gives BEARB_3.
    EXPECT_EQ(ErpTexts(position), (std::vector<std::string>{"Lieferzeit VESK", "bearbeitet (TV), v.l. 124.0 mm",
                                                           "bearbeitet (Ladrix), v.l. 324.0 mm",
                                                           "bearbeitet (Kabel), v.l. 624.0 mm"}));
    EXPECT_FALSE(position->IfIsKey(PID_TOP_PLATE_TAG));
    EXPECT_FALSE(a->ExistsStringLocal(k531)) << "a shared plate gives no finish back";
    EXPECT_EQ(Calls("CQVBasicTools::SetPropertyKeysViaAusfBit"), 1);
}

TEST_F(DeckplattenTest, APlateFromTheLargeMountingLimitOnIsMountedLarge) {
    struct Fall {
        double breite;  // the assembly's width; its position is 2 mm narrower
        bool gross;
    };
    // The limit is 1500 on the position's width. 1502 - 2 meets it exactly, 1501.9995 - 2 =
    // 1499.9995 still counts within a small tolerance, and 1501.99 - 2 = 1499.99 falls short.
    for (const Fall& f : {Fall{1502.0, true}, Fall{1501.9995, true}, Fall{1501.99, false}}) {
        SCOPED_TRACE(f.breite);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* baugruppe = Linienteil(klasse::VESKA_BG_GENLINE_DECKPLATTE, "VESK",
                                       {Korpus("VESK"), Korpus("VESK", 600)}, f.breite);
        Lauf(baugruppe);
        ASSERT_NE(ChildInSlot(baugruppe, 100, 0), nullptr);
        EXPECT_EQ(ChildInSlot(baugruppe, 100, 0)->IfIsKey(PID_TOP_PLATE_LARGE), f.gross);
    }
}

TEST_F(DeckplattenTest, WithoutAnOwnerTheGenlinePassesEndBeforeTheirChildren) {
    for (QvLong klasse : {klasse::VESKA_BG_GENLINE_DECKPLATTE, klasse::VESKA_GENLINE_DECKPLATTE_NEU,
                          klasse::FALVE_DECKPLATTE}) {
        SCOPED_TRACE(klasse);
        CPO_QV* weg = Korpus("VESK");
        CPO_QV* teil = Linienteil(klasse, "VESK", {weg});
        CPO_QV* kind = Place(kHostPart, teil);
        // The carcass goes after the line is built, so the owner table still has a row, but its
        // GUID no longer leads to an object. The child placed beforehand shows by its run count
        // whether the pass got as far as its children.
        Host().DeleteObject(weg);
        Lauf(teil);
        EXPECT_EQ(Runs(kind), 0);
        EXPECT_EQ(ChildInSlot(teil, 10, 0), nullptr);
    }
}

// ----- The new VESKA piece ------------------------------------------------------------------------------------------

TEST_F(DeckplattenTest, TheNewVeskaPiecePricesItselfByPriceGroup) {
    struct Fall {
        const char* name;
        const char* ausfuehrung;
        int korpusse;
        bool einzelposition;
        bool plattenposition;
        const char* korpustext;  // the single carcass's design text; the price suffix follows the colour text
    };
    // EICHE is in price group 1, whose surcharge is 0, so a single carcass gets no position. NUSS
    // is in group 2 and books the 55 surcharge in slot 200/0. Over two carcasses the whole plate
    // is booked in slot 100/0 instead, also for FENIXW.
    const Fall faelle[] = {
        {"group 1 on one carcass", "EICHE", 1, false, false, "EICHE"},
        {"group 2 on one carcass", "NUSS", 1, true, false, " (55,-)"},
        {"two carcasses", "NUSS", 2, false, true, ""},
        {"two carcasses in FENIX", "FENIXW", 2, false, true, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        std::vector<CPO_QV*> korpusse = {Korpus("VESK")};
        if (f.korpusse == 2) korpusse.push_back(Korpus("VESK", 600));
        CPO_QV* stueck = Linienteil(klasse::VESKA_GENLINE_DECKPLATTE_NEU, "VESK", korpusse);
        stueck->AddString(k630, f.ausfuehrung, true);
        Lauf(stueck);
        CPO_QV* korpus = korpusse.front();
        // The colour text is taken from the toolbox, so the test checks where the text and the
        // price suffix go without fixing the wording.
        const std::string farbtext = Util().GetColorCodeText4Print(f.ausfuehrung, k630);
        // The colour code reaches the first owner in each case, even under a shared plate, where
        // option 531 stays unset.
        EXPECT_EQ(korpus->GetStringLocal(PID_COLOUR_CODE, ""), f.ausfuehrung);
        CPO_QV* einzeln = ChildInSlot(stueck, 200, 0);
        EXPECT_EQ(einzeln != nullptr, f.einzelposition);
        if (einzeln != nullptr) {
            EXPECT_EQ(einzeln->GetStringLocalTemp(kArtikel, ""), "DPA");
            EXPECT_EQ(einzeln->GetLongLocal(kPreisgruppe, 0), 2);
            EXPECT_EQ(einzeln->GetStringLocal(HOST_ID_OWNER_GUID, ""), korpus->GetGUID());
            EXPECT_EQ(korpus->GetStringLocal(k531, ""), farbtext + f.korpustext);
        } else if (f.korpusse == 1) {
            EXPECT_EQ(korpus->GetStringLocal(k531, ""), f.korpustext);
        }
        CPO_QV* platte = ChildInSlot(stueck, 100, 0);
        EXPECT_EQ(platte != nullptr, f.plattenposition);
        if (platte == nullptr) continue;
        EXPECT_EQ(platte->GetStringLocalTemp(kArtikel, ""), "DPL");
        EXPECT_DOUBLE_EQ(platte->GetDoubleLocal(kPreis, 0.0), 355.0) << "price group 1 plus the group's surcharge";
        EXPECT_TRUE(platte->IfIsKey(PID_TOP_PLATE_TAG));
        std::vector<std::string> texte = {farbtext + " (55,-)"};
        if (std::string(f.ausfuehrung) != "FENIXW") texte.push_back("Lieferzeit VESK");
        EXPECT_EQ(ErpTexts(platte), texte);
        EXPECT_FALSE(korpus->ExistsStringLocal(k531));
    }
}

TEST_F(DeckplattenTest, TheNewVeskaPieceRecordsBrushOpeningsLastWithoutDepth) {
    CPO_QV* a = Korpus("VESK");
    CPO_QV* b = Korpus("VESK", 600);
    // 100.4 + 25 - 1 = 124.4 is recorded as 124, so positions are kept in whole millimetres.
    Geraet(a, 7900265, 100.4, PID_BRUSH_CUT_DONE, 1);
    Geraet(a, 7900265, 300, PID_BRUSH_CUT_DONE, 0);
    Geraet(a, 7900153, 200, PID_LADRIX_PRESENT, -1);  // any presence but 0 counts for the new piece
    Geraet(b, 7900154, 100, PID_TV_HOLDER_STATE, 1);
    CPO_QV* stueck = Linienteil(klasse::VESKA_GENLINE_DECKPLATTE_NEU, "VESK", {a, b});
    stueck->AddString(k630, "EICHE", true);
    Lauf(stueck);
    // The brush row comes after the charger of the same carcass although it lies further left, yet
    // before the holder of the next: the order is by kind inside each carcass, not by position
    // along the plate.
    EXPECT_EQ(Zeilen(stueck), (std::vector<std::vector<std::string>>{
                                  {"3", "224", "120"}, {"4", "124", ""}, {"1", "724", "120"}}));
    // EICHE has no family, so the length is the default 3000, and the thickness is the part's own
    // 16. Both owners get a row, not just the first.
    EXPECT_EQ(MaxLaenge(a), std::make_pair(3000.0, 16.0));
    EXPECT_EQ(MaxLaenge(b), std::make_pair(3000.0, 16.0));
    // This plate is placed from its right end and top: 1 mm inset plus 1198 width gives 1199, and
    // z is the thickness of 16.
    ExpectShape(ShapeOf(ChildInSlot(stueck, 10, 0)), {{1198, 450, 16}, {1199, 0, 16}}, "plate");
}

// ----- The owner laying its line again ------------------------------------------------------------------------------

TEST_F(DeckplattenTest, OnlyAnOwnerThatRecordsAnotherMaximumLengthLaysItsLineAgain) {
    struct Fall {
        const char* name;
        bool merkmal;       // the owner records the length it lays its line with (the VESKA lowboard does)
        double laenge;      // its recorded length
        bool neu;
    };
    // FENIXW belongs to FENIX with its maximum of 2400. A recorded 3000 differs, so the owner runs
    // again; an owner without the feature is left alone, although the table row is written for it
    // too.
    const Fall faelle[] = {
        {"recorded 3000 under a family of 2400", true, 3000.0, true},
        {"recorded the family's 2400", true, 2400.0, false},
        {"records none (MIRAL, LUMBRA)", false, 0.0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* korpus = Korpus("VESK");
        if (f.merkmal) korpus->F_SD(FN_ZELVARO_DPL_MAXLENGTH_D, f.laenge);
        // A child of the carcass runs when the carcass does, so its run count shows whether the
        // owner was started again.
        CPO_QV* zeuge = Place(kHostPart, korpus);
        CPO_QV* stueck = Linienteil(klasse::VESKA_GENLINE_DECKPLATTE_NEU, "VESK", {korpus});
        stueck->AddString(k630, "FENIXW", true);
        Lauf(stueck);
        EXPECT_EQ(Runs(zeuge), f.neu ? 1 : 0);
        EXPECT_EQ(MaxLaenge(korpus), std::make_pair(2400.0, 16.0));
        // The lowboard lays its line with the recorded row: the next pass finds the lengths equal and settles.
        if (f.merkmal) korpus->F_SD(FN_ZELVARO_DPL_MAXLENGTH_D, MaxLaenge(korpus).first);
        // In the first case the count stays at 1. If the comparison went on failing, the piece
        // would start its owner again at each pass.
        Lauf(stueck);
        EXPECT_EQ(Runs(zeuge), f.neu ? 1 : 0);
    }
}

// ----- The FALVE piece ----------------------------------------------------------------------------------------------

TEST_F(DeckplattenTest, TheFalvePieceTakesItsThicknessAndPricesByPriceGroup) {
    struct Fall {
        const char* name;
        const char* program;
        const char* ausfuehrung;
        double dicke;
        std::pair<double, double> maxLaenge;
        const char* einzelartikel;  // "(none)" when the piece books no single-carcass position
    };
    // HOLZW belongs to HOLZ, which gives a thickness of 19 and, with FQ1, a maximum of 2600. WEISS
    // has no family: thickness 4 and length 3000. Without a surcharge table FALX still gets its
    // single-carcass position, but with an empty article.
    const Fall faelle[] = {
        {"group 4 on one carcass: the whole plate", "FALV", "HOLZW", 19.0, {2600.0, 19.0}, "(none)"},
        {"group 2", "FALV", "WEISS", 4.0, {3000.0, 4.0}, "FDA"},
        {"group 2 without a surcharge article", "FALX", "WEISS", 4.0, {3000.0, 4.0}, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* korpus = Place(kHostPart).Dim({600, 450, 420}).Program(f.program).Feature(
            FN_QV_PLANTYPE_CONSTR_TYPE_S, "FQ1");
        CPO_QV* stueck = Linienteil(klasse::FALVE_DECKPLATTE, f.program, {korpus}, 600.0, 16.0);
        stueck->AddString(k611, f.ausfuehrung, true);
        Lauf(stueck);
        EXPECT_DOUBLE_EQ(stueck->GetDimZ(), f.dicke);
        EXPECT_EQ(MaxLaenge(korpus), f.maxLaenge);
        ExpectShape(ShapeOf(ChildInSlot(stueck, 10, 0)), {{600, 450, f.dicke}, {600, 0, f.dicke}}, "plate");
        EXPECT_EQ(Beschriftung(ChildInSlot(stueck, 10, 0)), "Deckplatte_FQ1");
        EXPECT_EQ(stueck->GetStringLocal(PID_COLOUR_CODE, ""), f.ausfuehrung);
        CPO_QV* einzeln = ChildInSlot(stueck, 200, 0);
        // Three outcomes are kept apart: no position, a position without an article string, and
        // one whose article was set to an empty string.
        EXPECT_EQ(einzeln != nullptr ? einzeln->GetStringLocalTemp(kArtikel, "(unset)") : "(none)",
                  std::string(f.einzelartikel));
        CPO_QV* platte = ChildInSlot(stueck, 100, 0);
        EXPECT_EQ(platte != nullptr, einzeln == nullptr);
        if (platte != nullptr) {
            EXPECT_EQ(platte->GetStringLocalTemp(kArtikel, ""), "FDP");
            // FDP has no price in the catalogue, so the 30 is the FDA surcharge for group 4 alone.
            EXPECT_DOUBLE_EQ(platte->GetDoubleLocal(kPreis, 0.0), 30.0);
            EXPECT_EQ(platte->GetStringLocal(k611, ""), Util().GetColorCodeText4Print(f.ausfuehrung, k611) + " (30,-)");
        } else {
            EXPECT_EQ(einzeln->GetLongLocal(kPreisgruppe, 0), 2);
            EXPECT_TRUE(korpus->IfIsKey(k611));
        }
    }
}

TEST_F(DeckplattenTest, TheFalvePieceRecordsAndMarksTheCutOutsCutIntoIt) {
    CPO_QV* a = Place(kHostPart).Dim({600, 450, 420}).Program("FALV").Feature(FN_QV_PLANTYPE_CONSTR_TYPE_S, "FQ2");
    CPO_QV* b = Place(kHostPart).Dim({600, 450, 420}).At({600, 0, 0}).Program("FALV");
    Geraet(a, 7900234, 100.6, PID_BRUSH_CUT_DONE, 1);
    // With the value 0 this cut-out must yield neither a row nor a mark.
    Geraet(a, 7900234, 300, PID_BRUSH_CUT_DONE, 0);
    Geraet(b, 7900234, 50, PID_BRUSH_CUT_DONE, 1);
    CPO_QV* stueck = Linienteil(klasse::FALVE_DECKPLATTE, "FALV", {a, b}, 1200.0, 16.0);
    stueck->AddString(21612, "WEISS", true);
    Lauf(stueck);
    // No inset here: 100.6 + 25 = 125.6 is rounded to 126, and 600 + 50 + 25 = 675. The depth
    // column stays empty.
    EXPECT_EQ(Zeilen(stueck), (std::vector<std::vector<std::string>>{{"CA_DP", "126", ""}, {"CA_DP", "675", ""}}));
    // Marks take slot 200 with the index 200 plus the row number. Each has the plate's full width
    // and depth, stands 0.6 higher than the 4 mm of a WEISS plate, and is shifted to the recorded
    // position.
    ExpectShape(ShapeOf(ChildInSlot(stueck, 200, 200)), {{1200, 450, 4.6}, {126, 0, 0}}, "first mark");
    ExpectShape(ShapeOf(ChildInSlot(stueck, 200, 201)), {{1200, 450, 4.6}, {675, 0, 0}}, "second mark");
    EXPECT_EQ(Beschriftung(ChildInSlot(stueck, 200, 201)), "BEARBEITUNG_CA_DP");
    CPO_QV* platte = ChildInSlot(stueck, 100, 0);
    ASSERT_NE(platte, nullptr) << "two carcasses: the whole plate";
    // The two rows give one text each; the catalogue has no delivery time for FALV, and the
    // position is printed here without decimals.
    EXPECT_EQ(ErpTexts(platte), (std::vector<std::string>{"bearbeitet (Kabelschnitt), v.l. 126 mm",
                                                         "bearbeitet (Kabelschnitt), v.l. 675 mm"}));
}

// ----- The cable cut-out --------------------------------------------------------------------------------------------

TEST_F(DeckplattenTest, ACutOutInALitDisplayCompartmentLeavesTheLedCableToTheLighting) {
    struct Fall {
        const char* name;
        const char* modell;
        bool beleuchtet;
        QvLong lage;
    };
    // The number at the end of the article picks the table row together with the position: 1 and
    // 120 lead to compartment 2, 2 and 120 to the row marked O. The row with 0 would match KD1-ABC
    // if its ending were read as 0, so that case shows that such an article lights nothing.
    const Fall faelle[] = {
        {"position 1 in the lit compartment 2", "KD1-120", true, 1},
        {"a row marked O", "KD2-120", false, 2},
        {"an article that does not end in a number", "KD1-ABC", false, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* korpus = Place(kHostPart).Dim({1200, 450, 420}).Program("FALV");
        for (const char* fach : {"2", "3"}) {
            Element(korpus).Feature(std::string("FN_ZELVARO_FRONT_") + fach + "_FUNKTION_S", "VT");
            Element(korpus).Feature(std::string("FN_ZELVARO_FRONT_") + fach + "_INNENBELEUCHTUNG_SUFFIX_S", "_LED");
        }
        CPO_QV* schnitt = Place(klasse::FALVE_CABLECUT, korpus).Dim({80, 60, 16}).String(HOST_ID_ARTICLE, f.modell);
        // Set to 1 beforehand so that the lit case has something to clear.
        schnitt->AddLong(PID_LED_CABLE_CUT, 1, true);
        Lauf(schnitt);
        EXPECT_EQ(schnitt->GetLongLocal(PID_BRUSH_CUT, 0), f.lage);
        EXPECT_EQ(schnitt->IfIsKey(PID_CABLE_CUT_KEY), !f.beleuchtet);
        if (f.beleuchtet) {
            EXPECT_EQ(schnitt->GetLongLocal(PID_LED_CABLE_CUT, -1), 0);
            EXPECT_EQ(ChildInSlot(schnitt, 161, 45), nullptr);
        }
        EXPECT_EQ(Beschriftung(ChildInSlot(schnitt, 172, 47)), "CableCutDeckplatteNormal");
    }
}

TEST_F(DeckplattenTest, ATopPlateCutIsPricedOnlyWhileItIsChosen) {
    CPO_QV* korpus = Place(kHostPart).Dim({1200, 450, 420}).Program("FALV");
    CPO_QV* schnitt = Place(klasse::FALVE_CABLECUT, korpus).Dim({80, 60, 16}).String(HOST_ID_ARTICLE, "KD2-120");
    schnitt->AddLong(PID_BRUSH_CUT_DONE, 1, true);
    Lauf(schnitt);
    // Slot 7/5 carries the surcharge of the cut, whose article comes from the AUFPREIS_CA_DP row.
    CPO_QV* position = ChildInSlot(schnitt, 7, 5);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->GetStringLocalTemp(kArtikel, ""), "CA-1");
    EXPECT_EQ(position->GetStringLocal(HOST_ID_OWNER_GUID, ""), korpus->GetGUID());
    EXPECT_EQ(Beschriftung(ChildInSlot(schnitt, 172, 47)), "CableCutDeckplatte");

    schnitt->AddLong(PID_BRUSH_CUT_DONE, 0, true);
    Lauf(schnitt);
    EXPECT_EQ(ChildInSlot(schnitt, 7, 5), position) << "the host keeps the child";
    EXPECT_EQ(position->GetStringLocalTemp(kArtikel, ""), "") << "but the order no longer lists it";
    EXPECT_EQ(Beschriftung(ChildInSlot(schnitt, 172, 47)), "CableCutDeckplatteNormal");
}

}  // namespace

}  // namespace pipeline_test
