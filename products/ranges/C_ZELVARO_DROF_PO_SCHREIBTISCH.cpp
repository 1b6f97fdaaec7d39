/*
 * Sets the desk up under id 7900198, evaluates it as a master before ChildRun(0), and places drops
 * by the NurStandard chain.
 */
#include "products/ranges/C_ZELVARO_DROF_PO_SCHREIBTISCH.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"

C_ZELVARO_DROF_PO_SCHREIBTISCH::C_ZELVARO_DROF_PO_SCHREIBTISCH() { InitProductObject(*this, 7900198); }

C_ZELVARO_DROF_PO_SCHREIBTISCH::~C_ZELVARO_DROF_PO_SCHREIBTISCH() = default;

void C_ZELVARO_DROF_PO_SCHREIBTISCH::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

// The false at the end is returned only if the guarded block ends without returning.
bool C_ZELVARO_DROF_PO_SCHREIBTISCH::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_DROF_PO_SCHREIBTISCH::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::NurStandard);
    ZELVARO_GUARD_END
    return false;
}
