// The TARVO lowboard's pass: the plinth paths of DORSK, projector and ordinary elements, the front codes and
// fabric fronts, the priced top-plate pieces with their processing table, the equipment texts and hints, the
// billed shelf inserts and the animation suffix.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace pipeline_test {

using namespace atrivo::test;
using nlohmann::json;

namespace {

// Property ids the catalogue gives the lowboard's options.
constexpr QvLong kK501 = 20501;
constexpr QvLong kK502 = 20502;
constexpr QvLong kK520 = 20520;
constexpr QvLong kK524 = 20524;

// The option ids have to agree with the kK constants above. 501 and 502 carry defaults so that the
// front tests can tell a filled option from one held empty, while 524 has none and shows a value
// when the pass writes one. Tests that need further constants change a copy and load it again.
json Katalog() {
    return json::parse(R"({
  "manufacturer": "zelvaro",
  "options": { "TARVO": { "500": { "id": 20500 }, "501": { "id": 20501, "default": "EICHE" },
                          "502": { "id": 20502, "default": "STOFF-GRAU" }, "504": { "id": 20504 }, "520": { "id": 20520 },
                          "524": { "id": 20524 } } },
  "texts": { "zelvaro-global": {
    "txt_STOFFKLAPPE": "Stoffklappe", "txt_DECKPLATTE_MONTIERT": "Deckplatte montiert", "txt_JA": "ja",
    "txt_NEIN": "nein", "txt_KUERZUNG_TARVO": "Kuerzung", "txt_BEARBEITUNG_DP": "Bearbeitung", "BEARB_1": "Loch",
    "txtDeliveryTime_Glass": "Glas 6 Wochen", "SubwooferInfo": "Subwoofer", "txtSubwooferElementLinks": "Sub links",
    "txtCode_A-B": "Code AB", "txt_AUFSATZ_LIRVAN": "Aufsatz", "html_Kabelkanal": "Kabelkanal",
    "txt_inklfachboden": "inkl. Fachboden", "HINWEIS_SOUND": "Sound nach Wahl" } },
  "rangeTables": { "TARVO-aufpreise": [
    { "row": "Stoffklappe", "ranges": [null, null], "value": "AP-STK" },
    { "row": "Stofftuere", "ranges": [null, null], "value": "AP-STT" },
    { "row": "Subwoofer", "ranges": [null, null], "value": "AP-SUB" } ] },
  "articles": { "TARVO": {
    "AP-STK": { "prices": { "1": 120 } }, "AP-STT": { "prices": { "1": 150 } }, "AP-SUB": { "prices": { "1": 80 } },
    "DPL-180": { "prices": { "1": 300 }, "base": { "9": 1800, "12": 450 } }, "EB-1": { "prices": { "1": 25 } } } },
  "switchConstants": {
    "CTP_ZELVARO_SCHALTERKONSTANTE_D": [ { "keys": ["DPL_GRENZWERT_MONTAGE_LARGE", ""], "value": 2400 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [ { "keys": ["EINLEGEBOEDEN_KORPUS_VERRECHNUNG", ""], "value": 1 } ],
    "CTP_ZELVARO_SCHUBLADEN_FLEXIBEL_DY_D": [ { "keys": ["SYSTEM", ""], "value": 500 } ],
    "CTP_ZELVARO_TIEFE_MIT_TVHALTER_D": [ { "keys": ["SYSTEM", ""], "value": 400 } ] }
})");
}

// Matches a complete text, not a part of it, so a changed amount or separator counts as a missing
// line.
bool Enthaelt(const std::vector<std::string>& texte, const std::string& text) {
    return std::find(texte.begin(), texte.end(), text) != texte.end();
}

class TarvoLowboardTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    // The default position is the origin, so the element stands on the floor unless a test lifts
    // it.
    static CPO_QV* Lowboard(QvPoint3 dim = {1800, 450, 420}, QvPoint3 pos = {}) {
        return Place(klasse::TARVO_LOWBOARD).Dim(dim).At(pos).Body().Program("TARVO");
    }

    // The element was chosen 200 wider than it is now.
    static void Breiter(CPO_QV* e) {
        // The flag and the former width are set together. For the default element 2000 is stored
        // against a present width of 1800, and the pass then treats the carcass as shortened.
        e->F_SL(PROGINFO_ZELVARO_INIT_DX_L, 1);
        e->F_SD(FN_ZELVARO_INIT_DX_D, e->GetDimX() + 200.0);
    }

    // One pass of the element, as the host dispatches it.
    static void Lauf(CPO_QV* e) { Host().Dispatch(e); }

    // A top-plate piece of a generated line running under the owners, at the world position.
    static CPO_QV* Stueck(const std::vector<CPO_QV*>& owners, QvPoint3 dim, QvPoint3 pos,
                          const std::string& artikel = "DPL-180") {
        // The piece belongs to the line, not to the element. Elements are tied to it by GUID rows
        // on both the line and the piece, so a piece can have several owners.
        CPO_QV* linie = Place(kHostPart, Host().GeneratedPartsContainer());
        CPO_QV* stueck = Place(klasse::TARVO_CL_DECKPLATTE, linie).Dim(dim).At(pos).String(10501, artikel);
        for (CPO_QV* owner : owners) {
            WriteRow(linie, "QV_GENLINEOWNER", owner->GetGUID(), {});
            WriteRow(stueck, "QV_GENLINE_PART_OWNER", owner->GetGUID(), {});
        }
        return stueck;
    }

    // An accessory with a processing of the piece at the position along the element.
    static CPO_QV* Zubehoer(CPO_QV* e, QvLong klasse, double position, const std::string& id = "BEARB_1") {
        CPO_QV* teil = Part(klasse, e);
        // Position and processing id come back in the processing table as separate cells, for
        // example "300" and "BEARB_1".
        teil->F_SD(FN_ZELVARO_DURCHLASSPOSITION_X_D, position);
        teil->F_SS(FN_ZELVARO_BEARBEITUNG_ID_S, id);
        return teil;
    }

    // Loads a fresh catalogue with the limits for the two accessory classes. A null leaves that
    // row out, so a missing limit can be tested apart from a limit of 0. The whole catalogue is
    // replaced, so call this before placing the element.
    static void MaxBearbeitungen(const json& tv, const json& ladrix) {
        json katalog = Katalog();
        json& zeilen = katalog["switchConstants"]["CTP_ZELVARO_MAX_BEARBEITUNGEN_DECKPLATTE_L"];
        zeilen = json::array();
        if (!tv.is_null()) zeilen.push_back({{"keys", {"SYSTEM", "7900154"}}, {"value", tv}});
        if (!ladrix.is_null()) zeilen.push_back({{"keys", {"SYSTEM", "7900153"}}, {"value", ladrix}});
        LoadCatalogueJson(katalog);
    }

    // Takes the column first, then the row. A cell without content reads as an empty string, which
    // the tests use to show that a column was not filled.
    static std::string Zelle(CPO_QV* e, QvLong spalte, QvLong zeile) {
        return Table(e, "BearbeitungInfo")->GetString(spalte, zeile, "");
    }
};

// ----- Passes ------------------------------------------------------------------------------------------------------

TEST_F(TarvoLowboardTest, UnderADorskTopObjectOnlyTheDorskTransferPlacesTheElementOnItsGlides) {
    CPO_QV* e = Lowboard();
    e->F_SL(FN_ZELVARO_DORSK_L, 1);
    Lauf(e);
    // The element starts at z 0 without this property, so both values of 25 come from the pass.
    EXPECT_DOUBLE_EQ(e->GetDoubleLocal(10700, 0.0), 25.0);
    EXPECT_DOUBLE_EQ(e->GetPosZ(), 25.0);
}

TEST_F(TarvoLowboardTest, AProjectorElementSkipsSpecialSizesTopPlateAndLighting) {
    for (const bool projektor : {false, true}) {
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        // Gives the ordinary element a special size to write under option 524; without it that
        // option would be empty in both runs and the comparison would show nothing.
        Breiter(e);
        e->F_SL(FN_ZELVARO_PROJEKTOR_ELEMENT_L, projektor ? 1 : 0);
        Lauf(e);
        EXPECT_EQ(e->GetStringLocal(kK524, "").empty(), projektor) << "special size, projector " << projektor;
        // Asks whether the feature exists, not for its value, because a projector element must not
        // get even a plate height of 0.
        EXPECT_EQ(e->FeatureExistsFeatureLocal(FN_ZELVARO_DECKPLATTE_DZ_D), !projektor) << "top plate";
        EXPECT_EQ(e->IfIsKey(PID_TOP_PLATE_LARGE), projektor);
        EXPECT_DOUBLE_EQ(e->GetDoubleLocal(10700, 0.0), 0.0) << "no DORSK transfer";
    }
}

TEST_F(TarvoLowboardTest, ThePlinthHeightCountsOnlyOnTheFloor) {
    struct Fall {
        double z;
        double sockel;
    };
    // The floor has a small tolerance: 0.0005 still counts as standing on it, 0.002 does not.
    for (const Fall& f : {Fall{0.0005, 80.0}, Fall{0.002, 0.0}}) {
        Host().ResetScene();
        CPO_QV* e = Lowboard({1800, 450, 420}, {0, 0, f.z});
        e->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, 80.0);
        e->F_SL(FN_ZELVARO_DORSK_L, 1);  // no first transfer pass moves it before the body is laid
        Lauf(e);
        EXPECT_DOUBLE_EQ(e->F_GD(FN_ZELVARO_SOCKEL_DZ_D, -1.0), f.sockel) << "z " << f.z;
        // Carcass and plinth share the total height of 420: on the floor 420 - 80 = 340 is left
        // for the carcass, above it the full 420.
        EXPECT_DOUBLE_EQ(e->F_GD(FN_ZELVARO_KORPUSHOEHE_DZ_D, -1.0), 420.0 - f.sockel) << "z " << f.z;
        ExpectShape(ShapeOf(ChildInSlot(e, 10, 0)), {{1800, 450, 420}, {0, 0, f.sockel}}, "body");
    }
}

