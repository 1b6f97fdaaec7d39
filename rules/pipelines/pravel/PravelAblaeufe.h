// The PRAVEL front assembly: its own step table.
#pragma once

#include <string>

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// The PRAVEL front assembly (flap, drawer, fabric flap or sound-prepared fabric flap).
struct PravelFrontablauf {
    // What one pass of a front reads once and its later steps use.
    struct Zustand {
        CPO_QV* oben = nullptr;
        std::string teilcode;
        // Ids the assembly data names: function text F, relevant fabric front R, standard text S, ERP code E.
        QvLong f = 0;
        QvLong r = 0;
        QvLong s = 0;
        QvLong e = 0;
    };
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, PravelFrontablauf::Zustand> PravelFrontablauf::Steps<C_ZELVARO_CL>();

}  // namespace zelvaro_pipelines
