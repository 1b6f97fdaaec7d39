#include "standin/SpatialIndex.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "standin/Internal.h"

namespace atrivo::detail {

namespace {

constexpr double kFinestCell = 256.0;
constexpr int kLevels = 24;
// A query spanning more cells of a level than this scans the level's occupied cells instead.
constexpr double kMaxCellsPerQuery = 4096.0;
const double kSqrt3 = std::sqrt(3.0);

struct CellKey {
    int level;
    std::int64_t x, y, z;
    bool operator==(const CellKey&) const = default;
};

struct CellHash {
    std::size_t operator()(const CellKey& k) const {
        std::uint64_t h = static_cast<std::uint64_t>(k.level) * 0x9E3779B97F4A7C15ULL;
        for (const std::int64_t v : {k.x, k.y, k.z}) {
            h ^= static_cast<std::uint64_t>(v) + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
        }
        return static_cast<std::size_t>(h);
    }
};

// Where an object sits: its sphere and its cell (level -1: the objects too large or not finite, always candidates).
struct Entry {
    QvPoint3 centre;
    double radius = 0.0;
    CellKey cell{};
};

struct Index {
    std::unordered_map<const CPO_QV*, Entry> entries;
    std::unordered_map<CellKey, std::vector<CPO_QV*>, CellHash> cells;
    std::vector<CPO_QV*> unbounded;
    std::size_t perLevel[kLevels] = {};
    std::unordered_set<CPO_QV*> moved;

