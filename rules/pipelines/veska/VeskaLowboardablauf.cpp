// The VESKA master of the lowboard pipeline: its row (the parameters the shared steps read) and the steps
// it walks, in its order (a step left out is not run).
#include "rules/pipelines/veska/VeskaLowboardschritte.h"

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/veska/VeskaLowboardfamilie.h"

namespace zelvaro_pipelines::lowboard {

namespace {

// The two box lists share three ids but not their conditions. Ids 804 and 892 are Immer in boxen
// but hang on Fussgestell in dorskBoxen, while the castors are tied to Rollen in both. Id 833
// stands only in boxen and the feet only in dorskBoxen. So where Rollen is the one condition met,
// boxen yields 833, 804, 892 and the castors, and dorskBoxen the castors alone. A change to one
// list does not carry over to the other. Designated initializers must keep the order in which the
// members are declared, so a new value goes in at its member's place.
constexpr Zeile kVeskaLowboard{
    .sockel = Sockelroutine::Veska,
    .dorsk = Dorskroutine::Dorsk,
    .farbaufpreisNachSockel = true,
    .nachbarn = 15,
    .boxen = Boxen{{{PID_LOWBOARD_POLY_833, Bedingung::Immer},
                    {PID_LOWBOARD_POLY_804, Bedingung::Immer},
                    {PID_LOWBOARD_POLY_892, Bedingung::Immer},
                    {PID_CASTORS_POLY, Bedingung::Rollen}}},
    .dorskBoxen = Boxen{{{PID_CASTORS_POLY, Bedingung::Rollen},
                         {PID_LOWBOARD_POLY_804, Bedingung::Fussgestell},
                         {PID_LOWBOARD_POLY_892, Bedingung::Fussgestell},
                         {PID_FEET_POLY, Bedingung::Fuesse}}},
    .buersten = 4,
    .raumteiler = {.ausschluss = zelvaro_rules::RaumteilerAusschluss::BasistypWH,
                   .sofortAusBeiAusschluss = false,
                   .nachbarnAktualisieren = true},
};

// The text is the step's name in this table and need not match the function: "VeskaRaumteiler"
// runs linie::RaumteilerZwischenNachbarn, and "VeskaKlappenwechsel" the plain Klappenwechsel.
// Functions with and without the Zustand parameter stand side by side, as VeskaBlenden and
// VeskaTiefe do. Position alone sets the order; the trailing numbers only group the entries, and
// several may share one. A variant therefore has to stand at its own place, as
// linie::Seitenblendenset (16.3) does between Korpus and Korpushoehe. Kontaktboxen (11) and
// Kontaktbox (17) are two separate steps.
constexpr RunStep<Lowboard, Zustand> kVeskaLowboardSchritte[] = {
    {"Weltposition", &Weltposition},                              // 1
    {"SockelfarbeVomNachbarn", &SockelfarbeVomNachbarn},          // 1
    {"SockelVorlauf", &SockelVorlauf},                            // 1
    {"Basis", &Basis},                                            // 2
    {"VeskaPreisgruppe", &VeskaPreisgruppe},                      // 3
    {"SockelfarbeLokal", &SockelfarbeLokal},                      // 4
    {"SockelfarbeSchalten", &SockelfarbeSchalten},                // 4
    {"SockelfarbeWeitergeben", &SockelfarbeWeitergeben},          // 4
    {"VeskaRaumteilerVomNachbarn", &VeskaRaumteilerVomNachbarn},  // 4
    {"Verschoben", &Verschoben},                                  // 5
    {"Stapelpruefung", &Stapelpruefung},                          // 5
    {"Herkunft", &Herkunft},                                      // 6
    {"VeskaDesign", &VeskaDesign},                                // 6
    {"Schubladenaufpreis", &Schubladenaufpreis},                  // 7
    {"Nachbarn", &Nachbarn},                                      // 7
    {"Mittelsteg", &Mittelsteg},                                  // 7
    {"VeskaBlenden", &VeskaBlenden},                              // 8
    {"VeskaTiefe", &VeskaTiefe},                                  // 9
    {"VeskaRaumteiler", &linie::RaumteilerZwischenNachbarn},      // 10
    {"Kontaktboxen", &Kontaktboxen},                              // 11
    {"VeskaOptionen", &linie::FinishUndAufstellart},              // 11
    {"VeskaFronten", &VeskaFronten},                              // 12
    {"VeskaStofffront", &linie::StofffrontNachFrontgroesse},      // 13
    {"VeskaSoundsystem", &linie::SoundsystemDerGruppe},           // 14
    {"Anschlagwechsel", &Anschlagwechsel},                        // 15
    {"VeskaKlappenwechsel", &Klappenwechsel},                     // 15
    {"Korpus", &Korpus},                                          // 16.1-16.2
    {"VeskaSeitenblendenset", &linie::Seitenblendenset},          // 16.3
    {"Korpushoehe", &Korpushoehe},                                // 16.4
    {"Sockelausgabe", &Sockelausgabe},                            // 16.4
    {"SockelNachlauf", &SockelNachlauf},                          // 16.5
    {"Ausgabemasse", &Ausgabemasse},                              // 17
    {"Prozentaufschlag", &Prozentaufschlag},                      // 17
    {"Kontaktbox", &Kontaktbox},                                  // 17
    {"Kombination", &Kombination},                                // 17
    {"VeskaSubwoofer", &linie::SubwooferMitSystemtiefe},          // 18.1
    {"VeskaTVHalter", &VeskaTVHalter},                            // 18.2-18.4
    {"VeskaLadrix", &VeskaLadrix},                                // 18.5
    {"Verbindungsfuss", &Verbindungsfuss},                        // 18.6
    {"VeskaInnenschub", &linie::Innenschubsuffix},                // 18.7
    {"VeskaKabeloeffnungBoden", &linie::KabeloeffnungBoden},      // 18.8
    {"Positionsnummer", &Positionsnummer},                        // 19
    {"Beleuchtung", &Beleuchtung},                                // 20
    {"VeskaDeckplatte", &VeskaDeckplatte},                        // 20
    {"VeskaBeleuchtungsfixpreis", &VeskaBeleuchtungsfixpreis},    // 20
    {"VeskaGriffleiste", &VeskaGriffleiste},                      // 21
    {"Suchliste", &Suchliste},                                    // 22
    {"Platzhalter", &Platzhalter},                                // 22
    {"Buersten", &Buersten},                                      // 22
    {"Lautsprecher", &Lautsprecher},                              // 22
    {"VeskaNachbarngroesse", &VeskaNachbarngroesse},              // 23
    {"VeskaEinlegeboeden", &VeskaEinlegeboeden},                  // 24
    {"Kinder", &Kinder},                                          // 25
};

}  // namespace

}  // namespace zelvaro_pipelines::lowboard

namespace zelvaro_pipelines {

// This full specialization is an ordinary function, not a template, so its body stands in one
// source file while the header only declares it. Code that uses this master must see that
// declaration first, or the compiler could instantiate the general version instead.
template <>
lowboard::Zustand Lowboardablauf<CLASS_VESKA_LOWBOARD>::Beginn() {
    // The state is built anew on each call from the constant row, so nothing a pass writes into
    // its state reaches the next pass through here.
    return lowboard::ZustandMitZeile<lowboard::Zustand>(lowboard::kVeskaLowboard);
}

// The first template<> fixes the class id, the second the element type of the member template;
// both are needed, in this order.
template <>
template <>
StepTable<Lowboard, lowboard::Zustand> Lowboardablauf<CLASS_VESKA_LOWBOARD>::Steps<Lowboard>() {
    // The array lives as long as the program, so the returned table may refer to it after the
    // call; a local array could not serve here.
    return lowboard::kVeskaLowboardSchritte;
}

}  // namespace zelvaro_pipelines
