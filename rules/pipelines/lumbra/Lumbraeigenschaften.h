// The step tables of the LUMBRA components: the TV holder and the inner drawer, the small property objects that
// label and price a cable cut or the felt curtain (one table, a row per class) and the grip groove. The connecting
// foot's table is the lowboard family's (families/lowboard/Verbindungsfussablauf.h).
#pragma once

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

ZELVARO_BAUTEIL_TABELLE(LumbraTVHalterablauf)
ZELVARO_BAUTEIL_TABELLE(LumbraInnenschubablauf)
ZELVARO_BAUTEIL_TABELLE(LumbraEigenschaftablauf)
ZELVARO_BAUTEIL_TABELLE(LumbraGrifffugeablauf)

}  // namespace zelvaro_pipelines
