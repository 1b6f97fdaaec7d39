// Handle drag of the four panel-type carcasses: what every pick code does over a few mouse steps, the marked
// objects carried along by the same displacement, the linked object's list refresh, and the trace guard that only
// the plane drag without a face under the pointer opens.
#include <string>
#include <tuple>
#include <vector>

#include "host/GrivetDLL.h"
#include "tests/support/Drag.h"

namespace drag_test {

using namespace atrivo::test;
namespace {

using ::testing::Combine;
using ::testing::Each;
using ::testing::ElementsAreArray;
using ::testing::Values;
using ::testing::ValuesIn;

// PickCodeTest is combined over this list, so every row of PickCases runs once for each class and
// has to hold for the four alike.
const QvLong kAlleKlassen[] = {klasse::BLENDENKORPUS, klasse::KORPUS_OFFEN, klasse::KORPUS_METALL, klasse::VITRINE};

// Sets nothing but the rotation, so the step's pointer motion and mouse gear stay at their
// defaults.
DragStep Rotate(double degrees) {
    DragStep step;
    step.rotation = degrees;
    return step;
}

// Puts pointer motion and mouse gear into one step, with different numbers, so the resulting
// position shows which of the two a handle reads.
DragStep MoveWithGear(double dx, double dy, double dz, double first, double second) {
    DragStep step = Move(dx, dy, dz);
    step.gearFirst = first;
    step.gearSecond = second;
    return step;
}

// The carcass stands 630 wide, 450 deep and 700 high at (1000, 0, 0) with nothing around it.
const QvPoint3 kStart(1000, 0, 0);
// A panel carcass stands on its plain plinth of 19, where its own pass would set it: it starts there.
double StartZ(QvLong classId) { return classId == klasse::BLENDENKORPUS ? 19.0 : 0.0; }
// Press points count from the carcass's own corner, not from the world origin: half of the 630
// width, and half of the 700 height here or the full height in kTopMiddle.
const QvPoint3 kFrontMiddle(315, 0, 350);
const QvPoint3 kTopMiddle(315, 0, 700);

// One handle drag with its outcome after the last step. The same row serves every class, so it
// holds nothing that depends on the class.
struct PickCase {
    const char* name;
    QvLong code;
    QvPoint3 down;
    std::vector<DragStep> steps;
    // Final position of a carcass that started at height 0; the test adds StartZ for the class to
    // its z.
    QvPoint3 expected;
    double rotZ;
    // Total of the carcass's own passes over the whole drag, not per step.
    int runs;
    // Answer expected from each single step.
    bool result;
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const std::vector<PickCase>& PickCases() {
    // Steps add up: three gears of 10 take x from 1000 to 1030, or to 970 for the handles that run
    // against the gear. Pressed at the top's height, the width handle ignores the gear and puts
    // the origin at the pointer, 1000 + 315 + 10 = 1325. The depth handle whose pointer rises by
    // 50 a step counts the second gear only, 3 * 7 = 21. Two lifts of 37.4 make 74.8, which the
    // millimetre raster rounds to 75.
    static const std::vector<PickCase> cases = {
        {"FreeMoveFollowsThePointerInXYOnly", 3000, kFrontMiddle, Repeat(Move(100, 50, 30), 2), {1200, 100, 0}, 0,
         2, true},
        {"WidthHandle3004MovesByTheMouseGear", 3004, kFrontMiddle, Repeat(Gear(10), 3), {1030, 0, 0}, 0, 3, true},
        {"WidthHandle3022MovesByTheMouseGear", 3022, kFrontMiddle, Repeat(Gear(10), 3), {1030, 0, 0}, 0, 3, true},
        {"WidthHandle3003MovesAgainstTheMouseGear", 3003, kFrontMiddle, Repeat(Gear(10), 3), {970, 0, 0}, 0, 3, true},
        {"WidthHandle3021MovesAgainstTheMouseGear", 3021, kFrontMiddle, Repeat(Gear(10), 3), {970, 0, 0}, 0, 3, true},
        {"WidthHandleAtTheTopsHeightTakesThePointersPlaceAcross", 3004, kTopMiddle, {Move(10, 0, 0)}, {1325, 0, 0},
         0, 1, true},
        {"DepthHandle3010FollowsThePointerOnTheBottomPlane", 3010, kFrontMiddle, Repeat(Move(0, 20, 0), 3),
         {1000, 60, 0}, 0, 3, true},
        {"DepthHandle3020FollowsThePointerOnTheBottomPlane", 3020, kFrontMiddle, Repeat(Move(0, 20, 0), 3),
         {1000, 60, 0}, 0, 3, true},
        {"DepthHandle3030FollowsThePointerOnTheBottomPlane", 3030, kFrontMiddle, Repeat(Move(0, 20, 0), 3),
         {1000, 60, 0}, 0, 3, true},
        {"DepthHandleOffTheBottomPlaneMovesByTheSecondMouseGear", 3010, kFrontMiddle,
         Repeat(MoveWithGear(0, 0, 50, 1, 7), 3), {1000, 21, 0}, 0, 3, true},
        {"HeightHandle3001TakesTheTopToThePointerOnTheMillimetreRaster", 3001, kTopMiddle,
         Repeat(Move(0, 0, 37.4), 2), {1000, 0, 75}, 0, 2, true},
        {"HeightHandle3002TakesTheTopToThePointerOnTheMillimetreRaster", 3002, kTopMiddle,
         Repeat(Move(0, 0, 37.4), 2), {1000, 0, 75}, 0, 2, true},
        {"RotationHandleTurnsWithoutRun", 3013, kFrontMiddle, Repeat(Rotate(15), 2), kStart, 30, 0, true},
        {"NegativeCodeRefusesAndMovesNothing", -1, kFrontMiddle, Repeat(Move(100, 0, 0), 2), kStart, 0, 0, false},
    };
    return cases;
}

class PickCodeTest : public DragTest, public ::testing::WithParamInterface<std::tuple<QvLong, PickCase>> {};

TEST_P(PickCodeTest, MovesTheCarcassAsTheHandleAsksOverAFewSteps) {
    // The tuple's order, class before case, is the order of the Combine below.
    const auto& [classId, c] = GetParam();
    // Starting at StartZ keeps the plinth out of the result: from 0, the panel carcass's first
    // pass would add 19 to the height on top of what the handle did.
    CPO_QV* carcass = Carcass(classId, {630, 450, 700}, {kStart.x, kStart.y, kStart.z + StartZ(classId)});
    ASSERT_NE(carcass, nullptr);

    const std::vector<bool> results = Host().Drag(carcass, Handle(c.code, c.down), c.steps);

    // Compares the number of answers too, so a drag that stopped before its last step would fail
    // here.
    EXPECT_THAT(results, ElementsAreArray(std::vector<bool>(c.steps.size(), c.result)));
    EXPECT_THAT(Pos(carcass), NearPoint(QvPoint3(c.expected.x, c.expected.y, c.expected.z + StartZ(classId))));
    EXPECT_DOUBLE_EQ(carcass->GetRotZ(), c.rotZ);
    // Tells a handle that moves the carcass through a pass each step from the rotation handle,
    // which turns it with none, and from the refused code.
    EXPECT_EQ(BaseRuns(carcass), c.runs);
}

INSTANTIATE_TEST_SUITE_P(AllClasses, PickCodeTest, Combine(ValuesIn(kAlleKlassen), ValuesIn(PickCases())),
                         [](const ::testing::TestParamInfo<PickCodeTest::ParamType>& info) {
                             // Test names must be unique within the suite, and a case name repeats
                             // for each class, so the class number is appended.
                             return std::get<1>(info.param).name + std::string("_") +
                                    std::to_string(std::get<0>(info.param));
                         });

class IdleCodeTest : public DragTest, public ::testing::WithParamInterface<QvLong> {};

TEST_P(IdleCodeTest, CodesWithoutAHandleMoveNothingAndAnswerTrue) {
    // Stands at height 0 without StartZ: no pass runs for these codes, so nothing sets the panel
    // carcass onto its plinth and z must still be 0 at the end.
    CPO_QV* carcass = Carcass(klasse::BLENDENKORPUS, {630, 450, 700}, kStart);
    CPO_QV* marked = Carcass(klasse::KORPUS_OFFEN, {630, 450, 700}, {3000, 0, 0});
    DragGesture motion = Handle(GetParam(), kFrontMiddle);
    motion.marked = {marked};

    // Each step offers pointer motion on three axes and both gears, so a code wrongly treated as
    // any kind of moving handle would show in the position.
    const std::vector<bool> results = Host().Drag(carcass, motion, Repeat(MoveWithGear(100, 50, 30, 10, 10), 2));

    EXPECT_THAT(results, Each(true));
    EXPECT_THAT(Pos(carcass), NearPoint(kStart));
    EXPECT_THAT(Pos(marked), NearPoint(QvPoint3(3000, 0, 0)));
    EXPECT_EQ(BaseRuns(carcass), 0);
}

// Zero and numbers next to real handles, such as 3005 after 3004 and 3023 after 3022. Unlike the
// negative code in PickCases, they are answered with true.
INSTANTIATE_TEST_SUITE_P(Codes, IdleCodeTest, Values(0, 2999, 3005, 3011, 3012, 3014, 3023, 3033, 4002, 5001));

// ----- marked objects -------------------------------------------------------------------------------------------

struct CarryCase {
    const char* name;
    QvLong code;
    QvPoint3 down;
    std::vector<DragStep> steps;
    // Sum over all steps, expected of the dragged carcass and, with the flag clear, of the marked
    // one as well.
    QvPoint3 displacement;
};

void PrintTo(const CarryCase& c, std::ostream* os) { *os << c.name; }

class CarryTest : public DragTest, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(CarryTest, MarkedObjectsFollowByTheSameDisplacementUnlessTheFlagKeepsThem) {
    const CarryCase& c = GetParam();
    // Both flag values run the same drag, so the marked object's behaviour is the only difference
    // allowed between the passes.
    for (const bool flag : {false, true}) {
        SCOPED_TRACE(flag ? "flag set" : "flag clear");
        // The second pass places its three carcasses anew; positions left by the first would
        // otherwise spoil the fixed expectations below.
        Host().ResetScene();
        CPO_QV* carcass = Carcass(klasse::KORPUS_OFFEN, {630, 450, 700}, kStart);
        // The marked carcass is of another class than the dragged one and stands elsewhere, so it
        // can only match by taking over the displacement, not the position.
        CPO_QV* marked = Carcass(klasse::VITRINE, {630, 450, 700}, {3000, 500, 0});
        CPO_QV* unmarked = Carcass(klasse::VITRINE, {630, 450, 700}, {5000, 500, 0});
        DragGesture motion = Handle(c.code, c.down);
        motion.marked = {marked};
        motion.flag = flag;

        Host().Drag(carcass, motion, c.steps);

        const QvPoint3 moved(kStart.x + c.displacement.x, kStart.y + c.displacement.y, kStart.z + c.displacement.z);
        EXPECT_THAT(Pos(carcass), NearPoint(moved));
        // The flag holds back the marked object only: the dragged carcass still has one pass per
        // step in both rounds.
        EXPECT_EQ(BaseRuns(carcass), static_cast<int>(c.steps.size()));
        const QvPoint3 markedFrom(3000, 500, 0);
        EXPECT_THAT(Pos(marked), NearPoint(flag ? markedFrom
                                                : QvPoint3(markedFrom.x + c.displacement.x,
                                                           markedFrom.y + c.displacement.y,
                                                           markedFrom.z + c.displacement.z)));
        EXPECT_THAT(Pos(unmarked), NearPoint(QvPoint3(5000, 500, 0)));
    }
}

// Each displacement is twice its step, for example two gears of 25 give 50 in x. The height row
// uses whole millimetres, so the raster leaves its 60 unrounded.
INSTANTIATE_TEST_SUITE_P(
    Handles, CarryTest,
    Values(CarryCase{"free", 3000, kFrontMiddle, Repeat(Move(100, 50, 0), 2), {200, 100, 0}},
           CarryCase{"width", 3004, kFrontMiddle, Repeat(Gear(25), 2), {50, 0, 0}},
           CarryCase{"depth", 3010, kFrontMiddle, Repeat(Move(0, -40, 0), 2), {0, -80, 0}},
           CarryCase{"height", 3001, kTopMiddle, Repeat(Move(0, 0, 30), 2), {0, 0, 60}},
           CarryCase{"plane", 3031, kFrontMiddle, Repeat(Move(70, 30, 0), 2), {140, 60, 0}}),
    [](const ::testing::TestParamInfo<CarryCase>& info) { return std::string(info.param.name); });

// ----- linked objects and the trace guard -----------------------------------------------------------------------

TEST_F(DragTest, LinkedCarcassRefreshesTheMarkedListAtEveryStepAndOthersDoNot) {
    CPO_QV* linked = Carcass(klasse::BLENDENKORPUS, {630, 450, 700}, kStart);
    CPO_QV* plain = Carcass(klasse::BLENDENKORPUS, {630, 450, 700}, {3000, 0, 0});
    Host().SetLinked(linked, true);

    // The unlinked carcass goes first, while the count must still be 0; the count then runs on
    // through the later drags.
    Host().Drag(plain, Handle(3000, kFrontMiddle), Repeat(Move(10, 0, 0), 2));
    EXPECT_EQ(Calls("CSearchLOList::Refresh"), 0);
    Host().Drag(linked, Handle(3000, kFrontMiddle), Repeat(Move(10, 0, 0), 3));
    EXPECT_EQ(Calls("CSearchLOList::Refresh"), 3);
    // The rotation handle is the exception for a linked carcass: the total stays at the 3 of the
    // free move before.
    Host().Drag(linked, Handle(3013, kFrontMiddle), {Rotate(5)});
    EXPECT_EQ(Calls("CSearchLOList::Refresh"), 3);
}

// Looks for an exact match of the name among the tracer's last lines.
bool TracedUnder(const std::string& name) {
    for (const CQvLineTracer::Line& line : _QVLineTracer.LastLines()) {
        if (line.name == name) return true;
    }
    return false;
}

class TraceTest : public DragTest, public ::testing::WithParamInterface<std::tuple<QvLong, const char*>> {};

TEST_P(TraceTest, OnlyThePlaneDragWithoutAFaceIsTracedUnderTheClassesOwnName) {
    const auto& [classId, name] = GetParam();
    CPO_QV* carcass = Carcass(classId, {630, 450, 700}, kStart);
    // The four drags act on the same carcass one after another, so it no longer stands at kStart
    // afterwards.
    for (const QvLong code : {3000, 3001, 3004, 3010}) {
        Host().Drag(carcass, Handle(code, kTopMiddle), {Move(0, 0, 5)});
    }
    EXPECT_FALSE(TracedUnder(name));

    DragGesture plane = Handle(3031, kFrontMiddle);
    // Read only now, because the height handle has changed z; 350 is the z of kFrontMiddle. With
    // kStart's height the view would miss the level of the press point.
    const double downHeight = carcass->GetPosZ() + 350;  // a level view at the mouse-down point: no intersection
    // Eye and target share that height, which makes the line of sight horizontal, parallel to the
    // floor.
    plane.cameraEye = {0, -5000, downHeight};
    plane.cameraTarget = {0, 0, downHeight};
    Host().Drag(carcass, plane, {Move(100, 0, 0)});

    EXPECT_TRUE(TracedUnder(name));
}

// Pairs each class with the name its own trace line must carry, so a line written under another
// class's name does not count.
INSTANTIATE_TEST_SUITE_P(
    AllClasses, TraceTest,
    Values(std::tuple<QvLong, const char*>{klasse::BLENDENKORPUS, "C_ZELVARO_BLENDENKORPUS::SetActionMove"},
           std::tuple<QvLong, const char*>{klasse::KORPUS_OFFEN, "C_ZELVARO_KORPUS_OFFEN::SetActionMove"},
           std::tuple<QvLong, const char*>{klasse::KORPUS_METALL, "C_ZELVARO_KORPUS_METALL::SetActionMove"},
           std::tuple<QvLong, const char*>{klasse::VITRINE, "C_ZELVARO_VITRINE::SetActionMove"}));

}  // namespace
}  // namespace drag_test
