/*
 * Sets the carcass up under id 7900238 and evaluates the master base before ChildRun(0).
 */
#include "products/ranges/C_ZELVARO_VOMP_PO_KORPUS.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"

C_ZELVARO_VOMP_PO_KORPUS::C_ZELVARO_VOMP_PO_KORPUS() { InitProductObject(*this, 7900238); }

C_ZELVARO_VOMP_PO_KORPUS::~C_ZELVARO_VOMP_PO_KORPUS() = default;

void C_ZELVARO_VOMP_PO_KORPUS::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

// Returns what the NurStandard chain reports; the header's kAbwurfkette names the same chain and
// must stay equal.
bool C_ZELVARO_VOMP_PO_KORPUS::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_VOMP_PO_KORPUS::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::NurStandard);
    ZELVARO_GUARD_END
    return false;
}
