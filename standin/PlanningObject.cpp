// The planning object: identity, keys, properties, features, tables, tree access and the default virtuals.
#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "host/GrivetDLL.h"
#include "standin/CycleTracking.h"
#include "standin/Internal.h"
#include "standin/KeyIndex.h"
#include "standin/SpatialIndex.h"
#include "standin/TextEdges.h"

using namespace atrivo::detail;

namespace {

std::atomic<std::uint64_t> g_nextSerial{0};

// The planning objects alive, and the whole plan's deletion under way (see WholePlanSweep): whether destroyed objects
// leave the count of string holders and the expansion's watch as they are, and the objects made meanwhile that live.
std::size_t g_liveObjects = 0;
struct Sweep {
    bool strings = false;  // and keys (KeyIndexSweepBegins)
    bool genlines = false;
    std::vector<const CPO_QV*> made;
};
Sweep g_sweep;

// The driver's test switch: a read of this long of this object fails. Objects without the switch (all of them
// outside tests) pass with one test and no call.
[[noreturn, gnu::noinline]] void LongReadFails(QvLong id) {
    throw std::runtime_error("reading long " + std::to_string(id) + " failed (test switch)");
}

inline void ThrowIfLongReadFails(const CPO_QV_Data& data, QvLong id) {
    if (!data.seldom) return;
    const std::vector<QvLong>& ids = data.seldom->longReadsThrow;
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
        LongReadFails(id);
    }
}

// How many string entries (ordinary and temporary) the objects hold under each id, so that an inherited read of an
// id no object holds ends at once instead of looking at every level up to the root: searching the scene for a
// string few objects hold reads it of every object, and mostly none holds it. Every string an object gets or loses
// passes through ChangeString; the cycle start clears the temporary ones (ClearTemporaryStrings) and a destroyed
// object gives up its own (~CPO_QV). Open addressing by id; an id once seen keeps its slot.
class StringHolderCounts {
public:
    void Held(QvLong id) {
        ++Slot(id).count;
        ++CPO_QV::s_stringHolders[Bucket(id)];
    }
    void Released(QvLong id) {
        Entry& entry = Slot(id);
        assert(entry.count > 0 && CPO_QV::s_stringHolders[Bucket(id)] > 0);
        --entry.count;
        --CPO_QV::s_stringHolders[Bucket(id)];
    }
    // No object holds any string: every id keeps its slot.
    void Clear() {
        for (std::size_t at = 0; m_entries != nullptr && at <= m_mask; ++at) {
            if (m_entries[at].count > 0) m_entries[at].count = 0;
        }
        std::fill(std::begin(CPO_QV::s_stringHolders), std::end(CPO_QV::s_stringHolders), 0);
    }
    // False when no object holds an id of the id's bucket: the answer of most reads, one load.
    bool BucketHeld(QvLong id) const { return CPO_QV::s_stringHolders[Bucket(id)] != 0; }
    bool AnyHolds(QvLong id) const {
        if (!BucketHeld(id)) return false;
        for (std::size_t at = Home(id);; at = (at + 1) & m_mask) {
            const Entry& entry = m_entries[at];
            if (entry.count < 0) return false;
            if (entry.id == id) return entry.count > 0;
        }
    }

private:
    struct Entry {
        QvLong id = 0;
        std::int32_t count = -1;  // -1: free slot
    };

    std::size_t Home(QvLong id) const { return (static_cast<std::uint32_t>(id) * 2654435761U >> 8) & m_mask; }

    // The holders of all ids that share a bucket are counted together as well (in the host object's table, which
    // its inherited read looks at without a call), so that a read of an id no object holds is answered without a
    // search of the table.
    static std::size_t Bucket(QvLong id) { return CPO_QV::StringBucket(id); }

    Entry& Slot(QvLong id) {
        if ((m_used + 1) * 2 > m_mask + 1) Grow();
        std::size_t at = Home(id);
        for (; m_entries[at].count >= 0; at = (at + 1) & m_mask) {
            if (m_entries[at].id == id) return m_entries[at];
        }
        ++m_used;
        m_entries[at] = Entry{id, 0};
        return m_entries[at];
    }

