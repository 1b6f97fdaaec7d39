// The host's maths library: tolerant comparisons of lengths, rounding, points, vectors and matrix products
// (CQvMath3D, all static).
#pragma once

#include "QvBase.h"

// Groups stateless arithmetic on doubles, QvPoint3 values and 4x4 matrices: every operation is
// static, and the only data members declared are two constants, so a call needs no object. Several
// point operations come in two forms, one that writes its result through a reference argument and
// one that returns it. Each comparison takes its tolerance from the caller, with no default.
class ATRIVO_API CQvMath3D {
public:
    // Declared here without a value, so including code cannot use it where the language demands a
    // constant expression, such as an array size.
    static const double EpsilonMed;
    static const double Rad2Deg;

    // Comparisons with a tolerance.
    static bool Equal(double a, double b, double eps);
    static bool Greater(double a, double b, double eps);
    static bool Lesser(double a, double b, double eps);
    static bool GreaterOrEqual(double a, double b, double eps);
    static bool LesserOrEqual(double a, double b, double eps);
    // Forwards its arguments unchanged, so both spellings give the same answer and a change to
    // GreaterOrEqual reaches callers of either.
    static bool IsGreaterOrEqual(double a, double b, double eps) { return GreaterOrEqual(a, b, eps); }
    static bool IsLesserOrEqual(double a, double b, double eps) { return LesserOrEqual(a, b, eps); }

    // Numbers.
    static double MaxDouble(double a, double b);
    static double RoundRaster(double v, double step);
    static double RoundDown(double v, QvLong decimals = 0);
    static double Round1mm(double v);

    // Matrix products.
    static void MatMulPunkt(const double m[4][4], const QvPoint3& p, QvPoint3& out);
    // The compiler checks only the row length of four; the caller must supply a matrix with all
    // four rows.
    static QvPoint3 MatMulPunkt(const double m[4][4], const QvPoint3& p);
    // Only this form takes the flag; leaving it out passes true.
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
