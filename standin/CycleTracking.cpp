#include "standin/CycleTracking.h"

#include <unordered_set>

#include "standin/Internal.h"

namespace atrivo::detail {

namespace {

struct CycleTracking {
    std::unordered_set<CPO_QV*> noted;
    std::unordered_set<CPO_QV*> flagged;
    bool mayHaveFlagged = false;
};

CycleTracking& Tracking() {
    static auto* tracking = new CycleTracking();  // lives as long as the process, like the host state
    return *tracking;
}

}  // namespace

void NoteCycleState(CPO_QV* obj) { Tracking().noted.insert(obj); }

void ForgetCycleState(const CPO_QV* obj) {
    CycleTracking& tracking = Tracking();
    tracking.noted.erase(const_cast<CPO_QV*>(obj));
    if (!tracking.flagged.empty()) tracking.flagged.erase(const_cast<CPO_QV*>(obj));
}

void ClearCycleState() {
    for (CPO_QV* obj : Tracking().noted) {
        CPO_QV_Data& d = Data(obj);
        d.longsTemp.clear();
        d.doublesTemp.clear();
        for (const QvLong id : {kIdManufacturer, kIdProgram, kIdModel}) {
            if (d.stringsTemp.count(id) != 0) CatalogueBindingsChanged();
        }
        d.stringsTemp.clear();
        d.rerunsThisCycle = 0;
    }
    // A full cycle notes many objects; the buckets it grew would be swept at every later cycle start.
    std::unordered_set<CPO_QV*>& noted = Tracking().noted;
    if (noted.bucket_count() > 4 * noted.size() + 64) {
        noted = std::unordered_set<CPO_QV*>();
    } else {
        noted.clear();
    }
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
