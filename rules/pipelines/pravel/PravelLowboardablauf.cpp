// The PRAVEL master of the lowboard pipeline: its row (the parameters the shared steps read) and the steps
// it walks, in its order (a step left out is not run).
#include "rules/pipelines/pravel/PravelLowboardschritte.h"

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/veska/VeskaLowboardfamilie.h"
#include "rules/plinth/SockelProtokoll.h"

namespace zelvaro_pipelines::lowboard {

namespace {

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

constexpr RunStep<Lowboard, Zustand> kPravelLowboardSchritte[] = {
    {"Weltposition", &Weltposition},
    {"SockelfarbeLokal", &SockelfarbeLokal},
    {"SockelfarbeSchalten", &SockelfarbeSchalten},
    {"SockelVorlauf", &SockelVorlauf},
    {"Basis", &Basis},
    {"Verschoben", &Verschoben},
    {"Stapelpruefung", &Stapelpruefung},
    {"Herkunft", &Herkunft},
    {"Schubladenaufpreis", &Schubladenaufpreis},
    {"PravelUebertragung", &PravelUebertragung},
    {"Nachbarn", &Nachbarn},
    {"PravelBlenden", &PravelBlenden},
    {"PravelOptionen", &PravelOptionen},
    {"PravelSoundsystem", &PravelSoundsystem},
    {"PravelKorpus", &PravelKorpus},
    {"PravelUmriss", &PravelUmriss},
    {"Korpushoehe", &Korpushoehe},
    {"PravelSockelausgabe", &SockelausgabeOhneSockelhoehe},
    {"PravelSoundsockel", &PravelSoundsockel},
    {"SockelNachlauf", &SockelNachlauf},
    {"PravelSockelbox", &PravelSockelbox},
    {"Prozentaufschlag", &Prozentaufschlag},
    {"Kontaktbox", &Kontaktbox},
    {"Kombination", &Kombination},
    {"PravelTVHalter", &PravelTVHalter},
    {"VeskaSubwoofer", &linie::SubwooferMitSystemtiefe},
    {"VeskaRaumteiler", &linie::RaumteilerZwischenNachbarn},
    {"PravelLadrix", &PravelLadrix},
    {"VeskaInnenschub", &linie::Innenschubsuffix},
    {"PravelAusgabe", &PravelAusgabe},
    {"Positionsnummer", &Positionsnummer},
    {"PravelBeleuchtung", &PravelBeleuchtung},
    {"Beleuchtungsfixpreis", &Beleuchtungsfixpreis},
    {"PravelStapelhinweis", &PravelStapelhinweis},
    {"Suchliste", &Suchliste},
    {"Platzhalter", &Platzhalter},
    {"Lautsprecher", &Lautsprecher},
    {"Kinder", &Kinder},
};

}  // namespace

}  // namespace zelvaro_pipelines::lowboard

namespace zelvaro_pipelines {

template <>
lowboard::Zustand Lowboardablauf<CLASS_PRAVEL_LOWBOARD>::Beginn() {
    return lowboard::ZustandMitZeile<lowboard::Zustand>(lowboard::kPravelLowboard);
}

template <>
template <>
StepTable<Lowboard, lowboard::Zustand> Lowboardablauf<CLASS_PRAVEL_LOWBOARD>::Steps<Lowboard>() {
    return lowboard::kPravelLowboardSchritte;
}

}  // namespace zelvaro_pipelines
