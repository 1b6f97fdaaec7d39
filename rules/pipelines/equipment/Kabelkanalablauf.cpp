// The electrical equipment of a piece of furniture: the cable-duct insert in a section of the rear top plate (its
// docking ports, wireless charger or TV-holder passage, the one automatic power strip of the scene with its
// regional version, hint "11" where a power strip meets them) and the electrification option booked on the top
// object. Neither Run is traced: an exception reaches the host.
#include <string>

#include "frame/HintCodes.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/CQvMath.h"
#include "host/LogTrail.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/media/Kabelkanaleinsatz.h"
#include "rules/media/Steckdosenplaetze.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/equipment/Kabelausstattung.h"

namespace zelvaro_pipelines {

namespace {

using zelvaro_rules::Aufpreis;
using zelvaro_rules::AufpreisPosition;
using zelvaro_rules::MakerGlobalText;
using zelvaro_rules::RowsOf;
using zelvaro_rules::TableOf;

constexpr char kMethode[] = "C_ZELVARO_EIGENSCH_KABELKANAL_INSERT::Run";
// The insert's reference point lies this far right of its origin.
constexpr double kHalbeEinsatzbreite = 25.0;
constexpr char kTVHalterCode[] = "TVHALTER";

using Einsatzzustand = KabelkanalEinsatzablauf::Zustand;

StepResult EinsatzBasis(C_ZELVARO_CL& e, RunContext&, Einsatzzustand& z) {
    e.C_ZELVARO_CL::Run();
    z.oben = ClTools::SearchHighestPo(&e, 1, false, false, false);
    z.c = e.GetPosX() + kHalbeEinsatzbreite;
    z.kombination = zelvaro_rules::IsCombinationMaster(e.GetPOFromLO());
    LogCLFStamp2(0, 0, kMethode, "planobjguid %s", zelvaro_rules::GuidDesHoechstenObjekts(&e).c_str());
    return StepResult::Weiter;
}

// Only the keys of the current key list apply.
StepResult Schluesselliste(C_ZELVARO_CL& e, RunContext&) {
    for (const QvLong key : {PID_DUCT_INSERT_KEY_645, PID_DUCT_INSERT_KEY_646, PID_POWER_STATION_OPTION,
                             PID_DUCT_INSERT_KEY_690}) {
        e.DelKey(key);
    }
    CQvVectorString teile;
    SplitString(CQvInfoCenter::BgApDataTableGetInfoValue(&e, PID_DUCT_INSERT_KEYS, "", 0), "#", teile, false);
    for (QvLong i = 0; i < teile.size(); ++i) {
        const QvLong key = atol_QV(teile[i], 0, kMethode);
        if (key > 0) e.AddKey(key);
    }
    zelvaro_rules::SteckdosenplatzGeaendert(&e);
    return StepResult::Weiter;
}

StepResult Pruefungen(C_ZELVARO_CL& e, RunContext&, Einsatzzustand& z) {
    ZelvaroUtil* util = GetZelvaroUtil();
    util->PruefeDockingPortsInElement(&e);
    util->PruefeDockingPortTV945(&e);
    if (z.oben != nullptr && zelvaro_rules::HostGleich(z.c, z.oben->GetDimX())) util->PruefeTVHalterMitHalter(&e);
    return StepResult::Weiter;
}

// At the start of the top object a full-height left neighbour with a selected cable duct runs its duct on into
// this one, unless a unit stands over that neighbour's whole width.
bool LinkerKabelkanal(const Einsatzzustand& z) {
    if (!zelvaro_rules::HostGleich(z.c, 0.0)) return false;
    bool links = false;
    const CQxStringDataTable* nachbarn = TableOf(z.oben, Nachbarn_links);
    for (QvLong row = 0; row < RowsOf(nachbarn); ++row) {
        CPO_QV* nachbar = zelvaro_rules::LebendesObjekt(nachbarn, row);
        if (nachbar == nullptr) continue;
        if (!zelvaro_rules::HostGleich(nachbarn->GetDouble(3, row, 0.0), z.oben->GetDimZ())) continue;
        if (nachbar->GetLongGlobal(PID_CABLE_DUCT_SELECTED, 0, 0) != 1) continue;
        links = true;
        const CQxStringDataTable* darueber = TableOf(nachbar, Nachbarn_oben);
        for (QvLong o = 0; o < RowsOf(darueber); ++o) {
            if (zelvaro_rules::HostGleich(darueber->GetDouble(3, o, 0.0), nachbar->GetDimX())) links = false;
        }
    }
    return links;
}

// A unit above the top object over the insert's reference point.
bool Ueberdeckt(C_ZELVARO_CL& e, const Einsatzzustand& z) {
    const double x = e.GetPosX() - kHalbeEinsatzbreite;
    const CQxStringDataTable* oben = TableOf(z.oben, Nachbarn_oben);
    for (QvLong row = 0; row < RowsOf(oben); ++row) {
        if (oben->GetDouble(2, row, 0.0) <= x && oben->GetDouble(3, row, 0.0) >= x) return true;
    }
    return false;
}

// Beside a left duct or under a unit the insert shows no contact box, mark or ports; its code stays, so that
// they come back as soon as the duct or the unit is gone. Inside a combination the insert keeps all.
StepResult Lage(C_ZELVARO_CL& e, RunContext&, Einsatzzustand& z) {
    if (z.oben == nullptr) return StepResult::Weiter;
    const bool links = LinkerKabelkanal(z);
    const bool ueberdeckt = Ueberdeckt(e, z);
    if (!links && !ueberdeckt) {
        zelvaro_rules::KontaktboxMitMassen(&e, CLASS_EIGENSCH_KABELKANAL_INSERT);
    } else if (!z.kombination) {
        z.verdeckt = true;
    }
    return StepResult::Weiter;
}

// The power strip goes to the last insert of the scene that may carry it and holds nothing, unless its place was
// chosen by hand anywhere in the scene; inside a combination the marks stay as they are.
StepResult Steckdosenwahl(C_ZELVARO_CL& e, RunContext&, Einsatzzustand& z) {
    if (!e.IfIsKey(PID_POWER_STATION_OPTION)) return StepResult::Weiter;
    const bool kombination = z.kombination;
    if (e.GetLongLocal(PID_POWER_STATION_FIXED, 0) == 0 && !kombination) {
        e.DelLong(PID_POWER_STATION);
        e.DelString(PID_POWER_STATION_TEXT);
    }
    if (zelvaro_rules::TraegtAutomatischeLeiste(e) && !kombination) e.AddLong(PID_POWER_STATION, 1, true);
    return StepResult::Weiter;
}

struct Ausstattung {
    std::string code;
    QvLong strom = 0;
};

Ausstattung Gewaehlt(C_ZELVARO_CL& e, const Einsatzzustand& z) {
    Ausstattung a{e.GetStringLocal(PID_DUCT_INSERT_CODE, ""), e.GetLongLocal(PID_POWER_STATION, 0)};
    if (z.verdeckt) a.code.clear();
    return a;
}

StepResult Steckdosenleiste(C_ZELVARO_CL& e, RunContext&) {
    if (e.GetLongLocal(PID_POWER_STATION, 0) != 1) return StepResult::Weiter;
    std::string region = MakerGlobalText(&e, zelvaro_rules::Preisregion(&e));
    if (region.empty()) region = "EU";
    const std::string version = MakerGlobalText(&e, "txt_VERSION") + ": " + region;
    e.AddString(PID_POWER_STATION_TEXT, version, true);
    zelvaro_rules::GeometrieKindWieElement(&e, 20, 13, "STECKDOSENLEISTE");
    CPO_QV* leiste = AufpreisPosition(&e, 103, 12131, Aufpreis{.artikel = "ZU1841"});
    if (leiste != nullptr) {
        leiste->AddString(HOST_ID_POSITION_VERSION_TEXT, version, true);
        leiste->AddKey(PID_SUB_ARTICLE_PART);
    }
    return StepResult::Weiter;
}

// The TV-holder passage shows its mark where a holder can stand: at the start, the middle or the end of the top
// object.
StepResult TVHalterMarke(C_ZELVARO_CL& e, RunContext&, Einsatzzustand& z) {
    if (z.oben == nullptr || Gewaehlt(e, z).code != kTVHalterCode) return StepResult::Weiter;
    ZelvaroUtil* util = GetZelvaroUtil();
    const double breite = z.oben->GetDimX();
    bool stelle = false;
    for (const double x : {0.0, breite * 0.5, breite}) {
        if (util->CompareNum(z.c, x, zelvaro_rules::kToleranz) == 0) stelle = true;
    }
    if (stelle) {
        zelvaro_rules::GeometrieKindWieElement(&e, 20, 12, "EIGENSCH_TVHALTER");
        LogCLFStamp2(0, 0, kMethode, "tvgesetzt jfg");
    } else {
        LogCLFStamp2(0, 0, kMethode, "tvgesetzt jfg  nicht");
    }
    return StepResult::Weiter;
}

void BucheAnschluss(C_ZELVARO_CL& e, QvLong id, QvLong zweite) {
    const std::string artikel = e.GetStringLocal(id, "");
    if (!artikel.empty()) AufpreisPosition(&e, 103, zweite, Aufpreis{.artikel = artikel});
}

StepResult Anschluesse(C_ZELVARO_CL& e, RunContext&, Einsatzzustand& z) {
    if (z.verdeckt) return StepResult::Weiter;
    const Ausstattung a = Gewaehlt(e, z);
    if (zelvaro_rules::IstDockingCode(a.code)) {
        BucheAnschluss(e, PID_DUCT_INSERT_AUX_659, 12132);
        if (a.code == "iP5|iP5") BucheAnschluss(e, PID_DUCT_INSERT_AUX_663, 12134);
    } else {
        e.DelString(PID_DUCT_INSERT_AUX_659);
    }
    if (a.code != "iP5|iP5") e.DelString(PID_DUCT_INSERT_AUX_663);
    if (zelvaro_rules::IstDockingCode(a.code) && a.strom > 0) e.RedBoxAddEntry(zelvaro_hint::kSteckdosenleisteMitPort);
    return StepResult::Weiter;
}

// A power strip beside the passage of the one placed TV holder of the insert: the hint marker over the top object.
StepResult TVHalterMitLeiste(C_ZELVARO_CL& e, RunContext&, Einsatzzustand& z) {
    const Ausstattung a = Gewaehlt(e, z);
    if (a.code != kTVHalterCode || a.strom <= 0 || z.oben == nullptr) return StepResult::Weiter;
    CSearchLOList halter;
    halter.SearchKey(&e, CLASS_EIGENSCH_TVHALTER, zelvaro_rules::kSuchtiefe);
    if (halter.GetLOCount() != 1 || halter.GetLO(0)->GetLongLocal(PID_TV_HOLDER_STATE, 0) == 0) {
        return StepResult::Weiter;
    }
    const QvPoint3 ecke = CQvMath3D::MatMulPunktInverse(e.m_Matrix, z.oben->GetP1w());
    CPO_QV* marker = zelvaro_rules::Hinweismarker(
        &e, 15, 178, {z.oben->GetDimX(), z.oben->GetDimY() + 30.0, z.oben->GetDimZ()}, ecke,
        zelvaro_hint::kSteckdosenleisteMitPort);
    return marker != nullptr ? StepResult::Weiter : StepResult::Passende;
}

constexpr RunStep<C_ZELVARO_CL, Einsatzzustand> kEinsatz[] = {
    {"Basis", &EinsatzBasis},                   // 1
    {"Schluesselliste", &Schluesselliste},      // 2
    {"Pruefungen", &Pruefungen},                // 3-4
    {"Lage", &Lage},                            // 5-7
    {"Steckdosenwahl", &Steckdosenwahl},        // 8-9
    {"Steckdosenleiste", &Steckdosenleiste},    // 10
    {"TVHalterMarke", &TVHalterMarke},          // 11
    {"Anschluesse", &Anschluesse},              // 12-13
    {"TVHalterMitLeiste", &TVHalterMitLeiste},  // 14
    {"Kinder", &Kinder<C_ZELVARO_CL>},          // 15
};

// ----- Electrification -----------------------------------------------------------------------------------------

StepResult Elektrifizierung(C_ZELVARO_CL& e, RunContext&) {
    e.AddKey(PID_ELECTRIC);
    zelvaro_rules::KontaktboxMitMassen(&e, PID_ELECTRIC);
    CPO_QV* oben = ClTools::SearchHighestPo(&e, 1, false, false, false);
    if (oben == nullptr) return StepResult::Weiter;
    oben->AddLong(PID_ELECTRIC, 0, true);
    if (e.GetLongLocal(PID_ELECTRIC, 0) != 1) return StepResult::Weiter;
    AufpreisPosition(&e, 92, 0,
                     Aufpreis{.artikel = "ELEKTRIFIZIERUNG", .besitzer = zelvaro_rules::Besitzer::Hoechstes});
    oben->AddLong(PID_ELECTRIC, 1, true);
    ClTools::ErpPelmarPutAdditonalArticleText(oben, MakerGlobalText(&e, "txtElektro"), nullptr);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kElektro[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 1
    {"Elektrifizierung", &Elektrifizierung},                                     // 1-3
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 4
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL, Einsatzzustand> KabelkanalEinsatzablauf::Steps<C_ZELVARO_CL>() {
    return kEinsatz;
}

template <>
StepTable<C_ZELVARO_CL> Elektroablauf::Steps<C_ZELVARO_CL>() {
    return kElektro;
}

}  // namespace zelvaro_pipelines
