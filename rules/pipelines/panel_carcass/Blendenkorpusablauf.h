// The panel carcass's pass: what its steps read once and share, and the steps kept in source files of their own
// (feet and plinth). The table itself is in Blendenkorpusablauf.cpp.
#pragma once

#include <string>

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// What one pass of the panel carcass reads once and later steps use; program, manufacturer, model and the finish
// key are in the run context itself.
struct BlendenkorpusZustand {
    std::string sockelausfuehrung;  // plinth execution: the value of option 506
    QvLong k506 = 0;                // its property id
    QvLong k507 = 0;                // property id of option 507: cable-duct execution
    QvLong k508 = 0;                // property id of option 508: room-divider execution
    QvLong k516 = 0;                // property id of option 516
    std::string fussname;           // "EDGEFUSS", "BRIDGE", "BLADE", "ALUFUSS" or "SOCKEL"
    double fusshoehe = 0.0;
    bool aufFuessen = false;        // its bottom lies at or below the foot height
    std::string konstruktion;       // construction type, read after the base evaluation
    bool fyron = false;
    bool embrix = false;
    bool frontenPlanbar = false;    // front-planning carcass
    QvLong kabelkanalVariante = 0;  // inherited long PID_CABLE_DUCT_SELECTED
    bool teilBesitzerGesehen = false;  // the top-plate step found one of its pieces: spine owners are searched
    QvLong ladrixKits = 0;             // charging kits booked so far in this pass
};

// The panel carcass: its 45 steps, traced.
struct Blendenkorpusablauf {
    using Zustand = BlendenkorpusZustand;
    template <class Obj>
    static StepTable<Obj, BlendenkorpusZustand> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO, BlendenkorpusZustand> Blendenkorpusablauf::Steps<C_ZELVARO_MASTERPO>();

namespace blendenkorpus {

// Feet and plinth: the plinth execution (option 506), the foot table, the feet or plinth child with its surcharge
// positions and the bridge or blade run, and the contact box with the lift onto the feet.
StepResult Sockelausfuehrung(C_ZELVARO_MASTERPO& carcass, RunContext& context, BlendenkorpusZustand& z);
StepResult Fusstabelle(C_ZELVARO_MASTERPO& carcass, RunContext& context, BlendenkorpusZustand& z);
StepResult FuesseUndSockel(C_ZELVARO_MASTERPO& carcass, RunContext& context, BlendenkorpusZustand& z);
StepResult FusskontaktUndHub(C_ZELVARO_MASTERPO& carcass, RunContext& context, BlendenkorpusZustand& z);

// Fireplace variants, cable duct, room divider, wall hanger and free TV holders.
StepResult FyronFarbe(C_ZELVARO_MASTERPO& carcass, RunContext& context);
StepResult Kabelkanal(C_ZELVARO_MASTERPO& carcass, RunContext& context, BlendenkorpusZustand& z);
StepResult Raumteiler(C_ZELVARO_MASTERPO& carcass, RunContext& context, BlendenkorpusZustand& z);
StepResult Wandhaenger(C_ZELVARO_MASTERPO& carcass, RunContext& context, BlendenkorpusZustand& z);
StepResult TVHalterWerte(C_ZELVARO_MASTERPO& carcass, RunContext& context);
StepResult TVHalterPlatzhalter(C_ZELVARO_MASTERPO& carcass, RunContext& context, BlendenkorpusZustand& z);
StepResult EmbrixAbstand(C_ZELVARO_MASTERPO& carcass, RunContext& context, BlendenkorpusZustand& z);
StepResult TVHalterTexte(C_ZELVARO_MASTERPO& carcass, RunContext& context, BlendenkorpusZustand& z);

// Order positions: the position number, top-plate pieces with "CA-TAB", spine parts and charging kits, sound
// option, chargers, front.
StepResult Positionsnummer(C_ZELVARO_MASTERPO& carcass, RunContext& context);
StepResult Deckplattenpositionen(C_ZELVARO_MASTERPO& carcass, RunContext& context, BlendenkorpusZustand& z);
StepResult Rueckgratpositionen(C_ZELVARO_MASTERPO& carcass, RunContext& context, BlendenkorpusZustand& z);
StepResult Soundoption(C_ZELVARO_MASTERPO& carcass, RunContext& context);
StepResult Ladegeraete(C_ZELVARO_MASTERPO& carcass, RunContext& context);
StepResult Frontaufpreis(C_ZELVARO_MASTERPO& carcass, RunContext& context, BlendenkorpusZustand& z);

}  // namespace blendenkorpus

}  // namespace zelvaro_pipelines
