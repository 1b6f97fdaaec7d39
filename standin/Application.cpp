// The application object, its three roots and GUID index, object creation and linking, and the search lists.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iterator>
#include <limits>
#include <string_view>

#include "standin/CycleTracking.h"
#include "standin/HeapPages.h"
#include "standin/HostKinds.h"
#include "standin/Internal.h"
#include "standin/KeyIndex.h"
#include "standin/SpatialIndex.h"

namespace atrivo::detail {

namespace {

CQvMc* g_qvMc = nullptr;  // the store behind GetQvMc

constexpr const char* kSceneGuid = "{00000000-0000-0000-0001-000000000000}";
constexpr const char* kGeneratedPartsGuid = "{00000000-0000-0000-0002-000000000000}";
constexpr const char* kManagementGuid = "{00000000-0000-0000-0003-000000000000}";

constexpr QvLong kKindKeys[] = {kKindGeometryChild, kKindSurchargePosition, kKindCombinationMaster, kKindHintMarker,
                                kKindPlaceholder};
constexpr QvLong kChildKinds[] = {kKindGeometryChild, kKindSurchargePosition, kKindHintMarker, kKindPlaceholder};

// The room a child list takes at its first child.
constexpr std::size_t kFirstChildRoom = 4;

bool Contains(const QvLong* first, const QvLong* last, QvLong v) { return std::find(first, last, v) != last; }

CPO_QV* MakeRoot(CQvMc_Data& app, const char* typeText, const char* guid) {
    auto* root = new CPO_QV();
    CPO_QV_Data& d = Data(root);
    d.typeText = typeText;
    d.guid = guid;
    d.isRoot = true;
    d.linkedInTree = true;
    app.index.Insert(root);
    app.bySerial.Insert(root);
    return root;
}

// Writes over guid "{00000000-0000-0000-0000-" and the counter as upper-case hexadecimal digits, at least twelve,
// then "}". The text is put together on the stack and stored at once, so that the object's GUID takes one block of
// its own and no temporary. The digits are written from the back into a field of zeros as wide as any counter
// needs, so that the usual counter, which fits the twelve places, takes copies of fixed sizes only.
void WriteGuidOfCounter(std::string& guid, unsigned long long counter) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    static constexpr std::string_view kPrefix = "{00000000-0000-0000-0000-";
    constexpr std::size_t kMinDigits = 12;
    constexpr std::size_t kMaxDigits = 2 * sizeof counter;
    char text[kPrefix.size() + kMaxDigits + 1];
    std::memcpy(text, kPrefix.data(), kPrefix.size());
    char digits[kMaxDigits];
    std::memset(digits, '0', kMaxDigits);
    std::size_t count = 0;
    do {
        digits[kMaxDigits - ++count] = kDigits[counter & 0xFU];
        counter >>= 4;
    } while (counter != 0);
    if (count <= kMinDigits) {
        std::memcpy(text + kPrefix.size(), digits + kMaxDigits - kMinDigits, kMinDigits);
        text[kPrefix.size() + kMinDigits] = '}';
        guid.assign(text, kPrefix.size() + kMinDigits + 1);
        return;
    }
    std::memcpy(text + kPrefix.size(), digits + kMaxDigits - count, count);
    text[kPrefix.size() + count] = '}';
    guid.assign(text, kPrefix.size() + count + 1);
}

// The next GUID of the counter that no live object holds, written over guid; returns its hash in the GUID index.
std::uint64_t NextGuid(CQvMc_Data& app, std::string& guid) {
    for (;;) {
        ++app.guidCounter;
        WriteGuidOfCounter(guid, static_cast<unsigned long long>(app.guidCounter));
        const std::uint64_t hash = GuidOfObject::Hash(guid);
        if (app.index.Find(guid, hash) == nullptr) return hash;
    }
}

void AddHostKeys(CPO_QV* obj) {
    const CPO_QV_Data& d = Data(obj);
    if (d.isRoot || d.isWall) return;
    if (Contains(std::begin(kKindKeys), std::end(kKindKeys), obj->m_lClassID)) obj->AddKey(obj->m_lClassID);
    if (IsInSceneTree(obj)) obj->AddKey(kKeyPlanningObject);
    if (d.isMaster) {
        obj->AddKey(kKeyMaster);
        obj->AddKey(kKeyMasterSecond);
    }
}

// The object and its subtree learn whether the generated-parts container lies above them (inside). Called only for
// an object whose flag differs: one whose flag is right has its subtree right as well (the container is always made
// without children), so a child that knows it already passes its subtree over. Out of line: a new object linked
// outside the container, which holds the flag as it should be, calls nothing.
[[gnu::noinline]] void NoteGeneratedPartsAbove(CPO_QV* obj, bool inside, const CPO_QV* container) {
    CPO_QV_Data& d = Data(obj);
    d.inGeneratedParts = inside;
    const bool below = inside || obj == container;
    for (CPO_QV* child : d.children) {
        if (Data(child).inGeneratedParts != below) NoteGeneratedPartsAbove(child, below, container);
    }
}

void InsertChild(CPO_QV* parent, CPO_QV* child) {
    auto& children = Data(parent).children;
    // A parent holds a few children as a rule: room for them at the first, rather than a new block at each doubling.
    if (children.capacity() == 0) children.reserve(kFirstChildRoom);
    const CPO_QV* container = AppData().generatedParts;
    const bool inside = parent == container || Data(parent).inGeneratedParts;
    if (Data(child).inGeneratedParts != inside) NoteGeneratedPartsAbove(child, inside, container);
    if (container && parent == AppData().scene && child != container) {
        // The container is the scene root's last child as a rule: looked for from the back.
        const auto at = std::find(children.rbegin(), children.rend(), container);
        children.insert(at == children.rend() ? children.end() : std::prev(at.base()), child);
    } else {
        children.push_back(child);
    }
    JoinedParent(child);
}

const LoadedPlugin* FactoryPlugin() {
    for (const LoadedPlugin& p : State().plugins) {
        if (p.create) return &p;
    }
    return nullptr;
}

CPO_QV* CreateThroughFactory(QvLong classId) {
    const LoadedPlugin* plugin = FactoryPlugin();
    if (!plugin) return nullptr;
    CPO_QV* obj = nullptr;
    QvLong result = 0;
    try {
        result = plugin->create(&obj, kFactoryManufacturer, classId, "");
    } catch (const std::exception& e) {
        TraceReport("CreateInstanceLO", "the constructor of class " + std::to_string(classId) + " failed: " + e.what());
        return nullptr;
    } catch (...) {
        TraceReport("CreateInstanceLO", "the constructor of class " + std::to_string(classId) + " failed");
        return nullptr;
    }
    if (result != 1 || !obj) return nullptr;
    Data(obj).deleter = plugin->destroy;
    return obj;
}

CPO_QV* MakeHostObject(QvLong classId) {
    CPO_QV* obj = nullptr;
    if (Contains(std::begin(kChildKinds), std::end(kChildKinds), classId)) {
        obj = new HostComponent();
    } else if (classId == 0 || classId == kKindPlanningGroup) {
        obj = new CPO_QV();
    } else {
        obj = new HostMaster();
    }
    obj->m_lClassID = classId;
    return obj;
}

// An object under a new parent inherits its catalogue binding strings from there, and so do its descendants.
void NewParentForBindings(CPO_QV_Data& d) {
    if (d.catalogueBinding) d.catalogueBinding->epoch = 0;
    if (!d.children.empty()) CatalogueBindingsChanged();
}

CPO_QV* LinkOrDestroy(CPO_QV* obj, CPO_QV* parent, const std::string& guid) {
    if (Link(obj, parent, guid)) return obj;
    Destroy(obj);
    return nullptr;
}

}  // namespace

