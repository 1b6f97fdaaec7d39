// The brush cable opening: refused by a TV holder, by a too narrow wall-hung element or by a panel carcass standing
// flush on the element; while allowed and cut it draws its cut-out, books its surcharge and hands the machining id
// and the passage position on; a refusal suspends the cut until it ends.
#include <gtest/gtest.h>

#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/equipment/EquipmentScene.h"

namespace {

using namespace atrivo::test;

// The tests build an element, set a brush opening on it, run the opening's evaluation and read
// what it left behind: the machining id, the passage position, the cut-out, the booking and the
// contact box. Element() keeps its object in m_element, and Oeffnung() hangs the opening under it,
// so Element() has to run first. The catalogue below steers the outcome. Its BR models differ in
// the lock value that selects a check, and its WH keys give the width limit of a wall-hung
// element. Refusals are provoked by the objects around the opening, while its own cut mark stays
// set.
const std::string kKatalog = R"({
  "manufacturer": "zelvaro",
  "switchConstants": { "CTP_ZELVARO_SCHALTERKONSTANTE_D": [
    { "keys": ["KABELOEFFNUNG_DECKPLATTE_WH_DX", "WH-600"], "value": 600 },
    { "keys": ["KABELOEFFNUNG_DECKPLATTE_WH_DX", "WH-800"], "value": 800 } ] },
  "rangeTables": { "KORP-aufpreise": [ { "row": "AUFPREIS_CA_DP", "ranges": [null, null, null], "value": "CA-DP" } ] },
  "articles": { "KORP": { "CA-DP": { "prices": { "1": 45 } } } },
  "options": { "KORP": { "648": { "id": 7950648 } } },
  "models": { "KORP": {
    "BR-0": { "assembly": { "7900873": 2 } },
    "BR-1": { "assembly": { "7900873": 2, "FN_ZELVARO_KABELOEFFNUNG_BUERSTE_SPERRE_ID_L": 1 } },
    "BR-2": { "assembly": { "7900873": 2, "FN_ZELVARO_KABELOEFFNUNG_BUERSTE_SPERRE_ID_L": 2 } } } }
})";

// Public: the scene builders of the case tables call it.
class BrushOpeningTest : public EquipmentSceneTest {
public:
    void SetUp() override {
        EquipmentSceneTest::SetUp();
        LoadCatalogue(kKatalog);
    }
    // A model name is written only when given. "WH-600" and "WH-800" match the second key of the
    // switch constants and so choose the width limit, 600 or 800.
    CPO_QV* Element(QvLong klasse = klasse::KORPUS, const std::string& modell = "", double breite = 1800) {
        m_element = Place(klasse).Dim({breite, 450, 400}).Program("KORP");
        if (!modell.empty()) m_element->AddString(HOST_ID_ARTICLE, modell, true);
        return m_element;
    }
    // A cut opening of the model, 300 wide at x 1200.
    CPO_QV* Oeffnung(const std::string& modell) {
        // Starting at z 381 and 19 high, the opening ends at 400, flush with the top of the 400
        // high element.
        CPO_QV* oeffnung = Place(klasse::KABELOEFFNUNG_BUERSTE, m_element).Dim({300, 80, 19}).At({1200, 200, 381});
        oeffnung->AddString(HOST_ID_ARTICLE, modell, true);
        oeffnung->AddString(HOST_ID_PART_ARTICLE_CODE, "BUERSTE-300", true);
        // Without this mark the opening counts as not yet cut, and its evaluation leaves nothing
        // but the contact box.
        oeffnung->AddLong(PID_BRUSH_CUT_DONE, 1, true);
        return oeffnung;
    }
    // A missing machining id reads as "" and therefore counts as not cut.
    static bool Geschnitten(const CPO_QV* oeffnung) {
        return oeffnung->F_GS(FN_ZELVARO_BEARBEITUNG_ID_S, "") == "BEARB_4";
    }

    // Only Element() sets this. After a scene reset it has to be called again before a holder or
    // an opening is placed under the pointer.
    CPO_QV* m_element = nullptr;
};

