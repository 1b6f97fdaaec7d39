// The ERP attributes of the QELTA stands (dispatched with the stand's string 10542 as article): the wood colour.
#include "frame/ProductClassIds.h"
#include "host/ObjKitDll.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

namespace {

constexpr QvLong kOptionHolzart = 603;

}  // namespace

// "FARBE": the wood type; a picker colour is reported by its NCS or SIKKENS code alone.
void DoErpAttributesQelta(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    if (object == nullptr || object->GetClassID() != CLASS_QELTA_PO_STAND) return;
    QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, kOptionHolzart, false, false);
    std::string value = ClTools::GetAusf_Von_VI_Mit_DaModellNr(object, kOptionHolzart, key, true, false, "", false);
    if (ClTools::CheckIfIsColorPickerValue(value)) value = FormatNcsColorCode(object, value, 0);
    PutAttribute(object, GetErpGroupID(object, article), "FARBE", value);
}

}  // namespace zelvaro_init
