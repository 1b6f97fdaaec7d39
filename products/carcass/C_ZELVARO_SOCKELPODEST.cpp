/*
 * Sets the podium up as 7900103, runs it through C_ZELVARO_MASTERPO before ChildRun(0) and aligns
 * a drop by the BoardUndPodest chain.
 */
#include "products/carcass/C_ZELVARO_SOCKELPODEST.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"

C_ZELVARO_SOCKELPODEST::C_ZELVARO_SOCKELPODEST() { InitProductObject(*this, 7900103); }

C_ZELVARO_SOCKELPODEST::~C_ZELVARO_SOCKELPODEST() = default;

void C_ZELVARO_SOCKELPODEST::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

// Hands code and matrix on unchanged; false is returned only when the guarded block ends without a
// return.
bool C_ZELVARO_SOCKELPODEST::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_SOCKELPODEST::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::BoardUndPodest);
    ZELVARO_GUARD_END
    return false;
}
