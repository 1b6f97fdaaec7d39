// The host's evaluation: dispatching Run, re-runs, children, cycles, deletion and the hints raised on the way.
#include <algorithm>
#include <cassert>
#include <exception>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/GrivetDLL.h"
#include "standin/CycleTracking.h"
#include "standin/Internal.h"
#include "standin/KeyIndex.h"
#include "standin/SpatialIndex.h"

namespace atrivo::detail {

namespace {

// Marks an object running and its Run the innermost dispatch for as long as the scope lives. The host state is
// handed in, so that a dispatch asks for it once.
class RunningScope {
public:
    RunningScope(HostState& st, CPO_QV* obj) : m_stack(st.dispatchStack), m_obj(obj) {
        Data(obj).running = true;
        m_stack.push_back(obj);
    }
    ~RunningScope() {
        m_stack.pop_back();
        Data(m_obj).running = false;
    }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;

private:
    std::vector<CPO_QV*>& m_stack;
    CPO_QV* m_obj;
};

bool MayRun(const CPO_QV_Data& d) { return !d.flaggedForDeletion && !d.beingDeleted; }

// One dispatch: count, write the counter, withdraw earlier outputs, then call Run. Taken inline: every Run of a
// cycle passes here.
[[gnu::always_inline]] inline void RunOnce(HostState& st, CPO_QV* obj) {
    CPO_QV_Data& d = Data(obj);
    if (d.runsThisSession < std::numeric_limits<QvLong>::max()) ++d.runsThisSession;
    obj->AddLong(kIdRunCounter, obj->RunCounterGetCount());
    // Most objects authored nothing: the test here spares them the call.
    if (d.outputs) WithdrawAuthoredOutputs(obj);
    if (IsGeneratedLine(d.parent)) WriteGenlinePieceOwners(obj);
    GenlineObjectRan(obj);
    GetGrivet()->SetLastRunInstanceIdent(++st.runSerial);
    d.currentDispatch = static_cast<std::uint64_t>(st.runSerial);
    RunningScope running(st, obj);
    try {
        obj->Run();
    } catch (const std::exception& e) {
        TraceReport("StandIn::Dispatch", "Run of " + Describe(obj) + " failed: " + e.what());
    } catch (...) {
        TraceReport("StandIn::Dispatch", "Run of " + Describe(obj) + " failed with an unknown exception");
    }
}

// TakeRerun for an object whose mark is set; out of line, so that the common Run that asks for no re-run saves no
// registers for it.
[[gnu::noinline]] bool TakeMarkedRerun(CPO_QV* obj) {
    CPO_QV_Data& d = Data(obj);
    d.rerunMark = false;
    if (!MayRun(d)) return false;
    if (d.rerunsThisCycle >= kMaxRerunsPerCycle) {
        TraceReport("StandIn::Dispatch", "re-run limit of " + std::to_string(kMaxRerunsPerCycle) +
                                             " per cycle reached: " + Describe(obj) + " is not run again");
        return false;
    }
    ++d.rerunsThisCycle;
    NoteCycleState(obj);
    return true;
}

// True when the object is to be run once more after the Run that just returned.
bool TakeRerun(CPO_QV* obj) { return Data(obj).rerunMark && TakeMarkedRerun(obj); }

// The serials of the children one pass over a parent's children has dispatched: an open-addressed set whose slots
// carry the generation that filled them, so that emptying it for the next pass touches no slot. Serials are never 0.
class DoneSet {
public:
    void Clear() {
        m_count = 0;
        if (++m_generation != 0) return;
        // The generation wrapped: slots of old generations could pass for current ones.
        std::fill(m_slots.begin(), m_slots.end(), Slot{});
        m_generation = 1;
    }

    bool Contains(std::uint64_t serial) const {
        if (m_count == 0) return false;
        for (std::size_t i = Home(serial);; i = (i + 1) & (m_slots.size() - 1)) {
            const Slot& s = m_slots[i];
            if (s.generation != m_generation) return false;
            if (s.serial == serial) return true;
        }
    }

    void Insert(std::uint64_t serial) {
        if ((m_count + 1) * 2 > m_slots.size()) Grow();
        if (Place(serial)) ++m_count;
    }

private:
    struct Slot {
        std::uint64_t serial = 0;
        std::uint32_t generation = 0;
    };

    std::size_t Home(std::uint64_t serial) const {
        return static_cast<std::size_t>((serial * 0x9E3779B97F4A7C15ULL) >> 32) & (m_slots.size() - 1);
    }

