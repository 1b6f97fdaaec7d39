// The host's maths library: rounding, matrix products and their inverse, vectors, angles, lines and planes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/CQvMath.h"
#include "support/StandInFixture.h"

namespace atrivo::test {
namespace {

// Checks each function against values worked out by hand, with no state shared between the tests.
// Points go through ExpectPoint, which compares each coordinate within 1e-9, so that rounding
// noise from a sine, a root or a division does not fail a case. Only the matrix test needs a
// scene, since it takes its matrix from a placed box; the others call the static functions
// directly. Functions that write to an output argument and those that return the point are held to
// the same numbers.
void ExpectPoint(const QvPoint3& p, double x, double y, double z) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

struct RoundCase {
    double value;
    double step;
    double raster;
    double down;
    double mm;
};

TEST(Math3DTest, RoundingIsHalfAwayFromZeroAndRoundDownIsTheFloor) {
    // The ties are the telling rows: 472.5 / 105 is 4.5 and must go to 5, giving 525, where
    // rounding half to even would give 420. Negative ties go away from zero (-157.5 gives -315),
    // while the floor of -157.5 is -158 and not -157. A step of 0 hands the value back unrounded.
    const RoundCase cases[] = {
        {157.5, 315, 315, 157, 158},   {-157.5, 315, -315, -158, -158}, {52.49, 105, 0, 52, 52},
        {472.5, 105, 525, 472, 473},   {-0.5, 1, -1, -1, -1},           {10, 0, 10, 10, 10},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_DOUBLE_EQ(CQvMath3D::RoundRaster(c.value, c.step), c.raster);
        EXPECT_DOUBLE_EQ(CQvMath3D::RoundDown(c.value), c.down);
        EXPECT_DOUBLE_EQ(CQvMath3D::Round1mm(c.value), c.mm);
    }
    // With a number of decimals the floor is taken at that digit: 12.3456 gives 12.34.
    EXPECT_DOUBLE_EQ(CQvMath3D::RoundDown(12.3456, 2), 12.34);
    EXPECT_DOUBLE_EQ(CQvMath3D::MaxDouble(-3, 2), 2);
}

TEST(Math3DTest, ComparisonsAreInclusiveAtTheTolerance) {
    // The extra 1e-12 absorbs the binary error of 1.001 - 1.0, which could otherwise land just
    // past 0.001.
    EXPECT_TRUE(CQvMath3D::Equal(1.0, 1.001, 0.001 + 1e-12));
    EXPECT_FALSE(CQvMath3D::Equal(1.0, 1.0 + 1e-9, 0.0));
    EXPECT_TRUE(CQvMath3D::IsGreaterOrEqual(0.9995, 1.0, 0.001));
    EXPECT_TRUE(CQvMath3D::IsLesserOrEqual(1.0005, 1.0, 0.001));
    // Strictly greater means beyond the tolerance: 1.0005 exceeds 1.0 by only half of 0.001.
    EXPECT_FALSE(CQvMath3D::Greater(1.0005, 1.0, 0.001));
    EXPECT_DOUBLE_EQ(CQvMath3D::EpsilonMed, 0.001);
}

using Math3DMatrixTest = StandInTest;

TEST_F(Math3DMatrixTest, MatMulPunktGoesToTheWorldAndTheInverseComesBack) {
    // Turning 90 degrees about z takes the local (600, 0, 300) to (0, 600, 300); adding the
    // position gives (1000, 1100, 400).
    CPO_QV* box = PlaceBox({.dim = {600, 400, 300}, .pos = {1000, 500, 100}, .rot = {0, 0, 90}});
    const QvPoint3 local(600, 0, 300);
    QvPoint3 world;
    CQvMath3D::MatMulPunkt(box->m_Matrix, local, world);
    ExpectPoint(world, 1000, 1100, 400);
    ExpectPoint(CQvMath3D::MatMulPunkt(box->m_Matrix, local), 1000, 1100, 400);
    QvPoint3 back;
    CQvMath3D::MatMulPunktInverse(box->m_Matrix, world, back);
    ExpectPoint(back, 600, 0, 300);
    // The box's own position is its local origin, so the inverse must take off the translation
    // before it turns back.
    ExpectPoint(CQvMath3D::MatMulPunktInverse(box->m_Matrix, QvPoint3(1000, 500, 100)), 0, 0, 0);
    {
        SCOPED_TRACE("a normal turns with the object but does not move with it");
        ExpectPoint(CQvMath3D::CalcNormalToWorld(QvPoint3(1, 0, 0), box->m_Matrix), 0, 1, 0);
    }
}

TEST(Math3DTest, VectorsGoAlongTheUnitDirectionInBothArgumentOrders) {
    QvPoint3 out;
    // The direction (0, 3, 4) has length 5, so ten units along it add (0, 6, 8) to the start.
    // VecGoVector takes the direction before the distance, GoVector after it.
    CQvMath3D::GoVector(QvPoint3(1, 1, 1), 10, QvPoint3(0, 3, 4), out, true);
    ExpectPoint(out, 1, 7, 9);
    ExpectPoint(CQvMath3D::VecGoVector(QvPoint3(1, 1, 1), QvPoint3(0, 3, 4), 10), 1, 7, 9);
    // A direction of length zero cannot be normalised; the start point comes back instead of NaN.
    ExpectPoint(CQvMath3D::VecGoVector(QvPoint3(1, 1, 1), QvPoint3(0, 0, 0), 10), 1, 1, 1);
    ExpectPoint(CQvMath3D::VecGetVector(QvPoint3(1, 2, 3), QvPoint3(4, 6, 3)), 3, 4, 0);
    EXPECT_DOUBLE_EQ(CQvMath3D::Betrag(QvPoint3(3, 4, 0)), 5);
    EXPECT_DOUBLE_EQ(CQvMath3D::Betrag(QvPoint3(1, 2, 3), QvPoint3(4, 6, 3)), 5);
    ExpectPoint(CQvMath3D::PMitte(QvPoint3(0, 0, 0), QvPoint3(2, 4, -6)), 1, 2, -3);
    QvPoint3 copy;
    CQvMath3D::PCopy(copy, QvPoint3(7, 8, 9));
    ExpectPoint(copy, 7, 8, 9);
}

TEST(Math3DTest, AngleIsTheXYDirectionInRadiansUpToPi) {
    // The z values 0 and 9 differ on purpose: they must not influence the angle.
    EXPECT_NEAR(CQvMath3D::Angle(QvPoint3(1, 1, 0), QvPoint3(1, 5, 9)), std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(CQvMath3D::Angle(QvPoint3(0, 0, 0), QvPoint3(1, -1, 0)), -std::numbers::pi / 4, 1e-12);
    // A plain atan2 of -0.0 and -1 gives -pi; the expected +pi keeps the direction along negative
    // x at one value whatever the sign of the zero.
    EXPECT_DOUBLE_EQ(CQvMath3D::Angle(QvPoint3(0, 0, 0), QvPoint3(-1, -0.0, 0)), std::numbers::pi);
    EXPECT_DOUBLE_EQ(CQvMath3D::Rad2Deg * std::numbers::pi, 180.0);
}

TEST(Math3DTest, LineLineIntersectGivesTheNearestPointsAlsoForParallelLines) {
    QvPoint3 onA;
    QvPoint3 onB;
    CQvMath3D::LineLineIntersect(QvPoint3(0, 0, 0), QvPoint3(10, 0, 0), QvPoint3(5, -3, 2), QvPoint3(5, 7, 2), onA,
                                 onB);
    // The lines are skew, 2 apart in z, so each output is the foot of the common perpendicular on
    // its own line.
    ExpectPoint(onA, 5, 0, 0);
    ExpectPoint(onB, 5, 0, 2);
    CQvMath3D::LineLineIntersect(QvPoint3(2, 0, 0), QvPoint3(3, 0, 0), QvPoint3(0, 1, 0), QvPoint3(5, 1, 0), onA,
                                 onB);
    // Parallel lines have no single nearest pair; the first point of the first line is taken, with
    // its foot on the second.
    ExpectPoint(onA, 2, 0, 0);
    ExpectPoint(onB, 2, 1, 0);
}

TEST(Math3DTest, IntersectionLinePlaneFindsThePointOrReportsAParallelLine) {
    QvPoint3 out(-1, -1, -1);
    EXPECT_EQ(CQvMath3D::IntersectionLinePlane(QvPoint3(1, 2, 10), QvPoint3(1, 2, 20), QvPoint3(0, 0, 5),
                                               QvPoint3(1, 0, 5), QvPoint3(0, 1, 5), out),
              1);
    // The plane z = 5 lies outside the stretch from z = 10 to 20, so the two points define an
    // endless line, not a segment.
    ExpectPoint(out, 1, 2, 5);
    // Set back to the marker, because the call above wrote to it; otherwise an untouched output
    // could not be told from a written one.
    out = QvPoint3(-1, -1, -1);
    EXPECT_EQ(CQvMath3D::IntersectionLinePlane(QvPoint3(0, 0, 10), QvPoint3(1, 0, 10), QvPoint3(0, 0, 5),
                                               QvPoint3(1, 0, 5), QvPoint3(0, 1, 5), out),
              0);
    ExpectPoint(out, -1, -1, -1);
}

}  // namespace
}  // namespace atrivo::test
