#include "standin/CycleTracking.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_set>
#include <vector>

#include "standin/Internal.h"

namespace atrivo::detail {

namespace {

struct CycleTracking {
    // The states of the objects noted this cycle, each once; every noted object knows its entry (cycleNotedEntry), so
    // that noting costs no search and a destroyed object leaves a hole (null). An entry counts only while it lies in
    // the list and names the object's state (see NotedEntry): clearing the list at the start of the next cycle leaves
    // the objects' entries as they are.
    std::vector<CPO_QV_Data*> noted;
    std::unordered_set<CPO_QV*> flagged;
    bool mayHaveFlagged = false;
};

// Made when the library loads and kept for the process, like the host state: every value written in a cycle notes
// its object here, so that asking for the list costs no check whether it is made yet.
CycleTracking& g_tracking = *new CycleTracking();

CycleTracking& Tracking() { return g_tracking; }

#ifndef NDEBUG
// Checked builds prove the cycle start against clearing every object: after it, no object of the trees holds a
// temporary value or a re-run count, so none was left out of the noted list.
void CheckNothingLeftNoted(const CPO_QV* obj) {
    const CPO_QV_Data& d = Data(obj);
    if (!d.longsTemp.empty() || !d.doublesTemp.empty() || !d.stringsTemp.empty() || d.rerunsThisCycle != 0) {
        std::fprintf(stderr, "cycle start: an object that was not noted holds temporary values or re-runs\n");
        std::abort();
    }
    for (const CPO_QV* child : d.children) CheckNothingLeftNoted(child);
}
#endif

// The object's entry in the noted list, null when it is not noted: an entry left from a list cleared since lies past
// the list's end or names another state.
CPO_QV_Data** NotedEntry(std::vector<CPO_QV_Data*>& noted, const CPO_QV_Data& d) {
    const std::size_t entry = d.cycleNotedEntry;
    return entry < noted.size() && noted[entry] == &d ? &noted[entry] : nullptr;
}

}  // namespace

void NoteCycleState(CPO_QV* obj) {
    CPO_QV_Data& d = Data(obj);
    std::vector<CPO_QV_Data*>& noted = Tracking().noted;
    if (NotedEntry(noted, d) != nullptr) return;
    d.cycleNotedEntry = noted.size();
    noted.push_back(&d);
}

bool CycleStateNoted(const CPO_QV* obj) { return NotedEntry(Tracking().noted, Data(obj)) != nullptr; }

void ForgetCycleState(const CPO_QV* obj) {
    CycleTracking& tracking = Tracking();
    CPO_QV_Data& d = Data(obj);
    if (CPO_QV_Data** entry = NotedEntry(tracking.noted, d)) *entry = nullptr;
    d.cycleNotedEntry = kNoWalkListEntry;
    if (!tracking.flagged.empty()) tracking.flagged.erase(const_cast<CPO_QV*>(obj));
}

void ClearCycleState() {
    std::vector<CPO_QV_Data*>& noted = Tracking().noted;
    // The noted states were written in the last cycle and are no longer in the caches: what is cleared of them is
    // asked of memory a few entries ahead of its turn, and the lasting longs (whose ids a state that held temporary
    // ones reads again) half as many ahead, once their list's address has arrived.
    constexpr std::size_t kFetchAhead = 8;
    for (std::size_t pos = 0; pos < noted.size(); ++pos) {
        if (pos + kFetchAhead < noted.size()) {
            if (const CPO_QV_Data* ahead = noted[pos + kFetchAhead]; ahead != nullptr) {
                __builtin_prefetch(&ahead->rerunsThisCycle);
                __builtin_prefetch(&ahead->longs);
                __builtin_prefetch(&ahead->longsTemp);
                __builtin_prefetch(&ahead->doublesTemp);
                __builtin_prefetch(&ahead->stringsTemp);
            }
        }
        if (pos + kFetchAhead / 2 < noted.size()) {
            const CPO_QV_Data* ahead = noted[pos + kFetchAhead / 2];
            if (ahead != nullptr && !ahead->longsTemp.empty() && !ahead->longs.empty()) {
                __builtin_prefetch(ahead->longs.begin());
            }
        }
        if (noted[pos] == nullptr) continue;
        CPO_QV_Data& d = *noted[pos];
        ClearTemporaryLongs(d);
        d.doublesTemp.clear();
        if (!d.stringsTemp.empty()) {
            // Each temporary catalogue binding string that goes makes the catalogue look-ups resolve again.
            for (const auto& entry : d.stringsTemp) {
                if (IsCatalogueBindingId(entry.first)) CatalogueBindingsChanged();
            }
            ClearTemporaryStrings(d);
        }
        d.rerunsThisCycle = 0;
    }
    noted.clear();
#ifndef NDEBUG
    const CQvMc_Data& app = AppData();
    for (const CPO_QV* root : {app.scene, app.management}) {
        if (root != nullptr) CheckNothingLeftNoted(root);
    }
#endif
}

void NoteFlaggedForDeletion(CPO_QV* obj, bool on) {
    CycleTracking& tracking = Tracking();
    if (on) {
        tracking.flagged.insert(obj);
        tracking.mayHaveFlagged = true;
    } else {
        tracking.flagged.erase(obj);
    }
}

bool MayHaveFlagged() { return Tracking().mayHaveFlagged; }
void NoFlaggedLeft() { Tracking().mayHaveFlagged = false; }

std::vector<CPO_QV*> FlaggedObjects() {
    const auto& flagged = Tracking().flagged;
    return {flagged.begin(), flagged.end()};
}

}  // namespace atrivo::detail
