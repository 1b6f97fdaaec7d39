// The fascia carcass as the order describes it: front type and surface per height unit with their article text
// lines, the cable-drilling patterns, and the set-up type with its plinth colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "tests/support/Scene.h"

namespace commerce_test {

using namespace atrivo::test;
namespace {

// Several gaps here are deliberate test data: [QV_AUSF_NCS]GLANZ is missing from
// P-ERP-VALUE-MAPPING, AM_FREI has no finish text, and Soundsystem_PJA2 has no text. Filling one
// of them changes the expected article lines below.
constexpr const char* kCatalogue = R"({
  "manufacturer": "zelvaro",
  "options": { "P": { "500": { "id": 7950500 }, "502": { "id": 7950502 }, "506": { "id": 7950506 },
                      "508": { "id": 7950508 }, "513": { "id": 7950513 } } },
  "tables": { "P-ERP-VALUE-MAPPING": [ ["[QV_AUSF_NCS]MATT", "NCSM-"] ] },
  "colourPicker": {
    "NCS MATT": { "type": "NCS", "properties": ["[QV_AUSF_NCS]MATT", "S1050-Y90R", "MATT"] },
    "NCS FREMD": { "type": "NCS", "properties": ["[QV_AUSF_NCS]GLANZ", "S1050-Y90R", "GLANZ"] },
    "NCS KURZ": { "type": "NCS", "properties": ["[QV_AUSF_NCS]MATT", "S1", "MATT"] } },
  "rangeTables": { "P-aufpreise": [ { "row": "SOCKEL_WUNSCHFARBE", "ranges": [null, null], "value": "SO-WF" } ] },
  "articles": { "P": { "SO-WF": { "prices": { "1": 45.0 } } } },
  "switchConstants": { "CTP_ZELVARO_SCHALTERKONSTANTE_L": [ { "keys": ["EDGEFUSS", "AM_FREI"], "value": 1 } ] },
  "texts": {
    "zelvaro-global": { "FRONTTYP_7900121": "Klappe SP", "FRONTTYP_7900119": "Tuer", "FRONTTYP_7900123": "Sound",
                        "FRONTTYP_7900118": "Klappe", "FRONTTYP_7900117": "Schublade",
                        "U": "unten", "O": "oben", "L": "links", "DOPPELTUER": "Doppeltuer",
                        "Soundsystem_QOA3_L": "QOA3 links", "[QV_AUSF_NCS]MATT": "NCS matt",
                        "DURCHLASS_L": "Durchlass links", "DURCHLASS_R": "Durchlass rechts",
                        "VELD_SOCKEL": "Sockel", "VELD_WAHA": "Wandhalter", "VELD_EDGEFUSS": "Edgefuss",
                        "VELD_ALUFUSS": "Alufuss", "VELD_RT-ST": "RT gestapelt", "txtOberflaeche": "Oberflaeche" },
    "finish": { "WEISS": "Weiss", "AM_ALU": "Alu" } }
})";

// The ids have to equal those of the options block above, since the tests write the option values
// directly under them.
constexpr QvLong k500 = 7950500;
constexpr QvLong k502 = 7950502;
constexpr QvLong k506 = 7950506;
constexpr QvLong k508 = 7950508;
constexpr QvLong k513 = 7950513;

const std::string kTyp = "_TYP_S";
const std::string kOberflaeche = "_OBERFLAECHE_S";

class FrontInfosTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        LoadCatalogue(kCatalogue);
    }

    // The default height z of 19 stands for a carcass on its plinth, so the article texts of such
    // a carcass end with the line "Sockel" unless an option changes the set-up type.
    static CPO_QV* Korpus(QvPoint3 dim, const std::string& konstruktion = "Korpus_Fronten_planbar", double z = 19.0) {
        CPO_QV* korpus = Place(klasse::BLENDENKORPUS).Dim(dim).At({0, 0, z}).Maker("zelvaro").Program("P");
        korpus->F_SS("FN_QV_PLANTYPE_CONSTR_TYPE_S", konstruktion);
        return korpus;
    }
    // The front takes its width from the carcass. Its height and its height unit are given
    // separately, so a test can combine them freely or leave the unit empty.
    static CPO_QV* Front(CPO_QV* korpus, QvLong klasse, double hoehe, const std::string& he,
                         const std::string& finish = "WEISS") {
        CPO_QV* front = Place(klasse, korpus).Dim({korpus->GetDimX(), 20, hoehe});
        front->AddString(k513, he, true);
        front->AddString(k500, finish, true);
        return front;
    }
    // The fallback "(keins)" tells a feature that is absent from one that was written as an empty
    // text; the tests rely on that difference.
    static std::string Erp(CPO_QV* korpus, const std::string& he, const std::string& suffix) {
        return korpus->F_GS(ZelvaroErpHeKey(he, suffix), "(keins)");
    }
    static std::vector<std::string> Texte(CPO_QV* korpus) { return Host().ErpTexts(korpus); }
};

// The hint 101 needs both conditions: a depth of 356 within the tolerance, which 356.0005 meets
// and 357 does not, and a holder state other than 0. The type, surface and text of the flap are
// the same in all four cases.
TEST_F(FrontInfosTest, AFreeTVHolderOverTheSPFlapOfA356DeepCarcassRaisesItsHint) {
    const struct {
        double tiefe;
        QvLong zustand;
        bool hinweis;
    } cases[] = {{356.0, 1, true}, {356.0005, 2, true}, {357.0, 1, false}, {356.0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tiefe) + " state " + std::to_string(c.zustand));
        CPO_QV* korpus = Korpus({1260, c.tiefe, 420});
        CPO_QV* klappe = Front(korpus, klasse::KLAPPE_SP, 210, "HE04");
        klappe->AddString(k502, "WEISS", true);
        Place(klasse::EIGENSCH_TVHALTER_FREI, korpus).Long(PID_TV_HOLDER_STATE, c.zustand);
        Util().SetzeDurchlassundFrontInfosAnArtikel(korpus);
        EXPECT_EQ(Erp(korpus, "HE04", kTyp), "KL-210-SP");
        // The line is put together from the unit, the type code, the text of FRONTTYP_7900121, the
        // text of U and the finish text of WEISS.
        EXPECT_EQ(Texte(korpus).front(), "HE04: KL-210-SP: Klappe SP unten - Weiss");
        EXPECT_EQ(HintsOf(korpus), c.hinweis ? Hints{"101"} : Hints{});
    }
}

// The limit belongs to the double door: 945.0 gives LR and the text Doppeltuer, while 944.9 falls
// back to the hinge side L stored on the carcass and the text of a single door.
TEST_F(FrontInfosTest, DoorContainerOpensToBothSidesFrom945Wide) {
    for (const double breite : {945.0, 944.9}) {
        SCOPED_TRACE(breite);
        CPO_QV* korpus = Korpus({breite, 400, 420});
        korpus->AddString(HOST_ID_HINGE_SIDE, "L", true);
        Front(korpus, klasse::TUERCONTAINER, 420, "HE02");
        Util().SetzeDurchlassundFrontInfosAnArtikel(korpus);
        // The exact comparison is sound because breite is a copy of the same literal, without any
        // arithmetic in between.
        const bool doppel = breite == 945.0;
        EXPECT_EQ(Erp(korpus, "HE02", kTyp), doppel ? "DT-420-LR" : "DT-420-L");
        EXPECT_EQ(Erp(korpus, "HE02", kOberflaeche), "WEISS");
        EXPECT_EQ(Texte(korpus).front(),
                  doppel ? "HE02: DT-420-LR: Doppeltuer - Weiss" : "HE02: DT-420-L: Tuer links - Weiss");
    }
}

