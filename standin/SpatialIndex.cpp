#include "standin/SpatialIndex.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "standin/HeapPages.h"
#include "standin/Internal.h"

namespace atrivo::detail {

namespace {

// The grid's cell width. A piece of furniture and the neighbourhood probed around it lie in one or two cells on each
// axis: filing a body and collecting a neighbourhood visit a few cells, each holding the bodies of a few metres.
constexpr double kCell = 4096.0;
// An object whose box spans more cells than this, or lies beyond the grid's range, is kept apart and tested by every
// probe; a probe spanning more cells than this tests every object instead of visiting cells.
constexpr double kMaxCells = 512.0;
// Cell indices are packed in 21 bits per axis.
constexpr std::int64_t kCellRange = (std::int64_t{1} << 20) - 1;
// The boxes are compared with this much slack, so that rounding in the probe's own geometry never loses a contact;
// the exact test stays with the probe.
constexpr double kSlack = 1.0;

using Entry = SpatialEntry;

// The cells an entry is filed in, as places in the grid's list of cells. The box of a piece of furniture meets a few
// cells: they are held in place, so that filing an object takes no block of its own; a box over more cells keeps the
// rest in a list.
class CellKeys {
public:
    void push_back(std::uint32_t cell) {
        if (m_count < kInPlace) {
            m_inPlace[m_count] = cell;
        } else {
            m_more.push_back(cell);
        }
        ++m_count;
    }
    void clear() {
        m_count = 0;
        m_more.clear();
    }
    template <class Visit>
    void ForEach(Visit visit) const {
        for (std::uint32_t i = 0; i < std::min(m_count, kInPlace); ++i) visit(m_inPlace[i]);
        for (const std::uint32_t cell : m_more) visit(cell);
    }

private:
    static constexpr std::uint32_t kInPlace = 4;
    std::uint32_t m_count = 0;
    std::array<std::uint32_t, kInPlace> m_inPlace{};
    std::vector<std::uint32_t> m_more;
};

// The entries filed in one cell of the grid, in no particular order (a probe sorts its candidates by the walk). The
// few pieces of furniture standing in a cell are held in place; more go to a list.
class Cell {
public:
    void Add(Entry* entry) {
        if (m_count < kInPlace) {
            m_inPlace[m_count] = entry;
        } else {
            m_more.push_back(entry);
        }
        ++m_count;
    }
    // Takes the entry out, the last one moving into its place.
    void Drop(const Entry* entry) {
        for (std::size_t i = 0; i < m_count; ++i) {
            Entry*& slot = At(i);
            if (slot != entry) continue;
            slot = At(m_count - 1);
            if (m_count > kInPlace) m_more.pop_back();
            --m_count;
            return;
        }
    }
    template <class Visit>
    void ForEach(Visit visit) const {
        if (m_count <= kInPlace) {
            for (std::size_t i = 0; i < m_count; ++i) visit(m_inPlace[i]);
            return;
        }
        for (Entry* entry : m_inPlace) visit(entry);
        for (Entry* entry : m_more) visit(entry);
    }

private:
    static constexpr std::size_t kInPlace = 4;
    Entry*& At(std::size_t i) { return i < kInPlace ? m_inPlace[i] : m_more[i - kInPlace]; }
    std::array<Entry*, kInPlace> m_inPlace{};
    std::size_t m_count = 0;
    std::vector<Entry*> m_more;
};

// The grid's cells by their packed keys: an open-addressed table of keys beside the cells themselves, in the order
// they were made. A cell that is left empty stays, so that an object moving between cells makes no new cell.
class CellTable {
public:
    // The place of the cell under the key, made empty at its first use.
    std::uint32_t Place(std::uint64_t key) {
        if (4 * (m_cells.size() + 1) > m_slots.size()) Grow();
        Slot& slot = m_slots[SlotOf(key)];
        if (slot.key == kFree) {
            slot.key = key;
            slot.cell = static_cast<std::uint32_t>(m_cells.size());
            m_cells.emplace_back();
        }
        return slot.cell;
    }
    CellTable() {
        Grow();
        m_cells.reserve(kFirstSlots / 4);
    }

    // The cell under the key; null when none was ever made there.
    const Cell* Find(std::uint64_t key) const {
        const Slot& slot = m_slots[SlotOf(key)];
        return slot.key == kFree ? nullptr : &m_cells[slot.cell];
    }
    Cell& operator[](std::uint32_t place) { return m_cells[place]; }

private:
    // Packed keys use 63 bits: this one is no cell's.
    static constexpr std::uint64_t kFree = ~std::uint64_t{0};
    struct Slot {
        std::uint64_t key = kFree;
        std::uint32_t cell = 0;
    };

