// Height handles of the panel-type carcasses: the 105 mm raster anchored at the side neighbour the scan picks, the
// host's world grid, and the carcass's own height raster.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/Drag.h"

namespace drag_test {

using namespace atrivo::test;
namespace {

using ::testing::Combine;
using ::testing::Values;
using ::testing::ValuesIn;

// The dragged carcass: 630 wide, 450 deep, 400 high on the floor at the origin, pressed in the middle of its top.
const QvPoint3 kMass(630, 450, 400);
const QvPoint3 kOben(315, 0, 400);

DragStep Up(double dz) { return Move(0, 0, dz); }

// ----- side neighbours --------------------------------------------------------------------------------------------

// A carcass beside the dragged one: on its right or left, with a height, standing at a height, at a gap.
struct Seite {
    bool rechts;
    double hoehe;
    double z;
    double abstand = 0.0;
};

struct NachbarCase {
    const char* name;
    std::vector<Seite> seiten;
    QvLong maske;
    bool nachbarMarkiert;
    std::vector<DragStep> steps;
    double expectedZ;
};

void PrintTo(const NachbarCase& c, std::ostream* os) { *os << c.name; }

const std::vector<NachbarCase>& NachbarCases() {
    static const std::vector<NachbarCase> cases = {
        {"NeighbourSpanningTheMiddleAnchorsTheRaster", {{true, 720, 0}}, kSeitenLinksRechts, false, {Up(60)}, 105},
        {"UnchangedSnappedHeightStaysOverFurtherSteps", {{true, 720, 0}}, kSeitenLinksRechts, false, Repeat(Up(60), 2), 105},
        {"ThirdStepReachesTheNextRasterHeight", {{true, 720, 0}}, kSeitenLinksRechts, false, Repeat(Up(60), 3), 210},
        {"RaisedNeighbourAnchorsItsOwnRaster", {{true, 720, 30}}, kSeitenLinksRechts, false, {Up(60)}, 30},
        {"TieBetweenTwoRasterHeightsKeepsTheLowerOne", {{true, 720, 0.5}}, kSeitenLinksRechts, false, {Up(53)}, 0.5},
        {"NoHeightStillOverlappingTheNeighbourLeavesTheTarget", {{true, 210, 0}}, kSeitenLinksRechts, false, {Up(500)}, 500},
        {"NearerNeighbourOnTheLeftBeatsAFartherOneOnTheRight",
         {{false, 170, 0}, {true, 300, 250}}, kSeitenLinksRechts, false, {Up(60)}, 105},
        {"LaterNeighbourSpanningTheMiddleReplacesANearerOne",
         {{false, 170, 0}, {true, 720, 30}}, kSeitenLinksRechts, false, {Up(60)}, 30},
        {"SpanEndingExactlyAtTheMiddleAnchorsNothing", {{true, 200, 0}}, kSeitenLinksRechts, false, {Up(60)}, 60},
        {"SidePanelNeighbourSixMillimetresAwayAnchors", {{true, 720, 0, 6}}, kSeitenLinksRechts | 0x40 | 0x80, false, {Up(60)},
         105},
        {"MarkedNeighbourIsSkipped", {{true, 720, 0}}, kSeitenLinksRechts, true, {Up(60)}, 60},
    };
    return cases;
}

class HeightNeighbourTest : public DragTest, public ::testing::WithParamInterface<NachbarCase> {};

TEST_P(HeightNeighbourTest, SnapsTheTopTo105MillimetresAtTheNeighbourTheScanPicks) {
    const NachbarCase& c = GetParam();
    // A glass cabinet: it takes its raster heights through the same table as the panel carcass, which would set
    // itself onto its plinth below 19.
    CPO_QV* carcass = Carcass(klasse::VITRINE, kMass, {0, 0, 0});
    std::vector<CPO_QV*> neighbours;
    for (const Seite& s : c.seiten) {
        const double x = s.rechts ? kMass.x + s.abstand : -kMass.x - s.abstand;
        neighbours.push_back(Carcass(klasse::BLENDENKORPUS, {630, 450, s.hoehe}, {x, 0, s.z}));
    }
    Neighbours(carcass, c.maske);
    DragGesture motion = Handle(3001, kOben);
    if (c.nachbarMarkiert) motion.marked = neighbours;

    Host().Drag(carcass, motion, c.steps);

    EXPECT_DOUBLE_EQ(carcass->GetPosZ(), c.expectedZ);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeightNeighbourTest, ValuesIn(NachbarCases()),
                         [](const ::testing::TestParamInfo<NachbarCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DragTest, ARasterHeightThatOnlyTouchesTheNeighboursBottomIsPassedOver) {
    // Carcass 420 high, neighbour from 105: the nearest raster height -315 would put the top just onto the
    // neighbour's bottom, without overlap; the next one, -210, is taken.
    CPO_QV* carcass = Carcass(klasse::VITRINE, {630, 450, 420}, {0, 0, 0});
    Carcass(klasse::BLENDENKORPUS, {630, 450, 720}, {630, 0, 105});
    Neighbours(carcass, kSeitenLinksRechts);

    Host().Drag(carcass, Handle(3001, {315, 0, 420}), {Up(-350)});

    EXPECT_DOUBLE_EQ(carcass->GetPosZ(), -210);
}

TEST_F(DragTest, ANeighbourFarBeyondTheRasterEndsTheStep) {
    // Its foot lies more raster units below than a double counts one by one; the snapped height is as exact as
    // doubles that large allow.
    CPO_QV* carcass = Carcass(klasse::BLENDENKORPUS, kMass, {0, 0, 0});
    Carcass(klasse::BLENDENKORPUS, {630, 450, 2e18}, {kMass.x, 0, -1e18});
    Neighbours(carcass, kSeitenLinksRechts);

    Host().Drag(carcass, Handle(3001, kOben), {Up(60)});

    EXPECT_NEAR(carcass->GetPosZ(), 60, 300);
}

TEST_F(DragTest, HeightHandleSkipsANeighbourRowWhoseObjectIsGone) {
    CPO_QV* carcass = Carcass(klasse::KORPUS_METALL, kMass, {0, 0, 0});
    WriteRow(carcass, "Nachbarn_rechts", "{00000000-0000-0000-0000-0000000000FF}", {0, 450, 0, 720});

    Host().Drag(carcass, Handle(3002, kOben), {Up(60)});

    EXPECT_DOUBLE_EQ(carcass->GetPosZ(), 60);
}

// ----- world grid and the carcass's own raster --------------------------------------------------------------------

struct RasterCase {
    const char* name;
    std::optional<double> programGrid;  // program setting "GRID_Z_WORLD"
    QvLong long10715;
    QvLong long10716;
    std::vector<double> steps;  // doubles 10710, 10711, 10712
    QvLong mode;                // long 10027
    double start;               // double 10702
    double dz;
    double throughTable;  // panel carcass and display cabinet
    double unchanged;     // metal and open carcass
};

void PrintTo(const RasterCase& c, std::ostream* os) { *os << c.name; }

const std::vector<RasterCase>& RasterCases() {
    static const std::vector<RasterCase> cases = {
        {"ProgramGridOfOnePutsTheMiddleAtThePointer", 1.0, 0, 0, {}, 0, 0, 60, 260, 260},
        {"Bit4Of10716PutsTheWorldGridOnWhateverTheProgramSays", 105.0, 0, 4, {}, 0, 0, 60, 210, 260},
        {"Bit4Of10715KeepsTheProgramsGridOff", 1.0, 4, 0, {}, 0, 0, 61, 61, 61},
        {"Bit4Of10716WinsOver10715", 1.0, 4, 4, {}, 0, 0, 60, 260, 260},
        {"OtherBitsOf10716DoNotCount", 105.0, 0, 3, {}, 0, 0, 61, 61, 61},
        {"FirstStepZeroMeansOneMillimetre", std::nullopt, 0, 0, {0, 50, 0}, 2, 0, 61, 61, 61},
        {"MissingSecondStepTakesTheFirst", std::nullopt, 0, 0, {35, 0, 0}, 1, 0, 61, 70, 70},
        {"MissingThirdStepTakesTheSecond", std::nullopt, 0, 0, {20, 30, 0}, 2, 0, 61, 90, 90},
        {"Mode2TakesTheThirdStep", std::nullopt, 0, 0, {20, 30, 40}, 2, 0, 61, 80, 80},
        {"UnknownModeTakesOneMillimetre", std::nullopt, 0, 0, {20, 30, 40}, 7, 0, 61, 61, 61},
        {"RasterCountsFromDouble10702", std::nullopt, 0, 0, {35, 0, 0}, 0, 5, 61, 75, 75},
    };
    return cases;
}

class HeightRasterTest : public DragTest, public ::testing::WithParamInterface<std::tuple<QvLong, RasterCase>> {};

TEST_P(HeightRasterTest, WithoutNeighbourTheWorldGridOrTheOwnRasterDecides) {
    const auto& [classId, c] = GetParam();
    if (c.programGrid) {
        LoadCatalogue(R"({"manufacturer": "zelvaro", "programSettings": {"KORP": {"GRID_Z_WORLD": )" +
                      std::to_string(*c.programGrid) + "}}}");
    }
    CPO_QV* carcass = Carcass(classId, kMass, {0, 0, 0});
    carcass->AddLong(10715, c.long10715);
    carcass->AddLong(10716, c.long10716);
    for (std::size_t i = 0; i < c.steps.size(); ++i) carcass->AddDouble(10710 + static_cast<QvLong>(i), c.steps[i]);
    carcass->AddLong(10027, c.mode);
    carcass->AddDouble(10702, c.start);

    Host().Drag(carcass, Handle(3001, kOben), {Up(c.dz)});

    const bool throughTable = classId == klasse::BLENDENKORPUS || classId == klasse::VITRINE;
    EXPECT_DOUBLE_EQ(carcass->GetPosZ(), throughTable ? c.throughTable : c.unchanged);
}

INSTANTIATE_TEST_SUITE_P(AllClasses, HeightRasterTest,
                         Combine(Values(klasse::BLENDENKORPUS, klasse::KORPUS_OFFEN, klasse::KORPUS_METALL, klasse::VITRINE),
                                 ValuesIn(RasterCases())),
                         [](const ::testing::TestParamInfo<HeightRasterTest::ParamType>& info) {
                             return std::get<1>(info.param).name + std::string("_") +
                                    std::to_string(std::get<0>(info.param));
                         });

// With an object under the pointer the carcass is lifted from where the step began by the pick height on that
// object, less its own height when the pointer rests on the object's upper half; it runs twice in that step.
class HeightOverObjectTest : public DragTest, public ::testing::WithParamInterface<std::tuple<double, double>> {};

TEST_P(HeightOverObjectTest, LiftsByThePickHeightOnTheObjectUnderThePointer) {
    const auto& [pickHeight, expectedZ] = GetParam();
    CPO_QV* carcass = Carcass(klasse::VITRINE, kMass, {0, 0, 500});
    CPO_QV* below = PlaceBox({.classId = 30000, .dim = {1000, 1000, 400}, .pos = {2000, 0, 0}});
    DragStep step = Up(61);
    step.hit = below;
    step.pickPointLocal = {10, 10, pickHeight};

    Host().Drag(carcass, Handle(3001, kOben), {step});

    EXPECT_DOUBLE_EQ(carcass->GetPosZ(), expectedZ);
    EXPECT_EQ(BaseRuns(carcass), 2);
}

INSTANTIATE_TEST_SUITE_P(PickHeights, HeightOverObjectTest,
                         Values(std::tuple<double, double>{300, 400}, std::tuple<double, double>{100, 600},
                                std::tuple<double, double>{200, 700}));

}  // namespace
}  // namespace drag_test
