/*
 * Sets the KESMO table up under id 7900220, runs the base pass before the children, and places
 * drops by the NurStandard chain.
 */
#include "products/ranges/C_ZELVARO_DORAN_KESMO_PO_TABLE.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"

C_ZELVARO_DORAN_KESMO_PO_TABLE::C_ZELVARO_DORAN_KESMO_PO_TABLE() { InitProductObject(*this, 7900220); }

C_ZELVARO_DORAN_KESMO_PO_TABLE::~C_ZELVARO_DORAN_KESMO_PO_TABLE() = default;

void C_ZELVARO_DORAN_KESMO_PO_TABLE::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

// The chain's result is returned from inside the guard; control that gets past the guard without
// returning yields false.
bool C_ZELVARO_DORAN_KESMO_PO_TABLE::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_DORAN_KESMO_PO_TABLE::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::NurStandard);
    ZELVARO_GUARD_END
    return false;
}
