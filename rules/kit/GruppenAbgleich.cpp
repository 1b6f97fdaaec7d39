/*
 * Tells whether an element is being dropped and onto which one, and resolves planning-group rows
 * to live members. The guards return null before the host is asked, and GruppeAngleichen in the
 * header skips every row that yields null.
 */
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

CPO_QV* AnderesMitglied(const CQxStringDataTable* gruppe, QvLong row, const std::string& eigeneGuid) {
    const std::string& guid = GuidDerZeile(gruppe, row);
    return guid == eigeneGuid ? nullptr : LebendesObjekt(guid);
}

CQxStringDataTable* VorhandeneGruppe(CPO_QV* element) { return VorhandeneTabelle(element, kPlanungsgruppe); }

}  // namespace zelvaro_rules
