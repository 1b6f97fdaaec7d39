// The speaker accessory's own drop, driven through the host's drop event on an accessory made by the factory: seated
// centred on the stand made for it, standing on or hanging below a horizontal face, in front of a vertical face
// turned after its normal, and handed to the host's drop otherwise; with the number of evaluations each way starts.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "host/CQvMath.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace stacking_test {

using namespace atrivo::test;
using StackingTest = ContactSceneTest;
namespace {

constexpr QvLong kSide = 50;
constexpr double kDz = 12.0;
// The accessory: 120 wide, 80 deep, 200 high.
const QvPoint3 kAccessoryDim = {120, 80, 200};

// Speaker "SPK-1" belongs to stand "STAND-1", whose speaker base lies 12 mm below its top.
constexpr const char* kCatalogue = R"({"manufacturer": "zelvaro", "switchConstants": {
    "CTP_ZELVARO_SCHALTERKONSTANTE_S": [{"keys": ["SPEAKER_STAND_ART_NR", "SPK-1"], "value": "STAND-1"}],
    "CTP_ZELVARO_SCHALTERKONSTANTE_D": [{"keys": ["ALIGN_SONOS_SPEAKER_DIFFERENZ_DZ", "STAND-1"], "value": 12.0}]}})";

// Faces of a box 300 wide, 250 deep and 700 high, in its own frame, with their outward normals.
const std::vector<QvPoint3> kTopFace = {{0, 0, 700}, {300, 0, 700}, {300, 250, 700}};
const std::vector<QvPoint3> kBottomFace = {{0, 0, 0}, {0, 250, 0}, {300, 250, 0}};
const std::vector<QvPoint3> kRightFace = {{300, 0, 0}, {300, 250, 0}, {300, 250, 700}};
// Rises 173.2 mm over 100 mm of depth: its normal's z is 0.5.
const std::vector<QvPoint3> kSlopingFace = {{0, 0, 0}, {100, 0, 0}, {0, 100, 173.20508075688772}};

QvPoint3 Rotated(QvPoint3 v, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a), v.z};
}

