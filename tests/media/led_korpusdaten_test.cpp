// Carcass data of the lighting component, the LED cable cut of a FALVE cut-out, the brush cable cuts and the
// LIRVAN top unit test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace {

using namespace atrivo::test;
using LichtTest = ContactSceneTest;

// These ids must equal the "id" values that kCatalogue gives for the TARVO options 507, 651 and
// 648, so a changed id has to be changed in both places.
constexpr QvLong kCableBoxOption = 7950507;
constexpr QvLong kLedPositionOption = 7950651;
constexpr QvLong kBrushOption = 7950648;
constexpr QvLong kBrushOpening = klasse::KABELOEFFNUNG_BUERSTE;

// The surcharge row has three null ranges and leads to article CA-DP, whose price of 12.5 is the
// unit price behind the "25" in the brush test.
const std::string kCatalogue = R"({
  "manufacturer": "zelvaro",
  "options": { "TARVO": { "507": { "id": 7950507, "default": "" },
                          "648": { "id": 7950648, "default": "" },
                          "651": { "id": 7950651, "default": "" } } },
  "rangeTables": { "TARVO-aufpreise": [ { "row": "AUFPREIS_CA_DP", "ranges": [null, null, null], "value": "CA-DP" } ] },
  "articles": { "TARVO": { "CA-DP": { "prices": { "1": 12.5 } } } }
})";

class LedKorpusdatenTest : public LichtTest {
protected:
    void SetUp() override {
        LichtTest::SetUp();
        LoadCatalogue(kCatalogue);
    }

    // "TARVO" is also the key under which kCatalogue files its options and articles, so the FALVE
    // elements built here carry it too. The article text comes back as the first part of each
    // entry in Rows, which is how the tests tell the elements apart.
    static CPO_QV* Tarvo(QvLong classId, QvPoint3 dim, QvPoint3 pos, const std::string& article) {
        CPO_QV* element = Element(classId, dim, pos);
        element->AddString(10500, "TARVO");
        element->AddString(10501, article);
        return element;
    }

    // The rows of the component's carcass table: article and cable-box column.
    static std::vector<std::string> Rows(CPO_QV* component) {
        const CQxStringDataTable* table = Table(component, "LED_KP_DATA");
        std::vector<std::string> rows;
        for (QvLong r = 0; r < table->GetRowCount(); ++r) {
            // The table getter takes the column before the row. The "?" default keeps a cell
            // without a value distinct from an empty text such as the one in "FALVE|".
            rows.push_back(table->GetString(0, r, "?") + "|" + table->GetString(4, r, "?"));
        }
        return rows;
    }
};

