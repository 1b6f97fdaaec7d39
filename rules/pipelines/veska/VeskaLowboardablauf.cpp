// The VESKA master of the lowboard pipeline: its row (the parameters the shared steps read) and the steps
// it walks, in its order (a step left out is not run).
#include "rules/pipelines/veska/VeskaLowboardschritte.h"

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/veska/VeskaLowboardfamilie.h"

namespace zelvaro_pipelines::lowboard {

namespace {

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

constexpr RunStep<Lowboard, Zustand> kVeskaLowboardSchritte[] = {
    {"Weltposition", &Weltposition},
    {"SockelfarbeVomNachbarn", &SockelfarbeVomNachbarn},
    {"SockelVorlauf", &SockelVorlauf},
    {"Basis", &Basis},
    {"VeskaPreisgruppe", &VeskaPreisgruppe},
    {"SockelfarbeLokal", &SockelfarbeLokal},
    {"SockelfarbeSchalten", &SockelfarbeSchalten},
    {"SockelfarbeWeitergeben", &SockelfarbeWeitergeben},
    {"VeskaRaumteilerVomNachbarn", &VeskaRaumteilerVomNachbarn},
    {"Verschoben", &Verschoben},
    {"Stapelpruefung", &Stapelpruefung},
    {"Herkunft", &Herkunft},
    {"VeskaDesign", &VeskaDesign},
    {"Schubladenaufpreis", &Schubladenaufpreis},
    {"Nachbarn", &Nachbarn},
    {"Mittelsteg", &Mittelsteg},
    {"VeskaBlenden", &VeskaBlenden},
    {"VeskaTiefe", &VeskaTiefe},
    {"VeskaRaumteiler", &linie::RaumteilerZwischenNachbarn},
    {"Kontaktboxen", &Kontaktboxen},
    {"VeskaOptionen", &linie::FinishUndAufstellart},
    {"VeskaFronten", &VeskaFronten},
    {"VeskaStofffront", &linie::StofffrontNachFrontgroesse},
    {"VeskaSoundsystem", &linie::SoundsystemDerGruppe},
    {"Anschlagwechsel", &Anschlagwechsel},
    {"VeskaKlappenwechsel", &Klappenwechsel},
    {"Korpus", &Korpus},
    {"VeskaSeitenblendenset", &linie::Seitenblendenset},
    {"Korpushoehe", &Korpushoehe},
    {"Sockelausgabe", &Sockelausgabe},
    {"SockelNachlauf", &SockelNachlauf},
    {"Ausgabemasse", &Ausgabemasse},
    {"Prozentaufschlag", &Prozentaufschlag},
    {"Kontaktbox", &Kontaktbox},
    {"Kombination", &Kombination},
    {"VeskaSubwoofer", &linie::SubwooferMitSystemtiefe},
    {"VeskaTVHalter", &VeskaTVHalter},
    {"VeskaLadrix", &VeskaLadrix},
    {"Verbindungsfuss", &Verbindungsfuss},
    {"VeskaInnenschub", &linie::Innenschubsuffix},
    {"VeskaKabeloeffnungBoden", &linie::KabeloeffnungBoden},
    {"Positionsnummer", &Positionsnummer},
    {"Beleuchtung", &Beleuchtung},
    {"VeskaDeckplatte", &VeskaDeckplatte},
    {"VeskaBeleuchtungsfixpreis", &VeskaBeleuchtungsfixpreis},
    {"VeskaGriffleiste", &VeskaGriffleiste},
    {"Suchliste", &Suchliste},
    {"Platzhalter", &Platzhalter},
    {"Buersten", &Buersten},
    {"Lautsprecher", &Lautsprecher},
    {"VeskaNachbarngroesse", &VeskaNachbarngroesse},
    {"VeskaEinlegeboeden", &VeskaEinlegeboeden},
    {"Kinder", &Kinder},
};

}  // namespace

}  // namespace zelvaro_pipelines::lowboard

namespace zelvaro_pipelines {

template <>
lowboard::Zustand Lowboardablauf<CLASS_VESKA_LOWBOARD>::Beginn() {
    return lowboard::ZustandMitZeile<lowboard::Zustand>(lowboard::kVeskaLowboard);
}

template <>
template <>
StepTable<Lowboard, lowboard::Zustand> Lowboardablauf<CLASS_VESKA_LOWBOARD>::Steps<Lowboard>() {
    return lowboard::kVeskaLowboardSchritte;
}

}  // namespace zelvaro_pipelines
