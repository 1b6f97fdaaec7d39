// The DROF desks: the desk (not priced itself) and its seven parts, each of which prices itself through a surcharge
// position the host makes, its article looked up in the program's "-aufpreise" table by the part's width and depth.
// The parts share one table with a row per class (Drofablauf.cpp); the desk top walks steps of its own.
#pragma once

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroBase.h"
#include "host/QvBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// The desk (Drofablauf.cpp).
struct Schreibtischablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO> Schreibtischablauf::Steps<C_ZELVARO_MASTERPO>();

// A part of the desk, by its class id.
template <QvLong klasse>
struct Drofteilablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};

#define ZELVARO_DROF_TEIL(klasse) \
    template <>                   \
    template <>                   \
    StepTable<C_ZELVARO_CL> Drofteilablauf<klasse>::Steps<C_ZELVARO_CL>();
ZELVARO_DROF_TEIL(CLASS_DROF_CL_TISCHGESTELL)
ZELVARO_DROF_TEIL(CLASS_DROF_CL_TISCHPLATTE)
ZELVARO_DROF_TEIL(CLASS_DROF_CL_PLATTE_DURCHLASS)
ZELVARO_DROF_TEIL(CLASS_DROF_CL_TISCH_LADRIX)
ZELVARO_DROF_TEIL(CLASS_DROF_CL_TISCH_MONITORHALTERUNG)
ZELVARO_DROF_TEIL(CLASS_DROF_CL_TISCH_KABELSCHLANGE)
ZELVARO_DROF_TEIL(CLASS_DROF_CL_TISCH_KABELKANAL)
#undef ZELVARO_DROF_TEIL

}  // namespace zelvaro_pipelines
