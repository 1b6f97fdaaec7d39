// The drop chains of the product classes: the steps a drop handler tries, in its fixed order, to place an element
// the user has dropped. A step is an aligner of the toolbox, one of the host's drops (standard, wall-unit, align
// table) or a refusal, each perhaps only under a condition (viewer edition, a hit of some class, a projector
// element, no docking block); the first step that places the element ends the chain, and after some dockings the
// element takes over set-up flags, depth and height from the element it was dropped on (and is evaluated once more
// when that changed it). Several classes share one chain; each drop handler keeps its own trace guard and names
// its chain (the drop handler of a product class is in rules/pipelines/core/Produktklasse.h). The chains are listed in
// DropKetten.def: a new chain is its steps in DropKetten.cpp and one row there.
#pragma once

#include <string>

#include "host/QvBase.h"

class CPO_QV;

namespace zelvaro_rules {

enum class Abwurfkette {
#define ZELVARO_ABWURFKETTE(name, schritte, setztAbwurfmarke, merktTreffer, anbauKlassen) name,
#include "rules/placement/DropKetten.def"
#undef ZELVARO_ABWURFKETTE
};

// Walks the chain for the dropped element with the host's drop data (code and matrix, handed unchanged to the
// host's drops). True when a step placed the element; false when a step refused the drop or none placed it.
// Exceptions pass to the caller's trace guard.
bool AbwerfenNachKette(CPO_QV* element, QvLong code, double m[4][4], Abwurfkette kette);

}  // namespace zelvaro_rules
