// The host's own drops as the stand-in plays them: the standard drop puts the element at the pose of the drop matrix
// (also below a turned parent), the wall-unit drop keeps its height, the align-table drop takes the first matching
// row of the catalogue's align table; the base drop of a master is the standard drop; the driver's switches; the
// checks of the catalogue's align tables and of the plan's drop event.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "tests/support/Docking.h"

namespace drop_test {

using namespace atrivo::test;
namespace {

// A master of the host with the host's own drop.
class HostMaster : public CPO_MASTERPO {};

// The matrix of a pose: origin at p, turned rotZ degrees about Z.
struct Pose {
    double m[4][4];
    Pose(QvPoint3 p, double rotZ) {
        // The standard trigonometric functions expect radians, while poses in these tests are
        // given in degrees.
        const double a = rotZ * 3.14159265358979323846 / 180.0;
        // The translation stands in the last column, not in the last row. Pose({300, 400, 50}, 30)
        // has the first row (0.866, -0.5, 0, 300) and the second row (0.5, 0.866, 0, 400).
        const double rows[4][4] = {{std::cos(a), -std::sin(a), 0, p.x},
                                   {std::sin(a), std::cos(a), 0, p.y},
                                   {0, 0, 1, p.z},
                                   {0, 0, 0, 1}};
        // A built-in array cannot be assigned as a whole, hence the copy element by element. The
        // member stays a plain 4x4 array because it is handed to the drop functions as it is.
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) m[i][j] = rows[i][j];
        }
    }
};

using HostDropTest = DropTest;

// The child covers the conversion from the world into the parent's frame. The target (300, 400,
// 50) lies (200, 400, 50) away from the parent's origin, which is (400, -200, 50) in the frame
// turned by 90 degrees, and the rotation becomes 30 - 90 = -60. A drop that wrote the matrix pose
// straight into the local values would pass for the box without a parent and fail for the child.
TEST_F(HostDropTest, TheStandardDropPutsTheElementAtTheMatrixPoseAlsoBelowATurnedParent) {
    CPO_QV* oben = PlaceBox({.classId = 7000, .dim = {100, 100, 100}, .pos = {0, 0, 500}, .rot = {0, 0, 0}});
    CPO_QV* eltern = PlaceBox({.classId = 7000, .dim = {100, 100, 100}, .pos = {100, 0, 0}, .rot = {0, 0, 90}});
    CPO_QV* kind = PlaceBox({.classId = 7000, .dim = {50, 50, 50}, .pos = {10, 20, 30}, .parent = eltern});
    Pose ziel({300, 400, 50}, 30);

    EXPECT_TRUE(CClAlignAndDrop::SetAlignByDrop_Masterpo(oben, 0, ziel.m));
    ExpectAt(oben, {300, 400, 50}, 30);
    EXPECT_TRUE(GetClAlignAndDrop()->SetAlignByDrop_Masterpo(kind, 0, ziel.m));
    // The position is compared in world coordinates, whereas GetRotZ below gives the rotation
    // relative to the parent.
    const QvPoint3 p = kind->GetP1w();
    EXPECT_NEAR(p.x, 300, 1e-6);
    EXPECT_NEAR(p.y, 400, 1e-6);
    EXPECT_NEAR(p.z, 50, 1e-6);
    EXPECT_NEAR(kind->GetRotZ(), -60, 1e-9) << "30 degrees in the world below a parent turned by 90";
}

// The matrix carries the height 50 and the element hangs at 1200, so the result shows which of the
// two was used. X, Y and the rotation still come from the matrix.
TEST_F(HostDropTest, TheWallUnitDropKeepsTheElementsHeight) {
    CPO_QV* element = PlaceBox({.classId = 7000, .dim = {100, 100, 100}, .pos = {0, 0, 1200}});
    Pose ziel({300, 400, 50}, 45);
    EXPECT_TRUE(CClAlignAndDrop::SetAlignByDropHaengeelement(element, 0, ziel.m));
    ExpectAt(element, {300, 400, 1200}, 45);
}