// The four fronts fill the carcass: 315 + 210 + 105 + 105 = 735. Together they cover a sound
// system with and without a side, a drawer with a function and a picker colour, and a flap without
// a height unit.
TEST_F(FrontInfosTest, PlannableFrontsReplaceEveryHeightUnitAndNameSoundSystems) {
    CPO_QV* korpus = Korpus({1260, 400, 735});
    // Leftovers of an earlier evaluation in units 7 and 17, which no front below occupies. Both
    // have to be gone afterwards, although unit 17 lies far above what this carcass can hold.
    korpus->F_SS(ZelvaroErpHeKey(7, kTyp), "ALT");
    korpus->F_SS(ZelvaroErpHeKey(17, kOberflaeche), "ALT");
    CPO_QV* qoa3 = Front(korpus, klasse::SOUNDSYSTEM, 315, "HE03");
    qoa3->F_SS("FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S", "Soundsystem_QOA3_L");
    qoa3->AddString(PID_SOUND_SIDE, "L", true);
    // Front() has already written WEISS under option 500. The expected surface AM_ALU shows that a
    // sound system takes its surface from option 502 instead.
    qoa3->AddString(k502, "AM_ALU", true);
    CPO_QV* pja = Front(korpus, klasse::SOUNDSYSTEM, 210, "HE05");
    // This sound system gets neither a side nor a value for option 502, so its article line
    // further down has no surface and no system text but keeps both separators.
    pja->F_SS("FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S", "Soundsystem_PJA2");
    Front(korpus, klasse::SCHUBLADE, 105, "HE06", "NCS MATT")->AddString(PID_DRAWER_FUNCTION_ID, "J", true);
    Front(korpus, klasse::KLAPPE, 105, "")->AddString(PID_FLAP_FUNCTION_ID, "_O", true);
    Util().SetzeDurchlassundFrontInfosAnArtikel(korpus);

    EXPECT_EQ(Erp(korpus, "HE03", kTyp), "SS-315-Soundsystem_QOA3_L-L");
    EXPECT_EQ(Erp(korpus, "HE03", kOberflaeche), "AM_ALU");
    EXPECT_EQ(Erp(korpus, "HE05", kTyp), "SS-210-Soundsystem_PJA") << "without side, less its last character";
    // The drawer function J appears as E in the type code, whereas the flap's "_O" appears as O
    // behind the dash.
    EXPECT_EQ(Erp(korpus, "HE06", kTyp), "SL-105-E");
    EXPECT_EQ(Erp(korpus, "HE06", kOberflaeche), "NCSM-S10-Y90R") << "the mapped picker property and the NCS code";
    EXPECT_EQ(Erp(korpus, "", kTyp), "KL-105-O") << "a front without height unit writes under the empty code";
    EXPECT_EQ(Erp(korpus, "HE07", kTyp), "(keins)");
    EXPECT_EQ(Erp(korpus, "HE17", kOberflaeche), "(keins)");
    // Written from the last front found to the first.
    EXPECT_EQ(Texte(korpus), (std::vector<std::string>{
                                 ": KL-105-O: Klappe oben - Weiss",
                                 "HE06: SL-105-E: Schublade  - NCS matt - S10-Y90R",
                                 "HE05: SS-210-Soundsystem_PJA: Sound -  | ",
                                 "HE03: SS-315-Soundsystem_QOA3_L-L: Sound - Alu | QOA3 links",
                                 "Sockel",
                             }));
}

