/*
 * Sets the rack up under id 7900162, evaluates the master before the children, and hands drops to
 * the shared chain rule.
 */
#include "products/veska_falve/C_ZELVARO_VESKA_PO_GESTELL.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"

C_ZELVARO_VESKA_PO_GESTELL::C_ZELVARO_VESKA_PO_GESTELL() { InitProductObject(*this, 7900162); }

C_ZELVARO_VESKA_PO_GESTELL::~C_ZELVARO_VESKA_PO_GESTELL() = default;

void C_ZELVARO_VESKA_PO_GESTELL::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

bool C_ZELVARO_VESKA_PO_GESTELL::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_VESKA_PO_GESTELL::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::GestellAnElement);
    // Without a completed return from the guarded block, the drop yields false.
    ZELVARO_GUARD_END
    return false;
}
