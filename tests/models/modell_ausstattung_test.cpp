// The class methods of the models beyond colours and plinth: top plates and their surcharges, the mounted plate,
// hinges, initial height and rear-wall distance, LED surcharges, stock models, TV holders, sound models and the TV
// on the DORAN lift with its blocked-size hint.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "tests/models/ModelScene.h"
#include "tests/support/ClassIds.h"

namespace models_test {

using namespace atrivo::test;

namespace {

// Checks the equipment methods of the model classes by planting the values they read, running
// passes and looking at child slots, stored texts and the order. The catalogue from
// Ausstattungskatalog() must be loaded first, because article names and prices in the expectations
// are composed from its rows. RunEvent is used where one pass is enough, Dispatch and RunUntil
// where the run counter decides, and Recalculate followed by SettleOrder where the order is read.
// Children survive later passes, so a test must distinguish a child that exists from one that
// still books an article.
constexpr QvLong kHingeSide = 10529;  // the host's hinge side, which the hinge change takes over
constexpr QvLong kStockText = 10542;
constexpr QvLong kPartOwner = 10659;
const char* const kDoorCarcass = "FN_ZELVARO_DREHTUERKORPUS_L";

// The two numbers under which a child hangs below its parent; together they identify one child.
struct Slot {
    QvLong erste;
    QvLong zweite;
};

class ModellausstattungTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Ausstattungskatalog());
    }

    // The model catalogue with the executions, switches, rows, prices and texts of the equipment.
    static json Ausstattungskatalog() {
        // Builds on the common catalogue and adds to it, so the rows, colour mapping and prices of
        // Katalog() remain in force, among them 80 for "AP-WF".
        json k = Katalog();
        for (const char* p : {kOem, kDoran}) {
            const std::string program = p;
            for (const int n : {572, 617, 644, 645, 656}) k["options"][program][std::to_string(n)] = {{"id", Vi(n)}};
            // All sizes used here fall inside the ranges: a model is 1200 wide, which matches
            // DECKPLATTE and DEMO_TV up to 1500 and LED up to 2000.
            for (const json& row : json::parse(R"([
                { "row": "DECKPLATTE", "ranges": [[0, 1500], null, null], "value": "DP-120" },
                { "row": "AUFPREIS_SAT_DG", "ranges": [null, null, null], "value": "AP-SDG" },
                { "row": "AUFPREIS_WUNSCHF", "ranges": [null, null, null], "value": "AP-WF" },
                { "row": "LED", "ranges": [[0, 2000], [0, 1000]], "value": "LED-1" },
                { "row": "TvHalter", "ranges": [null, null, null], "value": "TVH-1" },
                { "row": "TvHalterGlasCover", "ranges": [null, null], "value": "GC-9" },
                { "row": "DEMO_TV", "ranges": [[0, 1500], null, null], "value": "55" } ])")) {
                k["rangeTables"][program + "-aufpreise"].push_back(row);
            }
            // The article is the row value "DP-120" plus the suffix "-E" that the switch below
            // gives for "EICHE". Its price of 0 serves the case in which a position is booked but
            // no price is printed.
            k["articles"][program]["DP-120-E"] = {{"prices", {{"1", 0}}}};
            k["articles"][program]["AP-SDG"] = {{"prices", {{"1", 70}}}};
            k["articles"][program]["LED-1"] = {{"prices", {{"1", 45}}}};
            k["articles"][program]["TVH-1"] = {{"prices", {{"1", 99}}}};
            // Two articles with an initial height, one real and one of 0, for the cabinet that is
            // held at its height.
            k["articles"][program]["PI-1"] = {{"values", {{"FN_ZELVARO_INITHOEHE_VZ_D", 1400.0}}}};
            k["articles"][program]["PI-0"] = {{"values", {{"FN_ZELVARO_INITHOEHE_VZ_D", 0.0}}}};
        }
        // The one thickness the catalogue gives by material; the other materials of the tests get
        // 4.
        k["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_D"] = json::parse(R"([
            { "keys": ["MATERIAL", "GLAS"], "value": 8.0 } ])");
        // Appended to the list, because the colour entries already in it are still needed for the
        // stock models.
        k["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_S"].push_back(
            {{"keys", {"DECKPLATTE_SUFFIX", "EICHE"}}, {"value", "-E"}});
        k["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_S"].push_back(
            {{"keys", {"FARBE_SUFFIX", "EICHE"}}, {"value", "-EI"}});
        // Blocked sizes of one lift article in a single text, separated by #: 43 and 55.
        k["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_S"].push_back(
            {{"keys", {"TVLIFT_ZOLL_GESPERRT", "LIFT-1"}}, {"value", "43#55"}});
        // Assigned as a whole, which loses nothing since this list is empty in the common
        // catalogue.
        k["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_L"] = json::parse(R"([
            { "keys": ["DECKPLATTE_AUFPREIS", "GLAS"], "value": 1 },
            { "keys": ["QUICK_MODELL_AUSWERTUNG", "M-1"], "value": 1 } ])");
        k["texts"]["zelvaro-global"]["txt_JA"] = "ja";
        k["texts"]["zelvaro-global"]["txt_NEIN"] = "nein";
        k["texts"]["zelvaro-global"]["txt_DECKPLATTE_MONTIERT"] = "Deckplatte montiert";
        return k;
    }

    static CPO_QV* Modell(QvLong klasse, const std::string& programm, const std::map<QvLong, std::string>& werte = {},
                          const std::string& artikel = "M-1") {
        CPO_QV* e = Place(klasse).Dim({1200, 450, 600}).Body().Program(programm).String(HOST_ID_ARTICLE, artikel);
        // The map is keyed by the short execution number; 531 is stored under 7950531.
        for (const auto& [n, wert] : werte) e->AddString(Vi(n), wert, true);
        return e;
    }

    // The default "(none)" keeps a deleted or never written text apart from an empty one.
    static std::string Wert(const CPO_QV* e, QvLong n) { return e->GetStringLocal(Vi(n), "(none)"); }

    // The article the position in the slot books in this evaluation; "(none)" without a position.
    static std::string Gebucht(const CPO_QV* e, Slot slot) {
        const CPO_QV* position = ChildInSlot(e, slot.erste, slot.zweite);
        // Reads the temporary text and not a stored one. A position left over from an earlier pass
        // gives "" here, while "(none)" means there is no child at all.
        return position != nullptr ? position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "") : "(none)";
    }
    static std::string Beschriftung(const CPO_QV* e, Slot slot) {
        const CPO_QV* kind = ChildInSlot(e, slot.erste, slot.zweite);
        return kind != nullptr ? kind->GetStringLocal(1000, "") : "(none)";
    }

    // A placed TV holder under the element naming the article position by GUID.
    static CPO_QV* Halter(CPO_QV* e, const std::string& positionGuid, QvLong zustand = 1) {
        CPO_QV* h = KeyedPart(e, klasse::TARVO_EIGENSCH_TVHALTER);
        // 1 stands for a placed holder; tests pass 2 or later overwrite it with 0 to get one that
        // does not count.
        h->AddLong(PID_TV_HOLDER_STATE, zustand, true);
        // The only link between holder and article position. An empty text names none.
        h->F_SS("FN_ZELVARO_AUSWERTOBJEKT_GUID", positionGuid);
        return h;
    }
};

