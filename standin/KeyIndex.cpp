#include "standin/KeyIndex.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <utility>

#include "standin/Internal.h"
#include "standin/SpatialIndex.h"

namespace atrivo::detail {

namespace {

// The index answers while fewer than one object in this many holds the key.
constexpr std::size_t kHoldersPerWalk = 8;

// The holders of a key in no order. Every holder knows its place in the list (keyHolderSlots), so that a key is
// added or removed without a search and without a block per holder.
using Holders = std::vector<CPO_QV*>;
using KeyIndexMap = std::unordered_map<QvLong, Holders>;

KeyIndexMap& TheIndex() {
    static auto* index = new KeyIndexMap();  // lives as long as the process, like the host state
    return *index;
}

// The object's slot entry for key, or null.
std::pair<QvLong, std::size_t>* SlotOf(CPO_QV_Data& d, QvLong key) {
    for (auto& slot : d.keyHolderSlots) {
        if (slot.first == key) return &slot;
    }
    return nullptr;
}

// The scene tree in walk order for searches by a key most objects hold: entry i is the object of the i-th step of
// the walk that made the list, with its level below the scene root (the root itself is entry 0, level 0) and whether
// it holds the list's key (the common key searched last). The list is made again by one walk whenever the scene-walk
// numbering changed (an object joined or the tree was reordered since); while it stays, the tree only lost objects,
// which keeps the order of the rest. Every listed object knows its entry (keyWalkEntry), so that an object that
// leaves the tree or is destroyed leaves a hole (null) however the numbering went meanwhile: the list never holds an
// object that is gone. Key changes are noted at once, so that a search reads no object and deleting objects from a
// plan costs no walk.
struct WalkList {
    std::uint64_t stamp = 0;  // the scene walk's version the list was made for
    QvLong key = 0;  // none yet
    std::vector<CPO_QV*> objects;
    std::vector<QvLong> levels;
    std::vector<char> holdsKey;
};

WalkList& TheWalkList() {
    static auto* list = new WalkList();  // lives as long as the process, like the host state
    return *list;
}

void AppendSubtree(WalkList& list, CPO_QV* obj, QvLong level) {
    Data(obj).keyWalkEntry = list.objects.size();
    list.objects.push_back(obj);
    list.levels.push_back(level);
    list.holdsKey.push_back(obj->IfIsKey(list.key) ? 1 : 0);
    for (CPO_QV* child : Data(obj).children) AppendSubtree(list, child, level + 1);
}

// The walk list of the current numbering, telling the holders of key.
const WalkList& CurrentWalkList(QvLong key) {
    WalkList& list = TheWalkList();
    const std::uint64_t stamp = SceneWalkVersion();
    if (list.stamp != stamp || list.objects.empty()) {
        // The objects still listed are live (a destroyed one left a hole): they give up their entries.
        for (CPO_QV* obj : list.objects) {
            if (obj) Data(obj).keyWalkEntry = kNoWalkListEntry;
        }
        list.stamp = stamp;
        list.key = key;
        list.objects.clear();
        list.levels.clear();
        list.holdsKey.clear();
        const std::size_t objects = AppData().bySerial.size() + 1;
        list.objects.reserve(objects);
        list.levels.reserve(objects);
        list.holdsKey.reserve(objects);
        AppendSubtree(list, AppData().scene, 0);
    } else if (list.key != key) {
        list.key = key;
        for (std::size_t pos = 0; pos < list.objects.size(); ++pos) {
            list.holdsKey[pos] = list.objects[pos] && list.objects[pos]->IfIsKey(key) ? 1 : 0;
        }
    }
    return list;
}

#ifndef NDEBUG
[[noreturn]] void WalkListBroken(const char* what, std::size_t entry) {
    std::fprintf(stderr, "key search: the walk list differs from the scene walk at entry %zu: %s\n", entry, what);
    std::abort();
}

// Checked builds prove the list at every read: its entries, holes left out, are the objects of a walk of the scene
// tree as it is now, in walk order, each at its level, holding the list's key as noted and knowing its entry. Only
// pointers are compared until an entry is known to be a live object of the walk.
void CheckAgainstWalk(const WalkList& list) {
    std::vector<std::pair<const CPO_QV*, QvLong>> walk;
    const auto visit = [&walk](const auto& self, const CPO_QV* obj, QvLong level) -> void {
        walk.emplace_back(obj, level);
        for (const CPO_QV* child : Data(obj).children) self(self, child, level + 1);
    };
    visit(visit, AppData().scene, 0);
    std::size_t step = 0;
    for (std::size_t pos = 0; pos < list.objects.size(); ++pos) {
        const CPO_QV* obj = list.objects[pos];
        if (obj == nullptr) continue;
        if (step == walk.size() || walk[step].first != obj) WalkListBroken("an object the walk does not give there", pos);
        if (walk[step].second != list.levels[pos]) WalkListBroken("another level", pos);
        if ((obj->IfIsKey(list.key) ? 1 : 0) != list.holdsKey[pos]) WalkListBroken("another key state", pos);
        if (Data(obj).keyWalkEntry != pos) WalkListBroken("the object names another entry", pos);
        ++step;
    }
    if (step != walk.size()) WalkListBroken("an object of the walk is missing", list.objects.size());
}
#endif

// The object's entry in the walk list, or none.
CPO_QV** ListEntry(const CPO_QV* obj, std::size_t& pos) {
    WalkList& list = TheWalkList();
    pos = Data(obj).keyWalkEntry;
    return pos < list.objects.size() && list.objects[pos] == obj ? &list.objects[pos] : nullptr;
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

void NoteListedKey(const CPO_QV* obj, QvLong key, bool held) {
    WalkList& list = TheWalkList();
    std::size_t pos = 0;
    if (key == list.key && ListEntry(obj, pos)) list.holdsKey[pos] = held ? 1 : 0;
}

}  // namespace

void KeyAdded(CPO_QV* obj, QvLong key) {
    CPO_QV_Data& d = Data(obj);
    if (SlotOf(d, key) == nullptr) {
        Holders& holders = TheIndex()[key];
        // Objects carry a handful of keys: room for them at the first one.
        if (d.keyHolderSlots.empty()) d.keyHolderSlots.reserve(4);
        d.keyHolderSlots.emplace_back(key, holders.size());
        holders.push_back(obj);
    }
    NoteListedKey(obj, key, true);
}

void KeyRemoved(CPO_QV* obj, QvLong key) {
    NoteListedKey(obj, key, false);
    CPO_QV_Data& d = Data(obj);
    std::pair<QvLong, std::size_t>* slot = SlotOf(d, key);
    if (slot == nullptr) return;
    KeyIndexMap& index = TheIndex();
    const auto it = index.find(key);
    Holders& holders = it->second;
    assert(slot->second < holders.size() && holders[slot->second] == obj);
    // The last holder takes the place that falls free.
    CPO_QV* last = holders.back();
    holders[slot->second] = last;
    if (last != obj) SlotOf(Data(last), key)->second = slot->second;
    holders.pop_back();
    *slot = d.keyHolderSlots.back();
    d.keyHolderSlots.pop_back();
    if (holders.empty()) index.erase(it);
}

void ForgetKeys(const CPO_QV* obj) {
    for (const QvLong key : Data(obj).keys) KeyRemoved(const_cast<CPO_QV*>(obj), key);
    LeftTheScene(obj);
}

void LeftTheScene(const CPO_QV* obj) {
    std::size_t pos = 0;
    if (CPO_QV** entry = ListEntry(obj, pos)) *entry = nullptr;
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
        const WalkList& list = CurrentWalkList(key);
#ifndef NDEBUG
        CheckAgainstWalk(list);
#endif
        out.reserve(std::min(it->second.size(), list.objects.size()));
        for (std::size_t pos = 1; pos < list.objects.size(); ++pos) {
            if (list.objects[pos] && list.holdsKey[pos] && list.levels[pos] <= depth) out.push_back(list.objects[pos]);
        }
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

}  // namespace atrivo::detail
