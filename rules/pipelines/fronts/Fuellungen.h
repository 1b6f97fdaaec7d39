// The front infills of a carcass's fittings (drawers, door containers, flaps and sound systems) share their
// steps: separator shelves above and below, the label and the graphic child, the infill surcharge, and the steps of
// their own kinds. Each class's row in Fuellungen.cpp lists the steps it runs, with its parameters. The drawer
// insert, placed inside a drawer, has a table of its own.
#pragma once

#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroBase.h"
#include "host/QvBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// The carcass a front part belongs to: its topmost planning object, the part itself when it stands alone.
CPO_QV* KorpusVon(CPO_QV* teil);

// An infill as its steps see it in one pass: what the early steps read and the later ones use.
class Fuellung : public C_ZELVARO_CL {
public:
    std::string grafikId;       // host string 1000
    std::string artikelcode;    // host string 1003
    std::string funktionsId;    // the function id the graphic and the surcharges use
    QvLong farbKey = 0;         // property id of the colour option
    std::string farbIdent;      // colour ident of the finish; empty while no ident is derived
    bool stKlappe = false;      // an ST flap
    CPO_QV* korpus = nullptr;   // topmost planning object
    CPO_QV* fitting = nullptr;  // the fitting that holds the infill
    CPO_QV* einsatz = nullptr;  // the infill's master insert
};

// The table of one infill class: its row in Fuellungen.cpp, by its class id.
template <QvLong klasse>
struct Fuellungsablauf {
    using Objekt = Fuellung;
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
template <>
StepTable<Fuellung> Fuellungsablauf<CLASS_SCHUBLADE>::Steps<Fuellung>();
template <>
template <>
StepTable<Fuellung> Fuellungsablauf<CLASS_TUERCONTAINER>::Steps<Fuellung>();
template <>
template <>
StepTable<Fuellung> Fuellungsablauf<CLASS_KLAPPE>::Steps<Fuellung>();
template <>
template <>
StepTable<Fuellung> Fuellungsablauf<CLASS_KLAPPE_SP>::Steps<Fuellung>();
template <>
template <>
StepTable<Fuellung> Fuellungsablauf<CLASS_KLAPPE_FYRON>::Steps<Fuellung>();
template <>
template <>
StepTable<Fuellung> Fuellungsablauf<CLASS_KLAPPE_EMBRIX>::Steps<Fuellung>();
template <>
template <>
StepTable<Fuellung> Fuellungsablauf<CLASS_SOUNDSYSTEM>::Steps<Fuellung>();

// The drawer insert: its article, its position and the carcass data of its table "SLEGroup". Its pass keeps whether
// the insert is booked: one that is not books nothing and writes no carcass data.
struct SchubladeneinsatzZustand {
    bool nichtGebucht = false;
};
struct Schubladeneinsatzablauf {
    using Zustand = SchubladeneinsatzZustand;
    template <class Obj>
    static StepTable<Obj, SchubladeneinsatzZustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, SchubladeneinsatzZustand> Schubladeneinsatzablauf::Steps<C_ZELVARO_CL>();

}  // namespace zelvaro_pipelines

namespace zelvaro_pipelines {

// The sound-system property object: the chosen sound system, the top object's suffix, its positions and the error
// text of an incomplete split system.
struct Soundeigenschaftablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_CL> Soundeigenschaftablauf::Steps<C_ZELVARO_CL>();

}  // namespace zelvaro_pipelines
