// Colours of the model lowboards: the mapped colours and their satin form, the DORSK combination, the design glass,
// the glass of the carcass family mapped once, the priced surcharges with their order texts and the price sum in
// the colour shown, the TOLKE fronts; a surcharge position whose condition ended leaves the order.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "tests/models/ModelScene.h"
#include "tests/support/ClassIds.h"

namespace models_test {

using namespace atrivo::test;

namespace {

// The pair of numbers with which ChildInSlot finds a surcharge position below an element. The
// tests that need the child itself, not just its article, pass the same 55 and 78 as literals.
struct Slot {
    QvLong erste;
    QvLong zweite;
};
constexpr Slot kSatin{55, 78};
constexpr Slot kWunschfarbe{124, 789};
constexpr Slot kDesignglas{561, 1374};

// Shared fixture: every test starts with the catalogue from Katalog() loaded. A test that needs
// other data edits its own copy and loads that before it places the element.
class ModellfarbenTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    // The element with its executions (by number) and its DORSK state.
    static CPO_QV* Modell(QvLong klasse, const std::string& programm, const std::map<QvLong, std::string>& werte,
                          const std::string& quickfarbe = "") {
        // The element is only placed and filled here, not evaluated. The caller can therefore
        // still set values, such as the sound model flag, before it runs the event.
        CPO_QV* e = Place(klasse).Dim({1200, 450, 600}).Body().Program(programm).String(HOST_ID_ARTICLE, "M-1");
        for (const auto& [n, wert] : werte) e->AddString(Vi(n), wert, true);
        // An empty quick colour leaves both DORSK values unset. Otherwise flag and colour are set
        // together, so no test gets one without the other.
        if (!quickfarbe.empty()) {
            e->F_SL(FN_ZELVARO_DORSK_L, 1);
            e->F_SS(FN_ZELVARO_QUICK_FARBE_KORPUS_S, quickfarbe);
        }
        return e;
    }

    // The fallback "(none)" keeps a value that was never written apart from one written as an
    // empty string.
    static std::string Wert(const CPO_QV* e, QvLong n) { return e->GetStringLocal(Vi(n), "(none)"); }

    // The article the position in the slot books in this evaluation, "" when there is none.
    static std::string Gebucht(const CPO_QV* e, Slot slot) {
        // A missing child and a child without an article in this evaluation both give "". A test
        // that must know whether the child exists has to ask ChildInSlot directly.
        const CPO_QV* position = ChildInSlot(e, slot.erste, slot.zweite);
        return position != nullptr ? position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "") : "";
    }
};