// The expected order is depth first: an upper element is followed by what stands on it before the
// next one is taken, so ON_LEFT comes before RIGHT although RIGHT touches the base.
TEST_F(LedKorpusdatenTest, StackRowsFollowTheLitElementInTableOrder) {
    CPO_QV* base = Tarvo(klasse::TARVO_LOWBOARD, {1200, 400, 400}, {}, "BASE");
    base->AddString(kCableBoxOption, "KB_mit");
    base->F_SS("FN_ZELVARO_ERP_AUFSTELLART_S", "FUESSE");
    CPO_QV* left = Tarvo(klasse::KORPUS, {600, 400, 300}, {0, 0, 400}, "LEFT");
    left->AddString(kCableBoxOption, "KB_mit");
    CPO_QV* right = Tarvo(klasse::KORPUS, {600, 400, 300}, {600, 0, 400}, "RIGHT");
    CPO_QV* onLeft = Tarvo(klasse::KORPUS, {600, 400, 200}, {0, 0, 700}, "ON_LEFT");
    CPO_QV* overhang = Tarvo(klasse::KORPUS, {600, 400, 300}, {1200, 0, 400}, "OVERHANG");
    // The contact rows as the neighbour detection writes them: an element counts when the last row of its lower
    // neighbours runs over its own width; one without lower neighbours counts as it is.
    for (CPO_QV* upper : {left, right, overhang}) WriteRow(base, "Nachbarn_oben", upper->GetGUID(), {0, 600, 0, 400});
    // In a lower-neighbour row the second pair is the extent along the width: 0 to 600 equals
    // LEFT's width of 600, so LEFT counts.
    WriteRow(left, "Nachbarn_unten", base->GetGUID(), {0, 400, 0, 600});
    WriteRow(left, "Nachbarn_oben", onLeft->GetGUID(), {0, 600, 0, 400});
    // A first row with an unknown GUID and a contact of 100 must not exclude RIGHT, because the
    // row after it, 0 to 600, is the last one and decides.
    WriteRow(right, "Nachbarn_unten", "{GONE}", {0, 400, 0, 100});
    WriteRow(right, "Nachbarn_unten", base->GetGUID(), {0, 400, 0, 600});
    // From -600 to 600 is 1200, not the element's own 600, so OVERHANG gets no row.
    WriteRow(overhang, "Nachbarn_unten", base->GetGUID(), {0, 400, -600, 600});
    CPO_QV* component = GetQvMc()->CreateOrGetChildLO(12000, 1, base, klasse::GLIMRA, "zelvaro");
    ASSERT_NE(component, nullptr);

    Util().LED_GetKorpusDatas(component);
    // The base's cable-box column reads "JA", while the elements above it use "1" and "0"; ON_LEFT
    // and RIGHT carry no option text and get "0".
    EXPECT_EQ(Rows(component), (std::vector<std::string>{"BASE|JA", "LEFT|1", "ON_LEFT|0", "RIGHT|0"}));
    const CQxStringDataTable* table = Table(component, "LED_KP_DATA");
    EXPECT_DOUBLE_EQ(table->GetDouble(1, 0, 0.0), 1200.0);
    EXPECT_DOUBLE_EQ(table->GetDouble(3, 0, 0.0), 400.0);
    EXPECT_EQ(table->GetString(5, 0, ""), "FUESSE");

    // A refill replaces the rows; cyclic tables end.
    WriteRow(onLeft, "Nachbarn_oben", base->GetGUID(), {0, 600, 0, 400});
    // ON_LEFT now leads back to the base and to LEFT, which both have a row already. Four rows
    // show that the walk stops there and that the second fill does not append to the first, which
    // would give eight.
    WriteRow(onLeft, "Nachbarn_oben", left->GetGUID(), {0, 600, 0, 400});
    Util().LED_GetKorpusDatas(component);
    EXPECT_EQ(Rows(component).size(), 4u);
}

TEST_F(LedKorpusdatenTest, FalveSideboardGetsOnlyItsOwnRow) {
    CPO_QV* falve = Tarvo(klasse::FALVE_PO_SIDEBOARD, {1200, 400, 400}, {}, "FALVE");
    CPO_QV* upper = Tarvo(klasse::KORPUS, {1200, 400, 300}, {0, 0, 400}, "UP");
    RefreshSides({falve, upper});
    CPO_QV* component = GetQvMc()->CreateOrGetChildLO(12000, 1, falve, klasse::GLIMRA, "zelvaro");
    Util().LED_GetKorpusDatas(component);
    // The upper element covers the full width of 1200 and is still left out. The cable-box column
    // is empty here, not "0" as for the upper elements of a lowboard.
    EXPECT_EQ(Rows(component), (std::vector<std::string>{"FALVE|"}));
}

