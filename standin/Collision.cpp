// Collision information: whether an object's box polygons overlap those of another object.
#include <algorithm>
#include <array>
#include <limits>

#include "host/ObjKitDll.h"
#include "standin/Internal.h"

using namespace atrivo::detail;

namespace {

// Overlap an intersection needs along every world axis.
constexpr double kCollisionTolerance = 0.01;

struct WorldBox {
    std::array<double, 3> lo{};
    std::array<double, 3> hi{};
};

// The world extent of a box polygon (the axis-aligned box around its eight corners).
WorldBox ExtentOf(const CPO_QV* obj, const ContactPoly& poly) {
    // With the whole object meant, or fewer than two points stored, the box runs from a default
    // point to the object's dimensions.
    QvPoint3 a, b(obj->GetDimX(), obj->GetDimY(), obj->GetDimZ());
    if (!poly.wholeObject && poly.points.size() >= 2) {
        a = poly.points[0];
        b = poly.points[1];
    }
    WorldBox box;
    // Inverted bounds, so that the first corner sets both ends on each axis.
    box.lo.fill(std::numeric_limits<double>::infinity());
    box.hi.fill(-std::numeric_limits<double>::infinity());
    const auto& m = obj->m_Matrix;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick x, y and z from b when set, else from a: i = 5 gives (b.x,
        // a.y, b.z). Under rotation any corner can be the extreme one.
        const QvPoint3 p((i & 1) ? b.x : a.x, (i & 2) ? b.y : a.y, (i & 4) ? b.z : a.z);
        for (int r = 0; r < 3; ++r) {
            const double w = m[r][0] * p.x + m[r][1] * p.y + m[r][2] * p.z + m[r][3];
            box.lo[static_cast<std::size_t>(r)] = std::min(box.lo[static_cast<std::size_t>(r)], w);
            box.hi[static_cast<std::size_t>(r)] = std::max(box.hi[static_cast<std::size_t>(r)], w);
        }
    }
    return box;
}

bool Overlap(const WorldBox& a, const WorldBox& b) {
    for (std::size_t r = 0; r < 3; ++r) {
        // The shared length is negative across a gap. Spans 0 to 100 and 100 to 200 share 0, so
        // boxes that merely touch do not overlap.
        if (std::min(a.hi[r], b.hi[r]) - std::max(a.lo[r], b.lo[r]) <= kCollisionTolerance) return false;
    }
    return true;
}

// Starts at the parent, so an object is not its own ancestor.
bool IsAncestorOf(const CPO_QV* ancestor, const CPO_QV* obj) {
    for (const CPO_QV* o = Data(obj).parent; o; o = Data(o).parent) {
        if (o == ancestor) return true;
    }
    return false;
}

// Empty for an object without contact polygons, which therefore collides with nothing.
std::vector<WorldBox> BoxesOf(const CPO_QV* obj) {
    std::vector<WorldBox> boxes;
    for (const ContactPoly& poly : Data(obj).contactPolys) boxes.push_back(ExtentOf(obj, poly));
    return boxes;
}

}  // namespace

bool CQvCollisionInfo::HasCollision() const {
    if (!m_pOwner) return false;
    const std::vector<WorldBox> own = BoxesOf(m_pOwner);
    if (own.empty()) return false;
    bool hit = false;
    ForEachInTree(AppData().scene, [&](CPO_QV* other) {
        // A return leaves only this visit, not the walk, so once there is a hit the later visits
        // end here.
        if (hit || other == m_pOwner || Data(other).beingDeleted) return;
        // Relatives in a direct line are exempt in both directions; siblings are still compared.
        if (IsAncestorOf(other, m_pOwner) || IsAncestorOf(m_pOwner, other)) return;
        for (const WorldBox& theirs : BoxesOf(other)) {
            for (const WorldBox& mine : own) {
                if (Overlap(mine, theirs)) {
                    hit = true;
                    return;
                }
            }
        }
    });
    return hit;
}

CQvCollisionInfo* CPO_QV::CollisionGetCollsionInfo() { return &m_pData->collision; }
