/*
 * Sets the element up under id 7900233, evaluates the master before the children, aligns drops by
 * a chain, and has its neighbours recalculated when it is destroyed.
 */
#include "products/veska_falve/C_ZELVARO_FALVE_PO_OFFENES_ELEMENT.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"
#include "rules/placement/NachbarnBeimLoeschen.h"

C_ZELVARO_FALVE_PO_OFFENES_ELEMENT::C_ZELVARO_FALVE_PO_OFFENES_ELEMENT() { InitProductObject(*this, 7900233); }

C_ZELVARO_FALVE_PO_OFFENES_ELEMENT::~C_ZELVARO_FALVE_PO_OFFENES_ELEMENT() {
    // This runs in the destructor body, so the object's members and base parts still exist while
    // the neighbours on four sides are handled.
    zelvaro_rules::NachbarnVorDemLoeschenNeuBerechnen(this, zelvaro_rules::NachbarSeiten::LinksRechtsObenUnten);
}

void C_ZELVARO_FALVE_PO_OFFENES_ELEMENT::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

bool C_ZELVARO_FALVE_PO_OFFENES_ELEMENT::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_FALVE_PO_OFFENES_ELEMENT::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::FalveOffenesElement);
    ZELVARO_GUARD_END
    return false;
}
