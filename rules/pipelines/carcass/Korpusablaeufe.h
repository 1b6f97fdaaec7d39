// The step tables of the carcass line: the plain carcass masters and the plinth, the handle-type carcasses and the
// frame assembly.
#pragma once

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroBase.h"
#include "host/QvBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// A frame assembly: base evaluation, its base-frame line laid anew, then the children.
struct Gestellablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_CL> Gestellablauf::Steps<C_ZELVARO_CL>();

// The plain carcass masters (carcass, board, plinth podium, table, frame) and the plinth component: each class's
// row in Korpusablauf.cpp lists the carcass steps it runs in its own order, with the options it reads, the
// options a pre-configured combination watches and where its label comes from.
template <QvLong klasse>
struct Korpusablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
template <>
StepTable<C_ZELVARO_MASTERPO> Korpusablauf<CLASS_KORPUS>::Steps<C_ZELVARO_MASTERPO>();
template <>
template <>
StepTable<C_ZELVARO_MASTERPO> Korpusablauf<CLASS_BOARD>::Steps<C_ZELVARO_MASTERPO>();
template <>
template <>
StepTable<C_ZELVARO_MASTERPO> Korpusablauf<CLASS_SOCKELPODEST>::Steps<C_ZELVARO_MASTERPO>();
template <>
template <>
StepTable<C_ZELVARO_MASTERPO> Korpusablauf<CLASS_TISCH>::Steps<C_ZELVARO_MASTERPO>();
template <>
template <>
StepTable<C_ZELVARO_MASTERPO> Korpusablauf<CLASS_GESTELL>::Steps<C_ZELVARO_MASTERPO>();
template <>
template <>
StepTable<C_ZELVARO_CL> Korpusablauf<CLASS_SOCKEL>::Steps<C_ZELVARO_CL>();

// The open carcass, the metal carcass and the display cabinet: steps around the base evaluation (options,
// under-glazing, panels, neighbours, hinge side), the label child turned with the element, the position number and
// the catalogue's hint; each class's row in Griffkorpusablauf.cpp lists the steps it runs. Untraced.
template <QvLong klasse>
struct Griffkorpusablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
template <>
StepTable<C_ZELVARO_MASTERPO> Griffkorpusablauf<CLASS_KORPUS_OFFEN>::Steps<C_ZELVARO_MASTERPO>();
template <>
template <>
StepTable<C_ZELVARO_MASTERPO> Griffkorpusablauf<CLASS_KORPUS_METALL>::Steps<C_ZELVARO_MASTERPO>();
template <>
template <>
StepTable<C_ZELVARO_MASTERPO> Griffkorpusablauf<CLASS_VITRINE>::Steps<C_ZELVARO_MASTERPO>();

}  // namespace zelvaro_pipelines
