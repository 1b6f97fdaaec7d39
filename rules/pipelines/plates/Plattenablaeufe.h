// The step tables of the plates and panels around a carcass: the plain, fireplace and bottom plates, the
// top-plate line and the cover plates; the base-frame line and its frame parts; the room-divider and back-wall
// containers; the side panel and the back wall; the rear top plate with its line, its spine parts and the
// carcass's genline helper. A table whose steps hand values on within a pass declares its pass state here.
#pragma once

#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroBase.h"
#include "host/CQvLevelOneCore.h"
#include "host/QvBase.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// The element's body box, the step the plates, containers and panels begin their own work with.
template <class Obj>
StepResult Koerper(Obj& e, RunContext&) {
    zelvaro_rules::Koerperbox(&e);
    return StepResult::Weiter;
}

ZELVARO_BAUTEIL_TABELLE(Deckplattenablauf)
ZELVARO_BAUTEIL_TABELLE(Bodenplattenablauf)
ZELVARO_BAUTEIL_TABELLE(Gestelllinienablauf)
ZELVARO_BAUTEIL_TABELLE(Raumteilercontainerablauf)
ZELVARO_BAUTEIL_TABELLE(Rueckwandcontainerablauf)
ZELVARO_BAUTEIL_TABELLE(Rueckwandablauf)
ZELVARO_BAUTEIL_TABELLE(Rueckdeckplattenlinie)
ZELVARO_BAUTEIL_TABELLE(GenlineHelferablauf)

// The fireplace top plate: its colour ident, read with its finish before the base evaluation, prices its article.
struct EmbrixZustand {
    std::string farbIdent;
};
struct EmbrixDeckplattenablauf {
    using Zustand = EmbrixZustand;
    template <class Obj>
    static StepTable<Obj, EmbrixZustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, EmbrixZustand> EmbrixDeckplattenablauf::Steps<C_ZELVARO_CL>();

// A frame part of the base-frame line: its owner, found first (the pass ends without one), and the articles of its
// variant that its pieces are booked and drawn from.
struct GestellteilZustand {
    CPO_QV* besitzer = nullptr;
    CQvVectorString artikel;
};
struct Gestellteilablauf {
    using Zustand = GestellteilZustand;
    template <class Obj>
    static StepTable<Obj, GestellteilZustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, GestellteilZustand> Gestellteilablauf::Steps<C_ZELVARO_CL>();

// The side panel: its option keys and side, what its probes found above and below it, its surcharge position and
// the topmost element it belongs to.
struct SeitenblendenZustand {
    QvLong k522 = 0;
    QvLong k511 = 0;
    std::string seite;
    double oben = 0.0;     // the part above the top-plate cut
    double unten = 0.0;    // how far the panel reaches down onto an open carcass below
    double abzug = 0.0;    // the part above a bottom plate
    CPO_QV* position = nullptr;
    CPO_QV* hoechstes = nullptr;
};
struct Seitenblendenablauf {
    using Zustand = SeitenblendenZustand;
    template <class Obj>
    static StepTable<Obj, SeitenblendenZustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, SeitenblendenZustand> Seitenblendenablauf::Steps<C_ZELVARO_CL>();

// The rear top plate: its owner (the pass ends without one), the owner's cut info and the number of the next
// spine part it lays.
struct RueckdeckplattenZustand {
    CPO_QV* besitzer = nullptr;
    CPO_QV* schnittinfo = nullptr;
    QvLong teilNummer = 0;
};
struct Rueckdeckplattenablauf {
    using Zustand = RueckdeckplattenZustand;
    template <class Obj>
    static StepTable<Obj, RueckdeckplattenZustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, RueckdeckplattenZustand> Rueckdeckplattenablauf::Steps<C_ZELVARO_CL>();

// A spine part of the rear top plate: the owner of its plate, found first (the pass ends without one).
struct RueckgratteilZustand {
    CPO_QV* besitzer = nullptr;
};
struct Rueckgratteilablauf {
    using Zustand = RueckgratteilZustand;
    template <class Obj>
    static StepTable<Obj, RueckgratteilZustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, RueckgratteilZustand> Rueckgratteilablauf::Steps<C_ZELVARO_CL>();

// A top-plate line: a component that reads the finish its pieces carry from the execution memory of its owners.
class DeckplattenLinie : public C_ZELVARO_CL {
public:
    // The execution the piece is to carry under the key: the toolbox rule, writing no log line and recording
    // only for a piece of a pre-configured combination.
    std::string GetAusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key);
};

// The top-plate line: finish from its owners, article by the material family, contact face for side panels. Its
// pass keeps the first owner (the pass ends without one) and the keys of its finish and design options.
struct DeckplattenlinienZustand {
    CPO_QV* besitzer = nullptr;
    QvLong k500 = 0;
    QvLong k520 = 0;
};
struct Deckplattenlinienablauf {
    using Objekt = DeckplattenLinie;
    using Zustand = DeckplattenlinienZustand;
    template <class Obj>
    static StepTable<Obj, DeckplattenlinienZustand> Steps();
};
template <>
StepTable<DeckplattenLinie, DeckplattenlinienZustand> Deckplattenlinienablauf::Steps<DeckplattenLinie>();

// The cover plates (the plain and the TARVO one): support check by their carriers, the TV holders below as
// "TOP_PROPERTIES", processing notes and marks, NCS surcharge; each class's row in Plattenablauf.cpp lists its
// steps and says which elements carry it. The pass keeps the contacts below the plate.
struct AbdeckplattenZustand {
    CQxStringDataTable* unten = nullptr;  // the contacts below, null when the host keeps none
};
template <QvLong klasse>
struct Abdeckplattenablauf {
    using Zustand = AbdeckplattenZustand;
    template <class Obj>
    static StepTable<Obj, AbdeckplattenZustand> Steps();
};
template <>
template <>
StepTable<C_ZELVARO_MASTERPO, AbdeckplattenZustand>
Abdeckplattenablauf<CLASS_PO_ABDECKPLATTE>::Steps<C_ZELVARO_MASTERPO>();
template <>
template <>
StepTable<C_ZELVARO_MASTERPO, AbdeckplattenZustand>
Abdeckplattenablauf<CLASS_TARVO_PO_ABDECKPLATTE>::Steps<C_ZELVARO_MASTERPO>();

}  // namespace zelvaro_pipelines
