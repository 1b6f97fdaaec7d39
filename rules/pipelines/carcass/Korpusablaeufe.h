// The step tables of the carcass line: the plain carcass masters and the plinth, the handle-type carcasses and the
// frame assembly.
#pragma once

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// A frame assembly: base evaluation, its base-frame line laid anew, then the children.
struct Gestellablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_CL> Gestellablauf::Steps<C_ZELVARO_CL>();

// The plain carcass masters (carcass, board, plinth podium, table, frame) and the plinth component: one
// sequence of carcass steps; each class's row in Korpusablauf.def says which of them it runs, with which options
// and combination keys, and where a class runs a step at another place than the carcass.
struct Korpusablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO> Korpusablauf::Steps<C_ZELVARO_MASTERPO>();
template <>
StepTable<C_ZELVARO_CL> Korpusablauf::Steps<C_ZELVARO_CL>();

// The open carcass, the metal carcass and the display cabinet: one sequence of steps around the base evaluation
// (options, under-glazing, panels, neighbours, hinge side), the label child turned with the element, the position
// number and the catalogue's hint; each class's row in Griffkorpusablauf.def says which steps it runs. Untraced.
struct Griffkorpusablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO> Griffkorpusablauf::Steps<C_ZELVARO_MASTERPO>();

}  // namespace zelvaro_pipelines
