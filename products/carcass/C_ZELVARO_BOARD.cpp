/*
 * Runs the C_ZELVARO_MASTERPO step before ChildRun(0) and places dropped boards by the
 * BoardUndPodest chain.
 */
#include "products/carcass/C_ZELVARO_BOARD.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"

C_ZELVARO_BOARD::C_ZELVARO_BOARD() { InitProductObject(*this, 7900104); }

C_ZELVARO_BOARD::~C_ZELVARO_BOARD() = default;

void C_ZELVARO_BOARD::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

// Returns the chain's result unchanged; the closing false is reached only if control leaves the
// guarded block without that return.
bool C_ZELVARO_BOARD::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_BOARD::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::BoardUndPodest);
    ZELVARO_GUARD_END
    return false;
}
