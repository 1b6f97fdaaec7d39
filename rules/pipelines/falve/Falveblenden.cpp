// The visible panels of a FALVE carcass. A side panel finds the side of its carcass it covers and takes its colour
// (the scene's colour when that changed since the carcass last noted it); on the bottom element of a stack it
// becomes, when chosen, one continuous panel over the elements stacked above, marks them as covered and warns when
// it is longer than its material allows. It prices itself (a continuous panel with one execution surcharge per
// covered element) and hands its colour and continuous mark to the carcass. The room-divider back exists only while
// the carcass is a room divider: it takes its colour the same way and prices itself by price group. A changed scene
// colour or continuous mark evaluates the carcass once more.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/HintCodes.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/falve/Falveteile.h"

namespace zelvaro_pipelines {

namespace {

using zelvaro_rules::OptionsId;

// The panel colour options by the carcass's construction type, and the carcass's stacking position.
constexpr QvLong kOptionBlendeFq1 = 613;
constexpr QvLong kOptionBlende = 614;
constexpr QvLong kOptionRaumteilerFq1 = 615;
constexpr QvLong kOptionRaumteiler = 616;
constexpr QvLong kOptionStapelposition = 651;
constexpr QvLong kOptionAusfuehrungsgruppe = 510;
constexpr char kFq1[] = "FQ1";
constexpr char kUnten[] = "U";

using falve::kStandardMaxLaenge;
// The continuous panel covers at most this many elements above its own.
constexpr int kMeisteStufen = 10;
// Panels and backs are priced by their grid size, 3 mm more than the part.
constexpr double kFuge = 3.0;
// A continuous panel's execution surcharge per covered element lies in its own slot, by the element's GUID.
constexpr QvLong kSlotBedecktAufschlag = 55;

constexpr QvLong kSlotHinweis[] = {987, 4321};
constexpr QvLong kSlotBlende[] = {100, 0};
constexpr QvLong kSlotDurchgehend[] = {655, 10};
constexpr QvLong kSlotBedeckt = 12;
constexpr QvLong kSlotEinzeln[] = {18, 11};
constexpr QvLong kSlotRueckwand[] = {1, 0};
constexpr QvLong kSlotRaumteiler[] = {4, 8};


using falve::Paneel;

// The carcass, its construction type and the part's own article code, read before the base evaluation.
void PaneelVorlauf(C_ZELVARO_CL& e, RunContext& c, Paneel& p) {
    p.korpus = ClTools::SearchHighestPo(&e, 1, false, false, false);
    p.konstruktion = p.korpus != nullptr ? p.korpus->F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "") : "";
    c.manufacturer = zelvaro_rules::ManufacturerOf(&e);
    c.program = zelvaro_rules::ProgramOf(&e);
    p.artikelcode = e.GetStringLocal(HOST_ID_PART_ARTICLE_CODE, "");
}

// The panel's colour: the scene's value of its option when it changed since the holder noted it (the carcass is
// then evaluated once more), else the panel's own value; the carcass carries it, the panel's own string goes.
void PaneelFarbe(C_ZELVARO_CL& e, Paneel& p, CPO_QV* signaturHalter, QvLong signatur) {
    const std::string szene = zelvaro_rules::TextGeerbt(GetQvMc()->PointerGetScenePointer(), p.key, "");
    const std::string eigen = zelvaro_rules::TextLokal(&e, p.key, zelvaro_rules::TextGeerbt(&e, p.key, ""));
    bool geaendert = false;
    p.farbe = zelvaro_rules::SzenenwertNachAenderung(signaturHalter, signatur, szene, eigen, geaendert);
    if (geaendert) p.nachlauf = true;
}

void FarbeAnKorpus(C_ZELVARO_CL& e, const Paneel& p) {
    zelvaro_rules::TextUnterId(p.korpus, p.key, p.farbe);
    zelvaro_rules::TextEntfernen(&e, p.key);
}

// A changed colour or continuous mark evaluates the carcass once more, after the part's children.
void KorpusNachlauf(const Paneel& p) {
    if (p.nachlauf && p.korpus != nullptr) p.korpus->Run();
}

StepResult Grundlauf(C_ZELVARO_CL& e, RunContext& c) { return Basis(e, c); }

// ----- Side panel ------------------------------------------------------------------------------------------------

using Blende = Falveseitenblende::Zustand;

// The side the panel covers: right when its corner lies beyond the middle of the carcass. It is drawn unless the
// carcass's rules gave that side a panel suffix of their own.
StepResult BlendeVorlauf(C_ZELVARO_CL& e, RunContext& c, Blende& b) {
    PaneelVorlauf(e, c, b);
    if (b.korpus == nullptr) return StepResult::Weiter;
    const QvPoint3 p = CQvMath3D::MatMulPunktInverse(b.korpus->GetMatrix(), e.GetP1w());
    b.seite = p.x > b.korpus->GetDimX() * 0.5 ? "R" : "L";
    const ZelvaroKey& suffix = b.seite == "R" ? FN_ZELVARO_SEITENBLENDE_R_SUFFIX_S : FN_ZELVARO_SEITENBLENDE_L_SUFFIX_S;
    b.gezeichnet = e.F_GS(suffix, "").empty();
    return StepResult::Weiter;
}

// Colour, the length its family allows and the thickness it gives the elements it covers; a panel covered by the
// continuous panel of the element below does none of its own.
StepResult BlendeFarbe(C_ZELVARO_CL& e, RunContext& c, Blende& b) {
    b.aktiv = b.korpus != nullptr && b.gezeichnet && b.korpus->GetLongLocal(PID_CONTINUOUS_PANEL_SET, 0) == 0;
    if (!b.aktiv) return StepResult::Weiter;
    b.key = OptionsId(&e, b.konstruktion == kFq1 ? kOptionBlendeFq1 : kOptionBlende);
    zelvaro_rules::KeySetzen(&e, b.key);
    PaneelFarbe(e, b, b.korpus, PID_PANEL_VARIANT_TEXT);
    const std::string familie =
        ClTools::GetAusfFamilie_VonProgproperties(c.manufacturer, c.program, b.key, b.farbe, true, 6);
    b.maxLaenge = zelvaro_rules::SchalterZahl(&e, familie, b.konstruktion, kStandardMaxLaenge);
    b.staerke = zelvaro_rules::SchalterZahl(&e, familie, zelvaro_rules::kSchalterMaterialstaerke);
    FarbeAnKorpus(e, b);
    return StepResult::Weiter;
}

// The panel's box reaches as high as its last pass made it.
StepResult BlendeKoerper(C_ZELVARO_CL& e, RunContext&, Blende& b) {
    if (!b.aktiv) return StepResult::Weiter;
    const double hoehe = e.GetDoubleLocal(PID_CONTINUOUS_PANEL_HEIGHT, e.GetDimZ());
    CClPolygonHelper::PPQuader12(&e, 0.0, 0.0, 0.0, e.GetDimX(), e.GetDimY(), hoehe, 1, true);
    b.hoehe = e.GetDimZ();
    b.bedeckt = {b.korpus->GetGUID()};
    b.durchgehend = e.GetLongLocal(PID_CONTINUOUS_PANEL, 0) != 0;
    return StepResult::Weiter;
}

// On the bottom element of a stack: the elements stacked one above the other are walked upwards (each once, at
// most kMeisteStufen, ending where an element has no single live element above it). A continuous panel grows by
// each and marks it covered, with its thickness and colour; otherwise the marks go. The other side panels of the
// element follow the panel's continuous mark; a changed mark evaluates the carcass once more.
StepResult BlendeDurchgehend(C_ZELVARO_CL& e, RunContext&, Blende& b) {
    if (!b.aktiv) return StepResult::Weiter;
    if (zelvaro_rules::TextLokal(b.korpus, OptionsId(b.korpus, kOptionStapelposition), "") != kUnten) {
        return StepResult::Weiter;
    }
    const double hoehe = e.GetDoubleLocal(PID_CONTINUOUS_PANEL_HEIGHT, e.GetDimZ());
    CClPolygonHelper::MOQuader02(&e, 0.0, 0.0, 0.0, e.GetDimX(), e.GetDimY(), hoehe, false);
    CClPolygonHelper::PPQuader11(&e, 0.0, 0.0, 0.0, e.GetDimX(), e.GetDimY(), hoehe, CLASS_FALVE_SEITENBLENDE,
                                 zelvaro_rules::kKontaktboxFlags, false, zelvaro_rules::kKontaktboxArt, 0);

    std::vector<std::string> besucht = {b.korpus->GetGUID()};
    CPO_QV* element = b.korpus;
    for (int stufe = 0; stufe < kMeisteStufen; ++stufe) {
        const CQxStringDataTable* oben = zelvaro_rules::VorhandeneTabelle(element, Nachbarn_oben);
        if (zelvaro_rules::RowsOf(oben) != 1) break;
        CPO_QV* darueber = zelvaro_rules::LebendesObjekt(oben, 0);
        if (darueber == nullptr || std::find(besucht.begin(), besucht.end(), darueber->GetGUID()) != besucht.end()) {
            break;
        }
        besucht.push_back(darueber->GetGUID());
        if (b.durchgehend) {
            b.hoehe += darueber->GetDimZ();
            darueber->AddLong(PID_CONTINUOUS_PANEL_SET, 1, true);
            darueber->F_SD(FN_ZELVARO_BLENDE_MATERIALSTAERKE_D, b.staerke);
            zelvaro_rules::TextUnterId(darueber, b.key, b.farbe);
            b.bedeckt.push_back(darueber->GetGUID());
        } else {
            darueber->DelLong(PID_CONTINUOUS_PANEL_SET);
        }
        element = darueber;
    }

    const QvLong mark = e.GetLongLocal(PID_CONTINUOUS_PANEL, 0);
    for (CPO_QV* andere : zelvaro_rules::SucheUnter(e.GetParentLO(), CLASS_FALVE_SEITENBLENDE)) {
        if (andere != &e) andere->AddLong(PID_CONTINUOUS_PANEL, mark, true);
    }
    if (mark != e.GetLongLocal(PID_CONTINUOUS_PANEL_PREV, 0)) b.nachlauf = true;
    e.AddDouble(PID_CONTINUOUS_PANEL_HEIGHT, b.hoehe, true);
    return StepResult::Weiter;
}

StepResult BlendeHinweis(C_ZELVARO_CL& e, RunContext&, Blende& b) {
    if (!b.aktiv || !b.durchgehend || !CQvMath3D::Greater(b.hoehe, b.maxLaenge, 0.0)) return StepResult::Weiter;
    zelvaro_rules::Hinweismarker(&e, kSlotHinweis[0], kSlotHinweis[1], QvPoint3(e.GetDimX(), e.GetDimY(), b.hoehe),
                                 QvPoint3(0.0, 0.0, 0.0), zelvaro_hint::kBlendeZuLang);
    return StepResult::Weiter;
}

StepResult BlendeZeichnung(C_ZELVARO_CL& e, RunContext&, Blende& b) {
    if (!b.aktiv) return StepResult::Weiter;
    zelvaro_rules::GeometrieKind(&e, kSlotBlende[0], kSlotBlende[1], QvPoint3(e.GetDimX(), e.GetDimY(), b.hoehe),
                                 QvPoint3(0.0, 0.0, 0.0), b.artikelcode);
    return StepResult::Weiter;
}

// An execution surcharge of the panel: no dimensions, its owner and price group.
CPO_QV* Ausfuehrungsaufpreis(C_ZELVARO_CL& e, QvLong first, QvLong second, const std::string& artikel,
                             const std::string& besitzer, QvLong preisgruppe) {
    zelvaro_rules::Aufpreis a;
    a.artikel = artikel;
    a.mitMassen = false;
    a.besitzerGuid = besitzer;
    CPO_QV* position = zelvaro_rules::AufpreisPosition(&e, first, second, a);
    if (position != nullptr) position->AddLong(HOST_ID_PRICE_GROUP, preisgruppe, true);
    return position;
}

// The continuous panel: one position over its whole height, and the execution surcharge of the side panel of
// every element it covers (the carcass first); the position's text names the finish group, the colour and the
// summed execution price.
void DurchgehenderAufpreis(C_ZELVARO_CL& e, const Blende& b, const std::string& artikel) {
    zelvaro_rules::Aufpreis a;
    a.artikel = artikel;
    a.masse = {e.GetDimX(), e.GetDimY(), b.hoehe};
    CPO_QV* position = zelvaro_rules::AufpreisPosition(&e, kSlotDurchgehend[0], kSlotDurchgehend[1], a);
    if (position == nullptr) return;
    position->AddKey(PID_CONTINUOUS_PANEL);
    CQVBasicTools::SetPropertyKeysViaAusfBit(position, "", false);
    position->AddString(PID_FALVE_SIDE_PANEL_TEXT, b.farbe, true);

    double summe = 0.0;
    for (const std::string& guid : b.bedeckt) {
        const zelvaro_rules::Fundliste blenden =
            zelvaro_rules::SucheUnter(zelvaro_rules::LebendesObjekt(guid), CLASS_FALVE_SEITENBLENDE);
        if (blenden.empty()) continue;
        const std::string ausfuehrung = zelvaro_rules::DreiBereicheArtikel(
            &e, zelvaro_rules::kZeileSeitenblendeAusfuehrung, 0.0, 0.0, blenden.front()->GetDimZ() + kFuge);
        const auto slot = static_cast<QvLong>(QVCRC32(guid) + static_cast<std::uint32_t>(kSlotBedecktAufschlag));
        Ausfuehrungsaufpreis(e, kSlotBedeckt, slot, ausfuehrung, position->GetGUID(), b.preisgruppe);
        summe += zelvaro_rules::ArtikelPreis(&e, ausfuehrung, b.preisgruppe);
    }

    const std::string gruppe =
        zelvaro_rules::MakerText(Qv2String(OptionsId(&e, kOptionAusfuehrungsgruppe)), zelvaro_rules::kTexteFinishGroups);
    std::string farbtext = GetZelvaroUtil()->GetColorCodeText4Print(b.farbe, b.key);
    if (summe > 0.0) farbtext += zelvaro_rules::PreisText(summe);
    ClTools::ErpPelmarPutAdditonalArticleText(position, gruppe + ": " + farbtext, nullptr);
}

// A continuous panel is priced as such; a single panel carries its execution surcharge outside price group 1.
StepResult BlendeAufpreise(C_ZELVARO_CL& e, RunContext& c, Blende& b) {
    if (!b.aktiv) return StepResult::Weiter;
    b.preisgruppe = CQvInfoCenter::ProgInfoGetPriceGroup(c.manufacturer, c.program, "", b.farbe);
    const std::string blende = zelvaro_rules::DreiBereicheArtikel(&e, "SEITENBLENDE", 0.0, 0.0, 0.0);
    const std::string ausfuehrung =
        zelvaro_rules::DreiBereicheArtikel(&e, zelvaro_rules::kZeileSeitenblendeAusfuehrung, 0.0, 0.0,
                                           e.GetDimZ() + kFuge);
    if (b.durchgehend && !blende.empty()) {
        DurchgehenderAufpreis(e, b, blende);
    } else if (!ausfuehrung.empty() && b.preisgruppe != 1) {
        Ausfuehrungsaufpreis(e, kSlotEinzeln[0], kSlotEinzeln[1], ausfuehrung, b.korpus->GetGUID(), b.preisgruppe);
    }
    return StepResult::Weiter;
}

// The continuous mark as this pass leaves it, and on the carcass in every pass.
StepResult BlendeMerken(C_ZELVARO_CL& e, RunContext&, Blende& b) {
    if (b.korpus == nullptr) return StepResult::Weiter;
    const QvLong mark = e.GetLongLocal(PID_CONTINUOUS_PANEL, 0);
    if (b.aktiv) e.AddLong(PID_CONTINUOUS_PANEL_PREV, mark, true);
    b.korpus->AddLong(PID_CONTINUOUS_PANEL, mark, true);
    return StepResult::Weiter;
}

StepResult Kinderlauf(C_ZELVARO_CL& e, RunContext& c) { return Kinder(e, c); }

StepResult BlendeKorpuslauf(C_ZELVARO_CL&, RunContext&, Blende& b) {
    KorpusNachlauf(b);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, Blende> kSeitenblende[] = {
    {"Vorlauf", &BlendeVorlauf},          // 1-2
    {"Basis", &Grundlauf},                // 3
    {"Farbe", &BlendeFarbe},              // 4-7
    {"Koerper", &BlendeKoerper},          // 8
    {"Durchgehend", &BlendeDurchgehend},  // 9
    {"Hinweis", &BlendeHinweis},          // 10
    {"Zeichnung", &BlendeZeichnung},      // 11
    {"Aufpreise", &BlendeAufpreise},      // 12-14
    {"Merken", &BlendeMerken},            // 15
    {"Kinder", &Kinderlauf},              // 16
    {"Korpuslauf", &BlendeKorpuslauf},    // 16
};

// ----- Room-divider back -----------------------------------------------------------------------------------------

StepResult RueckwandVorlauf(C_ZELVARO_CL& e, RunContext& c, Paneel& p) {
    PaneelVorlauf(e, c, p);
    return StepResult::Weiter;
}

// While the carcass is a room divider the back carries its colour option (with the carcass), its drawing and its
// surcharge, made even without an article; otherwise the option goes from both.
StepResult Raumteilerrueckwand(C_ZELVARO_CL& e, RunContext& c, Paneel& p) {
    p.key = OptionsId(&e, p.konstruktion == kFq1 ? kOptionRaumteilerFq1 : kOptionRaumteiler);
    if (p.korpus == nullptr || p.korpus->GetLongGlobal(PID_ROOM_DIVIDER, 0) == 0) {
        zelvaro_rules::KeyEntfernen(&e, p.key);
        if (p.korpus != nullptr) {
            zelvaro_rules::KeyEntfernen(p.korpus, p.key);
            zelvaro_rules::TextEntfernen(p.korpus, p.key);
        }
        return StepResult::Weiter;
    }
    zelvaro_rules::KeySetzen(&e, p.key);
    zelvaro_rules::KeySetzen(p.korpus, p.key);
    PaneelFarbe(e, p, &e, PID_LAST_STATE_SIGNATURE);
    FarbeAnKorpus(e, p);

    zelvaro_rules::Koerperbox(&e);
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotRueckwand[0], kSlotRueckwand[1], p.artikelcode);

    p.preisgruppe = CQvInfoCenter::ProgInfoGetPriceGroup(c.manufacturer, c.program, "", p.farbe);
    zelvaro_rules::Aufpreis a;
    a.artikel = zelvaro_rules::DreiBereicheArtikel(&e, "RAUMTEILER", e.GetDimX() + kFuge, 0.0, e.GetDimZ() + kFuge);
    a.masse = {e.GetDimX(), e.GetDimY(), e.GetDimZ()};
    a.besitzerGuid = p.korpus->GetGUID();
    a.leerBuchen = true;
    CPO_QV* position = zelvaro_rules::AufpreisPosition(&e, kSlotRaumteiler[0], kSlotRaumteiler[1], a);
    if (position != nullptr) position->AddLong(HOST_ID_PRICE_GROUP, p.preisgruppe, true);
    return StepResult::Weiter;
}

StepResult RueckwandKorpuslauf(C_ZELVARO_CL&, RunContext&, Paneel& p) {
    KorpusNachlauf(p);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, Paneel> kRaumteiler[] = {
    {"Vorlauf", &RueckwandVorlauf},        // 1
    {"Basis", &Grundlauf},                 // 2
    {"Raumteiler", &Raumteilerrueckwand},  // 3-5
    {"Kinder", &Kinderlauf},               // 6
    {"Korpuslauf", &RueckwandKorpuslauf},  // 6
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL, Blende> Falveseitenblende::Steps<C_ZELVARO_CL>() {
    return kSeitenblende;
}

template <>
StepTable<C_ZELVARO_CL, Paneel> Falveraumteiler::Steps<C_ZELVARO_CL>() {
    return kRaumteiler;
}

}  // namespace zelvaro_pipelines
