#include "standin/KeyIndex.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <unordered_map>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "standin/Internal.h"
#include "standin/SpatialIndex.h"

namespace atrivo::detail {

namespace {

// The index answers while fewer than one object in this many holds the key.
constexpr std::size_t kHoldersPerWalk = 8;

// The holders of a key in no order. Every holder knows its place in the list (HeldKey), so that a key is added or
// removed without a search and without a block per holder.
using Holders = std::vector<CPO_QV*>;
using KeyIndexMap = std::unordered_map<QvLong, Holders>;

// Made when the library loads and kept for the process, like the host state: every key added asks for it, and so
// costs no check whether it is made yet.
KeyIndexMap& g_keyIndex = *new KeyIndexMap();

KeyIndexMap& TheIndex() { return g_keyIndex; }

// A whole plan's sweep is under way: the index holds no key of an object going (see KeyIndexSweepBegins).
bool g_keysSwept = false;

// The object's entry of the key, or its keys' end (for a read-only or a writable object state).
template <class ObjectState>
auto FindHeld(ObjectState& d, QvLong key) {
    return std::find_if(d.keys.begin(), d.keys.end(), [key](const HeldKey& held) { return held.key == key; });
}

// Whether the object holds the key: the bit rules out most objects, the list decides.
bool HoldsKey(const CPO_QV_Data& d, QvLong key) {
    if ((d.keyBits & IdBit(key)) == 0) {
        assert(FindHeld(d, key) == d.keys.end());
        return false;
    }
    return FindHeld(d, key) != d.keys.end();
}

// The scene tree in walk order for searches by a key most objects hold: entry i is the object of the i-th step of
// the walk that made the list, with its level below the scene root (the root itself is entry 0, level 0), its label
// in the scene walk and its reach: its level when it holds the list's key (the common key searched last), else
// kUnreached, so that handing out the holders down to a depth tests one number per entry. The list is made again by
// one walk only when the scene walk was numbered again (the tree was reordered or a subtree joined) or many objects
// joined since: a leaf that joins keeps the labels of the others, so it is kept aside in the list of those that joined
// and merged by its label when a search hands the list out. While the numbering stays, the listed objects only
// leave, which keeps the order of the rest. Every listed object knows its entry (keyWalkEntry; those that joined with
// kJoinedEntry added), so that an object that leaves the tree or is destroyed leaves a hole (null) however the
// numbering went meanwhile: the list never holds an object that is gone. Key changes are noted at once, so that a
// search reads no object and deleting objects from a plan costs no walk.
struct WalkList {
    std::uint64_t numbering = 0;  // the scene walk's numbering the list was made for
    QvLong key = 0;  // none yet
    std::vector<CPO_QV*> objects;
    std::vector<QvLong> levels;
    std::vector<std::uint64_t> labels;
    std::vector<QvLong> reach;
    std::vector<CPO_QV*> joined;  // objects that got a key while not listed, in no particular order
};

// The reach of an entry whose object does not hold the list's key or is gone.
constexpr QvLong kUnreached = std::numeric_limits<QvLong>::max();

// Added to the entry of an object in the list of those that joined.
constexpr std::size_t kJoinedEntry = std::size_t{1} << (sizeof(std::size_t) * 8 - 1);
// The list is made again when more than one object in this many joined since it was made.
constexpr std::size_t kJoinedPerWalk = 16;

WalkList& g_walkList = *new WalkList();  // made when the library loads, kept for the process like the index

WalkList& TheWalkList() { return g_walkList; }

// The walk puts every entry in as unreached; ReachHolders gives the holders theirs.
void AppendSubtree(WalkList& list, CPO_QV* obj, QvLong level) {
    CPO_QV_Data& d = Data(obj);
    d.keyWalkEntry = list.objects.size();
    list.objects.push_back(obj);
    list.levels.push_back(level);
    list.labels.push_back(d.walkPos);
    for (CPO_QV* child : d.children) AppendSubtree(list, child, level + 1);
}

// The reaches of the list's key: its holders' entries from the key index, so that no object's keys are read. A holder
// outside the list (not in the tree, or among those that joined) has no entry there.
void ReachHolders(WalkList& list) {
    list.reach.assign(list.objects.size(), kUnreached);
    const KeyIndexMap& index = TheIndex();
    const auto it = index.find(list.key);
    if (it == index.end()) return;
    for (const CPO_QV* obj : it->second) {
        const std::size_t entry = Data(obj).keyWalkEntry;
        if (entry < list.objects.size() && list.objects[entry] == obj) list.reach[entry] = list.levels[entry];
    }
}

// The walk list of the current numbering, telling the holders of key.
WalkList& CurrentWalkList(QvLong key) {
    WalkList& list = TheWalkList();
    const std::uint64_t numbering = SceneWalkNumbering();
    if (list.numbering != numbering || list.objects.empty() || list.joined.size() * kJoinedPerWalk > list.objects.size()) {
        // The objects listed so far keep their entry numbers without touching them: an entry counts only where the
        // list holds the object there (ListEntry), and the walk gives every object of the tree its new entry.
        list.numbering = numbering;
        list.key = key;
        list.objects.clear();
        list.levels.clear();
        list.labels.clear();
        list.reach.clear();
        list.joined.clear();
        const std::size_t objects = AppData().bySerial.size() + 1;
        list.objects.reserve(objects);
        list.levels.reserve(objects);
        list.labels.reserve(objects);
        list.reach.reserve(objects);
        AppendSubtree(list, AppData().scene, 0);
        ReachHolders(list);
    } else if (list.key != key) {
        list.key = key;
        ReachHolders(list);
    }
    return list;
}

// The object's entry in the walk list or in its list of those that joined, or none.
CPO_QV** ListEntry(const CPO_QV* obj) {
    WalkList& list = TheWalkList();
    const std::size_t entry = Data(obj).keyWalkEntry;
    if (entry == kNoWalkListEntry) return nullptr;
    if ((entry & kJoinedEntry) != 0) {
        const std::size_t pos = entry & ~kJoinedEntry;
        return pos < list.joined.size() && list.joined[pos] == obj ? &list.joined[pos] : nullptr;
    }
    return entry < list.objects.size() && list.objects[entry] == obj ? &list.objects[entry] : nullptr;
}

// The level of obj below the scene root (1 for its children), or 0 when obj is not linked in the scene tree.
QvLong SceneLevel(const CPO_QV* obj, std::uint64_t stamp, const CPO_QV* scene) {
    QvLong level = 0;
    for (const CPO_QV* o = obj; o != scene; o = Data(o).parent) {
        if (!o || Data(o).walkStamp != stamp) return 0;
        ++level;
    }
    return level;
}

// Taken inline: every key added to an object passes here.
[[gnu::always_inline]] inline void NoteListedKey(CPO_QV* obj, QvLong key, bool held) {
    WalkList& list = TheWalkList();
    if (list.objects.empty()) return;
    const std::size_t entry = Data(obj).keyWalkEntry;
    if (ListEntry(obj) == nullptr) {
        // Not listed: it joined the tree since the list was made (or is not in it); the search looks at it.
        Data(obj).keyWalkEntry = list.joined.size() | kJoinedEntry;
        list.joined.push_back(obj);
    } else if (key == list.key && (entry & kJoinedEntry) == 0) {
        list.reach[entry] = held ? list.levels[entry] : kUnreached;
    }
}

#if defined(__SSE2__)
// The sixteen reaches from reach on as the bits of a number, bit i set where entry i lies beyond the limit: four
// compares of four entries each, packed down to a byte per entry.
inline unsigned BeyondBits(const QvLong* reach, __m128i limit) {
    static_assert(sizeof(QvLong) == 4, "four reaches to a block");
    const auto beyond = [&](std::size_t at) {
        return _mm_cmpgt_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(reach + at)), limit);
    };
    const __m128i low = _mm_packs_epi32(beyond(0), beyond(4));
    const __m128i high = _mm_packs_epi32(beyond(8), beyond(12));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
}
#endif

