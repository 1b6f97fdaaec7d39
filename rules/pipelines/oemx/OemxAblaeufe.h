// The OEMX range: the four masters (lowboard, sideboard, table, wall unit) share one pipeline of mounting type,
// base evaluation, executions, boxes, neighbour tables, planning group, generated top plate, mounting method, side
// panels, special sizes and label; each master's row (OemxMaster.cpp) lists the steps it walks and holds its
// parameters. The top-plate piece of the masters' generated line and the TV holder under a master have tables of
// their own.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroBase.h"
#include "host/QvBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

namespace oemx {

// Executions of a master: finish, finish copy, opening and rear-wall cut-out.
inline constexpr QvLong kAusfFarbe = 500;
inline constexpr QvLong kAusfFarbkopie = 618;
inline constexpr QvLong kAusfOeffnung = 644;
inline constexpr QvLong kAusfRueckwand = 646;
// The re-mapped colour of the lowboard.
inline constexpr QvLong kAusfUmgeschluesselt = 630;

// Ids of the contact boxes laid over a master, in the order laid; 0 ends the list.
using Boxen = std::array<QvLong, 3>;

// A master's parameters of the pipeline's steps.
struct Zeile {
    // The depth offset of the body is read and shortens the body and contact boxes.
    bool tiefenversatz = false;
    // The set-up type and its plinth height are read.
    bool aufstellart = false;
    // The executions 644 (opening) and 618 (finish copy) are read; 644 tagged always, 618 on the lowboard.
    bool oeffnungUndKopie = false;
    bool kopieMarkieren = false;
    // Opening text under 644 and finish under 618 on every pass (the wall unit writes them for a door carcass only).
    bool oeffnungstext = false;
    // The body box is laid besides the contact boxes.
    bool koerper = false;
    Boxen kontaktboxen{};
    // The generated top plate without its composite table (the lowboard keeps its own).
    bool deckplatteOhneTabelle = false;
    // Flags of the OEM mounting method: graphic below the element, connecting feet.
    bool montageUnten = false;
    bool verbindungsfuesse = false;
};

// What a master's pass hands from step to step.
struct Zustand {
    const Zeile* zeile = nullptr;
    std::string konstruktionstyp;
    double tiefenversatz = 0.0;
    std::string aufstellart;
    double sockelhoehe = 0.0;
    double anfangshoehe = 0.0;
    QvLong keyFarbe = 0;
    QvLong keyKopie = 0;
    QvLong keyOeffnung = 0;
    std::string farbtext;
};

// ----- The masters' steps (OemxMaster.cpp) ---------------------------------------------------------------------

StepResult AufstellartVomNachbarn(C_ZELVARO_MASTERPO& e, RunContext& c);
StepResult Montageposition(C_ZELVARO_MASTERPO& e, RunContext& c);
StepResult Werte(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z);
StepResult Ausfuehrungen(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z);
StepResult Rueckwand(C_ZELVARO_MASTERPO& e, RunContext& c);
StepResult Koerperboxen(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z);
StepResult Eigenschaftsuebertragung(C_ZELVARO_MASTERPO& e, RunContext& c);
StepResult AufstellartFuerNachbarn(C_ZELVARO_MASTERPO& e, RunContext& c);
StepResult Planungsgruppe(C_ZELVARO_MASTERPO& e, RunContext& c);
StepResult Deckplatte(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z);
StepResult Montageart(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z);
StepResult Sondermasse(C_ZELVARO_MASTERPO& e, RunContext& c);
StepResult BuersteVertikal(C_ZELVARO_MASTERPO& e, RunContext& c);
StepResult UmgeschluesselteFarbe(C_ZELVARO_MASTERPO& e, RunContext& c);
StepResult Anfangshoehe(C_ZELVARO_MASTERPO& e, RunContext& c);
StepResult Drehtuer(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z);
StepResult Beschriftung(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z);

}  // namespace oemx

// The step table of one OEMX master, by its class id; its row and steps stand in OemxMaster.cpp.
template <QvLong klasse>
struct OemxMasterablauf {
    using Zustand = oemx::Zustand;
    static Zustand Beginn();
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};

#define ZELVARO_OEMX_MASTERABLAUF(klasse)                                               \
    template <>                                                                         \
    oemx::Zustand OemxMasterablauf<klasse>::Beginn();                                   \
    template <>                                                                         \
    template <>                                                                         \
    StepTable<C_ZELVARO_MASTERPO, oemx::Zustand> OemxMasterablauf<klasse>::Steps<C_ZELVARO_MASTERPO>();

ZELVARO_OEMX_MASTERABLAUF(CLASS_OEMX_PO_LOWBOARD)
ZELVARO_OEMX_MASTERABLAUF(CLASS_OEMX_PO_SIDEBOARD)
ZELVARO_OEMX_MASTERABLAUF(CLASS_OEMX_PO_TISCH)
ZELVARO_OEMX_MASTERABLAUF(CLASS_OEMX_PO_HAENGEELEMENT)

#undef ZELVARO_OEMX_MASTERABLAUF

namespace oemx {

// What a top-plate piece's pass hands from step to step: its owners, the finish and family, the articles and the
// print text.
struct DeckplattenZustand {
    CPO_QV* besitzer = nullptr;
    std::vector<std::string> besitzerGuids;  // one per row of the piece's owner table
    std::string hersteller;
    std::string programm;
    std::string artikel;  // the owner's article
    QvLong key647 = 0;
    QvLong key531 = 0;
    QvLong key630 = 0;
    QvLong key520 = 0;
    std::string ausfuehrung;
    std::string familie;
    double staerke = 0.0;
    double maxLaenge = 0.0;
    bool furnier = false;
    std::string plattenartikel;
    std::string durchgehendArtikel;
    std::string druckOhnePreis;
    std::string druck;
};

// What a TV holder's pass hands from step to step: its carcass (the top object) and the measured row.
struct TVHalterZustand {
    CPO_QV* oben = nullptr;
    std::string hersteller;
    std::string programm;
    std::string artikelcode;
    QvLong zustand = 0;
    std::string groesse;
    double grenze = 0.0;
    QvLong key645 = 0;
    QvPoint3 mitte{};    // midpoint of the carcass's corners P1 and P2, in the holder's frame
    QvPoint3 zentrum{};  // centre of the row, in the holder's frame
    int schritte = 0;    // steps of the row walks taken, within kSchrittbudget
};

// The steps the row walks and the search for the centre's carcass may take in one pass together.
inline constexpr int kSchrittbudget = 20;

}  // namespace oemx

// The top-plate piece of the masters' generated line (OemxDeckplatte.cpp).
struct OemxDeckplattenablauf {
    using Zustand = oemx::DeckplattenZustand;
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, oemx::DeckplattenZustand> OemxDeckplattenablauf::Steps<C_ZELVARO_CL>();

// The TV holder under a master (OemxTVHalter.cpp).
struct OemxTVHalterablauf {
    using Zustand = oemx::TVHalterZustand;
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, oemx::TVHalterZustand> OemxTVHalterablauf::Steps<C_ZELVARO_CL>();

}  // namespace zelvaro_pipelines