    // The table doubles (256 slots at first); the old one is given back.
    void Grow() {
        const Entry* old = m_entries;
        const std::size_t oldSize = old ? m_mask + 1 : 0;
        m_mask = old ? oldSize * 2 - 1 : 255;
        m_entries = new Entry[m_mask + 1];
        for (std::size_t pos = 0; pos < oldSize; ++pos) {
            if (old[pos].count < 0) continue;
            std::size_t at = Home(old[pos].id);
            while (m_entries[at].count >= 0) at = (at + 1) & m_mask;
            m_entries[at] = old[pos];
        }
        delete[] old;
    }

    // Never freed: the table lives as long as the process, like the host state, so that objects destroyed at exit
    // still find it.
    Entry* m_entries = nullptr;
    std::size_t m_mask = 0;
    std::size_t m_used = 0;
};

constinit StringHolderCounts g_stringHolders;

StringHolderCounts& StringHolders() { return g_stringHolders; }

// The bits of the ids the object holds, made again after a string went.
void RenewStringBits(CPO_QV_Data& d) {
    std::uint64_t bits = 0;
    for (const auto& entry : d.strings) bits |= IdBit(entry.first);
    d.ordinaryStringBits = bits;
    for (const auto& entry : d.stringsTemp) bits |= IdBit(entry.first);
    d.stringBits = bits;
}

// Local read: the ordinary value, else the temporary one of the same type and id.
template <class Map>
const typename Map::value_type::second_type* LocalValue(const CPO_QV_Data& d, const Map CPO_QV_Data::*ordinary,
                                                        const Map CPO_QV_Data::*temporary, QvLong id) {
    const auto& ord = d.*ordinary;
    if (const auto it = ord.find(id); it != ord.end()) return &it->second;
    const auto& tmp = d.*temporary;
    if (const auto it = tmp.find(id); it != tmp.end()) return &it->second;
    return nullptr;
}

// Local read of a long: a clear bit of the id answers at once that neither store holds it.
[[gnu::always_inline]] inline const QvLong* LocalLong(const CPO_QV_Data& d, QvLong id) {
    if ((d.longBits & IdBit(id)) == 0) {
        assert(LocalValue(d, &CPO_QV_Data::longs, &CPO_QV_Data::longsTemp, id) == nullptr);
        return nullptr;
    }
    return LocalValue(d, &CPO_QV_Data::longs, &CPO_QV_Data::longsTemp, id);
}

// Inherited read: the local read of the object, then of each parent up to the top of its tree.
template <class Map>
const typename Map::value_type::second_type* InheritedValue(const CPO_QV* obj, const Map CPO_QV_Data::*ordinary,
                                                            const Map CPO_QV_Data::*temporary, QvLong id) {
    for (const CPO_QV* o = obj; o; o = Data(o).parent) {
        if (const auto* v = LocalValue(Data(o), ordinary, temporary, id)) return v;
    }
    return nullptr;
}

template <class T>
T ValueOr(const T* v, const T& def) {
    return v ? *v : def;
}

// Feature read order: own feature, the object's catalogue assembly record, the own features of the parents; for a
// name some map has held (see FindFeature).
[[gnu::noinline]] const TaggedValue* FindHeldFeature(const CPO_QV* obj, std::string_view key,
                                                     FeatureMap::KnownName known) {
    if (const TaggedValue* v = Data(obj).features.Find(known)) return v;
    if (const TaggedValue* v = AssemblyValue(obj, key, known.hash)) return v;
    for (const CPO_QV* o = Data(obj).parent; o; o = Data(o).parent) {
        if (const TaggedValue* v = Data(o).features.Find(known)) return v;
    }
    return nullptr;
}

// The name is known once for all the maps of the read; a name no map has held (most reads ask for such names) is in
// none of them and is answered here, without the look-ups and their call.
inline const TaggedValue* FindFeature(const CPO_QV* obj, std::string_view key) {
    const FeatureMap::KnownName known = FeatureMap::Know(key);
    if (known.kept == nullptr) return nullptr;
    return FindHeldFeature(obj, key, known);
}

