// The ERP attributes of the point-of-sale displays (all but the article "LPW-96"): the podium and every object that
// belongs to an inlay report a colour and three dimensions; the wall element and the cable-opening properties
// report nothing.
#include <cmath>
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

namespace {

// Executions of the colour: the podium's front finish and the inlay's finish.
constexpr QvLong kAusfPodest = 501;
constexpr QvLong kAusfEinlage = 500;
// A podium is ordered at this height, whatever its planned height.
constexpr double kPodesthoehe = 12.0;

// What the object reports after: the object whose colour and size it reports, its colour execution and the height
// it reports (the size's own height when none is fixed).
struct Quelle {
    CPO_QV* objekt = nullptr;
    QvLong ausfuehrung = 0;
    bool festeHoehe = false;
};

Quelle QuelleVon(CPO_QV* object) {
    if (object->IfIsKey(CLASS_POS_PODEST)) return {object, kAusfPodest, true};
    CPO_QV* owner = object->GetPOFromLO();
    if (owner != nullptr && owner->IfIsKey(CLASS_POS_EINLAGE)) return {owner, kAusfEinlage, false};
    return {};
}

std::string Ausfuehrungstext(CPO_QV* object, QvLong option) {
    QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, option, false, false);
    return ClTools::GetAusf_Von_VI_Mit_DaModellNr(object, option, key, true, false, "", false);
}

std::string Zahl(double value) { return GetZelvaroUtil()->RoundNumVal2Prec(std::fabs(value)); }

}  // namespace

void DoErpAttributesPosx(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    const std::string groupId = GetErpGroupID(object, article);
    const Quelle quelle = QuelleVon(object);
    if (quelle.objekt == nullptr) return;
    CPO_QV* q = quelle.objekt;
    PutAttribute(object, groupId, "COLOR", Ausfuehrungstext(q, quelle.ausfuehrung));
    PutAttribute(object, groupId, "BREITE", Zahl(q->GetDimX()));
    PutAttribute(object, groupId, "HOEHE", Zahl(quelle.festeHoehe ? kPodesthoehe : q->GetDimZ()));
    PutAttribute(object, groupId, "TIEFE", Zahl(q->GetDoubleLocal(HOST_ID_SALES_DEPTH, q->GetDimY())));
}

}  // namespace zelvaro_init
