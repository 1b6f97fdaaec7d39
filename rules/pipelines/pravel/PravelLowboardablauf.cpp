// The PRAVEL master of the lowboard pipeline: its row (the parameters the shared steps read) and the steps
// it walks, in its order (a step left out is not run).
#include "rules/pipelines/pravel/PravelLowboardschritte.h"

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/veska/VeskaLowboardfamilie.h"
#include "rules/plinth/SockelProtokoll.h"

namespace zelvaro_pipelines::lowboard {

namespace {

// The row is fixed at compile time, and Beginn puts it into the state of the pass. A field not
// named here takes the default that Zeile gives it. The initialisers must stay in the order in
// which Zeile declares its fields, or the code does not compile.
constexpr Zeile kPravelLowboard{
    .sockel = Sockelroutine::Pravel,
    .vorlauf = Vorlauf::OhneDorskEigen,
    .dorsk = Dorskroutine::Dorsk,
    .farbaufpreisNachSockel = true,
    .nachbarn = 15,
    .dorskBoxen = Boxen{{{zelvaro_rules::PID_PLINTH_CHOICE, Bedingung::Soundsockel}}},
    .raumteiler = {.ausschluss = zelvaro_rules::RaumteilerAusschluss::BasistypWH,
                   .sofortAusBeiAusschluss = false,
                   .nachbarnAktualisieren = false,
                   .nachbarnEntscheiden = false},
};

// The text names the step and the pointer is what runs; the two can differ, as PravelSockelausgabe
// calls SockelausgabeOhneSockelhoehe and the Veska entries call functions from linie. A step may
// take the state or leave it out, as PravelSoundsockel and PravelKorpus show. A step that reads
// what another one wrote to the element or the state has to stand below it.
constexpr RunStep<Lowboard, Zustand> kPravelLowboardSchritte[] = {
    {"Weltposition", &Weltposition},                          // S1a, 1
    {"SockelfarbeLokal", &SockelfarbeLokal},                  // S3a, 2
    {"SockelfarbeSchalten", &SockelfarbeSchalten},            // S3b, 2
    {"SockelVorlauf", &SockelVorlauf},                        // S1c, 3
    {"Basis", &Basis},                                        // S2, 4
    {"Verschoben", &Verschoben},                              // S4b, 5
    {"Stapelpruefung", &Stapelpruefung},                      // S4b, 5
    {"Herkunft", &Herkunft},
    {"Schubladenaufpreis", &Schubladenaufpreis},              // S4a, 6
    {"PravelUebertragung", &PravelUebertragung},              // 7
    {"Nachbarn", &Nachbarn},                                  // S4c, 8
    {"PravelBlenden", &PravelBlenden},                        // S5, 9-11
    {"PravelOptionen", &PravelOptionen},                      // S5, 12-14
    {"PravelSoundsystem", &PravelSoundsystem},                // S5, 15
    {"PravelKorpus", &PravelKorpus},                          // S9a, 16
    {"PravelUmriss", &PravelUmriss},                          // S14e, 17
    {"Korpushoehe", &Korpushoehe},                            // S9b, 18
    {"PravelSockelausgabe", &SockelausgabeOhneSockelhoehe},   // S9c, 18
    {"PravelSoundsockel", &PravelSoundsockel},                // S7, 19
    {"SockelNachlauf", &SockelNachlauf},                      // S9d, 20
    {"PravelSockelbox", &PravelSockelbox},                    // S9d, 20
    {"Prozentaufschlag", &Prozentaufschlag},                  // S10c, 21
    {"Kontaktbox", &Kontaktbox},                              // S10d, 21
    {"Kombination", &Kombination},                            // S10e, 21
    {"PravelTVHalter", &PravelTVHalter},                      // S12, 22
    {"VeskaSubwoofer", &linie::SubwooferMitSystemtiefe},      // S12, 23
    {"VeskaRaumteiler", &linie::RaumteilerZwischenNachbarn},  // S12, 24
    {"PravelLadrix", &PravelLadrix},                          // S12, 25
    {"VeskaInnenschub", &linie::Innenschubsuffix},            // 26
    {"PravelAusgabe", &PravelAusgabe},                        // 27
    {"Positionsnummer", &Positionsnummer},                    // S13a, 28
    {"PravelBeleuchtung", &PravelBeleuchtung},                // S13b, 29
    {"Beleuchtungsfixpreis", &Beleuchtungsfixpreis},          // S13b, 29
    {"PravelStapelhinweis", &PravelStapelhinweis},            // 30
    {"Suchliste", &Suchliste},                                // S14a, 31
    {"Platzhalter", &Platzhalter},                            // S14b, 31
    {"Lautsprecher", &Lautsprecher},                          // S14d, 31
    {"Kinder", &Kinder},                                      // S15, 32
};

}  // namespace

}  // namespace zelvaro_pipelines::lowboard

namespace zelvaro_pipelines {

// This specialisation and the one of Steps are declared in PravelLowboardschritte.h. Code that
// uses them must see those declarations first, otherwise the general template could be
// instantiated instead.
template <>
lowboard::Zustand Lowboardablauf<CLASS_PRAVEL_LOWBOARD>::Beginn() {
    // The state is returned by value, so a pass starts with its own copy and the constant row
    // stays unchanged.
    return lowboard::ZustandMitZeile<lowboard::Zustand>(lowboard::kPravelLowboard);
}

// The first template header fixes the master class, the second the object type of the member
// template Steps; a full specialisation needs both.
template <>
template <>
StepTable<Lowboard, lowboard::Zustand> Lowboardablauf<CLASS_PRAVEL_LOWBOARD>::Steps<Lowboard>() {
    // The array has static storage duration, so a table that merely refers to it stays valid after
    // the return.
    return lowboard::kPravelLowboardSchritte;
}

}  // namespace zelvaro_pipelines