    // The slot holding the key, or the free slot where it would go.
    std::size_t SlotOf(std::uint64_t key) const {
        const std::size_t mask = m_slots.size() - 1;
        // The high bits of the product mix every field of the key.
        std::size_t at = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> m_shift);
        while (m_slots[at].key != key && m_slots[at].key != kFree) at = (at + 1) & mask;
        return at;
    }
    void Grow() {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(std::max(kFirstSlots, 2 * old.size()), Slot{});
        m_shift = 64 - std::countr_zero(m_slots.size());
        for (const Slot& slot : old) {
            if (slot.key != kFree) m_slots[SlotOf(slot.key)] = slot;
        }
    }

    // Room for the cells of a plan of about a thousand products from the start.
    static constexpr std::size_t kFirstSlots = 16384;
    std::vector<Slot> m_slots;
    int m_shift = 64;
    std::vector<Cell> m_cells;
};

}  // namespace

// An object's filing: the object reaches it without a search, and it comes from the pool of blocks of its size. Two
// cache lines from a pool whose slabs start on one: a look-up reads the first line of every entry of the cells it
// visits, and the second only of those whose boxes meet its own, with the object's state (for its label in the walk)
// reached from there.
struct SpatialEntry {
    QvPoint3 lo, hi;
    std::uint64_t ids = 0;    // the set of its polygons' ids
    std::uint32_t place = 0;  // its place in the index's list of entries
    bool everywhere = false;  // no finite box: a candidate of every probe
    bool large = false;       // kept in the list of large objects rather than in cells
    CPO_QV* obj = nullptr;
    const CPO_QV_Data* data = nullptr;  // the object's state
    CellKeys cells;

    static void* operator new(std::size_t size) { return TakeBlockOf<SpatialEntry>(size); }
    static void operator delete(void* block, std::size_t size) { GiveBlockOf<SpatialEntry>(block, size); }
};
static_assert(sizeof(SpatialEntry) == 128);

namespace {

// An entry met by a look-up, with its object's label in the walk.
struct Met {
    std::uint64_t walkPos = 0;
    Entry* entry = nullptr;
};

// A candidate of a kept neighbourhood: its object, box and polygon ids as filed, and its label in the walk.
struct NearBox {
    QvPoint3 lo, hi;
    CPO_QV* obj = nullptr;
    const CPO_QV_Data* data = nullptr;
    std::uint64_t walkPos = 0;
    std::uint64_t ids = 0;
    bool everywhere = false;
};

struct Index {
    std::vector<Entry*> entries;  // every filed object's entry, in no particular order
    CellTable cells;
    std::vector<Entry*> large;
    std::vector<CPO_QV*> found;  // the last probe's candidates
    std::vector<ContactCandidate> foundAround;  // the last owner's probe's candidates
    std::vector<Met> collected;  // their entries
    // Objects whose contact boxes may have changed since the last probe, each once (its place is kept with the
    // object); an object destroyed meanwhile leaves a null.
    std::vector<CPO_QV*> moved;

    // The numbering of the scene walk in force; renumbered before a look-up after the tree was reordered or a gap
    // between two labels ran out. A leaf that joins takes a label between its neighbours in the walk at once.
    std::uint64_t walkStamp = 0;
    std::uint64_t walkCount = 0;
    bool walkStale = true;
    // Counts every change of the walk's membership by a join or a numbering, for lists kept in walk order.
    std::uint64_t walkVersion = 0;

