// Contact polygons of the objects and the host's touch queries over them: the filter of polygon ids, the rectangle
// probe and the contact table it fills.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "standin/Internal.h"
#include "standin/SpatialIndex.h"
#include "standin/TextEdges.h"
#include "standin/Values.h"

using namespace atrivo::detail;

namespace {

// Distance within which a polygon lies in the probe's plane, and the overlap it needs along each edge.
constexpr double kTouchTolerance = 0.01;
// The contact type of element bodies: the id under which MOQuader02 lays the body box.
constexpr QvLong kBodyBoxContactId = 10;

QvPoint3 Minus(const QvPoint3& a, const QvPoint3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(const QvPoint3& a, const QvPoint3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
QvPoint3 Cross(const QvPoint3& a, const QvPoint3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(const QvPoint3& a) { return std::sqrt(Dot(a, a)); }

// Coordinates below this size keep every difference and product of a probe's measures a finite number (a value that
// is no number is not moderate).
constexpr double kModerate = 1e150;

bool Moderate(const QvPoint3& p) {
    return std::fabs(p.x) < kModerate && std::fabs(p.y) < kModerate && std::fabs(p.z) < kModerate;
}
QvPoint3 Scaled(const QvPoint3& a, double f) { return {a.x * f, a.y * f, a.z * f}; }

QvPoint3 ToWorld(const double m[4][4], const QvPoint3& p) {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// The serial of the dispatch whose Run is innermost; 0 outside any dispatch.
std::uint64_t CurrentDispatchSerial() {
    const CPO_QV* author = CurrentAuthor();
    return author ? Data(author).currentDispatch : 0;
}

// A polygon as a helper lays it, in the caller's values: compared with the polygon it replaces before anything is
// copied, since nearly every evaluation lays an object's polygons again exactly where they were.
struct Laid {
    QvLong id = 0;
    std::string_view kind;  // the helper's name, its length known where it is written
    std::span<const QvPoint3> points;
    std::span<const QvPoint3> givenCorners;
    bool wholeObject = false;
    std::span<const QvLong> flags;
};

template <class Kept, class T>
bool SameBits(const Kept& kept, std::span<const T> laid) {
    if (kept.size() != laid.size()) return false;
    // Whole numbers are the same bits exactly when they are equal.
    if constexpr (std::is_integral_v<T>) return std::equal(laid.begin(), laid.end(), kept.begin());
    return laid.empty() || SameBytes(kept.data(), laid.data(), laid.size_bytes());
}

// True when the kept points are bit for bit those laid and each of their coordinates is a number (equal to
// itself): the points are the same bits and equal by value, in one pass.
template <class Kept>
bool SamePointsAndEqual(const Kept& kept, std::span<const QvPoint3> laid) {
    if (kept.size() != laid.size()) return false;
    for (std::size_t i = 0; i < laid.size(); ++i) {
        const QvPoint3& k = kept[i];
        const QvPoint3& l = laid[i];
        for (const auto coordinate : {&QvPoint3::x, &QvPoint3::y, &QvPoint3::z}) {
            const double a = k.*coordinate, b = l.*coordinate;
            if (std::bit_cast<std::uint64_t>(a) != std::bit_cast<std::uint64_t>(b) || !(b == b)) return false;
        }
    }
    return true;
}

// True when the two helper names are the same: most are the very same text of the program.
bool SameKind(std::string_view kept, std::string_view laid) {
    return (kept.data() == laid.data() && kept.size() == laid.size()) || kept == laid;
}

// True when the kept polygon is bit for bit the one laid, and lies at the same place as the replacement test sees
// it (a point that is no number is at no place).
bool LaidAsKept(const ContactPoly& kept, const Laid& laid) {
#ifndef NDEBUG
    // Checked builds prove the one-pass test of the points against their bytes and their values compared apart.
    const bool samePoints = kept.points.size() == laid.points.size() &&
                            (laid.points.empty() ||
                             SameBytes(kept.points.data(), laid.points.data(), laid.points.size_bytes())) &&
                            std::equal(kept.points.begin(), kept.points.end(), laid.points.begin());
    if (samePoints != SamePointsAndEqual(kept.points, laid.points)) {
        std::fprintf(stderr, "contact polygon: the points laid again compare otherwise by bytes and values\n");
        std::abort();
    }
#endif
    return kept.wholeObject == laid.wholeObject && SamePointsAndEqual(kept.points, laid.points) &&
           SameBits(kept.givenCorners, laid.givenCorners) && SameBits(kept.flags, laid.flags) && SameKind(kept.kind, laid.kind);
}

// Adds a polygon to the object. Polygons of the same id from another dispatch (or made outside any dispatch) give
// way to it; those of the same dispatch stay beside it. The new polygon comes after the others.
void AddContactPoly(CPO_QV* obj, const Laid& laid) {
    if (!obj) return;
    const std::uint64_t serial = CurrentDispatchSerial();
    auto& polys = Data(obj).contactPolys;
    const auto givesWay = [&](const ContactPoly& p) {
        return p.id == laid.id && (serial == 0 || p.dispatchSerial != serial);
    };
    // Laid again exactly as the one polygon it replaces: that polygon moves behind the others and takes the
    // dispatch; its world corners and its box in the contact grid stay.
    const auto first = std::find_if(polys.begin(), polys.end(), givesWay);
    if (first != polys.end() && std::none_of(std::next(first), polys.end(), givesWay) && LaidAsKept(*first, laid)) {
        first->dispatchSerial = serial;
        polys.splice(polys.end(), polys, first);
        return;
    }
    // A polygon that replaces a single one of the same place leaves the object's box in the contact grid as it
    // was; every other change moves it there. Laid again where it was, its world box and corners are those of the
    // polygon it replaces.
    std::size_t replaced = 0;
    bool samePlace = false;
    const ContactPoly* samePlaceKnown = nullptr;
    for (const ContactPoly& p : polys) {
        if (!givesWay(p)) continue;
        ++replaced;
        samePlace = p.wholeObject == laid.wholeObject &&
                    std::equal(p.points.begin(), p.points.end(), laid.points.begin(), laid.points.end());
        if (samePlace && p.worldBoxKnown) samePlaceKnown = &p;
    }
    ContactPoly& poly = polys.emplace_back();
    poly.id = laid.id;
    poly.kind = laid.kind;
    poly.points.assign(laid.points.begin(), laid.points.end());
    poly.givenCorners.assign(laid.givenCorners.begin(), laid.givenCorners.end());
    poly.wholeObject = laid.wholeObject;
    poly.flags.assign(laid.flags.begin(), laid.flags.end());
    poly.dispatchSerial = serial;
    if (samePlaceKnown != nullptr) {
        poly.worldBoxKnown = true;
        poly.worldLo = samePlaceKnown->worldLo;
        poly.worldHi = samePlaceKnown->worldHi;
        poly.worldModerate = samePlaceKnown->worldModerate;
        poly.worldCornersKnown = samePlaceKnown->worldCornersKnown;
        poly.worldCorners = samePlaceKnown->worldCorners;
    }
    if (replaced != 0) {
        for (auto at = polys.begin(), added = std::prev(polys.end()); at != added;) {
            at = givesWay(*at) ? polys.erase(at) : std::next(at);
        }
    }
    if (replaced != 1 || !samePlace) SpatialMarkMoved(obj);
}

// Writes the text over a table cell. A contact table's cells mostly held a text of the same size before (the same
// neighbours found again, a GUID in place of a GUID): its bytes are copied over the cell's in a few moves of eight
// or sixteen bytes, the last overlapping the one before, instead of the string's general replacement.
[[gnu::always_inline]] inline void WriteCell(std::string& cell, std::string_view text) {
    const std::size_t n = text.size();
    if (n != cell.size() || n == 0 || n > 48) {
        cell.assign(text.data(), n);
        return;
    }
    char* to = cell.data();
    const char* from = text.data();
    const auto copy = [&](std::size_t at, auto word) {
        std::memcpy(&word, from + at, sizeof word);
        std::memcpy(to + at, &word, sizeof word);
    };
    using Block = std::array<std::uint64_t, 2>;
    if (n >= 16) {
        copy(0, Block{});
        if (n > 32) copy(16, Block{});
        copy(n - 16, Block{});
    } else if (n >= 8) {
        copy(0, std::uint64_t{});
        copy(n - 8, std::uint64_t{});
    } else if (n >= 4) {
        copy(0, std::uint32_t{});
        copy(n - 4, std::uint32_t{});
    } else {
        for (std::size_t at = 0; at < n; ++at) to[at] = from[at];
    }
}

// A whole number's digits written over the cell, as Qv2String writes them.
void WriteDecimal(std::string& cell, long long v) {
    char digits[48];  // as wide as the widest text WriteCell copies in blocks
    const auto res = std::to_chars(digits, digits + sizeof digits, v);
    WriteCell(cell, std::string_view(digits, static_cast<std::size_t>(res.ptr - digits)));
}

// The texts of the numbers written last, by the number's bits: the contacts of neighbouring furniture repeat a few
// classes and a few extents (whole widths and depths, the tolerance around them) from probe to probe. A class is
// written as its digits (WriteDecimal), an extent as its shortest decimal text (AssignShortestDecimal).
template <class Number>
class KeptTexts {
public:
    // Out of line: a contact row writes five numbers, and one copy of the cell writing serves them all.
    [[gnu::noinline]] void Write(std::string& cell, Number v) {
        const std::uint64_t bits = Bits(v);
        Kept& kept = m_kept[(bits * 0x9E3779B97F4A7C15ULL) >> (64 - kPlaceBits)];
        if (kept.size != 0 && kept.bits == bits) {
            WriteCell(cell, std::string_view(kept.text.data(), kept.size));
#ifndef NDEBUG
            // Checked builds prove the kept text against the number written afresh.
            std::string fresh;
            WriteAfresh(fresh, v);
            if (fresh != cell) {
                std::fprintf(stderr, "contact table: a kept number text differs from the number's text\n");
                std::abort();
            }
#endif
            return;
        }
        WriteAfresh(cell, v);
        if (cell.size() <= kept.text.size()) {
            kept.bits = bits;
            kept.size = static_cast<std::uint8_t>(cell.size());
            std::memcpy(kept.text.data(), cell.data(), cell.size());
        }
    }

private:
    static std::uint64_t Bits(Number v) {
        if constexpr (std::is_floating_point_v<Number>) {
            return std::bit_cast<std::uint64_t>(v);
        } else {
            return static_cast<std::uint64_t>(v);
        }
    }
    static void WriteAfresh(std::string& cell, Number v) {
        if constexpr (std::is_floating_point_v<Number>) {
            AssignShortestDecimal(cell, v);
        } else {
            WriteDecimal(cell, v);
        }
    }

    static constexpr int kPlaceBits = 8;
    struct Kept {
        std::uint64_t bits = 0;
        std::uint8_t size = 0;  // 0: nothing kept
        std::array<char, 23> text{};
    };
    std::array<Kept, std::size_t{1} << kPlaceBits> m_kept{};
};

// The two corners of a box laid from its low corner and its extents.
std::array<QvPoint3, 2> BoxPoints(double x, double y, double z, double dx, double dy, double dz) {
    return {QvPoint3(x, y, z), QvPoint3(x + dx, y + dy, z + dz)};
}

}  // namespace

namespace {

// The products of the object's world matrix entries with the box's low and high sides on each axis: each world
// corner and the world box are sums of them (with the matrix's offset), the same terms added in the same order as
// ToWorld adds them.
struct BoxTerms {
    const double (*m)[4];
    double product[3][3][2];

    BoxTerms(const CPO_QV* obj, const ContactPoly& poly) : m(obj->m_Matrix) {
        QvPoint3 lo, hi;
        if (poly.wholeObject || poly.points.size() < 2) {
            const double(&dim)[3] = Data(obj).dim;
            hi = {dim[0], dim[1], dim[2]};
        } else {
            lo = poly.points[0];
            hi = poly.points[1];
        }
        const double low[3] = {lo.x, lo.y, lo.z};
        const double high[3] = {hi.x, hi.y, hi.z};
        for (int row = 0; row < 3; ++row) {
            for (int axis = 0; axis < 3; ++axis) {
                product[row][axis][0] = m[row][axis] * low[axis];
                product[row][axis][1] = m[row][axis] * high[axis];
            }
        }
    }

    void Corners(std::array<QvPoint3, 8>& corners) const {
        const auto sum = [&](int row, int x, int y, int z) {
            return product[row][0][x] + product[row][1][y] + product[row][2][z] + m[row][3];
        };
        for (int i = 0; i < 8; ++i) {
            const int x = i & 1, y = (i >> 1) & 1, z = (i >> 2) & 1;
            corners[static_cast<std::size_t>(i)] = QvPoint3(sum(0, x, y, z), sum(1, x, y, z), sum(2, x, y, z));
        }
    }
};

void KeepCorners(const ContactPoly& poly, const BoxTerms& terms) {
    terms.Corners(poly.worldCorners);
    poly.worldCornersKnown = true;
#ifndef NDEBUG
    // Checked builds prove the box against the corners one by one.
    if (poly.worldBoxKnown) {
        for (int axis = 0; axis < 3; ++axis) {
            double low = INFINITY, high = -INFINITY;
            for (const QvPoint3& corner : poly.worldCorners) {
                low = std::min(low, corner[axis]);
                high = std::max(high, corner[axis]);
            }
            if (!(low == poly.worldLo[axis] && high == poly.worldHi[axis])) {
                std::fprintf(stderr, "contact box: the world box differs from the lowest and highest corners\n");
                std::abort();
            }
        }
    }
#endif
}

}  // namespace

void atrivo::detail::ContactBoxWorldBox(const CPO_QV* obj, const ContactPoly& poly) {
    if (poly.worldBoxKnown) return;
    const BoxTerms terms(obj, poly);
    // The box around the corners. When every product and offset is a number (their sum is), a corner's value on a
    // row grows with each of its terms, so the lowest corner takes the lower product on every column and the highest
    // the higher one: the very values the corners hold. Otherwise each side is the lowest or highest corner as a
    // comparison by corner finds it (a value that is no number is passed over).
    double total = 0.0;
    for (int row = 0; row < 3; ++row) {
        const double(&p)[3][2] = terms.product[row];
        total += p[0][0] + p[0][1] + p[1][0] + p[1][1] + p[2][0] + p[2][1] + terms.m[row][3];
    }
    QvPoint3 boxLo, boxHi;
    if (total - total == 0.0) {
        double boxLow[3], boxHigh[3];
        for (int row = 0; row < 3; ++row) {
            const double(&p)[3][2] = terms.product[row];
            const double offset = terms.m[row][3];
            boxLow[row] = std::min(p[0][0], p[0][1]) + std::min(p[1][0], p[1][1]) + std::min(p[2][0], p[2][1]) + offset;
            boxHigh[row] = std::max(p[0][0], p[0][1]) + std::max(p[1][0], p[1][1]) + std::max(p[2][0], p[2][1]) + offset;
        }
        boxLo = QvPoint3(boxLow[0], boxLow[1], boxLow[2]);
        boxHi = QvPoint3(boxHigh[0], boxHigh[1], boxHigh[2]);
        poly.worldModerate = Moderate(boxLo) && Moderate(boxHi);
    } else {
        KeepCorners(poly, terms);  // (corners are never known before the box)
        boxLo = QvPoint3(INFINITY, INFINITY, INFINITY);
        boxHi = QvPoint3(-INFINITY, -INFINITY, -INFINITY);
        for (const QvPoint3& corner : poly.worldCorners) {
            for (int axis = 0; axis < 3; ++axis) {
                boxLo[axis] = std::min(boxLo[axis], corner[axis]);
                boxHi[axis] = std::max(boxHi[axis], corner[axis]);
            }
        }
        poly.worldModerate = false;
    }
    poly.worldLo = boxLo;
    poly.worldHi = boxHi;
    poly.worldBoxKnown = true;
#ifndef NDEBUG
    // Checked builds work the corners out as well, and prove the box against them.
    KeepCorners(poly, terms);
#endif
}

const std::array<QvPoint3, 8>& atrivo::detail::ContactBoxWorldCorners(const CPO_QV* obj, const ContactPoly& poly) {
    ContactBoxWorldBox(obj, poly);
    if (!poly.worldCornersKnown) KeepCorners(poly, BoxTerms(obj, poly));
    return poly.worldCorners;
}

void atrivo::detail::ForgetContactWorldCorners(CPO_QV* obj) {
    for (const ContactPoly& poly : Data(obj).contactPolys) {
        poly.worldCornersKnown = false;
        poly.worldBoxKnown = false;
    }
}

namespace {

struct Interval {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    void Take(double v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    void Take(const Interval& o) {
        lo = std::min(lo, o.lo);
        hi = std::max(hi, o.hi);
    }
    // Overlap with [0, length].
    double OverlapWith(double length) const { return std::min(hi, length) - std::max(lo, 0.0); }
    // Distance of the interval from 0 (0 when it holds 0).
    double DistanceFromZero() const { return lo > 0.0 ? lo : (hi < 0.0 ? -hi : 0.0); }
};

// A direction with a single component that is not zero (the others exactly zero), as the edges and the normal of
// a face of an object standing square to the world have: the axis of that component and the component.
struct AxisDirection {
    int axis = -1;  // -1: the direction has more than one component
    double component = 0.0;
};

// The axis of a unit direction with a single component that is not zero (and is a number); -1 for any other.
AxisDirection AxisOf(const QvPoint3& direction) {
    AxisDirection found;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0.0) continue;
        if (found.axis >= 0 || !(std::fabs(direction[axis]) <= 2.0)) return AxisDirection{};
        found = AxisDirection{axis, direction[axis]};
    }
    return found;
}

// The probe rectangle in world coordinates: corner A, unit edge directions, edge lengths and unit normal; and,
// when the two edges and the normal each run along one world axis, those axes.
struct Probe {
    QvPoint3 a, u, v, n;
    double lengthU = 0.0;
    double lengthV = 0.0;
    bool valid = false;
    mutable AxisDirection axisU, axisV, axisN;

    Probe() = default;
    // A valid probe, each member written once.
    Probe(const QvPoint3& corner, const QvPoint3& unitU, const QvPoint3& unitV, const QvPoint3& normal, double lu,
          double lv)
        : a(corner), u(unitU), v(unitV), n(normal), lengthU(lu), lengthV(lv), valid(true) {}

    // True when u, v and n each run along one world axis and the corner A is a moderate number; found at the first
    // question (a probe that meets no polygon never asks).
    bool Square() const {
        if (m_square < 0) {
            axisU = AxisOf(u);
            axisV = AxisOf(v);
            axisN = AxisOf(n);
            m_square = axisU.axis >= 0 && axisV.axis >= 0 && axisN.axis >= 0 && Moderate(a) ? 1 : 0;
        }
        return m_square == 1;
    }

private:
    mutable int m_square = -1;
};

// The probe over the rectangle of three world points.
Probe MakeWorldProbe(const QvPoint3& a, const QvPoint3& b, const QvPoint3& c) {
    const QvPoint3 ab = Minus(b, a);
    const QvPoint3 ac = Minus(c, a);
    const double lengthU = Length(ab);
    const double lengthV = Length(ac);
    const QvPoint3 normal = Cross(ab, ac);
    const double normalLength = Length(normal);
    if (lengthU <= 0.0 || lengthV <= 0.0 || normalLength <= 0.0) return Probe();
    return Probe(a, Scaled(ab, 1.0 / lengthU), Scaled(ac, 1.0 / lengthV), Scaled(normal, 1.0 / normalLength), lengthU,
                 lengthV);
}

// The world box around the probe rectangle swept along its normal by depth, widened by the touch tolerance.
std::pair<QvPoint3, QvPoint3> ProbeBounds(const Probe& probe, double depth) {
    const QvPoint3 endU = Scaled(probe.u, probe.lengthU);
    const QvPoint3 endV = Scaled(probe.v, probe.lengthV);
    const QvPoint3 endN = Scaled(probe.n, depth);
    QvPoint3 lo = probe.a, hi = probe.a;
    // A corner is the corner point plus each edge or nothing, added in that order; the sum grows with each term, so
    // the lowest corner on an axis takes every term that is below zero and the highest every term above.
    for (int axis = 0; axis < 3; ++axis) {
        const double a = probe.a[axis];
        const double low = a + std::min(0.0, endU[axis]) + std::min(0.0, endV[axis]) + std::min(0.0, endN[axis]);
        const double high = a + std::max(0.0, endU[axis]) + std::max(0.0, endV[axis]) + std::max(0.0, endN[axis]);
        lo[axis] = std::min(lo[axis], low) - kTouchTolerance;
        hi[axis] = std::max(hi[axis], high) + kTouchTolerance;
    }
    return {lo, hi};
}

// The same for the rectangle alone. The normal's term swept by no depth is a zero (or no number, which the lower
// and higher of it and zero pass over): adding it could only turn a negative zero positive, and the tolerance taken
// off and added next gives the same sides from either zero. So it is left out.
[[gnu::noinline]] void RectangleBounds(const Probe& probe, QvPoint3& lo, QvPoint3& hi) {
    const auto sides = [](double a, double endU, double endV, double& low, double& high) {
        low = std::min(a, a + std::min(0.0, endU) + std::min(0.0, endV)) - kTouchTolerance;
        high = std::max(a, a + std::max(0.0, endU) + std::max(0.0, endV)) + kTouchTolerance;
    };
    // The edges' ends as Scaled gives them.
    sides(probe.a.x, probe.u.x * probe.lengthU, probe.v.x * probe.lengthV, lo.x, hi.x);
    sides(probe.a.y, probe.u.y * probe.lengthU, probe.v.y * probe.lengthV, lo.y, hi.y);
    sides(probe.a.z, probe.u.z * probe.lengthU, probe.v.z * probe.lengthV, lo.z, hi.z);
#ifndef NDEBUG
    // Checked builds prove the sides against the swept box of no depth.
    const auto [sweptLo, sweptHi] = ProbeBounds(probe, 0.0);
    if (!SameBytes(&lo, &sweptLo, sizeof lo) || !SameBytes(&hi, &sweptHi, sizeof hi)) {
        std::fprintf(stderr, "contact probe: the rectangle's bounds differ from the swept box of no depth\n");
        std::abort();
    }
#endif
}

// The probe over the rectangle of three points in the object's own frame.
Probe MakeProbe(const CPO_QV* obj, const QvPoint3& a, const QvPoint3& b, const QvPoint3& c) {
    return MakeWorldProbe(ToWorld(obj->m_Matrix, a), ToWorld(obj->m_Matrix, b), ToWorld(obj->m_Matrix, c));
}

// The touch filter in force, read once per probe: a polygon passes when the filter is empty or names its id.
class TouchFilter {
public:
    TouchFilter() {
        const std::vector<QvLong>& ids = AppData().touchFilter;
        m_ids = std::span<const QvLong>(ids);
        if (m_ids.size() == 1) m_single = m_ids.front();
    }
    bool Passes(QvLong id) const {
        // Most filters name a single id.
        if (m_ids.size() == 1) return m_single == id;
        return m_ids.empty() || std::find(m_ids.begin(), m_ids.end(), id) != m_ids.end();
    }
    // The set of the ids it passes (every one for an empty filter): the contact index leaves out the objects with
    // no polygon of them.
    std::uint64_t Ids() const {
        if (m_ids.empty()) return kEveryContactId;
        std::uint64_t bits = 0;
        for (const QvLong id : m_ids) bits |= ContactIdBit(id);
        return bits;
    }

private:
    std::span<const QvLong> m_ids;
    QvLong m_single = 0;
};

// How far a polygon's world box reaches along the probe's two edges and its normal, measured from the probe's
// corner.
struct ProbeSpan {
    Interval u, v, n;
};

ProbeSpan SpanAlongProbe(const Probe& probe, const CPO_QV* other, const ContactPoly& poly) {
    ProbeSpan span;
    for (const QvPoint3& corner : ContactBoxWorldCorners(other, poly)) {
        const QvPoint3 d = Minus(corner, probe.a);
        span.u.Take(Dot(d, probe.u));
        span.v.Take(Dot(d, probe.v));
        span.n.Take(Dot(d, probe.n));
    }
    return span;
}

// The reach of a polygon's world box along a probe direction that runs along one world axis. Each corner's reach
// is its coordinate on that axis less the probe corner's, times the direction's component (the other components
// add exact zeros); rounding keeps the order of the coordinates, so the box's two sides on the axis give the lowest
// and the highest reach of its corners, the very numbers the corners give one by one.
Interval AlongAxis(const AxisDirection& direction, double corner, double lo, double hi) {
    const double fromLo = (lo - corner) * direction.component;
    const double fromHi = (hi - corner) * direction.component;
    return direction.component > 0.0 ? Interval{fromLo, fromHi} : Interval{fromHi, fromLo};
}

// How far the polygon's world box reaches along the probe's normal and its two edges, measured from the probe's
// corner; the reach along the edges only when the box lies within the tolerance of the probe's plane (most polygons
// near the probe lie off it). False when it lies off the plane.
bool ReachInPlane(const Probe& probe, const CPO_QV* other, const ContactPoly& poly, Interval& u, Interval& v) {
    ContactBoxWorldBox(other, poly);
    // A probe square to the world over a box of moderate numbers: the box's sides give the reach.
    if (poly.worldModerate && probe.Square()) {
        const auto along = [&](const AxisDirection& direction) {
            const int axis = direction.axis;
            return AlongAxis(direction, probe.a[axis], poly.worldLo[axis], poly.worldHi[axis]);
        };
        const Interval n = along(probe.axisN);
        bool inPlane = n.DistanceFromZero() <= kTouchTolerance;
        if (inPlane) {
            u = along(probe.axisU);
            v = along(probe.axisV);
        }
#ifndef NDEBUG
        // Checked builds prove the reach against the corners one by one.
        ProbeSpan full;
        for (const QvPoint3& corner : ContactBoxWorldCorners(other, poly)) {
            const QvPoint3 d = Minus(corner, probe.a);
            full.u.Take(Dot(d, probe.u));
            full.v.Take(Dot(d, probe.v));
            full.n.Take(Dot(d, probe.n));
        }
        const auto same = [](const Interval& a, const Interval& b) { return a.lo == b.lo && a.hi == b.hi; };
        if (!same(n, full.n) || (inPlane && (!same(u, full.u) || !same(v, full.v)))) {
            std::fprintf(stderr, "contact probe: the reach of a box square to the probe differs from its corners'\n");
            std::abort();
        }
#endif
        return inPlane;
    }
    const std::array<QvPoint3, 8>& corners = ContactBoxWorldCorners(other, poly);
    Interval n;
    for (const QvPoint3& corner : corners) n.Take(Dot(Minus(corner, probe.a), probe.n));
    if (n.DistanceFromZero() > kTouchTolerance) return false;
    for (const QvPoint3& corner : corners) {
        const QvPoint3 d = Minus(corner, probe.a);
        u.Take(Dot(d, probe.u));
        v.Take(Dot(d, probe.v));
    }
    return true;
}

// The contact of other's filtered polygons with the probe, if any of them touches it; data is other's state.
bool Touches(const Probe& probe, const TouchFilter& filter, const CPO_QV* other, const CPO_QV_Data& data,
             TouchContact& contact) {
    Interval alongU, alongV;
    bool touching = false;
    for (const ContactPoly& poly : data.contactPolys) {
        if (!filter.Passes(poly.id)) continue;
        Interval u, v;
        if (!ReachInPlane(probe, other, poly, u, v)) continue;
        const bool overlapsBothEdges =
            u.OverlapWith(probe.lengthU) > kTouchTolerance && v.OverlapWith(probe.lengthV) > kTouchTolerance;
        if (!overlapsBothEdges) continue;
        alongU.Take(u);
        alongV.Take(v);
        touching = true;
    }
    if (!touching) return false;
    contact.guid.assign(data.guid);
    contact.classId = other->m_lClassID;
    contact.firstEdgeMin = alongU.lo;
    contact.firstEdgeMax = alongU.hi;
    contact.secondEdgeMin = alongV.lo;
    contact.secondEdgeMax = alongV.hi;
    return true;
}

}  // namespace

// ---- polygon helpers -------------------------------------------------------------------------------------------

CClPolygonHelper* GetClPolygonHelper() {
    static auto* helper = new CClPolygonHelper();
    return helper;
}

void CClPolygonHelper::MakeContactpolyQuader11(CPO_QV* obj, double x, double y, double z, double dx, double dy,
                                               double dz, QvLong id, QvLong flags, bool b1, bool b2) {
    const auto box = BoxPoints(x, y, z, dx, dy, dz);
    const QvLong values[] = {flags, b1, b2};
    AddContactPoly(obj, Laid{id, "MakeContactpolyQuader11", box, {}, false, values});
}

void CClPolygonHelper::PPQuader11(CPO_QV* obj, double x, double y, double z, double dx, double dy, double dz,
                                  QvLong id, QvLong flags, bool b, QvLong kind, QvLong extra) {
    const auto box = BoxPoints(x, y, z, dx, dy, dz);
    const QvLong values[] = {flags, b, kind, extra};
    AddContactPoly(obj, Laid{id, "PPQuader11", box, {}, false, values});
}

// The object's body box: laid under the contact type of element bodies, so that the touch filter of that type finds
// it as it finds a body box of MakeContactpolyQuader11.
void CClPolygonHelper::MOQuader02(CPO_QV* obj, double x, double y, double z, double dx, double dy, double dz,
                                  bool b) {
    const auto box = BoxPoints(x, y, z, dx, dy, dz);
    const QvLong values[] = {b};
    AddContactPoly(obj, Laid{kBodyBoxContactId, "MOQuader02", box, {}, false, values});
}

void CClPolygonHelper::PPQuader12(CPO_QV* obj, double x, double y, double z, double dx, double dy, double dz,
                                  QvLong id, bool b) {
    const auto box = BoxPoints(x, y, z, dx, dy, dz);
    const QvLong values[] = {b};
    AddContactPoly(obj, Laid{id, "PPQuader12", box, {}, false, values});
}

void CClPolygonHelper::PPQuader02(CPO_QV* obj, const QvPoint3& p1, const QvPoint3& p2, const QvPoint3& p3,
                                  const QvPoint3& p4, const QvPoint3& p5, const QvPoint3& p6, const QvPoint3& p7,
                                  const QvPoint3& p8, QvLong id, QvLong type) {
    QvPoint3 lo = p1;
    QvPoint3 hi = p1;
    for (const QvPoint3& p : {p2, p3, p4, p5, p6, p7, p8}) {
        lo = QvPoint3(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
        hi = QvPoint3(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
    }
    const auto box = BoxPoints(lo.x, lo.y, lo.z, hi.x - lo.x, hi.y - lo.y, hi.z - lo.z);
    const QvPoint3 given[] = {p1, p2, p3, p4, p5, p6, p7, p8};
    const QvLong values[] = {type};
    AddContactPoly(obj, Laid{id, "PPQuader02", box, given, false, values});
}

void CClPolygonHelper::MakeContactPoly(CPO_QV* obj, QvLong flags, QvLong id, const QvPoint3& a, const QvPoint3& b,
                                       const QvPoint3& c, const QvPoint3& d, const void*, const void*, const void*,
                                       const void*, const void*, const void*) {
    QvPoint3 lo = a, hi = a;
    for (const QvPoint3& p : {b, c, d}) {
        for (int axis = 0; axis < 3; ++axis) {
            lo[axis] = std::min(lo[axis], p[axis]);
            hi[axis] = std::max(hi[axis], p[axis]);
        }
    }
    const auto box = BoxPoints(lo.x, lo.y, lo.z, hi.x - lo.x, hi.y - lo.y, hi.z - lo.z);
    const QvPoint3 given[] = {a, b, c, d};
    const QvLong values[] = {flags};
    AddContactPoly(obj, Laid{id, "MakeContactPoly", box, given, false, values});
}

void CClPolygonHelper::PPQuader11(CPO_QV* obj, QvLong id, QvLong flags, bool b, QvLong kind, QvLong extra) {
    const QvLong values[] = {flags, b, kind, extra};
    AddContactPoly(obj, Laid{id, "PPQuader11", {}, {}, true, values});
}

// ---- touch queries ---------------------------------------------------------------------------------------------

namespace {

// Sets the filter to the id and, when not 0, the next one (out of line: most probes set the filter in force again).
[[gnu::noinline]] void SetTouchFilter(std::vector<QvLong>& filter, QvLong id, QvLong next) {
    filter.clear();
    filter.push_back(id);
    if (next != 0) filter.push_back(next);
}

}  // namespace

void CQvMc::TouchInfoSetFilter(QvLong id, QvLong next) {
    std::vector<QvLong>& filter = m_pData->touchFilter;
    const std::size_t size = next != 0 ? 2 : 1;
    if (filter.size() == size && filter[0] == id && (next == 0 || filter[1] == next)) return;
    SetTouchFilter(filter, id, next);
}

void CQvMc::TouchInfoFilterReset() { m_pData->touchFilter.clear(); }

void CQvMc::TouchInfoFilterAddFilter(QvLong id) { m_pData->touchFilter.push_back(id); }

QvLong CQvMc::TouchInfoGetRectangleInfo(CPO_QV* obj, const QvPoint3& a, const QvPoint3& b, const QvPoint3& c, QvLong,
                                        const char*, const std::string&) {
    auto& contacts = m_pData->lastProbe;
    // The contacts are written into the slots of the last probes' list, so that their GUID texts keep their storage.
    std::size_t found = 0;
    if (obj) {
        const Probe probe = MakeProbe(obj, a, b, c);
        if (probe.valid) {
            QvPoint3 lo, hi;
            RectangleBounds(probe, lo, hi);
            const TouchFilter filter;
            std::size_t slots = contacts.size();
            // The candidates come with their states: a candidate's state, polygons and GUID are read without its
            // object, which only a touching candidate's class is read from.
            for (const ContactCandidate& candidate : ContactCandidatesAround(obj, lo, hi, filter.Ids())) {
                if (candidate.data->beingDeleted) continue;
                if (found == slots) {
                    contacts.emplace_back();
                    ++slots;
                }
                if (Touches(probe, filter, candidate.obj, *candidate.data, contacts[found])) ++found;
            }
        }
    }
    m_pData->lastProbeCount = found;
    return static_cast<QvLong>(found);
}

namespace {

// Writes one row per contact over the table's rows, its six cells as the table's setters write them (numbers as
// their shortest decimal text). The former rows and cells are written over in place, so that their texts keep their
// storage; what the table held beyond the contacts goes.
[[gnu::noinline]] void WriteContactRows(std::vector<QVTABLE::CQVTableRow>& rows,
                                        const std::vector<TouchContact>& contacts, std::size_t count) {
    rows.resize(count);
    static KeptTexts<QvLong> classes;
    static KeptTexts<double> extents;
    for (std::size_t i = 0; i < count; ++i) {
        const TouchContact& c = contacts[i];
        std::vector<std::string>& cells = rows[i].m_cells;
        cells.resize(6);
        WriteCell(cells[0], c.guid);
        classes.Write(cells[1], c.classId);
        extents.Write(cells[2], c.firstEdgeMin);
        extents.Write(cells[3], c.firstEdgeMax);
        extents.Write(cells[4], c.secondEdgeMin);
        extents.Write(cells[5], c.secondEdgeMax);
    }
}

}  // namespace

void CQvMc::TouchInfoGetRectangleContactdataToTable(CQxStringDataTable* table) {
    if (!table) return;
    // Taking the rows forgets the table's text index, as a reset does. Most probes find nothing where the table
    // held nothing either: such a table is left as it is.
    std::vector<QVTABLE::CQVTableRow>& rows = table->Rows();
    const std::size_t count = m_pData->lastProbeCount;
    if (count == 0 && rows.empty()) return;
    WriteContactRows(rows, m_pData->lastProbe, count);
}

// ---- volume probe ------------------------------------------------------------------------------------------------

namespace {

// True when some filtered polygon of other overlaps the box [0, lengthU] x [0, lengthV] x [0, depth] spanned along
// the probe's two edges and its normal by more than the tolerance in each of the three directions.
bool OverlapsVolume(const Probe& probe, const TouchFilter& filter, double depth, const CPO_QV* other) {
    for (const ContactPoly& poly : Data(other).contactPolys) {
        if (!filter.Passes(poly.id)) continue;
        const auto [u, v, n] = SpanAlongProbe(probe, other, poly);
        if (u.OverlapWith(probe.lengthU) > kTouchTolerance && v.OverlapWith(probe.lengthV) > kTouchTolerance &&
            n.OverlapWith(depth) > kTouchTolerance) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Objects whose deletion has started still stand in the scene until they are destroyed, so the probe meets them;
// their GUIDs no longer find them (SearchLObyGuid), which is how callers tell them apart.
QvLong CQvMc::TouchGetVolumeInfo(const QvPoint3& p1, const QvPoint3& p2, const QvPoint3& p3, double depth, QvLong,
                                 CQxStringDataTable* table, CPO_QV* obj, double, const std::string&, bool) {
    if (table) table->Reset();
    if (!obj || depth <= 0.0) return 0;
    const Probe probe = MakeWorldProbe(p1, p2, p3);
    if (!probe.valid) return 0;
    const auto [lo, hi] = ProbeBounds(probe, depth);
    QvLong found = 0;
    const TouchFilter filter;
    for (CPO_QV* other : ContactCandidates(lo, hi, filter.Ids())) {
        if (IsSelfOrBelow(other, obj) || !OverlapsVolume(probe, filter, depth, other)) continue;
        if (table) table->Set(0, found, other->GetGUID());
        ++found;
    }
    return found;
}

// ---- ray probe ----------------------------------------------------------------------------------------------------

namespace {

// Where the world ray from s along the unit direction d enters the box of the polygon, as distance; none when it
// misses the box, enters it behind the start (beyond the tolerance) or starts inside it.
std::optional<double> RayEntry(const QvPoint3& s, const QvPoint3& d, const CPO_QV* other, const ContactPoly& poly) {
    const std::array<QvPoint3, 8>& c = ContactBoxWorldCorners(other, poly);
    double enter = -std::numeric_limits<double>::infinity();
    double leave = std::numeric_limits<double>::infinity();
    // The box's own axes: its edges from corner 0 along x (1), y (2) and z (4); a face polygon has no extent
    // across itself and is met where the ray crosses its plane, along the owner's axis.
    const std::array<QvPoint3, 3> units = {QvPoint3(1, 0, 0), QvPoint3(0, 1, 0), QvPoint3(0, 0, 1)};
    const QvPoint3 origin0 = ToWorld(other->m_Matrix, QvPoint3());
    std::size_t a = 0;
    for (const std::size_t corner : {std::size_t{1}, std::size_t{2}, std::size_t{4}}) {
        const QvPoint3 edge = Minus(c[corner], c[0]);
        const double extent = Length(edge);
        const QvPoint3 axis = extent > 0.0 ? Scaled(edge, 1.0 / extent)
                                           : Minus(ToWorld(other->m_Matrix, units[a]), origin0);
        ++a;
        if (Length(axis) <= 0.0) return std::nullopt;
        const double origin = Dot(Minus(s, c[0]), axis);
        const double speed = Dot(d, axis);
        if (std::fabs(speed) < 1e-12) {
            if (origin < -kTouchTolerance || origin > extent + kTouchTolerance) return std::nullopt;
            continue;
        }
        double t0 = (0.0 - origin) / speed;
        double t1 = (extent - origin) / speed;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    if (enter > leave + kTouchTolerance || enter < -kTouchTolerance) return std::nullopt;
    return std::max(enter, 0.0);
}

bool IsAncestor(const CPO_QV* other, const CPO_QV* obj) {
    for (const CPO_QV* o = Data(obj).parent; o; o = Data(o).parent) {
        if (o == other) return true;
    }
    return false;
}

}  // namespace

CPO_QV* CQvMc::TouchInfoGetIntersectionLineWithPoly(CPO_QV* obj, const QvPoint3& start, const QvPoint3& dir,
                                                    QvPoint3& hit, double& length, QvLong, const std::string&) {
    if (!obj || length < 0.0) return nullptr;
    const QvPoint3 s = ToWorld(obj->m_Matrix, start);
    const QvPoint3 towards = Minus(ToWorld(obj->m_Matrix, QvPoint3(start.x + dir.x, start.y + dir.y, start.z + dir.z)), s);
    const double speed = Length(towards);
    if (speed <= 0.0) return nullptr;
    const QvPoint3 d = Scaled(towards, 1.0 / speed);
    const QvPoint3 e = QvPoint3(s.x + d.x * length, s.y + d.y * length, s.z + d.z * length);
    QvPoint3 lo, hi;
    for (int axis = 0; axis < 3; ++axis) {
        lo[axis] = std::min(s[axis], e[axis]) - kTouchTolerance;
        hi[axis] = std::max(s[axis], e[axis]) + kTouchTolerance;
    }
    CPO_QV* nearest = nullptr;
    double best = length;
    const TouchFilter filter;
    for (CPO_QV* other : ContactCandidates(lo, hi, filter.Ids())) {
        if (Data(other).beingDeleted || IsSelfOrBelow(other, obj) || IsAncestor(other, obj)) continue;
        for (const ContactPoly& poly : Data(other).contactPolys) {
            if (!filter.Passes(poly.id)) continue;
            const std::optional<double> t = RayEntry(s, d, other, poly);
            if (t && *t <= best && (nearest == nullptr || *t < best)) {
                best = *t;
                nearest = other;
            }
        }
    }
    if (nearest == nullptr) return nullptr;
    const QvPoint3 unit = Scaled(dir, 1.0 / Length(dir));
    hit = QvPoint3(start.x + unit.x * best, start.y + unit.y * best, start.z + unit.z * best);
    length = best;
    return nearest;
}