// The room the feature maps of the objects of each class came to (see FeatureMap::Emplace): the objects of a class
// write much the same features, so that a map made after the first few of its class takes its room at once and its
// values never move. Open addressing by class id; past a table's worth of classes they share one room.
[[gnu::noinline]] std::uint32_t& FeatureRoomOfClass(QvLong classId) {
    struct Slot {
        QvLong classId = 0;
        bool used = false;
        std::uint32_t room = 0;
    };
    constexpr std::size_t kSlots = 512;
    static Slot slots[kSlots];
    static std::size_t used = 0;
    static std::uint32_t shared = 0;
    std::size_t at = static_cast<std::uint32_t>(classId) * 2654435761U >> 23;
    for (; slots[at].used; at = (at + 1) % kSlots) {
        if (slots[at].classId == classId) return slots[at].room;
    }
    if (2 * (used + 1) > kSlots) return shared;
    ++used;
    slots[at].classId = classId;
    slots[at].used = true;
    return slots[at].room;
}

// A feature of the object, inserted as an empty text when it has none (added tells).
TaggedValue& EmplaceFeature(const CPO_QV* obj, std::string_view key, bool& added) {
    return Data(obj).features.Emplace(key, added,
                                      [obj]() -> std::uint32_t& { return FeatureRoomOfClass(obj->m_lClassID); });
}

}  // namespace

namespace atrivo::detail {

const std::string TypeText::kEmpty;

const std::string& TypeText::KeptTypeText(std::string_view text) {
    if (text.empty()) return kEmpty;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view t) const { return std::hash<std::string_view>{}(t); }
    };
    // Never freed: the texts live as long as the process, like the host state, so that objects destroyed at exit
    // still hold them. A set of nodes: a text stays where it is made while others join.
    static auto& kept = *new std::unordered_set<std::string, Hash, std::equal_to<>>();
    const auto found = kept.find(text);
    return found != kept.end() ? *found : *kept.emplace(text).first;
}

}  // namespace atrivo::detail

CPO_QV_Data::CPO_QV_Data(CPO_QV* owner) : serial(++g_nextSerial), featureManager(owner), self(owner) {}

CPO_QV::CPO_QV() : m_pData(std::make_unique<CPO_QV_Data>(this)) {
    ++g_liveObjects;
    if (g_sweep.strings) [[unlikely]] g_sweep.made.push_back(this);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) m_Matrix[r][c] = r == c ? 1.0 : 0.0;
    }
}

CPO_QV::~CPO_QV() {
    SpatialForget(this);
    ForgetCycleState(this);
    ForgetKeys(this);
    if (!g_sweep.genlines) ForgetGenlineOwner(this);
    if (!g_sweep.strings) {
        ForgetStrings(*m_pData);
    } else if (!g_sweep.made.empty()) {
        std::erase(g_sweep.made, this);
    }
    --g_liveObjects;
}

// ---- default virtuals ------------------------------------------------------------------------------------------

void CPO_QV::Run() { ChildRun(0); }
void CPO_QV::OnMouseLButtonDown() {}
bool CPO_QV::SetActionMove(QvLong, bool) { return false; }
QvLong CPO_QV::EvaluateData4Print(CQvExportViewData*, double[4][4]) { return 1; }
bool CPO_QV::SetAlignByDrop(QvLong, double[4][4]) { return false; }
void CPO_QV::AnimationStateChanged(QvLong) {}

bool CPO_QV::SetActionRotate(QvLong, bool) {
    SetRotZ(GetRotZ() + State().dragRotationStep);
    return true;
}

bool CPO_QV::RunDropAction(QvLong) { return m_lClassID != kClassDropRefused; }
bool CPO_QV::SetAlignByDropPlacerType() { return false; }
void CPO_QV::PostSetAlignByDrop() {}

// ---- identity and keys -----------------------------------------------------------------------------------------

void CPO_QV::SetTypeText(const std::string& t) { m_pData->typeText = t; }
std::string CPO_QV::GetTypeText() const { return m_pData->typeText.Text(); }
void CPO_QV::SetManufacturerName(const std::string& m) { m_pData->manufacturer = m; }
std::string CPO_QV::GetManufacturerName() const { return m_pData->manufacturer; }
std::string CPO_QV::GetGUID() const { return m_pData->guid; }
std::string CPO_QV::GetLOName() const { return m_pData->loName; }

void CPO_QV::AddKey(QvLong key) { KeyAdded(this, key); }

void CPO_QV::DelKey(QvLong key) {
    if (!IfIsKey(key)) return;
    KeyRemoved(this, key);
}

