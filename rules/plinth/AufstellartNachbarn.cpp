// Mounting type and plinth colour across neighbours. Elements that stand side by side share one way of standing
// and one plinth colour: a dropped element takes both from the element it was dropped onto, every run of a master
// passes its own values to its planning group and its left and right neighbours and re-runs the ones it changed,
// an element without a mounting type gets the catalogue's standard, a wall-hung element is brought to its mounting
// height until that has settled, and a stacked element that reaches the floor stands again the standard way. A
// stacked element keeps its type against its neighbours: it is neither passed on nor overwritten. Not traced: a
// failure reaches the caller's guard.
#include <algorithm>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/GruppenAbgleich.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/plinth/SockelProtokoll.h"

using zelvaro_rules::AblagePartner;
using zelvaro_rules::GruppeAngleichen;
using zelvaro_rules::kOptionSockelausfuehrung;
using zelvaro_rules::kPlanungsgruppe;
using zelvaro_rules::VorhandeneGruppe;

namespace {

constexpr const char kTypGestapelt[] = "ST";
constexpr const char kTypWand[] = "WH";

// Row keys of the standard mounting type and of the mounting heights.
constexpr const char kSchluesselAufstellart[] = "AUFSTELLART";

// Global temporary long of the side the last drop went to; 16 = onto the top of the hit.
constexpr QvLong kVarAblageseite = 50;
constexpr QvLong kAblageOben = 16;

// A wall-hung element is no longer forced to its mounting height once it has run this often.
constexpr QvLong kLaeufeBisHoeheFest = 3;

// The tables over which a master passes its mounting type on, in this order.
const std::string kTabellen[] = {kPlanungsgruppe, Nachbarn_links, Nachbarn_rechts};

std::string Typ(const CPO_QV* element) { return element->GetStringLocal(PID_MOUNTING_TYPE, ""); }

std::string Standardtyp(CPO_QV* element) {
    return zelvaro_rules::SystemText(element, CTP_ZELVARO_STANDARD_AUFSTELLART_S);
}

// The mounting height of the type (mm), 0.0 when the catalogue names none.
double Montagehoehe(CPO_QV* element, const std::string& typ) {
    return zelvaro_rules::SchalterZahl(element, typ, kSchluesselAufstellart);
}

// Property id of the plinth execution as the acting element's program names it; 0 or below when it has none.
QvLong SockelKey(CPO_QV* element) {
    return zelvaro_rules::OptionsId(element, kOptionSockelausfuehrung);
}

// The hit's plinth execution, when it has one, becomes the element's.
void UebernimmSockelfarbe(CPO_QV* element, const CPO_QV* hit) {
    const QvLong k506 = SockelKey(element);
    if (k506 <= 0) return;
    const std::string farbe = zelvaro_rules::TextLokal(hit, k506, "");
    if (!farbe.empty()) zelvaro_rules::TextUnterId(element, k506, farbe);
}

// Gives the member the element's plinth execution; true when it differed.
bool SockelfarbeAngleichen(const CPO_QV* element, CPO_QV* member, QvLong k506) {
    if (k506 <= 0) return false;
    const std::string farbe = zelvaro_rules::TextLokal(element, k506, "");
    if (zelvaro_rules::TextLokal(member, k506, "") == farbe) return false;
    zelvaro_rules::TextUnterId(member, k506, farbe);
    return true;
}

// Gives the member the element's plinth execution and, unless either of them is stacked, its mounting type; a
// member that becomes wall-hung is brought to the element's height. 1 when the member must run again.
QvLong MontageAngleichen(CPO_QV* element, CPO_QV* member, QvLong k506) {
    const bool farbeGeaendert = SockelfarbeAngleichen(element, member, k506);
    const std::string typ = Typ(element);
    const std::string mitgliedTyp = Typ(member);
    if (mitgliedTyp != typ && typ != kTypGestapelt && mitgliedTyp != kTypGestapelt) {
        member->AddString(PID_MOUNTING_TYPE, typ, true);
        if (typ == kTypWand) {
            member->SetPosZ(element->GetPosZ());
            element->AddLong(PID_INITIAL_PLACEMENT_DONE, 1, true);
        }
        return 1;
    }
    return farbeGeaendert ? 1 : 0;
}

CPO_QV* HoechstesObjekt(CPO_QV* element) { return ClTools::SearchHighestPo(element, 1, false, false, false); }

}  // namespace

