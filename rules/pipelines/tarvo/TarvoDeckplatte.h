// The TARVO top-plate piece: a piece of the generated top plate of a TARVO lowboard or wall unit. It finds its
// owner, keeps its finish with the line's execution and the scene, switches its line between the wood and the
// glass plate, records the line's maximum length for the top-plate rules, labels itself and takes its article.
#pragma once

#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/topplates/Deckplattenstuecke.h"

namespace zelvaro_pipelines {

struct TarvoDeckplattenablauf {
    using Objekt = Deckplattenstueck;
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<Deckplattenstueck> TarvoDeckplattenablauf::Steps<Deckplattenstueck>();

}  // namespace zelvaro_pipelines