bool CPO_QV::IfIsKey(QvLong key) const { return HoldsKey(this, key); }

// ---- long properties -------------------------------------------------------------------------------------------

// A write of the value a store holds already changes nothing: it stores nothing and notes nothing (the id's bit is set,
// and an object holding a temporary value is noted for the cycle already).
void CPO_QV::AddLong(QvLong id, QvLong v, bool) {
    if (m_pData->longs.Set(id, v)) m_pData->longBits |= IdBit(id);
}

QvLong CPO_QV::GetLongLocal(QvLong id, QvLong def) const {
    ThrowIfLongReadFails(*m_pData, id);
    return ValueOr(LocalLong(*m_pData, id), def);
}

QvLong CPO_QV::GetLongGlobal(QvLong id, QvLong def, QvLong) const {
    ThrowIfLongReadFails(*m_pData, id);
    for (const CPO_QV* o = this; o; o = Data(o).parent) {
        if (const QvLong* v = LocalLong(Data(o), id)) return *v;
    }
    return def;
}

bool CPO_QV::ExistsLongLocal(QvLong id) const { return LocalLong(*m_pData, id) != nullptr; }

bool CPO_QV::ExistsLong(QvLong id) const { return ExistsLongLocal(id); }
void CPO_QV::DelLong(QvLong id) {
    m_pData->longs.erase(id);
}
void CPO_QV::AddLongTemp(QvLong id, QvLong v) {
    if (!m_pData->longsTemp.Set(id, v)) {
        assert(CycleStateNoted(this));
        return;
    }
    m_pData->longBits |= IdBit(id);
    NoteCycleState(this);
}

QvLong CPO_QV::GetLongLocalTemp(QvLong id, QvLong def) const {
    const auto it = m_pData->longsTemp.find(id);
    return it == m_pData->longsTemp.end() ? def : it->second;
}

void CPO_QV::DelLongTemp(QvLong id) {
    m_pData->longsTemp.erase(id);
}

// ---- double properties -----------------------------------------------------------------------------------------

// The expansion of the generated lines writes the doubles and strings of a line; a write from elsewhere is for it
// to mend.
void CPO_QV::AddDouble(QvLong id, double v, bool) {
    if (m_pData->doubles.Set(id, v) && m_pData->genline) GenlineInputsChanged(this);
}

double CPO_QV::GetDoubleLocal(QvLong id, double def) const {
    return ValueOr(LocalValue(*m_pData, &CPO_QV_Data::doubles, &CPO_QV_Data::doublesTemp, id), def);
}

double CPO_QV::GetDoubleGlobal(QvLong id, double def, QvLong) const {
    return ValueOr(InheritedValue(this, &CPO_QV_Data::doubles, &CPO_QV_Data::doublesTemp, id), def);
}

bool CPO_QV::ExistsDoubleLocal(QvLong id) const {
    return LocalValue(*m_pData, &CPO_QV_Data::doubles, &CPO_QV_Data::doublesTemp, id) != nullptr;
}

void CPO_QV::DelDouble(QvLong id) {
    if (m_pData->doubles.erase(id) != 0 && m_pData->genline) GenlineInputsChanged(this);
}
void CPO_QV::AddDoubleTemp(QvLong id, double v) {
    if (!m_pData->doublesTemp.Set(id, v)) {
        assert(CycleStateNoted(this));
        return;
    }
    NoteCycleState(this);
}

double CPO_QV::GetDoubleLocalTemp(QvLong id, double def) const {
    const auto it = m_pData->doublesTemp.find(id);
    return it == m_pData->doublesTemp.end() ? def : it->second;
}

void CPO_QV::DelDoubleTemp(QvLong id) { m_pData->doublesTemp.erase(id); }

// ---- string properties -----------------------------------------------------------------------------------------

