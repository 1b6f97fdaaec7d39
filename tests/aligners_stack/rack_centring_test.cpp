// Centring a rack under the carcasses on it: only a rack covered over its whole width (the union of the contacts,
// clipped to the rack) moves, so that the carcasses overhang it equally on both ends; a rack the host is moving,
// dragging or dropping stays where it is.
#include <gtest/gtest.h>

#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace stack_test {

using namespace atrivo::test;
namespace {

// A carcass on the rack: x from the rack's left end, width and depth half (0 whole depth, 1 front, 2 back).
struct OnTop {
    double x;
    double width;
    int depthHalf = 0;
};

class RackCentringTest : public ContactSceneTest {
protected:
    // A TARVO rack 1000 wide at x 0 with the carcasses on it; its top table refreshed.
    static CPO_QV* RackUnder(const std::vector<OnTop>& carcasses) {
        CPO_QV* rack = Element(klasse::TARVO_PO_GESTELL, {1000, 400, 300}, {0, 0, 0});
        for (const OnTop& c : carcasses) {
            const double depth = c.depthHalf == 0 ? 400.0 : 200.0;
            const double y = c.depthHalf == 2 ? 200.0 : 0.0;
            Element(klasse::KORPUS, {c.width, depth, 500}, {c.x, y, 300});
        }
        Util().CheckNeighboursAndWriteToTable(rack, 0x4);
        return rack;
    }
};

TEST_F(RackCentringTest, RackMovesSoThatTheCarcassesOverhangItEquallyOnBothEnds) {
    struct Case {
        const char* scene;
        std::vector<OnTop> carcasses;
        double rackX;
    };
    const std::vector<Case> cases = {
        {"overhangs 100 left and 50 right: 25 to the left", {{-100, 600}, {500, 550}}, -25},
        {"overhangs 0 left and 60 right: 30 to the right", {{0, 500}, {500, 560}}, 30},
        {"one carcass overhanging 20 left and 80 right", {{-20, 1100}}, 30},
        {"equal overhangs stay", {{-50, 550}, {500, 550}}, 0},
        {"flush on both ends stays", {{0, 400}, {400, 600}}, 0},
        {"a gap between the carcasses", {{-100, 500}, {401, 649}}, 0},
        {"front and back carcasses overlapping leave a gap that their widths would fill",
         {{-100, 600, 1}, {300, 300, 2}, {750, 300}},
         0},
        {"nothing on the rack", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        CPO_QV* rack = RackUnder(c.carcasses);
        Util().AlignGestellUnterKorpussen(rack);
        EXPECT_NEAR(rack->GetP1w().x, c.rackX, 1e-9);
        EXPECT_NEAR(rack->GetP1w().y, 0.0, 1e-9);
    }
}

TEST_F(RackCentringTest, TurnedRackMovesAlongItsOwnWidth) {
    CPO_QV* parent = PlaceBox({.dim = {3000, 3000, 10}, .pos = {500, 500, 0}, .rot = {0, 0, 90}});
    CPO_QV* rack = Element(klasse::TARVO_PO_GESTELL, {1000, 400, 300}, {0, 0, 0}, parent);
    Element(klasse::KORPUS, {600, 400, 500}, {-100, 0, 300}, parent);
    Element(klasse::KORPUS, {550, 400, 500}, {500, 0, 300}, parent);
    Util().CheckNeighboursAndWriteToTable(rack, 0x4);
    Util().AlignGestellUnterKorpussen(rack);
    EXPECT_NEAR(rack->GetP1w().x, 500.0, 1e-9);
    EXPECT_NEAR(rack->GetP1w().y, 475.0, 1e-9) << "its width runs along the world's y axis";
}

TEST_F(RackCentringTest, RowOfACarcassThatNoLongerExistsCoversNothing) {
    CPO_QV* rack = RackUnder({{-100, 600}, {500, 550}});
    Host().DeleteObject(Host().App()->SearchLObyGuid(Table(rack, Nachbarn_oben)->GetString(0, 1, ""), -1));
    Util().AlignGestellUnterKorpussen(rack);
    EXPECT_NEAR(rack->GetP1w().x, 0.0, 1e-9);
}

TEST_F(RackCentringTest, RackTheHostIsMovingDraggingOrDroppingStays) {
    {
        SCOPED_TRACE("in the move/rotate selection");
        CPO_QV* rack = RackUnder({{-100, 600}, {500, 550}});
        Host().App()->GetSsMoveRotPointer()->Append(rack);
        Util().AlignGestellUnterKorpussen(rack);
        EXPECT_NEAR(rack->GetP1w().x, 0.0, 1e-9);
    }
    {
        SCOPED_TRACE("in the pick-drag buffer");
        Host().ResetScene();
        CPO_QV* rack = RackUnder({{-100, 600}, {500, 550}});
        Host().SetPickDragBuffer({rack});
        Util().AlignGestellUnterKorpussen(rack);
        EXPECT_NEAR(rack->GetP1w().x, 0.0, 1e-9);
    }
}

// A rack whose drop handler centres it while the host is dropping it.
class CentringWhileDropped : public CPO_MASTERPO {
public:
    bool SetAlignByDrop(QvLong, double[4][4]) override {
        GetZelvaroUtil()->AlignGestellUnterKorpussen(this);
        return true;
    }
};

TEST_F(RackCentringTest, RackBeingDroppedStays) {
    CPO_QV* left = Element(klasse::KORPUS, {600, 400, 500}, {-100, 0, 300});
    Element(klasse::KORPUS, {550, 400, 500}, {500, 0, 300});
    CPO_QV* rack = Place(std::make_unique<CentringWhileDropped>(), {.dim = {1000, 400, 300}});
    GiveBodyBox(rack);
    Util().CheckNeighboursAndWriteToTable(rack, 0x4);
    ASSERT_TRUE(Host().Drop(rack, left, kDropUnten, {300, 200, 0}));
    EXPECT_NEAR(rack->GetP1w().x, 0.0, 1e-9);
    Util().AlignGestellUnterKorpussen(rack);
    EXPECT_NEAR(rack->GetP1w().x, -25.0, 1e-9) << "the same rack outside the drop";
}

}  // namespace
}  // namespace stack_test
