// Initial dimensions: applied once per object and axis from the catalogue's initial size or the object's own,
// depending on the program switch, and never inside a pre-configured combination.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace pipeline_test {

using namespace atrivo::test;
namespace {

// ON switches all three axes on, while OFF names the x axis alone, so the depth cases under OFF
// rest on an absent switch counting as off. M2 carries the depth flag in the catalogue model
// itself. M9, used by one case, is left out on purpose to have a model without sizes.
constexpr const char* kCatalogue = R"({
  "manufacturer": "zelvaro",
  "programSettings": {
    "ON":  { "PROGINFO_ZELVARO_INIT_DX_L": 1, "PROGINFO_ZELVARO_INIT_DY_L": 1, "PROGINFO_ZELVARO_INIT_DZ_L": 1 },
    "OFF": { "PROGINFO_ZELVARO_INIT_DX_L": 0 }
  },
  "models": {
    "ON":  { "M1": { "assembly": { "FN_ZELVARO_INIT_DX_D": 900.0, "FN_ZELVARO_INIT_DY_D": 520.0,
                                   "FN_ZELVARO_INIT_DZ_D": 735.0 } },
             "M2": { "assembly": { "FN_ZELVARO_INIT_DY_D": 520.0, "PROGINFO_ZELVARO_INIT_DY_L": 1 } } },
    "OFF": { "M1": { "assembly": { "FN_ZELVARO_INIT_DX_D": 900.0, "FN_ZELVARO_INIT_DY_D": 520.0,
                                   "FN_ZELVARO_INIT_DZ_D": 735.0 } } }
  }
})";

// One name serves in three places: as the program's switch, as a value in a catalogue model, and
// as the mark on the object that its depth has been applied. The cases below tell these apart.
const std::string kDepthFlag = "PROGINFO_ZELVARO_INIT_DY_L";
const std::string kInitialDepth = "FN_ZELVARO_INIT_DY_D";

class InitialDimensionsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        LoadCatalogue(kCatalogue);
    }
};

// The cases fill this struct by position, so a reordered or inserted field shifts the values of
// each row.
struct InitialCase {
    const char* name;
    const char* program;
    const char* model;
    double ownInitialDepth;  // 0: none of its own
    bool flagSet;            // the depth flag already on the object
    bool inCombination;
    double depthAfter;
    bool flagAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// InitialCase. Without it a failure would print the raw bytes of the case.
void PrintTo(const InitialCase& c, std::ostream* os) { *os << c.name; }

class InitialDepthTest : public InitialDimensionsTest, public testing::WithParamInterface<InitialCase> {};

TEST_P(InitialDepthTest, DepthAndItsFlagAfterOneApplication) {
    const InitialCase& c = GetParam();
    CPO_QV* parent = c.inCombination ? Programmed(HOST_CLASS_COMBINATION_MASTER) : nullptr;
    // The depth starts at 400, which makes each outcome recognisable: 400 is untouched, 520 comes
    // from the catalogue and 480 is the object's own.
    CPO_QV* obj = Programmed(klasse::KORPUS, parent, c.program, {600, 400, 500});
    obj->AddString(10501, c.model);
    if (c.ownInitialDepth > 0.0) obj->F_SD(kInitialDepth, c.ownInitialDepth);
    if (c.flagSet) obj->F_SL(kDepthFlag, 1);

    Util().SetDefaultInitValues(obj);

    EXPECT_DOUBLE_EQ(obj->GetDimY(), c.depthAfter);
    // The flag is read from the object alone, so one that exists just in the catalogue model, as
    // with M2, shows as "(none)".
    EXPECT_EQ(OwnText(obj, kDepthFlag), c.flagAfter ? "1" : "(none)");
}

// An own initial size wins over the catalogue: ON with M1 and 480 ends at 480, not 520. A flag on
// the object blocks both sources, whereas a flag from the catalogue blocks just the catalogue's
// size, so M2 stays at 400 but takes an own 480. The flag is written when a size is applied, and a
// combination parent stops everything. The names become test names and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, InitialDepthTest,
    testing::Values(
        InitialCase{"SwitchOnTakesTheCatalogueValue", "ON", "M1", 0.0, false, false, 520.0, true},
        InitialCase{"SwitchOffLeavesTheSize", "OFF", "M1", 0.0, false, false, 400.0, false},
        InitialCase{"SwitchOffAppliesAnOwnInitialSize", "OFF", "M1", 480.0, false, false, 480.0, true},
        InitialCase{"SwitchOnAppliesAnOwnInitialSize", "ON", "M1", 480.0, false, false, 480.0, true},
        InitialCase{"FlagOnTheObjectKeepsTheSize", "ON", "M1", 480.0, true, false, 400.0, true},
        InitialCase{"SwitchOffAndFlagOnTheObjectKeepsTheSize", "OFF", "M1", 480.0, true, false, 400.0, true},
        InitialCase{"SwitchOffWithoutAnOwnInitialSizeLeavesTheFlag", "OFF", "M1", 0.0, true, false, 400.0, true},
        InitialCase{"FlagReadFromTheCatalogueKeepsTheSize", "ON", "M2", 0.0, false, false, 400.0, false},
        InitialCase{"AnOwnInitialSizeIsAppliedDespiteAFlagFromTheCatalogue", "ON", "M2", 480.0, false, false, 480.0,
                    true},
        InitialCase{"SwitchOnWithoutACatalogueSizeKeepsTheSize", "ON", "M9", 0.0, false, false, 400.0, false},
        InitialCase{"InsideACombinationNothingHappens", "ON", "M1", 480.0, false, true, 400.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InitialDimensionsTest, EveryAxisIsAppliedOnceAndTheDealersLaterSizeStays) {
    CPO_QV* obj = Programmed(klasse::KORPUS, nullptr, "ON", {600, 400, 500});
    obj->AddString(10501, "M1");

    Host().RunEvent(obj);
    EXPECT_DOUBLE_EQ(obj->GetDimX(), 900.0);
    EXPECT_DOUBLE_EQ(obj->GetDimY(), 520.0);
    EXPECT_DOUBLE_EQ(obj->GetDimZ(), 735.0);

    // The new size differs from the first and from the catalogue's on each axis, so a second
    // application would show on whichever axis it happened.
    obj->SetDim(1260.0, 450.0, 420.0);
    Host().RunEvent(obj);
    EXPECT_DOUBLE_EQ(obj->GetDimX(), 1260.0);
    EXPECT_DOUBLE_EQ(obj->GetDimY(), 450.0);
    EXPECT_DOUBLE_EQ(obj->GetDimZ(), 420.0);
}

}  // namespace
}  // namespace pipeline_test
