// The lowboard masters of the product lines share one rule pipeline: pre-phase with the first plinth-transfer
// pass, base evaluation, plinth finish, checks and neighbours, the line's own block, contact boxes, fabric front,
// hinge side, carcass body and second transfer pass, output values, top plate, equipment, position number and
// lighting, placeholders, brushes and speakers, outline, children. Each master's table, in its line's folder
// (Lowboardablauf<CLASS_TARVO_LOWBOARD> in tarvo/TarvoLowboardschritte.h, ...), lists the steps it walks in its own
// order and holds the row of its line's parameters (plinth routine, when the first pass runs, neighbour faces,
// contact boxes, brush slots, outline corners), which its pass state hands to the shared steps.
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

namespace lowboard {
struct Zustand;
}  // namespace lowboard

// The pass state of a lowboard master's table: the family's (lowboard::Zustand, Lowboardschritte.h), or its
// line's own, deriving from it, where the line specialises this for its masters.
template <QvLong klasse>
struct LowboardZustand {
    using type = lowboard::Zustand;
};

// The step table of one lowboard master, by its class id. The master's line defines, next to the master's row,
// the state a pass starts with (holding the row) and the steps the master walks, in its order.
template <QvLong klasse>
struct Lowboardablauf {
    using Objekt = Lowboard;
    using Zustand = typename LowboardZustand<klasse>::type;
    static Zustand Beginn();
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};

}  // namespace zelvaro_pipelines
