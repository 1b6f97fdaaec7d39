#include "standin/KeyIndex.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "standin/Internal.h"
#include "standin/SpatialIndex.h"

namespace atrivo::detail {

namespace {

// The index answers while fewer than one object in this many holds the key.
constexpr std::size_t kHoldersPerWalk = 8;

using KeyIndexMap = std::unordered_map<QvLong, std::unordered_set<CPO_QV*>>;

KeyIndexMap& TheIndex() {
    static auto* index = new KeyIndexMap();  // lives as long as the process, like the host state
    return *index;
}

// The scene tree in walk order for searches by a key most objects hold: entry i is the object of walk position i
// with its level below the scene root (the root itself is entry 0, level 0) and whether it holds the list's key
// (the common key searched last). It follows the scene-walk numbering: kept while the numbering stays (the tree
// only lost objects since), made again by one walk when it changed. An object that leaves the tree or is destroyed
// leaves a hole (null), and key changes are noted at once, so that a search reads no object and deleting objects
// from a plan costs no walk.
struct WalkList {
    std::uint64_t stamp = 0;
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
    list.objects.push_back(obj);
    list.levels.push_back(level);
    list.holdsKey.push_back(obj->IfIsKey(list.key) ? 1 : 0);
    for (CPO_QV* child : Data(obj).children) AppendSubtree(list, child, level + 1);
}

// The walk list of the current numbering, telling the holders of key.
const WalkList& CurrentWalkList(QvLong key) {
    WalkList& list = TheWalkList();
    const std::uint64_t stamp = SceneWalkNumbering();
    if (list.stamp != stamp || list.objects.empty()) {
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

// The object's entry in the walk list, or none: its walk position points at it while the list follows the
// numbering that gave the position.
CPO_QV** ListEntry(const CPO_QV* obj, std::size_t& pos) {
    WalkList& list = TheWalkList();
    pos = Data(obj).walkPos;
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
    TheIndex()[key].insert(obj);
    NoteListedKey(obj, key, true);
}

void KeyRemoved(CPO_QV* obj, QvLong key) {
    NoteListedKey(obj, key, false);
    KeyIndexMap& index = TheIndex();
    const auto it = index.find(key);
    if (it == index.end()) return;
    it->second.erase(obj);
    if (it->second.empty()) index.erase(it);
}

void ForgetKeys(const CPO_QV* obj) {
    for (const QvLong key : Data(obj).keys) KeyRemoved(const_cast<CPO_QV*>(obj), key);
    LeftTheScene(obj);
}

void LeftTheScene(const CPO_QV* obj) {
    std::size_t pos = 0;
    if (CPO_QV** entry = ListEntry(obj, pos)) *entry = nullptr;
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
        out.reserve(it->second.size());
        for (std::size_t pos = 1; pos < list.objects.size(); ++pos) {
            if (list.objects[pos] && list.holdsKey[pos] && list.levels[pos] <= depth) out.push_back(list.objects[pos]);
        }
        return;
    }
    const std::vector<CPO_QV*> holders(it->second.begin(), it->second.end());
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
