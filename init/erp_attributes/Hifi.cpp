// The ERP attributes of the hi-fi rack: its glass colour (the NIVRA floor stand reports it the same way).
#include "frame/ProductClassIds.h"
#include "host/ObjKitDll.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

namespace {

constexpr QvLong kOptionGlas = 531;

}  // namespace

void PutGlasfarbeDesStaenders(CSearchLOList& objects, QvLong& index, const std::string& article, QvLong klasse) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    if (object == nullptr || !object->IfIsKey(klasse)) return;
    QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, kOptionGlas, false, false);
    const std::string value = ClTools::GetAusf_Von_VI_Mit_DaModellNr(object, kOptionGlas, key, true, false, "", false);
    PutAttribute(object, GetErpGroupID(object, article), "GLASFARBE", value);
}

void DoErpAttributesHifi(CSearchLOList& objects, QvLong& index, const std::string& article) {
    PutGlasfarbeDesStaenders(objects, index, article, CLASS_HIFI_PO_RACK);
}

}  // namespace zelvaro_init
