// Index of the host planning groups by member: for each GUID the planning groups under the management object that
// list it among their counted members, so that an object finds its groups without reading every member of every
// group. The index is rebuilt lazily, on the first question after a change: a write to a planning group's longs or
// strings (ordinary or temporary), a planning group entering, leaving or being destroyed, or the management
// object being reset.
#pragma once

#include <string>
#include <vector>

#include "../host/QvMcDLL.h"

namespace atrivo::detail {

// Something a planning group's membership depends on may have changed.
void PlanningGroupsChanged();
// The same, when obj is a planning group (class 100020).
void NoteIfPlanningGroup(const CPO_QV* obj);

// The planning groups listing the GUID, in the management object's child order.
const std::vector<CPO_QV*>& PlanningGroupsListing(const std::string& guid);

}  // namespace atrivo::detail