// The first entry from pos on (end when there is none before it) that lies beyond depth, when beyond is set, or
// within it: a whole scene's list is mostly long runs of reached entries, so that the list is read sixteen entries
// a step.
std::size_t NextEntry(const QvLong* reach, std::size_t pos, std::size_t end, QvLong depth, bool beyond) {
#if defined(__SSE2__)
    constexpr std::size_t kBlock = 16;
    const __m128i limit = _mm_set1_epi32(depth);
    const unsigned flip = beyond ? 0U : 0xFFFFU;
    for (; pos + kBlock <= end; pos += kBlock) {
        const unsigned found = BeyondBits(reach + pos, limit) ^ flip;
        if (found != 0) return pos + static_cast<std::size_t>(__builtin_ctz(found));
    }
#endif
    while (pos < end && (reach[pos] > depth) != beyond) ++pos;
    return pos;
}

// The entries after the root (entry 0) reached within depth, in list order: the reaches are scanned for runs of
// reached entries, and each run is copied at once.
[[gnu::noinline]] void AppendReached(CPO_QV* const* objects, const QvLong* reach, std::size_t listed, QvLong depth,
                   std::vector<CPO_QV*>& out) {
    std::size_t pos = 1;
    while (pos < listed) {
        const std::size_t run = NextEntry(reach, pos, listed, depth, false);
        pos = NextEntry(reach, run, listed, depth, true);
        out.insert(out.end(), objects + run, objects + pos);
    }
}

