#include "products/ranges/C_ZELVARO_SPKR_PO_STAND.h"

#include "frame/ZelvaroPropertyIds.h"
#include "host/QvMcDLL.h"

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

// Without the application object (before SetQvMcPointer or after SetQvMcPointer(nullptr)) there is no partner
// stand to release. The stand is marked as being deleted first, so that the partner's evaluation does not take it
// as a partner again.
C_ZELVARO_SPKR_PO_STAND::~C_ZELVARO_SPKR_PO_STAND() {
    if (GetQvMc() == nullptr) return;
    AddLong(PID_BEING_DELETED, 1, true);
    GibPartnerstaenderFrei(this);
}
