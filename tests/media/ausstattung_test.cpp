// The equipment of the lowboard lines: the TV holder's states, articles and owners, who removes whom among holders,
// chargers, docking ports and cable ducts, where duct, charger and subwoofer opening are offered, and what a
// charger books while it is allowed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Fronts.h"

namespace {

using namespace atrivo::test;

// The expected articles, labels and sizes in the tests below come from these tables, so changing a
// value here changes what they must expect. Switches are mostly turned on by an article number: an
// element given "TQ-SUFFIX", "TQ-FEST" or "TQ-SCHMAL" meets the entry with that key. DEMO_TV is
// the one row with a numeric range, 0 to 1000, which takes in a 900 mm element and leaves out a
// 1200 mm one.
const std::string kKatalog = R"({
  "manufacturer": "zelvaro",
  "rangeTables": {
    "TARVO-aufpreise": [ { "row": "TvHalter", "ranges": [null, null], "value": "TVH-1" },
                         { "row": "Kabeldurchlass", "ranges": [null, null], "value": "KD-1" },
                         { "row": "TVHALTER_WUNSCHFARBE", "ranges": [null, null], "value": "TVH-WF" },
                         { "row": "DEMO_TV", "ranges": [[0, 1000], null, null], "value": "55 Zoll" },
                         { "row": "Kabelkanal", "ranges": [null, null], "value": "KK-1" },
                         { "row": "Ladrix", "ranges": [null, null], "value": "LX-1" },
                         { "row": "Subwoofer", "ranges": [null, null], "value": "SW-1" } ],
    "VESK-aufpreise": [ { "row": "TvHalter", "ranges": [null, null], "value": "TVH-1" },
                        { "row": "Subwoofer", "ranges": [null, null], "value": "SW-1" } ],
    "UVNO-aufpreise": [ { "row": "TvHalter", "ranges": [null, null], "value": "TVH-1" },
                        { "row": "Ladrix", "ranges": [null, null], "value": "LX-2" } ],
    "DRSE-aufpreise": [ { "row": "TvHalter", "ranges": [null, null], "value": "TVH-1" },
                        { "row": "TvHalter_BG", "ranges": [null, null], "value": "TVH-BG" } ]
  },
  "switchConstants": {
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [ { "keys": ["SUFFIX_TV_HALTER", "TQ-SUFFIX"], "value": 592 },
                                         { "keys": ["TV_HALTER_FESTARTIKEL", "TQ-FEST"], "value": 1 },
                                         { "keys": ["AM_GRATIS", "TVHALTER_KEIN_AUFPREIS"], "value": 1 },
                                         { "program": "TARVO", "keys": ["SUBWOOFEROEFFNUNG_WANDHAENGEND_EXKLUSIV", ""], "value": 1 },
                                         { "keys": ["SUBWOOFER_SPERREN", "TQ-SCHMAL"], "value": 1 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_S": [ { "keys": ["SUFFIX_TV_HALTER_ID", "SCHWARZ"], "value": "SW" },
                                         { "program": "UVNO", "keys": ["LADRIX_AUFPREIS_LOKAL", ""], "value": "LX-LOKAL" } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_D": [ { "keys": ["LADRIX_CATV", "ID_DX"], "value": 1000.0 },
                                         { "keys": ["SUBWOOFER_KORPUS_MIN_DX", ""], "value": 800.0 } ],
    "CTP_ZELVARO_LADRIX_VERRECHNET_L": [ { "program": "TARVO", "keys": ["SYSTEM", ""], "value": 1 } ]
  },
  "articles": { "TARVO": { "TVH-WF": { "prices": { "1": 49 } },
                           "LX-1": { "values": { "FN_ZELVARO_LADRIX_KIT_AUFPREIS_S": "LX-KIT" } } } },
  "options": { "TARVO": { "591": { "id": 7950591, "default": "AM_ALU" }, "592": { "id": 7950592 },
                          "649": { "id": 7950649 } },
               "VESK": { "591": { "id": 7950591 } }, "UVNO": { "591": { "id": 7950591 } } },
  "models": { "TARVO": { "KK-M": { "assembly": { "FN_ZELVARO_KABELKANAL_POSITION_S": "M" } },
                         "KK-KURZ": { "assembly": { "FN_ZELVARO_KABELKANAL_ENTF_BEI_KUERZUNG_L": 1 } },
                         "SW-HALTER": { "assembly": { "FN_ZELVARO_TVHALTER_KOLLISION_PRUEFEN_L": 1 } } } }
})";

// Fixture for equipment on a single lowboard element. A test builds the element and its parts,
// writes their state as local values, runs Evaluate on one part and then reads back states,
// labels, bookings, owners and touch offers. Evaluate works on the part it is given, so effects on
// the other parts are read from their own values without evaluating them.
class AusstattungTest : public FrontSceneTest {
protected:
    void SetUp() override {
        FrontSceneTest::SetUp();
        // The catalogue is loaded once per test, after the base fixture has set up the host. Tests
        // that only reset the scene go on using it.
        LoadCatalogue(kKatalog);
    }

