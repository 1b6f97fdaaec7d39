// The TARVO masters of the lowboard pipeline: each one's row (the parameters the shared steps read) and the steps
// each walks, in its own order (a step left out is not run).
#include "rules/pipelines/tarvo/TarvoLowboardschritte.h"

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines::lowboard {

namespace {

// A shared step written for the family's state, as a step of the TARVO tables (their state derives from it).
template <auto schritt>
constexpr auto MitTarvoZustand = &Teilschritt<schritt, Lowboard, TarvoZustand>;

// Designated initialisers have to follow the order in which Zeile declares its members, so a new
// value goes in at its declared place and not at the end. The three lowboard polygons in boxen
// stand under Bedingung::Immer, while the castors and feet polygons each carry a condition of
// their own, Rollen and Fuesse. The outline has two values, 4.0 under glas and 12.0 under sonst. A
// change here reaches the TARVO lowboard alone, because the wall unit has its own row even where
// both hold the same value, as with sockel, breite and ncsAufschlag.
constexpr Zeile kTarvoLowboard{
    .sockel = Sockelroutine::Tarvo,
    .vorlauf = Vorlauf::OhneDorskObenOhneProjektor,
    .dorsk = Dorskroutine::TarvoDorsk,
    .projektor = true,
    .nachbarn = 15,
    .boxen = Boxen{{{PID_LOWBOARD_POLY_833, Bedingung::Immer},
                    {PID_CASTORS_POLY, Bedingung::Rollen},
                    {PID_FEET_POLY, Bedingung::Fuesse},
                    {PID_LOWBOARD_POLY_804, Bedingung::Immer},
                    {PID_LOWBOARD_POLY_892, Bedingung::Immer}}},
    .breite = Ausgabebreite::Korpus,
    .ncsAufschlag = true,
    .buersten = 4,
    .umriss = {.glas = 4.0, .sonst = 12.0},
};

// The place in this array decides when a step runs, not the S label behind it: TarvoStofffront
// (S7) stands before Anschlagwechsel (S8) and Kontaktboxen (S6), and Positionsnummer (S13a) before
// Prozentaufschlag (S10c). The last number in the trailing comments does rise with the array, from
// 1 to 29, so a new step should keep that sequence. Steps that take a TarvoZustand share one state
// along the pass, which is how TarvoDeckplattenstatus can see what TarvoDeckplatte left there.
// TarvoFronttyp and TarvoStofffront take no state and so cannot read or change it. A shared step
// on the family's state needs MitTarvoZustand, since a pointer to a function on the base state
// does not convert to one on the derived state.
constexpr RunStep<Lowboard, TarvoZustand> kTarvoLowboardSchritte[] = {
    {"Weltposition", MitTarvoZustand<&Weltposition>},                  // S1a, 1
    {"SockelfarbeVomNachbarn", &SockelfarbeVomNachbarn},               // S1b, 1
    {"SockelVorlauf", MitTarvoZustand<&SockelVorlauf>},                // S1c, 1
    {"Hoehengruppe", &Hoehengruppe},                                   // S1d, 1
    {"Basis", &Basis},                                                 // S2, 1
    {"SockelfarbeLokal", &SockelfarbeLokal},                           // S3a, 1
    {"SockelfarbeSchalten", &SockelfarbeSchalten},                     // S3b, 1
    {"SockelfarbeWeitergeben", &SockelfarbeWeitergeben},               // S3c, 1
    {"Herkunft", &Herkunft},                                           // 1
    {"TarvoSondermasse", &TarvoSondermasse},                           // 2
    {"Schubladenaufpreis", &Schubladenaufpreis},                       // S4a, 3
    {"Verschoben", &Verschoben},                                       // S4b, 3
    {"TarvoFrontcodes", &TarvoFrontcodes},                             // 3
    {"Nachbarn", MitTarvoZustand<&Nachbarn>},                          // S4c, 3
    {"Verbindungsfuss", &Verbindungsfuss},                             // 3
    {"Stapelpruefung", &Stapelpruefung},                               // S4b, 3
    {"Mittelsteg", &Mittelsteg},                                       // S4d, 3
    {"TarvoOptionen", &TarvoOptionen},                                 // S5, 4
    {"TarvoFrontregeln", &TarvoFrontregeln},                           // S5, 5
    {"TarvoStandardausfuehrung", &TarvoStandardausfuehrung},           // S5, 6
    {"TarvoFronttyp", &TarvoFronttyp},                                 // S5, 7
    {"TarvoStoffklappen", &TarvoStoffklappen},                         // S5, 8
    {"TarvoStofffront", &TarvoStofffront},                             // S7, 9
    {"TarvoSoundhinweis", &TarvoSoundhinweis},                         // S5, 10
    {"Anschlagwechsel", &Anschlagwechsel},                             // S8, 11
    {"Kontaktboxen", MitTarvoZustand<&Kontaktboxen>},                  // S6, 11
    {"Korpus", MitTarvoZustand<&Korpus>},                              // S9a, 11
    {"SockelNachlauf", MitTarvoZustand<&SockelNachlauf>},              // S9d, 11
    {"TarvoSoundmodell", &TarvoSoundmodell},                           // S9d, 11-12
    {"Korpushoehe", &Korpushoehe},                                     // S9b, 13
    {"Sockelausgabe", &Sockelausgabe},                                 // S9c, 13
    {"Ausgabemasse", &Ausgabemasse},                                   // S10a, 13
    {"Mindesthoehe", &Mindesthoehe},                                   // S10b, 13
    {"Positionsnummer", &Positionsnummer},                             // S13a, 13
    {"TarvoDurchlassinfos", &TarvoDurchlassinfos},                     // 13
    {"Prozentaufschlag", MitTarvoZustand<&Prozentaufschlag>},          // S10c, 13
    {"Kontaktbox", &Kontaktbox},                                       // S10d, 13
    {"Kombination", &Kombination},                                     // S10e, 13
    {"TarvoDeckplatte", &TarvoDeckplatte},                             // S11, 14
    {"TarvoDeckplattenstatus", &TarvoDeckplattenstatus},               // S11, 15
    {"TarvoSubwoofer", &TarvoSubwoofer},                               // S12, 16
    {"TarvoTVHalter", &TarvoTVHalter},                                 // S12, 17
    {"TarvoLadrix", &TarvoLadrix},                                     // S12, 18
    {"TarvoLirvan", &TarvoLirvan},                                     // S12, 19
    {"TarvoKabelkanal", &TarvoKabelkanal},                             // S12, 20
    {"TarvoKabeldurchlass", &TarvoKabeldurchlass},                     // S12, 21
    {"TarvoSondermassPruefung", &TarvoSondermassPruefung},             // 22
    {"Beleuchtung", MitTarvoZustand<&Beleuchtung>},                    // S13b, 23
    {"Beleuchtungsfixpreis", MitTarvoZustand<&Beleuchtungsfixpreis>},  // S13b, 23
    {"TarvoEinlegeboeden", &TarvoEinlegeboeden},                       // 24
    {"Suchliste", &Suchliste},                                         // S14a, 25
    {"Platzhalter", &Platzhalter},                                     // S14b, 25
    {"Buersten", MitTarvoZustand<&Buersten>},                          // S14c, 25
    {"Lautsprecher", &Lautsprecher},                                   // S14d, 25
    {"Umriss", MitTarvoZustand<&Umriss>},                              // S14e, 25
    {"TarvoDeckplattenVorwert", &TarvoDeckplattenVorwert},             // 26
    {"TarvoAnimation", &TarvoAnimation},                               // 27
    {"TarvoTxlInfo", &TarvoTxlInfo},                                   // 28
    {"Kinder", &Kinder},                                               // S15, 29
};

// Members not named here take their defaults from Zeile, among them vorlauf, dorsk, projektor,
// boxen, buersten and umriss. The step list below has no Kontaktboxen, Buersten or Umriss entry;
// if a step that reads one of the unnamed members is added there, its value has to be set here as
// well, or the step works with the default. The nachbarn value is 12, against 15 for the lowboard.
constexpr Zeile kTarvoHaengeelement{
    .sockel = Sockelroutine::Tarvo,
    .nachbarn = 12,
    .breite = Ausgabebreite::Korpus,
    .ncsAufschlag = true,
};

// The wall unit enters at Basis, without the plinth colour and height group steps the lowboard
// runs around it. Shared steps do not keep the lowboard's order throughout: Stapelpruefung comes
// before Nachbarn here and after it there, so an order should not be copied from one table to the
// other unchecked. KorpusUeberSockel takes the place of Korpus and follows HaengeSockel. The label
// AnschlagwechselKlappe runs the function Klappenwechsel, the one entry whose label differs from
// its function. TarvoDeckplattenstatus and TarvoEinlegeboeden are the lowboard's own functions, so
// changing them affects both masters. Kinder closes both lists.
constexpr RunStep<Lowboard, TarvoZustand> kTarvoHaengeelementSchritte[] = {
    {"Basis", &Basis},                                           // S2, 1
    {"Herkunft", &Herkunft},                                     // 1
    {"Oberstes", MitTarvoZustand<&Oberstes>},
    {"HaengeSondermasse", &HaengeSondermasse},                   // 2
    {"Stapelpruefung", &Stapelpruefung},                         // S4b, 3
    {"Nachbarn", MitTarvoZustand<&Nachbarn>},                    // S4c, 3
    {"HaengeOptionen", &HaengeOptionen},                         // S5, 3-4
    {"HaengeDekorfront", &HaengeDekorfront},                     // S5, 5
    {"HaengeStofffront", &HaengeStofffront},                     // S7, 6
    {"Anschlagwechsel", &Anschlagwechsel},                       // S8, 7
    {"AnschlagwechselKlappe", &Klappenwechsel},                  // S8, 7
    {"HaengeSockel", &HaengeSockel},                             // 8
    {"KorpusUeberSockel", MitTarvoZustand<&KorpusUeberSockel>},  // S9a, 9
    {"Korpushoehe", &Korpushoehe},                               // S9b, 9
    {"Sockelwerte", &Sockelwerte},                               // 9
    {"Ausgabemasse", &Ausgabemasse},                             // S10a, 10
    {"HaengeMindesthoehe", &HaengeMindesthoehe},                 // S10b, 10
    {"Positionsnummer", &Positionsnummer},                       // S13a, 11
    {"Prozentaufschlag", MitTarvoZustand<&Prozentaufschlag>},    // S10c, 12
    {"Kontaktbox", &Kontaktbox},                                 // S10d, 12
    {"Kombination", &Kombination},                               // S10e, 12
    {"HaengeDeckplattenbox", &HaengeDeckplattenbox},             // 13
    {"HaengeDeckplatte", &HaengeDeckplatte},                     // S11, 14
    {"TarvoDeckplattenstatus", &TarvoDeckplattenstatus},         // S11, 14
    {"HaengeSubwoofer", &HaengeSubwoofer},                       // S12, 15
    {"HaengeTVHalter", &HaengeTVHalter},                         // S12, 15
    {"HaengeLadrix", &HaengeLadrix},                             // S12, 15
    {"HaengeLirvan", &HaengeLirvan},                             // S12, 15
    {"TarvoEinlegeboeden", &TarvoEinlegeboeden},                 // 15
    {"Kinder", &Kinder},                                         // S15, 16
};

}  // namespace

}  // namespace zelvaro_pipelines::lowboard

