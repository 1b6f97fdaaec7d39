/*
 * Sets the sideboard up under id 7900259 and evaluates the master base before ChildRun(0).
 */
#include "products/ranges/C_ZELVARO_OEMX_PO_SIDEBOARD.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"

C_ZELVARO_OEMX_PO_SIDEBOARD::C_ZELVARO_OEMX_PO_SIDEBOARD() { InitProductObject(*this, 7900259); }

C_ZELVARO_OEMX_PO_SIDEBOARD::~C_ZELVARO_OEMX_PO_SIDEBOARD() = default;

void C_ZELVARO_OEMX_PO_SIDEBOARD::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

// The chain is passed explicitly and equals kAbwurfkette in the header; a change has to reach
// both.
bool C_ZELVARO_OEMX_PO_SIDEBOARD::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_OEMX_PO_SIDEBOARD::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::NurStandard);
    ZELVARO_GUARD_END
    return false;
}