    static CPO_QV* Element(const std::string& program = "TARVO", QvPoint3 pos = {}, double width = 900) {
        // The article "TQ1" is named by no switch in the catalogue, so a test has to replace it to
        // turn on an article-bound switch. The default width of 900 lies below the 1000 mm charger
        // limit, and the height of 420 is why whatever stands on top is placed at z 420.
        return Place(klasse::BLENDENKORPUS).Dim({width, 450, 420}).At(pos).Program(program).String(HOST_ID_ARTICLE,
                                                                                                     "TQ1");
    }
    // A piece of equipment of the class under the element, with its own model when given.
    static CPO_QV* Teil(QvLong klasse, CPO_QV* element, const std::string& modell = "") {
        // The part is 300 wide from x 300, so its centre lies at 450, the middle of a 900 element
        // and the passage position that the tests expect. Its top at 400 + 20 is flush with the
        // 420 high element, so a body at z 420 rests directly on it.
        CPO_QV* teil = Place(klasse, element).Dim({300, 100, 20}).At({300, 100, 400});
        if (!modell.empty()) teil->AddString(HOST_ID_ARTICLE, modell, true);
        return teil;
    }
    static CPO_QV* Halter(CPO_QV* element, QvLong state) {
        CPO_QV* halter = Teil(klasse::TARVO_EIGENSCH_TVHALTER, element);
        // State 0 leaves the value unset, so State reads -99 until a pass writes something. Tests
        // that need an explicit zero write it themselves.
        if (state != 0) halter->AddLong(PID_TV_HOLDER_STATE, state, true);
        return halter;
    }
    // The default of -99 stands for a value that is not there, which keeps a removed state apart
    // from a stored 0.
    static QvLong State(const CPO_QV* obj, QvLong id) { return obj->GetLongLocal(id, -99); }
    static std::string Owner(const CPO_QV* parent, QvLong first, QvLong second) {
        // Two kinds of nothing are told apart: "(none)" means that the position child does not
        // exist, an empty string that it exists but has no owner GUID.
        const CPO_QV* position = ChildInSlot(parent, first, second);
        return position != nullptr ? position->GetStringLocal(HOST_ID_OWNER_GUID, "") : "(none)";
    }
    // True when the object offers a contact box of the id over itself to the host's touch tests.
    static bool Offered(CPO_QV* obj, QvLong id) {
        // The probe stands at -5000 on each axis, away from the elements, which the tests place at
        // zero or positive coordinates. It only serves as the asking object of the query.
        CPO_QV* sonde = Place(0).Dim({1, 1, 1}).At({-5000, -5000, -5000});
        CQxStringDataTable table;
        // The filter limits the query to contact boxes of this id. It is host state that outlives
        // the call, so it is reset right after the query, before the rows are read, and no return
        // path can leave it set.
        GetQvMc()->TouchInfoSetFilter(id, 0);
        // The queried volume is spanned by the object's own world corners and its height, so a box
        // that the object lays over itself falls inside it.
        GetQvMc()->TouchGetVolumeInfo(obj->GetP1w(), obj->GetP2w(), obj->GetP4w(), obj->GetDimZ(), 0, &table, sonde,
                                      0.0, "", false);
        GetQvMc()->TouchInfoFilterReset();
        for (QvLong row = 0; row < table.GetRowCount(); ++row) {
            // Column 0 holds the GUID of the touched object. Boxes of the same id from other
            // objects in the volume must not count as an offer of this one.
            if (table.GetString(0, row, "") == obj->GetGUID()) return true;
        }
        return false;
    }
    // The element above the element, as its upper neighbour table names it, with a body that touches it.
    static CPO_QV* Darueber(CPO_QV* element, bool body) {
        CPO_QV* oben = Element("TARVO", {0, 0, 420});
        // The qualified name is needed because the fixture's own Element hides the helper in the
        // namespace. Without a body, the upper element is known only through the neighbour row
        // written below.
        if (body) atrivo::test::Element(oben).Body();
        WriteRow(element, Nachbarn_oben, oben->GetGUID(), {});
        return oben;
    }
};

// ----- TV holder ----------------------------------------------------------------------------------------------------

