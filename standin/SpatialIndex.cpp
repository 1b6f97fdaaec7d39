#include "standin/SpatialIndex.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "standin/Internal.h"

namespace atrivo::detail {

namespace {

// The grid's cell width. Contact boxes of furniture span one to a few cells; a probe along a face visits a handful.
constexpr double kCell = 1024.0;
// An object whose box spans more cells than this, or lies beyond the grid's range, is kept apart and tested by every
// probe; a probe spanning more cells than this tests every object instead of visiting cells.
constexpr double kMaxCells = 512.0;
// Cell indices are packed in 21 bits per axis.
constexpr std::int64_t kCellRange = (std::int64_t{1} << 20) - 1;
// The boxes are compared with this much slack, so that rounding in the probe's own geometry never loses a contact;
// the exact test stays with the probe.
constexpr double kSlack = 1.0;

struct Entry {
    CPO_QV* obj = nullptr;
    QvPoint3 lo, hi;
    bool everywhere = false;  // no finite box: a candidate of every probe
    bool large = false;       // kept in the list of large objects rather than in cells
    std::vector<std::uint64_t> cells;
    std::uint64_t seen = 0;   // the last probe that met it
};

struct Index {
    std::unordered_map<const CPO_QV*, std::unique_ptr<Entry>> entries;
    std::unordered_map<std::uint64_t, std::vector<Entry*>> cells;
    std::vector<Entry*> large;
    std::uint64_t probes = 0;
    std::vector<CPO_QV*> found;  // the last probe's candidates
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

std::uint64_t PackCell(std::int64_t x, std::int64_t y, std::int64_t z) {
    const auto field = [](std::int64_t v) { return static_cast<std::uint64_t>(v + kCellRange) & 0x1FFFFFULL; };
    return field(x) << 42 | field(y) << 21 | field(z);
}

// The cell range of a box on every axis; false when it leaves the grid or spans too many cells.
bool CellRange(const QvPoint3& lo, const QvPoint3& hi, std::int64_t from[3], std::int64_t to[3]) {
    double cells = 1.0;
    for (int axis = 0; axis < 3; ++axis) {
        const double a = std::floor(lo[axis] / kCell);
        const double b = std::floor(hi[axis] / kCell);
        if (!(a >= -static_cast<double>(kCellRange) && b <= static_cast<double>(kCellRange) && a <= b)) return false;
        cells *= b - a + 1.0;
        from[axis] = static_cast<std::int64_t>(a);
        to[axis] = static_cast<std::int64_t>(b);
    }
    return cells <= kMaxCells;
}

bool Overlaps(const Entry& e, const QvPoint3& lo, const QvPoint3& hi) {
    if (e.everywhere) return true;
    for (int axis = 0; axis < 3; ++axis) {
        if (e.lo[axis] > hi[axis] + kSlack || e.hi[axis] < lo[axis] - kSlack) return false;
    }
    return true;
}

void Remove(Index& index, const CPO_QV* obj) {
    const auto it = index.entries.find(obj);
    if (it == index.entries.end()) return;
    Entry* entry = it->second.get();
    const auto drop = [entry](std::vector<Entry*>& list) {
        const auto at = std::find(list.begin(), list.end(), entry);
        if (at == list.end()) return;
        *at = list.back();
        list.pop_back();
    };
    if (entry->large) drop(index.large);
    for (const std::uint64_t key : entry->cells) {
        const auto cell = index.cells.find(key);
        if (cell == index.cells.end()) continue;
        drop(cell->second);
        if (cell->second.empty()) index.cells.erase(cell);
    }
    index.entries.erase(it);
}

// The box around the world corners of every contact polygon of the object; false when it has none.
bool WorldBox(const CPO_QV* obj, QvPoint3& lo, QvPoint3& hi) {
    const auto& polys = Data(obj).contactPolys;
    if (polys.empty()) return false;
    lo = QvPoint3(INFINITY, INFINITY, INFINITY);
    hi = QvPoint3(-INFINITY, -INFINITY, -INFINITY);
    for (const ContactPoly& poly : polys) {
        for (const QvPoint3& c : ContactBoxWorldCorners(obj, poly)) {
            for (int axis = 0; axis < 3; ++axis) {
                lo[axis] = std::min(lo[axis], c[axis]);
                hi[axis] = std::max(hi[axis], c[axis]);
            }
        }
    }
    return true;
}

// Files the object under its world box.
void Insert(Index& index, CPO_QV* obj, const QvPoint3& lo, const QvPoint3& hi) {
    auto entry = std::make_unique<Entry>();
    entry->obj = obj;
    entry->lo = lo;
    entry->hi = hi;
    bool finite = true;
    for (int axis = 0; axis < 3; ++axis) {
        finite = finite && std::isfinite(entry->lo[axis]) && std::isfinite(entry->hi[axis]);
    }
    entry->everywhere = !finite;
    std::int64_t from[3], to[3];
    if (!finite || !CellRange(entry->lo, entry->hi, from, to)) {
        entry->large = true;
        index.large.push_back(entry.get());
    } else {
        for (std::int64_t x = from[0]; x <= to[0]; ++x) {
            for (std::int64_t y = from[1]; y <= to[1]; ++y) {
                for (std::int64_t z = from[2]; z <= to[2]; ++z) {
                    const std::uint64_t key = PackCell(x, y, z);
                    entry->cells.push_back(key);
                    index.cells[key].push_back(entry.get());
                }
            }
        }
    }
    index.entries.emplace(obj, std::move(entry));
}

bool SameBox(const Entry& e, const QvPoint3& lo, const QvPoint3& hi) {
    for (int axis = 0; axis < 3; ++axis) {
        if (!(e.lo[axis] == lo[axis] && e.hi[axis] == hi[axis])) return false;
    }
    return true;
}

void TakeMoved(Index& index) {
    if (index.moved.empty()) return;
    for (CPO_QV* obj : index.moved) {
        QvPoint3 lo, hi;
        const bool boxed = WorldBox(obj, lo, hi);
        // Most objects are marked because their polygons were laid again where they were: their cells stay.
        const auto it = index.entries.find(obj);
        if (boxed && it != index.entries.end() && SameBox(*it->second, lo, hi)) continue;
        Remove(index, obj);
        if (boxed) Insert(index, obj, lo, hi);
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

const std::vector<CPO_QV*>& ContactCandidates(const QvPoint3& lo, const QvPoint3& hi) {
    Index& index = TheIndex();
    TakeMoved(index);
    const std::uint64_t probe = ++index.probes;
    std::vector<CPO_QV*>& found = index.found;
    found.clear();
    const auto meet = [&](Entry* e) {
        if (e->seen == probe) return;
        e->seen = probe;
        if (Overlaps(*e, lo, hi)) found.push_back(e->obj);
    };
    for (Entry* e : index.large) meet(e);
    QvPoint3 wideLo = lo, wideHi = hi;
    for (int axis = 0; axis < 3; ++axis) {
        wideLo[axis] -= kSlack;
        wideHi[axis] += kSlack;
    }
    std::int64_t from[3], to[3];
    if (CellRange(wideLo, wideHi, from, to)) {
        for (std::int64_t x = from[0]; x <= to[0]; ++x) {
            for (std::int64_t y = from[1]; y <= to[1]; ++y) {
                for (std::int64_t z = from[2]; z <= to[2]; ++z) {
                    const auto cell = index.cells.find(PackCell(x, y, z));
                    if (cell == index.cells.end()) continue;
                    for (Entry* e : cell->second) meet(e);
                }
            }
        }
    } else {
        // A probe over a large part of the plan (or with bounds that are no number) tests every object.
        for (const auto& [obj, e] : index.entries) meet(e.get());
    }
    if (found.empty()) return found;
    RenumberForLookUp(index, found);
    std::erase_if(found, [&](const CPO_QV* obj) { return Data(obj).walkStamp != index.walkStamp; });
    if (found.size() > 1) {
        std::sort(found.begin(), found.end(),
                  [](const CPO_QV* a, const CPO_QV* b) { return Data(a).walkPos < Data(b).walkPos; });
    }
    return found;
}

}  // namespace atrivo::detail