    // Counts every change that can change the candidates of a box: an object filed, moved in the grid, taken out or
    // holding polygons of other ids, the walk numbered again or its membership changed.
    std::uint64_t version = 1;
    // The candidates of the last neighbourhood asked for (ContactCandidatesAround), in walk order, good while the
    // version is the one they were found at: their entries and beside them their boxes; and those of them that lie
    // outside the subtree of the owner they were last sorted for (nearOwner), read in one pass by each probe.
    QvPoint3 nearLo, nearHi;
    std::uint64_t nearVersion = 0;
    std::vector<Met> nearEntries;
    std::vector<NearBox> nearBoxes;
    const CPO_QV* nearOwner = nullptr;
    std::vector<NearBox> nearOthers;
};

// Labels of a full numbering lie this far apart (room for some ten million objects); a leaf that joins takes its
// predecessor's label plus a share of the gap to its successor, at most a fixed step: children appended one after
// another take equal steps while the gap is wide (tens of thousands fit into one gap, where ever smaller shares of
// what is left ran out after some eight hundred), and each keeps room for the children later appended below it.
constexpr std::uint64_t kLabelGap = std::uint64_t{1} << 40;
constexpr std::uint64_t kJoinShare = 32;
constexpr std::uint64_t kJoinStep = std::uint64_t{1} << 24;

[[gnu::always_inline]] inline Index& TheIndex() {
    static auto* index = new Index();  // lives as long as the process, like the host state
    return *index;
}

std::uint64_t PackCell(std::int64_t x, std::int64_t y, std::int64_t z) {
    const auto field = [](std::int64_t v) { return static_cast<std::uint64_t>(v + kCellRange) & 0x1FFFFFULL; };
    return field(x) << 42 | field(y) << 21 | field(z);
}

// The whole number at or below v, for a v within the grid's range (a truncation, one less below zero).
std::int64_t FloorWithinGrid(double v) {
    const auto truncated = static_cast<std::int64_t>(v);
    return static_cast<double>(truncated) > v ? truncated - 1 : truncated;
}

#ifndef NDEBUG
// The cell range as the floors of the shares give it, for checked builds to prove the whole-number range against.
bool CellRangeByFloors(const QvPoint3& lo, const QvPoint3& hi, std::int64_t from[3], std::int64_t to[3]) {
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
#endif

// The cell range of a box on every axis; false when it leaves the grid or spans too many cells. The cell of a
// coordinate is the whole number at or below its share of the cell width, which lies in the grid exactly when the
// share does (the grid's bounds are whole numbers); a share that is no number lies in no grid.
bool CellRangeOnce(const QvPoint3& lo, const QvPoint3& hi, std::int64_t from[3], std::int64_t to[3]) {
    std::int64_t cells = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const double a = lo[axis] / kCell;
        const double b = hi[axis] / kCell;
        if (!(a >= -static_cast<double>(kCellRange) && b < static_cast<double>(kCellRange) + 1.0)) return false;
        from[axis] = FloorWithinGrid(a);
        to[axis] = FloorWithinGrid(b);
        if (from[axis] > to[axis]) return false;
        // The count only grows with each axis: past the limit, the box spans too many cells whatever follows.
        cells *= to[axis] - from[axis] + 1;
        if (cells > static_cast<std::int64_t>(kMaxCells)) return false;
    }
    return true;
}

bool CellRange(const QvPoint3& lo, const QvPoint3& hi, std::int64_t from[3], std::int64_t to[3]) {
    const bool within = CellRangeOnce(lo, hi, from, to);
#ifndef NDEBUG
    std::int64_t fullFrom[3], fullTo[3];
    const bool fullWithin = CellRangeByFloors(lo, hi, fullFrom, fullTo);
    if (within != fullWithin ||
        (within && (!std::equal(from, from + 3, fullFrom) || !std::equal(to, to + 3, fullTo)))) {
        std::fprintf(stderr, "contact grid: the cell range differs from the floors of the shares\n");
        std::abort();
    }
#endif
    return within;
}

// A probe box widened by the slack on every side, to meet filed boxes against.
struct Reach {
    QvPoint3 lo, hi;
    Reach(const QvPoint3& probeLo, const QvPoint3& probeHi) {
        for (int axis = 0; axis < 3; ++axis) {
            lo[axis] = probeLo[axis] - kSlack;
            hi[axis] = probeHi[axis] + kSlack;
        }
    }
};

bool Meets(bool everywhere, const QvPoint3& boxLo, const QvPoint3& boxHi, const Reach& reach) {
    if (everywhere) return true;
    for (int axis = 0; axis < 3; ++axis) {
        if (boxLo[axis] > reach.hi[axis] || boxHi[axis] < reach.lo[axis]) return false;
    }
    return true;
}

bool Overlaps(const Entry& e, const Reach& reach) { return Meets(e.everywhere, e.lo, e.hi, reach); }

// Takes the entry out of the grid's cells or the list of large objects. A cell that is left empty stays, so that an
// object moving between cells makes no new cell; the entry keeps the room of its list of cells.
void Unfile(Index& index, Entry& entry) {
    const auto drop = [&entry](std::vector<Entry*>& list) {
        const auto at = std::find(list.begin(), list.end(), &entry);
        if (at == list.end()) return;
        *at = list.back();
        list.pop_back();
    };
    if (entry.large) drop(index.large);
    entry.cells.ForEach([&](std::uint32_t cell) { index.cells[cell].Drop(&entry); });
    entry.cells.clear();
    entry.large = false;
}

void Remove(Index& index, const CPO_QV* obj) {
    Entry*& filed = Data(obj).spatialEntry;
    if (filed == nullptr) return;
    ++index.version;
    Unfile(index, *filed);
    Entry* const last = index.entries.back();
    last->place = filed->place;
    index.entries[filed->place] = last;
    index.entries.pop_back();
    delete filed;
    filed = nullptr;
}

// The box around the world corners of every contact polygon of the object, and the set of their ids; false when it
// has none.
bool WorldBox(const CPO_QV* obj, QvPoint3& lo, QvPoint3& hi, std::uint64_t& ids) {
    const auto& polys = Data(obj).contactPolys;
    if (polys.empty()) return false;
    lo = QvPoint3(INFINITY, INFINITY, INFINITY);
    hi = QvPoint3(-INFINITY, -INFINITY, -INFINITY);
    ids = 0;
    // Each polygon's world box is the lowest and highest of its corners: the lowest and highest of those boxes are
    // the lowest and highest of every corner.
    for (const ContactPoly& poly : polys) {
        ids |= ContactIdBit(poly.id);
        ContactBoxWorldBox(obj, poly);
        for (int axis = 0; axis < 3; ++axis) {
            lo[axis] = std::min(lo[axis], poly.worldLo[axis]);
            hi[axis] = std::max(hi[axis], poly.worldHi[axis]);
        }
    }
    return true;
}

// Files the entry under the world box.
void File(Index& index, Entry& entry, const QvPoint3& lo, const QvPoint3& hi) {
    entry.lo = lo;
    entry.hi = hi;
    bool finite = true;
    for (int axis = 0; axis < 3; ++axis) {
        finite = finite && std::isfinite(entry.lo[axis]) && std::isfinite(entry.hi[axis]);
    }
    entry.everywhere = !finite;
    std::int64_t from[3], to[3];
    if (!finite || !CellRange(entry.lo, entry.hi, from, to)) {
        entry.large = true;
        index.large.push_back(&entry);
        return;
    }
    for (std::int64_t x = from[0]; x <= to[0]; ++x) {
        for (std::int64_t y = from[1]; y <= to[1]; ++y) {
            for (std::int64_t z = from[2]; z <= to[2]; ++z) {
                const std::uint32_t cell = index.cells.Place(PackCell(x, y, z));
                entry.cells.push_back(cell);
                index.cells[cell].Add(&entry);
            }
        }
    }
}

bool SameBox(const Entry& e, const QvPoint3& lo, const QvPoint3& hi) {
    for (int axis = 0; axis < 3; ++axis) {
        if (!(e.lo[axis] == lo[axis] && e.hi[axis] == hi[axis])) return false;
    }
    return true;
}

// Files again the objects marked as moved since the last probe (most probes find none).
[[gnu::noinline]] void TakeMovedNow(Index& index) {
    for (CPO_QV* obj : index.moved) {
        if (obj == nullptr) continue;
        Data(obj).spatialMovedEntry = kNoWalkListEntry;
        QvPoint3 lo, hi;
        std::uint64_t ids = 0;
        const bool boxed = WorldBox(obj, lo, hi, ids);
        Entry* const filed = Data(obj).spatialEntry;
        if (filed == nullptr) {
            if (!boxed) continue;
            ++index.version;
            auto* entry = new Entry();
            entry->obj = obj;
            entry->data = &Data(obj);
            entry->ids = ids;
            entry->place = static_cast<std::uint32_t>(index.entries.size());
            index.entries.push_back(entry);
            Data(obj).spatialEntry = entry;
            File(index, *entry, lo, hi);
            continue;
        }
        // Most objects are marked because their polygons were laid again where they were: their cells stay (and,
        // with polygons of other ids, their kept neighbourhoods go). One that moved is filed again in its entry.
        if (!boxed) {
            Remove(index, obj);
            continue;
        }
        if (filed->ids != ids) {
            filed->ids = ids;
            ++index.version;
        }
        if (SameBox(*filed, lo, hi)) continue;
        ++index.version;
        Unfile(index, *filed);
        File(index, *filed, lo, hi);
    }
    index.moved.clear();
}

inline void TakeMoved(Index& index) {
    if (!index.moved.empty()) TakeMovedNow(index);
}

void Number(Index& index, const CPO_QV* obj) {
    CPO_QV_Data& d = Data(obj);
    d.walkStamp = index.walkStamp;
    d.walkPos = index.walkCount;
    index.walkCount += kLabelGap;
    for (const CPO_QV* child : d.children) Number(index, child);
    d.walkEnd = index.walkCount;
}

void Renumber(Index& index) {
    ++index.version;
    ++index.walkStamp;
    ++index.walkVersion;
    index.walkCount = kLabelGap;
    Number(index, AppData().scene);
    index.walkStale = false;
}

// The last object of the subtree in the walk.
CPO_QV* LastInWalk(CPO_QV* obj) {
    while (!Data(obj).children.empty()) obj = Data(obj).children.back();
    return obj;
}

#ifndef NDEBUG
// Each object's place in a fresh walk of the scene, for the checked builds' proofs of the walk order.
std::unordered_map<const CPO_QV*, std::size_t> FreshWalkPlaces() {
    std::unordered_map<const CPO_QV*, std::size_t> at;
    std::size_t step = 0;
    const auto visit = [&](const auto& self, const CPO_QV* obj) -> void {
        at.emplace(obj, step++);
        for (const CPO_QV* child : Data(obj).children) self(self, child);
    };
    visit(visit, AppData().scene);
    return at;
}

// Checked builds prove every probe's order against a fresh walk of the scene.
void CheckWalkOrder(const std::vector<CPO_QV*>& found) {
    const std::unordered_map<const CPO_QV*, std::size_t> at = FreshWalkPlaces();
    for (std::size_t i = 0; i < found.size(); ++i) {
        const auto it = at.find(found[i]);
        if (it == at.end() || (i > 0 && at.at(found[i - 1]) >= it->second)) {
            std::fprintf(stderr, "contact candidates: the scene-walk labels differ from the walk at candidate %zu\n", i);
            std::abort();
        }
    }
}

// The set of the object's polygon ids, read from its polygons.
std::uint64_t ContactIdBits(const CPO_QV* obj) {
    std::uint64_t ids = 0;
    for (const ContactPoly& poly : Data(obj).contactPolys) ids |= ContactIdBit(poly.id);
    return ids;
}

// Checked builds prove every probe's candidates against a test of every filed object and of its polygons' ids read
// afresh: the cells lose none, and the filed ids are those of the polygons.
void CheckCandidates(const Index& index, const std::vector<CPO_QV*>& found, const QvPoint3& lo, const QvPoint3& hi,
                     std::uint64_t ids, const CPO_QV* owner) {
    std::size_t expected = 0;
    for (const Entry* filed : index.entries) {
        const Entry& e = *filed;
        const CPO_QV* obj = e.obj;
        if (Data(obj).spatialEntry != filed) {
            std::fprintf(stderr, "contact candidates: an object lost its entry\n");
            std::abort();
        }
        if (e.ids != ContactIdBits(obj)) {
            std::fprintf(stderr, "contact candidates: an object's polygon ids differ from those filed\n");
            std::abort();
        }
        if (!Overlaps(e, Reach(lo, hi)) || Data(obj).walkStamp != index.walkStamp || (e.ids & ids) == 0) continue;
        if (owner != nullptr && IsSelfOrBelow(obj, owner)) continue;
        ++expected;
        if (std::find(found.begin(), found.end(), obj) == found.end()) {
            std::fprintf(stderr, "contact candidates: the grid lost an object whose box meets the probe\n");
            std::abort();
        }
    }
    if (expected != found.size()) {
        std::fprintf(stderr, "contact candidates: the grid gave objects twice or beyond the probe\n");
        std::abort();
    }
}
#endif

}  // namespace

