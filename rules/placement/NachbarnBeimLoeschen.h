// Re-evaluation of an element's neighbours while the element is being deleted: the lowboard-type and FALVE masters
// let the elements beside (and, for FALVE, above and below) them evaluate again, so that these see the gap.
#pragma once

#include "host/QvMcDLL.h"

namespace zelvaro_rules {

// The faces whose neighbour tables are walked, in this order: left and right, or left, right, top and bottom.
enum class NachbarSeiten { LinksRechts, LinksRechtsObenUnten };

// Marks the element as being deleted (PID_BEING_DELETED := 1), so that rules meeting it through a neighbour table
// can tell it is going, then calls Run of every object its neighbour tables of those faces name, as the last Run of
// the element left them. Each neighbour runs once, at its first row over the tables in their order; rows whose GUID
// no longer names a live object, and rows naming the element itself, are passed over. The row count is read again
// after every row. Untraced: an exception of a neighbour's Run ends the walk and leaves to the caller.
void NachbarnVorDemLoeschenNeuBerechnen(CPO_QV* element, NachbarSeiten seiten);

}  // namespace zelvaro_rules
