/*
 * Sets the element up under id 7900141, evaluates the master before the children, and aligns drops
 * by the TarvoLowboard chain.
 */
#include "products/tarvo/C_ZELVARO_TARVO_LOWBOARD.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"

C_ZELVARO_TARVO_LOWBOARD::C_ZELVARO_TARVO_LOWBOARD() { InitProductObject(*this, 7900141); }

C_ZELVARO_TARVO_LOWBOARD::~C_ZELVARO_TARVO_LOWBOARD() = default;

void C_ZELVARO_TARVO_LOWBOARD::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

bool C_ZELVARO_TARVO_LOWBOARD::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_TARVO_LOWBOARD::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::TarvoLowboard);
    // Control passes this point only when the guarded return did not complete; the drop then
    // yields false.
    ZELVARO_GUARD_END
    return false;
}
