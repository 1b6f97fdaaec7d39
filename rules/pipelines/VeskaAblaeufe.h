// The VESKA rack under the carcasses and the open VESKA wall unit: each its own step table.
#pragma once

#include <string>

#include "frame/ZelvaroBase.h"
#include "rules/kit/Aufpreise.h"
#include "rules/pipelines/Ablauf.h"

namespace zelvaro_pipelines {

// The rack: on the floor, its colour passed on, labelled, a special colour priced, centred under its carcasses.
struct VeskaGestellablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO> VeskaGestellablauf::Steps<C_ZELVARO_MASTERPO>();

// The open wall unit: neighbours, satin and special colour of its inner back wall, label, wall fitting, minimum
// height, contact box and the combination check.
struct VeskaHaengeablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO> VeskaHaengeablauf::Steps<C_ZELVARO_MASTERPO>();

// The special-colour surcharge of the rack and of the wall unit's inner back wall: a share of the element's own
// price by the colour family (a picker colour by the family of its picker property, a catalogue colour by its own),
// booked under the slot with its percentage text; nothing when the share is not above 0.
void VeskaSonderfarbe(CPO_QV& e, const RunContext& c, QvLong farbKey, const std::string& farbe,
                      const QvLong (&slot)[2], const char* artikel, const char* textKey,
                      zelvaro_rules::Besitzer besitzer);

// The small parts under a VESKA element (the room divider also under a LUMBRA one): the room divider with its
// article, front and special-surface surcharges and the flag the element reads; the side-panel set at one end of a
// row with its set and execution surcharges; the interior mirror; the PELUNA docking port with its passage and the
// chargers and TV holders it keeps out.
ZELVARO_BAUTEIL_TABELLE(VeskaRaumteilerablauf)
ZELVARO_BAUTEIL_TABELLE(VeskaSeitenblendenablauf)
ZELVARO_BAUTEIL_TABELLE(VeskaInnenspiegelablauf)
ZELVARO_BAUTEIL_TABELLE(VeskaPelunaablauf)
// The colour of a VESKA fascia part (front, top-plate assembly) in its planning group: unless the global fascia
// finish is switched on, the part keeps its finish option, lays its box and, when its finish is the one it
// remembered, hands it to the other parts under its top object that carry the search key. False when the global
// finish is on and the part took no part.
bool VeskaGruppenfarbe(CPO_QV& teil, QvLong k500, QvLong suchKey);
// The finish the part holds after the switch, remembered so that the next change of it is seen.
void VeskaFarbeMerken(CPO_QV& teil, QvLong k500);

}  // namespace zelvaro_pipelines
