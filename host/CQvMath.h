// The host's maths library: tolerant comparisons of lengths, rounding, points, vectors and matrix products
// (CQvMath3D, all static).
//
// Stand-in behaviour where the host's is open:
// - Comparisons are inclusive at the tolerance: Equal is |a - b| <= eps (eps 0 compares exactly), Greater is
//   a > b + eps, Lesser is a < b - eps, GreaterOrEqual is a >= b - eps, LesserOrEqual is a <= b + eps; the Is...
//   forms are the same tests under the host's second name.
// - EpsilonMed is 0.001 mm, the tolerance with which lengths are compared throughout.
// - Rounding is half away from zero (RoundRaster to the nearest multiple of the step, a step of 0 or less leaves
//   the value; Round1mm to the nearest whole millimetre); RoundDown is the floor, at the given number of
//   decimals (0 = whole numbers).
// - Matrices are object-to-world matrices as planning objects carry them: row-major, column vectors, translation
//   in m[0..2][3]. MatMulPunkt is m · p; MatMulPunktInverse is the inverse of the affine transform (the trailing
//   flag is the host's and not used); CalcNormalToWorld applies the 3 × 3 part alone (no translation).
// - GoVector and VecGoVector go the distance along the direction made unit length (a zero direction stays at the
//   start; note the two argument orders); VecGetVector is b - a, not normalised.
// - Angle is atan2 of p1 -> p2 in the XY plane, radians in (-pi, pi]; Rad2Deg is 180 / pi.
// - LineLineIntersect gives the two nearest points of the lines a1-a2 and b1-b2; for parallel lines onA is a1 and
//   onB the foot of a1 on the second line. IntersectionLinePlane intersects the line through r1, r2 with the
//   plane through p0, p1, p2: 1 and the point, or 0 (out unchanged) when the line is parallel to the plane or
//   either is degenerate.
#pragma once

#include "QvBase.h"

class ATRIVO_API CQvMath3D {
public:
    static const double EpsilonMed;
    static const double Rad2Deg;

    // Comparisons with a tolerance.
    static bool Equal(double a, double b, double eps);
    static bool Greater(double a, double b, double eps);
    static bool Lesser(double a, double b, double eps);
    static bool GreaterOrEqual(double a, double b, double eps);
    static bool LesserOrEqual(double a, double b, double eps);
    static bool IsGreaterOrEqual(double a, double b, double eps) { return GreaterOrEqual(a, b, eps); }
    static bool IsLesserOrEqual(double a, double b, double eps) { return LesserOrEqual(a, b, eps); }

    // Numbers.
    static double MaxDouble(double a, double b);
    static double RoundRaster(double v, double step);
    static double RoundDown(double v, QvLong decimals = 0);
    static double Round1mm(double v);

    // Matrix products.
    static void MatMulPunkt(const double m[4][4], const QvPoint3& p, QvPoint3& out);
    static QvPoint3 MatMulPunkt(const double m[4][4], const QvPoint3& p);
    static void MatMulPunktInverse(const double m[4][4], const QvPoint3& p, QvPoint3& out, bool flag = true);
    static QvPoint3 MatMulPunktInverse(const double m[4][4], const QvPoint3& p);
    static QvPoint3 CalcNormalToWorld(const QvPoint3& n, const double m[4][4]);

    // Points and vectors.
    static void PCopy(QvPoint3& dst, const QvPoint3& src);
    static void PMitte(const QvPoint3& a, const QvPoint3& b, QvPoint3& out);
    static QvPoint3 PMitte(const QvPoint3& a, const QvPoint3& b);
    static void GoVector(const QvPoint3& start, double dist, const QvPoint3& dir, QvPoint3& out, bool flag = true);
    static QvPoint3 VecGoVector(const QvPoint3& p, const QvPoint3& dir, double len);
    static QvPoint3 VecGetVector(const QvPoint3& a, const QvPoint3& b);
    static double Betrag(const QvPoint3& v);
    static double Betrag(const QvPoint3& a, const QvPoint3& b);
    static double Angle(const QvPoint3& p1, const QvPoint3& p2);

    // Lines and planes.
    static void LineLineIntersect(const QvPoint3& a1, const QvPoint3& a2, const QvPoint3& b1, const QvPoint3& b2,
                                  QvPoint3& onA, QvPoint3& onB);
    static int IntersectionLinePlane(const QvPoint3& r1, const QvPoint3& r2, const QvPoint3& p0, const QvPoint3& p1,
                                     const QvPoint3& p2, QvPoint3& out);
};
