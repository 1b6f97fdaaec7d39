// The VESKA top plates. The assembly of an element follows the global fascia finish and keeps the plates of its
// planning group in one colour. The assembly and the piece on a generated line take their execution from the line
// and its owners, record the machining positions of the equipment standing below them (TV holders before
// chargers, brush openings last, owner by owner) and price themselves: as a whole plate when they span several
// carcasses, else by the price group of their execution on the single carcass they rest on.
#include <string>
#include <vector>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/LogTrail.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/commerce/Farbcode.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/panels/DeckplattenGenline.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/families/genline/Linienteile.h"
#include "rules/pipelines/veska/VeskaAblaeufe.h"

namespace zelvaro_pipelines {

namespace {

constexpr QvLong kOptionAusfuehrung = 500;
constexpr QvLong kOptionTextur = 520;
constexpr QvLong kOptionDesign = 531;
constexpr QvLong kOptionFarbe = 630;

constexpr QvLong kSlotPlatte[] = {100, 0};
constexpr QvLong kSlotLinienplatte[] = {10, 0};
constexpr QvLong kPreisgruppeOhneAufpreis = 1;
// The narrower plate of a genline: 1 mm off each end.
constexpr double kLinienabzug = 2.0;
constexpr double kRandabzug = 1.0;

const std::string kFamilieFenix = "FENIX";
const std::string kLinienbeschriftung = "VQ_Deckplatte";

// The kinds of machining positions below a VESKA plate: a TV holder's state (1 holder, 2 cable opening only), then
// the charger and the cut brush opening.
constexpr QvLong kArtLadrix = 3;
constexpr QvLong kArtBuerste = 4;

std::string MitEinerStelle(double quer) { return Qv2StringFormat("%.1f", quer); }

// How a plate counts what stands below it: the new piece also counts chargers whose presence is below 0 and the
// cut brush openings.
enum class Zaehlung { Baugruppe, NeuesStueck };

// The machining positions below the plate, owner by owner in the order of its owner table: TV holders, then
// chargers, then (new piece) cut brush openings; across at the item's centre less 1 mm (an opening rounded to whole
// millimetres and without depth).
std::vector<Bearbeitung> VeskaBearbeitungen(CPO_QV& platte, Zaehlung zaehlung) {
    std::vector<Bearbeitung> zeilen;
    for (CPO_QV* o : BesitzerIn(&platte)) {
        for (CPO_QV* halter : zelvaro_rules::SucheUnter(o, CLASS_TARVO_EIGENSCH_TVHALTER)) {
            const QvLong zustand = halter->GetLongLocal(PID_TV_HOLDER_STATE, 0);
            if (zustand <= 0) continue;
            const QvPoint3 m = MitteUnterStueck(platte, *halter);
            zeilen.push_back({Qv2String(zustand), m.x - kRandabzug, m.y});
        }
        for (CPO_QV* ladrix : zelvaro_rules::SucheUnter(o, CLASS_TARVO_EIGENSCH_LADRIX)) {
            const QvLong da = GetZelvaroUtil()->LadrixPraesenz(ladrix);
            if (zaehlung == Zaehlung::Baugruppe ? da <= 0 : da == 0) continue;
            const QvPoint3 m = MitteUnterStueck(platte, *ladrix);
            zeilen.push_back({Qv2String(kArtLadrix), m.x - kRandabzug, m.y});
        }
        if (zaehlung != Zaehlung::NeuesStueck) continue;
        for (CPO_QV* buerste : zelvaro_rules::SucheUnter(o, CLASS_KABELOEFFNUNG_BUERSTE)) {
            if (buerste->GetLongLocal(PID_BRUSH_CUT_DONE, 0) != 1) continue;
            const QvPoint3 m = MitteUnterStueck(platte, *buerste);
            zeilen.push_back({Qv2String(kArtBuerste), CQvMath3D::Round1mm(m.x - kRandabzug), std::nullopt});
        }
    }
    return zeilen;
}

QvLong BesitzerZeilen(CPO_QV* platte) {
    return zelvaro_rules::RowsOf(zelvaro_rules::VorhandeneTabelle(platte, QV_GENLINEOWNER));
}

// ----- The top-plate assembly of an element -----------------------------------------------------------------------

using Baugruppe = VeskaBgDeckplattenablauf::Zustand;

// With the global fascia finish switched on, the assembly takes no part in the group's colour.
StepResult Gruppenfarbe(C_ZELVARO_CL& e, RunContext&, Baugruppe& b) {
    b.k500 = zelvaro_rules::OptionsId(&e, kOptionAusfuehrung);
    VeskaGruppenfarbe(e, b.k500, PID_BG_PANEL);
    return StepResult::Weiter;
}

StepResult Platte(C_ZELVARO_CL& e, RunContext&) {
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotPlatte[0], kSlotPlatte[1],
                                           e.GetStringLocal(HOST_ID_PART_ARTICLE_CODE, ""));
    return StepResult::Weiter;
}

StepResult FinishMerken(C_ZELVARO_CL& e, RunContext&, Baugruppe& b) {
    VeskaFarbeMerken(e, b.k500);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, Baugruppe> kBaugruppe[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 1
    {"Gruppenfarbe", &Gruppenfarbe},                                             // 2-4
    {"Platte", &Platte},                                                         // 5
    {"FinishMerken", &FinishMerken},                                             // 6
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 7
};

// ----- The top-plate assembly on a generated line ------------------------------------------------------------------

using Linienbaugruppe = VeskaBgGenlineDeckplattenablauf::Zustand;

StepResult LinienBesitzer(C_ZELVARO_CL& e, RunContext& c, Linienbaugruppe& l) {
    const StepResult r = BesitzerFinden(e, c, Besitzersuche::AuchHalter, l.besitzer);
    if (r == StepResult::Passende) {
        LogCLFStamp2(0, 0, "C_ZELVARO_VESKA_BG_GENLINE_DECKPLATTE::Run", "return");
    }
    return r;
}

StepResult LinienKoerper(C_ZELVARO_CL& e, RunContext&) {
    zelvaro_rules::Koerperbox(&e);
    return StepResult::Weiter;
}

// The finish of the carcass that owns the line, as the assembly's finish and design.
StepResult LinienFinish(C_ZELVARO_CL& e, RunContext&, Linienbaugruppe& l) {
    l.finish = zelvaro_rules::TextGeerbt(l.besitzer, zelvaro_rules::OptionsId(l.besitzer, kOptionAusfuehrung), "");
    zelvaro_rules::TextUnterId(&e, zelvaro_rules::OptionsId(&e, kOptionAusfuehrung), l.finish);
    zelvaro_rules::TextUnterId(&e, zelvaro_rules::OptionsId(&e, kOptionDesign), l.finish);
    return StepResult::Weiter;
}

// The plate: labelled by the system's plate id, or 2 mm narrower as the generic genline plate when there is none.
StepResult LinienPlatte(C_ZELVARO_CL& e, RunContext&) {
    const std::string id = zelvaro_rules::SchalterText(&e, zelvaro_rules::kSchalterzeileSystem, "DECKPLATTE_BG_ID");
    if (id.empty()) {
        zelvaro_rules::GeometrieKind(&e, kSlotLinienplatte[0], kSlotLinienplatte[1],
                                     {e.GetDimX() - kLinienabzug, e.GetDimY(), e.GetDimZ()}, {kRandabzug, 0.0, 0.0},
                                     kLinienbeschriftung);
    } else {
        zelvaro_rules::GeometrieKindWieElement(&e, kSlotLinienplatte[0], kSlotLinienplatte[1], id);
    }
    return StepResult::Weiter;
}

StepResult LinienBesitzertabelle(C_ZELVARO_CL& e, RunContext&) {
    return HatTabelle(&e, QV_GENLINEOWNER) ? StepResult::Weiter : StepResult::Passende;
}

StepResult LinienBearbeitungen(C_ZELVARO_CL& e, RunContext&) {
    BearbeitungenSchreiben(&e, VeskaBearbeitungen(e, Zaehlung::Baugruppe));
    return StepResult::Weiter;
}

// On a single carcass the finish goes back to the carcass's design; over several carcasses the assembly is ordered
// as one plate with its delivery time and its machinings.
StepResult LinienPreis(C_ZELVARO_CL& e, RunContext&, Linienbaugruppe& l) {
    if (BesitzerZeilen(&e) <= 1) {
        zelvaro_rules::TextUnterId(l.besitzer, zelvaro_rules::OptionsId(l.besitzer, kOptionDesign), l.finish);
        return StepResult::Weiter;
    }
    const std::string artikel = zelvaro_rules::DreiBereicheArtikel(&e, "Deckplatte");
    const std::string hersteller = e.GetManufacturerName();
    CPO_QV* position = Plattenposition(&e, artikel, e.GetDimX() - kLinienabzug, std::nullopt);
    if (position == nullptr) return StepResult::Weiter;
    ClTools::ErpPelmarPutAdditonalArticleText(
        position, zelvaro_rules::LieferzeitText(hersteller, zelvaro_rules::ProgramOf(&e)), nullptr);
    CQVBasicTools::SetPropertyKeysViaAusfBit(position, artikel, false);
    BearbeitungstexteAn(position, hersteller, BearbeitungenVon(&e), &MitEinerStelle);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, Linienbaugruppe> kLinienbaugruppe[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 1
    {"Besitzer", &LinienBesitzer},                                               // 2
    {"Koerper", &LinienKoerper},                                                 // 3
    {"Finish", &LinienFinish},                                                   // 4
    {"Platte", &LinienPlatte},                                                   // 5
    {"Besitzertabelle", &LinienBesitzertabelle},                                 // 6
    {"Bearbeitungen", &LinienBearbeitungen},                                     // 7
    {"Preis", &LinienPreis},                                                     // 8-9
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 10
};

// ----- The piece of the VESKA lowboard's generated top plate --------------------------------------------------------

using Stueck = VeskaGenlineDeckplattenablauf::Zustand;

StepResult StueckBasis(Deckplattenstueck& e, RunContext& c) { return Basis(e, c); }

StepResult StueckBesitzer(Deckplattenstueck& e, RunContext& c, Stueck& s) {
    return BesitzerFinden(e, c, Besitzersuche::AuchHalter, s.besitzer);
}

// The line's execution under the colour option, unless the scene's colour changed since the last pass; the
// design-glass texture follows it.
StepResult StueckAusfuehrung(Deckplattenstueck& e, RunContext&, Stueck& s) {
    s.k520 = zelvaro_rules::OptionsId(&e, kOptionTextur);
    s.k531 = zelvaro_rules::OptionsId(&e, kOptionDesign);
    s.k630 = zelvaro_rules::OptionsKey(&e, kOptionFarbe);
    s.ausfuehrung = Szenenausfuehrung(e, s.k630);
    zelvaro_rules::TextUnterId(&e, s.k630, s.ausfuehrung);
    zelvaro_rules::TextUnterId(&e, s.k520, GetZelvaroUtil()->MapDesignGlasTexture(&e, s.ausfuehrung));
    return StepResult::Weiter;
}

StepResult StueckKontaktbox(Deckplattenstueck& e, RunContext&) {
    zelvaro_rules::KontaktboxUeberElement(&e, 0);
    return StepResult::Weiter;
}

// The maximum piece length of the surface family, recorded for each owner. An owner that records the length it
// lays its line with (only the VESKA lowboard does) and recorded another one lays its line again after this pass;
// an owner that records none is never asked, so that the evaluation ends.
StepResult StueckMaxLaenge(Deckplattenstueck& e, RunContext& c, Stueck& s) {
    s.familie = zelvaro_rules::Ausfuehrungsfamilie(c.manufacturer, c.program, s.k630, s.ausfuehrung);
    const double maxLaenge = zelvaro_rules::SchalterZahl(&e, s.familie, zelvaro_rules::kSchalterMaxLaenge,
                                                         zelvaro_rules::kDefaultGenlineMaxLength);
    s.besitzerNeu = s.besitzer->FeatureExistsFeatureLocal(FN_ZELVARO_DPL_MAXLENGTH_D) &&
                    s.besitzer->F_GD(FN_ZELVARO_DPL_MAXLENGTH_D, zelvaro_rules::kDefaultGenlineMaxLength) != maxLaenge;
    MaxLaengeFuerBesitzer(&e, maxLaenge, e.GetDimZ());
    return StepResult::Weiter;
}

// The visible plate, 1 mm off each end, turned to read from the front.
StepResult StueckPlatte(Deckplattenstueck& e, RunContext&) {
    CPO_QV* platte = zelvaro_rules::GeometrieKind(&e, kSlotLinienplatte[0], kSlotLinienplatte[1],
                                                  {e.GetDimX() - kLinienabzug, e.GetDimY(), e.GetDimZ()},
                                                  {e.GetDimX() - kRandabzug, 0.0, e.GetDimZ()}, kLinienbeschriftung);
    if (platte != nullptr) platte->SetRot(180.0, 0.0, 180.0);
    return StepResult::Weiter;
}

StepResult StueckBearbeitungen(Deckplattenstueck& e, RunContext&) {
    BearbeitungenSchreiben(&e, VeskaBearbeitungen(e, Zaehlung::NeuesStueck));
    return StepResult::Weiter;
}

// Over several carcasses the piece is ordered as one plate at the price of price group 1 plus its group's
// surcharge, with its colour text, delivery time (none for FENIX) and machinings. On one carcass it books its
// group's surcharge unless the group has none, and the carcass shows the execution of its plate.
StepResult StueckPreis(Deckplattenstueck& e, RunContext& c, Stueck& s) {
    const double laenge = e.GetDimX() - kLinienabzug;
    const Gruppenpreis gp = PreisNachGruppe(&e, c, s.k630, s.ausfuehrung, laenge);
    if (BesitzerZeilen(&e) >= 2) {
        const std::string artikel = zelvaro_rules::DreiBereicheArtikel(&e, "Deckplatte", laenge, e.GetDimY(),
                                                                       e.GetDimZ());
        CQvInfoCenter::SetArtikel(c.manufacturer, c.program, artikel, "");
        const double preis = zelvaro_rules::ArtikelPreis(artikel, zelvaro_rules::kPreisgruppe);
        CPO_QV* position = Plattenposition(&e, artikel, laenge, preis + gp.preis);
        if (position != nullptr) {
            const std::string hersteller = e.GetManufacturerName();
            ClTools::ErpPelmarPutAdditonalArticleText(position, gp.farbtext, nullptr);
            if (s.familie != kFamilieFenix) {
                ClTools::ErpPelmarPutAdditonalArticleText(
                    position, zelvaro_rules::LieferzeitText(hersteller, c.program), nullptr);
            }
            CQVBasicTools::SetPropertyKeysViaAusfBit(position, artikel, false);
            BearbeitungstexteAn(position, hersteller, BearbeitungenVon(&e), &MitEinerStelle);
        }
    } else {
        std::string text = s.ausfuehrung;
        if (!gp.artikel.empty() && gp.gruppe != kPreisgruppeOhneAufpreis) {
            EinzelcarcassPosition(&e, gp, s.besitzer, false);
            text = gp.farbtext;
        }
        zelvaro_rules::KeySetzen(s.besitzer, s.k531);
        zelvaro_rules::TextUnterId(s.besitzer, s.k531, text);
    }
    s.besitzer->AddString(PID_COLOUR_CODE, s.ausfuehrung, true);
    return StepResult::Weiter;
}

StepResult StueckKinder(Deckplattenstueck& e, RunContext& c) { return Kinder(e, c); }

StepResult BesitzerNeuLaufen(Deckplattenstueck&, RunContext&, Stueck& s) {
    if (s.besitzerNeu) s.besitzer->Run();
    return StepResult::Weiter;
}

constexpr RunStep<Deckplattenstueck, Stueck> kStueck[] = {
    {"Basis", &StueckBasis},                  // 1
    {"Besitzer", &StueckBesitzer},            // 2-3
    {"Ausfuehrung", &StueckAusfuehrung},      // 4-6, 15
    {"Kontakt", &StueckKontaktbox},           // 7
    {"MaxLaenge", &StueckMaxLaenge},          // 8-9
    {"Platte", &StueckPlatte},                // 10
    {"Bearbeitungen", &StueckBearbeitungen},  // 11
    {"Preis", &StueckPreis},                  // 12-14
    {"Kinder", &StueckKinder},                // 15
    {"BesitzerNeu", &BesitzerNeuLaufen},      // 16
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL, Baugruppe> VeskaBgDeckplattenablauf::Steps<C_ZELVARO_CL>() {
    return kBaugruppe;
}

template <>
StepTable<C_ZELVARO_CL, Linienbaugruppe> VeskaBgGenlineDeckplattenablauf::Steps<C_ZELVARO_CL>() {
    return kLinienbaugruppe;
}

template <>
StepTable<Deckplattenstueck, Stueck> VeskaGenlineDeckplattenablauf::Steps<Deckplattenstueck>() {
    return kStueck;
}

}  // namespace zelvaro_pipelines