TEST_F(AusstattungTest, HolderStatesOverThreePasses) {
    {
        SCOPED_TRACE("blocked, not moved, nothing above");
        CPO_QV* element = Element();
        CPO_QV* halter = Halter(element, 1);
        // The box lies exactly on the element's top, so the holder is blocked by something that is
        // not an element with a holder. Its state is then removed altogether, not turned into 2 as
        // in the next scene.
        Box({900, 450, 100}, {0, 0, 420});
        // Repeated passes show that the result is stable: a pass that reads the state left by the
        // one before must not switch it back.
        for (int pass = 0; pass < 3; ++pass) {
            Evaluate(halter);
            EXPECT_EQ(State(halter, PID_TV_HOLDER_STATE), -99) << pass;
        }
        EXPECT_EQ(OwnText(halter, FN_ZELVARO_BEARBEITUNG_ID_S), "(none)");
    }
    {
        SCOPED_TRACE("blocked by the element above that holds a placed holder, then its holder goes");
        Host().ResetScene();
        // The scene reset also drops the manufacturer, so it is written again. The catalogue from
        // SetUp survives, as the articles expected below still come from it.
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* element = Element();
        CPO_QV* halter = Halter(element, 0);
        // The lower holder starts without a state. It gets state 2 and the placed mark only
        // because the element above touches it and carries a holder in state 1.
        CPO_QV* obererHalter = Halter(Darueber(element, true), 1);
        for (int pass = 0; pass < 3; ++pass) {
            Evaluate(halter);
            EXPECT_EQ(State(halter, PID_TV_HOLDER_STATE), 2) << pass;
            EXPECT_EQ(State(halter, PID_TV_HOLDER_PLACED), 1) << pass;
        }
        EXPECT_EQ(OwnText(halter, FN_ZELVARO_BEARBEITUNG_ID_S), "BEARB_2");
        // The label has the suffix "_TV" while the booked article stays the plain catalogue value.
        // In the last scene, where state 2 was set from outside, the label has no suffix.
        EXPECT_EQ(Label(halter, 20, 11), "KD-1_TV");
        EXPECT_EQ(Booked(halter, 102, 12131), "KD-1");
        EXPECT_EQ(Owner(halter, 102, 12131), element->GetGUID());
        EXPECT_DOUBLE_EQ(halter->F_GD(FN_ZELVARO_DURCHLASSPOSITION_X_D, 0.0), 450.0);

        // Once the upper holder is gone, one pass takes the derived state back to a stored 0, not
        // to an absent value, while the placed mark is deleted. The cable opening has to leave the
        // order in the same pass.
        obererHalter->AddLong(PID_TV_HOLDER_STATE, 0, true);
        Evaluate(halter);
        EXPECT_EQ(State(halter, PID_TV_HOLDER_STATE), 0);
        EXPECT_EQ(State(halter, PID_TV_HOLDER_PLACED), -99);
        EXPECT_EQ(halter->F_GL(FN_ZELVARO_KABELOEFFNUNG_STANDARD_L, -1), 0);
        EXPECT_EQ(Booked(halter, 102, 12131), "(none)") << "the cable opening left the order";
    }
    {
        SCOPED_TRACE("state 2 set from outside stays when the element above loses its holder");
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* element = Element();
        // Here the state is given and not derived, and the upper element is a neighbour row
        // without a body. A pass may only undo a state 2 that it set itself, so this one has to
        // survive the loss of the upper holder.
        CPO_QV* halter = Halter(element, 2);
        CPO_QV* obererHalter = Halter(Darueber(element, false), 1);
        Evaluate(halter);
        obererHalter->AddLong(PID_TV_HOLDER_STATE, 0, true);
        Evaluate(halter);
        Evaluate(halter);
        EXPECT_EQ(State(halter, PID_TV_HOLDER_STATE), 2);
        EXPECT_EQ(Label(halter, 20, 11), "KD-1");
    }
}

TEST_F(AusstattungTest, StackedHolderKeepsOnlyExclusionAndTopDeck) {
    CPO_QV* element = Element();
    element->F_SL(FN_ZELVARO_IST_GESTAPELT_L, 1);
    element->F_SL(FN_ZELVARO_WLC_TVHALTER_NICHT_KOMBINIERBAR_L, 1);
    // The charger is present before the holder's first pass, so its removal shows that the
    // exclusion still runs for a stacked holder although labels and the other offers are dropped.
    CPO_QV* ladrix = Teil(klasse::TARVO_EIGENSCH_LADRIX, element);
    ladrix->AddLong(PID_LADRIX_PRESENT, 1, true);
    CPO_QV* halter = Halter(element, 1);
    // With a size set, an unstacked holder would show it as a label in slot 54, 782. The missing
    // label below is therefore due to the stacking and not to missing input.
    halter->AddString(PID_TV_HOLDER, "55", true);
    Evaluate(halter);
    EXPECT_EQ(Label(halter, 20, 11), "(none)");
    EXPECT_EQ(Label(halter, 54, 782), "(none)");
    EXPECT_FALSE(Offered(halter, PID_TV_HOLDER));
    EXPECT_FALSE(Offered(halter, klasse::TARVO_EIGENSCH_TVHALTER));
    EXPECT_TRUE(Offered(halter, PID_TV_HOLDER_POLY));
    EXPECT_EQ(State(ladrix, PID_LADRIX_PRESENT), -99) << "charger excluded";
    // The element itself receives the value, under the id of option 649. "AM_ALU" is the catalogue
    // default of option 591, and this test sets no finish on the holder.
    EXPECT_EQ(element->GetStringLocal(7950649, ""), "AM_ALU") << "top deck";
}

