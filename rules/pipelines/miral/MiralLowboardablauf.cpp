// The MIRAL master of the lowboard pipeline: its row (the parameters the shared steps read) and the steps
// it walks, in its order (a step left out is not run).
#include "rules/pipelines/miral/MiralLowboardschritte.h"

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/veska/VeskaLowboardfamilie.h"

namespace zelvaro_pipelines::lowboard {

namespace {

// Designated initializers have to follow the order in which Zeile declares its fields, and a field
// not named here keeps the default Zeile gives it. The castors box stands in both box lists under
// the same condition, so a change to it has to be made twice to hold for both.
constexpr Zeile kMiralLowboard{
    .sockel = Sockelroutine::Veska,
    .dorsk = Dorskroutine::Dorsk,
    .farbaufpreisNachSockel = true,
    .nachbarn = 15,
    .boxen = Boxen{{{PID_LOWBOARD_POLY_833, Bedingung::Immer},
                    {PID_CASTORS_POLY, Bedingung::Rollen}}},
    .dorskBoxen = Boxen{{{PID_CASTORS_POLY, Bedingung::Rollen},
                         {PID_LOWBOARD_POLY_804, Bedingung::Fussgestell},
                         {PID_FEET_POLY, Bedingung::Fuesse}}},
    .raumteiler = {.ausschluss = zelvaro_rules::RaumteilerAusschluss::BasistypWH,
                   .sofortAusBeiAusschluss = false,
                   .nachbarnAktualisieren = false},
};

// The array order is the run order. MiralDorskTexte and MiralDeckplatte read z.dorskEigen in
// opposite senses: when it is true the first may write article texts and the second does nothing,
// when false only the top plate is set. Whatever sets that flag must therefore run before both.
// MiralTVHalter clears options 535 and 536 before it looks at the holders, so a text written there
// by an earlier step would be lost. The line's own steps all return Weiter, even when they have
// nothing to do. An entry takes a function with or without the Zustand parameter.
constexpr RunStep<Lowboard, Zustand> kMiralLowboardSchritte[] = {
    {"Weltposition", &Weltposition},                          // S1a, 1
    {"SockelVorlauf", &SockelVorlauf},                        // S1c, 1
    {"Basis", &Basis},                                        // S2, 2
    {"Verschoben", &Verschoben},                              // S4b, 3
    {"Stapelpruefung", &Stapelpruefung},                      // S4b, 3
    {"Herkunft", &Herkunft},                                  // 3
    {"Schubladenaufpreis", &Schubladenaufpreis},              // S4a, 4
    {"Nachbarn", &Nachbarn},                                  // S4c, 4
    {"Mittelsteg", &Mittelsteg},                              // S4d, 4
    {"MiralBlenden", &MiralBlenden},                          // S5, 5
    {"MiralTiefe", &MiralTiefe},                              // S5, 6-9
    {"VeskaRaumteiler", &linie::RaumteilerZwischenNachbarn},  // S5, 10
    {"Kontaktboxen", &Kontaktboxen},                          // S6, 11
    {"VeskaOptionen", &linie::FinishUndAufstellart},          // 11
    {"MiralFronten", &MiralFronten},                          // 12-13
    {"VeskaStofffront", &linie::StofffrontNachFrontgroesse},  // S7, 14
    {"VeskaSoundsystem", &linie::SoundsystemDerGruppe},       // 15
    {"Anschlagwechsel", &Anschlagwechsel},                    // S8, 16
    {"VeskaKlappenwechsel", &Klappenwechsel},                 // S8, 16
    {"Korpus", &Korpus},                                      // S9a, 17.1
    {"VeskaSeitenblendenset", &linie::Seitenblendenset},      // S14e, 17.2
    {"Korpushoehe", &Korpushoehe},                            // S9b, 18
    {"Sockelausgabe", &Sockelausgabe},                        // S9c, 18
    {"MiralDorskTexte", &MiralDorskTexte},                    // 19
    {"SockelNachlauf", &SockelNachlauf},                      // S9d, 20
    {"Ausgabemasse", &Ausgabemasse},                          // S10a, 21
    {"Prozentaufschlag", &Prozentaufschlag},                  // S10c, 21
    {"Kontaktbox", &Kontaktbox},                              // S10d, 21
    {"Kombination", &Kombination},                            // S10e, 21
    {"VeskaSubwoofer", &linie::SubwooferMitSystemtiefe},      // S12, 22.1
    {"MiralTVHalter", &MiralTVHalter},                        // S12, 22.2-22.4
    {"MiralLadrix", &MiralLadrix},                            // S12, 22.5
    {"Verbindungsfuss", &Verbindungsfuss},                    // S12, 22.6
    {"VeskaInnenschub", &linie::Innenschubsuffix},            // S12, 22.7
    {"VeskaKabeloeffnungBoden", &linie::KabeloeffnungBoden},  // S12, 22.8
    {"Positionsnummer", &Positionsnummer},                    // S13a, 23
    {"Beleuchtung", &Beleuchtung},                            // S13b, 24
    {"MiralDeckplatte", &MiralDeckplatte},                    // S11, 24
    {"MiralGriffleiste", &MiralGriffleiste},                  // 25
    {"Kinder", &Kinder},                                      // S15, 26
};

}  // namespace

}  // namespace zelvaro_pipelines::lowboard

namespace zelvaro_pipelines {

// This specialization is declared in MiralLowboardschritte.h, which code using it must include
// first; otherwise the general template would be instantiated for this class id.
template <>
lowboard::Zustand Lowboardablauf<CLASS_MIRAL_LOWBOARD>::Beginn() {
    // The state is returned by value, so each call starts from a new one, while the row it is
    // built from is a shared constant.
    return lowboard::ZustandMitZeile<lowboard::Zustand>(lowboard::kMiralLowboard);
}

// The first template<> fixes the class id, the second the object type of the member template; both
// are needed.
template <>
template <>
StepTable<Lowboard, lowboard::Zustand> Lowboardablauf<CLASS_MIRAL_LOWBOARD>::Steps<Lowboard>() {
    // The array has static storage, so the returned table stays valid even if it only refers to
    // the entries. It is local to this source file and reached from outside through this function.
    return lowboard::kMiralLowboardSchritte;
}

}  // namespace zelvaro_pipelines