bool IsMakerClassId(QvLong classId) { return classId >= kFirstMakerClassId; }

CQvMc_Data& AppData() { return *State().app->StandInData(); }

bool Link(CPO_QV* obj, CPO_QV* parent, const std::string& guid) {
    CQvMc_Data& app = AppData();
    if (!parent) parent = app.scene;
    const CPO_QV_Data& pd = Data(parent);
    if (pd.beingDeleted || !pd.linkedInTree) {
        TraceReport("CQvMc::Link", "refused: parent " + Describe(parent) + " is not a live object of the tree");
        return false;
    }
    // The GUID's hash serves the check and the entry in the index.
    std::uint64_t guidHash = guid.empty() ? 0 : GuidOfObject::Hash(guid);
    if (!guid.empty() && app.index.Find(guid, guidHash) != nullptr) {
        TraceReport("CQvMc::Link", "refused: GUID " + guid + " is already in use");
        return false;
    }
    MarkGrownHeap();
    CPO_QV_Data& d = Data(obj);
    d.parent = parent;
    NewParentForBindings(d);
    InsertChild(parent, obj);
    GeneratedPartsTreeChangedAt(parent, obj);
    GenlineTreeChanged(obj, true);
    if (d.children.empty()) {
        SpatialLeafJoined(obj);
    } else {
        SpatialTreeChanged();
    }
    if (guid.empty()) {
        guidHash = NextGuid(app, d.guid);
    } else {
        d.guid = guid;
    }
    d.linkedInTree = true;
    app.index.Insert(obj, guidHash);
    app.bySerial.Insert(obj);
    AddHostKeys(obj);
    RefreshMatrices(obj);
    return true;
}