TEST_F(HostDropTest, TheBaseDropOfAMasterIsTheStandardDrop) {
    // The master starts away from the release pose, so standing at (700, 800, 0) afterwards can
    // only come from the drop.
    auto* master = Place(std::make_unique<HostMaster>(), {.dim = {600, 400, 300}, .pos = {50, 60, 0}});
    ASSERT_NE(master, nullptr);
    // The last two arguments are the release position and rotation. The second drop leaves them
    // out and must then keep the position and the turn of 90 degrees reached here.
    EXPECT_TRUE(Host().Drop(master, nullptr, kDropRechts, {}, 0, {700, 800, 0}, 90));
    ExpectAt(master, {700, 800, 0}, 90);
    // Let go of where it stands, it stays.
    EXPECT_TRUE(Host().Drop(master, nullptr, kDropRechts, {}));
    ExpectAt(master, {700, 800, 0}, 90);
}

TEST_F(HostDropTest, RefusingHostDropsPlaceNothing) {
    CPO_QV* element = PlaceBox({.classId = 7000, .dim = {100, 100, 100}, .pos = {5, 6, 7}});
    Pose ziel({300, 400, 50}, 45);
    // One switch covers both host drops. They must report false and also leave the pose alone,
    // which is why the position is compared afterwards.
    Host().SetHostDropsRefuse(true);
    EXPECT_FALSE(CClAlignAndDrop::SetAlignByDrop_Masterpo(element, 0, ziel.m));
    EXPECT_FALSE(CClAlignAndDrop::SetAlignByDropHaengeelement(element, 0, ziel.m));
    ExpectAt(element, {5, 6, 7}, 0);
    Host().ResetScene();
    // The check after the reset uses a newly placed box; the pointer from before the reset is not
    // used again.
    CPO_QV* neues = PlaceBox({.classId = 7000, .dim = {100, 100, 100}});
    EXPECT_TRUE(CClAlignAndDrop::SetAlignByDrop_Masterpo(neues, 0, ziel.m)) << "a reset of the scene ends the switch";
}

TEST_F(HostDropTest, ASwitchedLongReadThrowsOnlyForItsIdAndObject) {
    CPO_QV* a = PlaceBox({.classId = 7000});
    CPO_QV* kind = PlaceBox({.classId = 7000, .parent = a});
    // The value is stored on the parent only, so the child's global read further down has to climb
    // to it.
    a->AddLong(7, 1, true);
    Host().SetLongReadThrows(a, 7, true);
    EXPECT_THROW(a->GetLongLocal(7, 0), std::runtime_error);
    EXPECT_THROW(a->GetLongGlobal(7, 0, 0), std::runtime_error);
    // Another id on the same object is unaffected: nothing is stored under 8, so the given default
    // 3 comes back.
    EXPECT_EQ(a->GetLongLocal(8, 3), 3);
    EXPECT_EQ(kind->GetLongGlobal(7, 0, 0), 1) << "an inherited read from below is not switched";
    // Reading 1 again after switching off shows that the failing reads left the stored value
    // untouched.
    Host().SetLongReadThrows(a, 7, false);
    EXPECT_EQ(a->GetLongLocal(7, 0), 1);
}

// ---- align tables ---------------------------------------------------------------------------------------------

constexpr const char* kKatalog = R"({"manufacturer": "zelvaro", "alignTables": {"BRD-align": [
    {"hit": "K-900", "dropped": "BR-90", "offset": [0, 0, 720], "rotZ": 0},
    {"hit": "K-900", "dropped": "*", "offset": [100, 50, 720], "rotZ": 90},
    {"hit": "*", "dropped": "*", "offset": [0, 0, 30]}]}})";

// The hit is a "K-900" turned by 90 degrees and the element a "BR-45". With the catalogue above,
// the first row therefore fails on the dropped model and the second one matches through its "*".
// The tests then change one article at a time to reach the other rows.
class AlignTableTest : public DropTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, since everything after it already works with the
        // host.
        DropTest::SetUp();
        LoadCatalogue(kKatalog);
        treffer = PlaceBox({.classId = 7000, .dim = {900, 450, 720}, .pos = {1000, 0, 0}, .rot = {0, 0, 90}});
        treffer->AddString(HOST_ID_ARTICLE, "K-900", true);
        element = PlaceBox({.classId = 7000, .dim = {900, 300, 30}, .pos = {5000, 0, 0}});
        element->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        element->AddString(HOST_ID_ARTICLE, "BR-45", true);
        // The table drop has no parameter for the hit; it takes the current pick, so the hit has
        // to be set here.
        Host().SetPickHit(treffer);
    }

    bool AusTabelle(const std::string& tabelle) {
        // The matrix is the unturned pose at the origin, which none of the expected results
        // equals. An element placed by the matrix instead of the table would be noticed at once.
        Pose m({0, 0, 0}, 0);
        return CClAlignAndDrop::SetAlignByDropWithPositionFromAlignTable(element, 0, m.m, 11, tabelle, "", "", 0, -1);
    }

    CPO_QV* treffer = nullptr;
    CPO_QV* element = nullptr;
};

