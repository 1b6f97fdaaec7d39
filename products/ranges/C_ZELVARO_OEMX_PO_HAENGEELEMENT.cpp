/*
 * Sets the unit up under id 7900261, evaluates the master base before ChildRun(0), and places
 * drops by the NurStandard chain.
 */
#include "products/ranges/C_ZELVARO_OEMX_PO_HAENGEELEMENT.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"

C_ZELVARO_OEMX_PO_HAENGEELEMENT::C_ZELVARO_OEMX_PO_HAENGEELEMENT() { InitProductObject(*this, 7900261); }

C_ZELVARO_OEMX_PO_HAENGEELEMENT::~C_ZELVARO_OEMX_PO_HAENGEELEMENT() = default;

void C_ZELVARO_OEMX_PO_HAENGEELEMENT::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

// The header's kAbwurfkette names the same chain, so a change belongs in both places.
bool C_ZELVARO_OEMX_PO_HAENGEELEMENT::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_OEMX_PO_HAENGEELEMENT::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::NurStandard);
    ZELVARO_GUARD_END
    return false;
}