TEST_F(TarvoLowboardTest, InsideAPreconfiguredCombinationTheMinimumHeightDoesNotLift) {
    for (const bool kombination : {false, true}) {
        Host().ResetScene();
        // Without a combination the element has no parent and is its own top object.
        CPO_QV* parent = kombination ? Place(30012).Get() : nullptr;
        CPO_QV* e = Place(klasse::TARVO_LOWBOARD, parent).Dim({1800, 450, 420}).At({0, 0, 300}).Program("TARVO");
        e->F_SD(FN_ZELVARO_MINDESTHOEHE_PO_D, 500.0);
        Lauf(e);
        // Checks just whether the element was lifted from 300 to the minimum of 500. Inside the
        // combination any other height would satisfy it.
        EXPECT_EQ(e->GetPosZ() == 500.0, !kombination) << "combination " << kombination;
    }
}

TEST_F(TarvoLowboardTest, TheOutlineStandsOverTheTopByTheGlassOrTheOtherPlate) {
    for (const bool glas : {false, true}) {
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        if (glas) e->AddLong(PID_GLASS_TOP_PLATE, 1);
        Lauf(e);
        CPolyline* umriss = &e->GetPolyline();
        // The two vertices are opposite corners of the outline's box, so the second one carries
        // the full size including the plate.
        ASSERT_EQ(umriss->GetVertexCount(), 2);
        EXPECT_EQ(umriss->GetVertex(0), QvPoint3(0, 0, 0));
        // The carcass top is at 420; glass adds 4 and gives 424, the other plate adds 12 and gives
        // 432.
        EXPECT_EQ(umriss->GetVertex(1), QvPoint3(1800, 450, glas ? 424 : 432)) << "glass " << glas;
    }
}