// The holders of the list's key down to depth levels, in scene-walk order: the listed ones merged by their labels
// with those that joined since.
void HandOut(WalkList& list, QvLong depth, std::vector<CPO_QV*>& out) {
    std::vector<std::pair<std::uint64_t, CPO_QV*>> joined;
    const CPO_QV* scene = AppData().scene;
    std::size_t live = 0;
    for (CPO_QV* obj : list.joined) {
        if (!obj) continue;
        Data(obj).keyWalkEntry = live | kJoinedEntry;
        list.joined[live++] = obj;
        if (!HoldsKey(Data(obj), list.key)) continue;
        const QvLong level = SceneLevel(obj, list.numbering, scene);
        if (level >= 1 && level <= depth) joined.emplace_back(Data(obj).walkPos, obj);
    }
    list.joined.resize(live);
    const std::size_t listed = list.objects.size();
    const QvLong* reach = list.reach.data();
    depth = std::min(depth, kUnreached - 1);  // a search without a depth limit still leaves out the unreached
    if (joined.empty()) {
        AppendReached(list.objects.data(), reach, listed, depth, out);
        return;
    }
    std::sort(joined.begin(), joined.end());
    auto next = joined.begin();
    for (std::size_t pos = 1; pos < listed; ++pos) {
        for (; next != joined.end() && next->first < list.labels[pos]; ++next) out.push_back(next->second);
        if (reach[pos] <= depth) out.push_back(list.objects[pos]);
    }
    for (; next != joined.end(); ++next) out.push_back(next->second);
}

// Notes the key bits on every object above obj. The walk up stops at an object that has them all noted: every object
// above that one has them as well.
void NoteKeyBitsAbove(const CPO_QV* obj, std::uint64_t bits) {
    for (const CPO_QV* o = Data(obj).parent; o != nullptr; o = Data(o).parent) {
        CPO_QV_Data& above = Data(o);
        if ((above.keyBitsBelow & bits) == bits) return;
        above.keyBitsBelow |= bits;
    }
}

// What a walk below an object looks for: the key, its bit, and the list of those found.
struct KeyWalk {
    QvLong key;
    std::uint64_t bit;
    std::vector<CPO_QV*>& out;
};

// The walk below obj: its descendants with the key, down to depthLeft levels, depth first in child order. The key's
// bit passes most objects over, and the bits below an object the subtrees that cannot hold the key; the keys of the
// objects left decide.
void CollectWithKey(const CPO_QV* obj, const KeyWalk& walk, QvLong depthLeft) {
    const std::uint64_t bit = walk.bit;
    const auto holds = [&walk, bit](const CPO_QV_Data& d) {
        return (d.keyBits & bit) != 0 && FindHeld(d, walk.key) != d.keys.end();
    };
    const std::vector<CPO_QV*>& children = Data(obj).children;
    if (depthLeft <= 1) {
        for (CPO_QV* child : children) {
            if (holds(Data(child))) walk.out.push_back(child);
        }
        return;
    }
    for (CPO_QV* child : children) {
        const CPO_QV_Data& d = Data(child);
        if (holds(d)) walk.out.push_back(child);
        if ((d.keyBitsBelow & bit) != 0) CollectWithKey(child, walk, depthLeft - 1);
    }
}

