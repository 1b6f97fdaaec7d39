// The small assemblies and components of the generic range: the fitting insert, the door assembly, the test
// assembly, the centre web and the shelf insert. Each draws its graphic child; the fitting insert books its own
// surcharge position, the centre web is shortened behind a full-height fabric front, and the shelf insert gives way
// to sound devices and fabric fronts or is raised over a VESKA drawer front.
#pragma once

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/Ablauf.h"

namespace zelvaro_pipelines {

#define ZELVARO_BAUTEIL_TABELLE(name)                     \
    struct name {                                         \
        template <class Obj>                              \
        static StepTable<Obj> Steps();                    \
    };                                                    \
    template <>                                           \
    StepTable<C_ZELVARO_CL> name::Steps<C_ZELVARO_CL>();

ZELVARO_BAUTEIL_TABELLE(Beschlageinsatzablauf)
ZELVARO_BAUTEIL_TABELLE(Tuerablauf)
ZELVARO_BAUTEIL_TABELLE(Testbaugruppenablauf)
ZELVARO_BAUTEIL_TABELLE(Mittelstegablauf)
ZELVARO_BAUTEIL_TABELLE(Einlegebodenablauf)

#undef ZELVARO_BAUTEIL_TABELLE

}  // namespace zelvaro_pipelines