void SpatialMarkMoved(CPO_QV* obj) {
    CPO_QV_Data& d = Data(obj);
    if (d.spatialMovedEntry != kNoWalkListEntry) return;
    std::vector<CPO_QV*>& moved = TheIndex().moved;
    d.spatialMovedEntry = moved.size();
    moved.push_back(obj);
}

void SpatialForget(const CPO_QV* obj) {
    Index& index = TheIndex();
    std::size_t& at = Data(obj).spatialMovedEntry;
    if (at != kNoWalkListEntry) {
        index.moved[at] = nullptr;
        at = kNoWalkListEntry;
    }
    Remove(index, obj);
}

void SpatialTreeChanged() {
    Index& index = TheIndex();
    index.walkStale = true;
    ++index.version;
}

void SpatialLeafJoined(CPO_QV* obj) {
    Index& index = TheIndex();
    if (index.walkStale) return;  // the next look-up numbers the whole walk
    CPO_QV_Data& d = Data(obj);
    if (d.parent == nullptr) return;
    const CPO_QV_Data& pd = Data(d.parent);
    if (pd.walkStamp != index.walkStamp) return;  // outside the numbered scene tree
    ++index.walkVersion;
    // A child is appended, or (in the scene root) put in front of the generated-parts container, the last child.
    const std::vector<CPO_QV*>& siblings = pd.children;
    std::size_t at = siblings.size();
    for (std::size_t i = siblings.size(); i-- > 0;) {
        if (siblings[i] == obj) {
            at = i;
            break;
        }
    }
    if (at == siblings.size()) return;
    CPO_QV* const pred = at == 0 ? d.parent : LastInWalk(siblings[at - 1]);
    const std::uint64_t from = Data(pred).walkPos;
    const std::uint64_t to = at + 1 < siblings.size() ? Data(siblings[at + 1]).walkPos : pd.walkEnd;
    if (Data(pred).walkStamp != index.walkStamp ||
        (at + 1 < siblings.size() && Data(siblings[at + 1]).walkStamp != index.walkStamp) || to <= from + 1) {
        index.walkStale = true;
        return;
    }
    ++index.version;
    d.walkStamp = index.walkStamp;
    d.walkPos = from + std::clamp<std::uint64_t>((to - from) / kJoinShare, 1, kJoinStep);
    d.walkEnd = to;
    // The objects that ended their subtrees' walk just before the new leaf are now followed by it.
    if (at > 0) {
        for (CPO_QV* o = siblings[at - 1];; o = Data(o).children.back()) {
            Data(o).walkEnd = d.walkPos;
            if (Data(o).children.empty()) break;
        }
    }
}

