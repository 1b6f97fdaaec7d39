// Room divider and handle groove: two settings a whole row of elements shares. A dropped element takes them from
// the element it was dropped onto; an element whose setting changed passes it on to its planning group. The room
// divider's geometry belongs to the back-wall rules; these rules only carry the flag. Not traced.
#include <string>

#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/GruppenAbgleich.h"
#include "rules/kit/RuleSupport.h"

using zelvaro_rules::AblagePartner;
using zelvaro_rules::GruppeAngleichen;
using zelvaro_rules::kSuchtiefe;
using zelvaro_rules::VorhandeneGruppe;

namespace {

QvLong RaumteilerVon(const CPO_QV* element) { return element->GetLongLocal(PID_ROOM_DIVIDER, 0); }
QvLong GrifffugeVon(const CPO_QV* groove) { return groove->GetLongLocal(PID_GRIP_GROOVE, 0); }

// The handle-groove components below the element, in the host's order.
void SucheGrifffugen(CPO_QV* element, CSearchLOList& grooves) {
    grooves.SearchKey(element, CLASS_LUMBRA_GRIFFFUGE, kSuchtiefe);
}

// Gives every groove below the member the setting; returns how many grooves changed.
QvLong GrifffugenAngleichen(CPO_QV* member, QvLong setting) {
    CSearchLOList grooves;
    SucheGrifffugen(member, grooves);
    QvLong changed = 0;
    for (QvLong i = 0; i < grooves.GetLOCount(); ++i) {
        CPO_QV* groove = grooves.GetLO(i);
        if (GrifffugeVon(groove) == setting) continue;
        groove->AddLong(PID_GRIP_GROOVE, setting, true);
        ++changed;
    }
    return changed;
}

}  // namespace

void ZelvaroUtil::GetRaumteilerFromNeighbour(CPO_QV* po) {
    CPO_QV* partner = AblagePartner(po);
    if (partner == nullptr || partner->GetClassID() != po->GetClassID()) return;
    po->AddLong(PID_ROOM_DIVIDER, RaumteilerVon(partner), true);
}

bool ZelvaroUtil::GetRaumteilerStatus(CPO_QV* po) { return po != nullptr && RaumteilerVon(po) != 0; }

void ZelvaroUtil::UpdateRaumteilerNeighbours(CPO_QV* po) {
    if (po == nullptr) return;
    const QvLong flag = RaumteilerVon(po);
    // Without a group there is no member to align, and the element's GUID is not read.
    const CQxStringDataTable* gruppe = VorhandeneGruppe(po);
    if (gruppe == nullptr) return;
    GruppeAngleichen(gruppe, po->GetGUID(), [flag](CPO_QV* member) -> QvLong {
        if (RaumteilerVon(member) == flag) return 0;
        member->AddLong(PID_ROOM_DIVIDER, flag, true);
        return 1;
    });
}

void ZelvaroUtil::GetLumbraGrifffugeFromNeighbour(CPO_QV* po) {
    CPO_QV* partner = AblagePartner(po);
    if (partner == nullptr || partner->GetClassID() != CLASS_LUMBRA_LOWBOARD) return;
    CSearchLOList partnerGrooves;
    CSearchLOList ownGrooves;
    SucheGrifffugen(partner, partnerGrooves);
    SucheGrifffugen(po, ownGrooves);
    if (partnerGrooves.GetLOCount() == 0 || ownGrooves.GetLOCount() == 0) return;
    // Each partner groove in turn is copied onto every own groove, so the partner's last groove decides.
    const QvLong setting = GrifffugeVon(partnerGrooves.GetLO(partnerGrooves.GetLOCount() - 1));
    for (QvLong i = 0; i < ownGrooves.GetLOCount(); ++i) ownGrooves.GetLO(i)->AddLong(PID_GRIP_GROOVE, setting, true);
}

void ZelvaroUtil::UpdateLumbraNeighboursGrifffuge(CPO_QV* po) {
    if (po == nullptr) return;
    CPO_QV* top = ClTools::SearchHighestPo(po, 1, false, false, false);
    if (top == nullptr) return;
    const QvLong setting = GrifffugeVon(po);
    GruppeAngleichen(VorhandeneGruppe(top), top->GetGUID(),
                     [setting](CPO_QV* member) { return GrifffugenAngleichen(member, setting); });
}