    // Puts the serial in its slot; false when it was there already.
    bool Place(std::uint64_t serial) {
        for (std::size_t i = Home(serial);; i = (i + 1) & (m_slots.size() - 1)) {
            Slot& s = m_slots[i];
            if (s.generation != m_generation) {
                s = Slot{serial, m_generation};
                return true;
            }
            if (s.serial == serial) return false;
        }
    }

    void Grow() {
        std::vector<Slot> old(std::max<std::size_t>(m_slots.size() * 2, 32));
        old.swap(m_slots);
        const std::uint32_t generation = m_generation;
        m_generation = 1;
        for (const Slot& s : old) {
            if (s.generation == generation) Place(s.serial);
        }
    }

    std::vector<Slot> m_slots;  // a power of two in size, at most half of them current
    std::size_t m_count = 0;
    std::uint32_t m_generation = 1;
};

// What a pass over a parent's children keeps: the set of the children dispatched, and the serials of those
// dispatched while the list kept its order, not yet entered in the set.
struct PassState {
    DoneSet done;
    std::vector<std::uint64_t> dispatched;
};

// The states of the passes in progress, one per nesting level, kept for the process: a pass allocates only when
// it meets more children than any pass before it at its level.
class DonePass {
public:
    DonePass() {
        auto& pool = Pool();
        if (Depth() == pool.size()) pool.push_back(std::make_unique<PassState>());
        m_state = pool[Depth()++].get();
        m_state->done.Clear();
        m_state->dispatched.clear();
    }
    ~DonePass() { --Depth(); }
    DonePass(const DonePass&) = delete;
    DonePass& operator=(const DonePass&) = delete;

    DoneSet& Set() { return m_state->done; }
    std::vector<std::uint64_t>& Dispatched() { return m_state->dispatched; }

private:
    static std::vector<std::unique_ptr<PassState>>& Pool() {
        static auto* pool = new std::vector<std::unique_ptr<PassState>>();  // lives as long as the process
        return *pool;
    }
    static std::size_t& Depth() {
        static std::size_t depth = 0;
        return depth;
    }

