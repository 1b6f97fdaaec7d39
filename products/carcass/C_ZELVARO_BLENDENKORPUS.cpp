#include "products/carcass/C_ZELVARO_BLENDENKORPUS.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "frame/ZelvaroUtil.h"
#include "rules/placement/DropKetten.h"
#include "rules/placement/Griffziehen.h"

C_ZELVARO_BLENDENKORPUS::C_ZELVARO_BLENDENKORPUS() { InitProductObject(*this, 7900112); }

// Without the application object (before SetQvMcPointer or after SetQvMcPointer(nullptr)) there is no scene to
// tidy up.
C_ZELVARO_BLENDENKORPUS::~C_ZELVARO_BLENDENKORPUS() {
    if (GetQvMc() != nullptr) GetZelvaroUtil()->ResetElektroSchubladen(this);
}

void C_ZELVARO_BLENDENKORPUS::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

void C_ZELVARO_BLENDENKORPUS::OnMouseLButtonDown() { zelvaro_rules::GriffziehenBeginnen(this, m_DragOffsetX); }

bool C_ZELVARO_BLENDENKORPUS::SetActionMove(QvLong, bool flag) {
    static const zelvaro_rules::GriffziehenKlasse kKlasse = {"C_ZELVARO_BLENDENKORPUS::SetActionMove", true};
    return zelvaro_rules::GriffZiehen(this, m_DragOffsetX, flag, kKlasse);
}

bool C_ZELVARO_BLENDENKORPUS::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_BLENDENKORPUS::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::Blendenkorpus);
    ZELVARO_GUARD_END
    return false;
}
