/*
 * Sets the metal carcass up as 7900129 and runs it through C_ZELVARO_MASTERPO before ChildRun(0).
 * Dragging a handle and dropping are left to the shared placement rules.
 */
#include "products/carcass/C_ZELVARO_KORPUS_METALL.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"
#include "rules/placement/Griffziehen.h"

C_ZELVARO_KORPUS_METALL::C_ZELVARO_KORPUS_METALL() { InitProductObject(*this, 7900129); }

C_ZELVARO_KORPUS_METALL::~C_ZELVARO_KORPUS_METALL() = default;

void C_ZELVARO_KORPUS_METALL::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

// Starts the drag; m_DragOffsetX is handed over here and again in SetActionMove, so it links the
// two calls.
void C_ZELVARO_KORPUS_METALL::OnMouseLButtonDown() { zelvaro_rules::GriffziehenBeginnen(this, m_DragOffsetX); }

// Ignores the first argument; the static record is built once and shared by all objects of the
// class.
bool C_ZELVARO_KORPUS_METALL::SetActionMove(QvLong, bool flag) {
    static const zelvaro_rules::GriffziehenKlasse kKlasse = {"C_ZELVARO_KORPUS_METALL::SetActionMove", false};
    return zelvaro_rules::GriffZiehen(this, m_DragOffsetX, flag, kKlasse);
}

// Uses the OffenerKorpus chain, the one kAbwurfkette names in the header.
bool C_ZELVARO_KORPUS_METALL::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_KORPUS_METALL::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::OffenerKorpus);
    ZELVARO_GUARD_END
    return false;
}
