// The shared steps of the lowboard pipeline, the row a master gives them and the pass state every line's state
// derives from, for the pipeline's own source files: the shared steps (Lowboardablauf.cpp) and the lines' blocks
// and rows (tarvo/TarvoLowboard.cpp, tarvo/TarvoLowboardablauf.cpp, ...). A master's row names the steps it walks,
// in its order, and the parameters its line gives the shared steps.
#pragma once

#include <array>
#include <string>

#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvBase.h"
#include "rules/kit/RuleSupport.h"
#include "rules/panels/Raumteilerwahl.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/lowboard/Lowboardablauf.h"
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

// What a pass of every lowboard master reads once and later steps use; a line's state derives from it.
struct Zustand {
    const Zeile* zeile = nullptr;  // the master's row, set by its table's Beginn()
    CPO_QV* oben = nullptr;   // top object
    bool dorskOben = false;   // DORSK flag of the top object
    bool dorskEigen = false;  // DORSK flag of the element
    bool projektor = false;   // the element is a projector element
    ZelvaroSockelvorgabe sockelvorgabe;  // the standard set-up as the first plinth transfer pass read it
};

// The state a master's pass starts with: the line's state, holding the master's row.
template <class LinienZustand>
LinienZustand ZustandMitZeile(const Zeile& zeile) {
    LinienZustand zustand{};
    zustand.zeile = &zeile;
    return zustand;
}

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

// ----- The shared steps, in the order of the fullest master ----------------------------------------------------------

StepResult Weltposition(Lowboard& e, RunContext& c, Zustand& z);
StepResult SockelfarbeVomNachbarn(Lowboard& e, RunContext& c);
StepResult SockelVorlauf(Lowboard& e, RunContext& c, Zustand& z);
StepResult Hoehengruppe(Lowboard& e, RunContext& c);
StepResult Basis(Lowboard& e, RunContext& c);
StepResult SockelfarbeLokal(Lowboard& e, RunContext& c);
StepResult SockelfarbeSchalten(Lowboard& e, RunContext& c);
StepResult SockelfarbeWeitergeben(Lowboard& e, RunContext& c);
StepResult Herkunft(Lowboard& e, RunContext& c);
StepResult Schubladenaufpreis(Lowboard& e, RunContext& c);
StepResult Verschoben(Lowboard& e, RunContext& c);
StepResult Nachbarn(Lowboard& e, RunContext& c, Zustand& z);
StepResult Verbindungsfuss(Lowboard& e, RunContext& c);
StepResult Stapelpruefung(Lowboard& e, RunContext& c);
StepResult Unterbau(Lowboard& e, RunContext& c);
StepResult Mittelsteg(Lowboard& e, RunContext& c);
StepResult Kontaktboxen(Lowboard& e, RunContext& c, Zustand& z);
StepResult Anschlagwechsel(Lowboard& e, RunContext& c);
StepResult Korpus(Lowboard& e, RunContext& c, Zustand& z);
StepResult KorpusUeberSockel(Lowboard& e, RunContext& c, Zustand& z);
StepResult SockelNachlauf(Lowboard& e, RunContext& c, Zustand& z);
StepResult Korpushoehe(Lowboard& e, RunContext& c);
StepResult Sockelausgabe(Lowboard& e, RunContext& c);
StepResult Sockelwerte(Lowboard& e, RunContext& c);
StepResult Ausgabemasse(Lowboard& e, RunContext& c);
StepResult Mindesthoehe(Lowboard& e, RunContext& c);
StepResult Positionsnummer(Lowboard& e, RunContext& c);
StepResult Prozentaufschlag(Lowboard& e, RunContext& c, Zustand& z);
StepResult Kontaktbox(Lowboard& e, RunContext& c);
StepResult Kombination(Lowboard& e, RunContext& c);
StepResult Beleuchtung(Lowboard& e, RunContext& c, Zustand& z);
StepResult Beleuchtungsfixpreis(Lowboard& e, RunContext& c, Zustand& z);
StepResult Suchliste(Lowboard& e, RunContext& c);
StepResult Platzhalter(Lowboard& e, RunContext& c);
StepResult Buersten(Lowboard& e, RunContext& c, Zustand& z);
StepResult Lautsprecher(Lowboard& e, RunContext& c);
StepResult Umriss(Lowboard& e, RunContext& c, Zustand& z);
StepResult Oberstes(Lowboard& e, RunContext& c, Zustand& z);
StepResult Kinder(Lowboard& e, RunContext& c);

// ----- Steps several lines share beyond the fullest master -----------------------------------------------------------

// A carcass with an exchangeable flap changes its hinge side (TARVO wall unit, VESKA, MIRAL, GRENT).
StepResult Klappenwechsel(Lowboard& e, RunContext& c);
// The wall fitting and the two master longs, without a plinth height of the element (PRAVEL, GRENT).
StepResult SockelausgabeOhneSockelhoehe(Lowboard& e, RunContext& c);

}  // namespace zelvaro_pipelines::lowboard
