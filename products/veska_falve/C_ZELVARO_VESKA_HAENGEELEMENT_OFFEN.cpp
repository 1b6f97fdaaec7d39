/*
 * Sets the wall unit up under id 7900160, evaluates the master before the children, and hands
 * drops to the shared chain rule.
 */
#include "products/veska_falve/C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"

C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN::C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN() { InitProductObject(*this, 7900160); }

C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN::~C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN() = default;

void C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

bool C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::VeskaHaengeelementOffen);
    // Without a completed return from the guarded block, the drop yields false.
    ZELVARO_GUARD_END
    return false;
}