TEST_F(TarvoLowboardTest, AnElementMovedByItsPreludeStillWritesItsNeighbourTables) {
    // Hung on the wall by its first transfer pass: the pass goes on with the neighbour tables where it now hangs.
    CPO_QV* e = Lowboard();
    e->AddLong(7900853, 1);
    e->F_SL("FN_ZELVARO_VORWERT_WANDHAENGEND_L", 0);
    Lauf(e);
    EXPECT_DOUBLE_EQ(e->GetPosZ(), 200.0) << "moved by its first transfer pass";
    // No neighbour is placed, yet the four tables have to exist: the pass writes them for each
    // side, even with nothing to list.
    for (const char* tabelle : {"Nachbarn_links", "Nachbarn_rechts", "Nachbarn_oben", "Nachbarn_unten"}) {
        EXPECT_TRUE(HasTable(e, tabelle)) << tabelle;
    }
}

TEST_F(TarvoLowboardTest, TheStepsRunInTheLowboardOrder) {
    using StepNamesFn = QvLong (*)(QvLong, const char**, QvLong);
    // The step list is read from the built library through an exported C function, so the test
    // checks the order the library itself reports.
    void* library = dlopen(ZELVARO_DA_PATH, RTLD_NOW);
    ASSERT_NE(library, nullptr);
    const auto stepNames = reinterpret_cast<StepNamesFn>(dlsym(library, "ZelvaroRunStepNames"));
    ASSERT_NE(stepNames, nullptr);
    const char* names[128] = {};
    const QvLong n = stepNames(klasse::TARVO_LOWBOARD, names, 128);
    // The returned count may be larger than the buffer, so it is capped at 128 to keep the range
    // inside names.
    std::vector<std::string> schritte(names, names + std::min<QvLong>(n, 128));
    // Gives the index of the first step with that name. A name that is not in the list gives the
    // list's size and so counts as behind every step.
    const auto at = [&](const std::string& s) { return std::find(schritte.begin(), schritte.end(), s) - schritte.begin(); };
    EXPECT_LT(at("Positionsnummer"), at("TarvoDurchlassinfos"));
    EXPECT_LT(at("TarvoDurchlassinfos"), at("Prozentaufschlag"));
    EXPECT_LT(at("Prozentaufschlag"), at("Kontaktbox"));
    EXPECT_LT(at("Kontaktbox"), at("Kombination"));
    EXPECT_LT(at("Kombination"), at("TarvoDeckplatte"));
    // The children have to come last: a pass that ends early must not reach them, which the test
    // with the refused price position relies on.
    EXPECT_EQ(schritte.back(), "Kinder");
}


// ----- Front codes -------------------------------------------------------------------------------------------------

