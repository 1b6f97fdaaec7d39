/*
 * Sets the LIFTS element up under id 7900266, runs the base pass before the children, and places
 * drops by the NurStandard chain.
 */
#include "products/ranges/C_ZELVARO_DORAN_LIFTS_ELEMENT.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"

C_ZELVARO_DORAN_LIFTS_ELEMENT::C_ZELVARO_DORAN_LIFTS_ELEMENT() { InitProductObject(*this, 7900266); }

C_ZELVARO_DORAN_LIFTS_ELEMENT::~C_ZELVARO_DORAN_LIFTS_ELEMENT() = default;

void C_ZELVARO_DORAN_LIFTS_ELEMENT::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

// Whatever the chain returns goes straight to the caller; false is the answer when the guarded
// block ends without returning.
bool C_ZELVARO_DORAN_LIFTS_ELEMENT::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_DORAN_LIFTS_ELEMENT::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::NurStandard);
    ZELVARO_GUARD_END
    return false;
}