void ReserveObjectIndex(std::size_t more) {
    CQvMc_Data& app = AppData();
    app.index.Reserve(app.index.size() + more);
    app.bySerial.Reserve(app.bySerial.size() + more);
}

void Relink(CPO_QV* obj, CPO_QV* parent) {
    CPO_QV_Data& d = Data(obj);
    if (d.parent == parent || parent == nullptr) return;
    if (d.parent != nullptr) {
        GeneratedPartsTreeChangedAt(d.parent, obj);
        CPO_QV_Data& old = Data(d.parent);
        old.children.erase(std::remove(old.children.begin(), old.children.end(), obj), old.children.end());
        old.slots.EraseIf([obj](const auto& slot) { return slot.second == obj; });
        ++old.childRemovals;
    }
    d.parent = parent;
    NewParentForBindings(d);
    InsertChild(parent, obj);
    GeneratedPartsTreeChangedAt(parent, obj);
    GenlineExpansionNeedsAll();
    SpatialTreeChanged();
    RefreshMatrices(obj);
}

CPO_QV* MakeObject(QvLong classId, CPO_QV* parent, const std::string& guid) {
    if (!guid.empty() && AppData().index.Contains(guid)) {
        TraceReport("StandIn::CreateObject", "refused: GUID " + guid + " is already in use");
        return nullptr;
    }
    CPO_QV* obj = IsMakerClassId(classId) ? CreateThroughFactory(classId) : MakeHostObject(classId);
    if (!obj) {
        TraceReport("StandIn::CreateObject", "the factory made no object of class " + std::to_string(classId));
        return nullptr;
    }
    return LinkOrDestroy(obj, parent, guid);
}

void Destroy(CPO_QV* obj) {
    const PluginDeleter deleter = Data(obj).deleter;
    if (deleter) {
        deleter(obj);
    } else {
        delete obj;
    }
}

CPO_QV* EnsureGeneratedPartsContainer() {
    CQvMc_Data& app = AppData();
    if (app.generatedParts) return app.generatedParts;
    auto* container = new CPO_QV();
    Data(container).typeText = "GENERIERTEILE";
    Data(container).isRoot = true;
    if (!Link(container, app.scene, kGeneratedPartsGuid)) {
        delete container;
        return nullptr;
    }
    app.generatedParts = container;
    PieceOwnersChanged();
    return container;
}

bool IsInSceneTree(const CPO_QV* obj) {
    const CPO_QV* scene = AppData().scene;
    for (const CPO_QV* o = obj; o; o = Data(o).parent) {
        if (o == scene) return true;
    }
    return false;
}

namespace {

// The child lists of the walks in progress, each as it was when its parent was visited (a visit may change the
// tree): one stack for all of them, so that a walk does not copy each list into a block of its own.
std::vector<CPO_QV*>& WalkStack() {
    static auto* stack = new std::vector<CPO_QV*>();  // lives as long as the process
    return *stack;
}

}  // namespace

