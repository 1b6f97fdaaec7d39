// Docking ports in cable-duct inserts: a docking port collides with the TV holder centred in a 945 mm carcass, and a
// carcass up to 945 mm wide takes one docking port only. Each docking-port insert raises the hint on itself in its
// own evaluation; nothing in the plan changes. Not traced.
#include <string>

#include "frame/HintCodes.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"

using zelvaro_rules::kSuchtiefe;
using zelvaro_rules::kToleranz;

namespace {

// The carcass width the TV holder and docking ports are laid out for.
constexpr double kReferenzbreite = 945.0;
// A TV-holder insert stands centred in the 945 mm carcass when its X position plus 25 mm is 472.5 mm.
constexpr double kHalbeHalterbreite = 25.0;
constexpr double kHalterMitte = 472.5;

bool IstDockingPort(const std::string& code) { return code == "iP5" || code == "iP5|iP5"; }

bool IstTVHalter(const std::string& code) {
    return code == "TVHALTER" || code == "TVHALTER#L" || code == "TVHALTER#R";
}

std::string EinsatzCode(const CPO_QV* einsatz) { return einsatz->GetStringGlobal(PID_DUCT_INSERT_CODE, "", 0); }

// The inserts of the carcass (the highest object above the insert), in search order.
void SucheEinsaetze(CPO_QV* korpus, CSearchLOList& einsaetze) {
    einsaetze.SearchKey(korpus, CLASS_EIGENSCH_KABELKANAL_INSERT, kSuchtiefe);
}

bool HatZentriertenTVHalter(CPO_QV* korpus) {
    CSearchLOList einsaetze;
    SucheEinsaetze(korpus, einsaetze);
    for (QvLong i = 0; i < einsaetze.GetLOCount(); ++i) {
        CPO_QV* einsatz = einsaetze.GetLO(i);
        if (IstTVHalter(EinsatzCode(einsatz)) &&
            CQvMath3D::Equal(einsatz->GetPosX() + kHalbeHalterbreite, kHalterMitte, kToleranz)) {
            return true;
        }
    }
    return false;
}

QvLong ZaehleDockingPorts(CPO_QV* korpus) {
    CSearchLOList einsaetze;
    SucheEinsaetze(korpus, einsaetze);
    QvLong anzahl = 0;
    for (QvLong i = 0; i < einsaetze.GetLOCount(); ++i) {
        if (IstDockingPort(EinsatzCode(einsaetze.GetLO(i)))) ++anzahl;
    }
    return anzahl;
}

}  // namespace

void ZelvaroUtil::PruefeDockingPortTV945(CPO_QV* insert) {
    CPO_QV* korpus = ClTools::SearchHighestPo(insert, 1, false, false, false);
    if (korpus == nullptr || !CQvMath3D::Equal(korpus->GetDimX(), kReferenzbreite, kToleranz)) return;
    const bool zentriert = HatZentriertenTVHalter(korpus);
    if (IstDockingPort(EinsatzCode(insert)) && zentriert) {
        insert->RedBoxAddEntry(zelvaro_hint::kDockingPortNebenTVHalter);
    }
}

void ZelvaroUtil::PruefeDockingPortsInElement(CPO_QV* insert) {
    CPO_QV* korpus = ClTools::SearchHighestPo(insert, 1, false, false, false);
    if (korpus == nullptr || ZaehleDockingPorts(korpus) <= 1) return;
    if (!CQvMath3D::LesserOrEqual(korpus->GetDimX(), kReferenzbreite, kToleranz)) return;
    if (IstDockingPort(EinsatzCode(insert))) insert->RedBoxAddEntry(zelvaro_hint::kMehrereDockingPorts);
}
