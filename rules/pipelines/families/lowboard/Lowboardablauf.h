// The lowboard masters of the product lines share one rule pipeline: pre-phase with the first plinth-transfer
// pass, base evaluation, plinth finish, checks and neighbours, the line's own block, contact boxes, fabric front,
// hinge side, carcass body and second transfer pass, output values, top plate, equipment, position number and
// lighting, placeholders, brushes and speakers, outline, children. Each master's row in Lowboardablauf.def lists
// the steps it walks in its own order and the parameters of its line (plinth routine, when the first pass runs,
// neighbour faces, contact boxes, brush slots, outline corners).
#pragma once

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroBase.h"
#include "host/QvBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// A lowboard master as the pipeline's steps see it. The TARVO lowboard remembers the width it had at the end of
// its previous pre-phase, so that a changed width resizes the top units standing on it; the LUMBRA lowboard keeps
// the width its last pass saw before its children ran; the other masters keep none and read 0.0, "no previous
// width".
class Lowboard : public C_ZELVARO_MASTERPO {
public:
    virtual double GetPreviousWidth() const { return 0.0; }
    virtual void SetPreviousWidth(double) {}
    // Whether no left or right neighbour of the element's class is deeper or higher; masters without the check
    // answer true.
    virtual bool CheckNachbarnHoeheTiefe() { return true; }
};

// No neighbour of the element's class in its left and right neighbour tables is deeper or higher than it; equal
// sizes pass, rows without a live object are skipped.
bool NachbarnNichtGroesser(CPO_QV* element);

// The step table of one lowboard master: its row of Lowboardablauf.def, by its class id.
template <QvLong klasse>
struct Lowboardablauf {
    using Objekt = Lowboard;
    template <class Obj>
    static StepTable<Obj> Steps();
};

}  // namespace zelvaro_pipelines

namespace zelvaro_pipelines {

// The table of each master with a row.
#define ZELVARO_LOWBOARD(klasse, ...) \
    template <>                       \
    template <>                       \
    StepTable<Lowboard> Lowboardablauf<CLASS_##klasse>::Steps<Lowboard>();
#include "rules/pipelines/families/lowboard/Lowboardablauf.def"
#undef ZELVARO_LOWBOARD

}  // namespace zelvaro_pipelines