void ForEachInTree(CPO_QV* root, const std::function<void(CPO_QV*)>& visit) {
    visit(root);
    const std::vector<CPO_QV*>& children = Data(root).children;
    if (children.empty()) return;
    std::vector<CPO_QV*>& stack = WalkStack();
    const std::size_t begin = stack.size();
    stack.insert(stack.end(), children.begin(), children.end());
    const std::size_t end = stack.size();
    struct Pop {
        std::vector<CPO_QV*>& stack;
        std::size_t begin;
        ~Pop() { stack.resize(begin); }
    } pop{stack, begin};
    // By place, not by reference: a nested walk may move the stack's storage.
    for (std::size_t i = begin; i < end; ++i) ForEachInTree(stack[i], visit);
}

void ForEachObject(const std::function<void(CPO_QV*)>& visit) {
    CQvMc_Data& app = AppData();
    ForEachInTree(app.scene, visit);
    ForEachInTree(app.management, visit);
}

void ResetRootState(CPO_QV* root) {
    CPO_QV_Data& d = Data(root);
    ForgetKeys(root);
    ForgetCycleState(root);  // the fresh state holds no temporary values
    ForgetStrings(d);        // nor strings: their holders are counted
    CPO_QV_Data fresh(root);
    fresh.serial = d.serial;
    fresh.typeText = d.typeText;
    fresh.guid = d.guid;
    fresh.isRoot = true;
    fresh.linkedInTree = true;
    d = std::move(fresh);
    root->m_dDragTravel = root->m_dDragTravelMin = root->m_dDragTravelMax = 0.0;
    SpatialMarkMoved(root);
    SpatialTreeChanged();
    PieceOwnersChanged();
    GenlineExpansionNeedsAll();
    RefreshMatrices(root);
}

std::string Describe(const CPO_QV* obj) {
    std::string text;
    DescribeInto(obj, text);
    return text;
}

void DescribeInto(const CPO_QV* obj, std::string& text) {
    if (!obj) {
        text = "(none)";
        return;
    }
    const CPO_QV_Data& d = Data(obj);
    DescribeAs(d.typeText, obj->m_lClassID, d.guid, text);
}

void DescribeAs(std::string_view type, QvLong classId, std::string_view guid, std::string& text) {
    // "class <id>" stands for a type text the object lacks. The text is sized once and its parts copied in.
    char named[24] = "class ";
    if (type.empty()) {
        const char* end = std::to_chars(named + 6, named + sizeof named, classId).ptr;
        type = std::string_view(named, static_cast<std::size_t>(end - named));
    }
    text.resize(type.size() + 1 + guid.size());
    char* out = text.data();
    std::memcpy(out, type.data(), type.size());
    out[type.size()] = ' ';
    std::memcpy(out + type.size() + 1, guid.data(), guid.size());
}

}  // namespace atrivo::detail

using namespace atrivo::detail;

// ---- CQvMc -----------------------------------------------------------------------------------------------------

CQvMc::CQvMc() : m_pData(std::make_unique<CQvMc_Data>()) {
    m_pData->scene = MakeRoot(*m_pData, "SCENE", kSceneGuid);
    m_pData->management = MakeRoot(*m_pData, "VERWALTUNG", kManagementGuid);
}

namespace {

void DestroyTree(CPO_QV* root) {
    for (CPO_QV* child : Data(root).children) DestroyTree(child);
    Destroy(root);
}

}  // namespace

CQvMc::~CQvMc() {
    DestroyTree(m_pData->scene);
    DestroyTree(m_pData->management);
}

CPO_QV* CQvMc::PointerGetScenePointer() { return m_pData->scene; }

CPO_QV* CQvMc::PointerGetGenerierteileContainerPointer() { return m_pData->generatedParts; }

