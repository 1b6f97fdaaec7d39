// The audio devices of the outside maker Sonos (speaker and accessory standing on their own; sound bar, subwoofer
// and amplifier in a compartment) and the brush cable opening in an element's top plate.
#pragma once

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// The free-standing Sonos speaker and accessory.
struct SonosLautsprecherablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO> SonosLautsprecherablauf::Steps<C_ZELVARO_MASTERPO>();

struct SonosZubehoerablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO> SonosZubehoerablauf::Steps<C_ZELVARO_MASTERPO>();

// The Sonos devices in a compartment.
struct SonosSoundbarablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_CL> SonosSoundbarablauf::Steps<C_ZELVARO_CL>();

struct SonosSubwooferablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_CL> SonosSubwooferablauf::Steps<C_ZELVARO_CL>();

struct SonosVerstaerkerablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_CL> SonosVerstaerkerablauf::Steps<C_ZELVARO_CL>();

// The brush cable opening.
struct Buerstenoeffnungablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_CL> Buerstenoeffnungablauf::Steps<C_ZELVARO_CL>();

}  // namespace zelvaro_pipelines
