// The TARVO top-plate piece: a piece of the generated top plate of a TARVO lowboard or wall unit. It finds its
// owner, keeps its finish with the line's execution and the scene, switches its line between the wood and the
// glass plate, records the line's maximum length for the top-plate rules, labels itself and takes its article.
#pragma once

#include <string>

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/Ablauf.h"

namespace zelvaro_pipelines {

// A piece that looks up the execution of its line with a lookup of its own.
class TarvoDeckplattenstueck : public C_ZELVARO_CL {
public:
    // The execution the piece is to carry under the key (property id of one of its catalogue options).
    virtual std::string GetAusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key) = 0;
};

struct TarvoDeckplattenablauf {
    using Objekt = TarvoDeckplattenstueck;
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<TarvoDeckplattenstueck> TarvoDeckplattenablauf::Steps<TarvoDeckplattenstueck>();

}  // namespace zelvaro_pipelines
