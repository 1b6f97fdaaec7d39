// The ERP attributes of the VOMP carcass: glass colour (with its NCS or SIKKENS code and the satin mark), textile
// colour and the charging option.
#include "frame/ProductClassIds.h"
#include "host/ObjKitDll.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

namespace {

constexpr QvLong kOptionStoff = 502;
constexpr QvLong kOptionGlas = 531;
constexpr QvLong kOptionLaden = 537;

std::string Ausfuehrung(CPO_QV* object, QvLong option) {
    QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, option, false, false);
    return ClTools::GetAusf_Von_VI_Mit_DaModellNr(object, option, key, true, false, "", false);
}

void PutGlasfarbe(CPO_QV* object, const std::string& groupId) {
    bool matt = false;
    FormatColorValue(object, groupId, "GLASFARBE", "GLASFARBE_NCS_SIKKENS_CODE", Ausfuehrung(object, kOptionGlas),
                     &matt);
    if (matt) PutAttribute(object, groupId, "SATINIERT", "JA");
}

void PutStofffarbe(CPO_QV* object, const std::string& groupId) {
    PutAttribute(object, groupId, "STOFFFARBE", Ausfuehrung(object, kOptionStoff));
}

// "WLC" while the carcass carries the charging option's key (it tags it while a charger is present).
void PutLaden(CPO_QV* object, const std::string& groupId) {
    const QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, kOptionLaden, false, false);
    if (object->IfIsKey(key)) PutAttribute(object, groupId, "WLC", "WLC");
}

}  // namespace

void DoErpAttributesVomp(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    if (object == nullptr || !object->IfIsKey(CLASS_VOMP_PO_KORPUS)) return;
    const std::string groupId = GetErpGroupID(object, article);
    PutGlasfarbe(object, groupId);
    PutStofffarbe(object, groupId);
    PutLaden(object, groupId);
}

}  // namespace zelvaro_init