// The surface is the mapped property followed by the shortened code. NCS FREMD has no mapping, so
// S10-Y90R stands alone; NCS KURZ has one, but S1 is too short to cut and gives NCSM-S1.
TEST_F(FrontInfosTest, PickerSurfacesOfUnknownPropertiesAndShortCodes) {
    CPO_QV* korpus = Korpus({1260, 400, 420});
    Front(korpus, klasse::SCHUBLADE, 105, "HE01", "NCS FREMD");
    Front(korpus, klasse::SCHUBLADE, 105, "HE02", "NCS KURZ");
    // The second front in HE01. As fronts are written from the last to the first, the drawer is
    // written after this flap and its values remain.
    Front(korpus, klasse::KLAPPE, 105, "HE01", "WEISS");
    Util().SetzeDurchlassundFrontInfosAnArtikel(korpus);
    EXPECT_EQ(Erp(korpus, "HE01", kTyp), "SL-105") << "of two fronts in one unit, the one found first stays";
    EXPECT_EQ(Erp(korpus, "HE01", kOberflaeche), "S10-Y90R") << "an unmapped picker property leaves the code";
    EXPECT_EQ(Erp(korpus, "HE02", kOberflaeche), "NCSM-S1") << "a code too short for its system stays as it is";
}

// The unit comes from the carcass height: 315 / 105 = 3 gives HE03 and 1260 / 105 = 12 gives HE12.
// The flap's own height of 300 appears in neither the unit nor the type.
TEST_F(FrontInfosTest, FireplaceCarcassNamesItsFlapOrNothing) {
    CPO_QV* ohne = Korpus({1260, 400, 315}, "Fyron_Small");
    Util().SetzeDurchlassundFrontInfosAnArtikel(ohne);
    // Without a flap the features are written as empty texts, not left out; otherwise the fallback
    // "(keins)" would come back.
    EXPECT_EQ(Erp(ohne, "HE03", kTyp), "");
    EXPECT_EQ(Erp(ohne, "HE03", kOberflaeche), "");
    EXPECT_EQ(Texte(ohne).front(), "");

    CPO_QV* mit = Korpus({1260, 400, 1260}, "Embrix_mittel");
    Place(klasse::KLAPPE_EMBRIX, mit).Dim({1260, 20, 300}).String(k500, "WEISS");
    // A value in a unit the flap does not use, as a counterpart to the leftovers in the test of
    // the plannable fronts.
    mit->F_SS(ZelvaroErpHeKey(3, kTyp), "BLEIBT");
    Util().SetzeDurchlassundFrontInfosAnArtikel(mit);
    EXPECT_EQ(Erp(mit, "HE12", kTyp), "KL-1260");
    EXPECT_EQ(Erp(mit, "HE12", kOberflaeche), "WEISS");
    EXPECT_EQ(Erp(mit, "HE03", kTyp), "BLEIBT") << "only plannable fronts clear the other units";
    EXPECT_EQ(Texte(mit).front(), "HE12: KL-1260 - Weiss");
}