TEST_F(AusstattungTest, LumbraDrawerUvenPartCodeAndRecommendedSize) {
    {
        SCOPED_TRACE("LUMBRA drawer below: only the size label");
        CPO_QV* element = Element("LUMB");
        // The front is a child of the element, and its suffix "SL" marks it as a drawer. With it
        // in a LUMB element, the holder keeps its size label but loses its article, its processing
        // id and both offers.
        Place(klasse::VESKA_BG_FRONT, element).Dim({900, 20, 200}).Feature(FN_ZELVARO_FRONTSUFFIX_S, "SL");
        CPO_QV* halter = Halter(element, 1);
        halter->AddString(PID_TV_HOLDER, "55", true);
        Evaluate(halter);
        EXPECT_EQ(Label(halter, 54, 782), "55");
        EXPECT_EQ(Label(halter, 20, 11), "(none)");
        EXPECT_EQ(Booked(halter, 102, 12131), "(none)");
        EXPECT_EQ(OwnText(halter, FN_ZELVARO_BEARBEITUNG_ID_S), "(none)");
        EXPECT_FALSE(Offered(halter, klasse::TARVO_EIGENSCH_TVHALTER));
        EXPECT_FALSE(Offered(halter, PID_TV_HOLDER_POLY));
    }
    {
        SCOPED_TRACE("UVEN holder with a part code places itself for the next pass");
        CPO_QV* halter = Halter(Element("UVNO", {2000, 0, 0}), 0);
        // The holder has no state, only a part code. The first pass turns that into state 1 and
        // position 0 but books nothing yet, so the order is complete only after the second pass.
        // No model is set, and the part code takes its place in the model slot.
        halter->AddString(HOST_ID_PART_ARTICLE_CODE, "WM-1", true);
        Evaluate(halter);
        EXPECT_EQ(State(halter, PID_TV_HOLDER_STATE), 1);
        EXPECT_EQ(State(halter, PID_PROPERTY_POSITION), 0);
        EXPECT_EQ(Booked(halter, 102, 12131), "(none)");
        Evaluate(halter);
        EXPECT_EQ(Booked(halter, 102, 12131), "TVH-1");
        EXPECT_EQ(Booked(halter, 103, 12132), "WM-1") << "the part code is the model";
    }
    // Width 900 lies in the DEMO_TV range of 0 to 1000, so the placeholder is replaced by "55
    // Zoll". Width 1200 finds no row and the placeholder text stays as the label, yet the size is
    // offered in both cases.
    for (const double width : {900.0, 1200.0}) {
        SCOPED_TRACE(width);
        CPO_QV* halter = Halter(Element("TARVO", {4000, 0, 0}, width), 1);
        halter->AddString(PID_TV_HOLDER, "#RECOMMENDED", true);
        Evaluate(halter);
        EXPECT_EQ(Label(halter, 54, 782), width < 1000 ? "55 Zoll" : "#RECOMMENDED");
        EXPECT_TRUE(Offered(halter, PID_TV_HOLDER));
    }
}