namespace {

// A catalogue binding string of the object changed: the catalogue look-ups resolve the object again, and every object
// when it has children (they inherit the string).
void BindingStringChanged(CPO_QV_Data& d) {
    if (d.children.empty()) {
        // Only this object resolves again; the generated lines read its maker and program too.
        if (d.catalogueBinding) d.catalogueBinding->epoch = 0;
        GenlineInputsChanged(d.self);
    } else {
        CatalogueBindingsChanged();
    }
}

// A string the store gets (v) or loses (v null) at the store's place at for the id, found telling whether the store
// holds the id.
void AddOrRemoveString(CPO_QV_Data& d, TextsById& store, std::size_t at, bool found, QvLong id,
                       const std::string* v) {
    if (!v) {
        if (!found) return;
        if (IsCatalogueBindingId(id)) BindingStringChanged(d);
        store.EraseAt(at);
        StringHolders().Released(id);
        RenewStringBits(d);
        return;
    }
    if (IsCatalogueBindingId(id)) BindingStringChanged(d);
    StringHolders().Held(id);
    d.stringBits |= IdBit(id);
    if (&store == &d.strings) d.ordinaryStringBits |= IdBit(id);
    store.InsertAt(at, id, *v);
}

// A write that changes the store, at the id's place (found telling whether the store holds the id): another text
// goes into the held text's room when it is no longer.
[[gnu::noinline]] void ChangeStringAt(CPO_QV_Data& d, TextsById& store, std::size_t at, bool found, QvLong id,
                                      const std::string* v) {
    if (!v || !found) {
        AddOrRemoveString(d, store, at, found, id, v);
        return;
    }
    if (IsCatalogueBindingId(id)) BindingStringChanged(d);
    store.ReplaceAt(at, *v);
}

// Writes or removes a string of the object; false when that changes nothing. Most writes put the text the object
// already holds (each cycle writes its strings again): compared first, such a write changes nothing, saves no
// registers for the change and notifies nobody.
[[gnu::always_inline]] inline bool ChangeString(CPO_QV_Data& d, TextsById& store, QvLong id, const std::string* v) {
    const std::size_t at = store.LowerBound(id);
    const bool found = store.HoldsAt(at, id);
    if (v != nullptr ? found && SameView(store.TextAt(at), *v) : !found) return false;
    ChangeStringAt(d, store, at, found, id, v);
    return true;
}

// Local read of a string: the ordinary text, else the temporary one (a view without data when neither store holds
// the id).
[[gnu::always_inline]] inline std::string_view LocalStringIn(const CPO_QV_Data& d, QvLong id) {
    if (const std::string_view v = d.strings.Find(id); v.data() != nullptr) return v;
    return d.stringsTemp.Find(id);
}

// The same, where a level whose bits lack the id's bit holds no string of the id and needs no look-up.
[[gnu::always_inline]] inline std::string_view LocalString(const CPO_QV_Data& d, QvLong id) {
    if ((d.stringBits & IdBit(id)) == 0) {
        assert(LocalStringIn(d, id).data() == nullptr);
        return {};
    }
    return LocalStringIn(d, id);
}

// A held text as the host returns it, else the default.
std::string TextOr(std::string_view v, const std::string& def) { return v.data() != nullptr ? CopyText(v) : def; }

// The inherited read's text from obj up (a view without data when no level holds the id). A level whose bits lack
// the id's bit holds no string of the id and is passed without a look-up.
std::string_view InheritedString(const CPO_QV* obj, QvLong id) {
    for (const CPO_QV* o = obj; o; o = Data(o).parent) {
        if (const std::string_view v = LocalString(Data(o), id); v.data() != nullptr) return v;
    }
    return {};
}

}  // namespace

