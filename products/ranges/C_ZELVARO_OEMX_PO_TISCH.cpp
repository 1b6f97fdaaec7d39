/*
 * Sets the table up under id 7900262 and evaluates the master base before ChildRun(0).
 */
#include "products/ranges/C_ZELVARO_OEMX_PO_TISCH.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"

C_ZELVARO_OEMX_PO_TISCH::C_ZELVARO_OEMX_PO_TISCH() { InitProductObject(*this, 7900262); }

C_ZELVARO_OEMX_PO_TISCH::~C_ZELVARO_OEMX_PO_TISCH() = default;

void C_ZELVARO_OEMX_PO_TISCH::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

// Hands the drop to the same chain the header names; false is left for a guarded block that does
// not return.
bool C_ZELVARO_OEMX_PO_TISCH::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_OEMX_PO_TISCH::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::NurStandard);
    ZELVARO_GUARD_END
    return false;
}
