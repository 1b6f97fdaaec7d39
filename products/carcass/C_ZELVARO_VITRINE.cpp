/*
 * Sets the display cabinet up as 7900130 and runs it through C_ZELVARO_MASTERPO before
 * ChildRun(0). Handle drags and drops go to shared rules.
 */
#include "products/carcass/C_ZELVARO_VITRINE.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"
#include "rules/placement/Griffziehen.h"

C_ZELVARO_VITRINE::C_ZELVARO_VITRINE() { InitProductObject(*this, 7900130); }

C_ZELVARO_VITRINE::~C_ZELVARO_VITRINE() {}

void C_ZELVARO_VITRINE::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

// Hands over m_DragOffsetX, which SetActionMove passes on again during the drag.
void C_ZELVARO_VITRINE::OnMouseLButtonDown() { zelvaro_rules::GriffziehenBeginnen(this, m_DragOffsetX); }

// The flag in kKlasse is true here, while the open and metal carcasses pass false.
bool C_ZELVARO_VITRINE::SetActionMove(QvLong, bool flag) {
    static const zelvaro_rules::GriffziehenKlasse kKlasse = {"C_ZELVARO_VITRINE::SetActionMove", true};
    return zelvaro_rules::GriffZiehen(this, m_DragOffsetX, flag, kKlasse);
}

// Shares the OffenerKorpus chain with the open and metal carcasses.
bool C_ZELVARO_VITRINE::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_VITRINE::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::OffenerKorpus);
    ZELVARO_GUARD_END
    return false;
}
