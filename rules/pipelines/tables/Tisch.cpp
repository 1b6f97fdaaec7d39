// The table of the tables range: its own GUID for the host, its neighbour tables, its carcass and glass colours,
// its label and carcass height, its minimum height (lifted to it once, never lowered), its body as a contact box and
// its position number in the order, which its print shows.
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/families/ranges/Bereichsschritte.h"
#include "rules/pipelines/tables/TischAblaeufe.h"

namespace zelvaro_pipelines {

namespace {

constexpr QvLong kSlotBeschriftung[2] = {10, 0};

StepResult Guid(C_ZELVARO_MASTERPO& e, RunContext&) {
    e.AddString(HOST_ID_OWN_GUID, e.GetGUID(), true);
    return StepResult::Weiter;
}

StepResult Farben(C_ZELVARO_MASTERPO& e, RunContext&) {
    GetZelvaroUtil()->SetzeTablesFarbInfos(&e);
    return StepResult::Weiter;
}

StepResult Beschriftung(C_ZELVARO_MASTERPO& e, RunContext&) {
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotBeschriftung[0], kSlotBeschriftung[1],
                                           zelvaro_rules::KorpusBeschriftung(&e));
    return StepResult::Weiter;
}

// The carcass height and the host's two master flags, on every pass.
StepResult Korpushoehe(C_ZELVARO_MASTERPO& e, RunContext&) {
    e.F_SD(FN_ZELVARO_KORPUSHOEHE_DZ_D, e.GetDimZ());
    e.AddLong(HOST_ID_MASTER_13270, 1, true);
    e.AddLong(HOST_ID_MASTER_13271, 1, true);
    return StepResult::Weiter;
}

StepResult Mindesthoehe(C_ZELVARO_MASTERPO& e, RunContext&) {
    zelvaro_rules::AufMindesthoehe(&e);
    return StepResult::Weiter;
}

StepResult Kontaktbox(C_ZELVARO_MASTERPO& e, RunContext&) {
    zelvaro_rules::KorpusKontaktbox(&e);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_MASTERPO> kTischSchritte[] = {
    {"Weltposition", &bereiche::Weltposition<C_ZELVARO_MASTERPO>},  // 2
    {"Basis", &Basis},                                              // 3
    {"Guid", &Guid},                                                // 4
    {"Nachbarn", &bereiche::Nachbarn},                              // 5
    {"SetzeTablesFarbInfos", &Farben},                              // 6
    {"Beschriftung", &Beschriftung},                                // 7
    {"Korpushoehe", &Korpushoehe},                                  // 8
    {"Mindesthoehe", &Mindesthoehe},                                // 9
    {"Kontaktbox", &Kontaktbox},                                    // 10
    {"Positionsnummer", &Positionsnummer<C_ZELVARO_MASTERPO>},      // 11
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},                        // 12
};

}  // namespace

template <>
StepTable<C_ZELVARO_MASTERPO> Tischablauf::Steps<C_ZELVARO_MASTERPO>() {
    return kTischSchritte;
}

}  // namespace zelvaro_pipelines
