// Geometry of planning objects: corners, the object-to-world matrix and moves along the object's own axes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "support/StandInFixture.h"

namespace atrivo::test {
namespace {

using GeometryTest = StandInTest;

void ExpectPoint(const QvPoint3& p, double x, double y, double z) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

TEST_F(GeometryTest, CornersInOwnFrameFollowTheDimensionsAndKeepP1) {
    CPO_QV* box = PlaceBox({.dim = {600, 450, 720}, .pos = {100, 0, 50}});
    ExpectPoint(box->GetP1(), 0, 0, 0);
    ExpectPoint(box->GetP2(), 600, 0, 0);
    ExpectPoint(box->GetP3(), 600, 450, 0);
    ExpectPoint(box->GetP4(), 0, 450, 0);
    ExpectPoint(box->GetP5(), 0, 0, 720);
    ExpectPoint(box->GetP6(), 600, 0, 720);
    ExpectPoint(box->GetP7(), 600, 450, 720);
    ExpectPoint(box->GetP8(), 0, 450, 720);
    box->SetDimX(900);
    ExpectPoint(box->GetP1w(), 100, 0, 50);
    ExpectPoint(box->GetP2w(), 1000, 0, 50);
}

TEST_F(GeometryTest, WorldMatrixAppliesXThenYThenZRotationAfterThePosition) {
    CPO_QV* box = PlaceBox({.dim = {100, 50, 10}, .pos = {1000, 2000, 0}, .rot = {90, 0, 90}});
    // X turns (100, 0, 0) nowhere; Z then turns it onto +Y. (0, 50, 0): X onto +Z, Z leaves it.
    ExpectPoint(box->GetP2w(), 1000, 2100, 0);
    ExpectPoint(box->GetP4w(), 1000, 2000, 50);
    {
        SCOPED_TRACE("height: X onto -Y, then Z onto +X");
        ExpectPoint(box->GetP5w(), 1000 + 10, 2000, 0);
    }
    const auto& m = box->GetMatrix();
    EXPECT_NEAR(m[0][3], 1000, 1e-9);
    EXPECT_NEAR(m[1][3], 2000, 1e-9);
    EXPECT_DOUBLE_EQ(m[3][3], 1.0);
}

TEST_F(GeometryTest, NestedObjectsComposeParentMatricesAndFollowParentChanges) {
    CPO_QV* outer = PlaceBox({.dim = {2000, 600, 800}, .pos = {500, 0, 0}, .rot = {0, 0, 90}});
    CPO_QV* inner = PlaceBox({.dim = {300, 300, 300}, .pos = {100, 0, 20}, .parent = outer});
    CPO_QV* innermost = PlaceBox({.dim = {10, 10, 10}, .pos = {0, 0, 5}, .rot = {0, 0, 90}, .parent = inner});
    ExpectPoint(inner->GetP1w(), 500, 100, 20);
    ExpectPoint(inner->GetP2w(), 500, 400, 20);
    {
        SCOPED_TRACE("two quarter turns point its X to world -X");
        ExpectPoint(innermost->GetP2w(), 490, 100, 25);
    }

    outer->SetPos(0, 0, 100);
    ExpectPoint(inner->GetP1w(), 0, 100, 120);
    ExpectPoint(innermost->GetP1w(), 0, 100, 125);
    outer->SetRotZ(0);
    ExpectPoint(innermost->GetP2w(), 100, 10, 125);
}

TEST_F(GeometryTest, MovesRunAlongTheObjectsOwnAxes) {
    CPO_QV* box = PlaceBox({.dim = {100, 100, 100}, .pos = {0, 0, 0}, .rot = {0, 0, 90}});
    box->MovePOLeftRight(50);
    ExpectPoint(box->GetP1w(), 0, 50, 0);
    box->MovePOFrontBack(-20);
    {
        SCOPED_TRACE("negative = to the object's front");
        ExpectPoint(box->GetP1w(), 20, 50, 0);
    }
    box->MovePOTopDown(30);
    ExpectPoint(box->GetP1w(), 20, 50, 30);
}

// A size change moves no matrix, so the host keeps the matrices below as they are; every change of a pose after it
// must still reach the whole subtree, and an object sized before it joined the scene gets its matrix when it joins.
TEST_F(GeometryTest, SizeChangesKeepTheMatricesAndLaterPoseChangesStillReachTheSubtree) {
    CPO_QV* outer = PlaceBox({.dim = {2000, 600, 800}, .pos = {500, 0, 0}});
    CPO_QV* inner = PlaceBox({.dim = {300, 300, 300}, .pos = {100, 0, 20}, .parent = outer});
    auto sized = std::make_unique<CPO_QV>();
    sized->SetDim(10, 10, 10);
    CPO_QV* innermost = Place(std::move(sized), {.dim = {10, 10, 10}, .pos = {0, 0, 5}, .parent = inner});
    struct Step {
        const char* what;
        std::function<void()> change;
        QvPoint3 innermostP1w;
        QvPoint3 innermostP2w;
    };
    const std::vector<Step> steps = {
        {"as placed", [] {}, {600, 0, 25}, {610, 0, 25}},
        {"the outer object grows", [&] { outer->SetDim(2400, 700, 900); }, {600, 0, 25}, {610, 0, 25}},
        {"the outer object moves", [&] { outer->SetPos(0, 100, 0); }, {100, 100, 25}, {110, 100, 25}},
        {"the middle object grows", [&] { inner->SetDimX(500); }, {100, 100, 25}, {110, 100, 25}},
        {"the outer object turns", [&] { outer->SetRotZ(90); }, {0, 200, 25}, {0, 210, 25}},
        {"the middle object moves", [&] { inner->SetPosZ(40); }, {0, 200, 45}, {0, 210, 45}},
        {"the innermost object grows", [&] { innermost->SetDimX(30); }, {0, 200, 45}, {0, 230, 45}},
        {"the outer object turns back", [&] { outer->SetRotZ(0); }, {100, 100, 45}, {130, 100, 45}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        ExpectPoint(innermost->GetP1w(), step.innermostP1w.x, step.innermostP1w.y, step.innermostP1w.z);
        ExpectPoint(innermost->GetP2w(), step.innermostP2w.x, step.innermostP2w.y, step.innermostP2w.z);
    }
}

// An unturned object moves along its axes as the full rotation product gives them, down to the sign of a zero: the
// product's Y column enters negated, so a zero it adds keeps a negative zero where the other axes give a positive one.
TEST_F(GeometryTest, UnturnedObjectsMoveWithTheZerosOfTheRotationProduct) {
    struct Case {
        const char* move;
        void (CPO_QV::*along)(double);
        bool xNegative, yNegative, zNegative;
    };
    const Case cases[] = {
        {"left-right", &CPO_QV::MovePOLeftRight, false, false, true},
        {"front-back", &CPO_QV::MovePOFrontBack, false, false, false},
        {"top-down", &CPO_QV::MovePOTopDown, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        CPO_QV* box = PlaceBox({.dim = {100, 100, 100}, .pos = {-0.0, -0.0, -0.0}});
        ASSERT_TRUE(std::signbit(box->GetPosX()) && std::signbit(box->GetPosY()) && std::signbit(box->GetPosZ()));
        (box->*c.along)(50);
        EXPECT_EQ(std::signbit(box->GetPosX()), c.xNegative);
        EXPECT_EQ(std::signbit(box->GetPosY()), c.yNegative);
        EXPECT_EQ(std::signbit(box->GetPosZ()), c.zNegative);
    }
}

TEST_F(GeometryTest, RootsHaveTheIdentityAndTopLevelPositionsAreWorld) {
    const auto& m = Scene()->GetMatrix();
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_DOUBLE_EQ(m[r][c], r == c ? 1.0 : 0.0);
    }
    CPO_QV* box = PlaceBox({.dim = {1, 1, 1}, .pos = {7, 8, 9}});
    ExpectPoint(box->GetP1w(), 7, 8, 9);
}

}  // namespace
}  // namespace atrivo::test
