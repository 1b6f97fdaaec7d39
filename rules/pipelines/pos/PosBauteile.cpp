// The podium's components: the cable-opening property shows which opening it is, and the inlay, while it is chosen,
// books its article with its size, gets its body and keeps its finish. Both lay their contact box on every pass. An
// inlay no longer chosen keeps the children it had; its position books nothing, as nothing writes its article.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/families/ranges/Bereichsschritte.h"
#include "rules/pipelines/pos/PosAblaeufe.h"

namespace zelvaro_pipelines {

namespace {

// The label of each opening, by its opening position.
struct Oeffnungsbeschriftung {
    QvLong position;
    QvLong slot[2];
    const char* name;
};
constexpr Oeffnungsbeschriftung kOeffnungen[] = {{1, {20, 11}, "CA1"}, {2, {22, 12}, "CA2"}};

// The inlay's finish execution, its label and its position.
constexpr QvLong kAusfEinlage = 500;
constexpr QvLong kSlotEinlageBeschriftung[2] = {1, 0};
constexpr QvLong kSlotEinlagePosition[2] = {2, 2};

StepResult KabeldurchlassBox(C_ZELVARO_CL& e, RunContext&) {
    zelvaro_rules::KontaktboxMitMassen(&e, CLASS_POS_EIGENSCH_CA);
    return StepResult::Weiter;
}

StepResult KabeldurchlassBeschriftung(C_ZELVARO_CL& e, RunContext&) {
    const QvLong position = e.GetLongLocal(PID_POS_OPENING_POSITION, 0);
    for (const Oeffnungsbeschriftung& o : kOeffnungen) {
        if (o.position == position) zelvaro_rules::GeometrieKindWieElement(&e, o.slot[0], o.slot[1], o.name);
    }
    return StepResult::Weiter;
}

StepResult EinlageBox(C_ZELVARO_CL& e, RunContext&) {
    zelvaro_rules::KontaktboxMitMassen(&e, CLASS_POS_EINLAGE);
    return StepResult::Weiter;
}

// A chosen inlay: its article as label and position (an article the assembly data lacks is booked empty), its body,
// and the finish it inherits kept on itself.
StepResult EinlageGewaehlt(C_ZELVARO_CL& e, RunContext&) {
    if (e.GetLongLocal(PID_POS_INLAY_CHOSEN, 0) == 0) return StepResult::Weiter;
    const std::string artikel = CQvInfoCenter::BgApDataTableGetInfoValue(&e, FN_ZELVARO_POS_ARTNO_S, "", 0);
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotEinlageBeschriftung[0], kSlotEinlageBeschriftung[1], artikel);
    zelvaro_rules::Aufpreis aufpreis;
    aufpreis.artikel = artikel;
    aufpreis.masse = {e.GetDimX(), e.GetDimY(), e.GetDimZ()};
    aufpreis.folge = zelvaro_rules::kArtikelMengeMasseFlag;
    aufpreis.leerBuchen = true;
    zelvaro_rules::AufpreisPosition(&e, kSlotEinlagePosition[0], kSlotEinlagePosition[1], aufpreis);
    zelvaro_rules::Koerperbox(&e, false);
    const QvLong key = zelvaro_rules::OptionsKey(&e, kAusfEinlage);
    zelvaro_rules::TextUnterId(&e, key, zelvaro_rules::TextGeerbt(&e, key));
    return StepResult::Weiter;
}

using Schritt = RunStep<C_ZELVARO_CL>;

// Cable-opening property
constexpr Schritt kKabeldurchlassSchritte[] = {
    {"Weltposition", &bereiche::Weltposition<C_ZELVARO_CL>},  // 1
    {"Basis", &Basis},                                        // 1
    {"Kontaktbox", &KabeldurchlassBox},                       // 3
    {"Beschriftung", &KabeldurchlassBeschriftung},            // 2, 4
    {"Kinder", &Kinder<C_ZELVARO_CL>},                        // 5
};

// Inlay
constexpr Schritt kEinlageSchritte[] = {
    {"Weltposition", &bereiche::Weltposition<C_ZELVARO_CL>},  // 1
    {"Basis", &Basis},                                        // 1
    {"Kontaktbox", &EinlageBox},                              // 3
    {"Einlage", &EinlageGewaehlt},                            // 2, 4
    {"Kinder", &Kinder<C_ZELVARO_CL>},                        // 5
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL> PosKabeldurchlassablauf::Steps<C_ZELVARO_CL>() {
    return kKabeldurchlassSchritte;
}

template <>
StepTable<C_ZELVARO_CL> PosEinlageablauf::Steps<C_ZELVARO_CL>() {
    return kEinlageSchritte;
}

}  // namespace zelvaro_pipelines
