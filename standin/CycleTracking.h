// What a cycle start and end have to visit: the objects that received temporary values or re-runs in the cycle,
// and the objects flagged for deletion, so that neither walks the whole scene.
#pragma once

#include <vector>

#include "host/QvMcDLL.h"

namespace atrivo::detail {

// The object received a temporary value or a re-run in this cycle.
void NoteCycleState(CPO_QV* obj);
// Whether the object is noted for the cycle (every object that holds a temporary value is).
bool CycleStateNoted(const CPO_QV* obj);
// The object is destroyed.
void ForgetCycleState(const CPO_QV* obj);
// Clears the temporary values and re-run counts of every noted object.
void ClearCycleState();

// The object's flag for deletion was set (on) or cleared; the cycle end looks for flagged objects only after one
// was set.
void NoteFlaggedForDeletion(CPO_QV* obj, bool on);
// True when an object may have been flagged since the last call that found none.
bool MayHaveFlagged();
void NoFlaggedLeft();
// Every live object flagged for deletion, in no particular order.
std::vector<CPO_QV*> FlaggedObjects();

}  // namespace atrivo::detail
