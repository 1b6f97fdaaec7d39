// The ERP attributes of the PLOMI stand: its colour (with its NCS or SIKKENS code and the satin mark) and the
// electrification.
#include "frame/ProductClassIds.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

namespace {

constexpr QvLong kOptionFarbe = 606;

void PutFarbe(CSearchLOList& objects, QvLong& index, const std::string& groupId) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, kOptionFarbe, false, false);
    const std::string value = ClTools::GetAusf_Von_VI_Mit_DaModellNr(object, kOptionFarbe, key, true, false, "", false);
    bool matt = false;
    FormatColorValue(object, groupId, "COLOR_DP", "NCS_DP", value, &matt);
    if (matt) PutAttribute(object, groupId, "SATINIERT", "JA");
}

void PutElektrifizierung(CSearchLOList& objects, QvLong& index, const std::string& groupId) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    if (object->GetLongLocal(PID_ELECTRIC, 0) != 0) PutAttribute(object, groupId, "ELEKTRIFIZIERUNG", "JA");
}

}  // namespace

// The group id is asked before the stand is tested.
void DoErpAttributesPlomi(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    const std::string groupId = GetErpGroupID(object, article);
    if (!object->IfIsKey(CLASS_PLOMI_PO_STAND)) return;
    PutFarbe(objects, index, groupId);
    PutElektrifizierung(objects, index, groupId);
}

}  // namespace zelvaro_init