void ZelvaroUtil::ResetStapelAufstellartBeiBodenkontakt(CPO_QV* element) {
    if (Typ(element) != kTypGestapelt) return;
    // Only an element standing exactly on the floor: one lifted by the slightest amount is still stacked.
    if (CQvMath3D::Equal(element->GetPosZ(), 0.0, 0.0)) {
        element->AddString(PID_MOUNTING_TYPE, Standardtyp(element), true);
    }
}

void ZelvaroUtil::GetMountingTypeFromNeighbour(CPO_QV* element) {
    const CPO_QV* hit = AblagePartner(element);
    if (hit == nullptr || !hit->ExistsStringLocal(PID_MOUNTING_TYPE)) return;
    const std::string hitTyp = Typ(hit);
    if (hitTyp == kTypGestapelt) return;
    const CVars* vars = GetVarGlobalTemp();
    const QvLong seite = vars != nullptr ? vars->GetLong(kVarAblageseite, 0) : 0;
    if (Typ(element) == kTypGestapelt && seite == kAblageOben) return;

    element->AddString(PID_MOUNTING_TYPE, hitTyp, true);
    if (hitTyp == kTypWand) {
        element->SetPosZ(hit->GetPosZ());
        element->AddLong(PID_INITIAL_PLACEMENT_DONE, 1, true);
    }
    UebernimmSockelfarbe(element, hit);
}

void ZelvaroUtil::GetSockelColorFromNeighbour(CPO_QV* element) {
    const CPO_QV* hit = AblagePartner(element);
    if (hit != nullptr) UebernimmSockelfarbe(element, hit);
}

void ZelvaroUtil::SetFalveKorpusMountingMethodPosition(CPO_QV* element) {
    const std::string standard = Standardtyp(element);
    const std::string typ = element->GetStringLocal(PID_MOUNTING_TYPE, standard);
    const double hoehe = Montagehoehe(element, typ);
    if (typ == kTypWand && element->GetLongLocal(PID_INITIAL_PLACEMENT_DONE, 0) == 0) {
        element->SetPosZ(hoehe);
        if (element->GetLongLocal(HOST_ID_RUN_COUNTER, 0) > kLaeufeBisHoeheFest) {
            element->AddLong(PID_INITIAL_PLACEMENT_DONE, 1, true);
        }
    }
    element->AddString(PID_MOUNTING_TYPE, typ, true);
}

void ZelvaroUtil::UpdateMountingTypeForNeighbour(CPO_QV* element) {
    if (!element->ExistsStringLocal(PID_MOUNTING_TYPE)) return;
    CPO_QV* hoechstes = HoechstesObjekt(element);
    const QvLong k506 = SockelKey(element);
    // The element's and the top object's table containers and the element's GUID are read once: each object keeps
    // its container for its life. Whether a table exists is asked anew for each table, since a member's run may
    // lay it.
    CTableContainerString* eigene = element->GetTableContainer();
    CTableContainerString* oben =
        hoechstes == element ? eigene : (hoechstes != nullptr ? hoechstes->GetTableContainer() : nullptr);
    const std::string guid = element->GetGUID();
    // A member listed in the group and as a side neighbour is brought in line once. Objects are deleted only
    // between evaluations, so an object found here is the same one wherever its GUID stands.
    std::vector<const CPO_QV*> erreicht;
    for (const std::string& name : kTabellen) {
        if (eigene == nullptr || !eigene->ExistsTable(name)) continue;
        const CQxStringDataTable* tabelle =
            oben != nullptr && oben->ExistsTable(name) ? oben->GetTablePointer(name) : nullptr;
        GruppeAngleichen(tabelle, guid, [&](CPO_QV* member) -> QvLong {
            if (std::find(erreicht.begin(), erreicht.end(), member) != erreicht.end()) return 0;
            erreicht.push_back(member);
            return MontageAngleichen(element, member, k506);
        });
    }
}

void ZelvaroUtil::UpdateSockelColorForNeighbour(CPO_QV* element) {
    if (VorhandeneGruppe(element) == nullptr) return;
    const QvLong k506 = SockelKey(element);
    GruppeAngleichen(VorhandeneGruppe(HoechstesObjekt(element)), element->GetGUID(),
                     [&](CPO_QV* member) -> QvLong { return SockelfarbeAngleichen(element, member, k506) ? 1 : 0; });
}