TEST_F(AlignTableTest, TheFirstRowMatchingHitAndDroppedModelPlacesTheElementInTheHitsFrame) {
    EXPECT_TRUE(AusTabelle("brd-ALIGN")) << "table names ignore case";
    // (100, 50, 720) in the frame of a hit at (1000, 0, 0) turned by 90 degrees.
    ExpectAt(element, {950, 100, 720}, 180);

    // "BR-90" matches all three rows, so the order of the rows decides: the first one wins with
    // its offset of 720 straight up and no turn of its own, leaving the hit's 90 degrees.
    element->AddString(HOST_ID_ARTICLE, "BR-90", true);
    EXPECT_TRUE(AusTabelle("BRD-align"));
    ExpectAt(element, {1000, 0, 720}, 90);

    // Another hit model rules out both "K-900" rows. The last row has no "rotZ", which counts as
    // 0, so the element takes the hit's rotation and lies 30 above its origin.
    treffer->AddString(HOST_ID_ARTICLE, "K-450", true);
    EXPECT_TRUE(AusTabelle("BRD-align"));
    ExpectAt(element, {1000, 0, 30}, 90);
}

// Each step takes away one condition and leaves the others in place: first an unknown table with a
// valid hit, then a known table without a hit, and last a hit and a table without a fitting row.
// In each case the result is false, and the element has to be still where SetUp placed it.
TEST_F(AlignTableTest, NoHitNoTableOrNoRowPlacesNothing) {
    EXPECT_FALSE(AusTabelle("XYZ-align"));
    Host().SetPickHit(nullptr);
    EXPECT_FALSE(AusTabelle("BRD-align"));
    ExpectAt(element, {5000, 0, 0}, 0);

    // This catalogue has to replace the earlier one completely. If the old rows stayed, the one
    // with "*" on both sides would match the "BR-45" and place it.
    LoadCatalogue(R"({"manufacturer": "zelvaro", "alignTables": {"BRD-align": [
        {"hit": "K-900", "dropped": "BR-90", "offset": [0, 0, 720]}]}})");
    // The pick is set again so that the missing row is the only reason left for the refusal.
    Host().SetPickHit(treffer);
    EXPECT_FALSE(AusTabelle("BRD-align"));
    ExpectAt(element, {5000, 0, 0}, 0);
}

struct Fehler {
    const char* name;
    // JSON text that the test inserts as the value of "alignTables"; it must be a complete value,
    // even where its content is wrong.
    const char* tabellen;
    // The path the loader must report, with array positions counted from 0.
    const char* stelle;
};

void PrintTo(const Fehler& f, std::ostream* os) { *os << f.name; }

class AlignTableRejectTest : public DropTest, public ::testing::WithParamInterface<Fehler> {};

TEST_P(AlignTableRejectTest, AMalformedAlignTableIsRejectedAtItsPlace) {
    const std::string text = std::string(R"({"manufacturer": "zelvaro", "alignTables": )") + GetParam().tabellen + "}";
    atrivo::LoadError error;
    EXPECT_FALSE(Host().LoadCatalogueText(text, "catalogue.json", &error));
    // The place is compared exactly, so an error found at the wrong depth fails as well.
    EXPECT_EQ(error.place, GetParam().stelle) << error.ToString();
}

