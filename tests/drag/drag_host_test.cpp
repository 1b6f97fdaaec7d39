// The host's side of a handle drag in the stand-in: the raster object, the marked objects carried along and put
// back, the world grid of a program, the mouse-down point, the pick test, and the drag event that sets the drag
// state for every mouse step.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/CQvMath.h"
#include "host/GrivetDLL.h"
#include "host/QvMcInterfaces.h"
#include "tests/support/Drag.h"

namespace drag_test {

using namespace atrivo::test;
namespace {

using atrivo::test::StandInTest;
using ::testing::ElementsAre;

// ----- CQvRaster -------------------------------------------------------------------------------------------------

struct RasterCase {
    // Contains blanks and colons, which a test name may not, so the suite numbers its tests and
    // this text only appears in failure messages.
    const char* name;
    // Distances added in turn and repeated from the first: {10, 20} counted from 0 gives the
    // positions 0, 10, 30, 40, 60, 70.
    std::vector<double> steps;
    // The first raster position. A value below it gives this position, as -50 gives 0.
    double from;
    // The upper bound, returned when no position up to it reaches the value: 150 on a raster
    // ending at 100 gives 100.
    double to;
    double value;
    double lowest;
};

void PrintTo(const RasterCase& c, std::ostream* os) { *os << c.name; }

class RasterTest : public ::testing::TestWithParam<RasterCase> {};

TEST_P(RasterTest, GivesTheLowestPositionAtOrAboveTheValue) {
    const RasterCase& c = GetParam();
    CQvRaster raster;
    for (double s : c.steps) raster.AddValue(s);
    // No case expects -1, so an output parameter left unwritten is noticed.
    double out = -1.0;
    EXPECT_DOUBLE_EQ(raster.GetLowest(c.from, c.to, c.value, out), c.lowest);
    EXPECT_DOUBLE_EQ(out, c.lowest);
}

// Neighbouring doubles near 3e17 are 64 apart, so adding 1e-12 leaves the position unchanged and a
// plain walk would never end. The raster has to give up and report that once.
TEST(RasterRefusalTest, AWalkThatCannotReachTheValueWarnsOnce) {
    // Drops warnings left by earlier tests, which would spoil the count below.
    GetQvDaInfo()->Clear();
    CQvRaster raster;
    raster.AddValue(1e-12);
    double out = 0.0;
    raster.GetLowest(3e17, 2e20, 1e20, out);
    // An assertion rather than an expectation, because the next line reads the first element.
    ASSERT_EQ(GetQvDaInfo()->Warnings().size(), 1u);
    EXPECT_EQ(GetQvDaInfo()->Warnings()[0].function, "CQvRaster::GetLowest");
}

// The start shifts the whole raster: from 5 the positions are 5, 40, 75, so 61 gives 75. In the
// far case 500 steps of 35 make 17500, just short of 17501, so the 501st step gives 17535.
INSTANTIATE_TEST_SUITE_P(
    Cases, RasterTest,
    ::testing::Values(RasterCase{"between two positions", {35.0}, 0.0, 20000.0, 61.0, 70.0},
                      RasterCase{"on a position within the tolerance", {35.0}, 0.0, 20000.0, 70.0009, 70.0},
                      RasterCase{"below the start", {35.0}, 0.0, 20000.0, -50.0, 0.0},
                      RasterCase{"counted from the start", {35.0}, 5.0, 20000.0, 61.0, 75.0},
                      RasterCase{"far up the raster", {35.0}, 0.0, 20000.0, 17501.0, 17535.0},
                      RasterCase{"steps in turn", {10.0, 20.0}, 0.0, 20000.0, 35.0, 40.0},
                      RasterCase{"steps in turn, second round", {10.0, 20.0}, 0.0, 20000.0, 61.0, 70.0},
                      RasterCase{"beyond the end", {35.0}, 0.0, 100.0, 150.0, 100.0},
                      RasterCase{"no step: the start alone", {}, 0.0, 100.0, -1.0, 0.0},
                      RasterCase{"no step, above the start", {}, 0.0, 100.0, 1.0, 100.0},
                      RasterCase{"a step too small to move the position: refused", {1e-12}, 3e17, 2e20, 1e20, 2e20}),
    [](const ::testing::TestParamInfo<RasterCase>& info) { return "Case" + std::to_string(info.index); });

// ----- marked objects, world grid, mouse-down point, pick test -----------------------------------------------------

class DragHostTest : public StandInTest {
protected:
    // With a parent, the position and rotation are given in the parent's frame; without one, in
    // the world.
    static CPO_QV* Box(QvPoint3 dim, QvPoint3 pos, QvPoint3 rot = {}, CPO_QV* parent = nullptr) {
        return PlaceBox({.classId = 30000, .dim = dim, .pos = pos, .rot = rot, .parent = parent});
    }
    static CPO_MASTERPO* Master(QvPoint3 dim, QvPoint3 pos, QvPoint3 rot = {}) {
        return Place(std::make_unique<CPO_MASTERPO>(), {.dim = dim, .pos = pos, .rot = rot});
    }
    // Replaces the application's whole list, so marks from an earlier call do not linger. The drag
    // event tests pass their marked objects through the gesture instead.
    static void Mark(std::vector<CPO_QV*> objects) {
        CSearchLOList* marked = Host().App()->GetMarkedPOListPointer();
        marked->Clear();
        for (CPO_QV* o : objects) marked->Append(o);
    }
};

TEST_F(DragHostTest, MarkedObjectsMoveByTheWorldDisplacementExceptTheObjectAndWhatHangsBelowIt) {
    CPO_QV* dragged = Box({600, 400, 700}, {0, 0, 0});
    CPO_QV* other = Box({300, 300, 300}, {1000, 0, 0}, {0, 0, 10});
    // The quarter turn makes parent and world axes differ. Adding (10, 20) unconverted to the
    // nested position would shift it by (-20, 10) in the world; the right local shift is (20,
    // -10).
    CPO_QV* turnedParent = Box({1000, 1000, 1000}, {3000, 0, 0}, {0, 0, 90});
    CPO_QV* nested = Box({100, 100, 100}, {50, 60, 70}, {}, turnedParent);
    // Marked as well, but it already follows its parent. Moving it too would shift it twice once
    // the dragged object moves.
    CPO_QV* child = Box({100, 100, 100}, {10, 10, 10}, {}, dragged);
    Mark({dragged, other, nested, child});
    const QvPoint3 nestedBefore = nested->GetP1w();

    // The last argument is a turn about z in degrees, added to the object's own: 10 + 15 = 25. The
    // dragged object itself stays, since the call only carries the others along.
    ClTools::MoveMarkedPOs(dragged, 10, 20, 30, 15);

    EXPECT_THAT(Pos(dragged), NearPoint(QvPoint3(0, 0, 0)));
    EXPECT_THAT(Pos(other), NearPoint(QvPoint3(1010, 20, 30)));
    EXPECT_DOUBLE_EQ(other->GetRotZ(), 25.0);
    EXPECT_THAT(nested->GetP1w(), NearPoint(QvPoint3(nestedBefore.x + 10, nestedBefore.y + 20, nestedBefore.z + 30)));
    EXPECT_THAT(Pos(child), NearPoint(QvPoint3(10, 10, 10)));
}

TEST_F(DragHostTest, SavedRelationPutsTheMarkedObjectsBackRelativeToTheObject) {
    CPO_QV* dragged = Box({600, 400, 700}, {0, 0, 0});
    CPO_QV* other = Box({300, 300, 300}, {1000, 0, 0}, {0, 0, 5});
    Mark({dragged, other});
    // Has to come before the dragged object is moved, because the load below rebuilds the
    // positions from the relation stored here.
    ClTools::SaveMarkedPOsRelation(dragged);
    dragged->SetPos(500, 200, 0);
    dragged->SetRotZ(90);

    ClTools::LoadMarkedPOsRelation(dragged);

    // The stored offset (1000, 0, 0) turned by 90 degrees becomes (0, 1000, 0); added to the new
    // position (500, 200, 0) it gives (500, 1200, 0). The rotation adds up likewise, 5 + 90.
    EXPECT_THAT(other->GetP1w(), NearPoint(QvPoint3(500, 1200, 0)));
    EXPECT_DOUBLE_EQ(other->GetRotZ(), 95.0);
}

TEST_F(DragHostTest, WorldGridRoundsToTheProgramsStepAndOnlyWhenItHasOne) {
    LoadCatalogue(R"({"manufacturer": "zelvaro", "programSettings": {"KORP": {"GRID_Z_WORLD": 105}}})");
    CPO_QV* withGrid = Box({600, 400, 700}, {0, 0, 0});
    // The settings are found by manufacturer and program together, so both strings have to match
    // the catalogue loaded above.
    withGrid->AddString(10499, "zelvaro");
    withGrid->AddString(10500, "KORP");
    CPO_QV* withoutGrid = Box({600, 400, 700}, {0, 0, 0});
    withoutGrid->AddString(10499, "zelvaro");
    withoutGrid->AddString(10500, "ANDERS");

    double v = 260.0;
    // The value is passed in and out: 260 lies between 210 and 315 and is nearer to 210, two steps
    // of 105.
    EXPECT_TRUE(ClTools::GetGridValue_fromProgInfoTable_basedOnWorldCoordinates(withGrid, v, true, nullptr));
    EXPECT_DOUBLE_EQ(v, 210.0);
    // Reset because the first call overwrote it; the second has to leave it alone and report
    // false.
    v = 260.0;
    EXPECT_FALSE(ClTools::GetGridValue_fromProgInfoTable_basedOnWorldCoordinates(withoutGrid, v, true, nullptr));
    EXPECT_DOUBLE_EQ(v, 260.0);
}

TEST_F(DragHostTest, MouseDownKeepsThePickPointInTheObjectsOwnFrame) {
    CPO_QV* hit = Box({1000, 1000, 1000}, {1000, 0, 0}, {0, 0, 90});
    CPO_MASTERPO* master = Master({600, 400, 700}, {500, 100, 0});
    // The pick point set next is given in the frame of this hit object, not in that of the master
    // that receives the mouse-down.
    Host().SetPickHit(hit);
    Host().SetPickPointLocal({10, 20, 30});

    master->OnMouseLButtonDown();

    // The hit turned by 90 degrees carries (10, 20, 30) to (1000 - 20, 10, 30) in the world.
    EXPECT_THAT(master->GetLocalPickPointMouseOnLButtonDown(), NearPoint(QvPoint3(480, -90, 30)));
}

// Goes through three states in order: nothing under the pointer, the object itself, and another
// object. Only the last counts as a hit.
TEST_F(DragHostTest, PickTestNeedsAnotherObjectUnderThePointer) {
    CPO_QV* obj = Box({600, 400, 700}, {0, 0, 0});
    CPO_QV* hit = Box({600, 400, 700}, {600, 0, 0});
    QvPoint3 out(-1, -1, -1);
    EXPECT_FALSE(CClPolygonHelper::ClPickCurrentHitPO(obj, obj->m_Matrix, out, false));
    Host().SetPickHit(obj);
    EXPECT_FALSE(CClPolygonHelper::ClPickCurrentHitPO(obj, obj->m_Matrix, out, false));
    Host().SetPickHit(hit);
    Host().SetPickPointLocal({5, 6, 7});
    EXPECT_TRUE(CClPolygonHelper::ClPickCurrentHitPO(obj, obj->m_Matrix, out, false));
    // The point comes back in the hit's own frame; in the world it would be (605, 6, 7), as the
    // hit stands at x = 600.
    EXPECT_THAT(out, NearPoint(QvPoint3(5, 6, 7)));
}

// ----- the drag event ----------------------------------------------------------------------------------------------

// What a master sees of the host's drag state at one mouse step.
struct SeenStep {
    QvLong code = 0;
    bool flag = false;
    QvLong pickNormal = 0;
    QvLong pickCurrent = 0;
    QvPoint3 start;
    QvPoint3 current;
    QvPoint3 grab;
    // The travel on entry to the step, before the probe adds its own 1.
    double travel = 0;
    double travelMin = 0;
    double travelMax = 0;
    // The pick ray starts at the camera's eye here and passes through the second point, the
    // current drag point.
    QvPoint3 ray1;
    QvPoint3 ray2;
    double gear1 = 0;
    double gear2 = 0;
    CPO_QV* hit = nullptr;
    QvPoint3 pick;
    bool hasFace = false;
    // Stays 0 without a face, so it means something only together with hasFace.
    QvLong faceCode = 0;
    CPO_QV* selected = nullptr;
    std::vector<std::string> marked;
};

// Takes the place of a product object in a drag: it moves nothing, but copies what the host offers
// at each step. The copies are needed because the host's state has changed again by the time the
// test looks at it.
class DragProbe : public CPO_MASTERPO {
public:
    void OnMouseLButtonDown() override {
        // The base call stores the mouse-down point that the tests read back afterwards.
        CPO_MASTERPO::OnMouseLButtonDown();
        ++mouseDowns;
        travelAtMouseDown = m_dDragTravel;
    }
    bool SetActionMove(QvLong code, bool flag) override {
        CQvMc* app = atrivo::StandIn::Instance().App();
        SeenStep s;
        s.code = code;
        s.flag = flag;
        s.pickNormal = app->PickGetPickCodeNormal();
        s.pickCurrent = app->PickGetPickCodeCurrent();
        s.start = app->m_DragStartPoint;
        s.current = app->m_DragCurrentPoint;
        s.grab = GetClTools()->m_GrabOffset;
        s.travel = m_dDragTravel;
        s.travelMin = m_dDragTravelMin;
        s.travelMax = m_dDragTravelMax;
        s.ray1 = app->GetWorldPickPoint1();
        s.ray2 = app->GetWorldPickPoint2();
        ClTools::CalcMouseGear(this, s.gear1, s.gear2);
        s.hit = app->PickCurrentHitPO();
        s.pick = app->PickGetPickPointLocal();
        // The polyline is null when no face is under the pointer, so its code may only be read
        // after this check.
        s.hasFace = app->PickCurrentHitPolyline() != nullptr;
        s.faceCode = s.hasFace ? app->PickCurrentHitPolyline()->m_lPolyCode : 0;
        s.selected = app->PickSelectedPO();
        const CSearchLOList* list = app->GetMarkedPOListPointer();
        for (QvLong i = 0; i < list->GetLOCount(); ++i) s.marked.push_back(list->GetLO(i)->GetGUID());
        // Recorded before the optional throw, so a failing step is still seen.
        seen.push_back(s);
        m_dDragTravel += 1.0;  // the plug-in moves the travel on; the host keeps it for the next step
        if (throws) throw std::runtime_error("step failed");
        return answer;
    }
    int mouseDowns = 0;
    // A value no mouse-down should produce, so a missing call can be told from a travel cleared to
    // 0.
    double travelAtMouseDown = -1;
    bool answer = true;
    bool throws = false;
    std::vector<SeenStep> seen;
};

TEST_F(DragHostTest, DragEventSetsTheHostsDragStateAtMouseDownAndAtEveryStep) {
    DragProbe* probe = Place(std::make_unique<DragProbe>(), {.dim = {600, 400, 700}, .pos = {100, 200, 0}});
    CPO_QV* marked = Box({300, 300, 300}, {2000, 0, 0});
    CPO_QV* hit = Box({300, 300, 300}, {3000, 0, 0});
    CPO_QV* selected = Box({300, 300, 300}, {4000, 0, 0});
    // Stands for a travel left over from an earlier drag; it has to be 0 by the time the
    // mouse-down is handled.
    probe->m_dDragTravel = 77.0;
    DragGesture motion = Handle(3004, {10, 0, 20});
    motion.flag = true;
    motion.travelMin = -50;
    motion.travelMax = 70;
    motion.marked = {marked};
    motion.selected = selected;
    motion.cameraEye = {0, -1000, 500};
    // The first step sets gears but no hit, the second a hit but no gears. Each therefore also
    // shows that nothing is carried over from the other, and that a gear left unset is 1.
    DragStep first = Move(5, 0, 0);
    first.gearFirst = 2;
    first.gearSecond = 3;
    DragStep second = Move(0, 7, 0);
    second.hit = hit;
    second.pickPointLocal = {1, 2, 3};
    second.hasFace = true;
    second.faceCode = 44;

    const std::vector<bool> results = Host().Drag(probe, motion, {first, second});

    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_TRUE(Host().LastCycleWasPartial());
    EXPECT_EQ(probe->mouseDowns, 1);
    EXPECT_DOUBLE_EQ(probe->travelAtMouseDown, 0.0);
    EXPECT_THAT(probe->GetLocalPickPointMouseOnLButtonDown(), NearPoint(QvPoint3(10, 0, 20)));
    ASSERT_EQ(probe->seen.size(), 2u);
    // The object's position (100, 200, 0) plus the mouse-down point (10, 0, 20); the object is not
    // turned.
    const QvPoint3 start(110, 200, 20);
    // These values must be the same at both steps. In particular the start and the grab offset
    // stay at the mouse-down while the current point moves on.
    for (const SeenStep& s : probe->seen) {
        EXPECT_EQ(s.code, 3004);
        EXPECT_TRUE(s.flag);
        EXPECT_EQ(s.pickNormal, 3004);
        EXPECT_EQ(s.pickCurrent, 3004);
        EXPECT_THAT(s.start, NearPoint(start));
        EXPECT_THAT(s.grab, NearPoint(QvPoint3(10, 0, 20)));
        EXPECT_DOUBLE_EQ(s.travelMin, -50);
        EXPECT_DOUBLE_EQ(s.travelMax, 70);
        EXPECT_THAT(s.ray1, NearPoint(QvPoint3(0, -1000, 500)));
        EXPECT_THAT(s.ray2, NearPoint(s.current));
        EXPECT_EQ(s.selected, selected);
        // The gesture lists only the other object; the host puts the dragged one in front of it.
        EXPECT_THAT(s.marked, ElementsAre(probe->GetGUID(), marked->GetGUID()));
    }
    const SeenStep& a = probe->seen[0];
    EXPECT_THAT(a.current, NearPoint(QvPoint3(115, 200, 20)));
    EXPECT_DOUBLE_EQ(a.travel, 0.0);
    EXPECT_DOUBLE_EQ(a.gear1, 2);
    EXPECT_DOUBLE_EQ(a.gear2, 3);
    EXPECT_EQ(a.hit, nullptr);
    EXPECT_FALSE(a.hasFace);
    const SeenStep& b = probe->seen[1];
    // Moves add up over the steps: 5 in x from the first and 7 in y from the second, counted from
    // (110, 200, 20).
    EXPECT_THAT(b.current, NearPoint(QvPoint3(115, 207, 20)));
    // The 1 that the probe added in the first step, which shows that the host does not reset the
    // travel between steps.
    EXPECT_DOUBLE_EQ(b.travel, 1.0);
    EXPECT_DOUBLE_EQ(b.gear1, 1);
    EXPECT_DOUBLE_EQ(b.gear2, 1);
    EXPECT_EQ(b.hit, hit);
    EXPECT_THAT(b.pick, NearPoint(QvPoint3(1, 2, 3)));
    EXPECT_TRUE(b.hasFace);
    EXPECT_EQ(b.faceCode, 44);
}

TEST_F(DragHostTest, DragWithoutDownPointPressesTheMiddleOfTheFront) {
    DragProbe* probe = Place(std::make_unique<DragProbe>(), {.dim = {600, 400, 700}, .pos = {100, 200, 0}});

    Host().Drag(probe, 3000, {Move(0, 0, 0)});

    // Half the width, depth 0 and half the height of the 600 x 400 x 700 box. Adding the position
    // (100, 200, 0) gives the world start point below.
    EXPECT_THAT(probe->GetLocalPickPointMouseOnLButtonDown(), NearPoint(QvPoint3(300, 0, 350)));
    ASSERT_EQ(probe->seen.size(), 1u);
    EXPECT_THAT(probe->seen[0].start, NearPoint(QvPoint3(400, 200, 350)));
    EXPECT_THAT(probe->seen[0].marked, ElementsAre(probe->GetGUID()));
}

// An exception ends only its own step: the host catches it, gives false for that step, logs it and
// goes on to the next.
TEST_F(DragHostTest, AFailingStepGivesFalseIsReportedAndTheDragGoesOn) {
    DragProbe* probe = Place(std::make_unique<DragProbe>(), {.dim = {600, 400, 700}});
    probe->throws = true;

    const std::vector<bool> results = Host().Drag(probe, 3000, {Move(1, 0, 0), Move(1, 0, 0)});

    EXPECT_THAT(results, ElementsAre(false, false));
    int reports = 0;
    // Counts only the entries of the drag event that mention the failing call, so other traces do
    // not matter. Two failing steps must give two reports.
    for (const GrivetLogEntry& e : Grivet_TraceLog()) {
        reports += e.name == "StandIn::Drag" && e.text.find("SetActionMove") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reports, 2);
}

}  // namespace
}  // namespace drag_test
