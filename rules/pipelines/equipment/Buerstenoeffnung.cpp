// The brush cable opening in an element's top plate. It may not exist where a TV holder occupies the element,
// where a wall-hung element is too narrow, or where a panel carcass stands flush on the element. While it may, it
// offers its contact box and, once cut, draws its cut-out, books its surcharge and hands the machining id and the
// passage's x position to the top-plate machining. The cut mark itself is set from outside; a refusal only
// suspends the cut, which comes back when the refusal ends.
#include <string>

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
#include "rules/pipelines/equipment/Geraete.h"

namespace zelvaro_pipelines {

namespace {

// Check modes of the assembly data.
constexpr QvLong kPruefungTVHalter = 1;
constexpr QvLong kPruefungWandhaengend = 2;
const std::string kWandhaengend = "WH";
// Switch constant of the narrowest wall-hung element that takes the opening.
const std::string kSchalterMindestbreite = "KABELOEFFNUNG_DECKPLATTE_WH_DX";
// The cut-out's geometry and surcharge slots, and the machining id of the top plate.
constexpr QvLong kAusschnitt[2] = {657631, 2038};
constexpr QvLong kAufpreis[2] = {312495, 876551};
const std::string kBearbeitung = "BEARB_4";

using Oeffnung = Buerstenoeffnungablauf::Zustand;

// A TV holder of the element in any mode, or a free-standing holder placed under it.
bool TVHalterBelegt(CPO_QV& oeffnung, CPO_QV* element) {
    ZelvaroUtil* util = GetZelvaroUtil();
    if (util->HatTVHalter(&oeffnung) || util->HatKabeloeffnung(&oeffnung)) return true;
    for (const CPO_QV* halter : zelvaro_rules::SucheUnter(element, CLASS_EIGENSCH_TVHALTER_FREI)) {
        if (halter->GetLongLocal(PID_TV_HOLDER_STATE, 0) >= 1) return true;
    }
    return false;
}

// A wall-hung element narrower than the catalogue's limit (no limit, no refusal).
bool ZuSchmal(CPO_QV& oeffnung, CPO_QV* element) {
    if (element == nullptr) return false;
    const std::string modell = element->GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    const double grenze = zelvaro_rules::SchalterZahl(&oeffnung, kSchalterMindestbreite, modell);
    return element->GetStringLocal(PID_MOUNTING_BASE_TYPE, "") == kWandhaengend &&
           CQvMath3D::Lesser(element->GetDimX(), grenze, 0.0);
}

// A panel carcass standing flush on a panel carcass: its corner P1 over the element's own corner P1.
bool PaneelkorpusBuendigDarueber(CPO_QV* element) {
    if (element == nullptr || element->GetClassID() != CLASS_BLENDENKORPUS) return false;
    const CQxStringDataTable* oben = zelvaro_rules::VorhandeneTabelle(element, Nachbarn_oben);
    if (zelvaro_rules::RowsOf(oben) != 1) return false;
    const CPO_QV* darueber = zelvaro_rules::LebendesObjekt(oben, 0);
    if (darueber == nullptr || darueber->GetClassID() != CLASS_BLENDENKORPUS) return false;
    const QvPoint3 p1 = CQvMath3D::MatMulPunktInverse(element->m_Matrix, darueber->GetP1w());
    const QvPoint3 eigen = element->GetP1();
    return CQvMath3D::Equal(p1.x, eigen.x, zelvaro_rules::kToleranz) &&
           CQvMath3D::Equal(p1.y, eigen.y, zelvaro_rules::kToleranz);
}

// The lock id is registered and the machining handed over afresh; then the checks of the opening's mode.
StepResult Pruefung(C_ZELVARO_CL& oeffnung, RunContext&, Oeffnung& o) {
    o.element = ClTools::SearchHighestPo(&oeffnung, 1, false, false, false);
    const QvLong sperre = CQvInfoCenter::BgApDataTableGetInfoValue(&oeffnung, PID_BRUSH_CUT, QvLong{0}, 0);
    const QvLong modus =
        CQvInfoCenter::BgApDataTableGetInfoValue(&oeffnung, FN_ZELVARO_KABELOEFFNUNG_BUERSTE_SPERRE_ID_L, QvLong{0}, 0);
    oeffnung.AddLong(PID_BRUSH_CUT, sperre, true);
    oeffnung.FeatureDelFeature(FN_ZELVARO_BEARBEITUNG_ID_S);
    oeffnung.FeatureDelFeature(FN_ZELVARO_DURCHLASSPOSITION_X_D);
    if (modus == kPruefungTVHalter && TVHalterBelegt(oeffnung, o.element)) o.erlaubt = false;
    if (modus == kPruefungWandhaengend && ZuSchmal(oeffnung, o.element)) o.erlaubt = false;
    if (PaneelkorpusBuendigDarueber(o.element)) o.erlaubt = false;
    // A refused opening keeps its cut mark but holds no brush slot of the element, so that the element's brush-cut
    // text and price leave it out until the refusal ends.
    if (!o.erlaubt) oeffnung.DelLong(PID_BRUSH_CUT);
    return StepResult::Weiter;
}

StepResult Ausschnitt(C_ZELVARO_CL& oeffnung, RunContext&, Oeffnung& o) {
    if (!o.erlaubt) return StepResult::Weiter;
    zelvaro_rules::KontaktboxMitMassen(&oeffnung, CLASS_KABELOEFFNUNG_BUERSTE);
    if (oeffnung.GetLongLocal(PID_BRUSH_CUT_DONE, 0) != 1) return StepResult::Weiter;
    const double breite = oeffnung.GetDimX();
    zelvaro_rules::GeometrieKind(&oeffnung, kAusschnitt[0], kAusschnitt[1],
                                 {breite, oeffnung.GetDimY(), oeffnung.GetDimZ()}, {breite * 0.5, 0.0, 0.0},
                                 oeffnung.GetStringLocal(HOST_ID_PART_ARTICLE_CODE, ""));
    zelvaro_rules::AufpreisPosition(&oeffnung, kAufpreis[0], kAufpreis[1],
                                    {.artikel = zelvaro_rules::BuerstenschnittArtikel(&oeffnung),
                                     .mitMassen = false,
                                     .besitzer = zelvaro_rules::Besitzer::Hoechstes});
    oeffnung.F_SD(FN_ZELVARO_DURCHLASSPOSITION_X_D, oeffnung.GetPosX() + breite * 0.5);
    oeffnung.F_SS(FN_ZELVARO_BEARBEITUNG_ID_S, kBearbeitung);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, Oeffnung> kBuerstenoeffnung[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 1
    {"Pruefung", &Pruefung},                                                     // 1-7
    {"Ausschnitt", &Ausschnitt},                                                 // 8
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 9
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL, Oeffnung> Buerstenoeffnungablauf::Steps<C_ZELVARO_CL>() {
    return kBuerstenoeffnung;
}

}  // namespace zelvaro_pipelines
