// The point-of-sale displays: the podium and the wall element share one table with a row each (PosMaster.cpp); the
// podium's two components, the cable-opening property and the inlay, have tables of their own (PosBauteile.cpp).
#pragma once

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroBase.h"
#include "host/QvBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// The step table of a display master, by its class id.
template <QvLong klasse>
struct PosMasterablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
template <>
StepTable<C_ZELVARO_MASTERPO> PosMasterablauf<CLASS_POS_PODEST>::Steps<C_ZELVARO_MASTERPO>();
template <>
template <>
StepTable<C_ZELVARO_MASTERPO> PosMasterablauf<CLASS_POS_WALL>::Steps<C_ZELVARO_MASTERPO>();

// The cable-opening property under a podium and the podium's inlay.
ZELVARO_BAUTEIL_TABELLE(PosKabeldurchlassablauf)
ZELVARO_BAUTEIL_TABELLE(PosEinlageablauf)

}  // namespace zelvaro_pipelines
