// Connecting feet: which sides of an element connect in lowboard and in carcass mode, the connecting-foot object's
// place, and the castor rules.
#include "frame/ZelvaroPropertyIds.h"
#include "rules/plinth/SockelProtokoll.h"
#include "tests/plinth/PlinthScene.h"

namespace plinth_test {

using namespace atrivo::test;
namespace {

// Result pair for one element. The defaulted comparison lets a test check both sides with a single
// EXPECT_EQ.
struct Sides {
    bool right = false;
    bool left = false;
    bool operator==(const Sides&) const = default;
};

// Situation asks for the connecting sides of an element, in lowboard or carcass mode.
// FormsConnectingFoot prepares the foot object that lowboard mode looks for.
class VerbindungsfussTest : public PlinthTest {
protected:
    static Sides Situation(CPO_QV* e, bool lowboardMode) {
        // Both sides start as true, so an expected false proves that the method wrote the value.
        Sides s{true, true};
        Util().KorpusVerbindungsfussSituation(e, s.right, s.left, lowboardMode);
        return s;
    }
    static void FormsConnectingFoot(CPO_QV* e) {
        // The foot object must exist before the next line can mark it.
        Util().SetzeVerbindungsFussOption(e);
        ChildInSlot(e, 3245, 3453)->AddLong(7900739, 1, true);
    }
};

TEST_F(VerbindungsfussTest, LowboardsOfEqualDepthConnectThroughTheirFootObjects) {
    CPO_QV* left = Tarvo(klasse::TARVO_LOWBOARD, {630, 480, 420}, {0, 0, 0});
    CPO_QV* e = Tarvo(klasse::TARVO_LOWBOARD, {630, 480, 420}, {630, 0, 0});
    CPO_QV* right = Tarvo(klasse::TARVO_LOWBOARD, {630, 480, 420}, {1260, 0, 0});
    RefreshSides({left, e, right});

    EXPECT_EQ(Situation(e, true), (Sides{false, false})) << "no foot object forms a connecting foot";
    // The fallback "?" shows that the string was written as empty and is not simply missing.
    EXPECT_EQ(e->GetStringLocal(k568, "?"), "");

    // The element's own object opens only its right side. Its left side depends on the object of
    // the left neighbour, which is marked next.
    FormsConnectingFoot(e);
    EXPECT_EQ(Situation(e, true), (Sides{true, false}));
    FormsConnectingFoot(left);
    EXPECT_EQ(Situation(e, true), (Sides{true, true}));
    EXPECT_EQ(e->GetStringLocal(k568, ""), "ja");
    EXPECT_TRUE(e->IfIsKey(k568));
}

TEST_F(VerbindungsfussTest, DepthsDifferingBeyondTheToleranceDoNotConnect) {
    // With this switch at 1 no foot objects are needed, so the depth is all that can keep the
    // neighbours apart.
    LoadCatalogue(PlinthCatalogue(true, R"({ "keys": ["VERBINDUNGSFUSS_OHNE_SCHALTOPTION", ""], "value": 1 },)"));
    CPO_QV* e = Tarvo(klasse::TARVO_LOWBOARD, {630, 480, 420}, {0, 0, 0});
    CPO_QV* right = Tarvo(klasse::TARVO_LOWBOARD, {630, 481, 420}, {630, 0, 0});
    RefreshSides({e, right});
    EXPECT_EQ(Situation(e, true), (Sides{false, false}));
    EXPECT_EQ(Situation(right, true), (Sides{false, false}));

    // A difference of 0.0005 lies within the tolerance, while the 1 before did not. The sides are
    // not refreshed again, so the new result comes from the changed depth alone.
    right->SetDimY(480.0005);
    EXPECT_EQ(Situation(e, true), (Sides{true, false})) << "switch set: neighbours alone decide";
    EXPECT_EQ(Situation(right, true), (Sides{false, true}));
}

// Carcass mode works without foot objects and compares the two elements themselves: 1 mm of height
// difference or a different kind of foot is enough to separate them.
TEST_F(VerbindungsfussTest, CarcassModeNeedsEqualBottomAndTheSameFootKind) {
    struct Case {
        const char* name;
        double rightZ;
        QvLong elementFoot;
        QvLong rightFoot;
        bool connects;
    };
    const Case cases[] = {
        {"both on feet", 0, PID_PLINTH_OPTION_758, PID_PLINTH_OPTION_758, true},
        {"both on edge feet", 0, PID_PLINTH_OPTION_834, PID_PLINTH_OPTION_834, true},
        {"neighbour 1 mm higher", 1, PID_PLINTH_OPTION_758, PID_PLINTH_OPTION_758, false},
        {"edge feet beside feet", 0, PID_PLINTH_OPTION_834, PID_PLINTH_OPTION_758, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        CPO_QV* e = Tarvo(klasse::KORPUS, {600, 400, 700}, {0, 0, 0});
        CPO_QV* right = Tarvo(klasse::KORPUS, {600, 400, 700}, {600, 0, c.rightZ});
        e->AddLong(c.elementFoot, 1, true);
        right->AddLong(c.rightFoot, 1, true);
        RefreshSides({e, right});
        // The same joint is asked from both elements, and the answers must agree.
        EXPECT_EQ(Situation(e, false).right, c.connects);
        EXPECT_EQ(Situation(right, false).left, c.connects);
    }
}

TEST_F(VerbindungsfussTest, FootObjectStraddlesTheRightEdge) {
    CPO_QV* e = Tarvo(klasse::TARVO_LOWBOARD, {500, 450, 420}, {0, 0, 0});
    Util().SetzeVerbindungsFussOption(e);
    const CPO_QV* foot = ChildInSlot(e, 3245, 3453);
    ASSERT_NE(foot, nullptr);
    EXPECT_EQ(foot->GetClassID(), klasse::VESKA_EIGENSCH_VERBINDUNGSFUSS);
    // On an element 500 wide the object runs from 450 to 550, so it reaches 50 to each side of the
    // edge where a neighbour would begin.
    EXPECT_DOUBLE_EQ(foot->GetPosX(), 450);
    EXPECT_DOUBLE_EQ(foot->GetDimX(), 100);
    EXPECT_DOUBLE_EQ(foot->GetDimY(), 422);
    EXPECT_DOUBLE_EQ(foot->GetDimZ(), 420);
}

// Each object has one above it, so the sum is 400 + 300 + 200 = 900.
TEST_F(VerbindungsfussTest, StackHeightOfThreeObjects) {
    CPO_QV* a = Tarvo(klasse::TARVO_LOWBOARD, {600, 450, 400}, {0, 0, 0});
    CPO_QV* b = Tarvo(klasse::TARVO_AUFSATZELEMENT, {600, 450, 300}, {0, 0, 400});
    CPO_QV* c = Tarvo(klasse::TARVO_AUFSATZELEMENT, {600, 450, 200}, {0, 0, 700});
    RefreshSides({a, b, c});
    double height = 0.0;
    EXPECT_DOUBLE_EQ(Util().CheckRollenGesamtHoeheRekursiv(a, height), 900);
}

// The tables are written by hand so that each object lists the other as its upper neighbour. The
// walk must skip objects it has already counted, or it would not end; the sum is 400 + 300 = 700.
TEST_F(VerbindungsfussTest, StaleUpperTablesThatFormACycleEnd) {
    CPO_QV* a = Tarvo(klasse::TARVO_LOWBOARD, {600, 450, 400}, {0, 0, 0});
    CPO_QV* b = Tarvo(klasse::TARVO_AUFSATZELEMENT, {600, 450, 300}, {0, 0, 400});
    WriteRow(a, "Nachbarn_oben", {b->GetGUID(), 0, 600, 0, 450});
    WriteRow(b, "Nachbarn_oben", {a->GetGUID(), 0, 600, 0, 450});
    double height = 0.0;
    EXPECT_DOUBLE_EQ(Util().CheckRollenGesamtHoeheRekursiv(a, height), 700);
}

// Both elements hang under one combination, and the question is put to the TARVO element. Its own
// castors do not count, but those of the VESKA lowboard beside it do.
TEST_F(VerbindungsfussTest, HatRollenLooksForAVeskaLowboardOnCastorsUnderTheHighestObject) {
    CPO_QV* combination = PlaceBox({.classId = 30012, .dim = {1200, 450, 420}});
    CPO_QV* veska = Element(klasse::VESKA_LOWBOARD, {600, 450, 420}, {0, 0, 0}, combination);
    CPO_QV* other = Element(klasse::TARVO_LOWBOARD, {600, 450, 420}, {600, 0, 0}, combination);
    other->AddLong(PID_CASTORS, 1, true);
    EXPECT_FALSE(Util().HatRollen(other));
    veska->AddLong(PID_CASTORS, 1, true);
    EXPECT_TRUE(Util().HatRollen(other));
}

}  // namespace
}  // namespace plinth_test
