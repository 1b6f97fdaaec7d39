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

// The level of obj below the scene root (1 for its children), or 0 when obj is not linked in the scene tree.
QvLong SceneLevel(const CPO_QV* obj, std::uint64_t stamp, const CPO_QV* scene) {
    QvLong level = 0;
    for (const CPO_QV* o = obj; o != scene; o = Data(o).parent) {
        if (!o || Data(o).walkStamp != stamp) return 0;
        ++level;
    }
    return level;
}

}  // namespace

void KeyAdded(CPO_QV* obj, QvLong key) { TheIndex()[key].insert(obj); }

void KeyRemoved(CPO_QV* obj, QvLong key) {
    KeyIndexMap& index = TheIndex();
    const auto it = index.find(key);
    if (it == index.end()) return;
    it->second.erase(obj);
    if (it->second.empty()) index.erase(it);
}

void ForgetKeys(const CPO_QV* obj) {
    for (const QvLong key : Data(obj).keys) KeyRemoved(const_cast<CPO_QV*>(obj), key);
}

bool SceneObjectsWithKey(QvLong key, QvLong depth, std::vector<CPO_QV*>& out) {
    out.clear();
    const KeyIndexMap& index = TheIndex();
    const auto it = index.find(key);
    if (it == index.end() || depth <= 0) return true;
    // Sorting the holders into walk order costs more than the walk once they are a good part of all objects.
    if (it->second.size() * kHoldersPerWalk > AppData().bySerial.size()) return false;
    const CPO_QV* scene = AppData().scene;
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
    return true;
}

}  // namespace atrivo::detail
