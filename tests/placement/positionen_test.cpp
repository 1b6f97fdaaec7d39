// Position bookkeeping: the saved world origin and whether the element has moved since.
#include <gtest/gtest.h>

#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace placement_test {

using namespace atrivo::test;
using PlacementTest = ContactSceneTest;
namespace {

using PositionBookkeepingTest = PlacementTest;

// The parent is turned by 90 degrees about z, so the child's local (100, 0, 20) becomes (0, 100,
// 20). Added to (1000, 500, 100) this gives the expected (1000, 600, 120); saving local
// coordinates would fail on each axis.
TEST_F(PositionBookkeepingTest, SavedOriginIsTheWorldCornerP1) {
    CPO_QV* parent = PlaceBox({.dim = {2000, 600, 800}, .pos = {1000, 500, 100}, .rot = {0, 0, 90}});
    CPO_QV* element = PlaceBox({.classId = klasse::TARVO_LOWBOARD, .dim = {800, 400, 500}, .pos = {100, 0, 20}, .parent = parent});
    Util().SaveCurrentWorldPosition(element);
    EXPECT_NEAR(element->GetDoubleLocal(7900725, -1), 1000, 1e-9);
    EXPECT_NEAR(element->GetDoubleLocal(7900726, -1), 600, 1e-9);
    EXPECT_NEAR(element->GetDoubleLocal(7900727, -1), 120, 1e-9);
    Host().BeginCycle();
    EXPECT_NEAR(element->GetDoubleLocal(7900727, -1), 120, 1e-9) << "ordinary values outlive the evaluation";
}

// The tolerance applies to each axis on its own, not to the distance: three shifts of 0.0009 make
// about 0.00156 in length, more than the 0.0011 that counts as moved on one axis, and still give
// false.
TEST_F(PositionBookkeepingTest, ElementCountsAsMovedWhenAnyCoordinateLeftTheToleranceSinceTheSave) {
    struct Case {
        const char* change;
        QvPoint3 shift;
        bool moved;
    };
    const std::vector<Case> cases = {
        {"no change", {0, 0, 0}, false},
        {"1 mm to the right", {1, 0, 0}, true},
        {"1 mm to the back", {0, 1, 0}, true},
        {"1 mm up", {0, 0, 1}, true},
        {"less than the tolerance on every axis", {0.0009, -0.0009, 0.0009}, false},
        {"just beyond the tolerance", {0, 0, 0.0011}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Host().ResetScene();
        CPO_QV* element = PlaceBox({.dim = {800, 400, 500}, .pos = {300, 200, 100}});
        Util().SaveCurrentWorldPosition(element);
        element->SetPos(300 + c.shift.x, 200 + c.shift.y, 100 + c.shift.z);
        EXPECT_EQ(Util().IsObjectMoved(element), c.moved);
    }
}

// Coordinates that were not saved read as 0, so an element at z 300 counts as moved by 300 until
// its first save.
TEST_F(PositionBookkeepingTest, WithoutASaveOnlyAnElementAtTheWorldOriginCountsAsNotMoved) {
    CPO_QV* atOrigin = PlaceBox({.dim = {800, 400, 500}});
    CPO_QV* elsewhere = PlaceBox({.dim = {800, 400, 500}, .pos = {0, 0, 300}});
    EXPECT_FALSE(Util().IsObjectMoved(atOrigin));
    EXPECT_TRUE(Util().IsObjectMoved(elsewhere));
}

// The child's world origin is 500 + 0 = 500, equal to the value inherited from the parent. After
// the shift it is 510 and differs, although the parent has not moved.
TEST_F(PositionBookkeepingTest, ElementWithoutOwnSavedValuesReadsThoseOfItsParents) {
    CPO_QV* parent = PlaceBox({.dim = {2000, 600, 800}, .pos = {500, 0, 0}});
    CPO_QV* child = PlaceBox({.dim = {100, 100, 100}, .pos = {0, 0, 0}, .parent = parent});
    Util().SaveCurrentWorldPosition(parent);
    EXPECT_FALSE(Util().IsObjectMoved(child)) << "the child's origin is where the parent saved its own";
    child->SetPos(10, 0, 0);
    EXPECT_TRUE(Util().IsObjectMoved(child));
}

}  // namespace
}  // namespace placement_test
