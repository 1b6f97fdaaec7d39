// The VESKA rack under the carcasses, the open VESKA wall unit, the VESKA front assembly, the VESKA top-plate
// assemblies and pieces, and the small parts under a VESKA element: each its own step table.
#pragma once

#include <string>

#include "frame/ZelvaroBase.h"
#include "rules/kit/Aufpreise.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/topplates/Deckplattenstuecke.h"

namespace zelvaro_pipelines {

// The rack: on the floor, its colour passed on, labelled, a special colour priced, centred under its carcasses.
struct VeskaGestellablauf {
    // What one pass keeps: the colour option and its value.
    struct Zustand {
        QvLong farbKey = 0;
        std::string farbe;
    };
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO, VeskaGestellablauf::Zustand> VeskaGestellablauf::Steps<C_ZELVARO_MASTERPO>();

// The open wall unit: neighbours, satin and special colour of its inner back wall, label, wall fitting, minimum
// height, contact box and the combination check.
struct VeskaHaengeablauf {
    // What one pass keeps: the inner back wall's colour option and value, and the combination option.
    struct Zustand {
        QvLong rueckwandKey = 0;
        std::string rueckwand;
        QvLong kombinationKey = 0;
    };
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO, VeskaHaengeablauf::Zustand> VeskaHaengeablauf::Steps<C_ZELVARO_MASTERPO>();

// The special-colour surcharge of the rack and of the wall unit's inner back wall: a share of the element's own
// price by the colour family (a picker colour by the family of its picker property, a catalogue colour by its own),
// booked under the slot with its percentage text; nothing when the share is not above 0.
void VeskaSonderfarbe(CPO_QV& e, const RunContext& c, QvLong farbKey, const std::string& farbe,
                      const QvLong (&slot)[2], const char* artikel, const char* textKey,
                      zelvaro_rules::Besitzer besitzer);

// The VESKA front assembly (flap, drawer or fabric flap, its colour kept with its planning group).
struct VeskaFrontablauf {
    // What one pass of a front reads once and its later steps use.
    struct Zustand {
        CPO_QV* oben = nullptr;
        QvLong k500 = 0;
        std::string farbe;  // the carcass colour as the front inherits it
        QvLong funktion = 0;  // id of the front's function text
        QvLong erp = 0;       // id of the ERP front-function code on the top object
        bool links = false;
        bool rechts = false;
    };
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, VeskaFrontablauf::Zustand> VeskaFrontablauf::Steps<C_ZELVARO_CL>();

// The small parts under a VESKA element (the room divider also under a LUMBRA one): the room divider with its
// article, front and special-surface surcharges and the flag the element reads; the side-panel set at one end of a
// row with its set and execution surcharges; the interior mirror; the PELUNA docking port with its passage and the
// chargers and TV holders it keeps out.
struct VeskaRaumteilerablauf {
    // What one pass of the room divider keeps.
    struct Zustand {
        CPO_QV* oben = nullptr;
        bool gewuenscht = false;  // the element wants the divider (its FN_ZELVARO_RAUMTEILER_S is empty)
        std::string artikel;
        std::string farbe;
    };
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, VeskaRaumteilerablauf::Zustand> VeskaRaumteilerablauf::Steps<C_ZELVARO_CL>();

struct VeskaSeitenblendenablauf {
    // What one pass of the side-panel set keeps.
    struct Zustand {
        CPO_QV* oben = nullptr;
        bool setRegel = false;  // the catalogue books the set surcharge
        std::string seite;      // the end of the row the set stands at: "L" or "R"
        bool aktiv = false;
        QvLong k500 = 0;
    };
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, VeskaSeitenblendenablauf::Zustand> VeskaSeitenblendenablauf::Steps<C_ZELVARO_CL>();

ZELVARO_BAUTEIL_TABELLE(VeskaInnenspiegelablauf)
ZELVARO_BAUTEIL_TABELLE(VeskaPelunaablauf)
// The colour of a VESKA fascia part (front, top-plate assembly) in its planning group: unless the global fascia
// finish is switched on, the part keeps its finish option, lays its box and, when its finish is the one it
// remembered, hands it to the other parts under its top object that carry the search key. False when the global
// finish is on and the part took no part.
bool VeskaGruppenfarbe(CPO_QV& teil, QvLong k500, QvLong suchKey);
// The finish the part holds after the switch, remembered so that the next change of it is seen.
void VeskaFarbeMerken(CPO_QV& teil, QvLong k500);

// The VESKA top-plate assembly: the global fascia finish, the plates of a planning group kept in one colour, the
// plate itself.
struct VeskaBgDeckplattenablauf {
    // What one pass keeps: the finish option.
    struct Zustand {
        QvLong k500 = 0;
    };
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, VeskaBgDeckplattenablauf::Zustand> VeskaBgDeckplattenablauf::Steps<C_ZELVARO_CL>();

// The VESKA top-plate assembly on a generated line: the finish of the carcass that owns the line, the machining
// positions of the equipment below it, and its own price when it spans several carcasses.
struct VeskaBgGenlineDeckplattenablauf {
    // What one pass keeps: the owner of the line and its finish.
    struct Zustand {
        CPO_QV* besitzer = nullptr;
        std::string finish;
    };
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, VeskaBgGenlineDeckplattenablauf::Zustand> VeskaBgGenlineDeckplattenablauf::Steps<C_ZELVARO_CL>();

// A piece of the VESKA lowboard's generated top plate: its execution along the line, the line's maximum length,
// the machining positions below it and its price by price group.
struct VeskaGenlineDeckplattenablauf {
    // What one pass of a piece keeps: its owner, its option keys, its execution and family.
    struct Zustand {
        CPO_QV* besitzer = nullptr;
        QvLong k520 = 0;
        QvLong k531 = 0;
        QvLong k630 = 0;
        std::string ausfuehrung;
        std::string familie;
        bool besitzerNeu = false;  // the owner's maximum length is not the family's: it lays its line again
    };
    using Objekt = Deckplattenstueck;
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<Deckplattenstueck, VeskaGenlineDeckplattenablauf::Zustand> VeskaGenlineDeckplattenablauf::Steps<Deckplattenstueck>();

}  // namespace zelvaro_pipelines