void CollectWithKey(const CPO_QV* root, QvLong key, QvLong depth, std::vector<CPO_QV*>& out) {
    const KeyWalk walk{key, IdBit(key), out};
    if ((Data(root).keyBitsBelow & walk.bit) != 0) CollectWithKey(root, walk, depth);
}

#ifndef NDEBUG
// The walk below root that reads every object down to depth levels, for checked builds to prove the quick ones.
void CollectWithKeyEverywhere(const CPO_QV* obj, QvLong key, QvLong depthLeft, std::vector<CPO_QV*>& out) {
    for (CPO_QV* child : Data(obj).children) {
        if (FindHeld(Data(child), key) != Data(child).keys.end()) out.push_back(child);
        if (depthLeft > 1) CollectWithKeyEverywhere(child, key, depthLeft - 1, out);
    }
}
#endif

#ifndef NDEBUG
[[noreturn]] void WalkListBroken(const char* what, std::size_t entry) {
    std::fprintf(stderr, "key search: the walk list differs from the scene walk at entry %zu: %s\n", entry, what);
    std::abort();
}

// Checked builds prove every search handed out from the list: its entries know their places, and the objects found
// are those a walk of the scene tree as it is now finds, in walk order.
void CheckAgainstWalk(const WalkList& list, QvLong key, QvLong depth, const std::vector<CPO_QV*>& found) {
    for (std::size_t pos = 0; pos < list.objects.size(); ++pos) {
        if (list.objects[pos] && Data(list.objects[pos]).keyWalkEntry != pos) WalkListBroken("the object names another entry", pos);
    }
    for (std::size_t pos = 0; pos < list.joined.size(); ++pos) {
        if (Data(list.joined[pos]).keyWalkEntry != (pos | kJoinedEntry)) WalkListBroken("a joined object names another entry", pos);
    }
    std::vector<CPO_QV*> walk;
    const auto visit = [&walk, key, depth](const auto& self, CPO_QV* obj, QvLong level) -> void {
        if (level >= 1 && level <= depth && obj->IfIsKey(key)) walk.push_back(obj);
        for (CPO_QV* child : Data(obj).children) self(self, child, level + 1);
    };
    visit(visit, AppData().scene, 0);
    for (std::size_t i = 0; i < std::min(walk.size(), found.size()); ++i) {
        if (walk[i] != found[i]) WalkListBroken("an object the walk does not give there", i);
    }
    if (walk.size() != found.size()) WalkListBroken("another number of objects found", found.size());
}
#endif

}  // namespace

bool HoldsKey(const CPO_QV* obj, QvLong key) { return HoldsKey(Data(obj), key); }

namespace {

// KeyAdded for a key the object does not hold yet; out of line, so that the common call for a key held already (a
// Run gives its object the same keys again every cycle) saves no registers for it.
[[gnu::noinline]] void AddNewKey(CPO_QV* obj, QvLong key) {
    CPO_QV_Data& d = Data(obj);
    const std::uint64_t bit = IdBit(key);
    if (g_keysSwept && SweptAway(obj)) {
        d.keys.push_back(HeldKey{key, 0});  // a key of an object going stays out of the index
    } else {
        Holders& holders = TheIndex()[key];
        d.keys.push_back(HeldKey{key, static_cast<std::uint32_t>(holders.size())});
        holders.push_back(obj);
    }
    d.keyBits |= bit;
    NoteKeyBitsAbove(obj, bit);
    NoteListedKey(obj, key, true);
}

}  // namespace

void KeyAdded(CPO_QV* obj, QvLong key) {
    const CPO_QV_Data& d = Data(obj);
    // A key whose bit the object lacks is new to it; only one whose bit it has needs its keys read.
    if ((d.keyBits & IdBit(key)) != 0 && FindHeld(d, key) != d.keys.end()) return;
    AddNewKey(obj, key);
}

