// The tables range: the table (a master) and the ceramic inlay of its top (a component), each with a table of its
// own (Tisch.cpp, Keramikeinlage.cpp).
#pragma once

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// The table.
struct Tischablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO> Tischablauf::Steps<C_ZELVARO_MASTERPO>();

// The ceramic inlay of the table top.
ZELVARO_BAUTEIL_TABELLE(Keramikeinlageablauf)

}  // namespace zelvaro_pipelines
