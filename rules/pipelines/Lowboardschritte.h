// The steps of the lowboard pipeline and the pass state they share, for the pipeline's own source files: the
// shared steps (Lowboardablauf.cpp) and the lines' blocks (TarvoLowboard.cpp, ...). A master's row names the
// steps it walks, in its order, and the parameters its line gives the shared steps.
#pragma once

#include <array>
#include <string>

#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvBase.h"
#include "rules/kit/RuleSupport.h"
#include "rules/panels/Raumteilerwahl.h"
#include "rules/pipelines/Ablauf.h"
#include "rules/pipelines/Lowboardablauf.h"
#include "rules/plinth/SockelProtokoll.h"

namespace zelvaro_pipelines::lowboard {

// The plinth transfer of the line, run in two passes: before the base evaluation and after the carcass body.
enum class Sockelroutine { Tarvo, Veska, Lumbra, Pravel };
// When the first transfer pass runs: the top object is no DORSK group; the same and the element is no projector
// element; the element itself is no DORSK element.
enum class Vorlauf { OhneDorskOben, OhneDorskObenOhneProjektor, OhneDorskEigen };
// The second transfer pass under a DORSK top object: the TARVO DORSK routine, the shared DORSK routine, nothing.
enum class Dorskroutine { TarvoDorsk, Dorsk, Keine };
// Where the output width 10572 comes from: the carcass body's width, the line's side-panel rule (the body step
// deletes it), or nowhere.
enum class Ausgabebreite { Korpus, Seitenblende, Keine };
// When a contact box is laid: always, or while the element allows castors, feet, a foot frame or a sound plinth.
enum class Bedingung { Keine, Immer, Rollen, Fuesse, Fussgestell, Soundsockel };

struct Box {
    QvLong id = 0;
    Bedingung bedingung = Bedingung::Keine;
};
using Boxen = std::array<Box, 5>;

// The outline's upper corner over the element's height: with a glass top plate and otherwise.
struct Umrisshoehe {
    double glas = 0.0;
    double sonst = 0.0;
};

// A master's parameters of the shared steps.
struct Zeile {
    QvLong klasse = 0;
    Sockelroutine sockel = Sockelroutine::Tarvo;
    Vorlauf vorlauf = Vorlauf::OhneDorskOben;
    Dorskroutine dorsk = Dorskroutine::Keine;
    bool projektor = false;           // reads the projector flag: transfer, lighting and line block follow it
    bool farbaufpreisNachSockel = false;  // the colour surcharges follow the second transfer pass
    QvLong nachbarn = 0;              // faces of the neighbour tables (15 all four, 12 top and bottom)
    Boxen boxen{};                    // contact boxes, in the order laid
    Boxen dorskBoxen{};               // contact boxes laid before the DORSK transfer
    Ausgabebreite breite = Ausgabebreite::Keine;
    bool ncsAufschlag = false;        // a colour-picker finish costs the percentage surcharge
    QvLong buersten = 0;              // brush slots of the cable cut-outs
    Umrisshoehe umriss{};
    zelvaro_rules::RaumteilerVariante raumteiler{};  // the line's form of the room-divider rule
};

// The master's row; a class without one fails its pass.
const Zeile& ZeileVon(const RunContext& context);

// What a pass reads once and later steps use.
struct Zustand {
    CPO_QV* oben = nullptr;   // top object
    bool dorskOben = false;   // DORSK flag of the top object
    bool dorskEigen = false;  // DORSK flag of the element
    bool projektor = false;   // the element is a projector element
    // TARVO front codes: F (7900789), G (7900790), H (7900788) and the keys of the front options 501 and 502.
    std::string f, g, h;
    QvLong k1 = 0;
    QvLong k2 = 0;
    bool kl = false;           // a flap front: option 502 is not kept
    std::string option520;     // value of option 520
    QvLong k591 = 0;           // key of option 591 (default finish)
    // Top plate: a plate is laid, a piece spans the element, a glass plate is priced.
    bool platte = false;
    bool voll = false;
    bool glas = false;
    // Equipment found: a placed TV holder, a cable opening, a charger.
    bool tvHalter = false;
    bool kabeloeffnung = false;
    bool ladrix = false;
    // Wall unit: the carcass takes a decor front.
    bool dekor = false;
};

Zustand& ZustandVon(RunContext& context);

// Each object of the class under the root, found by its class key, in the host's order.
template <class Fn>
void JedesObjekt(CPO_QV* root, QvLong klasse, Fn fn) {
    if (root == nullptr) return;
    CSearchLOList liste;
    liste.SearchKey(root, klasse, zelvaro_rules::kSuchtiefe);
    for (QvLong i = 0; i < liste.GetLOCount(); ++i) {
        if (CPO_QV* obj = liste.GetLO(i)) fn(obj);
    }
}

// The program evaluates the lighting at fixed prices (switch by the top object's article).
bool GlimraFixpreis(Lowboard& e, const Zustand& z);

// The element is neither a DORSK element nor a projector element.
inline bool Gewoehnlich(const Zustand& z) { return !z.dorskEigen && !z.projektor; }

// ----- The shared steps, in the order of the fullest master -------------------------------------------------------

StepResult Weltposition(Lowboard& e, RunContext& c);
StepResult SockelfarbeVomNachbarn(Lowboard& e, RunContext& c);
StepResult SockelVorlauf(Lowboard& e, RunContext& c);
StepResult Hoehengruppe(Lowboard& e, RunContext& c);
StepResult Basis(Lowboard& e, RunContext& c);
StepResult SockelfarbeLokal(Lowboard& e, RunContext& c);
StepResult SockelfarbeSchalten(Lowboard& e, RunContext& c);
StepResult SockelfarbeWeitergeben(Lowboard& e, RunContext& c);
StepResult Herkunft(Lowboard& e, RunContext& c);
StepResult Schubladenaufpreis(Lowboard& e, RunContext& c);
StepResult Verschoben(Lowboard& e, RunContext& c);
StepResult Nachbarn(Lowboard& e, RunContext& c);
StepResult Verbindungsfuss(Lowboard& e, RunContext& c);
StepResult Stapelpruefung(Lowboard& e, RunContext& c);
StepResult Unterbau(Lowboard& e, RunContext& c);
StepResult Mittelsteg(Lowboard& e, RunContext& c);
StepResult Kontaktboxen(Lowboard& e, RunContext& c);
StepResult Anschlagwechsel(Lowboard& e, RunContext& c);
StepResult Korpus(Lowboard& e, RunContext& c);
StepResult KorpusUeberSockel(Lowboard& e, RunContext& c);
StepResult SockelNachlauf(Lowboard& e, RunContext& c);
StepResult Korpushoehe(Lowboard& e, RunContext& c);
StepResult Sockelausgabe(Lowboard& e, RunContext& c);
StepResult Sockelwerte(Lowboard& e, RunContext& c);
StepResult Ausgabemasse(Lowboard& e, RunContext& c);
StepResult Mindesthoehe(Lowboard& e, RunContext& c);
StepResult Positionsnummer(Lowboard& e, RunContext& c);
StepResult Prozentaufschlag(Lowboard& e, RunContext& c);
StepResult Kontaktbox(Lowboard& e, RunContext& c);
StepResult Kombination(Lowboard& e, RunContext& c);
StepResult Beleuchtung(Lowboard& e, RunContext& c);
StepResult Beleuchtungsfixpreis(Lowboard& e, RunContext& c);
StepResult Suchliste(Lowboard& e, RunContext& c);
StepResult Platzhalter(Lowboard& e, RunContext& c);
StepResult Buersten(Lowboard& e, RunContext& c);
StepResult Lautsprecher(Lowboard& e, RunContext& c);
StepResult Umriss(Lowboard& e, RunContext& c);
StepResult Oberstes(Lowboard& e, RunContext& c);
StepResult Kinder(Lowboard& e, RunContext& c);

// ----- The TARVO lowboard's block ---------------------------------------------------------------------------------

StepResult TarvoSondermasse(Lowboard& e, RunContext& c);
StepResult TarvoFrontcodes(Lowboard& e, RunContext& c);
StepResult TarvoOptionen(Lowboard& e, RunContext& c);
StepResult TarvoFrontregeln(Lowboard& e, RunContext& c);
StepResult TarvoStandardausfuehrung(Lowboard& e, RunContext& c);
StepResult TarvoFronttyp(Lowboard& e, RunContext& c);
StepResult TarvoStoffklappen(Lowboard& e, RunContext& c);
StepResult TarvoStofffront(Lowboard& e, RunContext& c);
StepResult TarvoSoundhinweis(Lowboard& e, RunContext& c);
StepResult TarvoSoundmodell(Lowboard& e, RunContext& c);
StepResult TarvoDurchlassinfos(Lowboard& e, RunContext& c);
StepResult TarvoDeckplatte(Lowboard& e, RunContext& c);
StepResult TarvoDeckplattenstatus(Lowboard& e, RunContext& c);
StepResult TarvoSubwoofer(Lowboard& e, RunContext& c);
StepResult TarvoTVHalter(Lowboard& e, RunContext& c);
StepResult TarvoLadrix(Lowboard& e, RunContext& c);
StepResult TarvoLirvan(Lowboard& e, RunContext& c);
StepResult TarvoKabelkanal(Lowboard& e, RunContext& c);
StepResult TarvoKabeldurchlass(Lowboard& e, RunContext& c);
StepResult TarvoSondermassPruefung(Lowboard& e, RunContext& c);
StepResult TarvoEinlegeboeden(Lowboard& e, RunContext& c);
StepResult TarvoDeckplattenVorwert(Lowboard& e, RunContext& c);
StepResult TarvoAnimation(Lowboard& e, RunContext& c);
StepResult TarvoTxlInfo(Lowboard& e, RunContext& c);

// How a TARVO element prices the top-plate pieces it owns: a lowboard at the piece's place, with the shortening
// text, the processing table and its limits, within 0.1; a wall unit 10 left of its right edge, with the
// processing texts only, within 0.001.
struct Stueckpreise {
    bool lowboard = true;
    double toleranz = 0.1;
};
StepResult PreiseDeckplattenstuecke(Lowboard& e, RunContext& c, const Stueckpreise& art);
// The subwoofer hint and text of the openings counted (the text on the target object).
void EinzelnerSubwoofer(Lowboard& e, RunContext& c, QvLong anzahl, const std::string& modell, CPO_QV* ziel);
// The text of a connectivity top unit on the element and its visible sides.
void LirvanText(Lowboard& e, RunContext& c);

// ----- The TARVO wall unit's block ----------------------------------------------------------------------------------

StepResult HaengeSondermasse(Lowboard& e, RunContext& c);
StepResult HaengeOptionen(Lowboard& e, RunContext& c);
StepResult HaengeDekorfront(Lowboard& e, RunContext& c);
StepResult HaengeStofffront(Lowboard& e, RunContext& c);
StepResult AnschlagwechselKlappe(Lowboard& e, RunContext& c);
StepResult HaengeSockel(Lowboard& e, RunContext& c);
StepResult HaengeMindesthoehe(Lowboard& e, RunContext& c);
StepResult HaengeDeckplattenbox(Lowboard& e, RunContext& c);
StepResult HaengeDeckplatte(Lowboard& e, RunContext& c);
StepResult HaengeSubwoofer(Lowboard& e, RunContext& c);
StepResult HaengeTVHalter(Lowboard& e, RunContext& c);
StepResult HaengeLadrix(Lowboard& e, RunContext& c);
StepResult HaengeLirvan(Lowboard& e, RunContext& c);

// ----- The VESKA lowboard's block ---------------------------------------------------------------------------------

StepResult VeskaPreisgruppe(Lowboard& e, RunContext& c);
StepResult VeskaRaumteilerVomNachbarn(Lowboard& e, RunContext& c);
StepResult VeskaDesign(Lowboard& e, RunContext& c);
StepResult VeskaBlenden(Lowboard& e, RunContext& c);
StepResult VeskaTiefe(Lowboard& e, RunContext& c);
StepResult VeskaRaumteiler(Lowboard& e, RunContext& c);
StepResult VeskaOptionen(Lowboard& e, RunContext& c);
StepResult VeskaFronten(Lowboard& e, RunContext& c);
StepResult VeskaStofffront(Lowboard& e, RunContext& c);
StepResult VeskaSoundsystem(Lowboard& e, RunContext& c);
StepResult VeskaKlappenwechsel(Lowboard& e, RunContext& c);
StepResult VeskaSeitenblendenset(Lowboard& e, RunContext& c);
StepResult VeskaSubwoofer(Lowboard& e, RunContext& c);
StepResult VeskaTVHalter(Lowboard& e, RunContext& c);
StepResult VeskaLadrix(Lowboard& e, RunContext& c);
StepResult VeskaInnenschub(Lowboard& e, RunContext& c);
StepResult VeskaKabeloeffnungBoden(Lowboard& e, RunContext& c);
StepResult VeskaDeckplatte(Lowboard& e, RunContext& c);
StepResult VeskaBeleuchtungsfixpreis(Lowboard& e, RunContext& c);
StepResult VeskaGriffleiste(Lowboard& e, RunContext& c);
StepResult VeskaNachbarngroesse(Lowboard& e, RunContext& c);
StepResult VeskaEinlegeboeden(Lowboard& e, RunContext& c);

// ----- What the blocks of the VESKA family (VESKA, PRAVEL, MIRAL, LUMBRA) share ----------------------------------

namespace linie {

// The element's model (inherited string 10501).
std::string Artikel(const CPO_QV& e);
// A colour surcharge of the element (row by width and height 0.0) owned by the element, booked even for an empty
// article; returns the price text.
std::string Farbaufpreis(Lowboard& e, const QvLong (&slot)[2], const std::string& zeile);

// The side panels and fascia infos of the VESKA family; with the room-divider infos.
void Blendeninfos(CPO_QV& e);
void Seitenblendeninfos(CPO_QV& e);
void BlendenUndGroesse(Lowboard& e, RunContext& c, void (ZelvaroUtil::*sondergroesse)(CPO_QV*));
void FlexibleTiefe(CPO_QV& e);
void Tiefenhinweise(CPO_QV& e, bool tiefenkuerzungBegrenzt);
void WhstwSuffix(CPO_QV& e);
// The finish sets the carcass frame colour and is checked against the program.
void Zargenfarbe(CPO_QV& e, const std::string& finish);
// The decor front option the carcass, its front material and its fabric-standard flag or the decor raster keep.
void Dekorfront(CPO_QV& e);
// The decor and fabric front options the element's front material and its fabric-standard flag keep.
void Frontoptionen(CPO_QV& e);
std::string TVHalterText(Lowboard& e, CPO_QV& halter);
void TVHalterKabeldurchlass(Lowboard& e, RunContext& c, QvLong k536);

// How a line writes the chargers' positions in option 537.
struct Ladeform {
    std::string praefix;                      // put before the positions
    bool rechtsLinksAlsLinksRechts = false;   // "RL" is written "LR"
    bool nurMitPosition = false;              // nothing is written while no charger names its position
};
void Ladrix(Lowboard& e, RunContext& c, const Ladeform& form);
void Basisoption(CPO_QV& e, QvLong option, const std::string& basistyp);
// One subwoofer opening in the group is priced with its model in option 538; an element shallower than the
// minimum depth or a second opening is a hint.
void SubwooferDerGruppe(Lowboard& e, RunContext& c, double mindesttiefe);

}  // namespace linie

// ----- The PRAVEL lowboard's block --------------------------------------------------------------------------------

StepResult PravelUebertragung(Lowboard& e, RunContext& c);
StepResult PravelBlenden(Lowboard& e, RunContext& c);
StepResult PravelOptionen(Lowboard& e, RunContext& c);
StepResult PravelSoundsystem(Lowboard& e, RunContext& c);
StepResult PravelKorpus(Lowboard& e, RunContext& c);
StepResult PravelUmriss(Lowboard& e, RunContext& c);
StepResult PravelSockelausgabe(Lowboard& e, RunContext& c);
StepResult PravelSoundsockel(Lowboard& e, RunContext& c);
StepResult PravelSockelbox(Lowboard& e, RunContext& c);
StepResult PravelTVHalter(Lowboard& e, RunContext& c);
StepResult PravelLadrix(Lowboard& e, RunContext& c);
StepResult PravelAusgabe(Lowboard& e, RunContext& c);
StepResult PravelBeleuchtung(Lowboard& e, RunContext& c);
StepResult PravelStapelhinweis(Lowboard& e, RunContext& c);

// ----- The MIRAL lowboard's block ---------------------------------------------------------------------------------

StepResult MiralBlenden(Lowboard& e, RunContext& c);
StepResult MiralTiefe(Lowboard& e, RunContext& c);
StepResult MiralFronten(Lowboard& e, RunContext& c);
StepResult MiralDorskTexte(Lowboard& e, RunContext& c);
StepResult MiralTVHalter(Lowboard& e, RunContext& c);
StepResult MiralLadrix(Lowboard& e, RunContext& c);
StepResult MiralDeckplatte(Lowboard& e, RunContext& c);
StepResult MiralGriffleiste(Lowboard& e, RunContext& c);

// ----- The LUMBRA lowboard's block --------------------------------------------------------------------------------

StepResult LumbraAbwurf(Lowboard& e, RunContext& c);
StepResult LumbraSeitenblenden(Lowboard& e, RunContext& c);
StepResult LumbraVomNachbarn(Lowboard& e, RunContext& c);
StepResult LumbraInfos(Lowboard& e, RunContext& c);
StepResult LumbraSchubladeTV(Lowboard& e, RunContext& c);
StepResult LumbraOptionen(Lowboard& e, RunContext& c);
StepResult LumbraFussschiene(Lowboard& e, RunContext& c);
StepResult LumbraFilzvorhang(Lowboard& e, RunContext& c);
StepResult LumbraFarben(Lowboard& e, RunContext& c);
StepResult LumbraFronten(Lowboard& e, RunContext& c);
StepResult LumbraSoundsystemGewaehlt(Lowboard& e, RunContext& c);
StepResult LumbraSondermasse(Lowboard& e, RunContext& c);
StepResult LumbraSubwoofer(Lowboard& e, RunContext& c);
StepResult LumbraTVHalter(Lowboard& e, RunContext& c);
StepResult LumbraLadrix(Lowboard& e, RunContext& c);
StepResult LumbraDeckplatte(Lowboard& e, RunContext& c);
StepResult LumbraLetzteBreite(Lowboard& e, RunContext& c);

// ----- The UVEN lowboard's and board's block -----------------------------------------------------------------------

StepResult UvenLedLinie(Lowboard& e, RunContext& c);
StepResult UvenBlenden(Lowboard& e, RunContext& c);
StepResult UvenAusfuehrung(Lowboard& e, RunContext& c);
StepResult UvenLadrix(Lowboard& e, RunContext& c);
StepResult UvenSoundpositionen(Lowboard& e, RunContext& c);
StepResult UvenBeschriftung(Lowboard& e, RunContext& c);
StepResult UvenSoundtexte(Lowboard& e, RunContext& c);
StepResult UvenAnstellsituation(Lowboard& e, RunContext& c);
StepResult UvenBeleuchtung(Lowboard& e, RunContext& c);
StepResult UvenFarbaufpreis(Lowboard& e, RunContext& c);
StepResult UvenVerkaufstiefe(Lowboard& e, RunContext& c);
StepResult UvenAusgabe10726(Lowboard& e, RunContext& c);
StepResult UvenUmriss(Lowboard& e, RunContext& c);
StepResult UvenBoardAusfuehrung(Lowboard& e, RunContext& c);
StepResult UvenBoardMasse(Lowboard& e, RunContext& c);
StepResult UvenBoardZubehoertext(Lowboard& e, RunContext& c);
StepResult UvenBoardUmriss(Lowboard& e, RunContext& c);
StepResult UvenBoardNachbarhinweis(Lowboard& e, RunContext& c);

// ----- The GRENT lowboard's block ----------------------------------------------------------------------------------

StepResult GrentBlenden(Lowboard& e, RunContext& c);
StepResult GrentOptionen(Lowboard& e, RunContext& c);
StepResult GrentDekorfront(Lowboard& e, RunContext& c);
StepResult GrentBeschriftung(Lowboard& e, RunContext& c);

}  // namespace zelvaro_pipelines::lowboard
