// The TARVO top-plate piece's pass. A piece belongs to the element named first in its owner table. Its finish is
// the line's execution, unless the planner changed the finish of the whole scene since the piece's last pass. An
// owner carrying the glass option turns the line into a 4 mm glass plate (its owners 8 mm lower) in the glass
// execution; the first wood pass after it takes the glass back on the line's owners and evaluates the scene anew.
#include "rules/pipelines/tarvo/TarvoDeckplatte.h"

#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/commerce/Farbcode.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/panels/DeckplattenGenline.h"
#include "rules/panels/GenlineAusfInfo.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/families/genline/Linienteile.h"

namespace zelvaro_pipelines {

namespace {

constexpr QvLong kOptionFarbe = 630;
constexpr QvLong kOptionAusfuehrung = 520;
constexpr QvLong kOptionGlas = 531;

// The host's genline parameter on a piece: the GUID of the object that owns the line.
constexpr QvLong kLinienbesitzerGuid = -6012;

// The feature in which a piece remembers that its last pass was a glass pass.
const std::string kLetzterLaufGlas = "FN_ZELVARO_LASTRUN_GLASS_L";

constexpr double kGlasplattenhoehe = 4.0;
// How much lower the owners stand under a glass plate than under the wood plate.
constexpr double kGlasdifferenz = 8.0;
constexpr QvLong kSlotPlatte[] = {1, 0};

const std::string kFamilieFenix = "FENIX";
const std::string kGlasSuffix = "_Glas";

using Stueck = TarvoDeckplattenablauf::Zustand;

CPO_QV* Szene() { return GetQvMc()->PointerGetScenePointer(); }

StepResult StueckBasis(Deckplattenstueck& e, RunContext& c) { return Basis(e, c); }

StepResult Besitzer(Deckplattenstueck& e, RunContext& c, Stueck& s) {
    return BesitzerFinden(e, c, Besitzersuche::NurEigene, s.besitzer);
}

StepResult Kontakt(Deckplattenstueck& e, RunContext&) {
    StueckKontakt(&e);
    return StepResult::Weiter;
}

StepResult Schluessel(Deckplattenstueck& e, RunContext&, Stueck& s) {
    s.k630 = zelvaro_rules::OptionsId(&e, kOptionFarbe);
    s.k520 = zelvaro_rules::OptionsKey(&e, kOptionAusfuehrung);
    s.k531 = zelvaro_rules::OptionsKey(&e, kOptionGlas);
    return StepResult::Weiter;
}

// The line's execution; a finish the planner changed for the whole scene since the last pass wins over it.
StepResult Ausfuehrung(Deckplattenstueck& e, RunContext&, Stueck& s) {
    zelvaro_rules::TextUnterId(&e, s.k520, Szenenausfuehrung(e, s.k520, &s.szene));
    return StepResult::Weiter;
}

StepResult Fenix(Deckplattenstueck& e, RunContext&, Stueck& s) {
    e.AddLong(PID_TOP_PLATE_FENIX, 0, true);
    s.breite = e.GetDimX();
    return StepResult::Weiter;
}

// A piece on a DORSK combination names the model's variant in its label (and the fixed glass article where the
// catalogue has one for the owner); every other piece can take a glass plate.
StepResult Linie(Deckplattenstueck& e, RunContext&, Stueck& s) {
    CPO_QV* linienbesitzer = zelvaro_rules::LebendesObjekt(e.GetStringLocal(kLinienbesitzerGuid, ""));
    CPO_QV* oben = linienbesitzer != nullptr ? ClTools::SearchHighestPo(linienbesitzer, 1, false, false, false)
                                             : nullptr;
    if (oben != nullptr && oben->F_GL(FN_ZELVARO_DORSK_L, 0) != 0) {
        const CQvVectorString teile = SplitString(oben->GetStringGlobal(HOST_ID_ARTICLE, "", 0), "-");
        s.dorskSuffix = "_DORSK_" + (teile.size() > 1 ? teile[1] : std::string());
        const std::string modell = s.besitzer->GetStringGlobal(
            HOST_ID_SPECIAL_SIZE_TEXT, s.besitzer->GetStringGlobal(HOST_ID_ARTICLE, "", 0), 0);
        if (zelvaro_rules::SchalterLong(&e, "DECKPLATTE_GLAS_FESTARTIKEL", modell) != 0) {
            s.dorskSuffix += kGlasSuffix;
        }
        return StepResult::Weiter;
    }
    e.AddKey(PID_GLASS_TOP_PLATE);
    zelvaro_rules::KontaktboxMitMassen(&e, PID_GLASS_TOP_PLATE);
    return StepResult::Weiter;
}

// The glass option chosen on the piece goes to its owner, which decides for the line.
StepResult Glasuebergabe(Deckplattenstueck& e, RunContext&, Stueck& s) {
    if (e.ExistsLongLocal(PID_GLASS_TOP_PLATE)) {
        s.besitzer->AddLong(PID_GLASS_TOP_PLATE, e.GetLongLocal(PID_GLASS_TOP_PLATE, 0), true);
        e.DelLong(PID_GLASS_TOP_PLATE);
    }
    s.letzterLaufGlas = e.F_GL(kLetzterLaufGlas, 0);
    s.glas = s.besitzer->GetLongLocal(PID_GLASS_TOP_PLATE, 0) != 0;
    return StepResult::Weiter;
}

// The glass plate: put on once on every owner of the piece, 4 mm high in the glass execution, the owners 8 mm
// lower, and the line's maximum length of the glass family recorded for each owner.
StepResult Glas(Deckplattenstueck& e, RunContext& c, Stueck& s) {
    if (!s.glas) return StepResult::Weiter;
    s.glasSuffix = kGlasSuffix;
    const std::vector<CPO_QV*> besitzer = BesitzerIn(&e);
    if (!e.ExistsLongLocal(PID_GLASS_APPLIED)) {
        for (CPO_QV* o : besitzer) {
            e.AddLong(PID_GLASS_APPLIED, 1, true);
            o->AddLong(PID_GLASS_TOP_PLATE, 1, true);
            e.DelLong(PID_GLASS_REMOVED);
            o->DelLong(PID_GLASS_REMOVED);
        }
    }
    e.SetDimZ(kGlasplattenhoehe);
    for (CPO_QV* o : besitzer) o->F_SD(FN_ZELVARO_GLASSDECKPLATTE_DIFFERENZ_D, kGlasdifferenz);
    const std::string glas = e.GetAusfVonGenlineAusfInfo(&e, s.k531);
    const std::string familie = zelvaro_rules::Ausfuehrungsfamilie(c.manufacturer, c.program, s.k531, glas);
    if (familie == kFamilieFenix) e.AddLong(PID_TOP_PLATE_FENIX, 1, true);
    const double maxLaenge = zelvaro_rules::SchalterZahl(&e, familie, zelvaro_rules::kSchalterMaxLaenge,
                                                         zelvaro_rules::kDefaultGenlineMaxLength);
    s.aufpreisSuffix = zelvaro_rules::SchalterText(&e, familie, "DECKPLATTE_SUFFIX");
    zelvaro_rules::TextUnterId(&e, s.k520, glas);
    zelvaro_rules::TextUnterId(&e, s.k630, GetZelvaroUtil()->MapDesignGlasTexture(&e, glas));
    MaxLaengeFuerBesitzer(&e, maxLaenge, e.GetDimZ());
    e.F_SL(kLetzterLaufGlas, 1);
    return StepResult::Weiter;
}

// The wood plate. Right after a glass pass the piece takes the scene's finish again; a line whose glass was put
// on has it taken back on every owner of the line, their execution lists cleared and the scene evaluated anew.
StepResult Holz(Deckplattenstueck& e, RunContext&, Stueck& s) {
    if (s.glas) return StepResult::Weiter;
    if (s.letzterLaufGlas == 1) zelvaro_rules::TextUnterId(&e, s.k520, s.szene);
    e.F_SL(kLetzterLaufGlas, 0);
    const std::vector<CPO_QV*> linie = BesitzerIn(e.GetPOFromLO());
    if (!e.ExistsLongLocal(PID_GLASS_REMOVED) && e.GetLongLocal(PID_GLASS_APPLIED, 0) != 0) {
        for (CPO_QV* o : linie) {
            for (CPO_QV* obj : {static_cast<CPO_QV*>(&e), o}) {
                obj->AddLong(PID_GLASS_REMOVED, 1, true);
                obj->DelLong(PID_GLASS_APPLIED);
                obj->DelLong(PID_GLASS_TOP_PLATE);
                obj->GetTableContainer()->ResetTable(zelvaro_rules::kGenlineAusfInfoTabelle);
            }
            Szene()->Run();
        }
    }
    for (CPO_QV* o : linie) o->F_SD(FN_ZELVARO_GLASSDECKPLATTE_DIFFERENZ_D, 0.0);
    zelvaro_rules::TextEntfernen(&e, s.k531);
    zelvaro_rules::TextEntfernen(s.besitzer, s.k531);
    return StepResult::Weiter;
}

// The visible plate, turned to read from the front.
StepResult Beschriftung(Deckplattenstueck& e, RunContext&, Stueck& s) {
    CPO_QV* platte = zelvaro_rules::GeometrieKind(&e, kSlotPlatte[0], kSlotPlatte[1],
                                                  {s.breite, e.GetDimY(), e.GetDimZ()},
                                                  {e.GetDimX(), 0.0, e.GetDimZ()},
                                                  "Deckplatte" + s.glasSuffix + s.dorskSuffix);
    if (platte != nullptr) platte->SetRot(180.0, 0.0, 180.0);
    return StepResult::Weiter;
}

// The piece's article by its width, height and depth; the glass family's suffix names the glass row.
StepResult Artikel(Deckplattenstueck& e, RunContext&, Stueck& s) {
    e.AddString(HOST_ID_ARTICLE, zelvaro_rules::DreiBereicheArtikel(&e, "DECKPLATTE" + s.aufpreisSuffix), true);
    return StepResult::Weiter;
}

constexpr RunStep<Deckplattenstueck, Stueck> kSchritte[] = {
    {"Basis", &StueckBasis},                 // 1
    {"Besitzer", &Besitzer},                 // 2
    {"Kontakt", &Kontakt},                   // 3
    {"Schluessel", &Schluessel},             // 4
    {"Ausfuehrung", &Ausfuehrung},           // 5, 13
    {"Fenix", &Fenix},                       // 6
    {"Linie", &Linie},                       // 7
    {"Glasuebergabe", &Glasuebergabe},       // 8
    {"Glas", &Glas},                         // 9
    {"Holz", &Holz},                         // 10
    {"Beschriftung", &Beschriftung},         // 11
    {"Artikel", &Artikel},                   // 12
    {"Kinder", &Kinder<Deckplattenstueck>},  // 14
};

}  // namespace

template <>
StepTable<Deckplattenstueck, Stueck> TarvoDeckplattenablauf::Steps<Deckplattenstueck>() {
    return kSchritte;
}

}  // namespace zelvaro_pipelines
