#include "standin/CycleTracking.h"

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

CycleTracking& Tracking() {
    static auto* tracking = new CycleTracking();  // lives as long as the process, like the host state
    return *tracking;
}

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
        for (const QvLong id : {kIdManufacturer, kIdProgram, kIdModel}) {
            if (d.stringsTemp.count(id) != 0) CatalogueBindingsChanged();
        }
        ClearTemporaryStrings(d);
        d.rerunsThisCycle = 0;
    }
    noted.clear();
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
