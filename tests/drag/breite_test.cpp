// Width and depth handles of the panel-type carcasses: the 315 mm raster anchored at the neighbour below or above,
// the half excess of an open carcass or display cabinet applied once, the drag offset that every mouse-down
// clears, and the travel held within its limits.
#include <optional>
#include <string>
#include <vector>

#include "tests/support/Drag.h"

namespace drag_test {

using namespace atrivo::test;
namespace {

using ::testing::Values;
using ::testing::ValuesIn;

const QvPoint3 kMass(630, 450, 400);
const QvPoint3 kVorne(315, 0, 200);

// The carcass whose raster the dragged one snaps to: its class, width, x position and nominal width (double
// 10506), standing below the dragged carcass or on top of it.
struct Bezug {
    QvLong klasse = klasse::BLENDENKORPUS;
    double breite = 945;
    double x = 0;
    std::optional<double> nennbreite;
    bool oben = false;
};

struct BreiteCase {
    const char* name;
    QvLong code;
    Bezug bezug;
    std::vector<DragStep> steps;
    double expectedX;
};

void PrintTo(const BreiteCase& c, std::ostream* os) { *os << c.name; }

const Bezug kOffenMitUeberstand{klasse::KORPUS_OFFEN, 965, 0, 945.0, false};

const std::vector<BreiteCase>& BreiteCases() {
    static const std::vector<BreiteCase> cases = {
        {"LessThanHalfAUnitKeepsTheNeighboursRaster", 3004, {}, {Gear(100)}, 0},
        {"MoreThanHalfAUnitSnapsToTheNextUnit", 3004, {}, Repeat(Gear(100), 2), 315},
        {"UnchangedSnappedValueStaysPut", 3004, {}, Repeat(Gear(100), 3), 315},
        {"NoUnitBeyondTheNeighbour", 3004, {}, Repeat(Gear(100), 10), 630},
        {"AgainstTheGearSnapsToTheLeft", 3003, {}, Repeat(Gear(100), 2), -315},
        {"RasterIsAnchoredAtTheNeighbourBelow", 3022, {klasse::BLENDENKORPUS, 945, 50, std::nullopt, false}, {Gear(100)},
         50},
        {"RasterIsAnchoredAtTheNeighbourAbove", 3004, {klasse::BLENDENKORPUS, 945, 50, std::nullopt, true}, {Gear(100)}, 50},
        {"SpanEndingAtTheMiddleStillAnchors", 3004, {klasse::BLENDENKORPUS, 315, 0, std::nullopt, false},
         Repeat(Gear(100), 2), 0},
        {"OpenCarcassWiderThanItsNominalWidthShiftsByHalfTheExcess", 3004, kOffenMitUeberstand, {Gear(1)}, 10},
        {"HalfExcessIsAppliedOnceOverManySteps", 3004, kOffenMitUeberstand, Repeat(Gear(1), 20), 10},
        {"DisplayCabinetShiftsByHalfTheExcessOnce", 3004, {klasse::VITRINE, 965, 0, 945.0, false}, Repeat(Gear(1), 20), 10},
        {"PanelCarcassWiderThanItsNominalWidthGivesNoExcess", 3004, {klasse::BLENDENKORPUS, 965, 0, 945.0, false},
         Repeat(Gear(1), 20), 0},
        {"OpenCarcassWithoutNominalWidthGivesNoExcess", 3004, {klasse::KORPUS_OFFEN, 965, 0, std::nullopt, false},
         Repeat(Gear(1), 20), 0},
        {"OpenCarcassNotWiderThanItsNominalWidthGivesNoExcess", 3004, {klasse::KORPUS_OFFEN, 945, 0, 945.0, false},
         Repeat(Gear(1), 20), 0},
    };
    return cases;
}

class WidthTest : public DragTest {
protected:
    // The dragged panel carcass and its reference neighbour, with the neighbour tables of both faces filled.
    CPO_QV* Scene(const Bezug& b) {
        const double z = b.oben ? 0.0 : 400.0;
        CPO_QV* dragged = Carcass(klasse::BLENDENKORPUS, kMass, {0, 0, z});
        CPO_QV* neighbour = Carcass(b.klasse, {b.breite, 450, 400}, {b.x, 0, b.oben ? 400.0 : 0.0});
        if (b.nennbreite) neighbour->AddDouble(10506, *b.nennbreite);
        Neighbours(dragged, kSeitenObenUnten);
        return dragged;
    }
};

class WidthRasterTest : public WidthTest, public ::testing::WithParamInterface<BreiteCase> {};

TEST_P(WidthRasterTest, SnapsTheTravelTo315MillimetresAtTheNeighbour) {
    const BreiteCase& c = GetParam();
    CPO_QV* dragged = Scene(c.bezug);

    Host().Drag(dragged, Handle(c.code, kVorne), c.steps);

    EXPECT_DOUBLE_EQ(dragged->GetPosX(), c.expectedX);
    EXPECT_EQ(BaseRuns(dragged), static_cast<int>(c.steps.size()));
}

INSTANTIATE_TEST_SUITE_P(Cases, WidthRasterTest, ValuesIn(BreiteCases()),
                         [](const ::testing::TestParamInfo<BreiteCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(WidthTest, MouseDownClearsTheOffsetSoTheNextDragSnapsFromWhereTheCarcassStands) {
    CPO_QV* dragged = Scene({});
    Host().Drag(dragged, Handle(3004, kVorne), Repeat(Gear(100), 2));
    ASSERT_DOUBLE_EQ(dragged->GetPosX(), 315);
    Neighbours(dragged, kSeitenObenUnten);

    Host().Drag(dragged, Handle(3004, kVorne), Repeat(Gear(100), 2));

    EXPECT_DOUBLE_EQ(dragged->GetPosX(), 630);
}

TEST_F(WidthTest, ASecondDragDoesNotApplyTheHalfExcessAgain) {
    CPO_QV* dragged = Scene(kOffenMitUeberstand);
    Host().Drag(dragged, Handle(3004, kVorne), {Gear(1)});
    ASSERT_DOUBLE_EQ(dragged->GetPosX(), 10);
    Neighbours(dragged, kSeitenObenUnten);

    Host().Drag(dragged, Handle(3004, kVorne), Repeat(Gear(1), 3));

    EXPECT_DOUBLE_EQ(dragged->GetPosX(), 10);
}

// ----- travel limits and depth ------------------------------------------------------------------------------------

TEST_F(DragTest, WidthTravelStopsAtItsLimitAndTheCarcassStillRuns) {
    CPO_QV* carcass = Carcass(klasse::KORPUS_OFFEN, kMass, {0, 0, 0});
    DragGesture motion = Handle(3004, kVorne);
    motion.travelMax = 250;

    Host().Drag(carcass, motion, Repeat(Gear(100), 3));

    EXPECT_DOUBLE_EQ(carcass->GetPosX(), 250);
    EXPECT_DOUBLE_EQ(carcass->m_dDragTravel, 250);
    EXPECT_EQ(BaseRuns(carcass), 3);
}

TEST_F(WidthTest, AGearFarBeyondTheRasterEndsItsStep) {
    // 10^20 mm are more raster units than a double counts one by one.
    CPO_QV* dragged = Scene({});
    DragGesture motion = Handle(3004, kVorne);
    motion.travelMin = -1e21;
    motion.travelMax = 1e21;

    Host().Drag(dragged, motion, {Gear(1e20)});

    EXPECT_DOUBLE_EQ(dragged->GetPosX(), 1e20) << "no raster position overlaps the neighbour: the travel stays";
    EXPECT_EQ(BaseRuns(dragged), 1);
}

TEST_F(DragTest, DepthTravelStopsAtItsLimitAndTheCarcassStillRuns) {
    CPO_QV* carcass = Carcass(klasse::KORPUS_METALL, kMass, {0, 0, 0});
    DragGesture motion = Handle(3020, kVorne);
    motion.travelMin = -30;
    DragStep step = Move(0, 0, 50);  // the pointer leaves the bottom plane: the mouse gear counts
    step.gearSecond = -20;

    Host().Drag(carcass, motion, Repeat(step, 3));

    EXPECT_DOUBLE_EQ(carcass->GetPosY(), -30);
    EXPECT_DOUBLE_EQ(carcass->m_dDragTravel, -30);
    EXPECT_EQ(BaseRuns(carcass), 3);
}

TEST_F(DragTest, DepthHandleOverAnObjectTakesTheBackToThePickDepth) {
    CPO_QV* carcass = Carcass(klasse::VITRINE, kMass, {0, 0, 0});
    CPO_QV* under = PlaceBox({.classId = 30000, .dim = {1000, 1000, 400}, .pos = {2000, 0, 0}});
    DragGesture motion = Handle(3030, kVorne);
    motion.travelMin = -200;
    DragStep step;
    step.hit = under;
    step.pickPointLocal = {10, 300, 400};

    Host().Drag(carcass, motion, Repeat(step, 2));

    // 300 less the depth 450 per step: -150, then -300 held at the limit -200.
    EXPECT_DOUBLE_EQ(carcass->GetPosY(), -200);
}

}  // namespace
}  // namespace drag_test
