// The FALVE masters (sideboard and open element) share one mounting sequence: mounting type and room divider from
// the drop neighbour, base evaluation, neighbour compatibility, room-divider material, carcass offsets, neighbour
// tables and planning group, side panels, the generated top plate, the mounting method, lighting and the outline
// with the side-panel allowance. Each master's row in Falveablauf.def gives the allowance added to the panel
// thickness and the steps it walks in its own order: the sideboard its hole rows, cable cuts, fitting shelves,
// drawer checks and per-front features, the open element its hints, veneer and LED.
#pragma once

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroBase.h"
#include "host/QvBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// The step table of one FALVE master: its row of Falveablauf.def, by its class id.
template <QvLong klasse>
struct Falveablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};

#define ZELVARO_FALVE(klasse, ...) \
    template <>                    \
    template <>                    \
    StepTable<C_ZELVARO_MASTERPO> Falveablauf<CLASS_##klasse>::Steps<C_ZELVARO_MASTERPO>();
#include "rules/pipelines/falve/Falveablauf.def"
#undef ZELVARO_FALVE

}  // namespace zelvaro_pipelines

namespace zelvaro_pipelines {

// A FALVE front: its code and picture in the sideboard's front table, its texts under the sideboard's front-info
// keys, flap shelves, drawer runners and area, surcharges, push-to-open latch and strut.
ZELVARO_BAUTEIL_TABELLE(Falvefrontablauf)

}  // namespace zelvaro_pipelines
