// The TARVO top-plate piece: a piece of the generated top plate of a TARVO lowboard or wall unit. It finds its
// owner, keeps its finish with the line's execution and the scene, switches its line between the wood and the
// glass plate, records the line's maximum length for the top-plate rules, labels itself and takes its article.
#pragma once

#include <string>

#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/topplates/Deckplattenstuecke.h"

namespace zelvaro_pipelines {

struct TarvoDeckplattenablauf {
    // What one pass of a piece keeps: its owner, its option keys, the finish, its width, the suffixes of its
    // article and whether it is the glass plate (and was in the last pass).
    struct Zustand {
        CPO_QV* besitzer = nullptr;
        QvLong k630 = 0;
        QvLong k520 = 0;
        QvLong k531 = 0;
        std::string szene;  // the scene's finish in this pass
        double breite = 0.0;
        std::string dorskSuffix;
        std::string glasSuffix;
        std::string aufpreisSuffix;
        bool glas = false;
        QvLong letzterLaufGlas = 0;
    };
    using Objekt = Deckplattenstueck;
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<Deckplattenstueck, TarvoDeckplattenablauf::Zustand> TarvoDeckplattenablauf::Steps<Deckplattenstueck>();

}  // namespace zelvaro_pipelines
