// The MIRAL master of the lowboard pipeline: its row (the parameters the shared steps read) and the steps
// it walks, in its order (a step left out is not run).
#include "rules/pipelines/miral/MiralLowboardschritte.h"

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/veska/VeskaLowboardfamilie.h"

namespace zelvaro_pipelines::lowboard {

namespace {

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

constexpr RunStep<Lowboard, Zustand> kMiralLowboardSchritte[] = {
    {"Weltposition", &Weltposition},
    {"SockelVorlauf", &SockelVorlauf},
    {"Basis", &Basis},
    {"Verschoben", &Verschoben},
    {"Stapelpruefung", &Stapelpruefung},
    {"Herkunft", &Herkunft},
    {"Schubladenaufpreis", &Schubladenaufpreis},
    {"Nachbarn", &Nachbarn},
    {"Mittelsteg", &Mittelsteg},
    {"MiralBlenden", &MiralBlenden},
    {"MiralTiefe", &MiralTiefe},
    {"VeskaRaumteiler", &linie::RaumteilerZwischenNachbarn},
    {"Kontaktboxen", &Kontaktboxen},
    {"VeskaOptionen", &linie::FinishUndAufstellart},
    {"MiralFronten", &MiralFronten},
    {"VeskaStofffront", &linie::StofffrontNachFrontgroesse},
    {"VeskaSoundsystem", &linie::SoundsystemDerGruppe},
    {"Anschlagwechsel", &Anschlagwechsel},
    {"VeskaKlappenwechsel", &Klappenwechsel},
    {"Korpus", &Korpus},
    {"VeskaSeitenblendenset", &linie::Seitenblendenset},
    {"Korpushoehe", &Korpushoehe},
    {"Sockelausgabe", &Sockelausgabe},
    {"MiralDorskTexte", &MiralDorskTexte},
    {"SockelNachlauf", &SockelNachlauf},
    {"Ausgabemasse", &Ausgabemasse},
    {"Prozentaufschlag", &Prozentaufschlag},
    {"Kontaktbox", &Kontaktbox},
    {"Kombination", &Kombination},
    {"VeskaSubwoofer", &linie::SubwooferMitSystemtiefe},
    {"MiralTVHalter", &MiralTVHalter},
    {"MiralLadrix", &MiralLadrix},
    {"Verbindungsfuss", &Verbindungsfuss},
    {"VeskaInnenschub", &linie::Innenschubsuffix},
    {"VeskaKabeloeffnungBoden", &linie::KabeloeffnungBoden},
    {"Positionsnummer", &Positionsnummer},
    {"Beleuchtung", &Beleuchtung},
    {"MiralDeckplatte", &MiralDeckplatte},
    {"MiralGriffleiste", &MiralGriffleiste},
    {"Kinder", &Kinder},
};

}  // namespace

}  // namespace zelvaro_pipelines::lowboard

namespace zelvaro_pipelines {

template <>
lowboard::Zustand Lowboardablauf<CLASS_MIRAL_LOWBOARD>::Beginn() {
    return lowboard::ZustandMitZeile<lowboard::Zustand>(lowboard::kMiralLowboard);
}

template <>
template <>
StepTable<Lowboard, lowboard::Zustand> Lowboardablauf<CLASS_MIRAL_LOWBOARD>::Steps<Lowboard>() {
    return lowboard::kMiralLowboardSchritte;
}

}  // namespace zelvaro_pipelines
