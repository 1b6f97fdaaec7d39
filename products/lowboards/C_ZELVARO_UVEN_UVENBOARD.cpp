/*
 * Sets the UVEN board up under id 7900180, runs the base pass before the children, and places
 * drops by the UvenUvenboard chain.
 */
#include "products/lowboards/C_ZELVARO_UVEN_UVENBOARD.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"

C_ZELVARO_UVEN_UVENBOARD::C_ZELVARO_UVEN_UVENBOARD() { InitProductObject(*this, 7900180); }

C_ZELVARO_UVEN_UVENBOARD::~C_ZELVARO_UVEN_UVENBOARD() = default;

void C_ZELVARO_UVEN_UVENBOARD::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

// The chain's result is returned from inside the guard; false results when control leaves the
// guard without a return.
bool C_ZELVARO_UVEN_UVENBOARD::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_UVEN_UVENBOARD::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::UvenUvenboard);
    ZELVARO_GUARD_END
    return false;
}
