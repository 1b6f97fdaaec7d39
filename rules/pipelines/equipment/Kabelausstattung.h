// The step tables of the cable equipment of a carcass row: the TV holders (mounted and free-standing), the
// cable-duct insert and the electrification option, the cable drillings and the subwoofer opening. (The rear top
// plate with its line, its spine parts and the carcass's genline helper are the plates line's:
// rules/pipelines/plates/Plattenablaeufe.h.)
#pragma once

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

ZELVARO_BAUTEIL_TABELLE(TVHalterablauf)
ZELVARO_BAUTEIL_TABELLE(TVHalterFreiablauf)
ZELVARO_BAUTEIL_TABELLE(KabelkanalEinsatzablauf)
ZELVARO_BAUTEIL_TABELLE(Elektroablauf)
ZELVARO_BAUTEIL_TABELLE(Kabelbohrungablauf)
ZELVARO_BAUTEIL_TABELLE(Durchlassbohrungablauf)
ZELVARO_BAUTEIL_TABELLE(Korpussubwooferablauf)

}  // namespace zelvaro_pipelines