TEST_F(ModellfarbenTest, OemLowboardsWriteTheMappedColourAndBookSatinOnlyWithAnArticle) {
    // One case: the inputs are the class, the surface for 596 and whether the satin row exists;
    // teile, tuer and farbe are the values expected in 532, 618 and 630, and satin is the booked
    // article, "" for none.
    struct Fall {
        const char* name;
        QvLong klasse;
        std::string oberflaeche;
        bool satinzeile;
        std::string teile;
        std::string tuer;
        std::string farbe;
        std::string satin;
    };
    // With carcass EICHE, GLAS_SAT gives C_SAT and KLAR gives C. Dropping the surcharge row
    // changes only the booking: the colours stay C_SAT. For SELKA the door shows EICHE, the value
    // of 500, and 630 stays unwritten.
    const Fall faelle[] = {
        {"ORVIK satin", klasse::ORVIK_OEM_PO_LOWBOARD, "GLAS_SAT", true, "C_SAT", "C_SAT", "C_SAT", "AP-SAT"},
        {"ORVIK satin without article", klasse::ORVIK_OEM_PO_LOWBOARD, "GLAS_SAT", false, "C_SAT", "C_SAT", "C_SAT",
         ""},
        {"ORVIK clear", klasse::ORVIK_OEM_PO_LOWBOARD, "KLAR", true, "C", "C", "C", ""},
        {"SELKA satin: the door takes the carcass colour", klasse::SELKA_OEM_PO_LOWBOARD, "GLAS_SAT", true, "C_SAT",
         "EICHE", "(none)", "AP-SAT"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        // A fresh copy for each case, so that a row removed for one case is back for the next.
        json k = Katalog();
        if (!f.satinzeile) OhneAufpreiszeile(k, "AUFPREIS_SAT");
        LoadCatalogueJson(k);
        CPO_QV* e = Modell(f.klasse, kOem, {{500, "EICHE"}, {596, f.oberflaeche}});
        Host().RunEvent(e);
        EXPECT_EQ(Wert(e, 532), f.teile);
        EXPECT_EQ(Wert(e, 618), f.tuer);
        EXPECT_EQ(Wert(e, 630), f.farbe);
        // Expected in all four cases, whatever the surface and whether or not satin is booked.
        EXPECT_EQ(Wert(e, 502), "GM1");
        EXPECT_EQ(Gebucht(e, kSatin), f.satin);
        // Asked only when a booking is expected, because the child is dereferenced without a null
        // check.
        if (!f.satin.empty()) {
            EXPECT_EQ(ChildInSlot(e, 55, 78)->GetStringLocal(HOST_ID_OWNER_GUID, ""), e->GetGUID());
        }
        EXPECT_TRUE(ErpTexts(e).empty()) << "the OEM lowboards write no order text";
    }
}

TEST_F(ModellfarbenTest, OemLowboardsWithoutAMappingRowWriteNothing) {
    for (const QvLong k : {klasse::ORVIK_OEM_PO_LOWBOARD, klasse::SELKA_OEM_PO_LOWBOARD}) {
        Host().ResetScene();
        // GLAS_SAT is the surface that books satin with EICHE in the test above. With BUCHE there
        // is neither a colour nor a position, so satin glass alone is not enough.
        CPO_QV* e = Modell(k, kOem, {{500, "BUCHE"}, {596, "GLAS_SAT"}});
        Host().RunEvent(e);
        for (const QvLong n : {532, 618, 630, 502}) EXPECT_EQ(Wert(e, n), "(none)") << k << " " << n;
        EXPECT_EQ(ChildInSlot(e, 55, 78), nullptr);
    }
}

TEST_F(ModellfarbenTest, DoranOrvikInADorskCombinationBooksNothing) {
    struct Fall {
        const char* name;
        std::string quickfarbe;
        std::string teile;  // what the colour parts show
    };
    // The quick colour replaces ESCHE in 500 and decides the result: EICHE leads to C_SAT, while
    // BUCHE leaves the DG_ORNAMENT from 533 to be shown.
    const Fall faelle[] = {
        {"with a mapping row: the satin form everywhere", "EICHE", "C_SAT"},
        {"without a mapping row: the design glass as chosen", "BUCHE", "DG_ORNAMENT"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        // 618 and 532 start with a satin door and a picker glass, values of the kind that book
        // surcharges outside a combination. Both must be overwritten and must book nothing.
        CPO_QV* e = Modell(klasse::DORAN_ORVIK_PO_LOWBOARD, kDoran,
                           {{500, "ESCHE"}, {533, "DG_ORNAMENT"}, {618, "WEISS_SAT"}, {532, kPicker}}, f.quickfarbe);
        Host().RunEvent(e);
        EXPECT_EQ(Wert(e, 500), f.quickfarbe);
        EXPECT_EQ(Wert(e, 532), f.teile);
        EXPECT_EQ(Wert(e, 618), f.teile);
        EXPECT_EQ(e->GetStringLocal(PID_COLOUR_CODE, ""), f.teile);
        // Stricter than an empty Gebucht: the positions must not exist at all, not merely lack an
        // article.
        for (const Slot s : {kSatin, kWunschfarbe, kDesignglas}) EXPECT_EQ(ChildInSlot(e, s.erste, s.zweite), nullptr);
        EXPECT_TRUE(ErpTexts(e).empty());
    }
}

TEST_F(ModellfarbenTest, DoranOrvikBooksTheDesignGlassOnlyWhenItsTextureDiffers) {
    struct Fall {
        const char* name;
        std::string glas;
        std::string textur;
        std::string designglas;
    };
    // DG_ORNAMENT has the texture DG_TEX, so the two differ and AP-DG is booked. KLAR has the
    // texture KLAR, so nothing is booked.
    const Fall faelle[] = {
        {"a design glass with a texture of its own", "DG_ORNAMENT", "DG_TEX", "AP-DG"},
        {"a glass that maps to itself", "KLAR", "KLAR", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        CPO_QV* e = Modell(klasse::DORAN_ORVIK_PO_LOWBOARD, kDoran, {{500, "EICHE"}, {533, f.glas}});
        Host().RunEvent(e);
        EXPECT_EQ(Wert(e, 520), f.textur);
        EXPECT_EQ(Wert(e, 532), f.glas);
        EXPECT_EQ(Gebucht(e, kDesignglas), f.designglas);
        // The printed name is taken from the utility, so the test fixes only how it is combined
        // with the price. Without a surcharge 630 holds the bare glass code instead.
        const std::string druck = GetZelvaroUtil()->GetColorCodeText4Print(f.glas, Vi(531));
        EXPECT_EQ(Wert(e, 630), f.designglas.empty() ? f.glas : druck + " (120,-)");
    }
}

TEST_F(ModellfarbenTest, DoranOrvikMapsAGlassOfTheCarcassFamilyOnlyOnce) {
    for (const bool vorhanden : {false, true}) {
        SCOPED_TRACE(vorhanden ? "glass and door already set" : "first pass");
        Host().ResetScene();
        std::map<QvLong, std::string> werte = {{500, "EICHE"}, {533, "DG_CM"}};
        // On the first pass DG_CM becomes C in 532, 618 and 520, and 502 receives GM1. With glass
        // and door already set both keep their values, 520 and the colour code show DG_CM, and 502
        // stays unwritten.
        if (vorhanden) {
            werte[532] = "ALT_GLAS";
            werte[618] = "ALT_TUER";
        }
        CPO_QV* e = Modell(klasse::DORAN_ORVIK_PO_LOWBOARD, kDoran, werte);
        Host().RunEvent(e);
        EXPECT_EQ(Wert(e, 532), vorhanden ? "ALT_GLAS" : "C");
        EXPECT_EQ(Wert(e, 618), vorhanden ? "ALT_TUER" : "C");
        EXPECT_EQ(Wert(e, 520), vorhanden ? "DG_CM" : "C");
        EXPECT_EQ(Wert(e, 502), vorhanden ? "(none)" : "GM1");
        EXPECT_EQ(e->GetStringLocal(PID_COLOUR_CODE, ""), vorhanden ? "DG_CM" : "C");
    }
}

TEST_F(ModellfarbenTest, DoranOrvikPricesSatinAndWishColourWithOrderTexts) {
    // A glass of the carcass family keeps the glass and door colours already set; they decide the surcharges.
    CPO_QV* e = Modell(klasse::DORAN_ORVIK_PO_LOWBOARD, kDoran,
                       {{500, "EICHE"}, {533, "DG_CM"}, {532, "KLAR_SAT"}, {618, kPicker}});
    Host().RunEvent(e);
    EXPECT_EQ(Gebucht(e, kSatin), "AP-SAT");
    EXPECT_EQ(Gebucht(e, kWunschfarbe), "AP-WF");
    // Comparing the whole vector also fixes the order, satin before wish colour, and rules out any
    // further text.
    EXPECT_EQ(ErpTexts(e), (std::vector<std::string>{"Satiniert: 50,-", "Wunschfarbe: 80,-"}));
}

// A program without a glass texture of its own: the texture the glass is compared with is empty, so that a picker
// glass books matt, wish colour and design glass at once.
TEST_F(ModellfarbenTest, DoranSelkaShowsTheSumOfItsSurchargesInTheColour) {
    struct Fall {
        const char* name;
        bool satinpreis;
        std::string glas;
        std::vector<std::string> gebucht;
        std::string preis;
    };
    // The first case adds 50 for satin, 80 for the wish colour and 120 for the design glass,
    // giving 250. In the second satin counts 0, so only the 120 remains.
    const Fall faelle[] = {
        {"matt, wish colour and design glass", true, kPicker, {"AP-SAT", "AP-WF", "AP-DG"}, " (250,-)"},
        {"satin alone, priced 0", false, "KLAR_SAT", {"AP-SAT", "", "AP-DG"}, " (120,-)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        json k = Katalog();
        k["options"][kDoran].erase("520");
        // The article stays in the catalogue as an empty object, so the position is still booked
        // but adds nothing to the sum.
        if (!f.satinpreis) k["articles"][kDoran]["AP-SAT"] = json::object();
        LoadCatalogueJson(k);
        CPO_QV* e = Modell(klasse::DORAN_SELKA_PO_LOWBOARD, kDoran, {{500, "EICHE"}, {532, f.glas}});
        Host().RunEvent(e);
        EXPECT_EQ(Wert(e, 618), "EICHE");
        EXPECT_EQ(e->GetStringLocal(PID_COLOUR_CODE, ""), f.glas);
        EXPECT_EQ((std::vector<std::string>{Gebucht(e, kSatin), Gebucht(e, kWunschfarbe), Gebucht(e, kDesignglas)}),
                  f.gebucht);
        EXPECT_EQ(Wert(e, 630), GetZelvaroUtil()->GetColorCodeText4Print(f.glas, Vi(532)) + f.preis);
        EXPECT_TRUE(ErpTexts(e).empty());
    }
}

// Unlike the test above, the options for 520 stay in the catalogue, so no design glass is booked.
// Satin is the only surcharge and is priced 0: the position exists, but the colour text gets no
// price in brackets.
TEST_F(ModellfarbenTest, DoranSelkaWithASumOfZeroShowsNoPrice) {
    json k = Katalog();
    k["articles"][kDoran]["AP-SAT"] = json::object();
    LoadCatalogueJson(k);
    CPO_QV* e = Modell(klasse::DORAN_SELKA_PO_LOWBOARD, kDoran, {{500, "EICHE"}, {532, "KLAR_SAT"}});
    Host().RunEvent(e);
    EXPECT_EQ(Gebucht(e, kSatin), "AP-SAT");
    EXPECT_EQ(Gebucht(e, kDesignglas), "");
    EXPECT_EQ(Wert(e, 630), GetZelvaroUtil()->GetColorCodeText4Print("KLAR_SAT", Vi(532)));
}

TEST_F(ModellfarbenTest, DoranTolkeSoundModelShowsTheFabricFrontAndLeavesTheDoor) {
    for (const bool sound : {false, true}) {
        SCOPED_TRACE(sound ? "sound model" : "normal model");
        Host().ResetScene();
        // Both old values are set so that each run shows which one is left alone: the sound model
        // replaces only 502, the normal model only 618.
        CPO_QV* e = Modell(klasse::DORAN_TOLKE_PO_LOWBOARD, kDoran, {{500, "EICHE"}, {502, "ALT_FRONT"}, {618, "ALT_TUER"}});
        if (sound) e->F_SL(FN_ZELVARO_SOUNDMODELL_L, 1);
        Host().RunEvent(e);
        EXPECT_EQ(Wert(e, 502), sound ? "STOFF_GRAU" : "ALT_FRONT");
        EXPECT_EQ(Wert(e, 618), sound ? "ALT_TUER" : "FRONT_EICHE");
        EXPECT_EQ(Wert(e, 520), "EICHE");
        EXPECT_EQ(Wert(e, 532), "EICHE");
    }
}

TEST_F(ModellfarbenTest, DoranTolkeInADorskCombinationTakesTheQuickColour) {
    // The quick colour BUCHE replaces EICHE before the fabric is chosen: the front is STOFF_BEIGE,
    // where EICHE gave STOFF_GRAU above.
    CPO_QV* e = Modell(klasse::DORAN_TOLKE_PO_LOWBOARD, kDoran, {{500, "EICHE"}}, "BUCHE");
    e->F_SL(FN_ZELVARO_SOUNDMODELL_L, 1);
    Host().RunEvent(e);
    EXPECT_EQ(Wert(e, 500), "BUCHE");
    EXPECT_EQ(Wert(e, 502), "STOFF_BEIGE");
    EXPECT_EQ(Wert(e, 532), "BUCHE");
}

// Children stay: once the glass is no longer satin the position is still there, but the order no longer lists it.
TEST_F(ModellfarbenTest, TheOrderDropsTheSatinSurchargeOnceTheGlassIsNotSatin) {
    CPO_QV* e = Modell(klasse::ORVIK_OEM_PO_LOWBOARD, kOem, {{500, "EICHE"}, {596, "GLAS_SAT"}});
    // A recalculation and a settled order are used here instead of a single event, since the test
    // reads the articles of the order and not just the element.
    Host().Recalculate();
    Host().SettleOrder();
    EXPECT_TRUE(Hat(Auftragsartikel(), "AP-SAT"));
    const CPO_QV* position = ChildInSlot(e, 55, 78);
    // Stops the test here if there is no child; otherwise the pointer comparison at the end could
    // pass with null on both sides.
    ASSERT_NE(position, nullptr);

    e->AddString(Vi(596), "KLAR", true);
    Host().Recalculate();
    Host().SettleOrder();
    EXPECT_FALSE(Hat(Auftragsartikel(), "AP-SAT"));
    EXPECT_EQ(ChildInSlot(e, 55, 78), position) << "the child stays";
    EXPECT_EQ(Wert(e, 532), "C");
}

}  // namespace
}  // namespace models_test
