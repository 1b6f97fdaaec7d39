// The state rules of a TV holder, written once and walked by the holder of every line that has one (TARVO, which
// also serves the elements of the other lines, the stands and OEM models, and LUMBRA). The holder keeps its state
// in longs of its own; the steps carry it from pass to pass (blocked passage, element above with a holder, previous
// state, charger exclusion, cable opening). The line is the class whose table runs: its own class id marks the
// holder for the host's touch tests.
//
// A line's holder table keeps its pass state in tvhalter::Zustand, or in a state of its own derived from it, which
// takes the steps below through Teilschritt.
#pragma once

#include <string>

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// Equipment the element excludes: the long deleted on every object of the class under the element.
void BeiAllenLoeschen(CPO_QV* oben, QvLong klasse, QvLong id);

// Some front assembly under the element is a drawer front ("SL"), which leaves no room for a holder's passage.
bool HatSchubladenfront(CPO_QV* oben);

namespace tvhalter {

// Holder states (long 7900606): 0 or absent none, 1 placed, 2 cable opening only, negative switched off.
inline constexpr QvLong kKeiner = 0;
inline constexpr QvLong kPlatziert = 1;
inline constexpr QvLong kKabeloeffnung = 2;

// What one pass of a holder reads once and its later steps use.
struct Zustand {
    CPO_QV* oben = nullptr;      // the element: the holder's topmost planning object
    std::string obenProgramm;    // the element's program code
    bool verschoben = false;     // the base evaluation moved the holder
    bool blockiert = false;      // something above touches the holder's passage
    bool schubladeDarunter = false;  // a LUMBRA drawer ("SL") in the element
    QvLong zustand = kKeiner;    // the state this pass works with
};

// The state rules every line's holder walks, in this order: world corner saved and base evaluation; element,
// moved and blocked read; the standard cable-opening label; the position check of the holders; a blocked passage
// that was not moved loses its state; the element above with a placed holder makes this one a cable opening (and
// only its cause going away undoes that); the state read for the pass.
StepResult Vorbereiten(C_ZELVARO_CL& halter, RunContext& context, Zustand& zustand);
StepResult StandardKabeloeffnung(C_ZELVARO_CL& halter, RunContext& context);
StepResult Positionspruefung(C_ZELVARO_CL& halter, RunContext& context);
StepResult Zustandsregeln(C_ZELVARO_CL& halter, RunContext& context, Zustand& zustand);
// An active holder, in the pass that activates it, removes the element's chargers and docking ports where the
// element does not combine them.
StepResult Ladeausschluss(C_ZELVARO_CL& halter, RunContext& context, Zustand& zustand);
// State 2: the cable opening's machining id, passage, label and surcharge.
StepResult Kabeloeffnung(C_ZELVARO_CL& halter, RunContext& context, Zustand& zustand);
// The state of this pass remembered for the next; then the children.
StepResult Abschluss(C_ZELVARO_CL& halter, RunContext& context, Zustand& zustand);

}  // namespace tvhalter

}  // namespace zelvaro_pipelines
