/*
 * Sets the cabinet up under id 7900270, evaluates the master base before ChildRun(0), and places
 * drops by the NurStandard chain.
 */
#include "products/ranges/C_ZELVARO_PIRKO_OEM_PO_SCHRANK.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"

C_ZELVARO_PIRKO_OEM_PO_SCHRANK::C_ZELVARO_PIRKO_OEM_PO_SCHRANK() { InitProductObject(*this, 7900270); }

C_ZELVARO_PIRKO_OEM_PO_SCHRANK::~C_ZELVARO_PIRKO_OEM_PO_SCHRANK() = default;

void C_ZELVARO_PIRKO_OEM_PO_SCHRANK::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

// The chain here and kAbwurfkette in the header have to name the same value.
bool C_ZELVARO_PIRKO_OEM_PO_SCHRANK::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_PIRKO_OEM_PO_SCHRANK::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::NurStandard);
    ZELVARO_GUARD_END
    return false;
}
