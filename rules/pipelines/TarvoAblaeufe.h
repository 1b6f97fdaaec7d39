// The TARVO rack under the carcasses: its own step table.
#pragma once

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/Ablauf.h"

namespace zelvaro_pipelines {

// The rack: on the floor, labelled and numbered, its label under the carcasses on it, whether the group above it
// carries a TV holder, centred under its carcasses.
struct TarvoGestellablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO> TarvoGestellablauf::Steps<C_ZELVARO_MASTERPO>();

}  // namespace zelvaro_pipelines
