// The host's maths library: rounding, points, vectors, matrix products, lines and planes. The tolerant
// comparisons are in Math.cpp.
#include <cmath>
#include <numbers>

#include "host/CQvMath.h"

namespace {

// Does the point and matrix arithmetic on plain triples of doubles, the CQvMath3D methods building
// on a few small helpers. Matrices are read by rows with the translation in the last column, and
// their fourth row is never read. Methods that hand over to a returning form assign out only
// afterwards, so out may be one of their inputs. Degenerate input gives a fallback result instead
// of a division by zero.
QvPoint3 Sub(const QvPoint3& a, const QvPoint3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
QvPoint3 Add(const QvPoint3& a, const QvPoint3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
QvPoint3 Scale(const QvPoint3& a, double f) { return {a.x * f, a.y * f, a.z * f}; }
double Dot(const QvPoint3& a, const QvPoint3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
QvPoint3 Cross(const QvPoint3& a, const QvPoint3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Lengths below this count as zero (degenerate directions, parallel lines).
constexpr double kTiny = 1e-12;

// Half away from zero, as the host rounds.
double RoundHalfAway(double v) { return std::round(v); }

}  // namespace

const double CQvMath3D::Rad2Deg = 180.0 / std::numbers::pi;

double CQvMath3D::MaxDouble(double a, double b) { return a > b ? a : b; }

// With step 25, 37 gives 1.48 steps and so 25, while 38 gives 50; a step of zero or less leaves v
// unrounded.
double CQvMath3D::RoundRaster(double v, double step) {
    if (step <= 0.0) return v;
    return RoundHalfAway(v / step) * step;
}

// Rounds towards minus infinity, not towards zero: to one decimal, 1.25 gives 1.2 but -1.25 gives
// -1.3.
double CQvMath3D::RoundDown(double v, QvLong decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(v * scale) / scale;
}

double CQvMath3D::Round1mm(double v) { return RoundHalfAway(v); }

void CQvMath3D::MatMulPunkt(const double m[4][4], const QvPoint3& p, QvPoint3& out) { out = MatMulPunkt(m, p); }

QvPoint3 CQvMath3D::MatMulPunkt(const double m[4][4], const QvPoint3& p) {
    QvPoint3 r;
    for (int i = 0; i < 3; ++i) r[i] = m[i][0] * p.x + m[i][1] * p.y + m[i][2] * p.z + m[i][3];
    return r;
}

void CQvMath3D::MatMulPunktInverse(const double m[4][4], const QvPoint3& p, QvPoint3& out, bool) {
    out = MatMulPunktInverse(m, p);
}

QvPoint3 CQvMath3D::MatMulPunktInverse(const double m[4][4], const QvPoint3& p) {
    // Inverse of the 3 × 3 part by its adjugate, applied to p less the translation.
    const QvPoint3 c0(m[0][0], m[1][0], m[2][0]);
    const QvPoint3 c1(m[0][1], m[1][1], m[2][1]);
    const QvPoint3 c2(m[0][2], m[1][2], m[2][2]);
    // Each cross product is perpendicular to the two columns it is made of, so r0, r1 and r2
    // divided by det are the rows of the inverse.
    const QvPoint3 r0 = Cross(c1, c2);
    const QvPoint3 r1 = Cross(c2, c0);
    const QvPoint3 r2 = Cross(c0, c1);
    const double det = Dot(c0, r0);
    // A singular matrix returns p as it came, with the translation not taken off either.
    if (std::fabs(det) < kTiny) return p;
    const QvPoint3 d(p.x - m[0][3], p.y - m[1][3], p.z - m[2][3]);
    return {Dot(r0, d) / det, Dot(r1, d) / det, Dot(r2, d) / det};
}

// Leaves the translation out, since a direction has no position; the length is kept only if the 3
// × 3 part is a pure rotation.
QvPoint3 CQvMath3D::CalcNormalToWorld(const QvPoint3& n, const double m[4][4]) {
    QvPoint3 r;
    for (int i = 0; i < 3; ++i) r[i] = m[i][0] * n.x + m[i][1] * n.y + m[i][2] * n.z;
    return r;
}

void CQvMath3D::PCopy(QvPoint3& dst, const QvPoint3& src) { dst = src; }

void CQvMath3D::PMitte(const QvPoint3& a, const QvPoint3& b, QvPoint3& out) { out = PMitte(a, b); }

QvPoint3 CQvMath3D::PMitte(const QvPoint3& a, const QvPoint3& b) { return Scale(Add(a, b), 0.5); }

void CQvMath3D::GoVector(const QvPoint3& start, double dist, const QvPoint3& dir, QvPoint3& out, bool) {
    out = VecGoVector(start, dir, dist);
}

// Dividing by the length lets dir have any length: 10 along (0, 0, 2) scales it by 5. A negative
// len goes backwards.
QvPoint3 CQvMath3D::VecGoVector(const QvPoint3& p, const QvPoint3& dir, double len) {
    const double length = Betrag(dir);
    if (length < kTiny) return p;
    return Add(p, Scale(dir, len / length));
}

QvPoint3 CQvMath3D::VecGetVector(const QvPoint3& a, const QvPoint3& b) { return Sub(b, a); }

double CQvMath3D::Betrag(const QvPoint3& v) { return std::sqrt(Dot(v, v)); }

double CQvMath3D::Betrag(const QvPoint3& a, const QvPoint3& b) { return Betrag(Sub(b, a)); }

double CQvMath3D::Angle(const QvPoint3& p1, const QvPoint3& p2) {
    const double a = std::atan2(p2.y - p1.y, p2.x - p1.x);
    // Folds -pi, which atan2 gives for a negative zero in y, onto pi, so that one direction has
    // one angle.
    return a <= -std::numbers::pi ? std::numbers::pi : a;
}

void CQvMath3D::LineLineIntersect(const QvPoint3& a1, const QvPoint3& a2, const QvPoint3& b1, const QvPoint3& b2,
                                  QvPoint3& onA, QvPoint3& onB) {
    const QvPoint3 u = Sub(a2, a1);
    const QvPoint3 v = Sub(b2, b1);
    const QvPoint3 w = Sub(a1, b1);
    const double uu = Dot(u, u);
    const double uv = Dot(u, v);
    const double vv = Dot(v, v);
    const double uw = Dot(u, w);
    const double vw = Dot(v, w);
    const double denom = uu * vv - uv * uv;
    // Tested first because the branch below divides by vv. These are squared lengths, so a line
    // shorter than about 1e-6 counts as a point.
    if (vv < kTiny) {  // the second line is a point
        onB = b1;
        onA = uu < kTiny ? a1 : Add(a1, Scale(u, -uw / uu));
        return;
    }
    // Scaling the limit by uu and vv makes this a test of the angle alone, whatever the lengths.
    if (uu < kTiny || std::fabs(denom) < kTiny * uu * vv) {  // the first line is a point, or the lines are parallel
        onA = a1;
        onB = Add(b1, Scale(v, vw / vv));
        return;
    }
    // The nearest points of the unbounded lines: for (0,0,0)-(10,0,0) and (4,-5,3)-(4,5,3), s is
    // 0.4 and t 0.5, giving (4,0,0) and (4,0,3).
    const double s = (uv * vw - vv * uw) / denom;
    const double t = (uu * vw - uv * uw) / denom;
    onA = Add(a1, Scale(u, s));
    onB = Add(b1, Scale(v, t));
}

// Returns 0 and leaves out untouched when there is no single crossing point. The line is
// unbounded, so out may lie beyond r1 or r2.
int CQvMath3D::IntersectionLinePlane(const QvPoint3& r1, const QvPoint3& r2, const QvPoint3& p0, const QvPoint3& p1,
                                     const QvPoint3& p2, QvPoint3& out) {
    const QvPoint3 normal = Cross(Sub(p1, p0), Sub(p2, p0));
    const QvPoint3 dir = Sub(r2, r1);
    const double along = Dot(normal, dir);
    if (Betrag(normal) < kTiny || Betrag(dir) < kTiny || std::fabs(along) < kTiny * Betrag(normal) * Betrag(dir)) {
        return 0;
    }
    const double t = Dot(normal, Sub(p0, r1)) / along;
    out = Add(r1, Scale(dir, t));
    return 1;
}