namespace atrivo::detail {

std::string_view InheritedText(const CPO_QV* obj, QvLong id) { return InheritedString(obj, id); }

void ClearTemporaryLongs(CPO_QV_Data& d) {
    if (d.longsTemp.empty()) return;
    d.longsTemp.clear();
    std::uint64_t bits = 0;
    for (const auto& entry : d.longs) bits |= IdBit(entry.first);
    d.longBits = bits;
}

void ClearTemporaryStrings(CPO_QV_Data& d) {
    if (d.stringsTemp.empty()) return;
    for (const auto& entry : d.stringsTemp) StringHolders().Released(entry.first);
    d.stringsTemp.clear();
    d.stringBits = d.ordinaryStringBits;
}

void ForgetStrings(CPO_QV_Data& d) {
    for (const auto& entry : d.strings) StringHolders().Released(entry.first);
    d.strings.clear();
    d.ordinaryStringBits = 0;
    ClearTemporaryStrings(d);
    d.stringBits = 0;
}

WholePlanSweep::WholePlanSweep(std::size_t going) {
    if (g_sweep.strings || g_liveObjects != going + 2) return;
    m_on = true;
    g_sweep.strings = true;
    g_sweep.genlines = GenlineExpansionOfAll();
    const CQvMc_Data& app = AppData();
    KeyIndexSweepBegins({app.scene, app.management});
}

bool SweptAway(const CPO_QV* obj) {
    const CQvMc_Data& app = AppData();
    return g_sweep.strings && obj != app.scene && obj != app.management &&
           std::find(g_sweep.made.begin(), g_sweep.made.end(), obj) == g_sweep.made.end();
}

WholePlanSweep::~WholePlanSweep() {
    if (!m_on) return;
    const CQvMc_Data& app = AppData();
    std::vector<const CPO_QV*> left = std::move(g_sweep.made);
    left.push_back(app.scene);
    left.push_back(app.management);
    if (g_sweep.genlines) ForgetGenlineOwnersBut(left);
    g_sweep = Sweep{};
    KeyIndexSweepEnds(left);
    StringHolderCounts& holders = StringHolders();
    holders.Clear();
    for (const CPO_QV* obj : left) {
        const CPO_QV_Data& d = Data(obj);
        for (const auto& entry : d.strings) holders.Held(entry.first);
        for (const auto& entry : d.stringsTemp) holders.Held(entry.first);
    }
}

}  // namespace atrivo::detail

void CPO_QV::AddString(QvLong id, const std::string& v, bool) {
    if (ChangeString(*m_pData, m_pData->strings, id, &v) && m_pData->genline) GenlineInputsChanged(this);
}

std::string CPO_QV::GetStringLocal(QvLong id, const std::string& def) const {
    return TextOr(LocalString(*m_pData, id), def);
}

std::int32_t CPO_QV::s_stringHolders[std::size_t{1} << CPO_QV::kStringBucketBits] = {};

// The count of holders of the id's bucket comes first (inline in GetStringGlobal): a scene-wide scan for a string
// nobody holds then reads no object at all (at tens of thousands of objects, touching each object costs more than the
// count's look-up). Most reads that get here find the text on the object itself, without asking the count of holders.
std::string CPO_QV::GetStringGlobalHeld(QvLong id, const std::string& def, QvLong) const {
    std::string_view v = LocalString(*m_pData, id);
    if (v.data() == nullptr) {
        if (!StringHolders().AnyHolds(id)) {
            assert(InheritedString(this, id).data() == nullptr);
            return def;
        }
        v = InheritedString(m_pData->parent, id);
        if (v.data() == nullptr) return def;
    }
    return CopyText(v);
}

#ifndef NDEBUG
void CPO_QV::CheckNoStringHeld(QvLong id) const {
    if (InheritedString(this, id).data() == nullptr) return;
    std::fprintf(stderr, "inherited read: the count of string holders says none holds id %d, an object above holds it\n", id);
    std::abort();
}
#endif

bool CPO_QV::ExistsStringLocal(QvLong id) const { return LocalString(*m_pData, id).data() != nullptr; }

void CPO_QV::DelString(QvLong id) {
    if (ChangeString(*m_pData, m_pData->strings, id, nullptr) && m_pData->genline) GenlineInputsChanged(this);
}

void CPO_QV::AddStringTemp(QvLong id, const std::string& v) {
    if (!ChangeString(*m_pData, m_pData->stringsTemp, id, &v)) {
        assert(CycleStateNoted(this));
        return;
    }
    NoteCycleState(this);
}

std::string CPO_QV::GetStringLocalTemp(QvLong id, const std::string& def) const {
    return TextOr(m_pData->stringsTemp.Find(id), def);
}

void CPO_QV::DelStringTemp(QvLong id) { ChangeString(*m_pData, m_pData->stringsTemp, id, nullptr); }

// ---- features --------------------------------------------------------------------------------------------------

std::string CPO_QV::F_GS(std::string_view key, const std::string& def, QvLong, bool, bool) const {
    const TaggedValue* v = FindFeature(this, key);
    return v ? ValueAsText(*v) : def;
}

QvLong CPO_QV::F_GL(std::string_view key, QvLong def, QvLong, bool, bool) const {
    const TaggedValue* v = FindFeature(this, key);
    return v ? ValueAsLong(*v) : def;
}