    // The numbering of the scene walk in force; renumbered before a probe after the tree changed, or before a
    // look-up that meets an object which joined since.
    std::uint64_t walkStamp = 0;
    std::size_t walkCount = 0;
    bool walkStale = true;
    std::unordered_set<const CPO_QV*> joined;
};

Index& TheIndex() {
    static auto* index = new Index();  // lives as long as the process, like the host state
    return *index;
}

// Cell widths by level: the finest cell doubled once per level.
constexpr std::array<double, kLevels> kCellSizes = [] {
    std::array<double, kLevels> sizes{};
    double size = kFinestCell;
    for (double& s : sizes) {
        s = size;
        size *= 2.0;
    }
    return sizes;
}();

double CellSize(int level) { return kCellSizes[static_cast<std::size_t>(level)]; }

// Cell indices stay well inside the 64-bit range; a coordinate beyond them (about 2.3e21 mm at the coarsest
// level) or not finite has no cell.
constexpr double kLargestCellIndex = 9.0e15;

bool CellCoordinate(double v, int level, std::int64_t& cell) {
    const double index = std::floor(v / CellSize(level));
    if (!(std::fabs(index) <= kLargestCellIndex)) return false;
    cell = static_cast<std::int64_t>(index);
    return true;
}

void Remove(Index& index, const CPO_QV* obj) {
    const auto it = index.entries.find(obj);
    if (it == index.entries.end()) return;
    const CellKey& key = it->second.cell;
    std::vector<CPO_QV*>& list = key.level < 0 ? index.unbounded : index.cells[key];
    list.erase(std::find(list.begin(), list.end(), obj));
    if (key.level >= 0) {
        --index.perLevel[key.level];
        if (list.empty()) index.cells.erase(key);
    }
    index.entries.erase(it);
}

// The sphere around the world corners of every contact polygon of the object; false when it has none.
bool BoundingSphere(const CPO_QV* obj, QvPoint3& centre, double& radius) {
    const auto& polys = Data(obj).contactPolys;
    if (polys.empty()) return false;
    QvPoint3 lo(INFINITY, INFINITY, INFINITY), hi(-INFINITY, -INFINITY, -INFINITY);
    for (const ContactPoly& poly : polys) {
        for (const QvPoint3& c : ContactBoxWorldCorners(obj, poly)) {
            for (int axis = 0; axis < 3; ++axis) {
                lo[axis] = std::min(lo[axis], c[axis]);
                hi[axis] = std::max(hi[axis], c[axis]);
            }
        }
    }
    centre = QvPoint3((lo.x + hi.x) / 2.0, (lo.y + hi.y) / 2.0, (lo.z + hi.z) / 2.0);
    radius = std::sqrt((hi.x - lo.x) * (hi.x - lo.x) + (hi.y - lo.y) * (hi.y - lo.y) + (hi.z - lo.z) * (hi.z - lo.z)) /
             2.0;
    return true;
}

void Insert(Index& index, CPO_QV* obj) {
    Entry entry;
    if (!BoundingSphere(obj, entry.centre, entry.radius)) return;
    int level = 0;
    while (level < kLevels && CellSize(level) < 2.0 * entry.radius) ++level;
    CellKey cell{level, 0, 0, 0};
    const bool inCell = std::isfinite(entry.radius) && level < kLevels &&
                        CellCoordinate(entry.centre.x, level, cell.x) &&
                        CellCoordinate(entry.centre.y, level, cell.y) && CellCoordinate(entry.centre.z, level, cell.z);
    if (!inCell) {
        entry.cell.level = -1;
        index.unbounded.push_back(obj);
    } else {
        entry.cell = cell;
        index.cells[entry.cell].push_back(obj);
        ++index.perLevel[level];
    }
    index.entries.emplace(obj, entry);
}

void TakeMoved(Index& index) {
    if (index.moved.empty()) return;
    for (CPO_QV* obj : index.moved) {
        Remove(index, obj);
        Insert(index, obj);
    }
    // A fresh set rather than clear(): clearing walks every bucket, and a plan's load leaves thousands of them.
    index.moved = {};
}

void Number(Index& index, const CPO_QV* obj) {
    CPO_QV_Data& d = Data(obj);
    d.walkStamp = index.walkStamp;
    d.walkPos = index.walkCount++;
    for (const CPO_QV* child : d.children) Number(index, child);
}

void Renumber(Index& index) {
    ++index.walkStamp;
    index.walkCount = 0;
    Number(index, AppData().scene);
    index.walkStale = false;
    // A fresh set rather than clear(), as for the moved objects.
    if (!index.joined.empty()) index.joined = {};
}

// Renumbers when the tree changed or one of the objects joined since the last numbering.
template <class Objects>
void RenumberForLookUp(Index& index, const Objects& objects) {
    if (index.walkStale) {
        Renumber(index);
        return;
    }
    if (index.joined.empty()) return;
    for (const CPO_QV* obj : objects) {
        if (index.joined.count(obj) != 0) {
            Renumber(index);
            return;
        }
    }
}

// True when the sphere can reach the box: its centre lies in the box widened by radius * sqrt(3).
bool MayReach(const Entry& e, const QvPoint3& lo, const QvPoint3& hi) {
    if (e.cell.level < 0) return true;
    const double widen = e.radius * kSqrt3;
    for (int axis = 0; axis < 3; ++axis) {
        if (e.centre[axis] < lo[axis] - widen || e.centre[axis] > hi[axis] + widen) return false;
    }
    return true;
}

void CollectLevel(const Index& index, int level, const QvPoint3& lo, const QvPoint3& hi,
                  std::vector<CPO_QV*>& out) {
    const double widen = CellSize(level) / 2.0 * kSqrt3;
    std::int64_t from[3], to[3];
    double cells = 1.0;
    double a[3], b[3];
    for (int axis = 0; axis < 3; ++axis) {
        a[axis] = std::floor((lo[axis] - widen) / CellSize(level));
        b[axis] = std::floor((hi[axis] + widen) / CellSize(level));
        cells *= b[axis] - a[axis] + 1.0;
    }
    // A bound that is no number leaves cells that is none, and the level is scanned whole. Otherwise the range is
    // cut at the largest cell index, beyond which no object has a cell.
    for (int axis = 0; axis < 3 && cells <= kMaxCellsPerQuery; ++axis) {
        from[axis] = static_cast<std::int64_t>(std::clamp(a[axis], -kLargestCellIndex, kLargestCellIndex));
        to[axis] = static_cast<std::int64_t>(std::clamp(b[axis], -kLargestCellIndex, kLargestCellIndex));
    }
    if (!(cells <= kMaxCellsPerQuery)) {
        for (const auto& [key, list] : index.cells) {
            if (key.level == level) out.insert(out.end(), list.begin(), list.end());
        }
        return;
    }
    for (std::int64_t x = from[0]; x <= to[0]; ++x) {
        for (std::int64_t y = from[1]; y <= to[1]; ++y) {
            for (std::int64_t z = from[2]; z <= to[2]; ++z) {
                const auto it = index.cells.find(CellKey{level, x, y, z});
                if (it != index.cells.end()) out.insert(out.end(), it->second.begin(), it->second.end());
            }
        }
    }
}

}  // namespace

void SpatialMarkMoved(CPO_QV* obj) { TheIndex().moved.insert(obj); }

void SpatialForget(const CPO_QV* obj) {
    Index& index = TheIndex();
    index.moved.erase(const_cast<CPO_QV*>(obj));
    index.joined.erase(obj);
    Remove(index, obj);
}

void SpatialTreeChanged() { TheIndex().walkStale = true; }

void SpatialLeafJoined(CPO_QV* obj) { TheIndex().joined.insert(obj); }

std::uint64_t SceneWalkNumbering() {
    Index& index = TheIndex();
    if (index.walkStale || !index.joined.empty()) Renumber(index);
    return index.walkStamp;
}

std::uint64_t SceneWalkNumberingFor(const std::vector<CPO_QV*>& objects) {
    Index& index = TheIndex();
    RenumberForLookUp(index, objects);
    return index.walkStamp;
}

void LeftTheTree(CPO_QV* obj) { Data(obj).walkStamp = 0; }

std::vector<CPO_QV*> ContactCandidates(const QvPoint3& lo, const QvPoint3& hi) {
    Index& index = TheIndex();
    TakeMoved(index);
    std::vector<CPO_QV*> found = index.unbounded;
    for (int level = 0; level < kLevels; ++level) {
        if (index.perLevel[level] != 0) CollectLevel(index, level, lo, hi, found);
    }
    RenumberForLookUp(index, found);
    std::vector<std::pair<std::size_t, CPO_QV*>> ordered;
    ordered.reserve(found.size());
    for (CPO_QV* obj : found) {
        const CPO_QV_Data& d = Data(obj);
        if (d.walkStamp == index.walkStamp && MayReach(index.entries.at(obj), lo, hi)) {
            ordered.emplace_back(d.walkPos, obj);
        }
    }
    if (ordered.size() > 1) std::sort(ordered.begin(), ordered.end());
    std::vector<CPO_QV*> out;
    out.reserve(ordered.size());
    for (const auto& [pos, obj] : ordered) out.push_back(obj);
    return out;
}

}  // namespace atrivo::detail