TEST_F(LedKorpusdatenTest, CutOutIsCutForTheLedCableOnlyAtTheStartOfALitRow) {
    struct Case {
        const char* name;
        bool leftNeighbour;
        const char* position;
        QvLong light;
        QvLong cut891;
        QvLong cut742;
        // An expected -1 means that the property is gone, since -1 is the default passed when
        // reading it back; 0 means that it is still stored as 0.
        QvLong expected891;
        QvLong expected742;
    };
    // Position "U" without a left neighbour sets both flags, but not when one is set already: 1
    // and 0 stay 1 and 0. With the light off both flags are removed, unless there is a left
    // neighbour, in which case they stay.
    const Case cases[] = {
        {"lit, mounted low", false, "U", 1, 0, 0, 1, 1},
        {"lit, mounted on top", false, "O", 1, 0, 0, 0, 0},
        {"lit, mounted in the middle", false, "M", 1, 0, 0, 0, 0},
        {"lit with a left neighbour", true, "U", 1, 0, 0, 0, 0},
        {"lit, half set stays", false, "U", 1, 1, 0, 1, 0},
        {"switched off", false, "U", 0, 1, 1, -1, -1},
        {"switched off, neighbour keeps the cut", true, "U", 0, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        Host().ResetScene();
        // At x = 600 there is room for the optional 600 wide neighbour at the origin, which then
        // ends exactly at this element's left side.
        CPO_QV* element = Tarvo(klasse::FALVE_PO_SIDEBOARD, {600, 400, 500}, {600, 0, 0}, "F");
        element->AddString(kLedPositionOption, c.position);
        element->AddLong(PID_GLIMRA, c.light);
        if (c.leftNeighbour) Element(klasse::FALVE_PO_SIDEBOARD, {600, 400, 500});
        // The contacts have to be refreshed after the optional neighbour is placed, or the cut
        // would be decided without it.
        RefreshSides({element});
        CPO_QV* cut = KeyedPart(element, 7900999);
        cut->AddLong(PID_LED_CABLE_CUT_891, c.cut891);
        cut->AddLong(PID_LED_CABLE_CUT, c.cut742);
        Util().SetCableCutOnLED(cut);
        EXPECT_EQ(cut->GetLongLocal(PID_LED_CABLE_CUT_891, -1), c.expected891) << c.name;
        EXPECT_EQ(cut->GetLongLocal(PID_LED_CABLE_CUT, -1), c.expected742) << c.name;
    }
}

TEST_F(LedKorpusdatenTest, BrushOpeningsGiveTheSlotTextAndTheTotalPrice) {
    CPO_QV* lowboard = Tarvo(klasse::TARVO_LOWBOARD, {1200, 400, 400}, {}, "L");
    struct Opening {
        QvLong slot;
        QvLong done;
    };
    for (const Opening o : {Opening{1, 1}, Opening{3, 1}, Opening{7, 1}, Opening{2, 0}}) {
        CPO_QV* opening = KeyedPart(lowboard, kBrushOpening);
        opening->AddLong(7900873, o.slot);
        opening->AddLong(7900878, o.done);
    }
    Util().SetCableCutWithBrush(lowboard, 4);
    // Each of the four characters stands for one slot. Slots 1 and 3 are done and give "1010";
    // slot 2 has its done value at 0, and slot 7 lies beyond the four requested.
    EXPECT_EQ(lowboard->GetStringLocal(7900881, ""), "1010");
    // Two counted openings at 12.5 make 25, so slot 7 adds nothing to the price either.
    EXPECT_EQ(lowboard->GetStringLocal(kBrushOption, ""), "1010 (25,-)");
    EXPECT_TRUE(lowboard->IfIsKey(kBrushOption));

    CPO_QV* bare = Tarvo(klasse::TARVO_LOWBOARD, {1200, 400, 400}, {2000, 0, 0}, "B");
    bare->AddKey(kBrushOption);
    // Leftovers of an earlier run: with no brush opening on the element, the key and both texts
    // must be removed, not rewritten as "0000".
    bare->AddString(kBrushOption, "0100 (12.5,-)");
    bare->AddString(7900881, "0100");
    Util().SetCableCutWithBrush(bare, 4);
    EXPECT_FALSE(bare->IfIsKey(kBrushOption));
    EXPECT_FALSE(bare->ExistsStringLocal(kBrushOption));
    EXPECT_FALSE(bare->ExistsStringLocal(7900881));
}

TEST_F(LedKorpusdatenTest, LirvanTopUnitOverTheFullWidthGivesItsVisibleSides) {
    struct Case {
        const char* name;
        double width;
        QvLong lirvan;
        bool expected;
    };
    const Case cases[] = {
        {"full width", 1200, 1, true},
        {"narrower than the lowboard", 900, 1, false},
        {"no connectivity unit", 1200, 0, false},
    };
    for (const Case& c : cases) {
        Host().ResetScene();
        CPO_QV* lowboard = Tarvo(klasse::TARVO_LOWBOARD, {1200, 400, 400}, {}, "L");
        CPO_QV* topUnit = Tarvo(klasse::TARVO_AUFSATZELEMENT, {c.width, 400, 300}, {0, 0, 400}, "T");
        topUnit->AddLong(PID_LIRVAN_696, c.lirvan);
        topUnit->F_SS("FN_ZELVARO_AUFSATZELEMENT_SICHTSEITEN_S", "L#R#");
        RefreshSides({lowboard});
        // The marker shows that the output text is left alone when the answer is false; on true it
        // is replaced by "L#R#" without its separators.
        std::string sides = "untouched";
        EXPECT_EQ(Util().HatAufgesetztLirvan(lowboard, sides), c.expected) << c.name;
        EXPECT_EQ(sides, c.expected ? "LR" : "untouched") << c.name;
    }
}

}  // namespace