    PassState* m_state;
};

// The first child not yet dispatched in this pass, in the current child order; prefix counts the leading
// children known to be done (reset when a child left the list).
CPO_QV* NextUndone(const CPO_QV_Data& d, const DoneSet& done, std::size_t& prefix) {
    while (prefix < d.children.size() && done.Contains(Data(d.children[prefix]).serial)) ++prefix;
    for (std::size_t i = prefix; i < d.children.size(); ++i) {
        if (!done.Contains(Data(d.children[i]).serial)) return d.children[i];
    }
    return nullptr;
}

// Topmost flagged objects of the scene tree in walk order (a flagged object's subtree goes with it), found among
// the flagged objects rather than by a walk of the scene. Most flagged objects of a cycle lie outside the scene tree:
// the walk is ordered only for those in it, and only they and their ancestors are read for it.
void CollectFlaggedInScene(std::vector<std::uint64_t>& out) {
    const std::vector<CPO_QV*> flagged = FlaggedObjects();
    if (flagged.empty()) return;
    const CPO_QV* scene = AppData().scene;
    std::vector<CPO_QV*> tops;
    for (CPO_QV* obj : flagged) {
        const CPO_QV* o = obj == scene ? scene : Data(obj).parent;
        while (o != nullptr && o != scene && !Data(o).flaggedForDeletion) o = Data(o).parent;
        if (o == scene) tops.push_back(obj);
    }
    if (tops.empty()) return;
    InSceneWalkOrder(tops);
    for (const CPO_QV* obj : tops) out.push_back(Data(obj).serial);
}

// Topmost flagged objects of a tree (a flagged object's subtree goes with it).
void CollectFlagged(CPO_QV* obj, std::vector<std::uint64_t>& out) {
    for (CPO_QV* child : Data(obj).children) {
        if (Data(child).flaggedForDeletion) {
            out.push_back(Data(child).serial);
        } else {
            CollectFlagged(child, out);
        }
    }
}

// The subtree, children before parents; last first, each object's children from its last child on.
void PostOrder(CPO_QV* obj, std::vector<CPO_QV*>& out, bool lastFirst = false) {
    const std::vector<CPO_QV*>& children = Data(obj).children;
    if (lastFirst) {
        for (auto child = children.rbegin(); child != children.rend(); ++child) PostOrder(*child, out, true);
    } else {
        for (CPO_QV* child : children) PostOrder(child, out, false);
    }
    out.push_back(obj);
}

void Unlink(CPO_QV* obj) {
    CPO_QV* parent = Data(obj).parent;
    if (!parent) return;
    GeneratedPartsTreeChangedAt(parent, obj);
    GenlineTreeChanged(obj, false);
    CPO_QV_Data& pd = Data(parent);
    // A child is listed once. A whole plan goes last child first, so the child leaving is the list's last.
    if (!pd.children.empty() && pd.children.back() == obj) {
        pd.children.pop_back();
    } else {
        pd.children.erase(std::remove(pd.children.begin(), pd.children.end(), obj), pd.children.end());
    }
    ++pd.childRemovals;
    LeftTheTree(obj);
    LeftTheScene(obj);
    pd.slots.EraseIf([obj](const auto& slot) { return slot.second == obj; });
}

// Destroys one object of a deletion. A destructor that raises (a re-evaluation it started failed) has still freed
// the object; the failure goes to the trace log and the deletion goes on with the next object. What describes the
// object in that report is kept before: its type text (kept for the process), its class id and its GUID, copied into
// guid (one text reused by the whole deletion); the description itself is written only for a failure.
void DestroyReportingFailure(CPO_QV* obj, std::string& guid) {
    const CPO_QV_Data& d = Data(obj);
    const std::string_view type = d.typeText;
    const QvLong classId = obj->m_lClassID;
    guid.assign(d.guid);
    const auto report = [&](const std::string& failure) {
        std::string what;
        DescribeAs(type, classId, guid, what);
        TraceReport("StandIn::Delete", "destructor of " + what + failure);
    };
    try {
        Destroy(obj);
    } catch (const std::exception& e) {
        report(std::string(" failed: ") + e.what());
    } catch (...) {
        report(" failed with an unknown exception");
    }
}

}  // namespace

void Dispatch(CPO_QV* obj) {
    if (!obj) return;
    CPO_QV_Data& d = Data(obj);
    if (!MayRun(d)) return;
    if (d.running) {
        d.rerunMark = true;
        return;
    }
    HostState& st = State();
    if (st.dispatchStack.size() >= kMaxDispatchDepth) {
        TraceReport("StandIn::Dispatch", "nesting limit of " + std::to_string(kMaxDispatchDepth) +
                                             " dispatches reached: " + Describe(obj) + " is not run");
        return;
    }
    do {
        RunOnce(st, obj);
    } while (TakeRerun(obj));
}

void NotifyAnimation(CPO_QV* obj, QvLong state) {
    if (!obj || !MayRun(Data(obj))) return;
    HostState& st = State();
    {
        RunningScope running(st, obj);
        try {
            obj->AnimationStateChanged(state);
        } catch (const std::exception& e) {
            TraceReport("StandIn::Animation", "animation call of " + Describe(obj) + " failed: " + e.what());
        } catch (...) {
            TraceReport("StandIn::Animation", "animation call of " + Describe(obj) + " failed with an unknown exception");
        }
    }
    while (TakeRerun(obj)) RunOnce(st, obj);
}

namespace {

// What a dispatch reads of an object's state first (its serial and parent, its counters and flags, its noted entries
// and its outputs), asked of memory while the child before it runs: a parent's children lie apart, and those of a
// whole cycle no longer fit in the caches.
void FetchForDispatch(const CPO_QV* obj) {
    const CPO_QV_Data& d = Data(obj);
    __builtin_prefetch(&d.serial);
    __builtin_prefetch(&d.runsThisSession);
    __builtin_prefetch(&d.genlineTouchedEntry);
    __builtin_prefetch(&d.outputs);
}

// DispatchChildren for a parent that has children; out of line, so that the many objects without any save no
// registers for it.
[[gnu::noinline]] void DispatchChildList(CPO_QV* parent) {
    const CPO_QV_Data& d = Data(parent);
    DonePass pass;
    DoneSet& done = pass.Set();
    std::uint64_t removals = d.childRemovals;
    // As a rule the runs leave the list as it is or only add children behind it: while no child left the list and
    // the child dispatched last still stands where it stood, the children before it are those dispatched, and the
    // next in the list is the first not yet dispatched. Only when that fails are the children looked up in the set.
    // Those children go into the set only then: until that, the pass notes their serials in a plain list.
    std::vector<std::uint64_t>& dispatched = pass.Dispatched();
    std::size_t prefix = 0;
    for (CPO_QV* last = nullptr;;) {
        const bool unchanged = d.childRemovals == removals && prefix <= d.children.size() &&
                               (prefix == 0 || d.children[prefix - 1] == last);
        if (!unchanged) break;
        if (prefix == d.children.size()) return;
        last = d.children[prefix++];
        if (prefix < d.children.size()) FetchForDispatch(d.children[prefix]);
        dispatched.push_back(Data(last).serial);
        Dispatch(last);
    }
    for (const std::uint64_t serial : dispatched) {
        assert(!done.Contains(serial));
        done.Insert(serial);
    }
    // From here as the set tells, starting where the child dispatched last stood: the children before it were done.
    prefix = prefix == 0 ? 0 : prefix - 1;
    for (;;) {
        if (d.childRemovals != removals) {
            removals = d.childRemovals;
            prefix = 0;
        }
        CPO_QV* child = NextUndone(d, done, prefix);
        if (!child) return;
        done.Insert(Data(child).serial);
        Dispatch(child);
    }
}

}  // namespace

void DispatchChildren(CPO_QV* parent) {
    if (!Data(parent).children.empty()) DispatchChildList(parent);
}

void BeginCycle() {
    ClearCycleState();
    AppData().touchFilter.clear();
}

void EndCycle() {
    ExpandGeneratedLines();
    CQvMc_Data& app = AppData();
    for (int round = 0;; ++round) {
        if (!MayHaveFlagged()) return;
        std::vector<std::uint64_t> flagged;
        CollectFlaggedInScene(flagged);
        CollectFlagged(app.management, flagged);
        if (flagged.empty()) {
            NoFlaggedLeft();
            return;
        }
        if (round == kMaxDeletionRounds) {
            TraceReport("StandIn::EndCycle", std::to_string(flagged.size()) +
                                                 " objects still flagged for deletion after " +
                                                 std::to_string(kMaxDeletionRounds) + " rounds; left for later");
            return;
        }
        std::vector<CPO_QV*> tops;
        for (const std::uint64_t serial : flagged) {
            if (CPO_QV* obj = app.bySerial.Find(serial)) tops.push_back(obj);
        }
        DeleteSubtrees(tops);
    }
}

namespace {

// The objects of the subtrees, children before parents, each marked as being deleted and gone from the GUID index,
// the marked list and the selection. For the whole plan (every object below the roots) the objects come last first
// (see PostOrder) and the GUID index keeps the roots alone at once, instead of losing the objects one by one.
std::vector<CPO_QV*> MarkSubtrees(const std::vector<CPO_QV*>& tops, bool wholePlan = false) {
    CQvMc_Data& app = AppData();
    std::vector<CPO_QV*> order;
    for (CPO_QV* top : tops) {
        if (!Data(top).isRoot && !Data(top).beingDeleted) PostOrder(top, order, wholePlan);
    }
    for (CPO_QV* obj : order) {
        CPO_QV_Data& d = Data(obj);
        d.beingDeleted = true;
        GenlineInputsChanged(obj);  // every object of the subtree is named, so the owners below are compared
        if (!wholePlan) app.index.Erase(d.guid);
        app.markedList.Remove(obj);
        app.moveRotSelection.Remove(obj);
    }
    if (wholePlan) {
        app.index.Clear();
        app.index.Insert(app.scene);
        app.index.Insert(app.management);
    }
    return order;
}

// The next objects of a deletion asked of memory while this one goes: in a large plan an object's state is no longer
// in the caches when its turn comes, and its destructor reads all of it. Each step of the deletion reads one more
// link of a chain: the object three ahead brings in the head that holds its state's address, the object two ahead its
// state, and the next one, whose state is in by then, the slot of the serial index it leaves, its GUID's text and its
// parent's state.
void FetchAhead(const std::vector<CPO_QV*>& order, std::size_t next) {
    constexpr std::size_t kLine = 64;
    constexpr std::size_t kObjectHead = 4 * kLine;
    if (next + 2 < order.size()) {
        const char* head = reinterpret_cast<const char*>(order[next + 2]);
        for (std::size_t at = 0; at < kObjectHead; at += kLine) __builtin_prefetch(head + at);
    }
    if (next + 1 < order.size()) PrefetchState(order[next + 1]);
    if (next < order.size()) {
        const CPO_QV_Data& d = Data(order[next]);
        AppData().bySerial.Prefetch(d.serial);
        __builtin_prefetch(d.guid.data());  // copied for the failure report before the destructor runs
        if (d.parent != nullptr) __builtin_prefetch(&Data(d.parent));
    }
}

void DestroyInOrder(const std::vector<CPO_QV*>& order) {
    CQvMc_Data& app = AppData();
    std::string guid;  // each object's GUID, in case its destructor fails
    for (std::size_t i = 0; i < order.size(); ++i) {
        CPO_QV* obj = order[i];
        FetchAhead(order, i + 1);
        Unlink(obj);
        app.bySerial.Erase(Data(obj).serial);
        if (obj == app.generatedParts) app.generatedParts = nullptr;
        DestroyReportingFailure(obj, guid);
    }
}

// A root lets go of all its children at once.
void ReleaseChildren(CPO_QV* root) {
    CPO_QV_Data& d = Data(root);
    for (CPO_QV* child : d.children) LeftTheTree(child);
    SpatialTreeChanged();  // their descendants leave the walk as well
    PieceOwnersChanged();
    GenlineExpansionNeedsAll();
    d.children.clear();
    d.slots.clear();
    ++d.childRemovals;
}

}  // namespace

void DeleteSubtrees(const std::vector<CPO_QV*>& tops) { DestroyInOrder(MarkSubtrees(tops)); }

// The whole plan goes: the roots let go of their children before the first destructor runs, so that no destructor
// searches what remains of the plan and no child list is searched once per object. The objects go in the reverse of
// the order they were made in (children still before parents): the last made are the likeliest still in the caches,
// and most often the last holder of each of its keys, so that no other holder moves into its place.
void DeleteAllObjects() {
    CQvMc_Data& app = AppData();
    std::vector<CPO_QV*> tops = Data(app.scene).children;
    const std::vector<CPO_QV*>& managed = Data(app.management).children;
    tops.insert(tops.end(), managed.begin(), managed.end());
    std::reverse(tops.begin(), tops.end());
    // The generated-parts container is a root: its content goes, then the container itself.
    if (app.generatedParts) Data(app.generatedParts).isRoot = false;
    // The next expansion of generated lines expands everything (as the roots letting go of their children tell it):
    // told first, so that marking the objects notes none of them for that expansion.
    GenlineExpansionNeedsAll();
    const std::vector<CPO_QV*> order = MarkSubtrees(tops, true);
    ReleaseChildren(app.scene);
    ReleaseChildren(app.management);
    const WholePlanSweep sweep(order.size());
    DestroyInOrder(order);
}

CPO_QV* CurrentAuthor() {
    const auto& stack = State().dispatchStack;
    return stack.empty() ? nullptr : stack.back();
}

void NoteAuthorship(CPO_QV* author, CPO_QV* target) {
    auto& on = Data(author).Outputs().authoredOn;
    const std::uint64_t serial = Data(target).serial;
    if (std::find(on.begin(), on.end(), serial) == on.end()) on.push_back(serial);
}

void AddHint(CPO_QV* target, const std::string& code) {
    CPO_QV* author = CurrentAuthor();
    if (!author) author = target;
    Data(target).Outputs().hints.push_back(HintEntry{code, Data(author).serial});
    NoteAuthorship(author, target);
}

CPO_QV* LiveObjectBySerial(std::uint64_t serial) {
    if (serial == 0) return nullptr;
    CPO_QV* obj = AppData().bySerial.Find(serial);
    if (obj == nullptr || Data(obj).beingDeleted) return nullptr;
    return obj;
}

void WithdrawAuthoredOutputs(CPO_QV* author) {
    CPO_QV_Data& a = Data(author);
    if (!a.outputs) return;
    const auto& live = AppData().bySerial;
    for (const std::uint64_t serial : a.outputs->authoredOn) {
        // Most outputs are written on their author, which needs no look-up.
        CPO_QV* target = serial == a.serial ? author : live.Find(serial);
        ObjectOutputs* t = target == nullptr ? nullptr : Data(target).outputs.get();
        if (t == nullptr) continue;
        std::erase_if(t->hints, [&](const HintEntry& h) { return h.author == a.serial; });
        std::erase_if(t->erpTexts, [&](const ErpTextLine& e) { return e.author == a.serial; });
        std::erase_if(t->percentSurcharges, [&](const PercentSurcharge& p) { return p.author == a.serial; });
    }
    a.outputs->authoredOn.clear();
}

void HostBaseEvaluation(const char* function, CPO_QV* obj) {
    RecordCall(function, obj, {});
    if (Data(obj).baseRunThrows) {
        throw std::runtime_error("host base evaluation of " + Describe(obj) + " failed (test switch)");
    }
}

}  // namespace atrivo::detail
