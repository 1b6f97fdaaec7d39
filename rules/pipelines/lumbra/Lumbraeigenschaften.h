// The step tables of the LUMBRA components: the TV holder and the inner drawer, the small property objects that
// label and price a cable cut or the felt curtain (one table, a row per class), the grip groove, and the connecting
// foot (one table, a row per line in Verbindungsfussablauf.def).
#pragma once

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

ZELVARO_BAUTEIL_TABELLE(LumbraTVHalterablauf)
ZELVARO_BAUTEIL_TABELLE(LumbraInnenschubablauf)
ZELVARO_BAUTEIL_TABELLE(LumbraEigenschaftablauf)
ZELVARO_BAUTEIL_TABELLE(LumbraGrifffugeablauf)
ZELVARO_BAUTEIL_TABELLE(Verbindungsfussablauf)

}  // namespace zelvaro_pipelines