double CPO_QV::F_GD(std::string_view key, double def, QvLong, bool, bool) const {
    const TaggedValue* v = FindFeature(this, key);
    return v ? ValueAsDouble(*v) : def;
}

// Writing the value a feature already holds (the same type, the same text, number or bits) changes nothing: the
// generated lines that may read it are not asked to compare their owners again. Neither are they when a removal finds
// no feature.
void CPO_QV::F_SS(std::string_view key, const std::string& v) {
    bool added = false;
    TaggedValue& held = EmplaceFeature(this, key, added);
    if (const std::string* s = std::get_if<std::string>(&held); s != nullptr && !added && SameView(*s, v)) return;
    held = v;
    GenlineInheritedInputsChanged(this);
}
void CPO_QV::F_SL(std::string_view key, QvLong v) {
    bool added = false;
    TaggedValue& held = EmplaceFeature(this, key, added);
    if (const QvLong* l = std::get_if<QvLong>(&held); l != nullptr && *l == v) return;
    held = v;
    GenlineInheritedInputsChanged(this);
}
void CPO_QV::F_SD(std::string_view key, double v) {
    bool added = false;
    TaggedValue& held = EmplaceFeature(this, key, added);
    if (const double* d = std::get_if<double>(&held); d != nullptr && std::memcmp(d, &v, sizeof v) == 0) return;
    held = v;
    GenlineInheritedInputsChanged(this);
}
void CPO_QV::FeatureDelFeature(std::string_view key) {
    if (m_pData->features.Erase(key)) GenlineInheritedInputsChanged(this);
}
bool CPO_QV::FeatureExistsFeatureLocal(std::string_view key) const { return m_pData->features.Contains(key); }
CQvFeatureManagement* CPO_QV::FeatureGetFM() { return &m_pData->featureManager; }

// ---- tree, evaluation, tables ----------------------------------------------------------------------------------

CPO_QV* CPO_QV::GetParentLO() const { return m_pData->parent; }
CPO_QV* CPO_QV::GetPOFromLO() const { return m_pData->parent; }
QvLong CPO_QV::GetChildCount() const { return static_cast<QvLong>(m_pData->children.size()); }

CPO_QV* CPO_QV::GetChild(QvLong i) const {
    if (i < 0 || i >= GetChildCount()) return nullptr;
    return m_pData->children[static_cast<std::size_t>(i)];
}

bool CPO_QV::LinkedPO_IsThisPOLinked() const { return m_pData->linkedPO; }
CTableContainerString* CPO_QV::GetTableContainer() { return &m_pData->tables.Container(); }
CTableContainer* CPO_QV::GetTableContainerNumbered() {
    if (!m_pData->numberedTables) m_pData->numberedTables = std::make_unique<CTableContainer>();
    return m_pData->numberedTables.get();
}

void CPO_QV::ChildRun(QvLong) {
    HostState& st = State();
    GetGrivet()->SetLastChildRunInstanceIdent(++st.childRunSerial);
    DispatchChildren(this);
}

void CPO_QV::HSRun(QvLong) { Dispatch(this); }
void CPO_QV::HSChildRun(QvLong) { Dispatch(this); }
QvLong CPO_QV::RunCounterGetRunCounterThisSession() const { return m_pData->runsThisSession; }
// The host long's range bounds the count; it stays at the upper limit rather than wrapping.
QvLong CPO_QV::RunCounterGetCount() const {
    const std::int64_t count = std::int64_t{m_pData->runsThisSession} + m_pData->storedRunCount;
    return static_cast<QvLong>(std::clamp<std::int64_t>(count, std::numeric_limits<QvLong>::min(), std::numeric_limits<QvLong>::max()));
}
void CPO_QV::RedBoxAddEntry(const std::string& code) { AddHint(this, code); }

void CPO_QV::SetDeleteThisLoNextRunFromParentOrCheckToDo(bool on) {
    if (m_pData->beingDeleted || m_pData->isRoot) return;
    if (m_pData->flaggedForDeletion != on) GenlineTreeChanged(this, false);
    m_pData->flaggedForDeletion = on;
    NoteFlaggedForDeletion(this, on);
}

void CPO_QV::ResetContactPolys() {
    m_pData->contactPolys.clear();
    SpatialMarkMoved(this);
}