struct FrontFall {
    // One row of front codes with the expected state of the options. "Held empty" means that the
    // element has its own string and it is empty, which differs from having none.
    const char* name;
    const char* f;
    const char* g;
    const char* h;
    const char* soundhinweis;
    bool k1Leer;  // option 501 held empty
    bool k2Leer;  // option 502 held empty
    bool klappen;  // both fabric-flap positions
    bool k1Vorbelegt = false;  // the element holds an empty own string under option 501 before the pass
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of FrontFall. Failures then show the case name instead of raw bytes.
void PrintTo(const FrontFall& f, std::ostream* os) { *os << f.name; }

class FrontcodeTest : public TarvoLowboardTest, public testing::WithParamInterface<FrontFall> {};

TEST_P(FrontcodeTest, TheFrontCodesDecideWhichFrontOptionTheOrderShows) {
    const FrontFall& f = GetParam();
    CPO_QV* e = Lowboard();
    // The fields do not follow the numbers of the properties: f goes to type 2, g to type 3 and h
    // to type 1.
    e->AddString(PID_FRONT_TYPE_2, f.f);
    e->AddString(PID_FRONT_TYPE_3, f.g);
    e->AddString(PID_FRONT_TYPE_1, f.h);
    // An empty note is not written at all, so the feature stays missing in those cases.
    if (*f.soundhinweis != '\0') e->F_SS(FN_ZELVARO_HINWEIS_SOUND_S, f.soundhinweis);
    if (f.k1Vorbelegt) e->AddString(kK501, "", true);
    Lauf(e);
    // The existence check is needed beside the text: an option the element does not hold must not
    // count as held empty.
    EXPECT_EQ(e->ExistsStringLocal(kK501) && e->GetStringLocal(kK501, "x").empty(), f.k1Leer);
    EXPECT_EQ(e->ExistsStringLocal(kK502) && e->GetStringLocal(kK502, "x").empty(), f.k2Leer);
    // True needs both positions, so a case expecting false would also accept one of them alone.
    EXPECT_EQ(ChildInSlot(e, 553, 6564) != nullptr && ChildInSlot(e, 554, 574) != nullptr, f.klappen);
}

// "SL" and "DT-LR" empty option 502 and leave 501 alone. "KLS" in all three codes empties 501 and
// books both flap positions, while "KL" with a sound hint empties both options. With "KLS" on
// types 2 and 3 beside a "KL", neither is held empty; an empty 501 from before is dropped there
// but kept when all three are "KLS".
INSTANTIATE_TEST_SUITE_P(
    Codes, FrontcodeTest,
    testing::Values(FrontFall{"SlidingDoor", "", "", "SL", "", false, true, false},
                    FrontFall{"FabricFlapsAllThree", "KLS", "KLS", "KLS", "", true, false, true},
                    FrontFall{"FlapWithSoundHint", "", "", "KL", "HINWEIS_SOUND", true, true, false},
                    FrontFall{"DoorBothSides", "", "", "DT-LR", "", false, true, false},
                    FrontFall{"FabricFlapsBesideAFlap", "KLS", "KLS", "KL", "", false, false, true},
                    FrontFall{"FabricFlapsBesideAFlapDropTheEmptyFront1", "KLS", "KLS", "KL", "", false, false, true,
                              true},
                    FrontFall{"FabricFlapsAllThreeKeepFront1Empty", "KLS", "KLS", "KLS", "", true, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TarvoLowboardTest, FabricFlapsOnBothSidesShowTheSidesAndTheSummedPrice) {
    CPO_QV* e = Lowboard();
    e->AddString(PID_FRONT_TYPE_2, "KLS");
    e->AddString(PID_FRONT_TYPE_3, "KLS");
    e->AddString(PID_FRONT_TYPE_1, "KLS");
    Lauf(e);
    // The two flaps are merged into one line: the sides become LR and the price is 2 x 120 = 240.
    EXPECT_TRUE(Enthaelt(ErpTexts(e), "Stoffklappe (LR 240,-)"));
    EXPECT_EQ(ChildInSlot(e, 553, 6564)->GetStringLocalTemp(2000, ""), "AP-STK");
}

TEST_F(TarvoLowboardTest, AFabricFrontBooksItsPositionAndSetsTheFrontType) {
    struct Fall {
        const char* material;
        QvLong slot[2];
        const char* artikel;
        const char* fronttyp;
    };
    // "FF" books the flap article and sets type "KLS"; "FFT" books the door article in another
    // slot and sets "DTS".
    for (const Fall& f : {Fall{"FF", {102, 12135}, "AP-STK", "KLS"}, Fall{"FFT", {152, 12735}, "AP-STT", "DTS"}}) {
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        e->AddString(10580, f.material);
        Lauf(e);
        // Both materials give the same suffix; "FFT" does not get one of its own.
        EXPECT_EQ(e->F_GS(FN_ZELVARO_FRONTSUFFIX_S, ""), "_FF") << f.material;
        // Has to be an ASSERT because the next line dereferences the child.
        ASSERT_NE(ChildInSlot(e, f.slot[0], f.slot[1]), nullptr) << f.material;
        EXPECT_EQ(ChildInSlot(e, f.slot[0], f.slot[1])->GetStringLocalTemp(2000, ""), f.artikel);
        EXPECT_EQ(e->GetStringLocal(PID_FRONT_TYPE_1, ""), f.fronttyp);
    }
}

TEST_F(TarvoLowboardTest, AFabricFlapLeavesTheOrderOnceTheFrontMaterialChangesAndItsChildStays) {
    CPO_QV* e = Lowboard();
    e->AddString(10580, "FF");
    // The first event creates the position, and the second one below has to undo the booking on
    // that same child.
    Host().RunEvent(e);
    CPO_QV* klappe = ChildInSlot(e, 102, 12135);
    ASSERT_NE(klappe, nullptr);
    e->AddString(10580, "");
    Host().RunEvent(e);
    // Compares pointers, so a child that was deleted and created again would not pass.
    EXPECT_EQ(ChildInSlot(e, 102, 12135), klappe) << "the position stays as the host keeps it";
    EXPECT_EQ(klappe->GetStringLocalTemp(2000, ""), "") << "but no longer books its article";
    // The suffix feature has to be gone, not just empty.
    EXPECT_FALSE(e->FeatureExistsFeatureLocal(FN_ZELVARO_FRONTSUFFIX_S));
}

// ----- Top-plate pieces --------------------------------------------------------------------------------------------

TEST_F(TarvoLowboardTest, APieceSpanningTheElementIsMountedAndPricedAtItsPlace) {
    struct Fall {
        double x;
        bool ja;
    };
    // An offset of 0.05 still counts as lying on the element, 0.2 does not.
    for (const Fall& f : {Fall{0.0, true}, Fall{0.05, true}, Fall{0.2, false}}) {
        Host().ResetScene();
        CPO_QV* e = Lowboard({1800, 450, 420}, {1000, 0, 0});
        // The piece is placed in world coordinates, 1000 + x, while the price position below is
        // expected in the element's own, so just x is left.
        Stueck({e}, {1800, 450, 12}, {1000 + f.x, 0, 420});
        Lauf(e);
        CPO_QV* preis = ChildInSlot(e, 1685, 100);
        ASSERT_NE(preis, nullptr);
        EXPECT_EQ(preis->GetStringLocalTemp(2000, ""), "DPL-180");
        EXPECT_NEAR(preis->GetPosX(), f.x, 1e-9);
        EXPECT_EQ(e->GetStringLocal(PID_TOP_PLATE_MOUNTED, "(none)"), f.ja ? "JA" : "(none)") << "x " << f.x;
        // The price position is marked as mounted in all three cases, even with the offset of 0.2.
        // The offset decides only about the mark on the element.
        EXPECT_EQ(preis->GetStringLocal(PID_TOP_PLATE_MOUNTED, "(none)"), "JA");
        EXPECT_TRUE(preis->IfIsKey(PID_TOP_PLATE_TAG));
    }
}

TEST_F(TarvoLowboardTest, APieceOverTwoElementsIsNotMountedOnItsPriceAndADorskElementPricesNone) {
    CPO_QV* e = Lowboard();
    CPO_QV* nachbar = Lowboard({1800, 450, 420}, {1800, 0, 0});
    // The piece covers the first element exactly, so size and place would allow mounting; the
    // second owner is what rules it out.
    Stueck({e, nachbar}, {1800, 450, 12}, {0, 0, 420});
    Lauf(e);
    ASSERT_NE(ChildInSlot(e, 1685, 100), nullptr);
    EXPECT_FALSE(ChildInSlot(e, 1685, 100)->ExistsStringLocal(PID_TOP_PLATE_MOUNTED));
    EXPECT_TRUE(Enthaelt(ErpTexts(ChildInSlot(e, 1685, 100)), "Deckplatte montiert nein"));

    Host().ResetScene();
    // The reset clears the scene, so e has to be set to a new element before it is used again. The
    // same kind of piece then gives no price position under DORSK.
    e = Lowboard();
    e->F_SL(FN_ZELVARO_DORSK_L, 1);
    Stueck({e}, {1800, 450, 12}, {0, 0, 420});
    Lauf(e);
    EXPECT_EQ(ChildInSlot(e, 1685, 100), nullptr);
}

TEST_F(TarvoLowboardTest, AShortenedPieceNamesItsSizesInTheShorteningOption) {
    struct Fall {
        QvPoint3 dim;
        const char* text;
    };
    // Element and article base are both 1800 by 450. Width and depth have different tolerances:
    // 0.15 less width is named and 0.05 is not, while 0.002 less depth is named and 0.0005 is not.
    // The sizes are printed in centimetres with one decimal, so 1799.85 appears as 180,0.
    for (const Fall& f : {Fall{{1799.85, 450, 12}, "Kuerzung B=180,0 cm"}, Fall{{1799.95, 450, 12}, ""},
                          Fall{{1200, 449.998, 12}, "Kuerzung B=120,0 cm ; T=45,0 cm"},
                          Fall{{1800, 449.9995, 12}, ""}}) {
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        Stueck({e}, f.dim, {0, 0, 420});
        Lauf(e);
        ASSERT_NE(ChildInSlot(e, 1685, 100), nullptr);
        // Without a shortening the option is written as an empty string; a missing one would read
        // "(none)" and fail.
        EXPECT_EQ(ChildInSlot(e, 1685, 100)->GetStringLocal(kK524, "(none)"), f.text) << f.dim.x << " x " << f.dim.y;
    }
}

TEST_F(TarvoLowboardTest, AGlassPieceCarriesItsDeliveryTimeAndFromTheLimitOnTheLargeVariant) {
    struct Fall {
        double breite;
        bool fenix;
        bool lieferzeit;
        bool gross;
    };
    // The catalogue limit for the large variant is 2400. 2399.9995 still reaches it within the
    // tolerance, 2399.9 does not. The third row shows that a Fenix piece gets no glass delivery
    // time but is still large.
    for (const Fall& f : {Fall{2399.9995, false, true, true}, Fall{2399.9, false, true, false},
                          Fall{2400, true, false, true}}) {
        Host().ResetScene();
        CPO_QV* e = Lowboard({f.breite, 450, 420});
        e->AddLong(PID_GLASS_TOP_PLATE, 1);
        CPO_QV* stueck = Stueck({e}, {f.breite, 450, 12}, {0, 0, 420});
        if (f.fenix) stueck->AddLong(PID_TOP_PLATE_FENIX, 1);
        Lauf(e);
        CPO_QV* preis = ChildInSlot(e, 1685, 100);
        ASSERT_NE(preis, nullptr);
        EXPECT_EQ(Enthaelt(ErpTexts(preis), "Glas 6 Wochen"), f.lieferzeit) << f.breite;
        EXPECT_EQ(preis->IfIsKey(PID_TOP_PLATE_LARGE), f.gross) << f.breite;
        // The mark on the element follows its glass property, so it is also set in the Fenix case.
        EXPECT_EQ(e->GetStringLocal(PID_GLASS_TOP_PLATE_MARK, ""), "JA");
    }
}

TEST_F(TarvoLowboardTest, TwoProcessedPiecesFillTheirOwnThreeRowsOfTheProcessingTable) {
    // Twice the width of one piece, so the two pieces lie side by side at x 0 and 1800.
    CPO_QV* e = Lowboard({3600, 450, 420});
    Stueck({e}, {1800, 450, 12}, {0, 0, 420});
    Stueck({e}, {1800, 450, 12}, {1800, 0, 420});
    Zubehoer(e, klasse::TARVO_EIGENSCH_TVHALTER, 300);
    Zubehoer(e, klasse::TARVO_EIGENSCH_LADRIX, 900, "BEARB_2");
    Zubehoer(e, klasse::TARVO_EIGENSCH_TVHALTER, -1);    // no position
    Zubehoer(e, klasse::TARVO_EIGENSCH_TVHALTER, 1900);  // beyond both pieces' widths
    Lauf(e);
    // The second number of the slot counts the pieces: 100 for the first and 101 for the second.
    const std::string guid0 = ChildInSlot(e, 1685, 100)->GetGUID();
    const std::string guid1 = ChildInSlot(e, 1685, 101)->GetGUID();
    // Column 0 holds the GUID of the price position and each processing takes a column from 1 on.
    // A piece has three rows, for text, id and position, so the second one starts at row 3 and two
    // pieces give 6 rows.
    EXPECT_EQ(Zelle(e, 0, 0), guid0);
    EXPECT_EQ(Zelle(e, 0, 3), guid1);
    // The catalogue text of BEARB_1 is "Loch" and appears in brackets behind the position.
    EXPECT_EQ(Zelle(e, 1, 0), "Bearbeitung 300mm (Loch)");
    EXPECT_EQ(Zelle(e, 1, 1), "BEARB_1");
    EXPECT_EQ(Zelle(e, 1, 2), "300");
    EXPECT_EQ(Zelle(e, 2, 1), "BEARB_2");
    EXPECT_EQ(Zelle(e, 1, 4), "BEARB_1") << "the second piece's rows hold its own processings";
    EXPECT_EQ(Zelle(e, 3, 0), "") << "no column for the positions off the piece";
    EXPECT_EQ(Table(e, "BearbeitungInfo")->GetRowCount(), 6);
}

TEST_F(TarvoLowboardTest, AnAccessoryOfAPieceUnderTwoOwnersOfOneTopObjectIsListedOnce) {
    CPO_QV* gruppe = Place(30012).Get();
    CPO_QV* e = Place(klasse::TARVO_LOWBOARD, gruppe).Dim({1800, 450, 420}).Body().Program("TARVO");
    CPO_QV* nachbar =
        Place(klasse::TARVO_LOWBOARD, gruppe).Dim({1800, 450, 420}).At({1800, 0, 0}).Body().Program("TARVO");
    // Both owners have gruppe as their top object. Collecting accessories once per owner would
    // meet the one holder twice, and column 2 below shows that it is entered once.
    Stueck({e, nachbar}, {3600, 450, 12}, {0, 0, 420});
    Zubehoer(e, klasse::TARVO_EIGENSCH_TVHALTER, 300);
    Lauf(e);
    ASSERT_NE(ChildInSlot(e, 1685, 100), nullptr);
    EXPECT_EQ(Zelle(e, 1, 0), "Bearbeitung 300mm (Loch)");
    EXPECT_EQ(Zelle(e, 2, 0), "") << "no second column for the same accessory";
}

TEST_F(TarvoLowboardTest, WithoutAPricePositionFromTheHostThePassEndsBeforeTheChildren) {
    CPO_QV* e = Lowboard();
    Stueck({e}, {1800, 450, 12}, {0, 0, 420});
    CPO_QV* kind = Part(klasse::TARVO_EIGENSCH_KABELKANAL, e);
    // The child may already have run while the scene was built, so the test compares with this
    // count and not with zero.
    const QvLong vorher = Runs(kind);
    // The host refuses the slot in which the first piece would be priced, which makes the pass end
    // at that point.
    Host().SetChildSlotRefused(1685, 100, true);
    Lauf(e);
    // Lifted before the checks so that the refusal does not outlast this pass.
    Host().SetChildSlotRefused(1685, 100, false);
    EXPECT_EQ(Runs(kind), vorher);
    EXPECT_FALSE(e->ExistsStringLocal(PID_GLASS_TOP_PLATE_MARK)) << "nothing after the pieces is written";
}

struct GrenzFall {
    const char* name;
    // The limits are json values and not numbers so that a null can stand for a limit the
    // catalogue does not have.
    json maxTV;
    json maxLadrix;
    int tvHalter;
    int ladrix;
    bool hinweis;
};

void PrintTo(const GrenzFall& f, std::ostream* os) { *os << f.name; }

class BearbeitungsgrenzeTest : public TarvoLowboardTest, public testing::WithParamInterface<GrenzFall> {};

TEST_P(BearbeitungsgrenzeTest, TooManyProcessingsOfADeviceOnAPieceMarkTheHint) {
    const GrenzFall& f = GetParam();
    // Has to come before the element is placed and run, because it replaces the catalogue the
    // fixture loaded.
    MaxBearbeitungen(f.maxTV, f.maxLadrix);
    CPO_QV* e = Lowboard();
    Stueck({e}, {1800, 450, 12}, {0, 0, 420});
    // The positions differ and lie within the 1800 of the piece: holders from 200 on, chargers
    // from 800 on. Otherwise a processing could be left out and not be counted.
    for (int i = 0; i < f.tvHalter; ++i) Zubehoer(e, klasse::TARVO_EIGENSCH_TVHALTER, 200.0 + 100 * i);
    for (int i = 0; i < f.ladrix; ++i) Zubehoer(e, klasse::TARVO_EIGENSCH_LADRIX, 800.0 + 100 * i);
    Lauf(e);
    CPO_QV* marker = ChildInSlot(e, 999999, 99);
    // The marker may be missing altogether, so it is tested for null before its text is compared
    // with the hint number.
    EXPECT_EQ(marker != nullptr && marker->GetStringLocal(4000, "") == "40", f.hinweis);
}

// The hint needs more processings than the limit: two over 1 raise it, two at 2 do not. A limit of
// 0 or a missing row means unlimited. The last row shows that each device has its own limit, as
// two chargers exceed their 1 while the holder limit is 0.
INSTANTIATE_TEST_SUITE_P(Grenzen, BearbeitungsgrenzeTest,
                         testing::Values(GrenzFall{"TwoHoldersOverOne", 1, 1, 2, 0, true},
                                         GrenzFall{"TwoHoldersAtTwo", 2, 1, 2, 0, false},
                                         GrenzFall{"HolderLimitZero", 0, 1, 2, 0, false},
                                         GrenzFall{"HolderLimitMissing", nullptr, 1, 2, 0, false},
                                         GrenzFall{"TwoChargersOverOne", 0, 1, 0, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ----- Equipment ---------------------------------------------------------------------------------------------------

TEST_F(TarvoLowboardTest, TwoSubwooferOpeningsRaiseTheHintAndWriteNoText) {
    CPO_QV* e = Lowboard();
    // Two openings are more than an ordinary element may have; one alone would be billed.
    for (int i = 0; i < 2; ++i) Part(klasse::TARVO_EIGENSCH_SUBWOOFEROEFFNUNG, e)->AddLong(PID_SUBWOOFER_OPENING, 1);
    Lauf(e);
    EXPECT_EQ(HintsOf(e), Hints{"27"});
    // Searches for the word inside each text, so a line with any model or price would be found.
    for (const std::string& t : ErpTexts(e)) EXPECT_EQ(t.find("Subwoofer"), std::string::npos) << t;
}

TEST_F(TarvoLowboardTest, AProjectorElementJoinsItsLeftSubwooferCodesAndPricesEach) {
    CPO_QV* e = Lowboard();
    // On a projector element two openings are allowed, so the same count that gives hint 27
    // elsewhere gives a joined code here.
    e->F_SL(FN_ZELVARO_PROJEKTOR_ELEMENT_L, 1);
    for (const char* code : {"A", "B"}) {
        CPO_QV* oeffnung = Part(klasse::TARVO_EIGENSCH_SUBWOOFEROEFFNUNG, e);
        oeffnung->AddLong(PID_SUBWOOFER_OPENING, 1);
        Host().SetAssemblyValue(oeffnung, FN_ZELVARO_TXL_SUBWOOFER_ELEMENT_LINKS_S, std::string(code));
    }
    Lauf(e);
    EXPECT_EQ(e->F_GS(FN_ZELVARO_TXL_SUBWOOFER_ELEMENT_LINKS_S, ""), "A-B");
    // The joined code "A-B" also picks the text txtCode_A-B, which gives "Code AB". Each opening
    // is priced, so 2 x 80 = 160.
    EXPECT_TRUE(Enthaelt(ErpTexts(e), "Sub links Code AB (A-B) (160,-)"));
    EXPECT_EQ(HintsOf(e), Hints{});
}

TEST_F(TarvoLowboardTest, APlacedHolderOnAShallowCarcassNeedsDepth) {
    // The catalogue's depth for a TV holder is 400.
    struct Fall {
        double tiefe;
        bool hinweis;
    };
    // The depth has to be below 400 for the hint: 399.9 raises it, exactly 400 does not.
    for (const Fall& f : {Fall{350, true}, Fall{399.9, true}, Fall{400, false}}) {
        Host().ResetScene();
        CPO_QV* e = Lowboard({1800, f.tiefe, 420});
        // Switches the depth check on for this element.
        e->F_SL(FN_ZELVARO_TVHALTER_TIEFENPRUEFUNG_L, 1);
        Part(klasse::TARVO_EIGENSCH_TVHALTER, e)->AddLong(PID_TV_HOLDER_STATE, 1);
        Lauf(e);
        EXPECT_EQ(Enthaelt(HintsOf(e), "54"), f.hinweis) << f.tiefe;
        // The suffix comes from the placed holder and is expected in all three cases, whether or
        // not the depth is sufficient.
        EXPECT_EQ(e->F_GS(FN_ZELVARO_KK_TV_SUFFIX_S, ""), "_KK");
    }
}

TEST_F(TarvoLowboardTest, AChargerBesideAPlacedHolderOnAWidthShortenedCarcassIsAHintExceptOnAProjector) {
    for (const bool projektor : {false, true}) {
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        // The hint needs the shortened width together with the flag below, a placed holder and a
        // present charger. With these the same in both runs, the projector flag alone makes the
        // difference.
        Breiter(e);
        e->F_SL(FN_ZELVARO_LADRIX_GEKUERZT_L, 1);
        e->F_SL(FN_ZELVARO_PROJEKTOR_ELEMENT_L, projektor ? 1 : 0);
        Part(klasse::TARVO_EIGENSCH_TVHALTER, e)->AddLong(PID_TV_HOLDER_STATE, 1);
        Part(klasse::TARVO_EIGENSCH_LADRIX, e)->AddLong(PID_LADRIX_PRESENT, 1);
        Lauf(e);
        EXPECT_EQ(Enthaelt(HintsOf(e), "64"), !projektor) << "projector " << projektor;
    }
}

TEST_F(TarvoLowboardTest, AChargerTheElementRefusesShowsNoPositionAndNoHint) {
    for (const double grenze : {1000.0, 2000.0}) {  // the element is 1800 wide: below a 2000 limit it refuses
        // Adds the limit to the failure messages, since the checks below carry no text of their
        // own.
        SCOPED_TRACE(grenze);
        Host().ResetScene();
        json katalog = Katalog();
        // The limit is appended to the existing table so that the catalogue's other constant in it
        // stays available.
        katalog["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_D"].push_back(
            {{"keys", {"LADRIX_CATV", "ID_DX"}}, {"value", grenze}});
        katalog["texts"]["zelvaro-global"]["txt_LADRIX_POS"] = "Ladrix Position";
        // The charger's article LX-L selects this model, which supplies the position "L" for the
        // order text.
        katalog["models"]["TARVO"]["LX-L"]["assembly"]["FN_ZELVARO_LADRIX_POSITION_S"] = "L";
        LoadCatalogueJson(katalog);
        CPO_QV* e = Lowboard();
        Breiter(e);
        e->F_SL(FN_ZELVARO_LADRIX_GEKUERZT_L, 1);
        Part(klasse::TARVO_EIGENSCH_TVHALTER, e)->AddLong(PID_TV_HOLDER_STATE, 1);
        CPO_QV* ladrix = Part(klasse::TARVO_EIGENSCH_LADRIX, e);
        ladrix->AddString(HOST_ID_ARTICLE, "LX-L", true);
        ladrix->AddLong(PID_LADRIX_PRESENT, 1);
        Lauf(e);
        // With 1800 the element is wider than the limit of 1000 and takes the charger, but not
        // wider than 2000. A refused charger drops out of both the text and hint 64, although its
        // property is still set.
        const bool erlaubt = grenze < e->GetDimX();
        EXPECT_EQ(Enthaelt(ErpTexts(e), "Ladrix Position L"), erlaubt);
        EXPECT_EQ(Enthaelt(HintsOf(e), "64"), erlaubt);
    }
}

TEST_F(TarvoLowboardTest, AConnectivityTopUnitShowsOneSideAndOnlyAProjectorKeepsItsTopPlateFinish) {
    for (const bool projektor : {false, true}) {
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        e->F_SL(FN_ZELVARO_PROJEKTOR_ELEMENT_L, projektor ? 1 : 0);
        e->AddKey(kK520);
        // The top unit is not a child of the lowboard; it stands on the lowboard's top at z 420
        // with the same width and depth.
        CPO_QV* aufsatz = Place(klasse::TARVO_AUFSATZELEMENT).Dim({1800, 450, 300}).At({0, 0, 420}).Body();
        aufsatz->AddLong(PID_LIRVAN_696, 1);
        // Names two sides, but the order line is expected with the first one, "L", alone.
        aufsatz->F_SS(FN_ZELVARO_AUFSATZELEMENT_SICHTSEITEN_S, "L#R");
        Lauf(e);
        EXPECT_TRUE(Enthaelt(ErpTexts(e), "Aufsatz L")) << "projector " << projektor;
        // The key was set before the pass, so an ordinary element has to remove it and a projector
        // element has to leave it.
        EXPECT_EQ(e->IfIsKey(kK520), projektor);
        EXPECT_EQ(e->F_GS(FN_ZELVARO_TARVO_KD_OPTIONAL_BG_SUFFIX_S, "(none)"), projektor ? "(none)" : "_Kabeldurchlass");
    }
}

TEST_F(TarvoLowboardTest, APresentCableDuctGivesOneLine) {
    CPO_QV* e = Lowboard();
    // Two ducts are present, and the count below shows that the line is not repeated for each of
    // them.
    for (int i = 0; i < 2; ++i) Part(klasse::TARVO_EIGENSCH_KABELKANAL, e)->AddLong(PID_CABLE_DUCT_PRESENT, 1);
    Lauf(e);
    const std::vector<std::string> texte = ErpTexts(e);
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "Kabelkanal: ja"), 1);
}

TEST_F(TarvoLowboardTest, TheFlexibleDrawerDepthAddsItsDepthFromItsValueOn) {
    // The catalogue value is 500 and counts inclusively: 500.0 adds 100, 499.9 writes 0.0 instead
    // of leaving the feature out.
    for (const double tiefe : {500.0, 499.9}) {
        Host().ResetScene();
        CPO_QV* e = Lowboard({1800, tiefe, 420});
        Lauf(e);
        EXPECT_DOUBLE_EQ(e->F_GD(FN_ZELVARO_ADDITIONAL_DY_D, -1.0), tiefe >= 500.0 ? 100.0 : 0.0) << tiefe;
    }
}

// ----- Shelves and animation -----------------------------------------------------------------------------------------

TEST_F(TarvoLowboardTest, BilledShelfInsertsAreSummedByCompartment) {
    CPO_QV* e = Lowboard();
    // Creates a compartment and gives it the id by which the inserts below it are summed.
    const auto fach = [&](const char* id) {
        CPO_QV* f = KeyedPart(e, HOST_KEY_FITTING);
        Host().SetAssemblyValue(f, FN_ZELVARO_INNENFACH_ID_S, std::string(id));
        return f;
    };
    // An insert is billed through a child carrying the article; without that child it counts in
    // the number but has no price.
    const auto einsatz = [&](CPO_QV* f, bool berechnet) {
        CPO_QV* eb = Part(klasse::TARVO_BG_FITTING_INSERT, f);
        if (berechnet) Place(30010, eb).String(10501, "EB-1");
    };
    CPO_QV* links = fach("L");
    einsatz(links, true);
    einsatz(links, false);
    einsatz(fach("M"), true);
    Lauf(e);
    // The left compartment counts both its inserts though one is unbilled, giving 2L, and the
    // middle one gives 1M. The price covers the two billed ones, 2 x 25 = 50.
    EXPECT_EQ(e->GetStringLocal(PID_ERP_NOTE_844, ""), "2L-1M");
    EXPECT_TRUE(Enthaelt(ErpTexts(e), "inkl. Fachboden  2xL, 1xM (50,-)"));
}

TEST_F(TarvoLowboardTest, AnAnimationMarksTheElementUntilAnotherStateClearsIt) {
    CPO_QV* e = Lowboard();
    Host().AnimationStateChanged(e, 1);
    EXPECT_EQ(e->F_GS(FN_ZELVARO_BG_ZUSATZ_FUNKTION_S, ""), "_animiert");
    Host().AnimationStateChanged(e, 3);
    // The default "x" shows that the feature is held as an empty string and was not removed.
    EXPECT_EQ(e->F_GS(FN_ZELVARO_BG_ZUSATZ_FUNKTION_S, "x"), "");
    // The animation state was cleared just before, so the suffix after the next event comes from
    // the viewer mode.
    Viewer(true);
    Host().RunEvent(e);
    EXPECT_EQ(e->F_GS(FN_ZELVARO_BG_ZUSATZ_FUNKTION_S, ""), "_animiert") << "the viewer shows every element animated";
    // Switched off again so that the viewer mode does not outlast this test.
    Viewer(false);
}

}  // namespace
}  // namespace pipeline_test
