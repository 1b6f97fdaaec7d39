/*
 * Sets the plate up under id 7900144, evaluates the master before the children, and hands drops to
 * the shared chain rule.
 */
#include "products/tarvo/C_ZELVARO_TARVO_PO_ABDECKPLATTE.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"

C_ZELVARO_TARVO_PO_ABDECKPLATTE::C_ZELVARO_TARVO_PO_ABDECKPLATTE() { InitProductObject(*this, 7900144); }

C_ZELVARO_TARVO_PO_ABDECKPLATTE::~C_ZELVARO_TARVO_PO_ABDECKPLATTE() = default;

void C_ZELVARO_TARVO_PO_ABDECKPLATTE::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

bool C_ZELVARO_TARVO_PO_ABDECKPLATTE::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_TARVO_PO_ABDECKPLATTE::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::Abdeckplatte);
    // Without a completed return from the guarded block, the drop yields false.
    ZELVARO_GUARD_END
    return false;
}