TEST_F(BrushOpeningTest, ACutOpeningDrawsBooksAndHandsOnItsPassage) {
    Element();
    CPO_QV* oeffnung = Oeffnung("BR-0");
    Evaluate(oeffnung);
    EXPECT_EQ(oeffnung->GetLongLocal(PID_BRUSH_CUT, 0), 2) << "its lock id";
    // The passage lies in the middle of the opening: 1200 + 300 / 2 = 1350.
    EXPECT_EQ(oeffnung->F_GD(FN_ZELVARO_DURCHLASSPOSITION_X_D, 0), 1350);
    EXPECT_TRUE(Geschnitten(oeffnung));
    EXPECT_TRUE(HasBox(oeffnung, CLASS_KABELOEFFNUNG_BUERSTE));
    // The cut-out has the opening's full size, and its x of 150 is half the width of 300.
    ExpectShape(ShapeOf(ChildInSlot(oeffnung, 657631, 2038)), {{300, 80, 19}, {150, 0, 0}}, "cut-out");
    EXPECT_EQ(Label(oeffnung, 657631, 2038), "BUERSTE-300");
    EXPECT_EQ(Booked(oeffnung, 312495, 876551), "CA-DP");
    // The surcharge is a child of the opening but names the element as its owner.
    EXPECT_EQ(ChildInSlot(oeffnung, 312495, 876551)->GetStringLocal(HOST_ID_OWNER_GUID, ""), m_element->GetGUID());

    // The element's brush-cut text counts the opening in its slot, priced by the same article.
    Util().SetCableCutWithBrush(m_element, 3);
    // 7950648 is the id that kKatalog gives option 648, and 45 is the price it gives CA-DP, the
    // article booked above.
    EXPECT_EQ(m_element->GetStringLocal(7950648, ""), "010 (45,-)");
}

TEST_F(BrushOpeningTest, AnOpeningNotYetCutOffersOnlyItsContactBox) {
    Element();
    CPO_QV* oeffnung = Oeffnung("BR-0");
    oeffnung->DelLong(PID_BRUSH_CUT_DONE);
    Evaluate(oeffnung);
    EXPECT_TRUE(HasBox(oeffnung, CLASS_KABELOEFFNUNG_BUERSTE));
    EXPECT_EQ(ChildInSlot(oeffnung, 657631, 2038), nullptr);
    EXPECT_EQ(ChildInSlot(oeffnung, 312495, 876551), nullptr);
    EXPECT_FALSE(Geschnitten(oeffnung));
    // The default of -1 tells a missing passage position from one that really is 0.
    EXPECT_EQ(oeffnung->F_GD(FN_ZELVARO_DURCHLASSPOSITION_X_D, -1), -1);
}

