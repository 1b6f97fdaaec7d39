// The LUMBRA master of the lowboard pipeline: its row (the parameters the shared steps read) and the steps
// it walks, in its order (a step left out is not run).
#include "rules/pipelines/lumbra/LumbraLowboardschritte.h"

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/veska/VeskaLowboardfamilie.h"

namespace zelvaro_pipelines::lowboard {

namespace {

constexpr Zeile kLumbraLowboard{
    .sockel = Sockelroutine::Lumbra,
    .farbaufpreisNachSockel = true,
    .nachbarn = 15,
    .boxen = Boxen{{{PID_LOWBOARD_POLY_833, Bedingung::Immer}}},
    .raumteiler = {.ausschluss = zelvaro_rules::RaumteilerAusschluss::AufstellartW,
                   .sofortAusBeiAusschluss = true,
                   .nachbarnAktualisieren = true},
};

constexpr RunStep<Lowboard, Zustand> kLumbraLowboardSchritte[] = {
    {"LumbraAbwurf", &LumbraAbwurf},
    {"Weltposition", &Weltposition},
    {"SockelfarbeVomNachbarn", &SockelfarbeVomNachbarn},
    {"SockelVorlauf", &SockelVorlauf},
    {"LumbraSeitenblenden", &LumbraSeitenblenden},
    {"Basis", &Basis},
    {"SockelfarbeLokal", &SockelfarbeLokal},
    {"SockelfarbeSchalten", &SockelfarbeSchalten},
    {"SockelfarbeWeitergeben", &SockelfarbeWeitergeben},
    {"LumbraVomNachbarn", &LumbraVomNachbarn},
    {"Verbindungsfuss", &Verbindungsfuss},
    {"Verschoben", &Verschoben},
    {"Stapelpruefung", &Stapelpruefung},
    {"Herkunft", &Herkunft},
    {"Nachbarn", &Nachbarn},
    {"LumbraInfos", &LumbraInfos},
    {"Schubladenaufpreis", &Schubladenaufpreis},
    {"LumbraSchubladeTV", &LumbraSchubladeTV},
    {"VeskaRaumteiler", &linie::RaumteilerZwischenNachbarn},
    {"LumbraOptionen", &LumbraOptionen},
    {"LumbraFussschiene", &LumbraFussschiene},
    {"LumbraFilzvorhang", &LumbraFilzvorhang},
    {"LumbraFarben", &LumbraFarben},
    {"Kontaktboxen", &Kontaktboxen},
    {"LumbraFronten", &LumbraFronten},
    {"VeskaStofffront", &linie::StofffrontNachFrontgroesse},
    {"VeskaSoundsystem", &linie::SoundsystemDerGruppe},
    {"LumbraSoundsystemGewaehlt", &LumbraSoundsystemGewaehlt},
    {"Korpus", &Korpus},
    {"VeskaSeitenblendenset", &linie::Seitenblendenset},
    {"Korpushoehe", &Korpushoehe},
    {"Sockelwerte", &Sockelwerte},
    {"LumbraSondermasse", &LumbraSondermasse},
    {"SockelNachlauf", &SockelNachlauf},
    {"Ausgabemasse", &Ausgabemasse},
    {"Prozentaufschlag", &Prozentaufschlag},
    {"Kontaktbox", &Kontaktbox},
    {"Kombination", &Kombination},
    {"LumbraSubwoofer", &LumbraSubwoofer},
    {"LumbraTVHalter", &LumbraTVHalter},
    {"LumbraLadrix", &LumbraLadrix},
    {"VeskaInnenschub", &linie::Innenschubsuffix},
    {"VeskaKabeloeffnungBoden", &linie::KabeloeffnungBoden},
    {"Unterbau", &Unterbau},
    {"Positionsnummer", &Positionsnummer},
    {"Beleuchtung", &Beleuchtung},
    {"LumbraDeckplatte", &LumbraDeckplatte},
    {"Suchliste", &Suchliste},
    {"Platzhalter", &Platzhalter},
    {"Lautsprecher", &Lautsprecher},
    {"LumbraLetzteBreite", &LumbraLetzteBreite},
    {"Kinder", &Kinder},
};

}  // namespace

}  // namespace zelvaro_pipelines::lowboard

namespace zelvaro_pipelines {

template <>
lowboard::Zustand Lowboardablauf<CLASS_LUMBRA_LOWBOARD>::Beginn() {
    return lowboard::ZustandMitZeile<lowboard::Zustand>(lowboard::kLumbraLowboard);
}

template <>
template <>
StepTable<Lowboard, lowboard::Zustand> Lowboardablauf<CLASS_LUMBRA_LOWBOARD>::Steps<Lowboard>() {
    return lowboard::kLumbraLowboardSchritte;
}

}  // namespace zelvaro_pipelines
