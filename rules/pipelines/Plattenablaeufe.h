// The step tables of the plates and panels around a carcass: the plain, fireplace and bottom plates, the
// top-plate line and the cover plates; the base-frame line and its frame parts; the room-divider and back-wall
// containers; the side panel and the back wall.
#pragma once

#include <string>

#include "frame/ZelvaroBase.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/Ablauf.h"

namespace zelvaro_pipelines {

// The element's body box, the step the plates, containers and panels begin their own work with.
template <class Obj>
StepResult Koerper(Obj& e, RunContext&) {
    zelvaro_rules::Koerperbox(&e);
    return StepResult::Weiter;
}

ZELVARO_BAUTEIL_TABELLE(Deckplattenablauf)
ZELVARO_BAUTEIL_TABELLE(EmbrixDeckplattenablauf)
ZELVARO_BAUTEIL_TABELLE(Bodenplattenablauf)
ZELVARO_BAUTEIL_TABELLE(Gestelllinienablauf)
ZELVARO_BAUTEIL_TABELLE(Gestellteilablauf)
ZELVARO_BAUTEIL_TABELLE(Raumteilercontainerablauf)
ZELVARO_BAUTEIL_TABELLE(Rueckwandcontainerablauf)
ZELVARO_BAUTEIL_TABELLE(Seitenblendenablauf)
ZELVARO_BAUTEIL_TABELLE(Rueckwandablauf)

// A top-plate line: a component that reads the finish its pieces carry from the execution memory of its owners.
class DeckplattenLinie : public C_ZELVARO_CL {
public:
    // The execution the piece is to carry under the key: the toolbox rule, writing no log line and recording
    // only for a piece of a pre-configured combination.
    std::string GetAusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key);
};

// The top-plate line: finish from its owners, article by the material family, contact face for side panels.
struct Deckplattenlinienablauf {
    using Objekt = DeckplattenLinie;
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<DeckplattenLinie> Deckplattenlinienablauf::Steps<DeckplattenLinie>();

// The cover plates (the plain and the TARVO one): support check by their carriers, the TV holders below as
// "TOP_PROPERTIES", processing notes and marks, NCS surcharge; each class's row in Abdeckplatten.def says how.
struct Abdeckplattenablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO> Abdeckplattenablauf::Steps<C_ZELVARO_MASTERPO>();

}  // namespace zelvaro_pipelines
