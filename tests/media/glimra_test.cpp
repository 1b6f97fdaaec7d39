// GLIMRA LED lighting: admissibility by stack height and room divider, the wall shift of a lit element, the group
// copy, the stacking warning, the lighting component and the fixed-price booking.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace {

using namespace atrivo::test;
using LichtTest = ContactSceneTest;

// A property id, not a length: the distance itself is stored on the element as a double under this
// id, such as the 5.0 and 20.0 seeded in the shift tests.
constexpr QvLong kWallDistance = 10647;
constexpr QvLong kBeingDropped = 21220;

// The expected numbers below are built from these values: tops are held against 1000, the 15 comes
// off the component on each open side, and the 30 comes off a stack with a top unit. The key TQ140
// has to match the string the fixed-price test stores under 10501, and the option id 7950572 is
// the one the admission test seeds. A changed value here means changing those expectations too.
const std::string kCatalogue = R"({
  "manufacturer": "zelvaro",
  "switchConstants": {
    "CTP_ZELVARO_LED_MAX_HOEHE_D": [ { "keys": ["SYSTEM", ""], "value": 1000.0 } ],
    "CTP_ZELVARO_LED_EINZUG_SEITE_D": [ { "keys": ["SYSTEM", ""], "value": 15.0 } ],
    "CTP_ZELVARO_LED_EINZUG_AUFSATZELEMENTE_D": [ { "keys": ["SYSTEM", ""], "value": 30.0 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [ { "keys": ["GLIMRA_STAPELBARKEIT_SPERREN", ""], "value": 1 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_S": [ { "keys": ["GLIMRA_FIXPREIS_AUSWERTUNG", "TQ140"], "value": "GL-FIX" } ]
  },
  "options": { "UVNO": { "572": { "id": 7950572, "default": "" } } }
})";

class GlimraTest : public LichtTest {
protected:
    // gtest calls this before every test. The override hides the base version, so the base SetUp
    // has to be called by name. The looping tests call ResetScene between cases without loading
    // the catalogue again, so they rely on it outliving the reset.
    void SetUp() override {
        LichtTest::SetUp();
        LoadCatalogue(kCatalogue);
    }

    // An element of program "UVNO", which keeps no wall distance, so that the scene stays where it was built.
    static CPO_QV* Uvno(QvLong classId, QvPoint3 dim, QvPoint3 pos = {}) {
        CPO_QV* element = Element(classId, dim, pos);
        element->AddString(10500, "UVNO");
        return element;
    }

    // PID_GLIMRA is both request and answer: a test sets it to 1, SetPoGlimra clears it again if
    // the lighting is refused, and this reads what is left.
    static bool Admitted(const CPO_QV* element) { return element->IfIsKey(PID_GLIMRA); }
};

TEST_F(GlimraTest, LightingIsAdmittedOnlyBelowTheHeightLimitAndWithoutRoomDivider) {
    struct Case {
        const char* name;
        double height;
        QvLong roomDivider;
        bool admitted;
    };
    // The elements stand at z 0, so the height is also the top. The comparison is strict: 999
    // passes against the limit of 1000, while 1000 itself is refused. The two divider cases stay
    // at 500, so that only the divider can be the reason for a refusal.
    const Case cases[] = {
        {"below the limit", 999.0, 0, true},
        {"top equal to the limit", 1000.0, 0, false},
        {"room divider", 500.0, 1, false},
        {"room divider flag of any non-zero value", 500.0, 5, false},
    };
    for (const Case& c : cases) {
        Host().ResetScene();
        CPO_QV* element = Uvno(klasse::TARVO_LOWBOARD, {600, 400, c.height});
        element->AddLong(PID_ROOM_DIVIDER, c.roomDivider);
        element->AddLong(PID_GLIMRA, 1);
        // Both properties start with values other than those expected afterwards, so the checks
        // show that SetPoGlimra rewrites them, whether the lighting is admitted or refused.
        element->AddLong(7900800, 5);
        element->AddString(7950572, "GL");
        RefreshSides({element});
        Util().SetPoGlimra(element, nullptr);
        EXPECT_EQ(Admitted(element), c.admitted) << c.name;
        // The fallbacks -1 and "?" differ from the expected values, so a property that is missing
        // on the element fails the check instead of passing as reset.
        EXPECT_EQ(element->GetLongLocal(7900800, -1), 0) << c.name;
        EXPECT_EQ(element->GetStringLocal(7950572, "?"), "") << c.name;
        EXPECT_EQ(ChildOfKind(element, klasse::GLIMRA) != nullptr, c.admitted) << c.name;
    }
}

TEST_F(GlimraTest, ATallStackListedFirstCountsForTheHeightLimit) {
    // The base is 1200 wide and carries two units side by side at z 400: the tall one ends at 400
    // + 900 = 1300, the low one at 400 + 100 = 500.
    CPO_QV* base = Uvno(klasse::TARVO_LOWBOARD, {1200, 400, 400});
    CPO_QV* tall = Element(klasse::KORPUS, {600, 400, 900}, {0, 0, 400});
    CPO_QV* low = Element(klasse::KORPUS, {600, 400, 100}, {600, 0, 400});
    RefreshSides({base, tall, low});
    // The case depends on this order. With the tall unit listed first, a walk that let the last
    // entry win would return 500, stay below the limit and wrongly admit the lighting.
    ASSERT_EQ(Table(base, "Nachbarn_oben")->GetString(0, 0, ""), tall->GetGUID());

    double z = 0.0;
    CQvVectorString visited;
    // The highest top comes back twice, as the return value and through z, and both have to agree.
    EXPECT_DOUBLE_EQ(Util().GetHighestPosZ(base, z, visited), 1300.0);
    EXPECT_DOUBLE_EQ(z, 1300.0);

    base->AddLong(PID_GLIMRA, 1);
    Util().SetPoGlimra(base, nullptr);
    EXPECT_FALSE(Admitted(base)) << "the tall unit's top at 1300 passes the limit of 1000";
}

TEST_F(GlimraTest, CyclicTablesEndInTheStackWalks) {
    CPO_QV* a = Uvno(klasse::TARVO_LOWBOARD, {600, 400, 300});
    CPO_QV* b = Element(klasse::TARVO_LOWBOARD, {600, 400, 200}, {0, 0, 300});
    // The tables are written by hand because no placement can make two boxes stand on each other.
    // The walk from a reaches b, which points back to a and also to a GUID that belongs to neither
    // of them; it has to stop at the first and get past the second.
    WriteRow(a, "Nachbarn_oben", b->GetGUID(), {0, 600, 0, 400});
    WriteRow(b, "Nachbarn_oben", a->GetGUID(), {0, 600, 0, 400});
    WriteRow(b, "Nachbarn_oben", "{GONE}", {0, 600, 0, 400});

    double z = 0.0;
    CQvVectorString visited;
    // b starts at 300 and is 200 high, so its top is 500. The height sum below gives the same
    // figure, 300 + 200.
    EXPECT_DOUBLE_EQ(Util().GetHighestPosZ(a, z, visited), 500.0);
    double height = 0.0;
    EXPECT_DOUBLE_EQ(Util().CheckGesamtHoeheLED(a, height), 500.0) << "each element of the stack counts once";
}

TEST_F(GlimraTest, StackHeightCountsFullWidthElementsOnTopLessTheTopUnitInset) {
    CPO_QV* base = Uvno(klasse::TARVO_LOWBOARD, {1200, 400, 400});
    CPO_QV* topUnit = Element(klasse::TARVO_AUFSATZELEMENT, {1200, 400, 300}, {0, 0, 400});
    // Half as wide as the base. If it counted, its 500 would raise the expected 670 to 1170.
    CPO_QV* narrow = Element(klasse::KORPUS, {600, 400, 500}, {0, 0, 700});
    RefreshSides({base, topUnit, narrow});
    double height = 0.0;
    EXPECT_DOUBLE_EQ(Util().CheckGesamtHoeheLED(base, height), 400.0 + 300.0 - 30.0)
        << "the narrower carcass on the top unit does not count";

    Host().ResetScene();
    base = Uvno(klasse::TARVO_LOWBOARD, {1200, 400, 400});
    CPO_QV* falve = Element(klasse::FALVE_PO_SIDEBOARD, {1200, 400, 300}, {0, 0, 400});
    RefreshSides({base, falve});
    // Passed in as 0.0 again, like in the other calls, so that nothing of the first scene's sum
    // can carry over.
    height = 0.0;
    EXPECT_DOUBLE_EQ(Util().CheckGesamtHoeheLED(base, height), 400.0) << "a FALVE element on top adds nothing";
}

TEST_F(GlimraTest, LitElementStepsOffTheWallOnceUnlessItsProgramKeepsNoDistance) {
    struct Case {
        const char* name;
        const char* program;
        const char* parentProgram;
        double y;
        bool distance;
        QvLong runs;
    };
    // Each case starts with a wall distance of 5.0 on the element. The ordinary program ends with
    // a distance still stored and y at -20, while UVNO ends with no distance at all and y
    // unchanged. In the third case the element's own program is empty and only the parent says
    // UVNO, which must not suppress the shift.
    const Case cases[] = {
        {"ordinary program", "TARVO", "", -20.0, true, 1},
        {"UVNO", "UVNO", "", 0.0, false, 0},
        {"UVNO only inherited: the element's own program counts", "", "UVNO", -20.0, true, 1},
    };
    for (const Case& c : cases) {
        Host().ResetScene();
        CPO_QV* parent = PlaceBox({.dim = {3000, 1000, 1000}});
        parent->AddString(10500, c.parentProgram);
        CPO_QV* element = Element(klasse::TARVO_LOWBOARD, {600, 400, 500}, {}, parent);
        element->AddString(10500, c.program);
        element->AddDouble(kWallDistance, 5.0);
        element->AddLong(PID_GLIMRA, 1);
        RefreshSides({element});
        Util().SetPoGlimra(element, nullptr);
        EXPECT_DOUBLE_EQ(element->GetPosY(), c.y) << c.name;
        EXPECT_EQ(element->ExistsDoubleLocal(kWallDistance), c.distance) << c.name;
        EXPECT_EQ(Runs(element), c.runs) << c.name;
        // The second call must leave y at -20; a shift applied relative to the current position
        // would give -40.
        Util().SetPoGlimra(element, nullptr);
        EXPECT_DOUBLE_EQ(element->GetPosY(), c.y) << c.name << ": the shift happens once";
    }
}

TEST_F(GlimraTest, CombinationMemberIsPlacedAt20OnlyWithWallContactAndNotRerun) {
    for (const bool wall : {true, false}) {
        Host().ResetScene();
        CPO_QV* combination = PlaceBox({.classId = HOST_CLASS_COMBINATION_MASTER, .dim = {2000, 400, 1000}});
        CPO_QV* element = Element(klasse::TARVO_LOWBOARD, {600, 400, 500}, {100, 0, 0}, combination);
        element->AddString(10500, "TARVO");
        element->AddLong(PID_GLIMRA, 1);
        // The element is 400 deep and starts at y 0, so its back meets the wall that begins at y
        // 400. The wall runs well past the element on both sides in x.
        if (wall) {
            CPO_QV* w = Host().CreateWall();
            w->SetDim(3000, 100, 2500);
            w->SetPos(-500, 400, 0);
        }
        RefreshSides({element});
        Util().SetPoGlimra(element, nullptr);
        EXPECT_DOUBLE_EQ(element->GetPosY(), wall ? -20.0 : 0.0) << "wall " << wall;
        EXPECT_DOUBLE_EQ(element->GetPosX(), 100.0);
        // PID_ONE_TIME_INIT is set together with the shift and stays 0 without one. It is the mark
        // that later tells a shifted element from an unshifted one.
        EXPECT_EQ(element->GetLongLocal(PID_ONE_TIME_INIT, 0), wall ? 1 : 0);
        // Unlike the element in the previous test, which counts one run for its shift, a
        // combination member is moved without one.
        EXPECT_EQ(Runs(element), 0);
    }
}

TEST_F(GlimraTest, ShiftIsUndoneWhenLightingIsOffOrRefused) {
    struct Case {
        const char* name;
        QvLong light;
        QvLong roomDivider;
    };
    const Case cases[] = {{"switched off", 0, 0}, {"refused by the room divider", 1, 1}};
    for (const Case& c : cases) {
        Host().ResetScene();
        // Built as if an earlier run had already shifted it: y at -20, the mark set and the wall
        // distance stored. Undoing has to take back all three, whether the light was switched off
        // or is wanted but refused.
        CPO_QV* element = Element(klasse::TARVO_LOWBOARD, {600, 400, 500}, {0, -20, 0});
        element->AddString(10500, "TARVO");
        element->AddLong(PID_ONE_TIME_INIT, 1);
        element->AddDouble(kWallDistance, 20.0);
        element->AddLong(PID_GLIMRA, c.light);
        element->AddLong(PID_ROOM_DIVIDER, c.roomDivider);
        RefreshSides({element});
        Util().SetPoGlimra(element, nullptr);
        EXPECT_DOUBLE_EQ(element->GetPosY(), 0.0) << c.name;
        EXPECT_EQ(element->GetLongLocal(PID_ONE_TIME_INIT, -1), 0) << c.name;
        EXPECT_FALSE(element->ExistsDoubleLocal(kWallDistance)) << c.name << ": the wall distance goes with the shift";
    }
}

TEST_F(GlimraTest, StackedLitElementsOfOneClassRaise69) {
    struct Case {
        const char* name;
        QvLong upperClass;
        QvLong upperLight;
        bool hint;
    };
    // The warning needs both conditions, the same class and a lit upper element; the other two
    // cases each drop one. The stack ends at 600, so the height limit does not interfere.
    const Case cases[] = {
        {"same class, lit", klasse::TARVO_LOWBOARD, 1, true},
        {"same class, not lit", klasse::TARVO_LOWBOARD, 0, false},
        {"other class, lit", klasse::VESKA_LOWBOARD, 1, false},
    };
    for (const Case& c : cases) {
        Host().ResetScene();
        CPO_QV* lower = Uvno(klasse::TARVO_LOWBOARD, {600, 400, 300});
        CPO_QV* upper = Element(c.upperClass, {600, 400, 300}, {0, 0, 300});
        upper->AddLong(PID_GLIMRA, c.upperLight);
        lower->AddLong(PID_GLIMRA, 1);
        RefreshSides({lower, upper});
        Util().SetPoGlimra(lower, nullptr);
        const auto hints = Host().Hints(lower);
        // Counts the entries instead of searching for one, so a hint raised twice fails as well.
        EXPECT_EQ(std::count(hints.begin(), hints.end(), "69"), c.hint ? 1 : 0) << c.name;
    }
}

TEST_F(GlimraTest, GroupSharesTheLightingAndOnlyTheRunElementGetsAComponent) {
    CPO_QV* left = Uvno(klasse::TARVO_LOWBOARD, {600, 400, 500});
    CPO_QV* middle = Uvno(klasse::VESKA_LOWBOARD, {600, 400, 500}, {600, 0, 0});
    CPO_QV* right = Uvno(klasse::BLENDENKORPUS, {600, 400, 500}, {1200, 0, 0});
    // Only the middle element asks for light and only it is run, so whatever the outer two carry
    // afterwards was copied to them from there.
    middle->AddLong(PID_GLIMRA, 1);
    RefreshSides({left, middle, right});
    Util().SetPoGlimra(middle, nullptr);
    for (const CPO_QV* member : {left, middle, right}) {
        EXPECT_EQ(member->GetLongLocal(PID_GLIMRA, 0), 1);
        for (const QvLong strip : {PID_GLIMRA_OPTION_1, PID_GLIMRA_OPTION_2, PID_GLIMRA_OPTION_3, PID_GLIMRA_OPTION_4}) EXPECT_EQ(member->GetLongLocal(strip, 0), 1);
        EXPECT_EQ(member->GetLongLocal(PID_GLIMRA_GROUP_ON, 0), 1);
    }
    EXPECT_EQ(ChildOfKind(left, klasse::GLIMRA), nullptr);
    EXPECT_EQ(ChildOfKind(right, klasse::GLIMRA), nullptr);

    // Neighbours of lighting classes on both sides: full width, side strips off.
    const CPO_QV* component = ChildOfKind(middle, klasse::GLIMRA);
    ASSERT_NE(component, nullptr);
    // With the inset on both sides this would be 570. The component's side strips are 0 although
    // the element itself keeps 1 for the same options, so the two sets of values must not be mixed
    // up.
    EXPECT_DOUBLE_EQ(component->GetDimX(), 600.0);
    EXPECT_DOUBLE_EQ(component->GetPosX(), 0.0);
    EXPECT_DOUBLE_EQ(component->GetDimZ(), 500.0);
    EXPECT_EQ(component->GetLongLocal(PID_GLIMRA_OPTION_1, -1), 0);
    EXPECT_EQ(component->GetLongLocal(PID_GLIMRA_OPTION_2, -1), 0);
    EXPECT_EQ(component->GetLongLocal(PID_GLIMRA_OPTION_3, -1), 1);

    // Switching the lighting off spreads to the group as well.
    middle->AddLong(PID_GLIMRA, 0);
    Util().SetPoGlimra(middle, nullptr);
    // The fallback is -1, so a 0 here means that the value was really written to the neighbour and
    // not merely absent.
    EXPECT_EQ(left->GetLongLocal(PID_GLIMRA, -1), 0);
    EXPECT_EQ(left->GetLongLocal(PID_GLIMRA_GROUP_ON, -1), 0);
}

TEST_F(GlimraTest, ComponentWithoutNeighboursIsInsetOnBothSides) {
    CPO_QV* element = Uvno(klasse::TARVO_LOWBOARD, {600, 400, 500});
    element->AddLong(PID_GLIMRA, 1);
    RefreshSides({element});
    Util().SetPoGlimra(element, nullptr);
    const CPO_QV* component = ChildOfKind(element, klasse::GLIMRA);
    ASSERT_NE(component, nullptr);
    // 600 - 2 * 15 = 570, starting at 15 and so ending at 585, which leaves 15 free on the right
    // as well. Here both side strips stay on, in contrast to the group.
    EXPECT_DOUBLE_EQ(component->GetDimX(), 600.0 - 2 * 15.0);
    EXPECT_DOUBLE_EQ(component->GetPosX(), 15.0);
    EXPECT_EQ(component->GetLongLocal(PID_GLIMRA_OPTION_1, -1), 1);
    EXPECT_EQ(component->GetLongLocal(PID_GLIMRA_OPTION_2, -1), 1);
}

TEST_F(GlimraTest, ElementOnAFullWidthLightingElementGetsNoComponentUnlessFalve) {
    for (const QvLong upperClass : {klasse::VESKA_LOWBOARD, klasse::FALVE_PO_SIDEBOARD}) {
        Host().ResetScene();
        // The lower element is not given any lighting by the test: its class and full width are
        // enough to keep the component off the upper one.
        CPO_QV* lower = Uvno(klasse::TARVO_LOWBOARD, {600, 400, 300});
        CPO_QV* upper = Uvno(upperClass, {600, 400, 300}, {0, 0, 300});
        upper->AddLong(PID_GLIMRA, 1);
        RefreshSides({lower, upper});
        Util().SetPoGlimra(upper, nullptr);
        EXPECT_EQ(ChildOfKind(upper, klasse::GLIMRA) != nullptr, upperClass == klasse::FALVE_PO_SIDEBOARD) << upperClass;
    }
}

TEST_F(GlimraTest, DroppedElementTakesTheSettingsOfAnAcceptedPartner) {
    struct Case {
        const char* name;
        QvLong partnerClass;
        bool accept;
        QvLong expected;
    };
    // The same class is enough with an empty list, another class has to be listed. The last case
    // is listed and still refused, so the refusal of 90013 takes precedence over the list.
    const Case cases[] = {
        {"same class", klasse::TARVO_LOWBOARD, false, 1},
        {"other class, accepted", klasse::VESKA_LOWBOARD, true, 1},
        {"other class, not accepted", klasse::VESKA_LOWBOARD, false, 0},
        {"refused drop hit", 90013, true, 0},
    };
    for (const Case& c : cases) {
        Host().ResetScene();
        CPO_QV* partner = PlaceBox({.classId = c.partnerClass, .dim = {600, 400, 500}});
        for (const QvLong id : {PID_GLIMRA, PID_GLIMRA_OPTION_1, PID_GLIMRA_OPTION_2, PID_GLIMRA_OPTION_3, PID_GLIMRA_OPTION_4, PID_GLIMRA_GROUP_ON}) partner->AddLong(id, 1);
        CPO_QV* dropped = Element(klasse::TARVO_LOWBOARD, {600, 400, 500});
        dropped->AddLong(kBeingDropped, 1);
        // The partner is found through the pick hit; no neighbour tables are refreshed in this
        // test.
        Host().SetPickHit(partner);
        CQvVectorLong accepted;
        if (c.accept) accepted.Add(c.partnerClass);
        Util().GetGlimraFromNeighbour(dropped, &accepted);
        for (const QvLong id : {PID_GLIMRA, PID_GLIMRA_OPTION_1, PID_GLIMRA_OPTION_2, PID_GLIMRA_OPTION_3, PID_GLIMRA_OPTION_4, PID_GLIMRA_GROUP_ON}) {
            EXPECT_EQ(dropped->GetLongLocal(id, 0), c.expected) << c.name << " " << id;
        }
    }
}

TEST_F(GlimraTest, FixedPriceIsBookedOnceAndLeavesTheOrderWhenSwitchedOff) {
    CPO_QV* element = Element(klasse::TARVO_LOWBOARD, {600, 400, 500});
    element->AddString(10501, "TQ140");
    element->AddLong(PID_GLIMRA, 1);
    // Two full cycles, because a repeated run must reuse the surcharge position and the shift: one
    // position, not two, and y at -20, not -40.
    for (int cycle = 0; cycle < 2; ++cycle) {
        Host().BeginCycle();
        Util().SetPoGlimraFix(element);
        Host().EndCycle();
    }
    EXPECT_TRUE(element->IfIsKey(PID_GLIMRA));
    ASSERT_EQ(ChildrenOfKind(element, HOST_KIND_SURCHARGE_POSITION).size(), 1u);
    const CPO_QV* position = ChildOfKind(element, HOST_KIND_SURCHARGE_POSITION);
    EXPECT_EQ(position->GetStringLocalTemp(2000, ""), "GL-FIX");
    EXPECT_EQ(position->GetLongLocalTemp(2020, -1), 0);
    const CPO_QV* label = ChildOfKind(element, HOST_KIND_GEOMETRY_CHILD);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetStringLocal(1000, ""), "GlimraFix_TQ140");
    EXPECT_DOUBLE_EQ(element->GetPosY(), -20.0) << "moved once, however often it runs";

    element->AddLong(PID_GLIMRA, 0);
    Host().BeginCycle();
    Util().SetPoGlimraFix(element);
    // Read before EndCycle, so it is the call itself, not the close of the cycle, that has to
    // empty the text of the position booked earlier.
    EXPECT_EQ(position->GetStringLocalTemp(2000, ""), "") << "no surcharge while the lighting is off";
    Host().EndCycle();
    EXPECT_DOUBLE_EQ(element->GetPosY(), 0.0);
    EXPECT_EQ(element->GetLongLocal(PID_ONE_TIME_INIT, -1), 0);
}

}  // namespace
