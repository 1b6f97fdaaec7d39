// The step tables of the LUMBRA components: the TV holder and the inner drawer, the small property objects that
// label and price a cable cut or the felt curtain (one table, a row per class) and the grip groove. The connecting
// foot's table is the lowboard family's (families/lowboard/Verbindungsfussablauf.h).
#pragma once

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/tvholder/TVHalterZustand.h"

namespace zelvaro_pipelines {

// The TV holder keeps the holder state every line's holder shares, nothing of its own.
struct LumbraTVHalterablauf {
    using Zustand = tvhalter::Zustand;
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, tvhalter::Zustand> LumbraTVHalterablauf::Steps<C_ZELVARO_CL>();

ZELVARO_BAUTEIL_TABELLE(LumbraInnenschubablauf)

// The step table of one small property object: its class's row, by its class id.
template <QvLong klasse>
struct LumbraEigenschaftablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
template <>
StepTable<C_ZELVARO_CL> LumbraEigenschaftablauf<CLASS_LUMBRA_EIGENSCH_FILZVORHANG>::Steps<C_ZELVARO_CL>();
template <>
template <>
StepTable<C_ZELVARO_CL> LumbraEigenschaftablauf<CLASS_LUMBRA_EIGENSCH_KABELOEFFNUNG_BODEN>::Steps<C_ZELVARO_CL>();
template <>
template <>
StepTable<C_ZELVARO_CL> LumbraEigenschaftablauf<CLASS_LUMBRA_EIGENSCH_KLAPPE_SCHUBLADE>::Steps<C_ZELVARO_CL>();

ZELVARO_BAUTEIL_TABELLE(LumbraGrifffugeablauf)

}  // namespace zelvaro_pipelines
