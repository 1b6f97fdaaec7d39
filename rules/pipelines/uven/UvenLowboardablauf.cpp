// The UVEN masters of the lowboard pipeline: each one's row (the parameters the shared steps read) and the steps
// each walks, in its own order (a step left out is not run).
#include "rules/pipelines/uven/UvenLowboardschritte.h"

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/veska/VeskaLowboardfamilie.h"

namespace zelvaro_pipelines::lowboard {

namespace {

// The UVEN lowboard and board: no plinth transfer, foot boxes, top plate or speakers; the line's block does the
// rest (its plinth routine is never called). Each lays its body box, so that the lowboard finds the boards beside
// it.
constexpr Zeile kUvenLowboard{
    .sockel = Sockelroutine::Veska,
    .nachbarn = 15,
};

constexpr RunStep<Lowboard, Zustand> kUvenLowboardSchritte[] = {
    {"Weltposition", &Weltposition},                  // S1a, 1
    {"Basis", &Basis},                                // S2, 1
    {"Herkunft", &Herkunft},
    {"UvenLedLinie", &UvenLedLinie},                  // 2
    {"Verschoben", &Verschoben},                      // S4b, 3
    {"Stapelpruefung", &Stapelpruefung},              // S4b, 3
    {"Kontaktbox", &Kontaktbox},                      // S10d
    {"Nachbarn", &Nachbarn},                          // S4c, 4
    {"UvenBlenden", &UvenBlenden},                    // 4
    {"UvenAusfuehrung", &UvenAusfuehrung},            // S5, 5
    {"Schubladenaufpreis", &Schubladenaufpreis},      // S4a, 6
    {"UvenLadrix", &UvenLadrix},                      // S12, 7
    {"UvenSoundpositionen", &UvenSoundpositionen},    // S12, 8
    {"UvenBeschriftung", &UvenBeschriftung},          // S9a, 9
    {"UvenSoundtexte", &UvenSoundtexte},              // 10
    {"UvenAnstellsituation", &UvenAnstellsituation},  // 11-12
    {"Mindesthoehe", &Mindesthoehe},                  // S10b, 13
    {"Positionsnummer", &Positionsnummer},            // S13a, 13
    {"UvenBeleuchtung", &UvenBeleuchtung},            // S13b, 14
    {"UvenFarbaufpreis", &UvenFarbaufpreis},          // 15
    {"UvenVerkaufstiefe", &UvenVerkaufstiefe},        // 16
    {"UvenAusgabe10726", &UvenAusgabe10726},          // 17
    {"UvenUmriss", &UvenUmriss},                      // S14e, 18
    {"Kinder", &Kinder},                              // S15, 19
};

constexpr Zeile kUvenUvenboard{
    .sockel = Sockelroutine::Veska,
    .nachbarn = 15,
};

constexpr RunStep<Lowboard, Zustand> kUvenUvenboardSchritte[] = {
    {"Weltposition", &Weltposition},                        // S1a, 1
    {"Basis", &Basis},                                      // S2, 1
    {"Herkunft", &Herkunft},
    {"UvenLedLinie", &UvenLedLinie},                        // 2
    {"Verschoben", &Verschoben},                            // S4b, 3
    {"Stapelpruefung", &Stapelpruefung},                    // S4b, 3
    {"Kontaktbox", &Kontaktbox},                            // S10d
    {"Nachbarn", &Nachbarn},                                // S4c, 3
    {"UvenBeschriftung", &UvenBeschriftung},                // S9a, 4
    {"UvenBoardAusfuehrung", &UvenBoardAusfuehrung},        // 5
    {"Mindesthoehe", &Mindesthoehe},                        // S10b, 6
    {"Positionsnummer", &Positionsnummer},                  // S13a, 6
    {"UvenBeleuchtung", &UvenBeleuchtung},                  // S13b, 6
    {"UvenBoardMasse", &UvenBoardMasse},                    // 7
    {"UvenAusgabe10726", &UvenAusgabe10726},                // 8
    {"UvenBoardZubehoertext", &UvenBoardZubehoertext},      // 10
    {"UvenBoardUmriss", &UvenBoardUmriss},                  // S14e, 9, 11
    {"UvenBoardNachbarhinweis", &UvenBoardNachbarhinweis},  // 12
    {"Kinder", &Kinder},                                    // S15, 13
};

}  // namespace

}  // namespace zelvaro_pipelines::lowboard

namespace zelvaro_pipelines {

template <>
lowboard::Zustand Lowboardablauf<CLASS_UVEN_LOWBOARD>::Beginn() {
    return lowboard::ZustandMitZeile<lowboard::Zustand>(lowboard::kUvenLowboard);
}

template <>
template <>
StepTable<Lowboard, lowboard::Zustand> Lowboardablauf<CLASS_UVEN_LOWBOARD>::Steps<Lowboard>() {
    return lowboard::kUvenLowboardSchritte;
}

template <>
lowboard::Zustand Lowboardablauf<CLASS_UVEN_UVENBOARD>::Beginn() {
    return lowboard::ZustandMitZeile<lowboard::Zustand>(lowboard::kUvenUvenboard);
}

template <>
template <>
StepTable<Lowboard, lowboard::Zustand> Lowboardablauf<CLASS_UVEN_UVENBOARD>::Steps<Lowboard>() {
    return lowboard::kUvenUvenboardSchritte;
}

}  // namespace zelvaro_pipelines