CPO_QV* CQvMc::CreateOrGetChildLO(QvLong first, QvLong second, CPO_QV* parent, QvLong kind, const std::string& name,
                                  const void*) {
    if (!parent || Data(parent).beingDeleted) return nullptr;
    auto& slots = Data(parent).slots;
    const std::pair<QvLong, QvLong> slot{first, second};
    const auto at = slots.lower_bound(slot);
    if (at != slots.end() && at->first == slot) {
        if (at->second->m_lClassID != kind) {
            TraceReport("CQvMc::CreateOrGetChildLO", "slot (" + std::to_string(first) + ", " + std::to_string(second) +
                                                         ") of " + Describe(parent) + " holds class " +
                                                         std::to_string(at->second->m_lClassID) + ", asked for " +
                                                         std::to_string(kind));
        }
        return at->second;
    }
    // Where the new child's slot goes, unless making the child changed the parent's slots meanwhile.
    const auto place = static_cast<std::size_t>(at - slots.begin());
    const std::size_t slotsBefore = slots.size();
    const auto& refused = m_pData->refusedChildSlots;
    if (std::find(refused.begin(), refused.end(), std::pair{first, second}) != refused.end()) return nullptr;
    if (const SeldomObjectState* seldom = Data(parent).seldom.get()) {
        const auto& refusedHere = seldom->refusedSlots;
        if (std::find(refusedHere.begin(), refusedHere.end(), std::pair{first, second}) != refusedHere.end()) {
            return nullptr;
        }
    }
    CPO_QV* child = nullptr;
    if (Contains(std::begin(kChildKinds), std::end(kChildKinds), kind)) {
        child = MakeHostObject(kind);
        Data(child).loName = name;
    } else if (IsMakerClassId(kind)) {
        child = CreateThroughFactory(kind);
    }
    if (!child) return nullptr;
    child = LinkOrDestroy(child, parent, "");
    if (!child) return nullptr;
    if (slots.size() == slotsBefore) {
        const auto hint = slots.begin() + static_cast<std::ptrdiff_t>(place);
        if ((hint == slots.end() || slot < hint->first) && (hint == slots.begin() || std::prev(hint)->first < slot)) {
            slots.insert(hint, slot, child);
            return child;
        }
    }
    slots[slot] = child;
    return child;
}

CPO_QV* CQvMc::SearchLObyGuid(const std::string& guid, QvLong) {
    return m_pData->index.Find(guid);
}

QvLong CQvMc::GetEditionMode() { return State().environment.editionMode; }

QvLong CQvMc::GetActionMode() { return State().environment.actionMode; }

CSearchLOList* CQvMc::GetMarkedPOListPointer() { return &m_pData->markedList; }

CSelectionSet* CQvMc::GetSsMoveRotPointer() { return &m_pData->moveRotSelection; }
CSearchLODistanceList* CQvMc::GetSearchLODistanceListPointer() { return &m_pData->distanceList; }

CQvMc* GetQvMc() { return g_qvMc; }

void _SetQvMc(CQvMc* mc) { g_qvMc = mc; }

void CPO_QV::_SetQvMcIntern(CQvMc* mc) { _SetQvMc(mc); }

// ---- search lists ----------------------------------------------------------------------------------------------

CSearchLOList::CSearchLOList() = default;
CSearchLOList::~CSearchLOList() = default;

void CSearchLOList::Refresh() { RecordCall("CSearchLOList::Refresh", nullptr, {}); }

// A search from the scene root asks the key index; a search below an object walks its subtree when the key has
// holders at all.
void CSearchLOList::SearchKey(CPO_QV* root, QvLong key, QvLong depth) {
    m_items.clear();
    if (!root || key <= 0) return;
    if (root == AppData().scene) {
        SceneObjectsWithKey(key, depth, m_items);
    } else {
        ObjectsWithKeyUnder(root, key, depth, m_items);
    }
}

void CSearchLOList::SearchKeyRecursivDown(QvLong key, CPO_QV* root, bool, bool) {
    SearchKey(root, key, std::numeric_limits<QvLong>::max());
}

bool CSearchLOList::IsLoInListByGuid(const std::string& guid) const {
    return std::any_of(m_items.begin(), m_items.end(), [&](const CPO_QV* o) { return Data(o).guid == guid; });
}

void CSearchLOList::Remove(CPO_QV* o) { m_items.erase(std::remove(m_items.begin(), m_items.end(), o), m_items.end()); }

bool CSelectionSet::IsLoInList(CPO_QV* o) const {
    return std::find(m_items.begin(), m_items.end(), o) != m_items.end();
}

void CSelectionSet::Remove(CPO_QV* o) { m_items.erase(std::remove(m_items.begin(), m_items.end(), o), m_items.end()); }
