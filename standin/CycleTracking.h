// What a cycle start and end have to visit: the objects that received temporary values or re-runs in the cycle,
// and whether any object was flagged for deletion, so that neither walks the whole scene when nothing is to do.
#pragma once

#include "host/QvMcDLL.h"

namespace atrivo::detail {

// The object received a temporary value or a re-run in this cycle.
void NoteCycleState(CPO_QV* obj);
// The object is destroyed.
void ForgetCycleState(const CPO_QV* obj);
// Clears the temporary values and re-run counts of every noted object.
void ClearCycleState();

// An object was flagged for deletion; the cycle end looks for flagged objects only after this.
void NoteFlaggedForDeletion();
// True when an object may have been flagged since the last call that found none.
bool MayHaveFlagged();
void NoFlaggedLeft();

}  // namespace atrivo::detail
