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
    {"Weltposition", &Weltposition},
    {"Basis", &Basis},
    {"Herkunft", &Herkunft},
    {"UvenLedLinie", &UvenLedLinie},
    {"Verschoben", &Verschoben},
    {"Stapelpruefung", &Stapelpruefung},
    {"Kontaktbox", &Kontaktbox},
    {"Nachbarn", &Nachbarn},
    {"UvenBlenden", &UvenBlenden},
    {"UvenAusfuehrung", &UvenAusfuehrung},
    {"Schubladenaufpreis", &Schubladenaufpreis},
    {"UvenLadrix", &UvenLadrix},
    {"UvenSoundpositionen", &UvenSoundpositionen},
    {"UvenBeschriftung", &UvenBeschriftung},
    {"UvenSoundtexte", &UvenSoundtexte},
    {"UvenAnstellsituation", &UvenAnstellsituation},
    {"Mindesthoehe", &Mindesthoehe},
    {"Positionsnummer", &Positionsnummer},
    {"UvenBeleuchtung", &UvenBeleuchtung},
    {"UvenFarbaufpreis", &UvenFarbaufpreis},
    {"UvenVerkaufstiefe", &UvenVerkaufstiefe},
    {"UvenAusgabe10726", &UvenAusgabe10726},
    {"UvenUmriss", &UvenUmriss},
    {"Kinder", &Kinder},
};

constexpr Zeile kUvenUvenboard{
    .sockel = Sockelroutine::Veska,
    .nachbarn = 15,
};

constexpr RunStep<Lowboard, Zustand> kUvenUvenboardSchritte[] = {
    {"Weltposition", &Weltposition},
    {"Basis", &Basis},
    {"Herkunft", &Herkunft},
    {"UvenLedLinie", &UvenLedLinie},
    {"Verschoben", &Verschoben},
    {"Stapelpruefung", &Stapelpruefung},
    {"Kontaktbox", &Kontaktbox},
    {"Nachbarn", &Nachbarn},
    {"UvenBeschriftung", &UvenBeschriftung},
    {"UvenBoardAusfuehrung", &UvenBoardAusfuehrung},
    {"Mindesthoehe", &Mindesthoehe},
    {"Positionsnummer", &Positionsnummer},
    {"UvenBeleuchtung", &UvenBeleuchtung},
    {"UvenBoardMasse", &UvenBoardMasse},
    {"UvenAusgabe10726", &UvenAusgabe10726},
    {"UvenBoardZubehoertext", &UvenBoardZubehoertext},
    {"UvenBoardUmriss", &UvenBoardUmriss},
    {"UvenBoardNachbarhinweis", &UvenBoardNachbarhinweis},
    {"Kinder", &Kinder},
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
