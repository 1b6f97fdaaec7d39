// The ERP attributes of an LED profile (an object with key 7900775), priced as an object of its own: the plain
// profile "LED-E01" reports its length alone; every other profile its reference carcass, mounting position, set-up
// type, lit sides, item numbers and whether it comes mounted.
#include <cmath>
#include <string>

#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/ErpAttribute.h"
#include "init/erp_attributes/ObjectReads.h"

namespace zelvaro_init {

namespace {

constexpr char kProfilNurLaenge[] = "LED-E01";
constexpr QvLong kOptionAufstellart = 504;
constexpr char kWandhaengend[] = "WH";
constexpr char kWandhaengendStandwand[] = "WHSTW";

std::string Text(CPO_QV* profile, QvLong id) { return profile->GetStringLocal(id, ""); }

// The profile's own set-up type; without one, the topmost object's when it hangs on the wall.
std::string Aufstellart(CPO_QV* profile) {
    std::string aufstellart = Text(profile, PID_LED_SETUP_TYPE);
    if (!aufstellart.empty()) return aufstellart;
    CPO_QV* top = Hoechstes(profile);
    if (top == nullptr) return "";
    aufstellart = AusfuehrungsText(top, kOptionAufstellart, false);
    return aufstellart == kWandhaengend || aufstellart == kWandhaengendStandwand ? aufstellart : "";
}

// "BREITE" and "HOEHE" of the reference carcass (taken crosswise: the width from 7900783, the height from
// 7900782), both or neither; its article and height variant.
void PutReferenceCarcass(CPO_QV* profile, const std::string& groupId) {
    ZelvaroUtil* util = GetZelvaroUtil();
    const std::string breite = util->RoundStrNumVal2Prec(Text(profile, PID_LED_ERP_WIDTH));
    const std::string hoehe = util->RoundStrNumVal2Prec(Text(profile, PID_LED_ERP_HEIGHT));
    if (breite != kNull && hoehe != kNull) {
        PutAttribute(profile, groupId, "BREITE", breite);
        PutAttribute(profile, groupId, "HOEHE", hoehe);
    }
    PutAttribute(profile, groupId, "REFKORPUS_ARTNR", Text(profile, PID_LED_REF_ARTICLE));
    PutAttribute(profile, groupId, "REFKORPUS_ARTNR_DZ", Text(profile, PID_LED_REF_ARTICLE_DZ));
}

void PutLitSides(CPO_QV* profile, const std::string& groupId) {
    PutAttribute(profile, groupId, "BELEUCHTUNG_LINKS", Text(profile, PID_LED_LIGHT_LEFT));
    PutAttribute(profile, groupId, "BELEUCHTUNG_RECHTS", Text(profile, PID_LED_LIGHT_RIGHT));
    PutAttribute(profile, groupId, "BELEUCHTUNG_OBEN", Text(profile, PID_LED_LIGHT_TOP));
    PutAttribute(profile, groupId, "BELEUCHTUNG_UNTEN", Text(profile, PID_LED_LIGHT_BOTTOM));
}

// The item number, the cable box ("JA" exactly) and the glass top plate of the topmost object.
void PutHipo(CPO_QV* profile, const std::string& groupId) {
    PutAttribute(profile, groupId, "HIPO_ITEMNO", Text(profile, PID_LED_HIPO_ITEMNO));
    if (Text(profile, PID_LED_HIPO_KK) == kJa) PutAttribute(profile, groupId, "HIPO_KK", kJa);
    const CPO_QV* top = Hoechstes(profile);
    if (top != nullptr && top->GetLongLocal(PID_GLASS_TOP_PLATE, 0) > 0) {
        PutAttribute(profile, groupId, "DECKPLATTE_GLAS", kJa);
    }
}

}  // namespace

void PutLedProfileLength(CSearchLOList& objects, QvLong& index, const std::string& groupId) {
    CPO_QV* profile = AktuellesObjekt(objects, index);
    double laenge = profile->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_1, 0.0);
    if (CQvMath3D::Equal(laenge, 0.0, 0.0)) laenge = profile->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_3, 0.0);
    PutAttribute(profile, groupId, "PROFIL_LAENGE", GetZelvaroUtil()->RoundNumVal2Prec(std::fabs(laenge)));
}

void DoErpAttributesLedProfile(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* profile = AktuellesObjekt(objects, index);
    const std::string groupId = GetErpGroupID(profile, article);
    if (!profile->IfIsKey(PID_LED_PROFILE)) return;
    if (article == kProfilNurLaenge) {
        PutLedProfileLength(objects, index, groupId);
        return;
    }
    PutReferenceCarcass(profile, groupId);
    PutAttribute(profile, groupId, "EINBAUPOSITION", Text(profile, PID_LED_MOUNT_POSITION));
    PutAttribute(profile, groupId, "AUFSTELLART", Aufstellart(profile));
    PutLitSides(profile, groupId);
    PutHipo(profile, groupId);
    PutAttribute(profile, groupId, "MONTIERT", profile->IfIsKey(PID_LED_MOUNTED) ? kJa : kNein);
}

}  // namespace zelvaro_init
