#include "standin/CycleTracking.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_set>
#include <vector>

#include "standin/Internal.h"

namespace atrivo::detail {

namespace {

struct CycleTracking {
    // The objects noted this cycle, each once; every noted object knows its entry (cycleNotedEntry), so that noting
    // costs no search and a destroyed object leaves a hole (null).
    std::vector<CPO_QV*> noted;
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

}  // namespace

void NoteCycleState(CPO_QV* obj) {
    std::size_t& entry = Data(obj).cycleNotedEntry;
    if (entry != kNoWalkListEntry) return;
    std::vector<CPO_QV*>& noted = Tracking().noted;
    entry = noted.size();
    noted.push_back(obj);
}

void ForgetCycleState(const CPO_QV* obj) {
    CycleTracking& tracking = Tracking();
    std::size_t& entry = Data(obj).cycleNotedEntry;
    if (entry != kNoWalkListEntry) {
        tracking.noted[entry] = nullptr;
        entry = kNoWalkListEntry;
    }
    if (!tracking.flagged.empty()) tracking.flagged.erase(const_cast<CPO_QV*>(obj));
}

void ClearCycleState() {
    std::vector<CPO_QV*>& noted = Tracking().noted;
    for (std::size_t pos = 0; pos < noted.size(); ++pos) {
        CPO_QV* obj = noted[pos];
        if (obj == nullptr) continue;
        CPO_QV_Data& d = Data(obj);
        d.cycleNotedEntry = kNoWalkListEntry;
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