// The depth of the place depends on the kind of error. A missing member is reported at its row, as
// it has no place of its own; a wrong type or an unknown member at that member; a wrong entry of
// the offset at its index, such as "/offset/1" for the second number. Of two table names differing
// only in case, the second is reported, because look-ups ignore case and could not tell them
// apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlignTableRejectTest,
    ::testing::Values(
        Fehler{"SectionNotAnObject", R"([])", "/alignTables"},
        Fehler{"TableNotAnArray", R"({"A-align": {}})", "/alignTables/A-align"},
        Fehler{"RowNotAnObject", R"({"A-align": [[1, 2]]})", "/alignTables/A-align/0"},
        Fehler{"MissingOffset", R"({"A-align": [{"hit": "*", "dropped": "*"}]})", "/alignTables/A-align/0"},
        Fehler{"MissingDropped", R"({"A-align": [{"hit": "*", "offset": [0, 0, 0]}]})", "/alignTables/A-align/0"},
        Fehler{"OffsetOfTwoNumbers", R"({"A-align": [{"hit": "*", "dropped": "*", "offset": [0, 0]}]})",
               "/alignTables/A-align/0/offset"},
        Fehler{"OffsetWithAText", R"({"A-align": [{"hit": "*", "dropped": "*", "offset": [0, "a", 0]}]})",
               "/alignTables/A-align/0/offset/1"},
        Fehler{"HitModelANumber", R"({"A-align": [{"hit": 5, "dropped": "*", "offset": [0, 0, 0]}]})",
               "/alignTables/A-align/0/hit"},
        Fehler{"RotationAText", R"({"A-align": [{"hit": "*", "dropped": "*", "offset": [0, 0, 0], "rotZ": "9"}]})",
               "/alignTables/A-align/0/rotZ"},
        Fehler{"UnknownMember", R"({"A-align": [{"hit": "*", "dropped": "*", "offset": [0, 0, 0], "z": 1}]})",
               "/alignTables/A-align/0/z"},
        Fehler{"NamesDifferingOnlyInCase", R"({"A-align": [], "a-ALIGN": []})", "/alignTables/a-ALIGN"}),
    [](const ::testing::TestParamInfo<Fehler>& info) { return std::string(info.param.name); });

// ---- the plan's drop event ------------------------------------------------------------------------------------

constexpr const char* kPlan = R"({"objects": [
    {"guid": "{00000000-0000-0000-0000-0000000000C1}", "class": 7900273, "dim": [600, 400, 300], "pos": [0, 0, 250]},
    {"guid": "{00000000-0000-0000-0000-0000000000C2}", "class": 7000, "dim": [900, 450, 600]}],
  "events": )";

// The constant ends right after the "events" key, so the argument must be a complete JSON array;
// the closing brace of the plan is added here.
std::string Plan(const std::string& events) { return std::string(kPlan) + events + "}"; }

// The object starts at (0, 0, 250) and ends at height 0, so all three coordinates of "at" reach
// the drop. The plan's second object is not named as a hit in the event, and the check of the
// current pick confirms that it did not become one.
TEST_F(HostDropTest, ADropEventWithoutHitAndWithAReleasePoseHandsThatPoseToTheDrop) {
    atrivo::LoadError error;
    ASSERT_TRUE(Host().LoadPlanText(Plan(R"([{"do": "drop", "object": "{00000000-0000-0000-0000-0000000000C1}",
        "side": 8, "pick": [0, 0, 0], "at": [100, 200, 0], "rotZ": 45}])"), "plan.json", &error))
        << error.ToString();
    // Loading only reads the events; the drop takes place in this call, so the pose can be checked
    // only after it.
    ASSERT_TRUE(Host().ReplayPlanEvents(&error)) << error.ToString();
    EXPECT_EQ(Host().App()->PickCurrentHitPO(), nullptr);
    // The OEM lowboard's drop is the standard drop: it puts the lowboard where it was let go of.
    ExpectAt(Host().App()->SearchLObyGuid("{00000000-0000-0000-0000-0000000000C1}"), {100, 200, 0}, 45);
}

// Both errors already show when the plan is loaded, before any event is replayed. The first is an
// "at" with two numbers instead of three, the second a rotation given as text. The same error
// object serves both loads, and the differing places show that the second load filled it anew.
TEST_F(HostDropTest, AMalformedReleasePoseIsAnErrorOfThePlan) {
    atrivo::LoadError error;
    EXPECT_FALSE(Host().LoadPlanText(Plan(R"([{"do": "drop", "object": "{00000000-0000-0000-0000-0000000000C1}",
        "side": 8, "pick": [0, 0, 0], "at": [100, 200]}])"), "plan.json", &error));
    EXPECT_EQ(error.place, "/events/0/at");
    EXPECT_FALSE(Host().LoadPlanText(Plan(R"([{"do": "drop", "object": "{00000000-0000-0000-0000-0000000000C1}",
        "side": 8, "pick": [0, 0, 0], "rotZ": "90"}])"), "plan.json", &error));
    EXPECT_EQ(error.place, "/events/0/rotZ");
}

}  // namespace
}  // namespace drop_test
