// The TARVO rack under the carcasses and the TARVO shelf insert in a compartment: each its own step table.
#pragma once

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// The rack: on the floor, labelled and numbered, its label under the carcasses on it, whether the group above it
// carries a TV holder, centred under its carcasses.
struct TarvoGestellablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO> TarvoGestellablauf::Steps<C_ZELVARO_MASTERPO>();

// The shelf insert: shown unless a sound device occupies its compartment, the cable-duct collision of a top-most
// shelf, its recess and shortening, and the billing of a shelf beyond the compartment's included count.
ZELVARO_BAUTEIL_TABELLE(TarvoBodeneinsatzablauf)

}  // namespace zelvaro_pipelines
