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

constexpr RunStep<Lowboard, TarvoZustand> kTarvoLowboardSchritte[] = {
    {"Weltposition", MitTarvoZustand<&Weltposition>},
    {"SockelfarbeVomNachbarn", &SockelfarbeVomNachbarn},
    {"SockelVorlauf", MitTarvoZustand<&SockelVorlauf>},
    {"Hoehengruppe", &Hoehengruppe},
    {"Basis", &Basis},
    {"SockelfarbeLokal", &SockelfarbeLokal},
    {"SockelfarbeSchalten", &SockelfarbeSchalten},
    {"SockelfarbeWeitergeben", &SockelfarbeWeitergeben},
    {"Herkunft", &Herkunft},
    {"TarvoSondermasse", &TarvoSondermasse},
    {"Schubladenaufpreis", &Schubladenaufpreis},
    {"Verschoben", &Verschoben},
    {"TarvoFrontcodes", &TarvoFrontcodes},
    {"Nachbarn", MitTarvoZustand<&Nachbarn>},
    {"Verbindungsfuss", &Verbindungsfuss},
    {"Stapelpruefung", &Stapelpruefung},
    {"Mittelsteg", &Mittelsteg},
    {"TarvoOptionen", &TarvoOptionen},
    {"TarvoFrontregeln", &TarvoFrontregeln},
    {"TarvoStandardausfuehrung", &TarvoStandardausfuehrung},
    {"TarvoFronttyp", &TarvoFronttyp},
    {"TarvoStoffklappen", &TarvoStoffklappen},
    {"TarvoStofffront", &TarvoStofffront},
    {"TarvoSoundhinweis", &TarvoSoundhinweis},
    {"Anschlagwechsel", &Anschlagwechsel},
    {"Kontaktboxen", MitTarvoZustand<&Kontaktboxen>},
    {"Korpus", MitTarvoZustand<&Korpus>},
    {"SockelNachlauf", MitTarvoZustand<&SockelNachlauf>},
    {"TarvoSoundmodell", &TarvoSoundmodell},
    {"Korpushoehe", &Korpushoehe},
    {"Sockelausgabe", &Sockelausgabe},
    {"Ausgabemasse", &Ausgabemasse},
    {"Mindesthoehe", &Mindesthoehe},
    {"Positionsnummer", &Positionsnummer},
    {"TarvoDurchlassinfos", &TarvoDurchlassinfos},
    {"Prozentaufschlag", MitTarvoZustand<&Prozentaufschlag>},
    {"Kontaktbox", &Kontaktbox},
    {"Kombination", &Kombination},
    {"TarvoDeckplatte", &TarvoDeckplatte},
    {"TarvoDeckplattenstatus", &TarvoDeckplattenstatus},
    {"TarvoSubwoofer", &TarvoSubwoofer},
    {"TarvoTVHalter", &TarvoTVHalter},
    {"TarvoLadrix", &TarvoLadrix},
    {"TarvoLirvan", &TarvoLirvan},
    {"TarvoKabelkanal", &TarvoKabelkanal},
    {"TarvoKabeldurchlass", &TarvoKabeldurchlass},
    {"TarvoSondermassPruefung", &TarvoSondermassPruefung},
    {"Beleuchtung", MitTarvoZustand<&Beleuchtung>},
    {"Beleuchtungsfixpreis", MitTarvoZustand<&Beleuchtungsfixpreis>},
    {"TarvoEinlegeboeden", &TarvoEinlegeboeden},
    {"Suchliste", &Suchliste},
    {"Platzhalter", &Platzhalter},
    {"Buersten", MitTarvoZustand<&Buersten>},
    {"Lautsprecher", &Lautsprecher},
    {"Umriss", MitTarvoZustand<&Umriss>},
    {"TarvoDeckplattenVorwert", &TarvoDeckplattenVorwert},
    {"TarvoAnimation", &TarvoAnimation},
    {"TarvoTxlInfo", &TarvoTxlInfo},
    {"Kinder", &Kinder},
};

constexpr Zeile kTarvoHaengeelement{
    .sockel = Sockelroutine::Tarvo,
    .nachbarn = 12,
    .breite = Ausgabebreite::Korpus,
    .ncsAufschlag = true,
};

constexpr RunStep<Lowboard, TarvoZustand> kTarvoHaengeelementSchritte[] = {
    {"Basis", &Basis},
    {"Herkunft", &Herkunft},
    {"Oberstes", MitTarvoZustand<&Oberstes>},
    {"HaengeSondermasse", &HaengeSondermasse},
    {"Stapelpruefung", &Stapelpruefung},
    {"Nachbarn", MitTarvoZustand<&Nachbarn>},
    {"HaengeOptionen", &HaengeOptionen},
    {"HaengeDekorfront", &HaengeDekorfront},
    {"HaengeStofffront", &HaengeStofffront},
    {"Anschlagwechsel", &Anschlagwechsel},
    {"AnschlagwechselKlappe", &Klappenwechsel},
    {"HaengeSockel", &HaengeSockel},
    {"KorpusUeberSockel", MitTarvoZustand<&KorpusUeberSockel>},
    {"Korpushoehe", &Korpushoehe},
    {"Sockelwerte", &Sockelwerte},
    {"Ausgabemasse", &Ausgabemasse},
    {"HaengeMindesthoehe", &HaengeMindesthoehe},
    {"Positionsnummer", &Positionsnummer},
    {"Prozentaufschlag", MitTarvoZustand<&Prozentaufschlag>},
    {"Kontaktbox", &Kontaktbox},
    {"Kombination", &Kombination},
    {"HaengeDeckplattenbox", &HaengeDeckplattenbox},
    {"HaengeDeckplatte", &HaengeDeckplatte},
    {"TarvoDeckplattenstatus", &TarvoDeckplattenstatus},
    {"HaengeSubwoofer", &HaengeSubwoofer},
    {"HaengeTVHalter", &HaengeTVHalter},
    {"HaengeLadrix", &HaengeLadrix},
    {"HaengeLirvan", &HaengeLirvan},
    {"TarvoEinlegeboeden", &TarvoEinlegeboeden},
    {"Kinder", &Kinder},
};

}  // namespace

}  // namespace zelvaro_pipelines::lowboard

namespace zelvaro_pipelines {

template <>
lowboard::TarvoZustand Lowboardablauf<CLASS_TARVO_LOWBOARD>::Beginn() {
    return lowboard::ZustandMitZeile<lowboard::TarvoZustand>(lowboard::kTarvoLowboard);
}

template <>
template <>
StepTable<Lowboard, lowboard::TarvoZustand> Lowboardablauf<CLASS_TARVO_LOWBOARD>::Steps<Lowboard>() {
    return lowboard::kTarvoLowboardSchritte;
}

template <>
lowboard::TarvoZustand Lowboardablauf<CLASS_TARVO_HAENGEELEMENT>::Beginn() {
    return lowboard::ZustandMitZeile<lowboard::TarvoZustand>(lowboard::kTarvoHaengeelement);
}

template <>
template <>
StepTable<Lowboard, lowboard::TarvoZustand> Lowboardablauf<CLASS_TARVO_HAENGEELEMENT>::Steps<Lowboard>() {
    return lowboard::kTarvoHaengeelementSchritte;
}

}  // namespace zelvaro_pipelines