TEST_F(BrushOpeningTest, TheChecksOfItsModeRefuseTheOpening) {
    struct Case {
        const char* name;
        const char* modell;
        // A plain function pointer takes only lambdas without captures, which is why each builder
        // receives the fixture as its argument.
        void (*scene)(BrushOpeningTest&);
        bool erlaubt;
    };
    // The BR-1 rows exercise the TV-holder check, the BR-2 rows the width limit of wall-hung
    // elements, and the BR-0 rows the panel carcass above. Refused and allowed rows are paired so
    // that they differ in little more than the condition under test.
    const Case cases[] = {
        {"TV holder in cable-opening mode", "BR-1",
         [](BrushOpeningTest& t) {
             t.Element();
             Place(klasse::TARVO_EIGENSCH_TVHALTER, t.m_element).Dim({600, 50, 300}).Long(PID_TV_HOLDER_STATE, 2);
         },
         false},
        {"TV holder not placed", "BR-1",
         [](BrushOpeningTest& t) {
             t.Element();
             Place(klasse::TARVO_EIGENSCH_TVHALTER, t.m_element).Dim({600, 50, 300}).Long(PID_TV_HOLDER_STATE, 0);
         },
         true},
        {"free-standing holder placed", "BR-1",
         [](BrushOpeningTest& t) {
             t.Element();
             Place(klasse::EIGENSCH_TVHALTER_FREI, t.m_element).Dim({600, 50, 300}).Long(PID_TV_HOLDER_STATE, 1);
         },
         false},
        {"holder, but no TV-holder check", "BR-2",
         [](BrushOpeningTest& t) {
             t.Element();
             Place(klasse::TARVO_EIGENSCH_TVHALTER, t.m_element).Dim({600, 50, 300}).Long(PID_TV_HOLDER_STATE, 1);
         },
         true},
        {"wall-hung 600 at a limit of 600", "BR-2",
         [](BrushOpeningTest& t) {
             // The limit is inclusive: 600 wide at a limit of 600 is still allowed, while the next
             // row's 600 at 800 is too narrow. The limit applies only with the "WH" base, as the
             // standing element after them shows.
             t.Element(klasse::KORPUS, "WH-600", 600)->AddString(PID_MOUNTING_BASE_TYPE, "WH", true);
         },
         true},
        {"wall-hung 600 at a limit of 800", "BR-2",
         [](BrushOpeningTest& t) {
             t.Element(klasse::KORPUS, "WH-800", 600)->AddString(PID_MOUNTING_BASE_TYPE, "WH", true);
         },
         false},
        {"standing 600 at a limit of 800", "BR-2", [](BrushOpeningTest& t) { t.Element(klasse::KORPUS, "WH-800", 600); },
         true},
        {"panel carcass flush on the panel carcass", "BR-0",
         [](BrushOpeningTest& t) {
             CPO_QV* darunter = t.Element(klasse::BLENDENKORPUS);
             CPO_QV* darueber = Place(klasse::BLENDENKORPUS).Dim({1800, 450, 400}).At({0, 0, 400});
             // The row is written by hand and covers the whole top, 0 to 1800 by 0 to 450, so the
             // two carcasses count as flush.
             WriteRow(darunter, Nachbarn_oben, darueber->GetGUID(), {0, 1800, 0, 450});
         },
         false},
        {"panel carcass shifted sideways", "BR-0",
         [](BrushOpeningTest& t) {
             CPO_QV* darunter = t.Element(klasse::BLENDENKORPUS);
             CPO_QV* darueber = Place(klasse::BLENDENKORPUS).Dim({1200, 450, 400}).At({300, 0, 400});
             // The area runs from 300 to 300 + 1200 = 1500 and still covers the opening at 1200 to
             // 1500. What allows the cut is that the carcasses are not flush, not that the opening
             // lies free.
             WriteRow(darunter, Nachbarn_oben, darueber->GetGUID(), {300, 1500, 0, 450});
         },
         true},
        {"panel carcass flush on the panel carcass, found by its own body box", "BR-0",
         [](BrushOpeningTest& t) {
             t.Element(klasse::BLENDENKORPUS);
             Place(klasse::BLENDENKORPUS).Dim({1800, 450, 400}).At({0, 0, 400}).Program("KORP");
             // The panel carcass asks for its neighbours itself once it has settled.
             for (int i = 0; i < 7; ++i) Host().Recalculate();
         },
         false},
        {"plain carcass flush on the panel carcass", "BR-0",
         [](BrushOpeningTest& t) {
             CPO_QV* darunter = t.Element(klasse::BLENDENKORPUS);
             CPO_QV* darueber = Place(klasse::KORPUS).Dim({1800, 450, 400}).At({0, 0, 400});
             // This is the same row as in the refused flush case; only the class of the upper
             // carcass differs.
             WriteRow(darunter, Nachbarn_oben, darueber->GetGUID(), {0, 1800, 0, 450});
         },
         true},
    };
    for (const Case& c : cases) {
        Host().ResetScene();
        // The reset clears the scene, so the maker has to be set again before anything is placed.
        // The catalogue from SetUp stays in use.
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        c.scene(*this);
        CPO_QV* oeffnung = Oeffnung(c.modell);
        Evaluate(oeffnung);
        EXPECT_EQ(Geschnitten(oeffnung), c.erlaubt) << c.name;
        EXPECT_EQ(ChildInSlot(oeffnung, 657631, 2038) != nullptr, c.erlaubt) << c.name;
        // A refusal leaves the mark alone, and that is what lets the cut return later without
        // being made again.
        EXPECT_EQ(oeffnung->GetLongLocal(PID_BRUSH_CUT_DONE, 0), 1) << c.name << ": the cut mark stays";
    }
}

TEST_F(BrushOpeningTest, WhileRefusedItsCutLeavesTheOrderAndItComesBackWhenTheRefusalEnds) {
    Element();
    CPO_QV* halter =
        Place(klasse::TARVO_EIGENSCH_TVHALTER, m_element).Dim({600, 50, 300}).Long(PID_TV_HOLDER_STATE, 0);
    CPO_QV* oeffnung = Oeffnung("BR-1");
    Evaluate(oeffnung);
    // The booking must exist first, or its absence after the refusal would prove nothing.
    ASSERT_EQ(Booked(oeffnung, 312495, 876551), "CA-DP");

    halter->AddLong(PID_TV_HOLDER_STATE, 2, true);
    Evaluate(oeffnung);
    EXPECT_EQ(Booked(oeffnung, 312495, 876551), "(none)");
    EXPECT_FALSE(Geschnitten(oeffnung));
    EXPECT_EQ(oeffnung->F_GD(FN_ZELVARO_DURCHLASSPOSITION_X_D, -1), -1);
    Util().SetCableCutWithBrush(m_element, 3);
    // The default "(none)" shows that the text itself is gone, not merely that it holds no set
    // slot.
    EXPECT_EQ(m_element->GetStringLocal(7950648, "(none)"), "(none)") << "a refused opening holds no slot";

    // Only the holder changes here. The opening is not touched, so its kept mark alone has to
    // bring the cut back.
    halter->AddLong(PID_TV_HOLDER_STATE, 0, true);
    Evaluate(oeffnung);
    EXPECT_EQ(Booked(oeffnung, 312495, 876551), "CA-DP");
    EXPECT_TRUE(Geschnitten(oeffnung));
}

}  // namespace