TEST_F(AusstattungTest, HolderArticlesByProgramAndSwitches) {
    struct Case {
        const char* name;
        const char* program;
        const char* elementArticle;
        const char* modell;
        bool dorsk;
        const char* label;
        const char* booked;
        const char* modelBooked;
    };
    // For a DORSK holder outside TARVO the model picks the ending: VESA400 gives TVH-1-400 and
    // QLMSTAND gives TVH-1-600. The suffix case runs through three tables: the switch yields 592,
    // option 592 has the id 7950592, and the value "SCHWARZ" stored there maps to "SW", so TVH-1
    // is booked as TVH-1-SW while the label stays plain. The fixed article books no model.
    const Case cases[] = {
        {"DORSK holder, TARVO, stand, not fixed", "TARVO", "TQ1", "QLMSTAND", true, "K27M-600", "K27M-600", "QLMSTAND"},
        {"DORSK holder, other program, VESA400", "VESK", "TQ1", "VESA400", true, "TVH-1-400", "TVH-1-400", "VESA400"},
        {"DORSK holder, other program, stand", "VESK", "TQ1", "QLMSTAND", true, "TVH-1-600", "TVH-1-600", "QLMSTAND"},
        {"DRSE labels the BG row and prices the plain one", "DRSE", "TQ1", "", false, "TVH-BG", "TVH-1", ""},
        {"suffix switch", "TARVO", "TQ-SUFFIX", "VESA400", false, "TVH-1", "TVH-1-SW", "VESA400"},
        {"fixed article", "TARVO", "TQ-FEST", "VESA400", false, "TVH-1", "TVH-1", "(none)"},
    };
    double x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case moves on by 2000, so elements of earlier cases, which stay in the scene,
        // neither touch nor block this one.
        CPO_QV* element = Element(c.program, {x += 2000, 0, 0});
        element->AddString(HOST_ID_ARTICLE, c.elementArticle, true);
        // The colour is written in every case, so the table also shows that it changes the article
        // only where the suffix switch is on.
        element->AddString(7950592, "SCHWARZ", true);
        CPO_QV* halter = Halter(element, 1);
        halter->AddString(PID_TV_HOLDER_MODEL, c.modell, true);
        if (c.dorsk) halter->F_SL(FN_ZELVARO_DORSK_L, 1);
        Evaluate(halter);
        EXPECT_EQ(Label(halter, 20, 11), c.label);
        EXPECT_EQ(Booked(halter, 102, 12131), c.booked);
        EXPECT_EQ(Booked(halter, 103, 12132), c.modelBooked);
        EXPECT_EQ(OwnText(halter, FN_ZELVARO_BEARBEITUNG_ID_S), "BEARB_1");
        // The holder keeps the GUID of its article position, so the link has to lead to the child
        // in slot 102, 12131 and not to the model position.
        EXPECT_EQ(OwnText(halter, FN_ZELVARO_AUSWERTOBJEKT_GUID), ChildInSlot(halter, 102, 12131)->GetGUID());
    }
}

TEST_F(AusstattungTest, APlacedHolderPrintsItsPositionUnlessItIsADorskHolder) {
    double x = 0;
    for (const bool dorsk : {false, true}) {
        SCOPED_TRACE(dorsk ? "DORSK" : "plain");
        CPO_QV* halter = Halter(Element("TARVO", {x += 2000, 0, 0}), 1);
        halter->AddString(PID_TV_HOLDER_MODEL, "VESA400", true);
        // Both holders get the same position text as an assembly value, so the DORSK feature alone
        // decides whether the print text is filled.
        Host().SetAssemblyValue(halter, "FN_ZELVARO_TV_HALTER_POSITION_S", std::string("K34-M"));
        if (dorsk) halter->F_SL(FN_ZELVARO_DORSK_L, 1);
        Evaluate(halter);
        const CPO_QV* position = ChildInSlot(halter, 102, 12131);
        ASSERT_NE(position, nullptr);
        // The comparison with the flag covers both directions: the text must be empty for the
        // DORSK holder and filled for the plain one.
        EXPECT_EQ(position->GetStringLocal(HOST_ID_PRINT_TEXT, "").empty(), dorsk)
            << position->GetStringLocal(HOST_ID_PRINT_TEXT, "");
    }
}

TEST_F(AusstattungTest, HolderColourSurchargeAndOwners) {
    CPO_QV* tarvo = Element("TARVO");
    CPO_QV* halter = Halter(tarvo, 1);
    halter->AddString(PID_TV_HOLDER_MODEL, "VESA400", true);
    Evaluate(halter);
    // The surcharge is owned by the holder's article position, not by the element. Its catalogue
    // price of 49 also shows up as " (49,-)" in the finish text of that position. In TARVO the
    // article position itself has no owner, and only the model belongs to the element.
    EXPECT_EQ(Booked(halter, 456, 134), "TVH-WF");
    EXPECT_EQ(Owner(halter, 456, 134), ChildInSlot(halter, 102, 12131)->GetGUID());
    EXPECT_NE(ChildInSlot(halter, 102, 12131)->GetStringLocal(7950591, "").find(" (49,-)"), std::string::npos);
    EXPECT_EQ(Owner(halter, 103, 12132), tarvo->GetGUID()) << "TARVO: model only";
    EXPECT_EQ(Owner(halter, 102, 12131), "");

    CPO_QV* gratis = Halter(Element("TARVO", {2000, 0, 0}), 1);
    // The switch TVHALTER_KEIN_AUFPREIS is keyed by the finish, so "AM_GRATIS" on the holder
    // suppresses the surcharge although the program is still TARVO.
    gratis->AddString(7950591, "AM_GRATIS", true);
    Evaluate(gratis);
    EXPECT_EQ(Booked(gratis, 456, 134), "(none)");

    CPO_QV* veska = Element("VESK", {4000, 0, 0});
    CPO_QV* vHalter = Halter(veska, 1);
    vHalter->AddString(PID_TV_HOLDER_MODEL, "VESA400", true);
    Evaluate(vHalter);
    // In VESK the article and the model both belong to the element, unlike in TARVO, where the
    // article has no owner.
    EXPECT_EQ(Owner(vHalter, 102, 12131), veska->GetGUID());
    EXPECT_EQ(Owner(vHalter, 103, 12132), veska->GetGUID());
    EXPECT_EQ(Booked(vHalter, 456, 134), "(none)") << "only TARVO prices the colour";
}