std::uint64_t SceneWalkNumbering() {
    Index& index = TheIndex();
    if (index.walkStale) Renumber(index);
    return index.walkStamp;
}

std::uint64_t SceneWalkNumberingFor(const std::vector<CPO_QV*>&) { return SceneWalkNumbering(); }

namespace {

// The path of each object from the scene root: the places of the object and its ancestors in their parents' child
// lists, the root's child first; empty for an object that is not linked in the scene tree (it has no way up to the
// root, or a parent on the way does not hold the one below it). Each parent's list is read once, however many of
// the objects lie below it.
std::vector<std::vector<std::uint32_t>> ScenePaths(const std::vector<CPO_QV*>& objects) {
    const CPO_QV* scene = AppData().scene;
    // Every link from a parent to a child on the objects' ways up, each once, grouped by parent.
    std::vector<std::pair<const CPO_QV*, const CPO_QV*>> links;
    for (const CPO_QV* obj : objects) {
        for (const CPO_QV* o = obj; o != scene && o != nullptr; o = Data(o).parent) {
            if (Data(o).parent != nullptr) links.emplace_back(Data(o).parent, o);
        }
    }
    std::sort(links.begin(), links.end());
    links.erase(std::unique(links.begin(), links.end()), links.end());
    constexpr std::uint32_t kNotHeld = UINT32_MAX;
    std::vector<std::uint32_t> places(links.size(), kNotHeld);
    for (std::size_t first = 0; first < links.size();) {
        const CPO_QV* parent = links[first].first;
        std::size_t last = first + 1;
        while (last < links.size() && links[last].first == parent) ++last;
        const std::vector<CPO_QV*>& children = Data(parent).children;
        const auto begin = links.begin() + static_cast<std::ptrdiff_t>(first);
        const auto end = links.begin() + static_cast<std::ptrdiff_t>(last);
        for (std::size_t i = 0; i < children.size(); ++i) {
            const auto at = std::lower_bound(begin, end, std::pair<const CPO_QV*, const CPO_QV*>(parent, children[i]));
            if (at != end && at->second == children[i]) places[static_cast<std::size_t>(at - links.begin())] =
                static_cast<std::uint32_t>(i);
        }
        first = last;
    }
    std::vector<std::vector<std::uint32_t>> paths(objects.size());
    for (std::size_t k = 0; k < objects.size(); ++k) {
        std::vector<std::uint32_t>& path = paths[k];
        const CPO_QV* o = objects[k];
        for (; o != scene && o != nullptr; o = Data(o).parent) {
            const CPO_QV* parent = Data(o).parent;
            if (parent == nullptr) break;
            const auto at =
                std::lower_bound(links.begin(), links.end(), std::pair<const CPO_QV*, const CPO_QV*>(parent, o));
            const std::uint32_t place = places[static_cast<std::size_t>(at - links.begin())];
            if (place == kNotHeld) break;
            path.push_back(place);
        }
        if (o != scene) {
            path.clear();
            continue;
        }
        std::reverse(path.begin(), path.end());
    }
    return paths;
}

#ifndef NDEBUG
// Checked builds prove the order against a fresh walk of the scene: the objects kept lie in the walk, in its order,
// and those that left the list do not.
void CheckInSceneWalkOrder(const std::vector<CPO_QV*>& before, const std::vector<CPO_QV*>& kept) {
    const std::unordered_map<const CPO_QV*, std::size_t> at = FreshWalkPlaces();
    std::vector<CPO_QV*> expected;
    for (CPO_QV* obj : before) {
        if (at.count(obj) != 0) expected.push_back(obj);
    }
    std::sort(expected.begin(), expected.end(),
              [&](const CPO_QV* a, const CPO_QV* b) { return at.at(a) < at.at(b); });
    if (expected != kept) {
        std::fprintf(stderr, "scene-walk order: %zu objects kept, a fresh walk orders %zu of them otherwise\n",
                     kept.size(), expected.size());
        std::abort();
    }
}
#endif

}  // namespace

