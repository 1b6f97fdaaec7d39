// Plane drag of the panel-type carcasses (pick codes 3031 and 3032): onto a face under the pointer through the
// hit's drop action and the carcass's own drop handling, or, without a face, with the mouse-down point carried
// along the pick ray on the horizontal plane through it or on the front of the selected object in a level view.
#include <string>
#include <vector>

#include "host/CQvMath.h"
#include "tests/support/Drag.h"

namespace drag_test {

using namespace atrivo::test;
namespace {

using ::testing::ElementsAre;
using ::testing::Values;

// The carcass: 600 wide, 400 deep, 700 high at the origin, pressed in the middle of its front (300, 0, 350).
const QvPoint3 kMass(600, 400, 700);

struct EbeneCase {
    const char* name;
    QvLong code;
    QvPoint3 eye;
    QvPoint3 target;
    bool withSelected;
    QvPoint3 expected;
};

void PrintTo(const EbeneCase& c, std::ostream* os) { *os << c.name; }

class PlaneTest : public DragTest, public ::testing::WithParamInterface<EbeneCase> {};

// The pointer moves by (100, 0, 50): the pick ray runs from the eye through (400, 0, 400).
TEST_P(PlaneTest, CarriesTheMouseDownPointToWhereThePickRayMeetsThePlane) {
    const EbeneCase& c = GetParam();
    CPO_QV* carcass = Carcass(klasse::KORPUS_OFFEN, kMass, {0, 0, 0});
    CPO_QV* selected = PlaceBox({.classId = 30000, .dim = {500, 500, 500}, .pos = {2000, 500, 0}});
    DragGesture motion = Handle(c.code, {300, 0, 350});
    motion.cameraEye = c.eye;
    motion.cameraTarget = c.target;
    if (c.withSelected) motion.selected = selected;

    const std::vector<bool> results = Host().Drag(carcass, motion, {Move(100, 0, 50)});

    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(Pos(carcass), NearPoint(c.expected));
    EXPECT_EQ(BaseRuns(carcass), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Views, PlaneTest,
    Values(
        // Level view: the plane through the selected object's front (y = 500); the ray meets it at (440, 500, 340),
        // and the carcass moves by the vector from that object's P1w (2000, 500, 0) to there.
        EbeneCase{"LevelViewUsesTheSelectedObjectsFront", 3031, {0, -5000, 1000}, {0, 0, 1000}, true,
                  {-1560, 0, 340}},
        EbeneCase{"ViewWithin1MillimetreOfLevelCountsAsLevel", 3032, {0, -5000, 1000.8}, {0, 0, 1000}, true,
                  {-1560, 0, 1000.8 - 600.8 * 1.1}},
        // Otherwise the horizontal plane through the mouse-down point (z = 350).
        EbeneCase{"LevelViewWithoutSelectionUsesTheHorizontalPlane", 3031, {0, -5000, 1000}, {0, 0, 1000}, false,
                  {400.0 * 13 / 12 - 300, -5000 + 5000.0 * 13 / 12, 0}},
        EbeneCase{"TiltedViewIgnoresTheSelection", 3032, {0, -5000, 2000}, {0, 0, 1998}, true,
                  {412.5 - 300, 156.25, 0}}),
    [](const ::testing::TestParamInfo<EbeneCase>& info) { return std::string(info.param.name); });

TEST_F(DragTest, PlaneDragWithoutAnIntersectionMovesAndRunsNothing) {
    CPO_QV* carcass = Carcass(klasse::KORPUS_OFFEN, kMass, {0, 0, 0});
    DragGesture motion = Handle(3031, {300, 0, 350});
    motion.cameraEye = {0, -5000, 350};  // the ray stays in the horizontal plane through the mouse-down point
    motion.cameraTarget = {0, 0, 350};

    const std::vector<bool> results = Host().Drag(carcass, motion, {Move(100, 0, 0)});

    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(Pos(carcass), NearPoint(QvPoint3(0, 0, 0)));
    EXPECT_EQ(BaseRuns(carcass), 0);
}

class FaceTest : public DragTest {
protected:
    static DragStep OverFace(CPO_QV* hit) {
        DragStep step = Move(500, 0, 0);
        step.hit = hit;
        step.pickPointLocal = {100, 0, 200};
        step.hasFace = true;
        step.faceCode = 3;
        return step;
    }
};

TEST_F(FaceTest, AFaceWhoseObjectRefusesTheDropLeavesEverythingWhereItIs) {
    CPO_QV* carcass = Carcass(klasse::VITRINE, kMass, {0, 0, 0});
    CPO_QV* marked = Carcass(klasse::KORPUS_METALL, kMass, {1000, 0, 0});
    CPO_QV* refusing = PlaceBox({.classId = 90013, .dim = {1000, 1000, 400}, .pos = {3000, 0, 0}});
    DragGesture motion = Handle(3031, {300, 0, 350});
    motion.marked = {marked};

    const std::vector<bool> results = Host().Drag(carcass, motion, {OverFace(refusing)});

    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(Pos(carcass), NearPoint(QvPoint3(0, 0, 0)));
    EXPECT_THAT(Pos(marked), NearPoint(QvPoint3(1000, 0, 0)));
    EXPECT_EQ(BaseRuns(carcass), 0);
}

TEST_F(FaceTest, OnAFaceTheMarkedObjectsKeepTheirPlaceRelativeToTheCarcassUnlessTheFlagKeepsThem) {
    for (const bool flag : {false, true}) {
        SCOPED_TRACE(flag ? "flag set" : "flag clear");
        Host().ResetScene();
        CPO_QV* carcass = Carcass(klasse::BLENDENKORPUS, kMass, {0, 0, 0});
        CPO_QV* marked = Carcass(klasse::KORPUS_METALL, kMass, {1000, 0, 0});
        CPO_QV* hit = Carcass(klasse::BLENDENKORPUS, {945, 450, 400}, {3000, 0, 0});
        DragGesture motion = Handle(3032, {300, 0, 350});
        motion.marked = {marked};
        motion.flag = flag;

        const std::vector<bool> results = Host().Drag(carcass, motion, {OverFace(hit)});

        EXPECT_THAT(results, ElementsAre(true));
        if (flag) {
            EXPECT_THAT(Pos(marked), NearPoint(QvPoint3(1000, 0, 0)));
        } else {
            EXPECT_THAT(CQvMath3D::MatMulPunktInverse(carcass->m_Matrix, marked->GetP1w()),
                        NearPoint(QvPoint3(1000, 0, 0)));
        }
    }
}

}  // namespace
}  // namespace drag_test
