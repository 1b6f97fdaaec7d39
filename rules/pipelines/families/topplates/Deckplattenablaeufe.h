// The top plates of the VESKA and FALVE lines and the FALVE cable cut-out: each class its own step table.
#pragma once

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/topplates/Deckplattenstuecke.h"

namespace zelvaro_pipelines {

// The VESKA top-plate assembly: the global fascia finish, the plates of a planning group kept in one colour, the
// plate itself.
ZELVARO_BAUTEIL_TABELLE(VeskaBgDeckplattenablauf)

// The VESKA top-plate assembly on a generated line: the finish of the carcass that owns the line, the machining
// positions of the equipment below it, and its own price when it spans several carcasses.
ZELVARO_BAUTEIL_TABELLE(VeskaBgGenlineDeckplattenablauf)

// A piece of the VESKA lowboard's generated top plate: its execution along the line, the line's maximum length,
// the machining positions below it and its price by price group.
struct VeskaGenlineDeckplattenablauf {
    using Objekt = Deckplattenstueck;
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<Deckplattenstueck> VeskaGenlineDeckplattenablauf::Steps<Deckplattenstueck>();

// A piece of the FALVE generated top plate: execution, thickness, maximum length by family and construction type,
// the cable cut-outs below it and its price by price group.
struct FalveDeckplattenablauf {
    using Objekt = Deckplattenstueck;
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<Deckplattenstueck> FalveDeckplattenablauf::Steps<Deckplattenstueck>();

// The cable cut-out of a FALVE carcass: lit compartment or LED cable, the cut geometry and a top-plate cut priced.
ZELVARO_BAUTEIL_TABELLE(FalveKabelschnittablauf)

}  // namespace zelvaro_pipelines
