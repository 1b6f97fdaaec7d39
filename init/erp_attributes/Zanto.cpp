// The ERP attributes of the ZANTO stands: the shelf glass (for the model VX1011 also as the shelf colour), the base
// plate, the TV-holder model and the column colour.
#include "frame/ProductClassIds.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

namespace {

constexpr QvLong kOptionTVHalter = 535;
constexpr QvLong kOptionRohr = 605;
constexpr QvLong kOptionAblage = 606;
// The model whose shelf is of the glass as well.
constexpr char kModellMitGlasablage[] = "VX1011";
// A column finish holding this is black; every other one aluminium.
constexpr char kRohrSchwarz[] = "BG";

std::string Ausfuehrung(CPO_QV* object, QvLong option) {
    QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, option, false, false);
    return ClTools::GetAusf_Von_VI_Mit_DaModellNr(object, option, key, true, false, "", false);
}

}  // namespace

void DoErpAttributesZanto(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    if (object == nullptr || !object->IfIsKey(CLASS_ZANTO_PO_STAND)) return;
    const std::string groupId = GetErpGroupID(object, article);
    const QvLong keyAblage = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, kOptionAblage, false, false);
    const std::string glas = FormatNcsColorCode(object, object->GetStringLocal(keyAblage, ""), 1);
    if (object->GetStringLocal(HOST_ID_ARTICLE, "") == kModellMitGlasablage) {
        PutAttribute(object, groupId, "FARBE_ABLAGE", glas);
    }
    PutAttribute(object, groupId, "FARBE_BODENPLATTE", glas);
    PutAttribute(object, groupId, "TV_HOLDER", Ausfuehrung(object, kOptionTVHalter));
    const bool schwarz = Ausfuehrung(object, kOptionRohr).find(kRohrSchwarz) != std::string::npos;
    PutAttribute(object, groupId, "FARBE_ROHR", schwarz ? "BLACK" : "ALU");
}

}  // namespace zelvaro_init