// ----- Who removes whom ---------------------------------------------------------------------------------------------

TEST_F(AusstattungTest, ActivationRemovesTheExcludedEquipmentOnce) {
    CPO_QV* element = Element();
    element->F_SL(FN_ZELVARO_WLC_TVHALTER_NICHT_KOMBINIERBAR_L, 1);
    CPO_QV* ladrix = Teil(klasse::TARVO_EIGENSCH_LADRIX, element);
    ladrix->AddLong(PID_LADRIX_PRESENT, 1, true);
    CPO_QV* dock = Teil(klasse::VESKA_EIGENSCH_PELUNA, element);
    dock->AddLong(PID_DOCK_STATE, 1, true);
    // Only the holder is evaluated. It deletes the presence values of the charger and the dock
    // from the outside, in the pass in which it becomes active.
    CPO_QV* halter = Halter(element, 1);
    Evaluate(halter);
    EXPECT_EQ(State(ladrix, PID_LADRIX_PRESENT), -99);
    EXPECT_EQ(State(dock, PID_DOCK_STATE), -99);

    // The exclusion belongs to the activation and not to each pass. A charger added afterwards
    // must survive, otherwise a user could never choose it beside a placed holder.
    ladrix->AddLong(PID_LADRIX_PRESENT, 1, true);
    Evaluate(halter);
    EXPECT_EQ(State(ladrix, PID_LADRIX_PRESENT), 1) << "added later while the holder stays placed";
}

TEST_F(AusstattungTest, ChargersFirstPassRemovesDockingPortsAndHoldersOnlyWithTheFlag) {
    for (const bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        // The width of 1200 is above the 1000 mm limit, so the placed holder does not refuse the
        // charger and the flag is the only difference between the two runs. The dock goes in both,
        // the holder only with the flag.
        CPO_QV* element = Element("TARVO", {flag ? 2000.0 : 0.0, 0, 0}, 1200);
        if (flag) element->F_SL(FN_ZELVARO_WLC_TVHALTER_NICHT_KOMBINIERBAR_L, 1);
        CPO_QV* halter = Halter(element, 1);
        CPO_QV* dock = Teil(klasse::VESKA_EIGENSCH_PELUNA, element);
        dock->AddLong(PID_DOCK_STATE, 1, true);
        CPO_QV* ladrix = Teil(klasse::TARVO_EIGENSCH_LADRIX, element);
        ladrix->AddLong(PID_LADRIX_PRESENT, 1, true);
        Evaluate(ladrix);
        EXPECT_EQ(State(dock, PID_DOCK_STATE), -99);
        EXPECT_EQ(State(halter, PID_TV_HOLDER_STATE), flag ? -99 : 1);
        // The dock is put back while the charger is already active. The second pass has to leave
        // it alone.
        dock->AddLong(PID_DOCK_STATE, 1, true);
        Evaluate(ladrix);
        EXPECT_EQ(State(dock, PID_DOCK_STATE), 1) << "only in the pass that activates the charger";
    }
}

TEST_F(AusstattungTest, PlacedHolderRemovesTheMiddleDuctForGood) {
    CPO_QV* element = Element();
    // The model "KK-M" sets the duct position to "M" through its assembly value. The duct is
    // evaluated alone first, to show that it is booked as long as no holder is placed.
    CPO_QV* kanal = Teil(klasse::TARVO_EIGENSCH_KABELKANAL, element, "KK-M");
    kanal->AddLong(PID_CABLE_DUCT_PRESENT, 1, true);
    Evaluate(kanal);
    EXPECT_EQ(Booked(kanal, 102, 12131), "KK-1");
    EXPECT_EQ(Label(kanal, 1, 0), "KK-1");
    CPO_QV* halter = Halter(element, 1);
    // The holder itself is never evaluated here. The duct finds the placed holder in its own pass
    // and deletes its own presence.
    Evaluate(kanal);
    EXPECT_EQ(State(kanal, PID_CABLE_DUCT_PRESENT), -99);
    EXPECT_EQ(Booked(kanal, 102, 12131), "(none)") << "the order no longer lists the duct";
    EXPECT_NE(ChildInSlot(kanal, 102, 12131), nullptr) << "the position child stays";
    // Presence was deleted and not just suspended, so taking the holder away does not bring the
    // duct back.
    halter->AddLong(PID_TV_HOLDER_STATE, 0, true);
    Evaluate(kanal);
    EXPECT_EQ(State(kanal, PID_CABLE_DUCT_PRESENT), -99);
}

// ----- Offers ---------------------------------------------------------------------------------------------------------

