// The ceramic inlay of a table top: its contact box on every pass; while it is chosen, its article as label and as
// an order position that belongs to the topmost object, with the inlay's order text. The position is priced by the
// order, not here. An inlay no longer chosen keeps its children; its position books nothing.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/tables/TischAblaeufe.h"

namespace zelvaro_pipelines {

namespace {

constexpr QvLong kSlotBeschriftung[2] = {1, 0};
constexpr QvLong kSlotPosition[2] = {92, 0};
constexpr char kTextKeramikeinlage[] = "txt_Keramikeinlage";

StepResult Kontaktbox(C_ZELVARO_CL& e, RunContext&) {
    zelvaro_rules::KontaktboxMitMassen(&e, CLASS_TABLES_KERAMIKEINLAGE);
    return StepResult::Weiter;
}

// An empty article still lays both children.
StepResult Einlage(C_ZELVARO_CL& e, RunContext&) {
    if (e.GetLongLocal(PID_CERAMIC_INSERT, 0) == 0) return StepResult::Weiter;
    const std::string artikel = e.F_GS(FN_ZELVARO_KERAMIKEINLAGE_ARTNR_S, "");
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotBeschriftung[0], kSlotBeschriftung[1], artikel);
    zelvaro_rules::Aufpreis aufpreis;
    aufpreis.artikel = artikel;
    aufpreis.folge = zelvaro_rules::kArtikelMengeMasseFlag;
    aufpreis.besitzer = zelvaro_rules::Besitzer::Hoechstes;
    aufpreis.leerBuchen = true;
    zelvaro_rules::AufpreisPosition(&e, kSlotPosition[0], kSlotPosition[1], aufpreis);
    ClTools::ErpPelmarPutAdditonalArticleText(&e, zelvaro_rules::MakerGlobalText(&e, kTextKeramikeinlage), nullptr);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kEinlageSchritte[] = {
    {"Basis", &Basis},                  // 2
    {"Kontaktbox", &Kontaktbox},        // 3
    {"Einlage", &Einlage},              // 4
    {"Kinder", &Kinder<C_ZELVARO_CL>},  // 5
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL> Keramikeinlageablauf::Steps<C_ZELVARO_CL>() {
    return kEinlageSchritte;
}

}  // namespace zelvaro_pipelines
