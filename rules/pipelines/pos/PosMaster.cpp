// The display masters: the podium collects the names and texts of the cable openings of its display into one text
// under its openings execution and copies its front finish onto itself; the wall element keeps its neighbour tables
// and sets its side panels by what touches its sides. Both show a label child.
#include <string>

#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/families/ranges/Bereichsschritte.h"
#include "rules/pipelines/pos/PosAblaeufe.h"

namespace zelvaro_pipelines {

namespace {

// Executions of the podium: its cable openings and its front finish.
constexpr QvLong kAusfOeffnungen = 535;
constexpr QvLong kAusfFront = 501;
// The names of the two cable openings, by the opening position of the property.
constexpr QvLong kErsteOeffnung = 1;
constexpr QvLong kZweiteOeffnung = 2;
constexpr char kNameErste[] = "CA1";
constexpr char kNameZweite[] = "CA2";
constexpr QvLong kSlotBeschriftung[2] = {10, 0};

// The front finish the podium inherits, kept on the podium itself.
StepResult Frontausfuehrung(C_ZELVARO_MASTERPO& e, RunContext&) {
    const QvLong key = zelvaro_rules::OptionsKey(&e, kAusfFront);
    zelvaro_rules::TextUnterId(&e, key, zelvaro_rules::TextGeerbt(&e, key));
    return StepResult::Weiter;
}

// The openings of the whole display, each as its name directly followed by its text, in the order the search finds
// them; rebuilt from nothing on every pass, so that a removed opening leaves the text with the next pass.
StepResult Kabeldurchlaesse(C_ZELVARO_MASTERPO& e, RunContext&) {
    const QvLong key = zelvaro_rules::OptionLeeren(&e, kAusfOeffnungen);
    std::string text;
    CPO_QV* oben = ClTools::SearchHighestPo(&e, 1, false, false, false);
    for (CPO_QV* oeffnung : zelvaro_rules::SucheUnter(oben, CLASS_POS_EIGENSCH_CA)) {
        const QvLong position = oeffnung->GetLongLocal(PID_POS_OPENING_POSITION, 0);
        const char* name = position == kErsteOeffnung ? kNameErste : position == kZweiteOeffnung ? kNameZweite : nullptr;
        if (name != nullptr) text += name + oeffnung->GetStringLocal(HOST_ID_OPENING_TEXT, "");
    }
    zelvaro_rules::TextUnterId(&e, key, text);
    return StepResult::Weiter;
}

StepResult ModellBeschriftung(C_ZELVARO_MASTERPO& e, RunContext&) {
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotBeschriftung[0], kSlotBeschriftung[1],
                                           e.GetStringLocal(HOST_ID_ARTICLE, ""));
    return StepResult::Weiter;
}

// The construction type, else the model.
StepResult Beschriftung(C_ZELVARO_MASTERPO& e, RunContext&) {
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotBeschriftung[0], kSlotBeschriftung[1],
                                           zelvaro_rules::KorpusBeschriftung(&e));
    return StepResult::Weiter;
}

using Schritt = RunStep<C_ZELVARO_MASTERPO>;

// Podium
constexpr Schritt kPodestSchritte[] = {
    {"Weltposition", &bereiche::Weltposition<C_ZELVARO_MASTERPO>},  // 1
    {"Basis", &Basis},                                              // 1
    {"Frontausfuehrung", &Frontausfuehrung},                        // 4
    {"Kabeldurchlaesse", &Kabeldurchlaesse},                        // 3, 5, 6
    {"Beschriftung", &ModellBeschriftung},                          // 7
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},                        // 7
};

// Wall element
constexpr Schritt kWandSchritte[] = {
    {"Weltposition", &bereiche::Weltposition<C_ZELVARO_MASTERPO>},  // 1
    {"Basis", &Basis},                                              // 1
    {"Nachbarn", &bereiche::Nachbarn},                              // 3
    {"SetzeSeitenblendenVeska", &bereiche::Seitenblenden},          // 4
    {"Beschriftung", &Beschriftung},                                // 2, 5
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},                        // 5
};

}  // namespace

template <>
template <>
StepTable<C_ZELVARO_MASTERPO> PosMasterablauf<CLASS_POS_PODEST>::Steps<C_ZELVARO_MASTERPO>() {
    return kPodestSchritte;
}

template <>
template <>
StepTable<C_ZELVARO_MASTERPO> PosMasterablauf<CLASS_POS_WALL>::Steps<C_ZELVARO_MASTERPO>() {
    return kWandSchritte;
}

}  // namespace zelvaro_pipelines