void InSceneWalkOrder(std::vector<CPO_QV*>& objects) {
#ifndef NDEBUG
    const std::vector<CPO_QV*> before = objects;
#endif
    const Index& index = TheIndex();
    const CPO_QV* scene = AppData().scene;
    if (!index.walkStale) {
        // Every object of the scene tree carries the numbering in force; one that left the tree has lost it, or an
        // ancestor of it has.
        std::erase_if(objects, [&](const CPO_QV* obj) {
            const CPO_QV* o = obj;
            while (o != nullptr && o != scene && Data(o).walkStamp == index.walkStamp) o = Data(o).parent;
            return o != scene;
        });
        std::sort(objects.begin(), objects.end(),
                  [](const CPO_QV* a, const CPO_QV* b) { return Data(a).walkPos < Data(b).walkPos; });
    } else if (!objects.empty()) {
        const std::vector<std::vector<std::uint32_t>> paths = ScenePaths(objects);
        std::vector<std::size_t> order;
        for (std::size_t k = 0; k < objects.size(); ++k) {
            if (!paths[k].empty() || objects[k] == scene) order.push_back(k);
        }
        // A path orders as the walk does: by the first place where two paths part, an ancestor before what lies
        // below it.
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return paths[a] < paths[b]; });
        std::vector<CPO_QV*> sorted;
        sorted.reserve(order.size());
        for (const std::size_t k : order) sorted.push_back(objects[k]);
        objects.swap(sorted);
    }