TEST_F(AusstattungTest, DuctShortenedInWidthIsNeitherOfferedNorKept) {
    for (const double raster : {900.0, 1000.0}) {
        SCOPED_TRACE(raster);
        CPO_QV* element = Element("TARVO", {raster == 900.0 ? 0.0 : 2000.0, 0, 0});
        // The element stays 900 wide. A raster width of 900 means full width, while 1000 makes the
        // same element count as shortened, and the model "KK-KURZ" asks for the duct to be removed
        // in that case.
        element->AddDouble(HOST_ID_RASTER_WIDTH, raster, true);
        CPO_QV* kanal = Teil(klasse::TARVO_EIGENSCH_KABELKANAL, element, "KK-KURZ");
        kanal->AddLong(PID_CABLE_DUCT_PRESENT, 1, true);
        Evaluate(kanal);
        const bool gekuerzt = raster != 900.0;
        EXPECT_EQ(Offered(kanal, klasse::TARVO_EIGENSCH_KABELKANAL), !gekuerzt);
        EXPECT_EQ(State(kanal, PID_CABLE_DUCT_PRESENT), gekuerzt ? -99 : 1);
    }
}

TEST_F(AusstattungTest, SubwooferOpeningOffers) {
    struct Case {
        const char* name;
        const char* program;
        QvLong unten;  // class of what stands under the opening, 0 = nothing
        const char* aufstellart;
        const char* artikel;
        double breite;
        bool erlaubt;
    };
    // The exclusive switch exists for TARVO only, where feet are refused but edge feet, wall
    // mounting or no base type pass. A plain carcass underneath is refused, a rack is accepted.
    // The narrow lock needs the article "TQ-SCHMAL" and the base "WHSTW", and its limit is
    // inclusive: with a minimum of 800, a width of 800 is locked and 900 is free.
    const Case cases[] = {
        {"above a TARVO rack", "TARVO", klasse::TARVO_PO_GESTELL, "", "TQ1", 900, true},
        {"above a VESKA rack", "TARVO", klasse::VESKA_PO_GESTELL, "", "TQ1", 900, true},
        {"above a plain carcass", "TARVO", klasse::KORPUS, "", "TQ1", 900, false},
        {"exclusive: edge feet", "TARVO", 0, "edgefuss", "TQ1", 900, true},
        {"exclusive: feet", "TARVO", 0, "fuesse", "TQ1", 900, false},
        {"exclusive: wall-hung", "TARVO", 0, "WH", "TQ1", 900, true},
        {"exclusive: no base type", "TARVO", 0, "", "TQ1", 900, true},
        {"not exclusive: feet", "VESK", 0, "fuesse", "TQ1", 900, true},
        {"narrow lock", "VESK", 0, "WHSTW", "TQ-SCHMAL", 800, false},
        {"narrow lock, wide enough", "VESK", 0, "WHSTW", "TQ-SCHMAL", 900, true},
        {"narrow lock, other base", "VESK", 0, "WH", "TQ-SCHMAL", 800, true},
    };
    double x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x += 2000;
        // The element starts at z 200 so that the 200 high object placed below fits exactly under
        // it and touches its bottom, where the opening lies.
        CPO_QV* element = Element(c.program, {x, 0, 200}, c.breite);
        element->AddString(HOST_ID_ARTICLE, c.artikel, true);
        if (*c.aufstellart != '\0') element->AddString(7900609, c.aufstellart, true);
        if (c.unten != 0) Place(c.unten).Dim({c.breite, 450, 200}).At({x, 0, 0}).Body();
        CPO_QV* oeffnung = Place(klasse::TARVO_EIGENSCH_SUBWOOFEROEFFNUNG, element).Dim({600, 400, 20}).At({0, 0, 0});
        oeffnung->AddLong(PID_SUBWOOFER_OPENING, 1, true);
        Evaluate(oeffnung);
        EXPECT_EQ(Offered(oeffnung, klasse::TARVO_EIGENSCH_SUBWOOFEROEFFNUNG), c.erlaubt);
        // A refused opening loses its presence and not only its offer, so nothing stays booked.
        EXPECT_EQ(State(oeffnung, PID_SUBWOOFER_OPENING), c.erlaubt ? 1 : -99);
        EXPECT_EQ(Booked(oeffnung, 102, 12131), c.erlaubt ? "SW-1" : "(none)");
        if (c.erlaubt) {
            EXPECT_EQ(Owner(oeffnung, 102, 12131), element->GetGUID());
        }
    }
}