namespace {

// The object leaves the holders of a key it holds: the last holder takes the place that falls free.
void LeaveHolders(KeyIndexMap& index, CPO_QV* obj, const HeldKey& held) {
    const auto it = index.find(held.key);
    Holders& holders = it->second;
    const std::uint32_t place = held.holderPlace;
    assert(place < holders.size() && holders[place] == obj);
    CPO_QV* last = holders.back();
    holders[place] = last;
    if (last != obj) FindHeld(Data(last), held.key)->holderPlace = place;
    holders.pop_back();
    if (holders.empty()) index.erase(it);
}

}  // namespace

void KeyRemoved(CPO_QV* obj, QvLong key) {
    if (ListEntry(obj) != nullptr) NoteListedKey(obj, key, false);
    CPO_QV_Data& d = Data(obj);
    const auto held = FindHeld(d, key);
    if (held == d.keys.end()) return;
    if (!g_keysSwept || !SweptAway(obj)) LeaveHolders(TheIndex(), obj, *held);
    d.keys.erase(held);  // the others keep their order
    d.keyBits = 0;
    for (const HeldKey& other : d.keys) d.keyBits |= IdBit(other.key);
}

void JoinedParent(const CPO_QV* obj) {
    const CPO_QV_Data& d = Data(obj);
    NoteKeyBitsAbove(obj, d.keyBits | d.keyBitsBelow);
}

void ForgetKeys(const CPO_QV* obj) {
    CPO_QV_Data& d = Data(obj);
    if (!d.keys.empty()) {
        // The keys leave last given first, as removing them one by one would take them; the object's own keys and
        // bits are emptied once at the end.
        auto* self = const_cast<CPO_QV*>(obj);
        const bool listed = ListEntry(obj) != nullptr;
        const bool indexed = !g_keysSwept || !SweptAway(obj);
        KeyIndexMap& index = TheIndex();
        for (const HeldKey* held = d.keys.end(); held != d.keys.begin();) {
            --held;
            if (listed) NoteListedKey(self, held->key, false);
            if (indexed) LeaveHolders(index, self, *held);
        }
        d.keys.clear();
        d.keyBits = 0;
    }
    LeftTheScene(obj);
}

void KeyIndexSweepBegins(const std::vector<const CPO_QV*>& staying) {
    g_keysSwept = true;
    KeyIndexMap& index = TheIndex();
    index.clear();
    for (const CPO_QV* obj : staying) {
        for (HeldKey& held : Data(obj).keys) {
            Holders& holders = index[held.key];
            held.holderPlace = static_cast<std::uint32_t>(holders.size());
            holders.push_back(const_cast<CPO_QV*>(obj));
        }
    }
}

void KeyIndexSweepEnds([[maybe_unused]] const std::vector<const CPO_QV*>& left) {
    g_keysSwept = false;
#ifndef NDEBUG
    const auto broken = [](const char* what, QvLong key) {
        std::fprintf(stderr, "key index after a whole plan's sweep: %s (key %d)\n", what, key);
        std::abort();
    };
    std::size_t entries = 0;
    for (const auto& [key, holders] : TheIndex()) {
        if (holders.empty()) broken("a key without holders", key);
        for (std::size_t place = 0; place < holders.size(); ++place) {
            const CPO_QV* obj = holders[place];
            if (std::find(left.begin(), left.end(), obj) == left.end()) broken("a holder that is gone", key);
            const auto held = FindHeld(Data(obj), key);
            if (held == Data(obj).keys.end() || held->holderPlace != place) broken("a holder that does not know its place", key);
            ++entries;
        }
    }
    std::size_t held = 0;
    for (const CPO_QV* obj : left) held += Data(obj).keys.size();
    if (held != entries) broken("keys of the objects left missing", 0);
#endif
}

void LeftTheScene(const CPO_QV* obj) {
    if (CPO_QV** entry = ListEntry(obj)) {
        *entry = nullptr;
        WalkList& list = TheWalkList();
        const std::size_t pos = Data(obj).keyWalkEntry;
        if ((pos & kJoinedEntry) == 0) list.reach[pos] = kUnreached;
    }
    Data(obj).keyWalkEntry = kNoWalkListEntry;
}

