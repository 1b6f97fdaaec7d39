// The equipment every lowboard line reads: the TV holder (its state, cable opening, holder and mount-model
// articles), the cable duct, the wireless charging pad and the subwoofer opening (offered only where the element
// allows them, removing each other, priced), and the TARVO, VESKA and PRAVEL front assemblies (flap, drawer or
// fabric flap).
//
// The TV holder keeps its state in longs of its own; the steps that carry the state from pass to pass (blocked
// passage, element above with a holder, previous state, charger exclusion, cable opening) are written once here and
// serve the holder of every line: the line is the class whose table runs (its own class id marks the holder for the
// host's touch tests).
#pragma once

#include <any>
#include <string>

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// The TARVO TV holder, also under the elements of the other lines, stands and OEM models.
struct TarvoTVHalterablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_CL> TarvoTVHalterablauf::Steps<C_ZELVARO_CL>();

// The cable duct, the charging pad and the subwoofer opening of an element.
struct Kabelkanalablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_CL> Kabelkanalablauf::Steps<C_ZELVARO_CL>();

struct Ladrixablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_CL> Ladrixablauf::Steps<C_ZELVARO_CL>();

struct Subwooferoeffnungablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_CL> Subwooferoeffnungablauf::Steps<C_ZELVARO_CL>();

// The TARVO front assembly.
struct TarvoFrontablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_CL> TarvoFrontablauf::Steps<C_ZELVARO_CL>();

// The PRAVEL front assembly.
ZELVARO_BAUTEIL_TABELLE(PravelFrontablauf)

// What the front assemblies of the lines share; their texts go under the ids the assembly data names through
// zelvaro_rules::TextUnterId and Textplatz.
namespace front {

// What every front reads first: its maker and program into the pass; returns its top object.
CPO_QV* Herkunft(CPO_QV& front, RunContext& context);
// A long the assembly data names (0 when none).
QvLong Baugruppenwert(CPO_QV& front, const std::string& key);
// The front's kind: its suffix feature.
std::string Suffix(const CPO_QV& front);
// A switch request (the long under the id equal to the value) toggles the front's kind, its suffix, between none
// and the kind; the request is consumed.
void Wechsel(CPO_QV& front, QvLong anfrage, QvLong wert, const std::string& art);
// The front offers the switch under the id to the host's touch tests: object key and contact box.
void Wechselbar(CPO_QV& front, QvLong id);

}  // namespace front

// The VESKA front assembly.
ZELVARO_BAUTEIL_TABELLE(VeskaFrontablauf)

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
    std::any linie;              // what the line's own steps keep for the pass
};

inline Zustand& ZustandOf(RunContext& context) { return std::any_cast<Zustand&>(context.zustand); }

// The state rules every line's holder walks, in this order: world corner saved and base evaluation; element,
// moved and blocked read; the standard cable-opening label; the position check of the holders; a blocked passage
// that was not moved loses its state; the element above with a placed holder makes this one a cable opening (and
// only its cause going away undoes that); the state read for the pass.
StepResult Vorbereiten(C_ZELVARO_CL& halter, RunContext& context);
StepResult StandardKabeloeffnung(C_ZELVARO_CL& halter, RunContext& context);
StepResult Positionspruefung(C_ZELVARO_CL& halter, RunContext& context);
StepResult Zustandsregeln(C_ZELVARO_CL& halter, RunContext& context);
// An active holder, in the pass that activates it, removes the element's chargers and docking ports where the
// element does not combine them.
StepResult Ladeausschluss(C_ZELVARO_CL& halter, RunContext& context);
// State 2: the cable opening's machining id, passage, label and surcharge.
StepResult Kabeloeffnung(C_ZELVARO_CL& halter, RunContext& context);
// The state of this pass remembered for the next; then the children.
StepResult Abschluss(C_ZELVARO_CL& halter, RunContext& context);

}  // namespace tvhalter

}  // namespace zelvaro_pipelines
