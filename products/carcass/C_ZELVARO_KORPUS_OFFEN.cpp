/*
 * Sets the open carcass up as 7900114 and runs it through C_ZELVARO_MASTERPO before ChildRun(0).
 * Handle drags and drops go to the same shared rules as for the metal carcass.
 */
#include "products/carcass/C_ZELVARO_KORPUS_OFFEN.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"
#include "rules/placement/Griffziehen.h"

C_ZELVARO_KORPUS_OFFEN::C_ZELVARO_KORPUS_OFFEN() { InitProductObject(*this, 7900114); }

C_ZELVARO_KORPUS_OFFEN::~C_ZELVARO_KORPUS_OFFEN() {}

void C_ZELVARO_KORPUS_OFFEN::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

// Must come before SetActionMove, which works on with the same m_DragOffsetX.
void C_ZELVARO_KORPUS_OFFEN::OnMouseLButtonDown() { zelvaro_rules::GriffziehenBeginnen(this, m_DragOffsetX); }

// Returns the shared rule's result; kKlasse supplies only this method's name and the flag false.
bool C_ZELVARO_KORPUS_OFFEN::SetActionMove(QvLong, bool flag) {
    static const zelvaro_rules::GriffziehenKlasse kKlasse = {"C_ZELVARO_KORPUS_OFFEN::SetActionMove", false};
    return zelvaro_rules::GriffZiehen(this, m_DragOffsetX, flag, kKlasse);
}

// Chooses the OffenerKorpus chain; false remains if the guarded block ends without a return.
bool C_ZELVARO_KORPUS_OFFEN::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_KORPUS_OFFEN::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::OffenerKorpus);
    ZELVARO_GUARD_END
    return false;
}
