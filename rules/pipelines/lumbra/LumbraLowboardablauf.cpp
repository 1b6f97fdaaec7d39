// The LUMBRA master of the lowboard pipeline: its row (the parameters the shared steps read) and the steps
// it walks, in its order (a step left out is not run).
#include "rules/pipelines/lumbra/LumbraLowboardschritte.h"

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/veska/VeskaLowboardfamilie.h"

namespace zelvaro_pipelines::lowboard {

namespace {

// Sets up the LUMBRA lowboard's pass as data: Beginn makes the state out of the row, and Steps
// hands out the table whose steps work on the same element and context. Values flow down the
// table, such as the finish that LumbraOptionen puts into the context and LumbraFarben uses for
// the frame colour. Steps that take the state find in it the top object, under which felt curtain,
// TV holders and chargers are searched, and dorskEigen, which switches off special sizes and the
// top plate. The row's fields must be named in the order Zeile declares them.
constexpr Zeile kLumbraLowboard{
    .sockel = Sockelroutine::Lumbra,
    .farbaufpreisNachSockel = true,
    .nachbarn = 15,
    .boxen = Boxen{{{PID_LOWBOARD_POLY_833, Bedingung::Immer}}},
    .raumteiler = {.ausschluss = zelvaro_rules::RaumteilerAusschluss::AufstellartW,
                   .sofortAusBeiAusschluss = true,
                   .nachbarnAktualisieren = true},
};

// LumbraFussschiene must follow LumbraOptionen, which keeps the foot-rail option that the later
// step may remove. LumbraFilzvorhang can set the room divider to 0 only after VeskaRaumteiler has
// run, so that step meets the 0 in a later pass at the earliest. LumbraLetzteBreite overwrites the
// previous width, so a step comparing old and new width belongs above it: when an element grows
// from 1200 to 1500, steps above still find 1200, Kinder below finds 1500. The S tags do not
// ascend (S14e stands before S9b); array position counts.
constexpr RunStep<Lowboard, Zustand> kLumbraLowboardSchritte[] = {
    {"LumbraAbwurf", &LumbraAbwurf},                            // 1
    {"Weltposition", &Weltposition},                            // S1a, 2
    {"SockelfarbeVomNachbarn", &SockelfarbeVomNachbarn},        // S1b, 2
    {"SockelVorlauf", &SockelVorlauf},                          // S1c, 2
    {"LumbraSeitenblenden", &LumbraSeitenblenden},              // 2
    {"Basis", &Basis},                                          // S2, 3
    {"SockelfarbeLokal", &SockelfarbeLokal},                    // S3a, 4
    {"SockelfarbeSchalten", &SockelfarbeSchalten},              // S3b, 4
    {"SockelfarbeWeitergeben", &SockelfarbeWeitergeben},        // S3c, 4
    {"LumbraVomNachbarn", &LumbraVomNachbarn},                  // 5
    {"Verbindungsfuss", &Verbindungsfuss},                      // 5
    {"Verschoben", &Verschoben},                                // S4b, 6
    {"Stapelpruefung", &Stapelpruefung},                        // S4b, 6
    {"Herkunft", &Herkunft},                                    // 6
    {"Nachbarn", &Nachbarn},                                    // S4c, 6
    {"LumbraInfos", &LumbraInfos},                              // S5, 6
    {"Schubladenaufpreis", &Schubladenaufpreis},                // S4a, 6
    {"LumbraSchubladeTV", &LumbraSchubladeTV},                  // S5, 7
    {"VeskaRaumteiler", &linie::RaumteilerZwischenNachbarn},    // S5, 8
    {"LumbraOptionen", &LumbraOptionen},                        // S5, 9
    {"LumbraFussschiene", &LumbraFussschiene},                  // S5, 10
    {"LumbraFilzvorhang", &LumbraFilzvorhang},                  // S5, 11
    {"LumbraFarben", &LumbraFarben},                            // S5, 12
    {"Kontaktboxen", &Kontaktboxen},                            // S6, 12
    {"LumbraFronten", &LumbraFronten},                          // S7, 13.1-13.3
    {"VeskaStofffront", &linie::StofffrontNachFrontgroesse},    // S7, 13.4
    {"VeskaSoundsystem", &linie::SoundsystemDerGruppe},         // 14
    {"LumbraSoundsystemGewaehlt", &LumbraSoundsystemGewaehlt},  // 14
    {"Korpus", &Korpus},                                        // S9a, 15
    {"VeskaSeitenblendenset", &linie::Seitenblendenset},        // S14e, 16
    {"Korpushoehe", &Korpushoehe},                              // S9b, 17
    {"Sockelwerte", &Sockelwerte},                              // S9c, 17
    {"LumbraSondermasse", &LumbraSondermasse},                  // 17
    {"SockelNachlauf", &SockelNachlauf},                        // S9d, 17
    {"Ausgabemasse", &Ausgabemasse},                            // S10a, 18
    {"Prozentaufschlag", &Prozentaufschlag},                    // S10c, 18
    {"Kontaktbox", &Kontaktbox},                                // S10d, 18
    {"Kombination", &Kombination},                              // S10e, 18
    {"LumbraSubwoofer", &LumbraSubwoofer},                      // S12, 19.1
    {"LumbraTVHalter", &LumbraTVHalter},                        // S12, 19.2-19.3
    {"LumbraLadrix", &LumbraLadrix},                            // S12, 19.4
    {"VeskaInnenschub", &linie::Innenschubsuffix},              // S12, 19.5
    {"VeskaKabeloeffnungBoden", &linie::KabeloeffnungBoden},    // S12, 19.6
    {"Unterbau", &Unterbau},                                    // 20
    {"Positionsnummer", &Positionsnummer},                      // S13a, 21
    {"Beleuchtung", &Beleuchtung},                              // S13b, 21
    {"LumbraDeckplatte", &LumbraDeckplatte},                    // S11, 21
    {"Suchliste", &Suchliste},                                  // S14a, 22
    {"Platzhalter", &Platzhalter},                              // S14b, 22
    {"Lautsprecher", &Lautsprecher},                            // S14d, 22
    {"LumbraLetzteBreite", &LumbraLetzteBreite},                // 23
    {"Kinder", &Kinder},                                        // S15, 23
};

}  // namespace

}  // namespace zelvaro_pipelines::lowboard

namespace zelvaro_pipelines {

// The row is constant, so whatever the steps change during a pass has to live in the state
// returned here, in the context or on the element.
template <>
lowboard::Zustand Lowboardablauf<CLASS_LUMBRA_LOWBOARD>::Beginn() {
    return lowboard::ZustandMitZeile<lowboard::Zustand>(lowboard::kLumbraLowboard);
}

template <>
template <>
StepTable<Lowboard, lowboard::Zustand> Lowboardablauf<CLASS_LUMBRA_LOWBOARD>::Steps<Lowboard>() {
    // The array has static storage duration, so it stays valid after the return even if StepTable
    // only refers to it.
    return lowboard::kLumbraLowboardSchritte;
}

}  // namespace zelvaro_pipelines