// ----- Top plates --------------------------------------------------------------------------------------------------

TEST_F(ModellausstattungTest, TopPlatesTakeThicknessSurchargesAndPrintTextFromTheirMaterial) {
    struct Fall {
        const char* name;
        QvLong klasse;
        const char* programm;
        std::string material;
        // Expected plate thickness, which also gives the height and position of the plate child.
        double staerke;
        bool platte;                          // the plate is shown on top
        // Expected article for each slot; "(none)" states that no position may exist there.
        std::map<std::pair<QvLong, QvLong>, std::string> gebucht;
        std::string preis;                    // appended to the print text
    };
    // The prices add up: 70 for "AP-SDG" and 80 for "AP-WF" make " (150,-)", and the switch alone
    // gives " (70,-)". The wish colour is booked in (60, 210) by VARNE but in (20, 0) by the lift,
    // so the lift's case also checks that the other slot stays empty.
    const Fall faelle[] = {
        {"OEM without a MATERIAL entry, article priced 0", klasse::MUREN_OEM_PO_SIDEBOARD, kOem, "EICHE", 4.0, true,
         {{{22, 11}, "DP-120-E"}}, ""},
        {"DORAN VARNE: surcharge switch and matt picker colour book both", klasse::DORAN_VARNE_PO_SIDEBOARD, kDoran,
         kPicker, 4.0, false, {{{1, 0}, "AP-SDG"}, {{60, 210}, "AP-WF"}}, " (150,-)"},
        {"DORAN VARNE: the switch alone", klasse::DORAN_VARNE_PO_SIDEBOARD, kDoran, "GLAS", 8.0, false,
         {{{1, 0}, "AP-SDG"}, {{60, 210}, "(none)"}}, " (70,-)"},
        {"DORAN lift: the wish colour in (20, 0)", klasse::DORAN_LIFTS_ELEMENT, kDoran, kPicker, 4.0, false,
         {{{1, 0}, "AP-SDG"}, {{20, 0}, "AP-WF"}, {{60, 210}, "(none)"}}, " (150,-)"},
        {"DORAN KESMO: plain material, nothing booked", klasse::DORAN_KESMO_PO_TABLE, kDoran, "EICHE", 4.0, true,
         {{{22, 11}, "(none)"}}, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* e = Modell(f.klasse, f.programm, {{531, f.material}});
        Host().RunEvent(e);
        EXPECT_EQ(e->F_GD("FN_ZELVARO_DECKPLATTE_DZ_D", 0.0), f.staerke);
        EXPECT_EQ(e->GetStringLocal(PID_COLOUR_CODE, ""), f.material);
        // The colour name comes from the same utility the product offers for printing, so this
        // line tests the appended price and not the wording of the colour.
        EXPECT_EQ(Wert(e, 630), GetZelvaroUtil()->GetColorCodeText4Print(f.material, Vi(531)) + f.preis);
        for (const auto& [slot, artikel] : f.gebucht) {
            EXPECT_EQ(Gebucht(e, {slot.first, slot.second}), artikel) << slot.first << ", " << slot.second;
        }
        const CPO_QV* platte = ChildInSlot(e, 500, 100);
        // Stops the case on a mismatch; the block below then runs only when a plate is both
        // expected and there.
        ASSERT_EQ(platte != nullptr, f.platte);
        if (platte != nullptr) {
            EXPECT_EQ(platte->GetDimZ(), f.staerke);
            // The plate's origin lies one thickness above the carcass top and at its right edge:
            // with 4 thick, z = 600 + 4 = 604 and x = 1200.
            EXPECT_EQ(platte->GetPosZ(), 600.0 + f.staerke);
            EXPECT_EQ(platte->GetPosX(), 1200.0);
            EXPECT_EQ(platte->GetStringLocal(1000, ""), "Deckplatte");
        }
    }
}

TEST_F(ModellausstattungTest, TheOemTopPlateTagsMaterialAndTextureAndNamesItsCut) {
    CPO_QV* e = Modell(klasse::VARNE_OEM_PO_SIDEBOARD, kOem, {{531, "EICHE"}});
    Host().RunEvent(e);
    // Row value and material suffix joined, the same name that is booked in slot (22, 11).
    EXPECT_EQ(e->GetStringLocal(PID_TOP_PLATE_CUT, ""), "DP-120-E");
    EXPECT_TRUE(e->IfIsKey(Vi(531)));
    EXPECT_TRUE(e->IfIsKey(Vi(520)));
    // The owner GUID ties the position to its element.
    EXPECT_EQ(ChildInSlot(e, 22, 11)->GetStringLocal(HOST_ID_OWNER_GUID, ""), e->GetGUID());
}

TEST_F(ModellausstattungTest, AMaterialThicknessThatIsNoNumberCountsAsNotGiven) {
    json k = Ausstattungskatalog();
    // A text where a number belongs. It must have the same effect as a missing entry, namely the
    // thickness 4, and must not turn into 0.
    k["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_D"] = json::parse(R"([{ "keys": ["MATERIAL", "EICHE"], "value": "dick" }])");
    // Replaces the catalogue loaded in SetUp before the element is placed.
    LoadCatalogueJson(k);
    CPO_QV* e = Modell(klasse::DORAN_MUREN_PO_LOWBOARD, kDoran, {{531, "EICHE"}});
    Host().RunEvent(e);
    EXPECT_EQ(e->F_GD("FN_ZELVARO_DECKPLATTE_DZ_D", 0.0), 4.0);
    EXPECT_EQ(ChildInSlot(e, 500, 100)->GetDimZ(), 4.0);
}

TEST_F(ModellausstattungTest, ANotMountedFlagOfAnyValueButZeroCountsAsNotMounted) {
    // The value 2 is there to catch a comparison with 1 where a test against zero is needed.
    for (const QvLong flag : {0, 1, 2}) {
        SCOPED_TRACE(flag);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* e = Modell(klasse::MUREN_OEM_PO_SIDEBOARD, kOem);
        // The key is set beforehand, so a nonzero flag has to remove it actively.
        e->AddKey(PID_TOP_PLATE_MOUNTED);
        e->F_SL("FN_ZELVARO_DECKPLATTE_NICHT_MONTIERT_L", flag);
        Host().RunEvent(e);
        EXPECT_EQ(e->IfIsKey(PID_TOP_PLATE_MOUNTED), flag == 0);
        EXPECT_TRUE(Hat(ErpTexts(e), flag == 0 ? "Deckplatte montiert ja" : "Deckplatte montiert nein"));
    }
}

// ----- Hinges, initial height, rear-wall distance --------------------------------------------------------------------

TEST_F(ModellausstattungTest, HingeMembersWriteDoorFinishFunctionAndOpeningAsTheirRowSays) {
    struct Fall {
        const char* name;
        QvLong klasse;
        QvLong tuer;
        std::string tuerfarbe;   // VI 618
        std::string funktion;    // VI 617
        // Whether the function is also tagged as a key: PIRKO writes the text "DTR" without it,
        // VARNE and MUREN with it.
        bool funktionKey;
        std::string oeffnung;    // VI 644
    };
    // Without doors PIRKO writes nothing at all, while VARNE and MUREN still pass the finish on.
    // The opening "PTO" belongs to VARNE alone and does not depend on doors.
    const Fall faelle[] = {
        {"PIRKO without doors writes nothing", klasse::DORAN_PIRKO_PO_SCHRANK, 0, "(none)", "(none)", false, "(none)"},
        {"PIRKO with doors", klasse::PIRKO_OEM_PO_SCHRANK, 1, "EICHE", "DTR", false, "(none)"},
        {"VARNE without doors: finish and push-to-open", klasse::DORAN_VARNE_PO_SIDEBOARD, 0, "EICHE", "(none)", false,
         "PTO"},
        {"VARNE with doors", klasse::VARNE_OEM_PO_SIDEBOARD, 1, "EICHE", "DTR", true, "PTO"},
        {"MUREN with doors: DT and the side without separator", klasse::DORAN_MUREN_PO_LOWBOARD, 1, "EICHE", "DTR",
         true, "(none)"},
        {"MUREN without doors", klasse::MUREN_OEM_PO_SIDEBOARD, 0, "EICHE", "(none)", false, "(none)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        // The program has to fit the class, as the options and surcharge rows are stored per
        // program.
        CPO_QV* e = Modell(f.klasse, f.klasse == klasse::PIRKO_OEM_PO_SCHRANK || f.klasse == klasse::VARNE_OEM_PO_SIDEBOARD ||
                                             f.klasse == klasse::MUREN_OEM_PO_SIDEBOARD
                                         ? kOem
                                         : kDoran,
                           {{500, "EICHE"}});
        e->F_SL(kDoorCarcass, f.tuer);
        // Joined directly to "DT", which gives "DTR".
        e->AddString(kHingeSide, "R", true);
        Host().RunEvent(e);
        // The door finish is the carcass colour from execution 500, here "EICHE".
        EXPECT_EQ(Wert(e, 618), f.tuerfarbe);
        EXPECT_EQ(Wert(e, 617), f.funktion);
        EXPECT_EQ(e->IfIsKey(Vi(617)), f.funktionKey);
        EXPECT_EQ(Wert(e, 644), f.oeffnung);
    }
}

TEST_F(ModellausstattungTest, AVarneSideboardCarriesItsStoredPushToOpenChoice) {
    CPO_QV* e = Modell(klasse::VARNE_OEM_PO_SIDEBOARD, kOem, {{500, "EICHE"}});
    // A stored choice takes precedence over the "PTO" that VARNE writes without one.
    e->AddString(PID_OEM_SIDEBOARD, "GRIFF", true);
    Host().RunEvent(e);
    EXPECT_EQ(Wert(e, 644), "GRIFF");
}

// The cabinet is held at 1400 in every pass while its run counter is at most 3, set once more and freed at 4.
TEST_F(ModellausstattungTest, APirkoCabinetIsHeldAtItsInitialHeightUntilItsCounterPassesThree) {
    // "PI-1" has a height of 1400, "PI-0" a height of 0 and "PI-LEER" no entry. The last two must
    // behave alike: the cabinet is not held and the flag is never set.
    for (const char* artikel : {"PI-1", "PI-0", "PI-LEER"}) {
        SCOPED_TRACE(artikel);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* e = Modell(klasse::DORAN_PIRKO_PO_SCHRANK, kDoran, {}, artikel);
        const bool gehalten = std::string(artikel) == "PI-1";
        for (QvLong lauf = 1; lauf <= 6; ++lauf) {
            SCOPED_TRACE(lauf);
            e->SetPosZ(900.0);  // the planner's height, overwritten while the cabinet is held
            // One pass per call; the assertion below makes sure that the loop index and the run
            // counter agree, since all expected values rest on it.
            Host().Dispatch(e);
            ASSERT_EQ(e->GetLongLocal(HOST_ID_RUN_COUNTER, 0), lauf);
            // Runs 1 to 4 return to 1400, and from run 5 on the planner's 900 stays. In run 4 the
            // height is set for the last time and the flag appears.
            EXPECT_EQ(e->GetPosZ(), gehalten && lauf <= 4 ? 1400.0 : 900.0);
            EXPECT_EQ(e->GetLongLocal(PID_INITIAL_PLACEMENT_DONE, 0), gehalten && lauf >= 4 ? 1 : 0);
        }
    }
}

TEST_F(ModellausstattungTest, ASelkaLowboardAgainstAWallStepsForwardOnceFromItsSixthRun) {
    for (const QvLong klasse : {klasse::SELKA_OEM_PO_LOWBOARD, klasse::DORAN_SELKA_PO_LOWBOARD}) {
        SCOPED_TRACE(klasse);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* e = Modell(klasse, klasse == klasse::SELKA_OEM_PO_LOWBOARD ? kOem : kDoran);
        CPO_QV* wand = Host().CreateWall();
        wand->SetDim(3000, 100, 2500);
        // The lowboard is 450 deep and starts at y = 0, so the wall stands directly at its back;
        // it reaches past both sides in width.
        wand->SetPos(-500, 450, 0);
        RunUntil(e, 5);
        EXPECT_EQ(e->GetPosY(), 0.0) << "not yet on the 5th run";
        EXPECT_EQ(e->GetLongLocal(PID_ONE_TIME_INIT, 0), 0);
        Host().Dispatch(e);
        // Negative y points away from the wall. The step of 26.5 and the flag come in the same
        // run, the sixth.
        EXPECT_EQ(e->GetPosY(), -26.5);
        EXPECT_EQ(e->GetLongLocal(PID_ONE_TIME_INIT, 0), 1);
        // Creates the starting position again with the wall still there, so that only the flag can
        // prevent a second step.
        e->SetPosY(0.0);  // pushed back to the wall
        RunUntil(e, 8);
        EXPECT_EQ(e->GetPosY(), 0.0) << "moved once only";
    }
}

TEST_F(ModellausstattungTest, ASelkaLowboardWithoutAWallStaysWhereItIs) {
    CPO_QV* e = Modell(klasse::DORAN_SELKA_PO_LOWBOARD, kDoran);
    RunUntil(e, 7);
    EXPECT_EQ(e->GetPosY(), 0.0);
    // Without a wall the flag is not used up either, although the sixth run has passed.
    EXPECT_EQ(e->GetLongLocal(PID_ONE_TIME_INIT, 0), 0);
}

// ----- LED and stock models ------------------------------------------------------------------------------------------

TEST_F(ModellausstattungTest, LedSurchargesStandInTheirMembersSlots) {
    struct Fall {
        const char* name;
        QvLong klasse;
        const char* programm;
        Slot aufpreis;
        Slot beschriftung;
        // Priced members also name the owner and write the option text with the price; the others
        // book the article and nothing more.
        bool bepreist;
    };
    // VARNE keeps its own label in (2, 0), the slot other classes use for the LED surcharge, and
    // therefore moves the LED pair to (5, 0) and (6, 0).
    const Fall faelle[] = {
        {"OEM ORVIK priced", klasse::ORVIK_OEM_PO_LOWBOARD, kOem, {2, 0}, {3, 0}, true},
        {"OEM VARNE beside its label in (2, 0)", klasse::VARNE_OEM_PO_SIDEBOARD, kOem, {5, 0}, {6, 0}, true},
        {"DORAN SELKA unpriced", klasse::DORAN_SELKA_PO_LOWBOARD, kDoran, {2, 0}, {3, 0}, false},
        {"DORAN MUREN label in (17, 0)", klasse::DORAN_MUREN_PO_LOWBOARD, kDoran, {2, 0}, {17, 0}, false},
        {"DORAN VARNE", klasse::DORAN_VARNE_PO_SIDEBOARD, kDoran, {5, 0}, {6, 0}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* e = Modell(f.klasse, f.programm);
        e->AddLong(PID_GLIMRA, 1, true);
        Host().RunEvent(e);
        EXPECT_EQ(Beschriftung(e, f.beschriftung), "LED");
        const CPO_QV* position = ChildInSlot(e, f.aufpreis.erste, f.aufpreis.zweite);
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "LED-1");
        // An empty owner on an unpriced position is expected, not a missing value.
        EXPECT_EQ(position->GetStringLocal(HOST_ID_OWNER_GUID, ""), f.bepreist ? e->GetGUID() : "");
        EXPECT_EQ(Wert(e, 572), f.bepreist ? "ja (45,-)" : "(none)");
    }
}

TEST_F(ModellausstattungTest, TheOemVarneLabelStaysInItsSlotBesideTheLed) {
    CPO_QV* e = Modell(klasse::VARNE_OEM_PO_SIDEBOARD, kOem);
    e->AddLong(PID_GLIMRA, 1, true);
    Host().RunEvent(e);
    const CPO_QV* label = ChildInSlot(e, 2, 0);
    ASSERT_NE(label, nullptr);
    // If the LED surcharge took this slot, the label would be replaced by a position; kind, text
    // and absent article rule that out together.
    EXPECT_EQ(label->GetClassID(), HOST_KIND_GEOMETRY_CHILD);
    EXPECT_EQ(label->GetStringLocal(1000, ""), "M-1");
    EXPECT_EQ(label->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "") << "no LED article on the label";
}

// Children stay: the LED pair of an earlier pass is not touched; only the option's text goes, and the order drops
// the surcharge.
TEST_F(ModellausstattungTest, LedOffAfterOnDeletesOnlyTheTextAndBooksNothing) {
    CPO_QV* e = Modell(klasse::VARNE_OEM_PO_SIDEBOARD, kOem);
    e->AddLong(PID_GLIMRA, 1, true);
    Host().Recalculate();
    // The order is read only after it has settled, both with the LED on and after switching it
    // off.
    Host().SettleOrder();
    EXPECT_TRUE(Hat(Auftragsartikel(), "LED-1"));
    const CPO_QV* position = ChildInSlot(e, 5, 0);

    e->AddLong(PID_GLIMRA, 0, true);
    Host().Recalculate();
    Host().SettleOrder();
    EXPECT_FALSE(Hat(Auftragsartikel(), "LED-1"));
    // Comparing the pointers shows that the very same child stayed and was not deleted and created
    // anew.
    EXPECT_EQ(ChildInSlot(e, 5, 0), position);
    EXPECT_NE(ChildInSlot(e, 6, 0), nullptr);
    // The text is deleted, not changed to "nein".
    EXPECT_EQ(Wert(e, 572), "(none)");
}

// Children stay: once its condition ends, a sound or glass-cover position is still there but the order no longer
// lists its article.
TEST_F(ModellausstattungTest, SoundAndGlassCoverPositionsBookNothingOnceTheirConditionEnds) {
    struct Fall {
        const char* name;
        QvLong klasse;
        Slot slot;
        std::string artikel;
    };
    const Fall faelle[] = {
        {"sound model", klasse::DORAN_TOLKE_PO_LOWBOARD, {81, 45}, "SND-2"},
        {"glass cover", klasse::DORAN_ORVIK_PO_LOWBOARD, {4, 0}, "GC-9-SNG-SAT"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* e = Modell(f.klasse, kDoran, {{500, "EICHE"}});
        // Both conditions are set for both classes to keep the loop simple; the sound values
        // concern TOLKE, the DORSK flag and the holder concern ORVIK.
        e->AddString(PID_SOUND_SYSTEM, "SND-2", true);
        e->F_SL("FN_ZELVARO_SOUNDMODELL_L", 1);
        e->F_SL("FN_ZELVARO_DORSK_L", 1);
        // A placed holder is enough for the glass cover, even if it names no position.
        Halter(e, "");
        Host().Recalculate();
        Host().SettleOrder();
        EXPECT_TRUE(Hat(Auftragsartikel(), f.artikel));
        const CPO_QV* position = ChildInSlot(e, f.slot.erste, f.slot.zweite);
        ASSERT_NE(position, nullptr);

        e->F_SL("FN_ZELVARO_SOUNDMODELL_L", 0);
        e->F_SL("FN_ZELVARO_DORSK_L", 0);
        Host().Recalculate();
        Host().SettleOrder();
        EXPECT_FALSE(Hat(Auftragsartikel(), f.artikel));
        EXPECT_EQ(ChildInSlot(e, f.slot.erste, f.slot.zweite), position) << "the child stays";
    }
}

TEST_F(ModellausstattungTest, StockModelsAreRecognisedByArticleFinishAndMappedSatinColours) {
    struct Fall {
        const char* name;
        QvLong klasse;
        std::string front;      // VI 502
        std::string quickfarbe;
        std::string text;       // string 10542
        QvLong flag;
    };
    // ORVIK compares four things: the article, the quick carcass colour, and the two satin colours
    // to which the mapping row leads from "EICHE", "C" with "_SAT" in 533 and "GM1" in 502. One
    // difference is enough to refuse. The text is then "M-1" + "-EI" + "-SAT". TOLKE asks for none
    // of these colours and adds only the suffix.
    const Fall faelle[] = {
        {"ORVIK: all four equal", klasse::DORAN_ORVIK_PO_LOWBOARD, "GM1", "EICHE", "M-1-EI-SAT", 1},
        {"ORVIK: VI 502 differing", klasse::DORAN_ORVIK_PO_LOWBOARD, "GM2", "EICHE", "(none)", 0},
        {"ORVIK: another quick carcass colour", klasse::DORAN_ORVIK_PO_LOWBOARD, "GM1", "BUCHE", "(none)", 0},
        {"TOLKE: article and suffix", klasse::DORAN_TOLKE_PO_LOWBOARD, "GM1", "", "M-1-EI", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* e = Modell(f.klasse, kDoran, {{500, "EICHE"}, {533, "C_SAT"}, {502, f.front}});
        e->F_SS("FN_ZELVARO_QUICK_FARBE_KORPUS_S", f.quickfarbe);
        // Starts at 1, so that the 0 in the refused cases proves the flag is taken back and not
        // merely left alone.
        e->F_SL("FN_ZELVARO_DORSK_KOMBINATION_GEPLANT_L", 1);
        Host().RunEvent(e);
        EXPECT_EQ(e->GetStringLocal(kStockText, "(none)"), f.text);
        // The flag column of the TOLKE row has no meaning and is not compared.
        if (f.klasse == klasse::DORAN_ORVIK_PO_LOWBOARD) {
            EXPECT_EQ(e->F_GL("FN_ZELVARO_DORSK_KOMBINATION_GEPLANT_L", -1), f.flag);
        }
    }
}

TEST_F(ModellausstattungTest, ATolkeStockModelWithoutSuffixCarriesTheBareArticleAndALaterPassNone) {
    // "BUCHE" has no FARBE_SUFFIX entry, so nothing is appended to the article.
    CPO_QV* e = Modell(klasse::DORAN_TOLKE_PO_LOWBOARD, kDoran, {{500, "BUCHE"}});
    Host().RunEvent(e);
    EXPECT_EQ(e->GetStringLocal(kStockText, "(none)"), "M-1");
    // The text of the first pass must not survive: TOLKE clears it in every pass and, with this
    // flag set, does not write it again.
    e->F_SL("FN_ZELVARO_DORSK_L", 1);
    Host().RunEvent(e);
    EXPECT_EQ(e->GetStringLocal(kStockText, "(none)"), "(none)");
}

// ----- TV holders and sound models -----------------------------------------------------------------------------------

TEST_F(ModellausstattungTest, OemLowboardsPriceAPlacedHolderIntoTheirTextAndDeleteItWithout) {
    CPO_QV* e = Modell(klasse::SELKA_OEM_PO_LOWBOARD, kOem);
    // The holder names no position, which does not matter here: the OEM text depends on its state
    // alone, and 99 is the price of "TVH-1".
    CPO_QV* h = Halter(e, "");
    Host().RunEvent(e);
    EXPECT_EQ(Wert(e, 645), "ja (99,-)");
    h->AddLong(PID_TV_HOLDER_STATE, 0, true);
    Host().RunEvent(e);
    EXPECT_EQ(Wert(e, 645), "(none)");
}

TEST_F(ModellausstattungTest, ADoranOrvikHandsItsColourToEachPlacedHoldersPosition) {
    CPO_QV* e = Modell(klasse::DORAN_ORVIK_PO_LOWBOARD, kDoran, {{500, "EICHE"}, {533, "KLAR"}});
    // The boxes stand far from the lowboard, so that they can be reached through the GUID on the
    // holder and not as neighbours.
    CPO_QV* p1 = Box({100, 100, 100}, {5000, 0, 0});
    CPO_QV* p2 = Box({100, 100, 100}, {6000, 0, 0});
    CPO_QV* p3 = Box({100, 100, 100}, {7000, 0, 0});
    Halter(e, p1->GetGUID());
    Halter(e, p2->GetGUID());
    Halter(e, p3->GetGUID(), 2);  // not placed
    Halter(e, "");                // names no position
    // Well formed but without an object behind it; the lookup finds nothing and the pass must go
    // on with the other holders.
    Halter(e, "{00000000-0000-0000-0000-00000000DEAD}");  // names no live position
    Host().RunEvent(e);
    for (const CPO_QV* p : {p1, p2}) {
        EXPECT_TRUE(p->IfIsKey(Vi(656)));
        EXPECT_EQ(p->GetStringLocal(Vi(656), ""), "KLAR");
    }
    // State 2 does not count as placed, even though this holder names a live position.
    EXPECT_FALSE(p3->IfIsKey(Vi(656)));
    EXPECT_EQ(ChildInSlot(e, 4, 0), nullptr) << "no glass cover";
}

// Recognised as a stock model in the same pass, the lowboard is planned as a DORSK combination: the holders get a
// glass cover instead of the colour, and the cover names the last holder's position.
TEST_F(ModellausstattungTest, AStockDoranOrvikBooksTheGlassCoverAndTakesTheColourFromTheHolders) {
    CPO_QV* e = Modell(klasse::DORAN_ORVIK_PO_LOWBOARD, kDoran, {{500, "EICHE"}, {533, "C_SAT"}, {502, "GM1"}});
    e->F_SS("FN_ZELVARO_QUICK_FARBE_KORPUS_S", "EICHE");
    CPO_QV* p1 = Box({100, 100, 100}, {5000, 0, 0});
    CPO_QV* p2 = Box({100, 100, 100}, {6000, 0, 0});
    // The positions begin with the key and an old colour, as if a former pass had written them, so
    // that their removal can be seen.
    for (CPO_QV* p : {p1, p2}) {
        p->AddKey(Vi(656));
        p->AddString(Vi(656), "ALT", true);
    }
    Halter(e, p1->GetGUID());
    // The order of creation matters: this holder is the last, so the cover names p2.
    Halter(e, p2->GetGUID());
    Host().RunEvent(e);
    // Checked first, since without recognition as a stock model the checks on cover and holders
    // below would fail for another reason.
    ASSERT_EQ(e->GetStringLocal(kStockText, ""), "M-1-EI-SAT");
    EXPECT_EQ(Gebucht(e, {4, 0}), "GC-9-SNG-SAT");
    // The owner is the position of the holder and not the lowboard itself.
    EXPECT_EQ(ChildInSlot(e, 4, 0)->GetStringLocal(kPartOwner, ""), p2->GetGUID());
    for (const CPO_QV* p : {p1, p2}) {
        EXPECT_FALSE(p->IfIsKey(Vi(656)));
        EXPECT_FALSE(p->ExistsStringLocal(Vi(656)));
    }
}

// SELKA hands the glass colour (VI 532) on, without the holder test of the top object that ORVIK asks first.
TEST_F(ModellausstattungTest, ADoranSelkaColoursItsHoldersPositionsWithItsGlass) {
    CPO_QV* e = Modell(klasse::DORAN_SELKA_PO_LOWBOARD, kDoran, {{532, "GRAU"}});
    // The box becomes the holder's position only through its GUID; the colour "GRAU" is stored
    // under 656 there, not under 532 as on the lowboard.
    CPO_QV* p = Box({100, 100, 100}, {5000, 0, 0});
    Halter(e, p->GetGUID());
    Host().RunEvent(e);
    EXPECT_TRUE(p->IfIsKey(Vi(656)));
    EXPECT_EQ(p->GetStringLocal(Vi(656), ""), "GRAU");
}

TEST_F(ModellausstattungTest, SoundModelsTagTheirSoundSystemAndBookItsArticle) {
    struct Fall {
        const char* name;
        QvLong klasse;
        std::string artikel;
        Slot beschriftung;
        Slot aufpreis;
    };
    // The two classes use different slots for label and surcharge. The last case shows that the
    // tag depends on the sound flag and the two children on an article being given.
    const Fall faelle[] = {
        {"lift", klasse::DORAN_LIFTS_ELEMENT, "SND-1", {5, 0}, {6, 0}},
        {"TOLKE", klasse::DORAN_TOLKE_PO_LOWBOARD, "SND-2", {163, 313}, {81, 45}},
        {"TOLKE without article: tagged only", klasse::DORAN_TOLKE_PO_LOWBOARD, "", {163, 313}, {81, 45}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* e = Modell(f.klasse, kDoran);
        e->F_SL("FN_ZELVARO_SOUNDMODELL_L", 1);
        // Nothing is stored for the empty case, so the member meets a missing text and not an
        // empty one.
        if (!f.artikel.empty()) e->AddString(PID_SOUND_SYSTEM, f.artikel, true);
        Host().RunEvent(e);
        EXPECT_TRUE(e->IfIsKey(PID_SOUND_SYSTEM));
        EXPECT_EQ(Beschriftung(e, f.beschriftung), f.artikel.empty() ? "(none)" : f.artikel);
        EXPECT_EQ(Gebucht(e, f.aufpreis), f.artikel.empty() ? "(none)" : f.artikel);
    }
}

// ----- The TV on the lift ------------------------------------------------------------------------------------------

class LiftTVTest : public ModellausstattungTest {
protected:
    // The lift's TV under a lift element 1200 wide (the recommended size of that width is 55).
    CPO_QV* LiftTV(const std::string& groesse, const std::string& artikel = "LIFT-1") {
        m_element = Modell(klasse::DORAN_LIFTS_ELEMENT, kDoran, {}, artikel);
        // Moved off the origin so that a hint placed in scene coordinates instead of the TV's
        // frame would be noticed.
        m_element->SetPos(300, 200, 0);
        // The TV sits 100 to the right and 100 behind the element's corner, which the marker later
        // has to undo.
        CPO_QV* tv = Place(klasse::DORAN_LIFTS_TV, m_element).Dim({1000, 100, 600}).At({100, 100, 0});
        // An empty size means that the TV has no stored size at all.
        if (!groesse.empty()) tv->AddString(PID_TV_HOLDER, groesse, true);
        return tv;
    }
    CPO_QV* m_element = nullptr;
};

TEST_F(LiftTVTest, TheLiftShowsItsSizeAndMarksABlockedOne) {
    struct Fall {
        const char* name;
        std::string groesse;
        bool empfehlung;
        std::string beschriftung;
        bool hinweis;
    };
    // The width of 1200 leads to the recommendation "55", which is in the blocked list "43#55".
    // Without a recommendation the placeholder is shown as it is and is not in the list, so no
    // hint appears.
    const Fall faelle[] = {
        {"recommended and blocked", "#RECOMMENDED", true, "55", true},
        {"no recommendation: the literal", "#RECOMMENDED", false, "#RECOMMENDED", false},
        {"a size of its own, blocked", "43", true, "43", true},
        {"a size of its own, free", "65", true, "65", false},
        {"empty: only the box", "", true, "(none)", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        if (!f.empfehlung) {
            json k = Ausstattungskatalog();
            // Removes the row that supplies the recommendation, for both programs.
            OhneAufpreiszeile(k, "DEMO_TV");
            LoadCatalogueJson(k);
        }
        CPO_QV* tv = LiftTV(f.groesse);
        Host().RunEvent(tv);
        EXPECT_EQ(Beschriftung(tv, {1, 0}), f.beschriftung);
        EXPECT_EQ(tv->GetStringLocal(PID_TV_HOLDER, ""), f.groesse) << "the stored size stays";
        const CPO_QV* marker = ChildInSlot(tv, 2, 0);
        // A marker can remain with an emptied code, so its presence alone does not mean that the
        // hint is shown.
        EXPECT_EQ(marker != nullptr && marker->GetStringLocal(HOST_ID_HINT_CODE, "") == "100", f.hinweis);
        if (f.hinweis) {
            EXPECT_EQ(marker->GetDimX(), 1200.0) << "the top object's size";
            // The element's corner seen from the TV at (100, 100) is (-100, -100).
            EXPECT_EQ(marker->GetPosX(), -100.0) << "at the top object's corner in the TV's frame";
            EXPECT_EQ(marker->GetPosY(), -100.0);
        }
        bool box = false;
        // The TV's contact box carries its class id; it is expected in all cases, the one without
        // a size included.
        for (const auto& [id, call] : Host().ContactPolygons(tv)) box = box || id == klasse::DORAN_LIFTS_TV;
        EXPECT_TRUE(box);
        // Puts the full catalogue back, otherwise the missing recommendation would carry over into
        // the following cases.
        LoadCatalogueJson(Ausstattungskatalog());
    }
}

// The marker of an earlier pass stays, but no longer shows the hint once the size is free.
TEST_F(LiftTVTest, ASizeNoLongerBlockedClearsTheHint) {
    CPO_QV* tv = LiftTV("43");
    Host().RunEvent(tv);
    const CPO_QV* marker = ChildInSlot(tv, 2, 0);
    ASSERT_NE(marker, nullptr);
    ASSERT_EQ(marker->GetStringLocal(HOST_ID_HINT_CODE, ""), "100");
    // "65" is not in the blocked list of "LIFT-1", so the second pass has to withdraw the hint.
    tv->AddString(PID_TV_HOLDER, "65", true);
    Host().RunEvent(tv);
    EXPECT_EQ(ChildInSlot(tv, 2, 0), marker);
    // The code is emptied and not deleted; a deleted one would return "(none)".
    EXPECT_EQ(marker->GetStringLocal(HOST_ID_HINT_CODE, "(none)"), "");
    EXPECT_FALSE(Hat(HintsOf(tv), "100"));
}

TEST_F(LiftTVTest, ABlockedListThatIsMissingBlocksNothing) {
    // The size 43 is blocked for "LIFT-1", but "LIFT-2" has no list of its own and must not fall
    // under the other's.
    CPO_QV* tv = LiftTV("43", "LIFT-2");
    Host().RunEvent(tv);
    EXPECT_EQ(Beschriftung(tv, {1, 0}), "43");
    // No marker is created at all, unlike the case above where one from an earlier pass remains.
    EXPECT_EQ(ChildInSlot(tv, 2, 0), nullptr);
}

}  // namespace
}  // namespace models_test
