// The GRENT master of the lowboard pipeline: its row (the parameters the shared steps read) and the steps
// it walks, in its order (a step left out is not run).
#include "rules/pipelines/grent/GrentLowboardschritte.h"

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/veska/VeskaLowboardfamilie.h"

namespace zelvaro_pipelines::lowboard {

namespace {

// Supplies what a GRENT lowboard pass starts from: a constant row that Beginn turns into the
// pass's state, and a step table that Steps hands out. Both are specialized on
// CLASS_GRENT_LOWBOARD, so the line is picked by its class id at compile time. Row fields not
// named here keep their defaults; boxen and raumteiler, which the LUMBRA row fills, are among
// them.
constexpr Zeile kGrentLowboard{
    .sockel = Sockelroutine::Veska,
    .farbaufpreisNachSockel = true,
    .nachbarn = 15,
};

// Position in the array decides the order, not the trailing numbers, which repeat: four entries
// carry 15. GrentOptionen fills finishKey and finish in the context, so a step that needs them
// belongs below it. The label is independent of the function, as AnschlagwechselKlappe runs
// Klappenwechsel.
constexpr RunStep<Lowboard, Zustand> kGrentLowboardSchritte[] = {
    {"Weltposition", &Weltposition},                         // 1
    {"SockelVorlauf", &SockelVorlauf},                       // 2
    {"Basis", &Basis},                                       // 3
    {"Verschoben", &Verschoben},                             // 4
    {"Stapelpruefung", &Stapelpruefung},                     // 4
    {"Herkunft", &Herkunft},                                 // 5
    {"Schubladenaufpreis", &Schubladenaufpreis},             // 5
    {"Nachbarn", &Nachbarn},                                 // 6
    {"GrentBlenden", &GrentBlenden},                         // 6
    {"GrentOptionen", &GrentOptionen},                       // 7-8
    {"GrentDekorfront", &GrentDekorfront},                   // 9
    {"Anschlagwechsel", &Anschlagwechsel},                   // 10
    {"AnschlagwechselKlappe", &Klappenwechsel},              // 10
    {"GrentBeschriftung", &GrentBeschriftung},               // 11
    {"VeskaSeitenblendenset", &linie::Seitenblendenset},     // 12
    {"PravelSockelausgabe", &SockelausgabeOhneSockelhoehe},  // 13
    {"SockelNachlauf", &SockelNachlauf},                     // 14
    {"Mindesthoehe", &Mindesthoehe},                         // 15
    {"Prozentaufschlag", &Prozentaufschlag},                 // 15
    {"Kontaktbox", &Kontaktbox},                             // 15
    {"Kombination", &Kombination},                           // 15
    {"Unterbau", &Unterbau},                                 // 16
    {"Positionsnummer", &Positionsnummer},                   // 17
    {"Kinder", &Kinder},                                     // 18
};

}  // namespace

}  // namespace zelvaro_pipelines::lowboard

namespace zelvaro_pipelines {

template <>
lowboard::Zustand Lowboardablauf<CLASS_GRENT_LOWBOARD>::Beginn() {
    return lowboard::ZustandMitZeile<lowboard::Zustand>(lowboard::kGrentLowboard);
}

// The first template<> fixes the class id, the second the element type of the member template.
template <>
template <>
StepTable<Lowboard, lowboard::Zustand> Lowboardablauf<CLASS_GRENT_LOWBOARD>::Steps<Lowboard>() {
    return lowboard::kGrentLowboardSchritte;
}

}  // namespace zelvaro_pipelines
