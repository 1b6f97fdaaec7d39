// The FALVE top plate and cable cut-out. A piece of the FALVE top-plate line takes its execution from the line,
// its thickness and maximum length from its surface family and the construction type of its carcass, records the
// cut-outs cut into it and prices itself by price group, or as a whole plate over several carcasses and in the
// price group that has no group surcharge. A cable cut-out in a lit display-cabinet compartment leaves the LED
// cable to the lighting; every cut-out draws its cut, and one chosen to be cut into the top plate is priced.
#include <string>
#include <vector>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/commerce/Farbcode.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/Eingabewerte.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/panels/DeckplattenGenline.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/falve/Falveteile.h"
#include "rules/pipelines/families/genline/Linienteile.h"

namespace zelvaro_pipelines {

namespace {

constexpr QvLong kOptionFarbeFQ1 = 611;
constexpr QvLong kOptionFarbe = 612;
constexpr QvLong kOptionTextur = 520;
const std::string kKonstruktionFQ1 = "FQ1";

constexpr QvLong kSlotPlatte[] = {10, 0};
constexpr QvLong kSlotMarke = 200;
constexpr QvLong kErsteMarke = 200;
// The price group whose plates are ordered as a whole plate.
constexpr QvLong kPreisgruppeGanzePlatte = 4;
constexpr double kStandardDicke = 4.0;
// The machining marks stand this much above the plate.
constexpr double kMarkenueberstand = 0.6;

const std::string kArtKabelschnitt = "CA_DP";

std::string GanzeMillimeter(double quer) { return Qv2String(zelvaro_rules::GanzzahlWieHost(quer)); }

// ----- The piece of the top-plate line -------------------------------------------------------------------------------

using Stueck = FalveDeckplattenablauf::Zustand;

StepResult StueckBasis(Deckplattenstueck& e, RunContext& c) { return Basis(e, c); }

StepResult StueckBesitzer(Deckplattenstueck& e, RunContext& c, Stueck& s) {
    const StepResult r = BesitzerFinden(e, c, Besitzersuche::AuchHalter, s.besitzer);
    if (r == StepResult::Weiter) s.konstruktion = s.besitzer->F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "");
    return r;
}

// An FQ1 plate has a colour option of its own; the line's execution wins unless the scene's colour changed since the
// piece's last pass. The piece and its texture carry the execution.
StepResult StueckAusfuehrung(Deckplattenstueck& e, RunContext&, Stueck& s) {
    s.kFarbe = zelvaro_rules::OptionsKey(&e, s.konstruktion == kKonstruktionFQ1 ? kOptionFarbeFQ1 : kOptionFarbe);
    const QvLong k520 = zelvaro_rules::OptionsKey(&e, kOptionTextur);
    s.ausfuehrung = Szenenausfuehrung(e, s.kFarbe);
    zelvaro_rules::TextUnterId(&e, s.kFarbe, s.ausfuehrung);
    zelvaro_rules::TextUnterId(&e, k520, GetZelvaroUtil()->MapDesignGlasTexture(&e, s.ausfuehrung));
    e.AddString(PID_COLOUR_CODE, s.ausfuehrung, true);
    return StepResult::Weiter;
}

StepResult StueckKontaktboxen(Deckplattenstueck& e, RunContext&) {
    StueckKontakt(&e);
    return StepResult::Weiter;
}

// The plate's thickness by its surface family, and the line's maximum length by family and construction type,
// recorded for each owner with the thickness.
StepResult StueckMasse(Deckplattenstueck& e, RunContext& c, Stueck& s) {
    const std::string familie = zelvaro_rules::Ausfuehrungsfamilie(c.manufacturer, c.program, s.kFarbe, s.ausfuehrung);
    const double dicke =
        zelvaro_rules::SchalterZahl(&e, familie, zelvaro_rules::kSchalterMaterialstaerke, kStandardDicke);
    const double maxLaenge =
        zelvaro_rules::SchalterZahl(&e, familie, s.konstruktion, zelvaro_rules::kDefaultGenlineMaxLength);
    if (dicke != e.GetDimZ()) e.SetDimZ(dicke);
    MaxLaengeFuerBesitzer(&e, maxLaenge, dicke);
    return StepResult::Weiter;
}

StepResult StueckPlatte(Deckplattenstueck& e, RunContext&, Stueck& s) {
    CPO_QV* platte = zelvaro_rules::GeometrieKind(&e, kSlotPlatte[0], kSlotPlatte[1],
                                                  {e.GetDimX(), e.GetDimY(), e.GetDimZ()},
                                                  {e.GetDimX(), 0.0, e.GetDimZ()}, "Deckplatte_" + s.konstruktion);
    if (platte != nullptr) platte->SetRot(180.0, 0.0, 180.0);
    return StepResult::Weiter;
}

// The cut-outs cut into the plate, owner by owner, at their centre rounded to whole millimetres.
StepResult StueckKabelschnitte(Deckplattenstueck& e, RunContext&) {
    std::vector<Bearbeitung> zeilen;
    for (CPO_QV* o : BesitzerIn(&e)) {
        for (CPO_QV* schnitt : zelvaro_rules::SucheUnter(o, CLASS_FALVE_CABLECUT)) {
            if (schnitt->GetLongLocal(PID_BRUSH_CUT_DONE, 0) != 1) continue;
            zeilen.push_back({kArtKabelschnitt, CQvMath3D::Round1mm(MitteUnterStueck(e, *schnitt).x), std::nullopt});
        }
    }
    BearbeitungenSchreiben(&e, zeilen);
    return StepResult::Weiter;
}

// On one carcass the piece books its group's surcharge (an empty article too) and the carcass shows its colour
// text; over several carcasses, or in the group without surcharge, it is ordered as a whole plate carrying the
// colour text, the large mounting and its machinings.
StepResult StueckPreis(Deckplattenstueck& e, RunContext& c, Stueck& s) {
    const Gruppenpreis gp = PreisNachGruppe(&e, c, s.kFarbe, s.ausfuehrung, e.GetDimX());
    const QvLong besitzerZeilen = zelvaro_rules::RowsOf(zelvaro_rules::VorhandeneTabelle(&e, QV_GENLINEOWNER));
    if (besitzerZeilen <= 1 && gp.gruppe != kPreisgruppeGanzePlatte) {
        EinzelcarcassPosition(&e, gp, s.besitzer, true);
        zelvaro_rules::KeySetzen(s.besitzer, s.kFarbe);
        zelvaro_rules::TextUnterId(s.besitzer, s.kFarbe, gp.farbtext);
        return StepResult::Weiter;
    }
    const std::string artikel = zelvaro_rules::DreiBereicheArtikel(&e, "DECKPLATTE");
    CPO_QV* position = Plattenposition(&e, artikel, e.GetDimX(), gp.preis);
    if (position == nullptr) return StepResult::Weiter;
    zelvaro_rules::TextUnterId(position, s.kFarbe, gp.farbtext);
    BearbeitungstexteAn(position, e.GetManufacturerName(), BearbeitungenVon(&e), &GanzeMillimeter);
    return StepResult::Weiter;
}

// A mark on the drawing for each cut-out, just above the plate.
StepResult StueckMarken(Deckplattenstueck& e, RunContext&) {
    QvLong i = 0;
    for (const Bearbeitung& b : BearbeitungenVon(&e)) {
        zelvaro_rules::GeometrieKind(&e, kSlotMarke, kErsteMarke + i,
                                     {e.GetDimX(), e.GetDimY(), e.GetDimZ() + kMarkenueberstand}, {b.quer, 0.0, 0.0},
                                     "BEARBEITUNG_" + b.art);
        ++i;
    }
    return StepResult::Weiter;
}

StepResult StueckKinder(Deckplattenstueck& e, RunContext& c) { return Kinder(e, c); }

constexpr RunStep<Deckplattenstueck, Stueck> kStueck[] = {
    {"Basis", &StueckBasis},                  // 1
    {"Besitzer", &StueckBesitzer},            // 2-3
    {"Ausfuehrung", &StueckAusfuehrung},      // 4-6
    {"Kontakt", &StueckKontaktboxen},         // 7
    {"Masse", &StueckMasse},                  // 8-9
    {"Platte", &StueckPlatte},                // 10
    {"Kabelschnitte", &StueckKabelschnitte},  // 11
    {"Preis", &StueckPreis},                  // 12-14
    {"Marken", &StueckMarken},                // 15
    {"Kinder", &StueckKinder},                // 16
};

// ----- The cable cut-out ---------------------------------------------------------------------------------------------

constexpr QvLong kSlotBoden[] = {161, 45};
constexpr QvLong kSlotDeckplatte[] = {172, 47};
constexpr QvLong kSlotAufpreis[] = {7, 5};
constexpr char kVitrinenTabelle[] = "-kabeldurchlass_vitrine";
const std::string kVitrine = "VT";
const std::string kOhneLicht = "O";

using Schnitt = FalveKabelschnittablauf::Zustand;

// Whether the cut-out lies in a lit compartment of a display cabinet: a row of the program's table for its
// position and its element's width code (the last three characters of its article) names a compartment whose
// front is a display-cabinet front with interior lighting. A row marked "O" never counts; an article that does not
// end in a number names no row.
bool InBeleuchtetemFach(CPO_QV* top, const CQxStringDataTable* tabelle, QvLong lage, const std::string& artikel) {
    const std::optional<QvLong> breite = zelvaro_rules::AlsGanzeZahl(QVSubstr(artikel, -3, 0, ""));
    if (top == nullptr || tabelle == nullptr || !breite) return false;
    bool beleuchtet = false;
    for (QvLong row = 0; row < tabelle->GetRowCount(); ++row) {
        if (tabelle->GetLong(2, row, 0) != *breite || tabelle->GetLong(0, row, 0) != lage) continue;
        if (tabelle->GetString(3, row, "") == kOhneLicht) continue;
        const std::string fach = "FN_ZELVARO_FRONT_" + Qv2String(tabelle->GetLong(1, row, 0));
        if (top->F_GS(fach + "_FUNKTION_S", "") == kVitrine &&
            !top->F_GS(fach + "_INNENBELEUCHTUNG_SUFFIX_S", "").empty()) {
            beleuchtet = true;
        }
    }
    return beleuchtet;
}

StepResult SchnittLage(C_ZELVARO_CL& e, RunContext& c, Schnitt& z) {
    c.manufacturer = zelvaro_rules::ManufacturerOf(&e);
    c.program = zelvaro_rules::ProgramOf(&e);
    c.model = e.GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    z.lage = CQvInfoCenter::BgApDataTableGetInfoValue(&e, PID_BRUSH_CUT, QvLong{0}, 0);
    CPO_QV* top = ClTools::SearchHighestPo(&e, 1, false, false, false);
    const CQxStringDataTable* tabelle = CQvInfoCenter::ProgTableGet(c.program, c.manufacturer, kVitrinenTabelle,
                                                                    "C_ZELVARO_FALVE_CABLECUT::Run", __LINE__);
    z.beleuchtet = InBeleuchtetemFach(top, tabelle, z.lage, c.model);
    return StepResult::Weiter;
}

// In a lit compartment the LED cable needs no cut; at position 1 elsewhere the lighting rule decides.
StepResult SchnittLed(C_ZELVARO_CL& e, RunContext&, Schnitt& z) {
    e.AddKey(PID_CABLE_CUT_KEY);
    e.AddLong(PID_BRUSH_CUT, z.lage, true);
    if (z.beleuchtet) {
        e.AddLong(PID_LED_CABLE_CUT, 0, true);
        e.DelKey(PID_CABLE_CUT_KEY);
    }
    if (z.lage == 1 && !z.beleuchtet) GetZelvaroUtil()->SetCableCutOnLED(&e);
    return StepResult::Weiter;
}

StepResult SchnittKontakt(C_ZELVARO_CL& e, RunContext&) {
    zelvaro_rules::KontaktboxMitMassen(&e, CLASS_FALVE_CABLECUT);
    return StepResult::Weiter;
}

// The cut through the bottom for the LED cable, the cut in the top plate, and the top-plate cut priced when it is
// chosen.
StepResult SchnittGeometrie(C_ZELVARO_CL& e, RunContext&) {
    if (e.GetLongLocal(PID_LED_CABLE_CUT, 0) == 1) {
        zelvaro_rules::GeometrieKindWieElement(&e, kSlotBoden[0], kSlotBoden[1], "CableCutBoden");
    }
    const bool geschnitten = e.GetLongLocal(PID_BRUSH_CUT_DONE, 0) == 1;
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotDeckplatte[0], kSlotDeckplatte[1],
                                           geschnitten ? "CableCutDeckplatte" : "CableCutDeckplatteNormal");
    if (!geschnitten) return StepResult::Weiter;
    zelvaro_rules::Aufpreis aufpreis;
    aufpreis.artikel = zelvaro_rules::BuerstenschnittArtikel(&e);
    aufpreis.masse = {e.GetDimX(), e.GetDimY(), e.GetDimZ()};
    aufpreis.besitzer = zelvaro_rules::Besitzer::Hoechstes;
    zelvaro_rules::AufpreisPosition(&e, kSlotAufpreis[0], kSlotAufpreis[1], aufpreis);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, Schnitt> kSchnitt[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 1
    {"Lage", &SchnittLage},                                                      // 2-4
    {"Led", &SchnittLed},                                                        // 5-7
    {"Kontakt", &SchnittKontakt},                                                // 8
    {"Geometrie", &SchnittGeometrie},                                            // 9-11
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 12
};

}  // namespace

template <>
StepTable<Deckplattenstueck, Stueck> FalveDeckplattenablauf::Steps<Deckplattenstueck>() {
    return kStueck;
}

template <>
StepTable<C_ZELVARO_CL, Schnitt> FalveKabelschnittablauf::Steps<C_ZELVARO_CL>() {
    return kSchnitt;
}

}  // namespace zelvaro_pipelines
