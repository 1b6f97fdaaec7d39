/*
 * Sets the carcass up as 7900100, runs it through C_ZELVARO_MASTERPO before ChildRun(0) and aligns
 * a drop by the Korpus chain.
 */
#include "products/carcass/C_ZELVARO_KORPUS.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"

C_ZELVARO_KORPUS::C_ZELVARO_KORPUS() { InitProductObject(*this, 7900100); }

C_ZELVARO_KORPUS::~C_ZELVARO_KORPUS() = default;

void C_ZELVARO_KORPUS::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

// The closing false is reached only when the guarded block ends without returning the chain's
// result.
bool C_ZELVARO_KORPUS::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_KORPUS::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::Korpus);
    ZELVARO_GUARD_END
    return false;
}
