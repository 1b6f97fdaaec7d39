#include "rules/kit/GruppenAbgleich.h"

#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"

namespace zelvaro_rules {

bool WirdAbgelegt(CPO_QV* element) {
    return element != nullptr &&
           (element->ExistsLongLocal(HOST_ID_BEING_DROPPED) || GetQvMc()->IsLOinDropInBuffer(element));
}

CPO_QV* AblagePartner(CPO_QV* element) {
    if (!WirdAbgelegt(element)) return nullptr;
    return CClAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(element);
}

void GruppeAngleichen(const CQxStringDataTable* gruppe, const std::string& eigeneGuid,
                      const MitgliedAngleichen& angleichen) {
    if (gruppe == nullptr) return;
    // The row count is asked again after every member, since a member's run may change the table.
    for (QvLong row = 0; row < gruppe->GetRowCount(); ++row) {
        const std::string guid = gruppe->GetString(0, row, "");
        if (guid == eigeneGuid) continue;
        CPO_QV* member = LebendesObjekt(guid);
        if (member == nullptr) continue;
        const QvLong changes = angleichen(member);
        for (QvLong i = 0; i < changes; ++i) member->HSRun(0);
    }
}

CQxStringDataTable* VorhandeneGruppe(CPO_QV* element) { return VorhandeneTabelle(element, kPlanungsgruppe); }

}  // namespace zelvaro_rules
