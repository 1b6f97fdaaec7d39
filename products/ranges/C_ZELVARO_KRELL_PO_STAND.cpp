/*
 * Sets the stand up under id 7900212 and runs the master base before ChildRun(0).
 */
#include "products/ranges/C_ZELVARO_KRELL_PO_STAND.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"

C_ZELVARO_KRELL_PO_STAND::C_ZELVARO_KRELL_PO_STAND() { InitProductObject(*this, 7900212); }

C_ZELVARO_KRELL_PO_STAND::~C_ZELVARO_KRELL_PO_STAND() = default;

void C_ZELVARO_KRELL_PO_STAND::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

// Passes code and matrix on to the NurStandard chain; false follows only if the guarded block does
// not return.
bool C_ZELVARO_KRELL_PO_STAND::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_KRELL_PO_STAND::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::NurStandard);
    ZELVARO_GUARD_END
    return false;
}