#ifndef NDEBUG
    CheckInSceneWalkOrder(before, objects);
#endif
}

std::uint64_t SceneWalkVersion() {
    SceneWalkNumbering();
    return TheIndex().walkVersion;
}

void LeftTheTree(CPO_QV* obj) {
    ++TheIndex().version;
    Data(obj).walkStamp = 0;
}

namespace {

// The filed objects of the scene walk whose boxes meet [lo, hi], with their labels, in walk order (the moved objects
// filed first). The entries are only read: one filed in several of the cells visited is met in each, and the walk
// order puts its meetings side by side.
void Collect(Index& index, const QvPoint3& lo, const QvPoint3& hi, std::vector<Met>& found) {
    TakeMoved(index);
    found.clear();
    const Reach reach(lo, hi);
    const auto meet = [&](Entry* e) {
        if (Overlaps(*e, reach)) found.push_back(Met{0, e});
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
                    if (const Cell* cell = index.cells.Find(PackCell(x, y, z))) cell->ForEach(meet);
                }
            }
        }
    } else {
        // A probe over a large part of the plan (or with bounds that are no number) tests every object.
        for (Entry* e : index.entries) meet(e);
    }
    if (found.empty()) return;
    if (index.walkStale) Renumber(index);
    // Each object's label read once; those outside the walk go.
    std::size_t kept = 0;
    for (const Met& met : found) {
        const CPO_QV_Data& d = *met.entry->data;
        if (d.walkStamp == index.walkStamp) found[kept++] = Met{d.walkPos, met.entry};
    }
    found.resize(kept);
    if (kept > 1) {
        std::sort(found.begin(), found.end(), [](const Met& a, const Met& b) { return a.walkPos < b.walkPos; });
        // Labels in the walk are unique to their objects.
        found.erase(std::unique(found.begin(), found.end(),
                                [](const Met& a, const Met& b) { return a.entry == b.entry; }),
                    found.end());
    }
}

#ifndef NDEBUG
// Checked builds prove every probe's candidates against a fresh walk of the scene and a test of every filed object
// (those the owner's probe leaves out: the owner and what lies below it, found by its parents).
void CheckFound(const Index& index, const std::vector<CPO_QV*>& found, const QvPoint3& lo, const QvPoint3& hi,
                std::uint64_t ids, const CPO_QV* owner = nullptr) {
    if (found.empty() && index.walkStale) return;
    if (!found.empty()) CheckWalkOrder(found);
    CheckCandidates(index, found, lo, hi, ids, owner);
}
#endif

// How far around its own box an object's neighbourhood reaches: its faces are probed at a few millimetres.
constexpr double kNeighbourhoodMargin = 8.0;

