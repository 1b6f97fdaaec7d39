// The audio devices of the outside maker Sonos (speaker and accessory standing on their own; sound bar, subwoofer
// and amplifier in a compartment) and the brush cable opening in an element's top plate.
#pragma once

#include <string>

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

namespace sonos {

// What one pass of a device reads once: its code and the element it stands in.
struct Geraet {
    std::string code;
    CPO_QV* element = nullptr;
};

}  // namespace sonos

// The free-standing Sonos speaker and accessory.
struct SonosLautsprecherablauf {
    using Zustand = sonos::Geraet;
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO, sonos::Geraet> SonosLautsprecherablauf::Steps<C_ZELVARO_MASTERPO>();

struct SonosZubehoerablauf {
    using Zustand = sonos::Geraet;
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO, sonos::Geraet> SonosZubehoerablauf::Steps<C_ZELVARO_MASTERPO>();

// The Sonos devices in a compartment.
struct SonosSoundbarablauf {
    using Zustand = sonos::Geraet;
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, sonos::Geraet> SonosSoundbarablauf::Steps<C_ZELVARO_CL>();

struct SonosSubwooferablauf {
    using Zustand = sonos::Geraet;
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, sonos::Geraet> SonosSubwooferablauf::Steps<C_ZELVARO_CL>();

struct SonosVerstaerkerablauf {
    using Zustand = sonos::Geraet;
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, sonos::Geraet> SonosVerstaerkerablauf::Steps<C_ZELVARO_CL>();

// The brush cable opening.
struct Buerstenoeffnungablauf {
    // What the pass keeps: the element the opening is cut in, and whether the element takes it.
    struct Zustand {
        CPO_QV* element = nullptr;
        bool erlaubt = true;
    };
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, Buerstenoeffnungablauf::Zustand> Buerstenoeffnungablauf::Steps<C_ZELVARO_CL>();

}  // namespace zelvaro_pipelines
