/*
 * Sets the rack up under id 7900239 and runs the master base before ChildRun(0).
 */
#include "products/ranges/C_ZELVARO_HIFI_PO_RACK.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"

C_ZELVARO_HIFI_PO_RACK::C_ZELVARO_HIFI_PO_RACK() { InitProductObject(*this, 7900239); }

C_ZELVARO_HIFI_PO_RACK::~C_ZELVARO_HIFI_PO_RACK() = default;

void C_ZELVARO_HIFI_PO_RACK::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

// Returns the chain's result; the chain must stay equal to kAbwurfkette in the header.
bool C_ZELVARO_HIFI_PO_RACK::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_HIFI_PO_RACK::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::NurStandard);
    ZELVARO_GUARD_END
    return false;
}