QvPoint3 Plus(QvPoint3 a, QvPoint3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

void ExpectAt(const CPO_QV* obj, QvPoint3 expected) {
    EXPECT_NEAR(obj->GetPosX(), expected.x, 1e-6);
    EXPECT_NEAR(obj->GetPosY(), expected.y, 1e-6);
    EXPECT_NEAR(obj->GetPosZ(), expected.z, 1e-6);
}

class SpeakerDropTest : public StackingTest {
protected:
    void SetUp() override {
        StackingTest::SetUp();
        LoadCatalogue(kCatalogue);
        accessory = PlaceBox({.classId = klasse::SONOS_ACCE, .dim = kAccessoryDim, .pos = {-2000, -2000, 0}});
        ASSERT_NE(accessory, nullptr);
        accessory->AddString(HOST_ID_ARTICLE, "SPK-1", true);
        accessory->AddString(HOST_ID_STAND_SEATING_ALLOWED, "1", true);
        accessory->AddLong(HOST_ID_ACCESSORY_10740, 5, true);
    }

    // The speaker stand, turned 30 degrees, with its model.
    CPO_QV* Stand(const std::string& model = "STAND-1") {
        CPO_QV* stand =
            PlaceBox({.classId = klasse::SPKR_PO_STAND, .dim = {300, 250, 700}, .pos = {1000, 500, 0}, .rot = {0, 0, 30}});
        stand->AddString(HOST_ID_ARTICLE, model, true);
        return stand;
    }

    // Drops the accessory on the hit with the face under the pointer (none when empty).
    bool DropOn(CPO_QV* hit, QvLong side, QvPoint3 pick, const std::vector<QvPoint3>& face) {
        if (face.empty()) {
            Host().ClearPickFace();
        } else {
            Host().SetPickFace(3000, face);
        }
        runsBefore = BaseRuns(accessory);
        return Host().Drop(accessory, hit, side, pick);
    }

    int RunsOfDrop() const { return BaseRuns(accessory) - runsBefore; }

    // Where the accessory lands standing on the point of the hit (its world position), the hit turned by rotZ:
    // centred on the point along its own axes.
    static QvPoint3 CentredOn(QvPoint3 point, double rotZ, double z) {
        const QvPoint3 shift = Rotated({-0.5 * kAccessoryDim.x, -0.5 * kAccessoryDim.y, 0}, rotZ);
        return {point.x + shift.x, point.y + shift.y, z};
    }

    CPO_QV* accessory = nullptr;
    int runsBefore = 0;
};

// ----- on its stand --------------------------------------------------------------------------------------------------

TEST_F(SpeakerDropTest, SpeakerIsSeatedCentredOnItsOwnStandFromTheSeatingSides) {
    for (const QvLong side : {16, 4, 8, 2048}) {
        SCOPED_TRACE("drop side " + std::to_string(side));
        CPO_QV* stand = Stand();
        stand->SetRot(5, 10, 30);
        accessory->AddLong(HOST_ID_ACCESSORY_10740, 5, true);
        ASSERT_TRUE(DropOn(stand, side, {100, 100, 700}, kTopFace));
        const QvPoint3 local = {0.5 * 300 - 0.5 * 120, 0.5 * 250 - 0.5 * 80, 700 - kDz};
        ExpectAt(accessory, CQvMath3D::MatMulPunkt(stand->m_Matrix, local));
        EXPECT_DOUBLE_EQ(accessory->GetRotX(), 5.0);
        EXPECT_DOUBLE_EQ(accessory->GetRotY(), 10.0);
        EXPECT_DOUBLE_EQ(accessory->GetRotZ(), 30.0);
        EXPECT_TRUE(accessory->ExistsLongLocal(HOST_ID_ACCESSORY_10740));
        EXPECT_EQ(accessory->GetLongLocal(HOST_ID_ACCESSORY_10740, -1), 0);
        EXPECT_EQ(RunsOfDrop(), 1);
        Host().DeleteObject(stand);
    }
}

TEST_F(SpeakerDropTest, StandThatIsNotSeatableIsTreatedAsAnOrdinaryTopFace) {
    struct Case {
        const char* scene;
        QvLong side;
        std::string permission;
        std::string standModel;
        QvLong standClass;
    };
    const std::vector<Case> cases = {
        {"dropped from below", 32, "1", "STAND-1", klasse::SPKR_PO_STAND},
        {"no drop side", 0, "1", "STAND-1", klasse::SPKR_PO_STAND},
        {"permission 0", 16, "0", "STAND-1", klasse::SPKR_PO_STAND},
        {"permission empty", 16, "", "STAND-1", klasse::SPKR_PO_STAND},
        {"permission \"1 \"", 16, "1 ", "STAND-1", klasse::SPKR_PO_STAND},
        {"stand model differs in case", 16, "1", "stand-1", klasse::SPKR_PO_STAND},
        {"stand model empty", 16, "1", "", klasse::SPKR_PO_STAND},
        {"another class with the stand's model", 16, "1", "STAND-1", klasse::KORPUS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        accessory->AddString(HOST_ID_STAND_SEATING_ALLOWED, c.permission, true);
        accessory->AddLong(HOST_ID_ACCESSORY_10740, 5, true);
        CPO_QV* stand =
            PlaceBox({.classId = c.standClass, .dim = {300, 250, 700}, .pos = {1000, 500, 0}, .rot = {0, 0, 30}});
        stand->AddString(HOST_ID_ARTICLE, c.standModel, true);
        ASSERT_TRUE(DropOn(stand, c.side, {100, 100, 700}, kTopFace));
        const QvPoint3 pick = CQvMath3D::MatMulPunkt(stand->m_Matrix, {100, 100, 700});
        ExpectAt(accessory, CentredOn(pick, 30, 700));
        EXPECT_DOUBLE_EQ(accessory->GetRotZ(), 30.0);
        EXPECT_EQ(accessory->GetLongLocal(HOST_ID_ACCESSORY_10740, -1), 5);
        EXPECT_EQ(RunsOfDrop(), 2);
        Host().DeleteObject(stand);
    }
}

TEST_F(SpeakerDropTest, StandWithoutArticleInTheCatalogueNeverMatches) {
    accessory->AddString(HOST_ID_ARTICLE, "SPK-UNKNOWN", true);
    CPO_QV* stand = Stand("");
    ASSERT_TRUE(DropOn(stand, 16, {100, 100, 700}, kTopFace));
    EXPECT_EQ(accessory->GetLongLocal(HOST_ID_ACCESSORY_10740, -1), 5);
    EXPECT_EQ(RunsOfDrop(), 2);
}

// ----- on faces ------------------------------------------------------------------------------------------------------

TEST_F(SpeakerDropTest, OnAFaceLookingUpTheSpeakerIsCentredOnThePickTurnedLikeTheHit) {
    CPO_QV* shelf = PlaceBox({.classId = klasse::KORPUS, .dim = {300, 250, 700}, .pos = {200, 100, 0}, .rot = {0, 0, 90}});
    ASSERT_TRUE(DropOn(shelf, 16, {150, 100, 700}, kTopFace));
    const QvPoint3 pick = CQvMath3D::MatMulPunkt(shelf->m_Matrix, {150, 100, 700});
    ExpectAt(accessory, CentredOn(pick, 90, 700));
    EXPECT_DOUBLE_EQ(accessory->GetRotZ(), 90.0);
    EXPECT_EQ(RunsOfDrop(), 2);
}

TEST_F(SpeakerDropTest, OnAFaceLookingDownTheSpeakerHangsWithItsTopAtThePick) {
    CPO_QV* top = PlaceBox({.classId = klasse::KORPUS, .dim = {300, 250, 700}, .pos = {0, 0, 1500}});
    ASSERT_TRUE(DropOn(top, 32, {150, 100, 0}, kBottomFace));
    ExpectAt(accessory, CentredOn({150, 100, 1500}, 0, 1500 - 200));
    EXPECT_NEAR(accessory->GetP5w().z, 1500.0, 1e-9);
    EXPECT_EQ(RunsOfDrop(), 2);
}

TEST_F(SpeakerDropTest, OnAWallTheSpeakerStandsOneDepthAwayTurnedAndShiftedByHalfItsDepth) {
    CPO_QV* wall = PlaceBox({.classId = klasse::KORPUS, .dim = {300, 250, 700}, .pos = {0, 0, 0}});
    ASSERT_TRUE(DropOn(wall, 8, {300, 100, 400}, kRightFace));
    // World normal (1, 0, 0): one depth (80) along it, then half the depth (40, not half the width) back along
    // (0, 1, 0); turned by the normal's angle (0) plus 90 degrees.
    ExpectAt(accessory, Plus({300, 100, 400}, {80, -40, 0}));
    EXPECT_DOUBLE_EQ(accessory->GetRotZ(), 90.0);
    EXPECT_EQ(RunsOfDrop(), 1);
}

TEST_F(SpeakerDropTest, OnATurnedWallTheSpeakerFollowsTheWorldNormal) {
    CPO_QV* wall = PlaceBox({.classId = klasse::KORPUS, .dim = {300, 250, 700}, .pos = {500, 0, 0}, .rot = {0, 0, 90}});
    ASSERT_TRUE(DropOn(wall, 8, {300, 100, 400}, kRightFace));
    const QvPoint3 pick = CQvMath3D::MatMulPunkt(wall->m_Matrix, {300, 100, 400});
    // The right face of a box turned by 90 degrees looks along (0, 1, 0); along the face is (-1, 0, 0).
    ExpectAt(accessory, Plus(pick, {40, 80, 0}));
    EXPECT_NEAR(accessory->GetRotZ(), 180.0, 1e-9);
    EXPECT_EQ(RunsOfDrop(), 1);
}

TEST_F(SpeakerDropTest, SlopingFaceMissingFaceOrMissingHitGoToTheHostsDrop) {
    struct Case {
        const char* scene;
        bool withHit;
        std::vector<QvPoint3> face;
        bool hostRefuses;
    };
    const std::vector<Case> cases = {
        {"sloping face", true, kSlopingFace, false},
        {"no face", true, {}, false},
        {"no hit", false, kTopFace, false},
        {"sloping face, the host refusing", true, kSlopingFace, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        accessory->SetPos(-2000, -2000, 0);
        accessory->SetRotZ(0);
        CPO_QV* hit = c.withHit ? PlaceBox({.classId = klasse::KORPUS, .dim = {300, 250, 700}}) : nullptr;
        if (c.face.empty()) {
            Host().ClearPickFace();
        } else {
            Host().SetPickFace(3000, c.face);
        }
        Host().SetHostDropsRefuse(c.hostRefuses);
        runsBefore = BaseRuns(accessory);
        // The host's standard drop puts the accessory where it was released, without evaluating it.
        EXPECT_EQ(Host().Drop(accessory, hit, 16, {50, 50, 50}, 0, {700, 800, 0}, 45), !c.hostRefuses);
        ExpectAt(accessory, c.hostRefuses ? QvPoint3{-2000, -2000, 0} : QvPoint3{700, 800, 0});
        EXPECT_NEAR(accessory->GetRotZ(), c.hostRefuses ? 0.0 : 45.0, 1e-9);
        EXPECT_EQ(RunsOfDrop(), 0);
        Host().SetHostDropsRefuse(false);
        if (hit != nullptr) Host().DeleteObject(hit);
    }
}

}  // namespace
}  // namespace stacking_test