// The world box around the object's own box and the probe box, widened by the margin.
void Neighbourhood(const CPO_QV* owner, const QvPoint3& lo, const QvPoint3& hi, QvPoint3& nearLo, QvPoint3& nearHi) {
    nearLo = lo;
    nearHi = hi;
    const double(&m)[4][4] = owner->m_Matrix;
    const double(&dim)[3] = Data(owner).dim;
    for (int row = 0; row < 3; ++row) {
        // The lowest and highest corner on the row's axis take the lower and higher product on every column.
        double low = m[row][3], high = m[row][3];
        for (int axis = 0; axis < 3; ++axis) {
            const double a = 0.0, b = m[row][axis] * dim[axis];
            low += std::min(a, b);
            high += std::max(a, b);
        }
        nearLo[row] = std::min(nearLo[row], low) - kNeighbourhoodMargin;
        nearHi[row] = std::max(nearHi[row], high) + kNeighbourhoodMargin;
    }
}

bool Holds(const QvPoint3& outerLo, const QvPoint3& outerHi, const QvPoint3& lo, const QvPoint3& hi) {
    for (int axis = 0; axis < 3; ++axis) {
        if (!(outerLo[axis] <= lo[axis] && hi[axis] <= outerHi[axis])) return false;
    }
    return true;
}

}  // namespace

const std::vector<CPO_QV*>& ContactCandidates(const QvPoint3& lo, const QvPoint3& hi, std::uint64_t ids) {
    Index& index = TheIndex();
    Collect(index, lo, hi, index.collected);
    std::vector<CPO_QV*>& found = index.found;
    found.clear();
    for (const Met& met : index.collected) {
        if ((met.entry->ids & ids) != 0) found.push_back(met.entry->obj);
    }
#ifndef NDEBUG
    CheckFound(index, found, lo, hi, ids);
#endif
    return found;
}

bool IsSelfOrBelow(const CPO_QV* other, const CPO_QV* obj) {
    for (const CPO_QV* o = other; o; o = Data(o).parent) {
        if (o == obj) return true;
    }
    return false;
}

const std::vector<ContactCandidate>& ContactCandidatesAround(const CPO_QV* owner, const QvPoint3& lo,
                                                            const QvPoint3& hi, std::uint64_t ids) {
    Index& index = TheIndex();
    TakeMoved(index);
    std::vector<ContactCandidate>& found = index.foundAround;
    // A box meeting the probe meets every neighbourhood that holds the probe: the probe's candidates are those of
    // the neighbourhood whose boxes meet the probe, in the same order.
    if (index.nearVersion != index.version || index.walkStale || !Holds(index.nearLo, index.nearHi, lo, hi)) {
        QvPoint3 nearLo, nearHi;
        Neighbourhood(owner, lo, hi, nearLo, nearHi);
        if (!Holds(nearLo, nearHi, lo, hi)) {
            found.clear();
            for (CPO_QV* other : ContactCandidates(lo, hi, ids)) {
                if (!IsSelfOrBelow(other, owner)) found.push_back({other, &Data(other)});
            }
            return found;
        }
        Collect(index, nearLo, nearHi, index.nearEntries);
        index.nearLo = nearLo;
        index.nearHi = nearHi;
        index.nearVersion = index.walkStale ? 0 : index.version;
        index.nearBoxes.clear();
        for (const Met& met : index.nearEntries) {
            const Entry& e = *met.entry;
            index.nearBoxes.push_back(NearBox{e.lo, e.hi, e.obj, e.data, met.walkPos, e.ids, e.everywhere});
        }
        index.nearOwner = nullptr;
    }
    // Which candidates are the owner or lie below it stays so while the version does (every change of a parent
    // changes the walk): the owner's probes read only the others, in the same order. An owner numbered in the walk
    // in force holds below it exactly the labels from its own up to its subtree's end; one outside it is asked by
    // its candidates' parents.
    if (index.nearOwner != owner) {
        index.nearOthers.clear();
        const CPO_QV_Data& od = Data(owner);
        if (od.walkStamp == index.walkStamp && !index.walkStale) {
            for (const NearBox& near : index.nearBoxes) {
                if (near.walkPos < od.walkPos || near.walkPos >= od.walkEnd) index.nearOthers.push_back(near);
            }
        } else {
            for (const NearBox& near : index.nearBoxes) {
                if (!IsSelfOrBelow(near.obj, owner)) index.nearOthers.push_back(near);
            }
        }
        index.nearOwner = owner;
    }
    found.clear();
    const Reach reach(lo, hi);
    for (const NearBox& near : index.nearOthers) {
        if ((near.ids & ids) != 0 && Meets(near.everywhere, near.lo, near.hi, reach)) {
            found.push_back({near.obj, near.data});
        }
    }
#ifndef NDEBUG
    std::vector<CPO_QV*> objects;
    for (const ContactCandidate& candidate : found) objects.push_back(candidate.obj);
    CheckFound(index, objects, lo, hi, ids, owner);
#endif
    return found;
}

}  // namespace atrivo::detail
