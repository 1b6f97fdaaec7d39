// Fittings of front infills. A carcass holds its fronts in a fitting (a host object carrying the key 100030); the
// master insert is the part of the fitting's content that holds the infill (the infill itself when it lies
// directly in the fitting). An infill outside any fitting takes its parent as fitting and itself as master insert,
// so that both answers can always be used.
#include "standin/Internal.h"

namespace {

// Host key of a fitting.
constexpr QvLong kKeyFitting = 100030;

CPO_QV* NearestFittingAbove(CPO_QV* obj) {
    for (CPO_QV* o = obj ? obj->GetParentLO() : nullptr; o; o = o->GetParentLO()) {
        if (o->IfIsKey(kKeyFitting)) return o;
    }
    return nullptr;
}

}  // namespace

CPO_QV* ClTools::GetFittingPointer(CPO_QV* obj) {
    CPO_QV* fitting = NearestFittingAbove(obj);
    return fitting ? fitting : (obj ? obj->GetParentLO() : nullptr);
}

CPO_QV* ClTools::GetFittingMasterInsertPointer(CPO_QV* obj) {
    CPO_QV* fitting = NearestFittingAbove(obj);
    if (!fitting) return obj;
    CPO_QV* insert = obj;
    while (insert->GetParentLO() != fitting) insert = insert->GetParentLO();
    return insert;
}
