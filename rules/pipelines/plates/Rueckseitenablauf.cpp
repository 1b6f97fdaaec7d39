// What closes and trims an element at its back and sides. The room-divider container closes the back with fascia
// panels, one per front or one over the whole back, prices them as one position and names their height units for
// the order; the back-wall container shows a back panel of a size class and books the mirror back wall. The side
// panel fits itself between what lies above and below it and prices its visible height; the back wall draws the
// graphic its catalogue names for the element's size and mounting.
#include <cmath>
#include <string>

#include "frame/HintCodes.h"
#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/CQvMath.h"
#include "host/LogTrail.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/commerce/ErpHoeheneinheiten.h"
#include "rules/commerce/Farbcode.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/Eingabewerte.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/panels/Fronthoehen.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/plates/Plattenablaeufe.h"

namespace zelvaro_pipelines {

namespace {

using zelvaro_rules::Aufpreis;
using zelvaro_rules::AufpreisPosition;
using zelvaro_rules::ZweiBereicheArtikel;

constexpr QvLong kOptionAusfuehrung = 500;
constexpr QvLong kOptionRueckwand = 511;
constexpr QvLong kOptionMontage = 504;
constexpr QvLong kOptionZuordnung = 522;

CPO_QV* Hoechstes(CPO_QV* obj) { return ClTools::SearchHighestPo(obj, 1, false, false, false); }

// The container's finish: its option key made an object key, its value read for the surface it names.
StepResult ContainerAusfuehrung(C_ZELVARO_CL& e, RunContext& context) {
    context.finishKey = zelvaro_rules::OptionsKey(&e, kOptionAusfuehrung);
    context.finish =
        ClTools::GetAusf_Von_VI_Mit_DaModellNr(&e, kOptionAusfuehrung, context.finishKey, true, false, "", false);
    return StepResult::Weiter;
}

// ----- The room-divider container --------------------------------------------------------------------------------

constexpr QvLong kSlotGanzeRueckseite[2] = {1200, 0};
constexpr QvLong kSlotRaumteilerAufpreis[2] = {92, 0};
constexpr char kRaumteilerblende[] = "RAUMTEILERBLENDE";
constexpr char kTuerOhneAnschlag[] = "_2";
// Models closed by one panel over their whole back end in these four characters.
constexpr const char* kGanzeRueckseite[] = {"A002", "A005"};
constexpr std::size_t kModellendung = 4;

bool IstGanzeRueckseite(const std::string& modell) {
    if (modell.size() <= kModellendung) return false;
    const std::string ende = modell.substr(modell.size() - kModellendung);
    for (const char* m : kGanzeRueckseite) {
        if (ende == m) return true;
    }
    return false;
}

// The fascia panels' article, booked even when the catalogue has none for the size.
CPO_QV* RaumteilerAufpreis(C_ZELVARO_CL& e) {
    const std::string artikel = ZweiBereicheArtikel(&e, "RTBLENDE", e.GetDimX(), e.GetDimZ());
    CPO_QV* position = AufpreisPosition(&e, kSlotRaumteilerAufpreis[0], kSlotRaumteilerAufpreis[1],
                                        {.artikel = artikel,
                                         .folge = zelvaro_rules::kArtikelMengeMasseFlag,
                                         .leerBuchen = true});
    if (position != nullptr) position->AddKey(PID_SUB_ARTICLE_PART);
    return position;
}

std::string Oberflaeche(C_ZELVARO_CL& e, const RunContext& context) {
    return zelvaro_rules::OberflaecheVon(&e, context.finish).erpWert;
}

// One panel over the whole back, in the third height unit with the container's own height.
void GanzeRueckseite(C_ZELVARO_CL& e, const RunContext& context) {
    LogCLFStamp2(0, 55, "C_ZELVARO_RT_CONTAINER::Run", "bIstA0002");
    zelvaro_rules::GeometrieKind(&e, kSlotGanzeRueckseite[0], kSlotGanzeRueckseite[1],
                                 {e.GetDimX(), e.GetDimY(), e.GetDimZ()}, {0.0, 0.0, e.GetPosZ()}, kRaumteilerblende);
    RaumteilerAufpreis(e);
    e.F_SS(FN_ZELVARO_ERP_HE03_OBERFLAECHE_S, Oberflaeche(e, context));
    e.F_SS(FN_ZELVARO_ERP_HE03_TYP_S, "BL-" + Qv2String(e.GetDimZ()));
}

// One panel behind each front of the element, at the height of the front's insert; a front without an insert, or
// a container outside any fitting, has no height unit and gets no panel. Returns whether a panel was laid.
bool PanelsJeFront(C_ZELVARO_CL& e, const RunContext& context) {
    CPO_QV* oben = Hoechstes(&e);
    if (oben == nullptr) return false;
    CPO_QV* fitting = ClTools::GetFittingPointer(&e);
    const bool ohneAnschlag = oben->GetStringGlobal(PID_HINGE_SIDE, "", 0).empty();
    CSearchLOList fronten;
    fronten.SearchKey(oben, PID_OPENING_INFILL, zelvaro_rules::kSuchtiefe);
    std::string text;
    bool gelegt = false;
    for (QvLong i = 0; i < fronten.GetLOCount(); ++i) {
        CPO_QV* front = fronten.GetLO(i);
        CPO_QV* einsatz = ClTools::GetFittingMasterInsertPointer(front);
        if (fitting == nullptr || einsatz == nullptr) continue;
        const bool tuer = front->GetClassID() == CLASS_TUERCONTAINER && ohneAnschlag;
        zelvaro_rules::GeometrieKind(&e, i, 0, {e.GetDimX(), e.GetDimY(), einsatz->GetDimZ()},
                                     {0.0, 0.0, einsatz->GetPosZ()},
                                     std::string(kRaumteilerblende) + (tuer ? kTuerOhneAnschlag : ""));
        const std::string code =
            ZelvaroHeCode(Qv2String(zelvaro_rules::FronthoeheneinheitImBeschlag(fitting, einsatz)));
        const std::string typ = "BL-" + Qv2String(einsatz->GetDimZ());
        zelvaro_rules::ErpHoeheneinheitSchreiben(&e, code, typ, Oberflaeche(e, context));
        const std::string zeile = code + ": " + typ;
        text = text.empty() ? zeile : zeile + " " + text;
        gelegt = true;
    }
    if (!gelegt) return false;
    if (CPO_QV* position = RaumteilerAufpreis(e)) position->AddString(HOST_ID_PRINT_TEXT, text, true);
    return true;
}

// The element's article says whether one panel closes its whole back or each front gets its own; the container
// is marked a room divider exactly while it prices panels per front.
StepResult Raumteilerblenden(C_ZELVARO_CL& e, RunContext& context) {
    zelvaro_rules::ErpHoeheneinheitenLoeschen(&e);
    CPO_QV* oben = Hoechstes(&e);
    const std::string modell = oben != nullptr ? oben->GetStringGlobal(HOST_ID_ARTICLE, "", 0) : "";
    bool jeFront = false;
    if (IstGanzeRueckseite(modell)) {
        GanzeRueckseite(e, context);
    } else {
        jeFront = PanelsJeFront(e, context);
    }
    if (jeFront) {
        e.AddLong(PID_ROOM_DIVIDER, 1, true);
    } else {
        e.DelLong(PID_ROOM_DIVIDER);
    }
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kRaumteilercontainer[] = {
    {"Ausfuehrung", &ContainerAusfuehrung},                                      // 1
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 2
    {"Koerper", &Koerper<C_ZELVARO_CL>},                                         // 3
    {"Blenden", &Raumteilerblenden},                                             // 4-6
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 7
};

// ----- The back-wall container -----------------------------------------------------------------------------------

constexpr QvLong kSlotRueckwandblende[2] = {90, 0};
constexpr QvLong kSlotRueckwandspiegel[2] = {102, 12132};
constexpr QvLong kRueckwandGewaehlt = 1;
// The back panel's size classes: widths above 590 and from 1535 on, heights above 1219.9999.
constexpr double kBreiteMittel = 590.0;
constexpr double kBreiteGross = 1535.0;
constexpr double kHoeheGross = 1219.9999;

StepResult KeineFront(C_ZELVARO_CL& e, RunContext&) {
    e.DelKey(PID_FRONT_PLATE_PART);
    e.DelKey(PID_FRONT_PART);
    return StepResult::Weiter;
}

StepResult RueckwandKontakt(C_ZELVARO_CL& e, RunContext&) {
    zelvaro_rules::Koerperbox(&e);
    zelvaro_rules::KontaktboxUeberElement(&e, CLASS_RW_CONTAINER);
    return StepResult::Weiter;
}

std::string Breitenklasse(double breite) {
    if (breite >= kBreiteGross) return "_3";
    return breite > kBreiteMittel ? "_2" : "_1";
}

// With the back wall chosen: the back panel of its size class, and the mirror back wall booked by width and height
// (also when the catalogue has no article for the size).
StepResult Rueckwandblende(C_ZELVARO_CL& e, RunContext&) {
    if (e.GetLongGlobal(PID_BACK_WALL_OPTION_651, 0) != kRueckwandGewaehlt) return StepResult::Weiter;
    const double breite = e.GetDimX();
    const double hoehe = e.GetDimZ();
    const std::string label =
        std::string("RUECKWANDBLENDE") + Breitenklasse(breite) + (hoehe > kHoeheGross ? "_2" : "_1");
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotRueckwandblende[0], kSlotRueckwandblende[1], label);
    const std::string artikel = ZweiBereicheArtikel(&e, "RUECKWANDSPIEGEL", breite, hoehe);
    LogCLFStamp2(0, 66, "C_ZELVARO_RW_CONTAINER::Run", "Breite: %f,Hoehe %f, Aufpreisart: %s", breite, hoehe,
                 artikel.c_str());
    const Aufpreis spiegel{.artikel = artikel, .masse = {breite, e.GetDimY(), hoehe}, .leerBuchen = true};
    if (CPO_QV* position = AufpreisPosition(&e, kSlotRueckwandspiegel[0], kSlotRueckwandspiegel[1], spiegel)) {
        position->AddKey(PID_BACK_PANEL_SURCHARGE);
        position->AddKey(PID_SUB_ARTICLE_PART);
    }
    zelvaro_rules::OptionsKey(&e, kOptionRueckwand);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kRueckwandcontainer[] = {
    {"KeineFront", &KeineFront},                                                 // 1
    {"Ausfuehrung", &ContainerAusfuehrung},                                      // 2
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 3
    {"Kontakt", &RueckwandKontakt},                                              // 4
    {"Rueckwand", &Rueckwandblende},                                             // 5
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 6
};

// ----- The side panel --------------------------------------------------------------------------------------------

constexpr QvLong kSlotBeschriftung[2] = {10, 0};
constexpr QvLong kSlotSeitenblende[2] = {111, 1};
constexpr QvLong kHostZuordnungGuid = 10659;
constexpr QvLong kKontaktKoerper = 10;
constexpr char kLinks[] = "L";
// The probes start this far in front of the panel's back edge, and the probe for the element below reaches this
// much further down than the panel.
constexpr double kSondeneinzug = 50.0;
constexpr double kSondeUntenZusatz = 30.0;
// A panel fitted under a top-plate cut or over a bottom plate leaves this joint.
constexpr double kFuge = 2.0;
constexpr double kHoeheneinheit = 105.0;
constexpr double kPositionLinks = 10.0;
constexpr double kPositionRechts = 11.0;

StepResult BlendenOptionen(C_ZELVARO_CL& e, RunContext& context, SeitenblendenZustand& z) {
    context.finishKey = zelvaro_rules::OptionsKey(&e, kOptionAusfuehrung);
    z.k522 = zelvaro_rules::OptionsKey(&e, kOptionZuordnung);
    z.k511 = zelvaro_rules::OptionsKey(&e, kOptionRueckwand);
    z.seite = e.GetStringGlobal(PID_SIDE_PANEL_SIDE, "", 0);
    e.AddString(PID_SIDE_PANEL_SIDE, z.seite, true);
    return StepResult::Weiter;
}

// The nearest object with a contact polygon of the id along the probe; its distance in d.
CPO_QV* Sonde(C_ZELVARO_CL& e, QvLong id, const QvPoint3& start, const QvPoint3& richtung, double& d) {
    GetQvMc()->TouchInfoSetFilter(id, 0);
    QvPoint3 treffer;
    return GetQvMc()->TouchInfoGetIntersectionLineWithPoly(&e, start, richtung, treffer, d, 1, "");
}

// How far the panel reaches onto an open carcass or display cabinet whose top lies g below it: the joint of 1 mm
// stays, an overlap is taken back.
double Verlaengerung(double g) {
    const auto gleich = [g](double v) { return CQvMath3D::Equal(g, v, zelvaro_rules::kToleranz); };
    if (gleich(1.0)) return 0.0;
    if (gleich(2.0)) return 1.0;
    if (gleich(8.0)) return 7.0;
    return g < 0.0 ? g - 1.0 : 0.0;
}

// Three vertical probes fit the panel: down from its top onto a top-plate cut, else onto an open carcass below;
// up from its bottom onto a bottom plate.
StepResult Sonden(C_ZELVARO_CL& e, RunContext&, SeitenblendenZustand& z) {
    const bool links = z.seite == kLinks;
    const double h = e.GetDimZ();
    const QvPoint3 s = links ? CQvMath3D::VecGoVector(e.GetP8(), {0, -1, 0}, e.GetDimY() * 0.5)
                             : CQvMath3D::VecGoVector(e.GetP7(), {0, -1, 0}, kSondeneinzug);
    const QvPoint3 u = CQvMath3D::VecGoVector(links ? e.GetP4() : e.GetP3(), {0, -1, 0}, kSondeneinzug);
    double d = h;
    if (Sonde(e, PID_TOP_PLATE_CUT, s, {0, 0, -1}, d) != nullptr) {
        z.oben = h - d;
        if (z.oben > 0.0) z.oben += kFuge;
    } else {
        d = h + kSondeUntenZusatz;
        const CPO_QV* darunter = Sonde(e, kKontaktKoerper, s, {0, 0, -1}, d);
        if (darunter != nullptr &&
            (darunter->GetClassID() == CLASS_KORPUS_OFFEN || darunter->GetClassID() == CLASS_VITRINE)) {
            z.unten = Verlaengerung(d - h);
        }
    }
    d = h;
    if (Sonde(e, CLASS_DECKPLATTE_UNTEN, u, {0, 0, 1}, d) != nullptr && d < h) z.abzug = h - d + kFuge;
    return StepResult::Weiter;
}

StepResult BlendenBeschriftung(C_ZELVARO_CL& e, RunContext&, SeitenblendenZustand& z) {
    zelvaro_rules::GeometrieKind(&e, kSlotBeschriftung[0], kSlotBeschriftung[1],
                                 {e.GetDimX(), e.GetDimY(), e.GetDimZ() - z.oben + z.unten - z.abzug},
                                 {0.0, 0.0, z.oben - z.unten}, e.GetStringLocal(HOST_ID_PART_ARTICLE_CODE, ""));
    return StepResult::Weiter;
}

// The panel priced by its height below the cut; without an article the planner gets a hint and the pass ends
// after the children.
StepResult BlendenAufpreis(C_ZELVARO_CL& e, RunContext&, SeitenblendenZustand& z) {
    const double preishoehe = e.GetDimZ() - z.oben + z.unten;
    const std::string artikel = ZweiBereicheArtikel(&e, "SEITENBLENDE", preishoehe, e.GetDimY());
    if (artikel.empty()) {
        e.RedBoxAddEntry(zelvaro_hint::kSeitenblendeOhneArtikel);
        e.ChildRun(0);
        return StepResult::Passende;
    }
    z.hoechstes = Hoechstes(&e);
    const double x = z.seite == kLinks ? kPositionLinks
                                       : kPositionRechts - (z.hoechstes != nullptr ? z.hoechstes->GetDimX() : 0.0);
    const Aufpreis blende{.artikel = artikel, .masse = {e.GetDimX(), e.GetDimY(), preishoehe - z.abzug}};
    z.position = AufpreisPosition(&e, kSlotSeitenblende[0], kSlotSeitenblende[1], blende);
    if (z.position == nullptr) return StepResult::Passende;
    z.position->SetPos(x, 0.0, 0.0);
    z.position->AddKey(PID_SUB_ARTICLE_PART);
    const std::string guid = z.hoechstes != nullptr ? z.hoechstes->GetGUID() : "";
    z.position->AddString(kHostZuordnungGuid, guid, true);
    zelvaro_rules::TextUnterId(z.position, z.k522, guid);
    return StepResult::Weiter;
}

// The height unit the catalogue gives the visible panel, written two-digit under the panel's option.
StepResult BlendenHoeheneinheit(C_ZELVARO_CL& e, RunContext&, SeitenblendenZustand& z) {
    std::string einheit =
        ZweiBereicheArtikel(&e, "HE", e.GetDimZ() - z.oben + z.unten - z.abzug, e.GetDimY());
    if (einheit.empty()) {
        e.RedBoxAddEntry(zelvaro_hint::kSeitenblendeOhneArtikel);
    } else {
        if (einheit.size() == 3) einheit.insert(2, "0");
        zelvaro_rules::TextUnterId(&e, z.k511, einheit);
    }
    z.position->AddString(HOST_ID_PRINT_TEXT,
                          zelvaro_rules::MakerGlobalText(&e, "POSITION") + zelvaro_rules::MakerGlobalText(&e, z.seite),
                          true);
    return StepResult::Weiter;
}

// The ERP height unit of the panel: the element's height in units, less the units below the panel's base.
StepResult BlendenErpHoeheneinheit(C_ZELVARO_CL& e, RunContext&, SeitenblendenZustand& z) {
    const double hoehe = z.hoechstes != nullptr ? z.hoechstes->GetDimZ() : 0.0;
    if (hoehe <= 0.0) return StepResult::Weiter;
    const QvLong n = zelvaro_rules::GanzzahlWieHost(hoehe / kHoeheneinheit);
    const double basis = e.F_GD(FN_ZELVARO_BLENDE_GRUNDPOSITION_Z_D, 0.0);
    // Both counts lie in 0 .. the long range (the conversion holds them there), so their difference cannot overflow.
    const QvLong m = basis > 0.0 ? zelvaro_rules::GanzzahlWieHost(CQvMath3D::Round1mm(basis / kHoeheneinheit)) : 0;
    const std::string code = ZelvaroHeCode(std::to_string(n - m));
    e.F_SS(FN_ZELVARO_ERP_HOEHENEINHEIT_S, z.seite + "-" + code);
    ClTools::ErpPelmarPutAdditonalArticleText(z.position, zelvaro_rules::MakerGlobalText(&e, "HE") + ": " + code,
                                              nullptr);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, SeitenblendenZustand> kSeitenblende[] = {
    {"Optionen", &BlendenOptionen},                                              // 1-2
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 3
    {"Koerper", &Koerper<C_ZELVARO_CL>},                                         // 3
    {"Sonden", &Sonden},                                                         // 4-5
    {"Beschriftung", &BlendenBeschriftung},                                      // 6
    {"Aufpreis", &BlendenAufpreis},                                              // 7-9
    {"Hoeheneinheit", &BlendenHoeheneinheit},                                    // 10-11
    {"ErpHoeheneinheit", &BlendenErpHoeheneinheit},                              // 12
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 13
};

// ----- The back wall ---------------------------------------------------------------------------------------------

constexpr QvLong kSlotRueckwandgrafik[2] = {67, 12};
constexpr char kWandhaengend[] = "WH";

// The graphic key "RW_<position>_<option>_<article>", with the width-shortening suffix and "_WH" for a wall-hung
// element where the catalogue's switches for the element's article ask for them.
StepResult Rueckwandgrafik(C_ZELVARO_CL& e, RunContext&) {
    CPO_QV* hoechstes = Hoechstes(&e);
    zelvaro_rules::KontaktboxMitMassen(&e, PID_BACK_WALL);
    const std::string position = CQvInfoCenter::BgApDataTableGetInfoValue(&e, FN_ZELVARO_RUECKWAND_POSITION_S, "", 0);
    const std::string standard = zelvaro_rules::SchalterText(&e, "DEFAULT_RUECKWAND_OPTION");
    const std::string option = e.GetStringLocal(PID_BACK_WALL, standard);
    const double breite = hoechstes != nullptr ? hoechstes->GetDimX() : 0.0;
    const double hoehe = hoechstes != nullptr ? hoechstes->GetDimZ() : 0.0;
    std::string key = "RW_" + position + "_" + option + "_" + ZweiBereicheArtikel(&e, "RUECKWAND", breite, hoehe);
    if (hoechstes != nullptr) {
        const std::string artikel = hoechstes->GetStringLocal(HOST_ID_ARTICLE, "");
        if (zelvaro_rules::SchalterAn(&e, "RUECKWAND_KX_RELEVANT", artikel)) {
            key += hoechstes->F_GS(FN_ZELVARO_KUERZUNG_X_SUFFIX_S, "");
        }
        QvLong k = 0;
        if (zelvaro_rules::SchalterAn(&e, "RUECKWAND_WH_RELEVANT", artikel) &&
            ClTools::GetAusf_Von_VI_Mit_DaModellNr(hoechstes, kOptionMontage, k, false, false, "", false) ==
                kWandhaengend) {
            key += "_WH";
        }
    }
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotRueckwandgrafik[0], kSlotRueckwandgrafik[1], key);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kRueckwand[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 1
    {"Grafik", &Rueckwandgrafik},                                                // 1-8
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 9
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL> Raumteilercontainerablauf::Steps<C_ZELVARO_CL>() {
    return kRaumteilercontainer;
}

template <>
StepTable<C_ZELVARO_CL> Rueckwandcontainerablauf::Steps<C_ZELVARO_CL>() {
    return kRueckwandcontainer;
}

template <>
StepTable<C_ZELVARO_CL, SeitenblendenZustand> Seitenblendenablauf::Steps<C_ZELVARO_CL>() {
    return kSeitenblende;
}

template <>
StepTable<C_ZELVARO_CL> Rueckwandablauf::Steps<C_ZELVARO_CL>() {
    return kRueckwand;
}

}  // namespace zelvaro_pipelines
