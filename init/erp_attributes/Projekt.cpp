// The ERP attributes of the project range: the project lowboard (its colours, fronts, set-up type, charger and
// subwoofer positions, and its width with the side panels) and the range's foot frames. The attributes test no
// group id: the catalogue's attribute table of the group decides which become ERP variables.
#include <string>

#include "frame/ProductClass.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

namespace {

constexpr QvLong kModusUnbekannteBleiben = 2;
constexpr char kEdgefuss[] = "EDGEFUSS";
// What every project lowboard is: a black carcass, side panels on both sides, the projector lift in the middle.
constexpr char kKorpusSchwarz[] = "BG BLACK";
constexpr char kSeitenblendenBeidseits[] = "LR";
constexpr char kProjektorauszug[] = "El. PROJEKTORAUSZUG";
// Each side panel stands 2 mm off the carcass.
constexpr double kSeitenblendenAbstand = 2.0;

constexpr QvLong kOptionSockel = 506;
constexpr QvLong kOptionSeitenblende = 532;
// The fronts' texts under the ids of their options: left function and finish, middle finish, right function and
// finish.
constexpr QvLong kOptionFunktionLinks = 632;
constexpr QvLong kOptionOberflaecheLinks = 633;
constexpr QvLong kOptionOberflaecheMitte = 635;
constexpr QvLong kOptionFunktionRechts = 636;
constexpr QvLong kOptionOberflaecheRechts = 637;

std::string Farbtext(CPO_QV* object, const std::string& colour) { return FormatNcsColorCode(object, colour, 1); }

std::string Sockelfarbe(CPO_QV* object) {
    const QvLong id = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, kOptionSockel, false, false);
    return Sockelfarbtext(object, object->GetStringGlobal(id, "", 0));
}

void PutProjColours(CPO_QV* l, const std::string& groupId) {
    PutAttribute(l, groupId, "FARBE_KORPUS", kKorpusSchwarz);
    PutAttribute(l, groupId, "OBERFLAECHE_DECKPLATTE", Farbtext(l, l->GetStringLocal(PID_COLOUR_CODE, "")));
    PutAttribute(l, groupId, "POSITION_SEITENBLENDE", kSeitenblendenBeidseits);
    const std::string seitenblende = AusfuehrungVI(l, kOptionSeitenblende);
    if (!seitenblende.empty()) PutAttribute(l, groupId, "OBERFLAECHE_SEITENBLENDE", Farbtext(l, seitenblende));
}

// A front's text is there only when the lowboard holds a string under the option's id.
void PutProjFronts(CPO_QV* l, const std::string& groupId) {
    const auto front = [&](const char* key, QvLong option, bool farbe) {
        const QvLong id = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(l, option, false, false);
        if (!l->ExistsStringLocal(id)) return;
        const std::string text = l->GetStringLocal(id, "");
        PutAttribute(l, groupId, key, farbe ? Farbtext(l, text) : text);
    };
    front("FUNKTION_FRONT_LINKS", kOptionFunktionLinks, false);
    front("OBERFLAECHE_FRONT_LINKS", kOptionOberflaecheLinks, true);
    PutAttribute(l, groupId, "FUNKTION_FRONT_MITTE", kProjektorauszug);
    front("OBERFLAECHE_FRONT_MITTE", kOptionOberflaecheMitte, true);
    front("FUNKTION_FRONT_RECHTS", kOptionFunktionRechts, false);
    front("OBERFLAECHE_FRONT_RECHTS", kOptionOberflaecheRechts, true);
}

// Edge feet name the mapped base and the plinth finish as the plinth's colour; any other base stays.
void PutProjMountingType(CPO_QV* l, const std::string& groupId) {
    std::string basis = l->GetStringLocal(PID_MOUNTING_BASE_TYPE, "");
    if (basis == kEdgefuss) basis = DoERPMappingCheck(l, basis, kModusUnbekannteBleiben, "") + "-" + Sockelfarbe(l);
    PutAttribute(l, groupId, "AUFSTELLART", basis);
}

void PutProjLadrix(CPO_QV* l, const std::string& groupId) {
    PutAttribute(l, groupId, "LADRIX", l->GetStringLocal(PID_LADRIX_POSITION_TEXT, ""));
}

void PutProjSubwoofer(CPO_QV* l, const std::string& groupId) {
    PutAttribute(l, groupId, "SUBWOOFER", l->F_GS(FN_ZELVARO_ERP_SUBWOOFER_POS_S, ""));
}

// The width is the carcass with a side panel, 2 mm off, on each side.
void PutProjDimensions(CPO_QV* l, const std::string& groupId) {
    const double blende = l->F_GD(FN_ZELVARO_BLENDE_MATERIALSTAERKE_D, 0.0) + kSeitenblendenAbstand;
    PutAttribute(l, groupId, "BREITE", ErpMass(l->GetDimX() + 2.0 * blende));
    PutAttribute(l, groupId, "HOEHE", ErpMass(l->GetDimZ()));
    PutAttribute(l, groupId, "TIEFE", ErpMass(l->GetDimY()));
}

}  // namespace

void DoErpAttributesProj(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    if (object->IfIsKey(CLASS_PROJECT_PO_LOWBOARD)) {
        const std::string groupId = GetErpGroupID(object, article);
        PutProjColours(object, groupId);
        PutProjFronts(object, groupId);
        PutProjMountingType(object, groupId);
        PutProjLadrix(object, groupId);
        PutProjSubwoofer(object, groupId);
        PutProjDimensions(object, groupId);
    } else if (object->IfIsKey(PID_FOOT_FRAME)) {
        PutAttribute(object, GetErpGroupID(object, article), "OBERFLAECHE", Sockelfarbe(object));
    }
}

}  // namespace zelvaro_init