void SceneObjectsWithKey(QvLong key, QvLong depth, std::vector<CPO_QV*>& out) {
    out.clear();
    const KeyIndexMap& index = TheIndex();
    const auto it = index.find(key);
    if (it == index.end() || depth <= 0) return;
    const CPO_QV* scene = AppData().scene;
    // A key a good part of all objects hold is read off the walk list: sorting its holders would cost more.
    if (it->second.size() * kHoldersPerWalk > AppData().bySerial.size()) {
        WalkList& list = CurrentWalkList(key);
        // Room for every holder the list can hand out. The holders of the index may count more: objects of a plan
        // being deleted keep their keys until each is destroyed, after the scene let go of them.
        out.reserve(std::min(it->second.size(), list.objects.size() + list.joined.size()));
        HandOut(list, depth, out);
#ifndef NDEBUG
        CheckAgainstWalk(list, key, depth, out);
#endif
        return;
    }
    const std::vector<CPO_QV*>& holders = it->second;
    const std::uint64_t stamp = SceneWalkNumberingFor(holders);
    std::vector<std::pair<std::size_t, CPO_QV*>> found;
    found.reserve(holders.size());
    for (CPO_QV* obj : holders) {
        const QvLong level = SceneLevel(obj, stamp, scene);
        if (level >= 1 && level <= depth) found.emplace_back(Data(obj).walkPos, obj);
    }
    std::sort(found.begin(), found.end());
    out.reserve(found.size());
    for (const auto& [pos, obj] : found) out.push_back(obj);
}

namespace {

// Checked builds prove a search answered without a walk: a walk of every object below finds no holder either.
void CheckNoHolderBelow([[maybe_unused]] const CPO_QV* root, [[maybe_unused]] QvLong key, [[maybe_unused]] QvLong depth,
                        [[maybe_unused]] std::vector<CPO_QV*>& out) {
#ifndef NDEBUG
    CollectWithKeyEverywhere(root, key, depth, out);
    if (!out.empty()) {
        std::fprintf(stderr, "key search: the key index or the bits below say no holder of key %d, a walk finds %zu\n", key,
                     out.size());
        std::abort();
    }
#endif
}

// The walk buffer of the searches below an object, made when the library loads and kept for the process.
std::vector<CPO_QV*>& g_foundBelow = *new std::vector<CPO_QV*>();

// A search below root for a key whose bit an object below holds: the index tells whether any object holds the key
// at all, the walk finds the holders. Kept out of line, so that a search the bits answer saves no registers.
[[gnu::noinline]] void HoldersBelow(const CPO_QV* root, QvLong key, QvLong depth, std::vector<CPO_QV*>& out) {
    // While a whole plan is swept, the objects going that are not destroyed yet hold keys the index does not know.
    const KeyIndexMap& index = TheIndex();
    if (!g_keysSwept && index.find(key) == index.end()) {
        CheckNoHolderBelow(root, key, depth, out);
        return;
    }
    // The walk fills a buffer of its own, so that the list gets one block of the size found, or none.
    std::vector<CPO_QV*>& found = g_foundBelow;
    found.clear();
    CollectWithKey(root, key, depth, found);
#ifndef NDEBUG
    // Checked builds prove the walk that passed subtrees over: a walk of every object finds the same.
    std::vector<CPO_QV*> everywhere;
    CollectWithKeyEverywhere(root, key, depth, everywhere);
    if (everywhere != found) {
        std::fprintf(stderr, "key search: the bits below the objects left out holders of key %d\n", key);
        std::abort();
    }
#endif
    out.assign(found.begin(), found.end());
}

}  // namespace

void ObjectsWithKeyUnder(const CPO_QV* root, QvLong key, QvLong depth, std::vector<CPO_QV*>& out) {
    out.clear();
    if (depth <= 0) return;
    // Most searches ask for a key no object below holds (a part the product does not have): the bits below the root
    // say so at once, or else the index.
    if ((Data(root).keyBitsBelow & IdBit(key)) == 0) {
        CheckNoHolderBelow(root, key, depth, out);
        return;
    }
    HoldersBelow(root, key, depth, out);
}

}  // namespace atrivo::detail