TEST_F(AusstattungTest, SubwooferOpeningMarksAPlacedHolder) {
    CPO_QV* element = Element("TARVO", {0, 0, 0});
    Halter(element, 1);
    // The model "SW-HALTER" turns on the collision check with the holder through its assembly
    // value.
    CPO_QV* oeffnung = Teil(klasse::TARVO_EIGENSCH_SUBWOOFEROEFFNUNG, element, "SW-HALTER");
    oeffnung->AddLong(PID_SUBWOOFER_OPENING, 1, true);
    Evaluate(oeffnung);
    const CPO_QV* marker = ChildInSlot(oeffnung, 1234, 16437);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetStringLocal(HOST_ID_HINT_CODE, ""), "39");
    // The marker is a child of the opening, which lies at 300, 100, 400 in the element. The
    // negated offset brings it back to the element's origin, and its size is that of the whole
    // element.
    ExpectShape(ShapeOf(marker), {{900, 450, 420}, {-300, -100, -400}}, "marker over the element");
}

// ----- Charger ------------------------------------------------------------------------------------------------------

TEST_F(AusstattungTest, ChargerRefusedOrBlocked) {
    CPO_QV* element = Element();  // narrower than the 1000 mm limit
    CPO_QV* halter = Halter(element, 1);
    CPO_QV* ladrix = Teil(klasse::TARVO_EIGENSCH_LADRIX, element);
    ladrix->AddLong(PID_LADRIX_PRESENT, 1, true);
    // A refusal for width beside a placed holder is softer than a blocked place: the presence
    // value stays, but the charger is inactive, books nothing and gets no processing id or passage
    // position.
    Evaluate(ladrix);
    EXPECT_FALSE(Offered(ladrix, klasse::TARVO_EIGENSCH_LADRIX));
    EXPECT_EQ(State(ladrix, PID_LADRIX_PRESENT), 1) << "presence kept";
    EXPECT_FALSE(Util().LadrixAktiv(ladrix));
    EXPECT_EQ(Booked(ladrix, 102, 12131), "(none)");
    EXPECT_EQ(Booked(ladrix, 102, 12132), "(none)");
    EXPECT_EQ(OwnText(ladrix, FN_ZELVARO_BEARBEITUNG_ID_S), "(none)");
    EXPECT_EQ(ladrix->FeatureExistsFeatureLocal(FN_ZELVARO_DURCHLASSPOSITION_X_D), false);

    // The width is still 900. With the holder gone the charger is allowed, so the 1000 mm limit
    // counts only beside a placed holder. The kept presence is enough to book it without choosing
    // it again.
    halter->AddLong(PID_TV_HOLDER_STATE, 0, true);
    Evaluate(ladrix);
    EXPECT_TRUE(Offered(ladrix, klasse::TARVO_EIGENSCH_LADRIX));
    EXPECT_TRUE(Util().LadrixAktiv(ladrix));
    EXPECT_EQ(Booked(ladrix, 102, 12131), "LX-1");
    EXPECT_EQ(Booked(ladrix, 102, 12132), "LX-KIT");
    EXPECT_EQ(OwnText(ladrix, FN_ZELVARO_BEARBEITUNG_ID_S), "BEARB_3");
    EXPECT_DOUBLE_EQ(ladrix->F_GD(FN_ZELVARO_DURCHLASSPOSITION_X_D, 0.0), 450.0);

    // This element is 1200 wide and has no holder, so only the box on its top can block the
    // charger. Here the presence is deleted.
    CPO_QV* blockiert = Teil(klasse::TARVO_EIGENSCH_LADRIX, Element("TARVO", {2000, 0, 0}, 1200));
    blockiert->AddLong(PID_LADRIX_PRESENT, 1, true);
    Box({1200, 450, 100}, {2000, 0, 420});
    Evaluate(blockiert);
    EXPECT_FALSE(Offered(blockiert, klasse::TARVO_EIGENSCH_LADRIX));
    EXPECT_EQ(State(blockiert, PID_LADRIX_PRESENT), -99) << "blocked: presence gone";
}

TEST_F(AusstattungTest, ChargerBillingKitAndDrawerLock) {
    CPO_QV* element = Element("UVNO", {0, 0, 0}, 1200);
    element->F_SL(FN_ZELVARO_SCHUBLADE_WLC_GESPERRT_L, 1);
    // The hint "59" expected at the end needs both the lock flag on the element and a drawer
    // front, marked by the suffix "SL".
    Place(klasse::VESKA_BG_FRONT, element).Dim({900, 20, 200}).Feature(FN_ZELVARO_FRONTSUFFIX_S, "SL");
    CPO_QV* ladrix = Teil(klasse::TARVO_EIGENSCH_LADRIX, element);
    ladrix->AddLong(PID_LADRIX_PRESENT, 1, true);
    Evaluate(ladrix);
    // UVNO has a "Ladrix" row with "LX-2", but the billing switch is set for TARVO only, so the
    // charger article is not booked. The kit is booked all the same, from the program's own switch
    // constant.
    EXPECT_EQ(Booked(ladrix, 102, 12131), "(none)") << "not billed";
    EXPECT_EQ(Booked(ladrix, 102, 12132), "LX-LOKAL") << "kit from the switch";
    EXPECT_EQ(HintsOf(ladrix), Hints{"59"});
}

}  // namespace
