#include "products/ranges/C_ZELVARO_SPKR_PO_STAND.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/QvMcDLL.h"
#include "rules/placement/DropKetten.h"

namespace {

// The stand paired with this one is alone again: it forgets the pairing and the not-priced mark and evaluates at
// once, so that it looks for another partner or shows itself as a lone stand.
void GibPartnerstaenderFrei(CPO_QV* staender) {
    CPO_QV* partner = GetQvMc()->SearchLObyGuid(staender->GetStringLocal(PID_SPEAKER_STAND_GUID, ""), -1);
    if (partner == nullptr || partner == staender) return;
    partner->DelString(PID_SPEAKER_STAND_GUID);
    partner->DelLong(HOST_ID_NOT_PRICED);
    partner->Run();
}

}  // namespace

C_ZELVARO_SPKR_PO_STAND::C_ZELVARO_SPKR_PO_STAND() { InitProductObject(*this, 7900241); }

// Without the application object (before SetQvMcPointer or after SetQvMcPointer(nullptr)) there is no partner
// stand to release.
C_ZELVARO_SPKR_PO_STAND::~C_ZELVARO_SPKR_PO_STAND() {
    if (GetQvMc() != nullptr) GibPartnerstaenderFrei(this);
}

void C_ZELVARO_SPKR_PO_STAND::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

bool C_ZELVARO_SPKR_PO_STAND::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_SPKR_PO_STAND::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::NurStandard);
    ZELVARO_GUARD_END
    return false;
}
