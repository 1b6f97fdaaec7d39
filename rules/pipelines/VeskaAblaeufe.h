// The VESKA rack under the carcasses and the open VESKA wall unit: each its own step table.
#pragma once

#include "frame/ZelvaroBase.h"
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

}  // namespace zelvaro_pipelines
