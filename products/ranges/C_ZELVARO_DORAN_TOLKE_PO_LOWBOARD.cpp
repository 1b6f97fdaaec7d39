/*
 * Sets the lowboard up under id 7900226, evaluates the master base before ChildRun(0), and answers
 * drops through the NurStandard chain.
 */
#include "products/ranges/C_ZELVARO_DORAN_TOLKE_PO_LOWBOARD.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"

C_ZELVARO_DORAN_TOLKE_PO_LOWBOARD::C_ZELVARO_DORAN_TOLKE_PO_LOWBOARD() { InitProductObject(*this, 7900226); }

C_ZELVARO_DORAN_TOLKE_PO_LOWBOARD::~C_ZELVARO_DORAN_TOLKE_PO_LOWBOARD() = default;

void C_ZELVARO_DORAN_TOLKE_PO_LOWBOARD::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

// The chain named here equals kAbwurfkette in the header, so change both together.
bool C_ZELVARO_DORAN_TOLKE_PO_LOWBOARD::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_DORAN_TOLKE_PO_LOWBOARD::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::NurStandard);
    ZELVARO_GUARD_END
    return false;
}