// A digit stands for one drilling of its side, in the order of placement, 1 if it is present. The
// left and right patterns are filled up to twelve digits but not cut: thirteen drillings give
// thirteen digits. The side X counts nowhere, and the Glimra flag sets the first of the five
// digits for O.
TEST_F(FrontInfosTest, DrillingPatternsPerSide) {
    struct Bohrung {
        const char* seite;
        QvLong vorhanden;
    };
    const struct {
        std::vector<Bohrung> bohrungen;
        QvLong glimra;
        const char* l;
        const char* r;
        const char* o;
    } cases[] = {
        {{{"L", 1}, {"L", 0}, {"R", 1}}, 0, "100000000000", "100000000000", "00000"},
        {{{"L", 0}, {"L", 0}, {"L", 0}, {"L", 0}, {"L", 0}, {"L", 0}, {"L", 0}, {"L", 0}, {"L", 0}, {"L", 0},
          {"L", 0}, {"L", 0}, {"L", 1}},
         0, "0000000000001", "000000000000", "00000"},
        {{{"X", 1}}, 1, "000000000000", "000000000000", "10000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.l);
        CPO_QV* korpus = Korpus({1260, 400, 420}, "Klappenkorpus");
        korpus->AddLong(PID_GLIMRA_FLAG_800, c.glimra, true);
        // The order of the list decides the result. Positions are counted per side: in the first
        // case the right drilling is placed third and still sets the first digit on the right.
        for (const Bohrung& b : c.bohrungen) {
            Place(klasse::EIGENSCH_DURCHLASSBOHRUNG, korpus)
                .String(PID_DRILLING_SIDE, b.seite)
                .Long(PID_DRILLING_PRESENT, b.vorhanden)
                .String(PID_DRILLING_RASTER_CODE, "525");
        }
        Util().SetzeDurchlassundFrontInfosAnArtikel(korpus);
        EXPECT_EQ(korpus->F_GS("FN_ZELVARO_ERP_KABELBOHRUNG_L_S", "-"), c.l);
        EXPECT_EQ(korpus->F_GS("FN_ZELVARO_ERP_KABELBOHRUNG_R_S", "-"), c.r);
        EXPECT_EQ(korpus->F_GS("FN_ZELVARO_ERP_KABELBOHRUNG_O_S", "-"), c.o);
        EXPECT_EQ(korpus->F_GS("FN_ZELVARO_ERP_KABELBOHRUNG_U_S", "-"), "00000");
    }
    // A new carcass with a single drilling, so that the number and order of the article lines can
    // be checked. The assertion on the size guards the access to texte[1].
    CPO_QV* korpus = Korpus({1260, 400, 420}, "Klappenkorpus");
    Place(klasse::EIGENSCH_DURCHLASSBOHRUNG, korpus)
        .String(PID_DRILLING_SIDE, "R")
        .Long(PID_DRILLING_PRESENT, 1)
        .String(PID_DRILLING_RASTER_CODE, "525");
    Util().SetzeDurchlassundFrontInfosAnArtikel(korpus);
    const std::vector<std::string> texte = Texte(korpus);
    ASSERT_EQ(texte.size(), 3u) << "front, drilling, set-up type";
    EXPECT_EQ(texte[1], "5205: Durchlass rechts | 100000000000");

    // Without a drilling the pattern features are not touched, so an earlier value survives the
    // evaluation.
    CPO_QV* ohne = Korpus({1260, 400, 420}, "Klappenkorpus");
    ohne->F_SS("FN_ZELVARO_ERP_KABELBOHRUNG_L_S", "BLEIBT");
    Util().SetzeDurchlassundFrontInfosAnArtikel(ohne);
    EXPECT_EQ(ohne->F_GS("FN_ZELVARO_ERP_KABELBOHRUNG_L_S", ""), "BLEIBT") << "no drilling, no new pattern";
}

// The carcass has no front below it, so the unit follows from its own height: 315 / 105 = 3 is
// padded to HE03, while 367.5 / 105 = 3.5 becomes HE3.5 without padding. The surface comes from
// option 502.
TEST_F(FrontInfosTest, ACarcassThatIsOneFlapNamesItself) {
    // One unit, two units, a fractional unit: each writes under its own code.
    const struct {
        double hoehe;
        const char* he;
        const char* typ;
    } cases[] = {{315, "HE03", "KL-315"}, {1260, "HE12", "KL-1260"}, {367.5, "HE3.5", "KL-367.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.he);
        CPO_QV* korpus = Korpus({1260, 400, c.hoehe}, "Klappenkorpus");
        korpus->AddString(k502, "WEISS", true);
        Util().SetzeDurchlassundFrontInfosAnArtikel(korpus);
        EXPECT_EQ(Erp(korpus, c.he, kTyp), c.typ);
        EXPECT_EQ(Erp(korpus, c.he, kOberflaeche), "WEISS");
        EXPECT_EQ(Texte(korpus).front(), std::string(c.he) + ": " + c.typ + ": Klappe unten - Weiss | ");
    }
}

// ----- Set-up type --------------------------------------------------------------------------------------------------

TEST_F(FrontInfosTest, SetUpTypeByHeightFeetAndRoomDivider) {
    // The cases also fix which rule wins. A foot frame beats the wall hanger 668, and a room
    // divider beats it too. Option 803 gives a foot frame for the value 1, but for 2 it leaves a
    // plinth at 185, a height the other plinth cases do not reach.
    const struct {
        const char* name;
        double z;
        std::vector<std::pair<QvLong, QvLong>> optionen;
        const char* raumteiler;
        const char* wert;
        const char* aufstellart;
        const char* text;
    } cases[] = {
        {"plinth", 19.0, {}, "", "SOCKEL", "", "Sockel"},
        {"plinth within the tolerance", 19.0005, {}, "", "SOCKEL", "", "Sockel"},
        {"raised", 400.0, {}, "", "WANDHALTER", "_W", "Wandhalter"},
        {"803 = 2 is no foot frame but raises the plinth", 185.0, {{PID_PLINTH_OPTION_803, 2}}, "", "SOCKEL", "",
         "Sockel"},
        {"foot frame on a wall hanger", 185.0, {{PID_WALL_HANGER_668, 1}, {PID_PLINTH_OPTION_803, 1}}, "",
         "FUSSGESTELL", "", ""},
        {"blade", 160.0, {{PID_PLINTH_OPTION_893, 1}}, "", "BLADE", "", ""},
        {"stacked", 19.0, {{PID_PLINTH_OPTION_834, 1}}, "", "GESTAPELT", "", ""},
        {"room divider above its plinth", 400.0, {}, "RT_mit", "RAUMTEILER-GESTAPELT", "", "RT gestapelt"},
        {"room divider on a wall hanger", 19.0, {{PID_WALL_HANGER_668, 1}}, "RT_mit", "RAUMTEILER-SOCKEL", "", ""},
        {"wall hanger", 19.0, {{PID_WALL_HANGER_668, 1}}, "", "WANDHALTER", "_W", "Wandhalter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* korpus = Korpus({1260, 400, 420}, "Klappenkorpus", c.z);
        for (const auto& [id, wert] : c.optionen) korpus->AddLong(id, wert, true);
        // The option is written even when the divider is empty, so an empty text must count as no
        // room divider.
        korpus->AddString(k508, c.raumteiler, true);
        // A leftover value: if the evaluation skipped a case, "ALT" would show up in the
        // comparison below.
        korpus->F_SS("FN_ZELVARO_ERP_AUFSTELLART_S", "ALT");
        Util().SetzeDurchlassundFrontInfosAnArtikel(korpus);
        EXPECT_EQ(korpus->F_GS("FN_ZELVARO_ERP_AUFSTELLART_S", "-"), c.wert);
        // This second feature holds "_W" for WANDHALTER alone. It stays empty for a foot frame
        // even though the wall hanger option is set there.
        EXPECT_EQ(korpus->F_GS("FN_ZELVARO_AUFSTELLART_S", "-"), c.aufstellart);
        // The set-up type is the last line of the article texts, after the front and any drilling.
        // It is present but empty where no text is expected.
        EXPECT_EQ(Texte(korpus).back(), c.text);
    }
}

// Option 834 means edge feet at a height of 130, although at 19 it gave GESTAPELT above. The
// surcharge of 45 is found through the row SOCKEL_WUNSCHFARBE and the article SO-WF. It is dropped
// when a left neighbour exists, or when the switch constant for EDGEFUSS and AM_FREI is 1.
TEST_F(FrontInfosTest, FeetUnderAColouredPlinthPricedOnlyOnTheStartElement) {
    const struct {
        const char* name;
        QvLong option;
        double z;
        const char* farbe;
        bool start;
        const char* wert;
        const char* text;
    } cases[] = {
        {"aluminium feet", PID_PLINTH_OPTION_758, 76.0, "AM_ALU", true, "ALUFUSS",
         "Alufuss, Oberflaeche: Alu (45,-)"},
        {"not the start element", PID_PLINTH_OPTION_758, 76.0, "AM_ALU", false, "ALUFUSS",
         "Alufuss, Oberflaeche: Alu"},
        {"edge feet, colour without surcharge", PID_PLINTH_OPTION_834, 130.0, "AM_FREI", true, "EDGEFUSS",
         "Edgefuss, Oberflaeche: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* korpus = Korpus({1260, 400, 420}, "Klappenkorpus", c.z);
        korpus->AddLong(c.option, 1, true);
        korpus->AddString(k506, c.farbe, true);
        // A row in the left neighbour table is what makes the carcass no start element; without it
        // the carcass counts as the start of its row.
        if (!c.start) WriteRow(korpus, "Nachbarn_links", "{LINKS}", {0, 400, 0, 420}, "0");
        Util().SetzeDurchlassundFrontInfosAnArtikel(korpus);
        EXPECT_EQ(korpus->F_GS("FN_ZELVARO_ERP_AUFSTELLART_S", "-"), c.wert);
        EXPECT_EQ(Texte(korpus).back(), c.text);
        const bool gepreist = std::string(c.text).ends_with(",-)");
        CPO_QV* position = Host().ChildInSlot(korpus, 6417, 7542);
        // The position must exist exactly when the text ends in a price. ASSERT leaves the test on
        // a mismatch, so the reads below do not meet a null pointer.
        ASSERT_EQ(position != nullptr, gepreist);
        if (gepreist) {
            EXPECT_EQ(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "SO-WF");
            EXPECT_EQ(position->GetStringLocal(HOST_ID_OWNER_GUID, ""), korpus->GetGUID());
        }
    }
}

// Both foot options are set at the height of edge feet, and 834 wins over 758. AM_ALU is not the
// colour exempted for edge feet, so a position is still created.
TEST_F(FrontInfosTest, EdgeAndAluminiumFeetTogetherStandOnEdgeFeet) {
    CPO_QV* korpus = Korpus({1260, 400, 420}, "Klappenkorpus", 130.0);
    korpus->AddLong(PID_PLINTH_OPTION_834, 1, true);
    korpus->AddLong(PID_PLINTH_OPTION_758, 1, true);
    korpus->AddString(k506, "AM_ALU", true);
    Util().SetzeDurchlassundFrontInfosAnArtikel(korpus);
    EXPECT_EQ(korpus->F_GS("FN_ZELVARO_ERP_AUFSTELLART_S", "-"), "EDGEFUSS");
    EXPECT_NE(Host().ChildInSlot(korpus, 6417, 7542), nullptr);
}

// Two evaluations of the same carcass, each opened by BeginCycle. In between a left neighbour
// appears, which ends the surcharge.
TEST_F(FrontInfosTest, ThePositionLeavesTheOrderOnceTheCarcassNoLongerStartsItsRow) {
    CPO_QV* korpus = Korpus({1260, 400, 420}, "Klappenkorpus", 76.0);
    korpus->AddLong(PID_PLINTH_OPTION_758, 1, true);
    korpus->AddString(k506, "AM_ALU", true);
    Host().BeginCycle();
    Util().SetzeDurchlassundFrontInfosAnArtikel(korpus);
    CPO_QV* position = Host().ChildInSlot(korpus, 6417, 7542);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "SO-WF");
    WriteRow(korpus, "Nachbarn_links", "{LINKS}", {0, 400, 0, 420}, "0");
    Host().BeginCycle();
    Util().SetzeDurchlassundFrontInfosAnArtikel(korpus);
    // Comparing the pointers shows that the child is kept and not replaced by a new one. Code that
    // looks for a surcharge therefore has to read the article, not just test whether the position
    // exists.
    EXPECT_EQ(Host().ChildInSlot(korpus, 6417, 7542), position) << "the position stays";
    EXPECT_EQ(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "") << "but carries no article";
}

}  // namespace
}  // namespace commerce_test