namespace zelvaro_pipelines {

// The header declares this specialisation, so other source files that include it call this
// definition and do not instantiate the general template. The TarvoZustand return type matches the
// LowboardZustand entry for the same class id; the two have to be changed together.
template <>
lowboard::TarvoZustand Lowboardablauf<CLASS_TARVO_LOWBOARD>::Beginn() {
    // The state type is spelled out because the row is a plain Zeile and says nothing about which
    // state is wanted. The row has static storage duration, so it outlives the pass even if the
    // state merely refers to it.
    return lowboard::ZustandMitZeile<lowboard::TarvoZustand>(lowboard::kTarvoLowboard);
}

// The first template<> fixes the class id, the second the element type of the member template.
// Both specialisations have to stand in a namespace enclosing Lowboardablauf, which is why they
// are outside lowboard and reach the tables by qualified name; the unnamed namespace still keeps
// those tables private to this source file.
template <>
template <>
StepTable<Lowboard, lowboard::TarvoZustand> Lowboardablauf<CLASS_TARVO_LOWBOARD>::Steps<Lowboard>() {
    // The array itself converts to the StepTable, and its length comes from its initialiser, so
    // adding or removing a step needs no count changed elsewhere.
    return lowboard::kTarvoLowboardSchritte;
}

// Both masters use the same state type, so wall unit steps also receive members that the header
// groups under the lowboard's needs, such as the front codes.
template <>
lowboard::TarvoZustand Lowboardablauf<CLASS_TARVO_HAENGEELEMENT>::Beginn() {
    // This row and the table returned by Steps for the same class id belong together. Both rows
    // are of type Zeile, so naming the lowboard's row here would still compile and would, for
    // example, hand the wall unit 15 for nachbarn in place of 12.
    return lowboard::ZustandMitZeile<lowboard::TarvoZustand>(lowboard::kTarvoHaengeelement);
}

// Only the pairing of this class id with Lowboard as element type is defined here; another element
// type would fall back to the general member template.
template <>
template <>
StepTable<Lowboard, lowboard::TarvoZustand> Lowboardablauf<CLASS_TARVO_HAENGEELEMENT>::Steps<Lowboard>() {
    // Both tables have the same element type, so the compiler does not notice a mix-up with the
    // lowboard's list either.
    return lowboard::kTarvoHaengeelementSchritte;
}

}  // namespace zelvaro_pipelines
