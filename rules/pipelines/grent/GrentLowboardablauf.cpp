// The GRENT master of the lowboard pipeline: its row (the parameters the shared steps read) and the steps
// it walks, in its order (a step left out is not run).
#include "rules/pipelines/grent/GrentLowboardschritte.h"

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/veska/VeskaLowboardfamilie.h"

namespace zelvaro_pipelines::lowboard {

namespace {

constexpr Zeile kGrentLowboard{
    .sockel = Sockelroutine::Veska,
    .farbaufpreisNachSockel = true,
    .nachbarn = 15,
};

constexpr RunStep<Lowboard, Zustand> kGrentLowboardSchritte[] = {
    {"Weltposition", &Weltposition},
    {"SockelVorlauf", &SockelVorlauf},
    {"Basis", &Basis},
    {"Verschoben", &Verschoben},
    {"Stapelpruefung", &Stapelpruefung},
    {"Herkunft", &Herkunft},
    {"Schubladenaufpreis", &Schubladenaufpreis},
    {"Nachbarn", &Nachbarn},
    {"GrentBlenden", &GrentBlenden},
    {"GrentOptionen", &GrentOptionen},
    {"GrentDekorfront", &GrentDekorfront},
    {"Anschlagwechsel", &Anschlagwechsel},
    {"AnschlagwechselKlappe", &Klappenwechsel},
    {"GrentBeschriftung", &GrentBeschriftung},
    {"VeskaSeitenblendenset", &linie::Seitenblendenset},
    {"PravelSockelausgabe", &SockelausgabeOhneSockelhoehe},
    {"SockelNachlauf", &SockelNachlauf},
    {"Mindesthoehe", &Mindesthoehe},
    {"Prozentaufschlag", &Prozentaufschlag},
    {"Kontaktbox", &Kontaktbox},
    {"Kombination", &Kombination},
    {"Unterbau", &Unterbau},
    {"Positionsnummer", &Positionsnummer},
    {"Kinder", &Kinder},
};

}  // namespace

}  // namespace zelvaro_pipelines::lowboard

namespace zelvaro_pipelines {

template <>
lowboard::Zustand Lowboardablauf<CLASS_GRENT_LOWBOARD>::Beginn() {
    return lowboard::ZustandMitZeile<lowboard::Zustand>(lowboard::kGrentLowboard);
}

template <>
template <>
StepTable<Lowboard, lowboard::Zustand> Lowboardablauf<CLASS_GRENT_LOWBOARD>::Steps<Lowboard>() {
    return lowboard::kGrentLowboardSchritte;
}

}  // namespace zelvaro_pipelines
